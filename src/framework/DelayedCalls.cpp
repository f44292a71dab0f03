/*
 * Runs functions after a delay on the engine's own node, so the caller need not supply one.
 * DelayCall starts the routine that DelayedFunc builds, while DelayCallAction goes through the
 * node's After.
 */
#include "framework/DelayedCalls.h"

#include "engine/scene/Node.h"
#include "framework/Engine.h"

namespace GameUtils
{

engine::RoutineHandle DelayCall(float delaySeconds, CommonFunction func, engine::Json parameters)
{
    return Vantrel::Engine::Instance().GetNode().StartRoutine(
        DelayedFunc(delaySeconds, std::move(func), std::move(parameters)));
}

engine::RoutineHandle DelayCallAction(float delaySeconds, engine::Action func)
{
    return Vantrel::Engine::Instance().GetNode().After(delaySeconds, std::move(func));
}

engine::Routine DelayedFunc(float delaySeconds, CommonFunction func, engine::Json parameters)
{
    // The lambda owns the function and its parameters, so they outlast the caller's scope.
    return Delay(delaySeconds, [func = std::move(func), parameters = std::move(parameters)] { func(parameters); });
}

engine::Routine Delay(float delaySeconds, engine::Action callback)
{
    return {delaySeconds, std::move(callback)};
}

} // namespace GameUtils
