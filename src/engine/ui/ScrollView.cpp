/*
 * Moves the content by drags, flings and set positions, all through ScrollView::Move, which holds
 * it at the edges. A drag moves it at once and records a velocity; the wheel only adds velocity.
 * OnFrame turns velocity into movement while no finger holds the content, then reports a changed
 * rectangle.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace engine
{
namespace
{

constexpr float kSpeedLeftAfterASecond = 0.06f;
constexpr float kStandstillSpeed = 4;  // units per second
constexpr float kSpeedPerNotch = 450;  // which carries the content about 160 units
constexpr float kDragSmoothing = 0.5f; // how much of the fling comes from the latest frame

} // namespace

void ScrollView::OnCreate()
{
    Widget::OnCreate();
    GetNode().SetMask(true);
    // The content must already be the first child when this runs.
    m_content = &GetNode().ChildAt(0);
}

Rect ScrollView::ContentRect() const
{
    return m_content->LocalTransform()(m_content->LocalRect());
}

// How far the content can move along each axis.
Vec2 ScrollView::Travel() const
{
    const Vec2 excess = ContentRect().Size() - GetNode().Size();
    return {std::max(excess.x, 0.f), std::max(excess.y, 0.f)};
}

Vec2 ScrollView::NormalizedPosition() const
{
    const Vec2 travel = Travel();
    const Vec2 passed = GetNode().LocalRect().min - ContentRect().min;
    // An axis without travel reports 0 across and 1 upright, the left and the top where smaller
    // content rests.
    return {travel.x > 0 ? passed.x / travel.x : 0, travel.y > 0 ? passed.y / travel.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position)
{
    StopMovement();
    // The content moves against the position: with a travel of 300, going from 0.2 to 0.5 shifts
    // it by -90.
    Move((NormalizedPosition() - position) * Travel());
}

// Moves the content as far as its edges allow.
void ScrollView::Move(Vec2 offset)
{
    const Rect view = GetNode().LocalRect();
    const Rect content = ContentRect();
    const Vec2 travel = Travel();
    const float toLeftEdge = view.min.x - content.min.x;
    const float toTopEdge = view.max.y - content.max.y;
    // With a view from 0 to 100 and content from -50 to 250, the travel is 200 and toLeftEdge is
    // 50, so the offset may run from -150 to 50. Without travel only one offset is left, which
    // puts the content at its edge.
    const Vec2 allowed{m_isHorizontal ? std::clamp(offset.x, toLeftEdge - travel.x, toLeftEdge) : 0,
                       m_isVertical ? std::clamp(offset.y, toTopEdge, toTopEdge + travel.y) : 0};

    m_content->SetAnchoredPosition(m_content->AnchoredPosition() + allowed);
    // An offset that was cut short has met an edge, so that axis loses its speed.
    m_velocity = {allowed.x == offset.x ? m_velocity.x : 0, allowed.y == offset.y ? m_velocity.y : 0};
}

void ScrollView::OnFrame()
{
    if (!m_lastDragPoint)
    {
        // The power makes the slowing independent of the frame rate: a speed of 1000 falls to 60
        // in a second.
        m_velocity = m_velocity * std::pow(kSpeedLeftAfterASecond, Time::Delta());
        if (m_velocity.Length() < kStandstillSpeed)
            StopMovement();
        // Runs even at a standstill, which brings content that has changed its size back to its
        // edges.
        Move(m_velocity * Time::Delta());
    }

    // m_reportedRect starts empty, so the first frame reports too.
    if (const Rect rect = ContentRect(); std::exchange(m_reportedRect, rect) != rect)
        ValueChanged.Fire(NormalizedPosition());
}

void ScrollView::OnDragBegin(Vec2 point)
{
    StopMovement();
    m_lastDragPoint = GetNode().WorldToLocal(point);
}

void ScrollView::OnDrag(Vec2 point)
{
    const Vec2 local = GetNode().WorldToLocal(point);
    const Vec2 offset = local - m_lastDragPoint.value_or(local);
    m_lastDragPoint = local;
    // A frame of no duration would divide by zero. The velocity is set before Move, which can then
    // clear it at an edge.
    if (Time::Delta() > 0)
        m_velocity = Mix(m_velocity, offset / Time::Delta(), kDragSmoothing);
    Move(offset);
}

void ScrollView::OnWheel(float notches)
{
    // A view that scrolls both ways turns sideways only.
    m_velocity += m_isHorizontal ? Vec2{notches * kSpeedPerNotch, 0} : Vec2{0, -notches * kSpeedPerNotch};
}

} // namespace engine
