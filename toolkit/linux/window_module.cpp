/*
 * Walks an ordered list of paths, loads the first regular file found there and returns its entry
 * function. The toolkit check uses the same loader inside a forked child, passes a start record
 * that asks only for a probe, and turns the child's exit status into a yes or no. The library
 * handle is not closed, so the returned entry stays callable.
 */
#include "toolkit/linux/window_module.h"

#include <chrono>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace toolkit::linux_start {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> moduleCandidates()
{
    std::vector<fs::path> candidates;
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    // If the link cannot be read, only the fixed directory remains as a candidate.
    if (!error) {
        candidates.push_back(program.parent_path() / WINDOW_MODULE);
        candidates.push_back(
            (program.parent_path() / QUENBY_MODULE_DIR_FROM_PROGRAM / WINDOW_MODULE).lexically_normal());
    }
    candidates.push_back(fs::path(QUENBY_MODULE_DIR) / WINDOW_MODULE);
    return candidates;
}

} // namespace

WindowMain loadWindowModule(std::string &why)
{
    why.clear();
    for (const fs::path &candidate : moduleCandidates()) {
        std::error_code error;
        if (!fs::is_regular_file(candidate, error))
            continue;
        void *module = ::dlopen(candidate.c_str(), RTLD_LAZY | RTLD_LOCAL);
        // A file that exists but fails to load ends the search, so `why` keeps its error and later
        // candidates are not tried.
        if (module == nullptr) {
            const char *text = ::dlerror();
            why = text ? text : candidate.string();
            return nullptr;
        }
        if (auto *entry = reinterpret_cast<WindowMain>(::dlsym(module, WINDOW_ENTRY)))
            return entry;
        why = candidate.string() + ": " + WINDOW_ENTRY;
        return nullptr;
    }
    why = WINDOW_MODULE;
    return nullptr;
}

bool toolkitStartsInChild(const std::string &platform)
{
    const pid_t pid = ::fork();
    // The child leaves through _exit, so it neither runs the parent's exit handlers nor flushes
    // stdio buffers copied by the fork.
    if (pid == 0) {
        ::setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
        // What a toolkit that cannot open its screen says is its own, in English.
        const int devNull = ::open("/dev/null", O_RDWR);
        for (int fd = 0; fd <= 2; ++fd)
            ::dup2(devNull, fd);
        std::string why;
        const WindowMain entry = loadWindowModule(why);
        const QuenbyWindowStart start{nullptr, true};
        char name[] = "quenby";
        char *argv[] = {name, nullptr};
        ::_exit(entry ? entry(1, argv, &start) : 1);
    }
    if (pid < 0)
        return false;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    for (;;) {
        int status = 0;
        // A child ended by a signal fails WIFEXITED and counts as no.
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // Checked after the non-blocking wait; the killed child is then reaped, leaving no zombie.
        if (Clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace toolkit::linux_start
