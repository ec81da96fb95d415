// The window module's one entry, and what the window tells the launcher that
// runs it in a child process: one byte per moment, over a pipe.
#pragma once

#include <cerrno>
#include <unistd.h>

extern "C" {

struct QuenbyWindowStart {
    // The pipe to the launcher (a descriptor of the child), or -1 without one.
    int launcher;
    // Called once the toolkit holds its screen.
    void (*toolkitUp)();
};

// Runs the program on its window with the process's own arguments; returns
// the exit status where the program does not end the process itself.
int quenby_window_main(int argc, char **argv, const QuenbyWindowStart *start);
}

namespace toolkit::linux_start {

inline constexpr const char *WINDOW_ENTRY = "quenby_window_main";
inline constexpr const char *WINDOW_MODULE = "libquenby-window.so";

// What the window tells the launcher.
enum class WindowNews : char {
    // What a run without a window would do is done, and its status follows
    // as one more byte: the command line's page is written (0), or a
    // failure's message is on standard error (1). The launcher never
    // converts again after this.
    Settled = 'S',
    // The window, or a failure's box, is up and its events are handled.
    // Without a page the window now waits for a drop, the person's for as
    // long as they take; after one, the crank turns and the run ends by itself.
    Shown = 'W',
    // A person acts (a key, a click, a drop) or a failure's box is up: the
    // run is theirs, for as long as they take.
    PersonActs = 'P',
    // The status is decided; its value follows as one more byte.
    Ended = 'E',
    // The module could not be loaded; the loader's words follow, to the end.
    NoModule = 'M',
};

inline bool statusFollows(WindowNews news)
{
    return news == WindowNews::Settled || news == WindowNews::Ended;
}

inline void tellLauncher(int fd, WindowNews news, unsigned char status = 0)
{
    if (fd < 0)
        return;
    const char bytes[2] = {static_cast<char>(news), static_cast<char>(status)};
    while (::write(fd, bytes, statusFollows(news) ? 2 : 1) < 0 && errno == EINTR) {
    }
}

} // namespace toolkit::linux_start
