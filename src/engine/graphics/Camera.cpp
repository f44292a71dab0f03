/*
 * Derives the view's size and the world-to-screen transform from the device's screen, which is
 * asked anew on each call.
 */
#include "engine/graphics/Camera.h"

#include "engine/platform/Device.h"

namespace engine
{

Vec2 Camera::ScreenSize()
{
    const ScreenInfo& screen = Device::Instance().Screen();
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

Vec2 Camera::VisibleSize()
{
    const Vec2 screen = ScreenSize();
    return {screen.x / screen.y * 2 * kOrthographicSize, 2 * kOrthographicSize};
}

Transform Camera::WorldToScreenTransform()
{
    const Vec2 screen = ScreenSize();
    // Height alone sets the scale for both axes: 1024 pixels / 10.24 units gives 100 pixels per
    // unit.
    const float pixelsPerUnit = screen.y / (2 * kOrthographicSize);
    return Transform::Of(screen / 2, {pixelsPerUnit, pixelsPerUnit});
}

} // namespace engine
