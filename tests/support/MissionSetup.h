#pragma once

#include "data/save/PrefStoreManager.h"
#include "missions/PlayerMissionInfo.h"

inline MissionInfo& MissionSlot(int index)
{
    return CurrentAccount().mPlayerMissionInfo().Slot(index);
}

// Gives the current player's slot that mission in place of a drawn one.
inline void AssignMission(int index, MissionInfo::MissionType type, int goal, int progress = 0)
{
    MissionInfo& slot = MissionSlot(index);
    slot.ChangeState(MissionInfo::MissionState::InProgress);
    slot.ClearEventListener();
    slot.SetMissionType(type);
    slot.SetParam1(goal);
    slot.SetProgress(progress);
    slot.InitEventListener();
}
