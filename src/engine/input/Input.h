#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Services.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace engine
{

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled
};

struct Touch
{
    std::int64_t id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position; // screen pixels from the bottom left
    Vec2 delta;    // since the last frame

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// What the player's fingers and keys do in this frame. The left mouse button is a finger, and the first finger down
// is the primary pointer.
class Input : public Service<Input>
{
public:
    bool PointerWentDown() const { return m_frame.wentDown; }
    bool PointerWentUp() const { return m_frame.wentUp; }
    bool PointerWasCanceled() const { return m_frame.wasCanceled; }
    bool IsPointerDown() const { return m_isPointerDown; }
    Vec2 PointerPosition() const { return m_pointerPosition; }
    // Whether the primary pointer came down on something of a canvas that blocks taps.
    bool IsPointerOverUi() const { return m_isPointerOverUi; }
    const std::vector<Touch>& Touches() const { return m_touches; }
    float WheelNotches() const { return m_frame.wheel; }
    const std::string& TypedText() const { return m_frame.typed; }
    bool BackKeyWentUp() const { return m_frame.backKey; }

    // --- For the window and the driver. What is fed takes effect from the next frame on; a finger changes its
    // phase once a frame, so that even the quickest click is a press in one frame and a release in another.

    void FeedTouch(std::int64_t id, TouchPhase phase, Vec2 position);
    void FeedWheel(Vec2 position, float notches);
    // Two fingers that move apart (above 1) or together around the middle of the screen.
    void FeedPinch(float factor);
    void FeedText(std::string_view text) { m_next.typed += text; }
    void FeedBackKey() { m_next.backKey = true; }
    void CancelTouches();

    void BeginFrame();
    void SetPointerOverUi(bool isOver) { m_isPointerOverUi = isOver; }

private:
    struct FrameEvents
    {
        bool wentDown = false;
        bool wentUp = false;
        bool wasCanceled = false;
        bool backKey = false;
        float wheel = 0;
        std::string typed;
    };

    bool Apply(const Touch& event);
    void FollowPrimary(const Touch& event);
    void AdvancePinch();

    std::deque<Touch> m_queue;
    std::vector<Touch> m_touches;
    FrameEvents m_frame;
    FrameEvents m_next;
    Vec2 m_pointerPosition;
    std::int64_t m_primaryId = 0;
    bool m_isPointerDown = false;
    bool m_isPointerOverUi = false;
    float m_pinchAsked = 0; // pixels by which the fingers are still to move apart
    int m_pinchFrame = 0;
};

} // namespace engine
