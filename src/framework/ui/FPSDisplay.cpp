/*
 * Counts frames until just over a second has passed, publishes the count as the rate and begins
 * again. The text shows the last finished count, so it reads 0 during the first second.
 */
#include "framework/ui/FPSDisplay.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Overlay.h"
#include "engine/scene/Time.h"

#include <string>

namespace Vantrel
{

void FPSDisplay::OnStart()
{
    m_nextTime = engine::Time::SinceStartup() + 1;
    m_frameCount = 0;
}

void FPSDisplay::OnFrame()
{
    ++m_frameCount;
    if (engine::Time::SinceStartup() <= m_nextTime)
        return;
    m_fps = m_frameCount;
    // Doubles as the reset: a new deadline and a zero count.
    OnStart();
}

void FPSDisplay::OnOverlayDraw(engine::Overlay& overlay)
{
    constexpr engine::Color kDarkBlue{0, 0, 0.5f, 1};
    const engine::Vec2 screen = engine::Camera::ScreenSize();
    const engine::Rect box{{0, screen.y - screen.y / 50}, screen};
    overlay.DrawText("fps:" + std::to_string(m_fps), box, screen.y * 0.05f, kDarkBlue);
}

} // namespace Vantrel
