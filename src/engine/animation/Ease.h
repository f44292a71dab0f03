#pragma once

namespace engine
{

enum class Ease
{
    Linear,
    InQuad,
    OutQuad,
    OutCubic,
    OutQuart,
    InOut,
    InBack,
    OutBack, // overshoots and springs back
    OutBounce,
    Step // holds each value until the next
};

// How far along the way is at that share of the time; both run from 0 to 1.
float Eased(Ease ease, float t);

} // namespace engine
