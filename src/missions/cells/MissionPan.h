#pragma once

#include "missions/cells/MissionCellMiddlePan.h"
#include "missions/cells/MissionReadOnlyCells.h"

// The strip of the three missions on the level start popup and the result popups, or a lock while missions are closed.
// It is 700 x 210 canvas units; its cells are 220 wide and stand 236 apart.
class MissionPan final : public Vantrel::Pan
{
public:
    engine::NodeRef Create(Vantrel::Scene& scene, const engine::NodeRef& parent);
    // Shows the cells in which a tile is picked and coins are spent, or else the read-only ones.
    void RefreshData(bool isMiddleCell);
    void Destroy();

private:
    MissionCells<MissionCellMiddlePan> m_missionCellMiddlePanList;
    MissionCells<MissionCellPan> m_missionCellPanList;
};
