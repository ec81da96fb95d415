/*
 * Keeps a simulated clock and the list of living timers, which they join when made and leave when
 * destroyed. The caller takes the earliest timer from next() and runs its tick().
 */
#include "toolkit/headless/schedule.h"

#include <algorithm>
#include <vector>

namespace toolkit::headless {
namespace {

struct Clock {
    std::int64_t nowMs = 0;
    std::vector<ScheduledTimer *> timers; // in the order they were made
};

Clock &clock()
{
    static Clock state;
    return state;
}

} // namespace

ScheduledTimer::ScheduledTimer(int intervalMs, Handler onTick)
    : interval(std::max(intervalMs, 1)), gate(std::move(onTick))
{
    clock().timers.push_back(this);
}

ScheduledTimer::~ScheduledTimer()
{
    std::vector<ScheduledTimer *> &timers = clock().timers;
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void ScheduledTimer::setEnabled(bool enabled)
{
    // A running timer is left alone: restarting it would shift its ticks.
    if (enabled && !on)
        due = clock().nowMs + interval;
    on = enabled;
}

ScheduledTimer *ScheduledTimer::next()
{
    ScheduledTimer *earliest = nullptr;
    // The strict comparison gives a tie to the timer made first.
    for (ScheduledTimer *timer : clock().timers)
        if (timer->on && !timer->gate.busy() && (!earliest || timer->due < earliest->due))
            earliest = timer;
    return earliest;
}

void ScheduledTimer::tick()
{
    // Ticks nested in a busy handler may have passed this one: with the clock at 300 and due at
    // 200, it stays at 300.
    clock().nowMs = std::max(clock().nowMs, due);
    due += interval;
    gate.tick();
}

} // namespace toolkit::headless
