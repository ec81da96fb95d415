// What the side-by-side benchmarks share: a count from the command line, a
// child's end with its peak memory, the median of a row's runs, and the pause
// that keeps one window's run from following another's end too closely.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

// A count of runs, rounds or files: a whole number from 1 to 100000.
inline bool countFrom(const char *text, int &count)
{
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 1 || value > 100000)
        return false;
    count = static_cast<int>(value);
    return true;
}

// How a child ended: with status 0 or not, and its peak resident memory.
struct Ended {
    bool succeeded = false;
    long peakKiB = 0;
};

inline Ended reap(pid_t pid)
{
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, usage.ru_maxrss};
}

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
