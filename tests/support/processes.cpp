/*
 * Starts a child with fork and execve, its output on pipes, and follows it from one thread without
 * blocking past a limit. The waits with a time limit go through one loop, readUntil, which asks a
 * condition and reads whatever the pipes hold in between, so a child cannot stall on a full pipe
 * while the test waits for a line or an exit. Output gathers in strings that the line readers walk
 * through. The exit status is collected once, by running() or stop(), and kept, since the system
 * gives it out a single time.
 */
#include "support/processes.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Never negative, because poll takes a negative timeout as no limit at all. Less than a whole
// millisecond counts as 0, which readUntil takes as time over.
milliseconds timeLeft(Clock::time_point deadline)
{
    return std::max(std::chrono::duration_cast<milliseconds>(deadline - Clock::now()), milliseconds(0));
}

// The pointers lead into the strings themselves, so `strings` must outlive them and stay
// unchanged. The closing null is how execve finds the end of the list.
std::vector<char *> pointersTo(std::vector<std::string> &strings)
{
    std::vector<char *> pointers;
    for (auto &s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Starts `argv` with standard input from /dev/null. Its standard output, and
// its standard error when kept, go into pipes whose read ends are given back;
// a dropped standard error goes to /dev/null.
pid_t spawn(const std::vector<std::string> &argv, const Environment &env, const StartOptions &start,
            int &outRead, int &errRead)
{
    std::vector<std::string> argStore = argv;
    // An empty path makes execve fail, and the child end with 127 as a shell's would.
    const std::string program = argv.at(0).find('/') == std::string::npos ? findProgram(argv[0]) : argv[0];
    std::vector<std::string> envStore;
    for (const auto &[name, value] : env)
        envStore.push_back(name + "=" + value);
    // Built before the fork: in a copy of a process with several threads, allocating memory
    // between fork and execve could hang on a lock another thread held.
    const auto args = pointersTo(argStore);
    const auto envp = pointersTo(envStore);

    // An error pipe that is not wanted stays -1, which reaches errFd and reads there as a stream
    // already closed. Close-on-exec keeps these descriptors out of every program started; the
    // copies dup2 makes in the child do not carry the flag.
    int outPipe[2], errPipe[2] = {-1, -1};
    if (::pipe2(outPipe, O_CLOEXEC) != 0 || (start.keepErrors && ::pipe2(errPipe, O_CLOEXEC) != 0))
        throw std::runtime_error("pipe failed");
    const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(devNull, 0);
        ::dup2(outPipe[1], 1);
        ::dup2(start.keepErrors ? errPipe[1] : devNull, 2);
        // A folder or limit that cannot be set ends the child before the program runs, so the test
        // sees exit status 127, the same as for a program that cannot be started.
        if (!start.workingDirectory.empty() && ::chdir(start.workingDirectory.c_str()) != 0)
            ::_exit(127);
        for (const auto &[resource, value] : start.limits) {
            const rlimit limit{static_cast<rlim_t>(value), static_cast<rlim_t>(value)};
            if (::setrlimit(resource, &limit) != 0)
                ::_exit(127);
        }
        ::execve(program.c_str(), args.data(), envp.data());
        ::_exit(127);
    }
    ::close(devNull);
    ::close(outPipe[1]);
    // The parent has to give up its write ends, or the read ends would never report the end of the
    // stream.
    if (errPipe[1] >= 0)
        ::close(errPipe[1]);
    outRead = outPipe[0];
    errRead = errPipe[0];
    if (pid < 0)
        throw std::runtime_error("fork failed");
    return pid;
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
    // Removed before `extra` is applied, so a caller can still name a display of its own.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.erase(name);
    for (const auto &[name, value] : extra)
        env[name] = value;
    return env;
}

std::string findProgram(const std::string &name)
{
    const char *path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return {};
}

Child::Child(const std::vector<std::string> &argv, const Environment &env, const StartOptions &start)
{
    // In the body, not the initialiser list: the streams' own initialisers would come after.
    pid = spawn(argv, env, start, outFd, errFd);
}

Child::~Child()
{
    stop(milliseconds(0));
    for (const int fd : {outFd, errFd})
        if (fd >= 0)
            ::close(fd);
}

void Child::readFor(milliseconds limit)
{
    // With no stream left there is nothing to poll, so a short sleep keeps readUntil from spinning
    // until the exit.
    if (outFd < 0 && errFd < 0) {
        std::this_thread::sleep_for(std::min(limit, milliseconds(10)));
        return;
    }
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}}; // poll passes over a closed one's -1
    if (::poll(fds, 2, static_cast<int>(limit.count())) <= 0)
        return;
    int *const streams[2] = {&outFd, &errFd};
    std::string *const texts[2] = {&out, &err};
    for (int i = 0; i < 2; ++i) {
        // A hang-up can come with bytes still in the pipe, so it is read like data; only a read of
        // 0 bytes, or an error other than an interruption, closes the stream and sets its member
        // to -1.
        if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        char buffer[4096];
        const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
        if (n > 0) {
            texts[i]->append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            ::close(fds[i].fd);
            *streams[i] = -1;
        }
    }
}

