#pragma once

#include "../support/Milliseconds.h"

#include <fstream>
#include <iostream>
#include <string>

// What a probe process tells the benchmark, as one line of its output: that it has got somewhere, when, and with how
// much memory at the most.
struct Milestone
{
    static void Report(const std::string& name)
    {
        std::cout << name << ' ' << std::fixed << NowInMilliseconds() << ' ' << PeakMebibytes() << std::endl;
    }

    friend std::istream& operator>>(std::istream& input, Milestone& milestone)
    {
        return input >> milestone.name >> milestone.milliseconds >> milestone.peakMebibytes;
    }

    std::string name;
    double milliseconds = 0;
    double peakMebibytes = 0;

private:
    // getrusage would count the peak of the process that started this one.
    static double PeakMebibytes()
    {
        std::ifstream status("/proc/self/status");
        for (std::string word; status >> word && word != "VmHWM:";)
        {}
        double kibibytes = 0;
        status >> kibibytes;
        return kibibytes / 1024;
    }
};
