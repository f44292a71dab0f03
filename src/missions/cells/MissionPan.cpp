/*
 * Holds two sets of mission cells in one holder and shows one of them, or the lock. Both sets are
 * built in Create and live until Destroy, so RefreshData can switch between them by showing and
 * hiding.
 */
#include "missions/cells/MissionPan.h"

#include "data/save/PrefStoreManager.h"
#include "missions/PlayerMissionInfo.h"

using engine::NodeRef;

NodeRef MissionPan::Create(Vantrel::Scene& scene, const NodeRef& parent)
{
    const NodeRef root = Instantiate(scene, parent, "UI/ChooseLevelAndLevelWin/mission_pan");
    const NodeRef holder = Require("holder_mission_cell");
    m_missionCellMiddlePanList = CreateMissionCells<MissionCellMiddlePan>(scene, holder);
    m_missionCellPanList = CreateMissionCells<MissionCellPan>(scene, holder);
    return root;
}

void MissionPan::RefreshData(bool isMiddleCell)
{
    const bool isUnlocked = CurrentAccount().mPlayerMissionInfo().IsUnlocked();
    Require("pan_mission_lock")->SetActive(!isUnlocked);
    // Hidden cells skip state changes; Show brings a cell up to date as it appears.
    for (const auto& cell : m_missionCellMiddlePanList)
        cell->Show(isUnlocked && isMiddleCell);
    for (const auto& cell : m_missionCellPanList)
        cell->Show(isUnlocked && !isMiddleCell);
}

void MissionPan::Destroy()
{
    // Both sets are destroyed, the hidden one too, because all cells have listened for events
    // since their creation.
    for (const auto& cell : m_missionCellMiddlePanList)
        cell->Destroy();
    for (const auto& cell : m_missionCellPanList)
        cell->Destroy();
}
