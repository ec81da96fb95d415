// Measures whole command-line runs of the program: the time from process start
// to the page written (when the page's rename lands in the folder), the time to
// the process's end, and the peak memory of the run; the first and the last
// beside those of the anchor, a bare window that writes the same page, run in
// turn with the program on the same platform: the display in DISPLAY, where
// the program shows its window. Prints one line per figure.
//
//   process_bench <program> <anchor> <map file> [runs]
#include "side_by_side.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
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

// A private runtime folder for the runs, made once and removed at the end.
const std::string &runtimeFolder()
{
    static const std::string folder = [] {
        const char *temporary = getenv("TMPDIR");
        std::string pattern =
            std::string(temporary && *temporary ? temporary : "/tmp") + "/quenby-runtime-XXXXXX";
        return std::string(mkdtemp(pattern.data()) ? pattern : "");
    }();
    return folder;
}

struct Run {
    double toPageMs = 0;
    double toEndMs = 0;
    long peakKiB = 0;
};

Run runOnce(const std::string &program, const fs::path &map)
{
    const fs::path page = map.string() + ".html";
    fs::remove(page);
    const int watch = inotify_init1(IN_CLOEXEC);
    // A new page is linked into the folder whole, a replacing one renamed over the old.
    inotify_add_watch(watch, map.parent_path().c_str(), IN_CREATE | IN_MOVED_TO);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The toolkit's notes (the anchor has no filter for them) would break up the table.
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDERR_FILENO);
        // The session's runtime folder is the benchmark's, so that the toolkit
        // leaves none of its own in the temporary folder.
        setenv("XDG_RUNTIME_DIR", runtimeFolder().c_str(), 1);
        execl(program.c_str(), program.c_str(), map.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    Run run;
    alignas(inotify_event) char buffer[4096];
    while (run.toPageMs == 0) {
        // A run that ends without a page must not hold the benchmark for ever.
        pollfd ready{watch, POLLIN, 0};
        if (poll(&ready, 1, 100) == 0) {
            siginfo_t info{};
            if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                info.si_pid == pid)
                break;
            continue;
        }
        const ssize_t n = read(watch, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (char *p = buffer; p < buffer + n;) {
            auto *event = reinterpret_cast<inotify_event *>(p);
            if (event->len && page.filename() == event->name)
                run.toPageMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            p += sizeof(inotify_event) + event->len;
        }
    }
    const Ended ended = reap(pid);
    run.toEndMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    run.peakKiB = ended.peakKiB;
    close(watch);
    if (!ended.succeeded)
        std::fprintf(stderr, "the program did not end with status 0\n");
    if (run.toPageMs == 0)
        std::fprintf(stderr, "%s wrote no page\n", program.c_str());
    return run;
}

struct Figures {
    std::vector<double> toPage, toEnd;
    long peakKiB = 0;
    void add(const Run &run)
    {
        toPage.push_back(run.toPageMs);
        toEnd.push_back(run.toEndMs);
        peakKiB = std::max(peakKiB, run.peakKiB);
    }
};

} // namespace

int main(int argc, char **argv)
{
    int runs = 7;
    if (argc < 4 || argc > 5 || (argc == 5 && !countFrom(argv[4], runs))) {
        std::fprintf(stderr, "usage: %s <program> <anchor> <map file> [runs]\n", argv[0]);
        return 2;
    }
    if (runtimeFolder().empty())
        return 1;
    const fs::path map = fs::absolute(argv[3]);
    Figures program, anchor;
    // In turn, so that whatever else the machine does weighs on both alike.
    for (int i = 0; i < runs; ++i) {
        program.add(runOnce(argv[1], map));
        settle();
        anchor.add(runOnce(argv[2], map));
        settle();
    }
    const double toPage = median(program.toPage), anchorToPage = median(anchor.toPage);
    std::printf("process start to page written (median of %d)\t%.1f ms\n", runs, toPage);
    std::printf(
        "the same for a bare Qt window writing the same page (median of %d)\t%.1f ms (program: %.2fx)\n",
        runs, anchorToPage, toPage / anchorToPage);
    std::printf("process start to end, with animation and end sound (median of %d)\t%.1f ms\n", runs,
                median(program.toEnd));
    std::printf("peak memory of a whole run (largest of %d)\t%.1f MiB\n", runs, program.peakKiB / 1024.0);
    std::printf("the same for the bare Qt window (largest of %d)\t%.1f MiB (program: %.2fx)\n", runs,
                anchor.peakKiB / 1024.0, double(program.peakKiB) / double(anchor.peakKiB));
    fs::remove_all(runtimeFolder());
    return 0;
}
