#include "support/held_process.h"

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

// The one-letter state in /proc/<pid>/stat: 'T' once a stop has taken, 'Z' or
// nothing once the process has ended.
char stateOf(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The name in parentheses may hold spaces and parentheses of its own.
    const auto close = text.rfind(')');
    return close == std::string::npos || close + 2 >= text.size() ? '\0' : text[close + 2];
}

bool gone(pid_t pid)
{
    const char state = stateOf(pid);
    return state == '\0' || state == 'Z' || state == 'X';
}

} // namespace

std::vector<fs::path> openFilesOf(pid_t pid)
{
    std::vector<fs::path> files;
    std::error_code ignored;
    for (const auto &fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ignored)) {
        const auto target = fs::read_symlink(fd.path(), ignored);
        if (!target.empty())
            files.push_back(target);
    }
    return files;
}

std::uint64_t residentBytesOf(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stoull(line.substr(6)) * 1024; // given in kB
    return 0;
}

bool holdWhen(pid_t pid, const std::function<bool()> &reached, std::chrono::milliseconds limit,
              const std::function<bool()> &passed)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline && !gone(pid) && !(passed && passed())) {
        if (!reached()) {
            // Often, since some moments are short, but leaving the processor to the process.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        ::kill(pid, SIGSTOP);
        while (stateOf(pid) != 'T' && !gone(pid))
            std::this_thread::yield();
        if (gone(pid))
            return false;
        if (reached())
            return true;
        letGo(pid);
    }
    return false;
}

void letGo(pid_t pid)
{
    ::kill(pid, SIGCONT);
}
