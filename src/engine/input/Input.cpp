/*
 * Turns fed events into a steady state for each frame. Touches wait in a queue, while wheel, text
 * and back key gather in m_next; BeginFrame swaps that in, drops the touches that ended, and
 * applies queued events until one has to wait. FollowPrimary derives the pointer from the touches,
 * and AdvancePinch plays a two-finger gesture during which real touches stay queued.
 */
#include "engine/input/Input.h"

#include "engine/graphics/Camera.h"

#include <utility>

namespace engine
{
namespace
{

// A pinch by a factor of 1.1 moves the fingers 10 pixels apart.
constexpr float kPixelsPerPinchFactor = 100;
constexpr float kPinchStartDistance = 400;
constexpr std::int64_t kLeftPinchFinger = -2;
constexpr std::int64_t kRightPinchFinger = -3;

} // namespace

void Input::FeedTouch(std::int64_t id, TouchPhase phase, Vec2 position)
{
    m_queue.push_back({id, phase, position, {}});
}

void Input::FeedWheel(Vec2 position, float notches)
{
    if (!m_isPointerDown)
        m_pointerPosition = position;
    m_next.wheel += notches;
}

void Input::FeedPinch(float factor)
{
    m_pinchAsked += (factor - 1) * kPixelsPerPinchFactor;
}

void Input::CancelTouches()
{
    // Events still waiting are dropped first, so no finger can come down after its cancellation.
    m_queue.clear();
    for (const Touch& touch : m_touches)
        FeedTouch(touch.id, TouchPhase::Canceled, touch.position);
}

void Input::BeginFrame()
{
    m_frame = std::exchange(m_next, {});
    std::erase_if(m_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : m_touches)
    {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }

    AdvancePinch();
    // The first event that must wait holds back those behind it, which keeps the order across
    // fingers.
    while (m_pinchFrame == 0 && !m_queue.empty() && Apply(m_queue.front()))
        m_queue.pop_front();
}

// False when the event has to wait for the next frame.
bool Input::Apply(const Touch& event)
{
    const auto touch = std::ranges::find(m_touches, event.id, &Touch::id);
    if (touch == m_touches.end())
    {
        // Moves and releases of a finger that is not down are used up without effect.
        if (event.phase != TouchPhase::Began)
            return true;
        m_touches.push_back(event);
    }
    else if (touch->phase == TouchPhase::Began || touch->IsOver())
        return false;
    else
    {
        // Several moves in one frame add up, so delta covers the whole way since the last frame.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        touch->phase = event.IsOver() ? event.phase : TouchPhase::Moved;
    }
    FollowPrimary(event);
    return true;
}

void Input::FollowPrimary(const Touch& event)
{
    // The new touch is already in the list, so a size of 1 means that no other finger is present.
    if (event.phase == TouchPhase::Began && m_touches.size() == 1 && !m_isPointerDown)
    {
        m_primaryId = event.id;
        m_isPointerDown = m_frame.wentDown = true;
    }
    if (!m_isPointerDown || event.id != m_primaryId)
        return;

    m_pointerPosition = event.position;
    if (event.IsOver())
    {
        m_isPointerDown = false;
        m_frame.wentUp = true;
        m_frame.wasCanceled = event.phase == TouchPhase::Canceled;
    }
}

// Three frames: two fingers appear, move, and lift. Neither is ever the primary pointer, so a pinch taps nothing.
void Input::AdvancePinch()
{
    if (m_pinchFrame == 0)
    {
        // The request is kept until every finger is gone.
        if (m_pinchAsked == 0 || !m_touches.empty())
            return;
        const Vec2 middle = Camera::ScreenSize() / 2;
        const Vec2 half{kPinchStartDistance / 2, 0};
        m_touches = {{kLeftPinchFinger, TouchPhase::Moved, middle - half, {}},
                     {kRightPinchFinger, TouchPhase::Moved, middle + half, {}}};
    }
    else
    {
        // The fingers stay at least 1 pixel apart: a request of -500 becomes 1 - 400 = -399. In
        // the last frame they lift without moving.
        const float spread = m_pinchFrame == 1 ? std::max(std::exchange(m_pinchAsked, 0), 1 - kPinchStartDistance) : 0;
        for (Touch& touch : m_touches)
        {
            touch.delta = {touch.id == kLeftPinchFinger ? -spread / 2 : spread / 2, 0};
            touch.position += touch.delta;
            touch.phase = m_pinchFrame == 1 ? TouchPhase::Moved : TouchPhase::Ended;
        }
    }
    m_pinchFrame = (m_pinchFrame + 1) % 3;
}

} // namespace engine
