#pragma once

#include "engine/Forward.h"

namespace engine
{

// A call waiting to be started on a node: it runs once, that many seconds of game time later.
struct Routine
{
    float delaySeconds = 0;
    Action callback;
};

// Refers to a started routine or tween. Tests true while that is still to finish.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Handle<Object> task) : m_task(std::move(task)) {}

    explicit operator bool() const;
    void Stop();

private:
    Handle<Object> m_task;
};

} // namespace engine
