#pragma once

#include "engine/core/Geometry.h"

namespace engine
{

// The one orthographic view of the world: centred on the origin and as wide as the screen's shape makes it. Screen
// points are pixels from the bottom left.
class Camera
{
public:
    // Half the visible height, in world units.
    static constexpr float kOrthographicSize = 5.12f;

    static Vec2 ScreenSize();
    static Vec2 VisibleSize();
    static Transform WorldToScreenTransform();
    static Vec2 WorldToScreen(Vec2 point) { return WorldToScreenTransform()(point); }
    static Vec2 ScreenToWorld(Vec2 point) { return WorldToScreenTransform().Inverse()(point); }
};

} // namespace engine
