#pragma once

#include "missions/cells/MissionPurchasePan.h"

// A slot's card in the missions popup: the only place where a mission can also be skipped.
class MissionCellLargePan final : public MissionPurchasePan
{
public:
    static constexpr std::array<engine::Color, kMissionSlotCount> TriangleColors = {
        {{246 / 255.0f, 203 / 255.0f, 3 / 255.0f},
         {254 / 255.0f, 130 / 255.0f, 1 / 255.0f},
         {237 / 255.0f, 60 / 255.0f, 11 / 255.0f}}};

    engine::NodeRef Create(Vantrel::Scene& scene, const engine::NodeRef& parent, int index);

    void OnStateMission() override;
    void OnStateCooldown() override;
    void OnStateDone() override;

private:
    void ShowTriangles(bool isShown) const;
};
