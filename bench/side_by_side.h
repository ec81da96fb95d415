// What the side-by-side benchmarks share: the median of a row's runs, and the
// pause that keeps one window's run from following another's end too closely.
#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// An X server takes a while to let go of a client that has left, and a client
// that connects meanwhile waits for it, often 50 ms (Xvfb, measured here); a
// person's start never follows another client's end so closely, so the runs
// are kept apart.
inline void settle()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
}
