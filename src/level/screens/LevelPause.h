#pragma once

#include "level/screens/LevelPopup.h"
#include "missions/cells/MissionReadOnlyCells.h"

// The pause menu: the missions' progress, the sound switches, the shop, and the choice to play on or to finish.
class LevelPause final : public LevelPopup
{
public:
    LevelPause();

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;
    void Destroy() override;

private:
    void OnResume();
    void OnFinish();

    MissionCells<MissionPauseCellPan> m_missionPauseCellPanList;
};
