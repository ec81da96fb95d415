// Measures whole command-line runs of the program: the time from process start
// to the page written (when the page's rename lands in the folder), the time to
// the process's end, and the peak memory of the run. Prints one line per figure.
//
//   process_bench <program> <map file> [runs]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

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
    // The page lands by a rename, or by linking an unnamed temporary file (a creation).
    inotify_add_watch(watch, map.parent_path().c_str(), IN_MOVED_TO | IN_CLOSE_WRITE | IN_CREATE);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(program.c_str(), program.c_str(), map.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    Run run;
    alignas(inotify_event) char buffer[4096];
    while (run.toPageMs == 0) {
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
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.toEndMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    run.peakKiB = usage.ru_maxrss;
    close(watch);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "the program did not end with status 0\n");
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <program> <map file> [runs]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 7;
    const fs::path map = fs::absolute(argv[2]);
    std::vector<double> toPage, toEnd;
    long peak = 0;
    for (int i = 0; i < runs; ++i) {
        const Run run = runOnce(argv[1], map);
        toPage.push_back(run.toPageMs);
        toEnd.push_back(run.toEndMs);
        peak = std::max(peak, run.peakKiB);
    }
    std::printf("process start to page written (median of %d)\t%.1f ms\n", runs, median(toPage));
    std::printf("process start to end, with animation and end sound (median of %d)\t%.1f ms\n", runs,
                median(toEnd));
    std::printf("peak memory of a whole run (largest of %d)\t%.1f MiB\n", runs, peak / 1024.0);
    return 0;
}
