// The binding to the window toolkit: the boundary where every handler the
// toolkit calls is entered, the one place a failure is shown, and the end of
// the program.
#pragma once

#include <QObject>
#include <exception>
#include <string>
#include <utility>

namespace toolkit {

inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_FAILED = 1;

// Ends the process at once: no handler runs afterwards and no caller regains control.
[[noreturn]] void endProgram(int status);

// Shows the failure's message (and writes it to standard error), then ends with EXIT_FAILED.
[[noreturn]] void failAndEnd(const std::exception &failure);

// Runs a handler so that no exception ever leaves it into the toolkit.
template <typename Handler> void guarded(Handler &&handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception &failure) {
        failAndEnd(failure);
    } catch (...) {
        failAndEnd(std::exception());
    }
}

// Connects a signal to a handler that runs guarded.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection onSignal(Sender *sender, Signal signal, QObject *context, Handler handler)
{
    return QObject::connect(sender, signal, context, [handler]() { guarded(handler); });
}

// The program's arguments after its own name, joined by single spaces: the
// whole text is one path, as the user gave it.
std::string commandLineText(int argc, char **argv);

} // namespace toolkit
