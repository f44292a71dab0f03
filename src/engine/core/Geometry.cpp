#include "engine/core/Geometry.h"

#include <numbers>

namespace engine
{

Transform Transform::Of(Vec2 position, Vec2 scale, float degrees)
{
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};

    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Transform::operator()(const Rect& rect) const
{
    const Vec2 size = rect.Size();
    const Vec2 boxSize{std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                       std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)};
    return Rect::Around((*this)(rect.Centre()), boxSize);
}

Transform Transform::Inverse() const
{
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0)
        return {{}, {}, {}};

    Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    inverse.origin = -inverse(origin);
    return inverse;
}

} // namespace engine
