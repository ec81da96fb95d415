/*
 * Forks programs with a hand-made environment and reads their standard output through a pipe. The
 * same fork serves the test programs, the short tools and the X server. A child's output gathers
 * in one buffer that its waits share. Each wait fixes a deadline once and then polls with what is
 * left of it, so many small reads cannot stretch the limit.
 */
#include "x_session.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

// Starts `argv` with `env`; its standard output goes to the returned pipe
// end, and `keepFd`, if given, is handed to it as file descriptor 3.
pid_t spawn(const std::vector<std::string> &argv, const Environment &env, const std::filesystem::path &cwd,
            int &readEnd, int keepFd = -1)
{
    // These strings own the text that envp points to, so the list is completed before any pointer
    // is taken: growing it could move them. All of it is built before the fork, leaving the child
    // only plain system calls.
    std::vector<std::string> envStore;
    for (const auto &[name, value] : env)
        envStore.push_back(name + "=" + value);
    std::vector<char *> args, envp;
    for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    for (std::string &e : envStore)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    // Close-on-exec keeps programs started later from inheriting the write end, which would hold
    // back the end of this output. The copies that dup2 makes lose the flag and survive the exec.
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], 1);
        const int devNull = ::open("/dev/null", O_RDWR);
        ::dup2(devNull, 0);
        ::dup2(devNull, 2);
        if (keepFd >= 0)
            ::dup2(keepFd, 3);
        if (!cwd.empty() && ::chdir(cwd.c_str()) != 0)
            ::_exit(127);
        ::execve(args[0], args.data(), envp.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    readEnd = pipeFds[0];
    return pid;
}

int millisecondsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

} // namespace

Environment environmentWith(const Environment &extra)
{
    Environment env;
    for (char **e = environ; *e; ++e) {
        const std::string entry(*e);
        const auto eq = entry.find('=');
        if (eq != std::string::npos)
            env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    // Removed before `extra` is applied, so a display given there still gets through.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.erase(name);
    for (const auto &[name, value] : extra)
        env[name] = value;
    return env;
}

std::string findProgram(const std::string &name)
{
    const char *path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    // An empty entry is skipped: in "/bin::/usr/bin" the second round has start and end both at 5.
    // The last entry ends at the string's size, which puts start past it and stops the loop.
    for (std::size_t start = 0; start <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / name;
        if (end > start && ::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
        start = end + 1;
    }
    return {};
}

Child::Child(const std::vector<std::string> &argv, const Environment &env, const std::filesystem::path &cwd)
{
    pid = spawn(argv, env, cwd, out);
}

Child::~Child()
{
    // Asking first also reaps a child that has already exited, so no signal goes to a process id
    // that may have been reused.
    if (running()) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    if (out >= 0)
        ::close(out);
}

// Makes one poll and at most one read, so it can return well before `limit`; callers loop. At the
// end of output or on a read error it sets `out` to -1, which tells them that nothing more will
// come.
void Child::readFor(std::chrono::milliseconds limit)
{
    pollfd fd{out, POLLIN, 0};
    if (out < 0 || ::poll(&fd, 1, static_cast<int>(limit.count())) <= 0)
        return;
    char buffer[4096];
    const ssize_t n = ::read(out, buffer, sizeof buffer);
    if (n > 0) {
        output.append(buffer, static_cast<std::size_t>(n));
    } else {
        ::close(out);
        out = -1;
    }
}

bool Child::waitForLine(const std::string &line, std::chrono::milliseconds limit)
{
    const auto deadline = Clock::now() + limit;
    for (;;) {
        const std::size_t at = output.find(line + "\n", seen);
        if (at != std::string::npos && (at == 0 || output[at - 1] == '\n')) {
            // Everything up to this line is used up, so a second wait for the same words needs a
            // new line: after "ready\n" at position 0, seen is 6.
            seen = at + line.size() + 1;
            return true;
        }
        if (out < 0 || millisecondsLeft(deadline) == 0)
            return false;
        readFor(std::chrono::milliseconds(millisecondsLeft(deadline)));
    }
}

bool Child::running()
{
    if (status || pid < 0)
        return false;
    int raw = 0;
    const pid_t done = ::waitpid(pid, &raw, WNOHANG);
    if (done == 0)
        return true;
    // The child is reaped now and its id must not be waited for again; the stored status prevents
    // that. Death by a signal is kept as -1, which waitForExit turns into nothing.
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return false;
}

const std::string &Child::outputUntilClosed(std::chrono::milliseconds limit)
{
    const auto deadline = Clock::now() + limit;
    while (out >= 0 && millisecondsLeft(deadline) > 0)
        readFor(std::chrono::milliseconds(millisecondsLeft(deadline)));
    return output;
}

std::optional<int> Child::waitForExit(std::chrono::milliseconds limit)
{
    const auto deadline = Clock::now() + limit;
    while (running() && millisecondsLeft(deadline) > 0) {
        // Reading while waiting keeps a talkative child from blocking on a full pipe. The 20 ms
        // slices let the exit be noticed even if another process holds the pipe open.
        if (out >= 0)
            readFor(std::chrono::milliseconds(std::min(millisecondsLeft(deadline), 20)));
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (running() || !status || *status < 0)
        return std::nullopt;
    return status;
}

std::optional<std::string> runTool(const std::vector<std::string> &argv, const Environment &env,
                                   std::chrono::milliseconds limit)
{
    Child tool(argv, env);
    const std::optional<int> status = tool.waitForExit(limit);
    if (!status || *status != 0)
        return std::nullopt;
    // The exit can be seen before the last output is read, so the rest is fetched here.
    return tool.outputUntilClosed(std::chrono::seconds(1));
}

// Each early return leaves the name empty, which is how ok() reports failure.
XServer::XServer()
{
    const std::string xvfb = findProgram("Xvfb");
    if (xvfb.empty())
        return;
    int displayPipe[2];
    if (::pipe2(displayPipe, O_CLOEXEC) != 0)
        return;
    pid = spawn({xvfb, "-displayfd", "3", "-screen", "0", "800x600x24", "-nolisten", "tcp"},
                environmentWith({}), {}, out, displayPipe[1]);
    ::close(displayPipe[1]);
    // Xvfb writes the display number once it accepts clients.
    std::string number;
    const auto deadline = Clock::now() + std::chrono::seconds(15);
    pollfd fd{displayPipe[0], POLLIN, 0};
    while (number.find('\n') == std::string::npos && ::poll(&fd, 1, millisecondsLeft(deadline)) > 0) {
        char buffer[32];
        const ssize_t n = ::read(displayPipe[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        number.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(displayPipe[0]);
    // Only a complete line counts, since a read may end amid the digits: "99\n" gives ":99", a
    // lone "9" gives no name.
    if (number.find('\n') != std::string::npos)
        name = ":" + number.substr(0, number.find('\n'));
}

XServer::~XServer()
{
    // SIGTERM lets Xvfb remove its lock file and socket, which SIGKILL would leave behind.
    if (pid > 0) {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
    }
    if (out >= 0)
        ::close(out);
}
