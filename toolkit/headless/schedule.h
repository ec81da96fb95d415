// The headless binding's timers on a clock of their own: nothing but a tick
// can ever happen in a run without a person, so the clock jumps to the next
// tick that is due instead of waiting for it. Ticks come in the order and at
// the intervals they would on a screen.
#pragma once

#include "toolkit/failure_boundary.h"
#include "toolkit/toolkit.h"

#include <cstdint>

namespace toolkit::headless {

class ScheduledTimer : public Timer {
  public:
    ScheduledTimer(int intervalMs, Handler onTick);
    ~ScheduledTimer() override;
    ScheduledTimer(const ScheduledTimer &) = delete;
    ScheduledTimer &operator=(const ScheduledTimer &) = delete;

    void setEnabled(bool enabled) override;

    // The next tick of all enabled timers whose handler is not running, or
    // null when there is none.
    static ScheduledTimer *next();
    // Moves the clock to this timer's tick and runs its handler.
    void tick();

  private:
    std::int64_t interval;
    TickGate gate;
    bool on = false;
    std::int64_t due = 0;
};

} // namespace toolkit::headless
