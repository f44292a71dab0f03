#pragma once

#include "engine/Forward.h"
#include "engine/core/Services.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace engine
{

// Runs the routines and tweens of all nodes, in the order they were started. Game code starts them through Node
// and Tween.
class Scheduler : public Service<Scheduler>
{
public:
    enum class Kind
    {
        Routine,
        EndOfFrame,
        Tween,
        Destruction // goes on while the node is inactive
    };

    // Takes the frame's duration and returns whether it has more to do.
    using Step = std::function<bool(float delta)>;

    class Task;

    Scheduler();
    ~Scheduler();

    RoutineHandle Start(Node& host, Kind kind, Step step);
    static Step Wait(float seconds, Action callback);
    static void StopTweens(Node& host);

    void RunFrame();
    void RunEndOfFrame();

private:
    static unsigned EpochOf(const Node& host, Kind kind);
    void Run(bool isEndOfFrame);

    std::vector<Owned<Task>> m_tasks;
};

} // namespace engine
