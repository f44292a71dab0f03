/*
 * Maps a share of the time to a share of the way. Both ends are pinned before a curve is chosen,
 * so a finished change lands on its target.
 */
#include "engine/animation/Ease.h"

#include <cmath>

namespace engine
{
namespace
{

float InBack(float t)
{
    // Dips below 0 first: t 0.5 gives about -0.09. OutBack mirrors this and so rises above 1.
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and two ever lower hops.
float OutBounce(float t)
{
    // A parabola that leaves 1 and returns to it: halfway through the first hop, at 0.625, it is 1
    // - 0.2 = 0.8.
    const auto hop = [t](float from, float to, float height) {
        const float s = (t - from) / (to - from);
        return 1 - 4 * height * s * (1 - s);
    };
    if (t < 0.45f)
        return t * t / (0.45f * 0.45f);
    return t < 0.8f ? hop(0.45f, 0.8f, 0.2f) : hop(0.8f, 1, 0.05f);
}

} // namespace

float Eased(Ease ease, float t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;

    switch (ease)
    {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - std::pow(1 - t, 2.f);
    case Ease::OutCubic:
        return 1 - std::pow(1 - t, 3.f);
    case Ease::OutQuart:
        return 1 - std::pow(1 - t, 4.f);
    case Ease::InOut:
        return t * t * (3 - 2 * t);
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return 1 - InBack(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    // Stays at 0 until the check above returns 1.
    case Ease::Step:
        break;
    }
    return 0;
}

} // namespace engine
