#pragma once

#include "engine/scene/Component.h"

namespace Vantrel
{

// Scrolls the scroll view on its node to a position, at an even speed.
class ScrollViewUpdate final : public engine::Component
{
public:
    void ScrollTo(engine::Vec2 normalizedPosition, float time);

    void OnCreate() override;
    void OnFrame() override;

private:
    engine::ScrollViewRef m_scrollView;
    engine::Vec2 m_targetNormalizedPosition;
    engine::Vec2 m_speed;
    float m_time = 0;
};

} // namespace Vantrel
