// The one failure path: the boundary every handler of the window is entered
// through, where any failure is reported (on standard error, and in a message
// box where a person can see it) and the program ends with EXIT_FAILED. Built
// on the seam alone, so every binding shares it.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace toolkit {

inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_FAILED = 1;
// Started without a map file where nobody can drop one.
inline constexpr int EXIT_USAGE = 2;

// Writes the message to standard error once and shows it where a person can
// see the screen; returns when the box is closed.
void reportFailure(const std::string &message);
// Whether a failure's box is open. Every report is followed by the program's
// end with EXIT_FAILED once its box is closed; nothing may end it sooner.
bool reportingFailure();

// The message a failure is reported with: a quenby::Failure's text, made
// from what failed, or the unexpected-failure text around what is known of it.
std::string failureMessage(const std::exception &failure);
std::string unknownFailureMessage();

// Reports the failure, then ends with EXIT_FAILED.
[[noreturn]] void failAndEnd(const std::string &message);

// Runs a handler so that no exception ever leaves it into the toolkit.
template <typename Handler> void guarded(Handler &&handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception &failure) {
        failAndEnd(failureMessage(failure));
    } catch (...) {
        failAndEnd(unknownFailureMessage());
    }
}

// A timer's tick, entered through the boundary. A tick whose handler opens a
// nested event loop (a message box) lets further ticks come while it still
// runs; they are dropped, so that a tick never enters its handler again.
class TickGate {
  public:
    explicit TickGate(std::function<void()> onTick) : onTick(std::move(onTick)) {}
    void tick() noexcept
    {
        if (running)
            return;
        running = true;
        guarded(onTick);
        running = false;
    }
    // Whether the handler runs now, so that a scheduler need not offer its tick.
    bool busy() const { return running; }

  private:
    std::function<void()> onTick;
    bool running = false;
};

} // namespace toolkit
