/*
 * Starts programs with posix_spawnp under an environment built by hand, and ends them by a
 * deadline or by SIGKILL. XServer first launches Xvfb and learns its display number through a
 * pipe. Its environment() then points programs at that display, and run() collects a tool's output
 * through a second pipe before reaping it. Background keeps a process beside the test and
 * remembers whether it has been reaped, so that its destructor does not signal a process id that
 * is no longer its own.
 */
#include "x_session.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

// The pointers lead into the strings themselves, so the vector passed in must outlive the result
// and stay unchanged while it is used.
std::vector<char *> pointersTo(std::vector<std::string> &strings)
{
    std::vector<char *> pointers;
    for (auto &s : strings)
        pointers.push_back(s.data());
    // The exec family finds the end of argv and envp by this null pointer.
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> flatten(const std::map<std::string, std::string> &env)
{
    std::vector<std::string> flat;
    for (const auto &[name, value] : env)
        flat.push_back(name + "=" + value);
    return flat;
}

std::map<std::string, std::string> inheritedEnvironment()
{
    std::map<std::string, std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string entry(*e);
        // Only the first '=' divides name from value: "A=b=c" gives the name A and the value
        // "b=c".
        const auto eq = entry.find('=');
        if (eq != std::string::npos)
            env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    return env;
}

// Starts `argv` with standard input from /dev/null, standard output into
// `outFd` (or /dev/null when -1) and standard error to /dev/null.
pid_t spawn(std::vector<std::string> argv, const std::map<std::string, std::string> &env, int outFd)
{
    // The child carries out these actions in the order they are added. The descriptor that dup2
    // puts at 1 lacks the close-on-exec flag, so a pipe opened with O_CLOEXEC still reaches the
    // program as its standard output.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (outFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> envStrings = flatten(env);
    pid_t pid = -1;
    const auto args = pointersTo(argv);
    const auto envp = pointersTo(envStrings);
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Polls for the end of a child and collects it. A death by signal is given as a shell gives it,
// 128 plus the signal number, so SIGKILL (9) becomes 137. The child is looked at before the clock,
// so even a limit of zero takes one look.
std::optional<int> reap(pid_t pid, std::chrono::milliseconds limit)
{
    const auto deadline = Clock::now() + limit;
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (done < 0 || Clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// SIGKILL cannot be caught, so the wait that follows comes to an end, and it leaves no zombie.
// Callers must pass a positive pid: kill() takes -1 to mean every process it may signal.
void kill(pid_t pid)
{
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

// Reads what `fd` gives until it closes (or, with `oneLine`, until a line is
// complete), or nothing when `limit` passes first.
std::optional<std::string> readAll(int fd, std::chrono::milliseconds limit, bool oneLine = false)
{
    const auto deadline = Clock::now() + limit;
    std::string out;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) < 0 && errno != EINTR)
            return std::nullopt;
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A read of zero bytes means that every write end is closed, so the text is complete.
        if (n == 0)
            return out;
        if (n > 0)
            out.append(buffer, static_cast<std::size_t>(n));
        // The text may run on past the first line end, so the caller cuts it there.
        if (oneLine && out.find('\n') != std::string::npos)
            return out;
    }
}

} // namespace

bool onPath(const std::string &program)
{
    const char *path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    std::error_code error;
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && std::filesystem::exists(std::filesystem::path(folder) / program, error))
            return true;
    return false;
}

Background::Background(const std::vector<std::string> &argv, const std::map<std::string, std::string> &env)
    : pid(spawn(argv, env, -1))
{}

Background::~Background()
{
    if (pid > 0 && !ended)
        kill(pid);
}

std::optional<int> Background::waitForExit(std::chrono::milliseconds limit)
{
    // Once a status has been collected it is not kept, so a second call gives nothing.
    if (pid <= 0 || ended)
        return std::nullopt;
    const auto status = reap(pid, limit);
    ended = status.has_value();
    return status;
}

XServer::XServer()
{
    // Xvfb picks a free display number and writes it to this pipe once it
    // accepts clients, so tests never collide over a number.
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0)
        return;
    ::fcntl(ready[1], F_SETFD, 0); // Xvfb inherits the end it writes to
    pid = spawn(
        {"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", "800x600x24", "-nolisten", "tcp"},
        inheritedEnvironment(), -1);
    ::close(ready[1]);
    // The parent's write end is closed by now, so if Xvfb ends early the read meets the end of the
    // pipe instead of using up the 15 seconds.
    const auto number = pid > 0 ? readAll(ready[0], std::chrono::seconds(15), true) : std::nullopt;
    ::close(ready[0]);
    // "99\n" becomes ":99". Without a number the name stays empty, which is how started() tells
    // that the server did not come up.
    if (number && !number->empty())
        displayName = ":" + number->substr(0, number->find('\n'));
}

XServer::~XServer()
{
    // This also ends an Xvfb that was started but never named its display.
    if (pid > 0)
        kill(pid);
}

std::map<std::string, std::string> XServer::environment() const
{
    std::map<std::string, std::string> env = inheritedEnvironment();
    env.erase("WAYLAND_DISPLAY");
    env.erase("QT_QPA_PLATFORM");
    env["DISPLAY"] = displayName;
    env["SDL_AUDIODRIVER"] = "dummy";
    return env;
}

std::optional<std::string> XServer::run(const std::vector<std::string> &argv,
                                        std::chrono::milliseconds limit) const
{
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t child = spawn(argv, environment(), out[1]);
    ::close(out[1]);
    if (child <= 0) {
        ::close(out[0]);
        return std::nullopt;
    }
    // Output is read to its end before the exit is waited for, since a tool with more to say than
    // the pipe holds would otherwise block and never exit.
    const auto text = readAll(out[0], limit);
    ::close(out[0]);
    // The tool gets up to five seconds more to exit after closing its output, so a call can last
    // that much longer than `limit`.
    const auto status = text ? reap(child, std::chrono::seconds(5)) : std::nullopt;
    if (!status)
        kill(child);
    if (!status || *status != 0)
        return std::nullopt;
    return text;
}
