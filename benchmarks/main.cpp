/*
 * Runs the benchmarks and sets their medians against budgets. The program first makes sure that
 * there is a display, if need be by restarting itself, then hands its default options and the
 * caller's to the library. Results collects the runs, FiguresOf combines them into differences and
 * ratios, and PrintFigures shows those that could be computed.
 */
#include "Results.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <unistd.h>

namespace
{

// One line of the closing table. The value is NaN when a benchmark it depends on has not run.
struct Figure
{
    std::string_view what;
    double value;
    double budget;
    std::string_view unit;
};

// The names here must match the registered ones, or their beginnings; a name that matches nothing
// gives NaN and not an error. NaN survives the arithmetic, so a ratio disappears when either of
// its sides is missing. For the growth, peaks of 200 and 210 MiB give (210 / 200 - 1) * 100 = 5%,
// just within budget.
std::vector<Figure> FiguresOf(const Results& results)
{
    constexpr double kFrame = 1000.0 / 60;
    const auto of = [&](const char* name, const char* counter = "") { return results.Of(name, counter); };
    const double peak = of("EveryLevelInOneRun", "peak_mib_120");

    return {
        {"Title screen, after a bare window's first frame", of("GameStarts") - of("BareWindowOpens"), 500, "ms"},
        {"Peak memory over 120 levels, above a bare window's", peak - of("BareWindowOpens", "peak_mib"), 150, "MiB"},
        {"Its growth from level 20 to 120", (peak / of("EveryLevelInOneRun", "peak_mib_20") - 1) * 100, 5, "%"},
        {"Longest frame while a popup first opens", of("PopupOpens"), kFrame, "ms"},
        {"Longest frame while a full screen first opens", of("ScreenOpens"), 100, "ms"},
        {"Drawing 144 tiles, to bare SDL", of("DrawBoardWithTheEngine") / of("DrawBoardWithBareSdl"), 1.5, "x"},
        {"Layouts and uploads in an unchanged frame", of("DrawInSoftware", "renderings"), 0, ""},
        {"Drawing the map without a graphics card", of("DrawInSoftware/map"), kFrame, "ms"},
        {"Drawing a full board without a graphics card", of("DrawInSoftware/board"), kFrame, "ms"},
        {"Drawing the slowest screen without a graphics card", of("DrawInSoftware"), kFrame, "ms"},
        {"Dealing 144 tiles", of("DealOf144Tiles"), 0.2, "ms"},
        {"Updating a board of 144 tiles", of("FrameOn144Tiles"), 0.3, "ms"},
        {"Updating the map", of("MapFrame"), 0.3, "ms"},
        {"Updating the map at level 120, to level 1", of("MapFrame/level:120") / of("MapFrame/level:1"), 1.2, "x"},
        {"Updating the map with 1,000 friends", of("MapFrameWith1000Friends"), 0.5, "ms"},
        {"Slowest update while scrolling the map", of("MapScrollEndToEnd", "worst_frame_ms"), 8, "ms"},
        {"Map tiles held beyond a view's width", of("MapScrollEndToEnd", "tiles_out_of_view"), 4, ""},
        {"Picker with 1,000 friends, to 10", of("PickerOpens/friends:1000") / of("PickerOpens/friends:10"), 2, "x"}};
}

void PrintFigures(const Results& results)
{
    fmt::print("\n{:<52}{:>10}{:>10}\n", "Figure", "Measured", "Budget");
    for (const auto& [what, value, budget, unit] : FiguresOf(results))
        if (!std::isnan(value))
            fmt::print("{:<52}{:>10.3g}{:>10.3g} {:<4}{}\n", what, value, budget, unit,
                       value <= budget ? "ok" : "OVER");

    // Shown as a hint of how far other work on the machine may have disturbed the times.
    if (double load = 0; getloadavg(&load, 1) == 1)
        fmt::print("\nThe load average at the end was {:.1f}.\n", load);
}

// Returns only when there is a display already, or no Xvfb; the window benchmarks then find out which.
void RestartUnderXvfbIfNeeded(int argc, char** argv)
{
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
        return;
    std::vector<const char*> command{"xvfb-run", "--auto-servernum", "--server-args=-screen 0 1400x900x24 -noreset"};
    // One more than argc, to copy the null that ends argv: execvp needs it to find the end of the
    // list.
    command.insert(command.end(), argv, argv + argc + 1);
    // On success this does not return. xvfb-run starts the program again with DISPLAY set, so the
    // second run passes the check above and there is no endless restarting.
    execvp(command.front(), const_cast<char**>(command.data()));
}

} // namespace

// A figure over its budget is shown but is no failure, since a busy machine can cause it.
int main(int argc, char** argv)
try
{
    // Comes first because a restart replaces the process, and anything done before it would be
    // lost or done twice.
    RestartUnderXvfbIfNeeded(argc, argv);

    // Repetitions in random order spread a busy spell over both sides of a ratio. The caller's own options come later,
    // and so prevail.
    std::vector<const char*> options{argv[0], "--benchmark_repetitions=7", "--benchmark_min_time=0.1",
                                     "--benchmark_enable_random_interleaving=true"};
    options.insert(options.end(), argv + 1, argv + argc);
    int count = static_cast<int>(options.size());
    // Initialize removes the options it knows and lowers the count, so whatever remains after the
    // program's name is a mistake of the caller's.
    benchmark::Initialize(&count, const_cast<char**>(options.data()));
    if (benchmark::ReportUnrecognizedArguments(count, const_cast<char**>(options.data())))
        return 2;

    Results results;
    benchmark::RunSpecifiedBenchmarks(&results);
    PrintFigures(results);
    // The exit code is 1 if a benchmark reported an error, and 2 above for an unknown option.
    return results.HasFailures() ? 1 : 0;
}
catch (const std::exception& error)
{
    fmt::print(stderr, "tessorin-bench: {}\n", error.what());
    return 1;
}
