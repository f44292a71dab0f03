#pragma once

#include "engine/formats/Json.h"
#include "engine/scene/Routine.h"

namespace GameUtils
{

using CommonFunction = std::function<void(const engine::Json&)>;

// These run on the frame driver, so they happen even after the screen that asked has gone.
engine::RoutineHandle DelayCall(float delaySeconds, CommonFunction func, engine::Json parameters);
engine::RoutineHandle DelayCallAction(float delaySeconds, engine::Action func);

// These are for the caller to start on a node of its own.
engine::Routine DelayedFunc(float delaySeconds, CommonFunction func, engine::Json parameters);
engine::Routine Delay(float delaySeconds, engine::Action callback);

} // namespace GameUtils
