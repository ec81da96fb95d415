// The one entry of the window module: the program loads the module, and with
// it the toolkit, only where a person sees the screen, and hands it the run.
#pragma once

extern "C" {

struct QuenbyWindowStart {
    // Called once the toolkit holds its own display connection.
    void (*toolkitUp)();
    // Only starts the toolkit and tells whether it shows a screen (status 0)
    // or not (1); nothing is converted, no window is made.
    bool probeOnly;
};

// Runs the program on its window with the process's own arguments; returns
// the exit status where the program does not end the process itself.
int quenby_window_main(int argc, char **argv, const QuenbyWindowStart *start);
}

namespace toolkit::linux_start {
inline constexpr const char *WINDOW_ENTRY = "quenby_window_main";
inline constexpr const char *WINDOW_MODULE = "libquenby-window.so";
} // namespace toolkit::linux_start
