/*
 * Measures what can only be seen from outside a process: the time from its launch to a visible
 * goal, and its peak memory. RunProbe starts a separate program, waits for its end and reads the
 * milestones it printed; TimeProbe turns the goal's milestone into the iteration's time and a
 * memory counter. A new process for each run keeps one measurement's memory out of the next.
 */
#include "probes/Milestone.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <functional>
#include <map>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// Runs a probe to its end. The times count from its start; there are no milestones when it has failed.
std::map<std::string, Milestone> RunProbe(const char* name, const char* task = nullptr)
{
    // Found from the place of the running program, so the current folder does not matter.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../benchmarks" / name;
    // Without a task the list simply ends after the program's name, at the first null.
    const char* arguments[] = {program.c_str(), task, nullptr};
    const TempDir folder;
    const auto outputFile = folder / "milestones";

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Output goes to a file, which is read after the probe has ended, so the probe never waits for
    // a reader.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    const double start = NowInMilliseconds();
    pid_t probe = 0;
    int status = posix_spawn(&probe, program.c_str(), &files, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&files);
    // A failed spawn leaves no child to wait for, hence the order. waitpid then overwrites the
    // status, which is zero only for a normal exit with code 0, so a crash counts as a failure
    // too.
    if (status != 0 || waitpid(probe, &status, 0) != probe || status != 0)
        return {};

    std::map<std::string, Milestone> milestones;
    std::ifstream output(outputFile);
    for (Milestone milestone; output >> milestone;)
    {
        // The probe reports readings of NowInMilliseconds, so taking off the reading from before
        // the spawn includes the launch itself.
        milestone.milliseconds -= start;
        milestones[milestone.name] = milestone;
    }
    return milestones;
}

// The probe's own milestones can give further counters.
void TimeProbe(benchmark::State& state, const char* name, const char* task, const char* goal,
               const std::function<void(const std::map<std::string, Milestone>&)>& count = {})
{
    for (auto _ : state)
    {
        const auto milestones = RunProbe(name, task);
        if (!milestones.contains(goal))
            return state.SkipWithError("the probe has failed");
        state.SetIterationTime(milestones.at(goal).milliseconds / 1000);
        state.counters["peak_mib"] = milestones.at(goal).peakMebibytes;
        if (count)
            count(milestones);
    }
}

void BareWindowOpens(benchmark::State& state)
{
    TimeProbe(state, "bare-window", nullptr, "first_frame");
}
BENCHMARK(BareWindowOpens)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// With what the content check takes of it, in milliseconds and as a share of the time to the title screen.
void GameStarts(benchmark::State& state)
{
    TimeProbe(state, "windowed-game", "start", "title_screen", [&state](const auto& milestones) {
        // With the check from 120 to 320 ms and the title screen at 2000 ms, this gives 200 ms and
        // a share of 0.1.
        const double check =
            milestones.at("content_checked").milliseconds - milestones.at("content_check").milliseconds;
        state.counters["check_ms"] = check;
        state.counters["check_share"] = check / milestones.at("title_screen").milliseconds;
    });
}
BENCHMARK(GameStarts)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void EveryLevelInOneRun(benchmark::State& state)
{
    for (auto _ : state)
    {
        const auto milestones = RunProbe("windowed-game", "levels");
        if (milestones.empty())
            return state.SkipWithError("the probe has failed");
        // The names come from the probe, which counts levels from 1. Each value is the peak since
        // the process began, so the later one cannot be lower, and their ratio shows growth.
        state.counters["peak_mib_20"] = milestones.at("level_20").peakMebibytes;
        state.counters["peak_mib_120"] = milestones.at("level_120").peakMebibytes;
    }
}
// One repetition set here prevails over the command line's number, as a run through the levels
// takes long.
BENCHMARK(EveryLevelInOneRun)->Iterations(1)->Repetitions(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
