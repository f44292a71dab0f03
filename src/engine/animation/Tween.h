#pragma once

#include "engine/Forward.h"
#include "engine/animation/Ease.h"
#include "engine/scene/Routine.h"

namespace engine
{

struct TweenOptions
{
    Ease ease = Ease::OutQuad;
    Action onComplete;
};

// Changes over time, from the next frame on. Like a routine, a tween ends unfinished when its node is destroyed or
// deactivated. Positions are local.
namespace Tween
{

RoutineHandle Value(Node& host, float from, float to, float seconds, std::function<void(float)> onStep,
                    TweenOptions options = {});
RoutineHandle Point(Node& host, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> onStep,
                    TweenOptions options = {});
RoutineHandle Tint(Node& host, Color from, Color to, float seconds, std::function<void(Color)> onStep,
                   TweenOptions options = {});

RoutineHandle MoveTo(Node& node, Vec2 position, float seconds, TweenOptions options = {});
RoutineHandle ScaleTo(Node& node, Vec2 scale, float seconds, TweenOptions options = {});
RoutineHandle RotateBy(Node& node, float degrees, float seconds, TweenOptions options = {});
// Both die down and leave the node where it stood: a shake trembles, a punch swings to and fro.
RoutineHandle Shake(Node& node, Vec2 amount, float seconds, Action onComplete = {});
RoutineHandle Punch(Node& node, Vec2 amount, float seconds, Action onComplete = {});

// Ends all tweens of the node where they are.
void Stop(Node& node);

} // namespace Tween
} // namespace engine
