// Measures how a program starts with a map file on its command line, beside an
// anchor run in turn with it on the same X server (the display in DISPLAY):
// the time from process start to the page written (its name landing in the
// folder), to its window whole on the screen, and the run's peak memory.
// Prints one line per figure, the program's beside the anchor's.
//
// The root window is painted a colour neither window uses; a window mapped on
// it shows that colour wherever it has not drawn yet (a new window has no
// background of its own), so the window is whole on the screen once it is
// mapped and no pixel of that colour is left inside it.
//
//   window_start_bench <program> <anchor> <map file> [runs]
#include "side_by_side.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr unsigned long kRootColour = 0xFF00FF;
// Smaller windows are the toolkit's helpers, never the program's own.
constexpr int kSmallestWindow = 64;
// A run that shows no window or writes no page ends the wait after this long.
constexpr auto kRunLimit = std::chrono::seconds(30);

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Run {
    double toPageMs = 0;
    double toWindowMs = 0;
    long peakKiB = 0;
};

struct Shown {
    int x, y, width, height;
};

// Whether the window at `where` is drawn everywhere: no pixel of the root's
// colour shows through it.
bool wholeOnScreen(Display *display, const Shown &where)
{
    XImage *image =
        XGetImage(display, DefaultRootWindow(display), where.x, where.y, static_cast<unsigned>(where.width),
                  static_cast<unsigned>(where.height), AllPlanes, ZPixmap);
    if (!image)
        return false;
    bool whole = true;
    for (int y = 0; whole && y < where.height; ++y)
        for (int x = 0; whole && x < where.width; ++x)
            whole = (XGetPixel(image, x, y) & 0xFFFFFF) != kRootColour;
    XDestroyImage(image);
    return whole;
}

// A window can be gone by the time it is asked about (a helper window of the
// system's that lived only briefly); Xlib's own handler would end the tool.
int ignoreGoneWindows(Display *, XErrorEvent *)
{
    return 0;
}

std::optional<Shown> mappedWindow(Display *display)
{
    std::optional<Shown> shown;
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify || shown)
            continue;
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, event.xmap.window, &attributes) &&
            attributes.width >= kSmallestWindow && attributes.height >= kSmallestWindow)
            shown = Shown{attributes.x, attributes.y, attributes.width, attributes.height};
    }
    return shown;
}

// True once the page's name has landed in the watched folder.
bool pageLanded(int watch, const fs::path &page)
{
    alignas(inotify_event) char buffer[4096];
    const ssize_t n = read(watch, buffer, sizeof buffer);
    for (char *p = buffer; n > 0 && p < buffer + n;) {
        const auto *event = reinterpret_cast<inotify_event *>(p);
        if (event->len && page.filename() == event->name)
            return true;
        p += sizeof(inotify_event) + event->len;
    }
    return false;
}

Run runOnce(Display *display, const std::string &program, const fs::path &map)
{
    const fs::path page = map.string() + ".html";
    fs::remove(page);
    const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    // A new page is linked into the folder whole, a replacing one renamed over the old.
    inotify_add_watch(watch, map.parent_path().c_str(), IN_CREATE | IN_MOVED_TO);
    XSync(display, True);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), map.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    Run run;
    std::optional<Shown> shown;
    bool ended = false;
    while ((run.toPageMs == 0 || run.toWindowMs == 0) && !ended && Clock::now() - start < kRunLimit) {
        // While the window is mapped but not yet whole, it is looked at again
        // every half millisecond; until then the wait is for an event.
        pollfd ready[2] = {{watch, POLLIN, 0}, {ConnectionNumber(display), POLLIN, 0}};
        poll(ready, 2, shown && run.toWindowMs == 0 ? 0 : 20);
        if (run.toPageMs == 0 && pageLanded(watch, page))
            run.toPageMs = msSince(start);
        if (!shown)
            shown = mappedWindow(display);
        if (shown && run.toWindowMs == 0) {
            if (wholeOnScreen(display, *shown))
                run.toWindowMs = msSince(start);
            else
                std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        siginfo_t info{};
        ended = waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                info.si_pid == pid;
    }
    const Ended end = reap(pid);
    run.peakKiB = end.peakKiB;
    close(watch);
    if (!end.succeeded)
        std::fprintf(stderr, "%s did not end with status 0\n", program.c_str());
    if (run.toPageMs == 0)
        std::fprintf(stderr, "%s wrote no page\n", program.c_str());
    if (run.toWindowMs == 0)
        std::fprintf(stderr, "%s showed no whole window\n", program.c_str());
    return run;
}

struct Figures {
    std::vector<double> toPage, toWindow;
    long peakKiB = 0;
    void add(const Run &run)
    {
        toPage.push_back(run.toPageMs);
        toWindow.push_back(run.toWindowMs);
        peakKiB = std::max(peakKiB, run.peakKiB);
    }
};

void printPair(const char *figure, const char *unit, double program, double anchor, int runs, const char *how)
{
    std::printf("%s (%s of %d)\t%.1f %s\t%.1f %s\t%.2fx\n", figure, how, runs, program, unit, anchor, unit,
                program / anchor);
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 7;
    if (argc < 4 || argc > 5 || (argc == 5 && !countFrom(argv[4], runs))) {
        std::fprintf(stderr, "usage: %s <program> <anchor> <map file> [runs]\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    XSetErrorHandler(ignoreGoneWindows);
    const Window root = DefaultRootWindow(display);
    XSetWindowBackground(display, root, kRootColour);
    XClearWindow(display, root);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const fs::path map = fs::absolute(argv[3]);
    Figures program, anchor;
    // In turn, the first of each round taking turns too, so that whatever
    // else the machine does weighs on both alike.
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 2; ++k) {
            if ((i + k) % 2 == 0)
                program.add(runOnce(display, argv[1], map));
            else
                anchor.add(runOnce(display, argv[2], map));
            settle();
        }
    }
    std::printf("figure\tprogram\tanchor\tprogram / anchor\n");
    printPair("process start to page written", "ms", median(program.toPage), median(anchor.toPage), runs,
              "median");
    printPair("process start to window whole on the screen", "ms", median(program.toWindow),
              median(anchor.toWindow), runs, "median");
    printPair("peak memory of a whole run", "MiB", program.peakKiB / 1024.0, anchor.peakKiB / 1024.0, runs,
              "largest");
    XCloseDisplay(display);
    return 0;
}
