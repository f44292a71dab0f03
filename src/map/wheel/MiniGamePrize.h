#pragma once

#include "framework/scenes/Pan.h"

// The badge that shows the wheel's prize while it waits for the next level.
class MiniGamePrize final : public Vantrel::Pan
{
public:
    engine::NodeRef Create(Vantrel::Scene& scene, const engine::NodeRef& parent);
    void RefreshData();
    void PlayInAnimation();
    // Lets the owner move the badge.
    void DisableAnimator();
};