bool Child::readUntil(const std::function<bool()> &done, milliseconds limit)
{
    const auto deadline = Clock::now() + limit;
    while (!done()) {
        const milliseconds left = timeLeft(deadline);
        if (left.count() == 0)
            return false;
        // Short slices, so that an exit is seen while something else holds the streams open.
        readFor(std::min(left, milliseconds(20)));
    }
    return true;
}

std::optional<std::string> Child::nextLine(milliseconds limit)
{
    std::size_t end = std::string::npos;
    readUntil(
        [&] {
            // `seen` is where the next line starts. With "ab\ncd" read, the first call finds the
            // newline at 2, gives "ab" and sets `seen` to 3; "cd" is held back until its newline
            // comes, and is never given if the stream closes first.
            end = out.find('\n', seen);
            return end != std::string::npos || outFd < 0;
        },
        limit);
    if (end == std::string::npos)
        return std::nullopt;
    std::string line = out.substr(seen, end - seen);
    seen = end + 1;
    return line;
}

bool Child::waitForLine(const std::string &line, milliseconds limit)
{
    const auto deadline = Clock::now() + limit;
    // Lines that do not match are used up on the way, so a later wait does not find them.
    while (const auto next = nextLine(timeLeft(deadline)))
        if (*next == line)
            return true;
    return false;
}

bool Child::running()
{
    if (rawStatus || pid < 0)
        return false;
    int raw = 0;
    const pid_t done = ::waitpid(pid, &raw, WNOHANG);
    if (done == 0)
        return true;
    rawStatus = done == pid ? raw : -1; // -1: gone without a status to tell
    return false;
}

std::optional<int> Child::waitForExit(milliseconds limit)
{
    if (!readUntil([&] { return !running(); }, limit))
        return std::nullopt;
    return exitStatus();
}

bool Child::finish(milliseconds limit)
{
    // A process the child left behind with a stream open keeps this waiting up to the limit, even
    // after the child's exit.
    return readUntil([&] { return outFd < 0 && errFd < 0 && !running(); }, limit);
}

void Child::send(int signalNumber)
{
    // Once the status is collected the system may give the number to another process, so the
    // signal goes out only while the child is uncollected.
    if (running())
        ::kill(pid, signalNumber);
}

void Child::stop(milliseconds grace)
{
    if (grace.count() > 0 && running()) {
        ::kill(pid, SIGTERM);
        // Reading goes on during the grace, so a child that writes as it shuts down is not held up
        // by a full pipe.
        readUntil([&] { return !running(); }, grace);
    }
    if (running()) {
        ::kill(pid, SIGKILL);
        int raw = 0;
        rawStatus = ::waitpid(pid, &raw, 0) == pid ? raw : -1;
    }
}

std::optional<int> Child::exitStatus() const
{
    if (!rawStatus || *rawStatus < 0 || !WIFEXITED(*rawStatus))
        return std::nullopt;
    return WEXITSTATUS(*rawStatus);
}

int Child::signal() const
{
    return rawStatus && *rawStatus >= 0 && WIFSIGNALED(*rawStatus) ? WTERMSIG(*rawStatus) : 0;
}

std::optional<std::string> runTool(const std::vector<std::string> &argv, const Environment &env,
                                   milliseconds limit)
{
    Child tool(argv, env);
    // A tool ended by a signal has no exit status, which also differs from 0. One that overran is
    // killed when `tool` goes out of scope.
    if (!tool.finish(limit) || tool.exitStatus() != 0)
        return std::nullopt;
    return tool.output();
}

bool waitUntil(const std::function<bool()> &condition, milliseconds limit, milliseconds pause)
{
    // The condition is asked before the clock, so it gets one try even with a limit of 0, and a
    // last one after the final pause. With a limit of 120 ms and a pause of 50, it is asked at
    // about 0, 50, 100 and 150 ms.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(pause);
    }
    return true;
}

bool anyProcessWorksIn(const std::filesystem::path &folder)
{
    std::error_code error;
    // The cwd links under /proc hold resolved paths, so a folder named through a symbolic link has
    // to be resolved before the two can match.
    const auto wanted = std::filesystem::canonical(folder, error);
    for (const auto &process : std::filesystem::directory_iterator("/proc", error))
        if (std::filesystem::read_symlink(process.path() / "cwd", error) == wanted)
            return true;
    return false;
}
