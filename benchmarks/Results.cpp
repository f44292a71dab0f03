/*
 * Keeps one run for each benchmark, the median or the only one, and answers questions about them
 * by the beginning of a name. Failed runs are shown and remembered as a failure, but give no
 * figure.
 */
#include "Results.h"

#include <cmath>

void Results::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs)
    {
        m_hasFailures |= run.error_occurred;
        if (run.error_occurred)
            ConsoleReporter::ReportRuns({run});
        else if (run.repetitions == 1 || run.aggregate_name == "median")
        {
            ConsoleReporter::ReportRuns({run});
            m_medians[run.benchmark_name()] = run;
        }
    }
}

double Results::Of(const std::string& name, const std::string& counter) const
{
    double highest = NAN;
    for (const auto& [fullName, run] : m_medians)
    {
        // The added slashes make only whole parts of a name match: "PickerOpens/friends:10" does
        // not find "PickerOpens/friends:1000".
        if (!(run.run_name.str() + "/").starts_with(name + "/"))
            continue;

        // Processor time suffers less from a busy machine, but misses the waiting for a disk or another process.
        const double time = run.run_name.time_type.empty() ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
        // The time is in the run's own unit: 250 microseconds / 1,000,000 * 1000 = 0.25 ms.
        const double milliseconds = time / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1000;
        // fmax passes over a NaN, so the first match replaces the starting value.
        highest = std::fmax(highest, counter.empty() ? milliseconds : run.counters.at(counter).value);
    }
    return highest;
}
