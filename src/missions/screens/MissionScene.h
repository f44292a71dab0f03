#pragma once

#include "framework/scenes/Popup.h"
#include "missions/cells/MissionCellLargePan.h"

// The missions popup: a large card for each slot.
class MissionScene final : public Vantrel::Popup
{
public:
    MissionScene() : Popup("mission", "UI/Mission/mission") {}

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;
    void DidIn() override;
    void Destroy() override;

private:
    MissionCells<MissionCellLargePan> m_missionCellLargePanList;
};
