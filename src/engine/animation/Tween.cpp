/*
 * Turns changes over time into step functions that the scheduler runs until they return false. The
 * named tweens read the node's starting value when they are made and go through Value or Point to
 * Between, which keeps the clock and applies the ease. Shake and Punch share Swing, which lays a
 * fading wave over the position. The steps hold their node by reference, so they rely on the tween
 * ending with its host.
 */
#include "engine/animation/Tween.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

#include <numbers>

namespace engine::Tween
{
namespace
{

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

template <class T>
RoutineHandle Between(Node& host, T from, T to, float seconds, std::function<void(T)> onStep, TweenOptions options)
{
    auto step = [=, elapsed = 0.f, onStep = std::move(onStep), options = std::move(options)](float delta) mutable {
        elapsed += delta;
        const bool goesOn = elapsed < seconds;
        // The last step passes exactly 1 whatever the overshoot: 0.25 s in steps of 0.1 gives
        // shares 0.4, 0.8 and 1. With zero seconds the first step is already the last, and nothing
        // is divided.
        onStep(Mix(from, to, goesOn ? Eased(options.ease, elapsed / seconds) : 1));
        // Runs after the final value is set, so the callback finds the change complete.
        if (!goesOn && options.onComplete)
            options.onComplete();
        return goesOn;
    };
    return Scheduler::Instance().Start(host, Scheduler::Kind::Tween, std::move(step));
}

// Swings the node around where it stands, that many times along each axis.
RoutineHandle Swing(Node& node, Vec2 amount, Vec2 swings, float seconds, Action onComplete)
{
    // The start position is captured once and each step places the node from there. The factor 1 -
    // t reaches 0 at the end, which puts the node back exactly.
    const auto onStep = [&node, amount, swings, rest = node.LocalPosition()](float t) {
        const Vec2 wave{std::sin(t * swings.x * kTurn), std::sin(t * swings.y * kTurn)};
        node.SetLocalPosition(rest + amount * wave * (1 - t));
    };
    // Linear, because the default OutQuad would crowd the swings into the beginning.
    return Value(node, 0, 1, seconds, onStep, {Ease::Linear, std::move(onComplete)});
}

} // namespace

RoutineHandle Value(Node& host, float from, float to, float seconds, std::function<void(float)> onStep,
                    TweenOptions options)
{
    return Between(host, from, to, seconds, std::move(onStep), std::move(options));
}

RoutineHandle Point(Node& host, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> onStep,
                    TweenOptions options)
{
    return Between(host, from, to, seconds, std::move(onStep), std::move(options));
}

RoutineHandle Tint(Node& host, Color from, Color to, float seconds, std::function<void(Color)> onStep,
                   TweenOptions options)
{
    return Between(host, from, to, seconds, std::move(onStep), std::move(options));
}

RoutineHandle MoveTo(Node& node, Vec2 position, float seconds, TweenOptions options)
{
    const auto onStep = [&node](Vec2 value) { node.SetLocalPosition(value); };
    return Point(node, node.LocalPosition(), position, seconds, onStep, std::move(options));
}

RoutineHandle ScaleTo(Node& node, Vec2 scale, float seconds, TweenOptions options)
{
    const auto onStep = [&node](Vec2 value) { node.SetLocalScale(value); };
    return Point(node, node.LocalScale(), scale, seconds, onStep, std::move(options));
}

RoutineHandle RotateBy(Node& node, float degrees, float seconds, TweenOptions options)
{
    // The goal is fixed at the start as angle plus degrees, so this sets the angle outright and
    // overrides other changes made to it meanwhile.
    const auto onStep = [&node](float value) { node.SetAngle(value); };
    return Value(node, node.Angle(), node.Angle() + degrees, seconds, onStep, std::move(options));
}

RoutineHandle Shake(Node& node, Vec2 amount, float seconds, Action onComplete)
{
    // The number of swings grows with the duration: 0.5 s gives 8.5 and 6.5. The unequal rates
    // keep the path off a straight line, whereas Punch makes three swings along one line however
    // long it lasts.
    constexpr Vec2 kSwingsPerSecond{17, 13};
    return Swing(node, amount, kSwingsPerSecond * seconds, seconds, std::move(onComplete));
}

RoutineHandle Punch(Node& node, Vec2 amount, float seconds, Action onComplete)
{
    return Swing(node, amount, {3, 3}, seconds, std::move(onComplete));
}

void Stop(Node& node)
{
    Scheduler::StopTweens(node);
}

} // namespace engine::Tween
