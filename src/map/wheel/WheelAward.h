#pragma once

#include "engine/Forward.h"

namespace Vantrel
{
class Scene;
}

// A prize of the wheel: seconds for the next level, or a reshuffle.
struct WheelAward
{
    int type = 0; // one of PlayerBaseInfo's award types
    int amount = 0;

    bool IsReshuffle() const;
    // Places its picture, with the amount, under the holder.
    void ShowOn(Vantrel::Scene& scene, const engine::NodeRef& holder) const;
};
