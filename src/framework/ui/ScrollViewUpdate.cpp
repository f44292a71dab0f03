/*
 * ScrollTo derives a speed from distance and time, and OnFrame spends that time frame by frame;
 * m_time above zero is what marks a scroll as running.
 */
#include "framework/ui/ScrollViewUpdate.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScrollView.h"

namespace Vantrel
{

void ScrollViewUpdate::OnCreate()
{
    m_scrollView = GetNode().GetComponent<engine::ScrollView>();
}

void ScrollViewUpdate::ScrollTo(engine::Vec2 normalizedPosition, float time)
{
    m_targetNormalizedPosition = normalizedPosition;
    m_time = time;
    if (time > 0)
        m_speed = (normalizedPosition - m_scrollView->NormalizedPosition()) / time;
}

void ScrollViewUpdate::OnFrame()
{
    if (m_time <= 0)
        return;

    const float delta = engine::Time::Delta();
    m_time = std::max(0.f, m_time - delta);
    // The last step sets the target itself, so neither rounding nor a long frame leaves the view
    // beside it.
    m_scrollView->SetNormalizedPosition(m_time > 0 ? m_scrollView->NormalizedPosition() + m_speed * delta
                                                   : m_targetNormalizedPosition);
}

} // namespace Vantrel
