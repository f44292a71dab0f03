/*
 * Feeds touches, pinches and text into Input, then runs frames in which the game can respond.
 * Frame is the step that the waits and gestures are built on: it advances the simulated clock,
 * waits for the network, then runs the application. A tap by name first asks Sight for a point,
 * then goes the same way as a tap by coordinates.
 */
#include "driver/Driver.h"

#include "driver/Sight.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Http.h"
#include "engine/ui/PointerRouter.h"

#include <fmt/format.h>

using namespace engine;

namespace
{

constexpr int kDragFrames = 12;

void Feed(TouchPhase phase, Vec2 point)
{
    Input::Instance().FeedTouch(0, phase, Sight::ScreenPointOf(point));
}

LaunchOptions WithSimulatedClock(LaunchOptions options)
{
    // This scope ends when the function returns, before m_game is constructed.
    const Services scope;
    Clock& clock = Clock::Instance();
    clock.FixZone();
    // A clock given in the options wins over the current time.
    options.clock = options.clock.value_or(clock.Now());
    return options;
}

} // namespace

Driver::Driver(LaunchOptions options) : m_game(WithSimulatedClock(std::move(options))) {}

Driver::~Driver() = default;

void Driver::Frame()
{
    // Time passes even in the background, where no application frame runs.
    Clock::Instance().Advance(kFrameSeconds);
    if (App().IsInBackground())
        return;

    Http::Instance().AwaitNetwork();
    App().RunFrame(kFrameSeconds);
}

void Driver::Wait(float seconds)
{
    WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested before each frame and once more after the last. Waiting 0.5 seconds
    // allows 30 frames and 31 tests; zero seconds allows one test and no frame.
    for (long frames = std::lround(seconds / kFrameSeconds); !condition(); Frame())
        if (frames-- <= 0)
            return false;
    return true;
}

void Driver::Skip(double seconds)
{
    Clock::Instance().Advance(seconds);
}

void Driver::Tap(Vec2 point)
{
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
    {
        Feed(phase, point);
        Frame();
    }
}

void Driver::Tap(std::string_view nameOrPath)
{
    const std::vector<NodeRef> nodes = Sight::VisibleNodes(nameOrPath);
    // A node that cannot be reached is passed over for the next match.
    for (const NodeRef& node : nodes)
        if (const std::optional<Vec2> point = Sight::ReachablePoint(*node))
            return Tap(*point);
    throw DriverError(fmt::format("{} is {}", nameOrPath, nodes.empty() ? "not visible" : "out of a finger's reach"));
}

void Driver::Drag(Vec2 from, Vec2 to)
{
    Feed(TouchPhase::Began, from);
    Frame();
    for (int step = 1; step <= kDragFrames; ++step)
    {
        // The cast keeps the division fractional: step 3 of 12 gives 0.25, where integers would
        // give 0 until the last step.
        Feed(TouchPhase::Moved, Mix(from, to, static_cast<float>(step) / kDragFrames));
        Frame();
    }
    Feed(TouchPhase::Ended, to);
    Frame();
}

void Driver::Pinch(float factor)
{
    Input::Instance().FeedPinch(factor);
    Wait(4 * kFrameSeconds);
}

void Driver::Type(std::string_view text)
{
    if (!PointerRouter::Instance().HasFocus())
        throw DriverError("no field is being edited");
    Input::Instance().FeedText(std::string(text) + "\n");
    Frame();
}

Renderer& Driver::Draw()
{
    // The renderer is made at the first drawing and keeps the screen size of that moment.
    if (!m_renderer)
        m_renderer = Renderer::Offscreen(Camera::ScreenSize());
    App().Draw(*m_renderer);
    return *m_renderer;
}

void Driver::Shot(const std::filesystem::path& file)
{
    Draw().SavePng(file);
}
