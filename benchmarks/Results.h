#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

// Shows and keeps the median of each benchmark's repetitions.
class Results final : public benchmark::ConsoleReporter
{
public:
    Results() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override;

    // The time in milliseconds, or a counter: the highest among the benchmarks whose names begin with these parts, and
    // NaN when none of them has run.
    double Of(const std::string& name, const std::string& counter = {}) const;
    bool HasFailures() const { return m_hasFailures; }

private:
    std::map<std::string, Run> m_medians;
    bool m_hasFailures = false;
};
