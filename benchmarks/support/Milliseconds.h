#pragma once

#include <chrono>

// On a clock that all processes of the machine share.
inline double NowInMilliseconds()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <class Work>
double MillisecondsOf(Work&& work)
{
    const double start = NowInMilliseconds();
    work();
    return NowInMilliseconds() - start;
}
