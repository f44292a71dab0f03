/*
 * Runs the steps of routines, tweens and delayed destructions in the order they were started, in
 * one pass for the frame and one for its end. A task is ended by a flag, a changed epoch or the
 * loss of its host, and stays in the list until RunEndOfFrame sweeps it out.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace engine
{

class Scheduler::Task final : public Object
{
public:
    Task(Node& host, Kind kind, Step step)
        : m_host(&host), m_kind(kind), m_epoch(EpochOf(host, kind)), m_startFrame(Time::Frame()),
          m_step(std::move(step))
    {}

    bool IsRunning() const { return !m_isOver && m_host && m_epoch == EpochOf(*m_host, m_kind); }
    void Stop() { m_isOver = true; }

    void Run(bool isEndOfFrame)
    {
        // A task started in frame 7 first runs in frame 8, but an end-of-frame one can run at the
        // end of frame 7.
        const bool isDue = m_kind == Kind::EndOfFrame ? isEndOfFrame : !isEndOfFrame && Time::Frame() > m_startFrame;
        if (!isDue || !IsRunning())
            return;

        bool goesOn = false;
        RunProtected([&] { goesOn = m_step(Time::Delta()); });
        // Or-ed in, so that a step which stops its own task stays stopped even if it returns true.
        m_isOver |= !goesOn;
    }

private:
    NodeRef m_host;
    Kind m_kind;
    unsigned m_epoch;
    std::uint64_t m_startFrame;
    Step m_step;
    bool m_isOver = false;
};

RoutineHandle::operator bool() const
{
    const auto task = m_task.As<Scheduler::Task>();
    return task && task->IsRunning();
}

void RoutineHandle::Stop()
{
    if (const auto task = m_task.As<Scheduler::Task>())
        task->Stop();
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

RoutineHandle Scheduler::Start(Node& host, Kind kind, Step step)
{
    if (!host.IsActiveInHierarchy() && kind != Kind::Destruction)
        return {};
    return RoutineHandle(m_tasks.emplace_back(MakeOwned<Task>(host, kind, std::move(step))).get());
}

Scheduler::Step Scheduler::Wait(float seconds, Action callback)
{
    // With 0.1 seconds and frames of 0.04, left goes 0.06, 0.02, -0.02, so the callback runs in
    // the third.
    return [left = double{seconds}, callback = std::move(callback)](float delta) mutable {
        left -= delta;
        if (left > 0)
            return true;
        if (callback)
            callback();
        return false;
    };
}

void Scheduler::StopTweens(Node& host)
{
    ++host.m_tweenEpoch;
}

unsigned Scheduler::EpochOf(const Node& host, Kind kind)
{
    // A constant epoch never goes stale, so deactivation cannot cancel a destruction.
    return kind == Kind::Destruction ? 0 : kind == Kind::Tween ? host.m_tweenEpoch : host.m_routineEpoch;
}

void Scheduler::RunFrame()
{
    Run(false);
}

void Scheduler::RunEndOfFrame()
{
    Run(true);
    std::erase_if(m_tasks, [](const Owned<Task>& task) { return !task->IsRunning(); });
}

void Scheduler::Run(bool isEndOfFrame)
{
    // What is started meanwhile waits for the next pass.
    const std::size_t count = m_tasks.size();
    // By index, as a step may start tasks and make the list move.
    for (std::size_t i = 0; i < count; ++i)
        m_tasks[i]->Run(isEndOfFrame);
}

} // namespace engine
