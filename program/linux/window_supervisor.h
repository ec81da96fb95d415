// The launcher's guarantee: the window runs in a child process, which tells
// the launcher over a pipe when the command line's page is settled and when
// the status is decided. A child that dies first, or settles nothing in
// time, is ended with everything it started and the next screen is tried;
// one that outlives its status is ended and the launcher ends with that
// status. A signal to the launcher goes on to the window and ends both.
#pragma once

#include <string>
#include <vector>

namespace launcher {

struct WindowRun {
    enum class End {
        Status,   // the run ended with `value` as its status
        Signal,   // the run was ended by the signal `value`, which the launcher must end by too
        NoScreen, // no screen could be used: the run is still to be made without a window
        Unshown,  // no screen could be used, yet the window settled what that run would: it ends with `value`
        NoModule, // like NoScreen, with the window module's note already given
    };
    End end = End::NoScreen;
    int value = 0;
    std::string why;
};

// Runs the window on the first of `platforms` that settles in time.
WindowRun runWindow(const std::vector<std::string> &platforms, int argc, char **argv);

// Ends this process by the signal, as a run that it reached would have ended.
[[noreturn]] void endBySignal(int signalNumber);

} // namespace launcher
