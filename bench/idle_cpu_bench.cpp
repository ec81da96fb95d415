// Measures the processor use of the window while it waits for drops: each
// program given is started without an argument, left to settle, and then its
// own accounting is read over the measuring time: user plus system time from
// /proc/<pid>/stat, and the main thread's context switches (its wake-ups)
// from /proc/<pid>/status. Prints the share of one core for each program, so
// that the program can be set beside the same program whose yield does not
// wait (spinning-yield/quenby beside the benchmarks).
//
//   idle_cpu_bench [--seconds N] <program>...
//
// The programs run on the display in DISPLAY: without a display there is no
// window to wait for a drop, and the program ends at once (scripts/bench.sh
// gives it a private X server then).
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Processor time the process has used, in seconds.
double cpuSeconds(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name may hold spaces; the fields after it are plain numbers.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; fields >> field && i <= 15; ++i) {
        if (i == 14)
            utime = std::stol(field);
        if (i == 15)
            stime = std::stol(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long contextSwitches(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    long total = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find("ctxt_switches:") != std::string::npos)
            total += std::stol(line.substr(line.find(':') + 1));
    return total;
}

void measure(const char *program, int seconds)
{
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    // Start-up (loading the artwork, the first paint) is not waiting.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
        std::printf("%s: ended before it waited (status %d)\t-\t-\n", program,
                    WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        return;
    }
    const double cpuBefore = cpuSeconds(pid);
    const long switchesBefore = contextSwitches(pid);
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double cpu = cpuSeconds(pid) - cpuBefore;
    const long switches = contextSwitches(pid) - switchesBefore;
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    std::printf("%s: waiting window over %.1f s\t%.2f %% of one core\t%.1f wake-ups/s\n", program, elapsed,
                100.0 * cpu / elapsed, static_cast<double>(switches) / elapsed);
}

} // namespace

int main(int argc, char **argv)
{
    int seconds = 10;
    int first = 1;
    if (argc > 1 && std::string(argv[1]) == "--seconds") {
        char *end = nullptr;
        const long value = argc > 2 ? std::strtol(argv[2], &end, 10) : 0;
        if (argc <= 2 || end == argv[2] || *end != '\0' || value < 1 || value > 3600) {
            first = argc; // refused below
        } else {
            seconds = std::max(10, static_cast<int>(value));
            first = 3;
        }
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [--seconds N] <program>...\n", argv[0]);
        return 2;
    }
    for (int i = first; i < argc; ++i)
        measure(argv[i], seconds);
    return 0;
}
