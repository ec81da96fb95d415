#include "program/linux/window_module.h"

#include "toolkit/linux/window_entry.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace launcher {

// The window module's entry and its news, as the Qt binding tells them.
using namespace toolkit::linux_start;

namespace {

namespace fs = std::filesystem;

using WindowMain = int (*)(int, char **, const QuenbyWindowStart *);

std::vector<fs::path> moduleCandidates()
{
    std::vector<fs::path> candidates;
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        candidates.push_back(program.parent_path() / WINDOW_MODULE);
        candidates.push_back(
            (program.parent_path() / QUENBY_MODULE_DIR_FROM_PROGRAM / WINDOW_MODULE).lexically_normal());
    }
    candidates.push_back(fs::path(QUENBY_MODULE_DIR) / WINDOW_MODULE);
    return candidates;
}

// The module's entry, or null with `why` set when it cannot be loaded.
WindowMain loadWindowModule(std::string &why)
{
    for (const fs::path &candidate : moduleCandidates()) {
        std::error_code error;
        if (!fs::is_regular_file(candidate, error))
            continue;
        void *module = ::dlopen(candidate.c_str(), RTLD_LAZY | RTLD_LOCAL);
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

// A screen that cannot be used may end the toolkit's start by a signal; that
// try leaves no core behind. The person's own limit holds again once the
// toolkit is up.
rlimit coreLimit{};

void toolkitUp()
{
    ::setrlimit(RLIMIT_CORE, &coreLimit);
}

} // namespace

void runWindowInChild(const std::string &platform, int launcher, int argc, char **argv)
{
    // The child goes with the launcher, whatever ends the launcher.
    const pid_t launcherId = ::getppid();
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != launcherId)
        ::_exit(1);
    // Its own group, so that the launcher can end it with whatever it started.
    ::setpgid(0, 0);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    ::getrlimit(RLIMIT_CORE, &coreLimit);
    const rlimit noCore{0, coreLimit.rlim_max};
    ::setrlimit(RLIMIT_CORE, &noCore);

    std::string why;
    const WindowMain window = loadWindowModule(why);
    if (window == nullptr) {
        tellLauncher(launcher, WindowNews::NoModule);
        while (!why.empty() && ::write(launcher, why.data(), why.size()) < 0 && errno == EINTR) {
        }
        ::_exit(1);
    }
    const QuenbyWindowStart start{launcher, toolkitUp};
    const int status = window(argc, argv, &start);
    tellLauncher(launcher, WindowNews::Ended, static_cast<unsigned char>(status));
    std::fflush(nullptr);
    ::_exit(status);
}

} // namespace launcher
