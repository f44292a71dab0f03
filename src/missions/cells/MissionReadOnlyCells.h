#pragma once

#include "missions/cells/MissionSlotPan.h"

// The cells that show a slot and sell nothing. Each size is in canvas units.

// What all three share: the progress as a bar and a percentage.
class MissionPercentPan : public MissionSlotPan
{
public:
    void OnStateMission() override;
};

// Adds the mission's description.
class MissionDescribedPan : public MissionPercentPan
{
public:
    void OnStateMission() override;
    void OnStateDone() override;
};

// The small cell of the result popups' strip.
class MissionCellPan final : public MissionDescribedPan
{
public:
    engine::NodeRef Create(Vantrel::Scene& scene, const engine::NodeRef& parent, int index);
};

// The cell of the pause popup, 300 x 210.
class MissionPauseCellPan final : public MissionDescribedPan
{
public:
    engine::NodeRef Create(Vantrel::Scene& scene, const engine::NodeRef& parent, int index);
};

// A badge of the main screen, 112 x 112. A tap opens the missions popup.
class MissionHeadPan final : public MissionPercentPan
{
public:
    engine::NodeRef Create(Vantrel::Scene& scene, const engine::NodeRef& parent, int index);

private:
    std::string CooldownText() const override;
};
