#pragma once

#include "framework/scenes/Pan.h"

// The gate of a gated city, with a slot for each of the friends' tickets that would open it. It is a button while the
// city is shut.
class TicketIconPan final : public Vantrel::Pan
{
public:
    engine::NodeRef Create(Vantrel::Scene& scene, const engine::NodeRef& parent);
    // An empty callback keeps the earlier one.
    void RefreshData(int city, engine::Action callback = {});
    // Follows the city's opening; cheap enough for every frame.
    void UpdateEnable(int city);

private:
    engine::ButtonRef m_btnBase;
};
