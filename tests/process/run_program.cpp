/*
 * Starts a child process with prepared arguments and environment, gathers its two output streams
 * through pipes until both close or the time limit passes, then reaps it to learn how it ended.
 * The rest gives tests a scratch folder that deletes itself and byte-exact file writing and
 * reading.
 */
#include "run_program.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// Later steps win: a name in both unsetEnv and extraEnv ends up set, and extraEnv can bring back a
// display removed here.
std::vector<std::string> environmentFor(const ProgramOptions &options)
{
    std::map<std::string, std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string entry(*e);
        // Only the first equals sign splits, so "A=b=c" gives the name A and the value "b=c".
        const auto eq = entry.find('=');
        if (eq != std::string::npos)
            env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    env.erase("DISPLAY");
    env.erase("WAYLAND_DISPLAY");
    env.erase("QT_QPA_PLATFORM");
    env["SDL_AUDIODRIVER"] = "dummy";
    for (const auto &name : options.unsetEnv)
        env.erase(name);
    for (const auto &[name, value] : options.extraEnv)
        env[name] = value;
    std::vector<std::string> flat;
    for (const auto &[name, value] : env)
        flat.push_back(name + "=" + value);
    return flat;
}

} // namespace

ProgramRun runProgram(const ProgramOptions &options)
{
    std::vector<std::string> argStore{QUENBY_BINARY};
    argStore.insert(argStore.end(), options.args.begin(), options.args.end());
    // These pointers refer into argStore's strings, so argStore must stay unchanged until execve.
    std::vector<char *> argv;
    for (auto &a : argStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStore = environmentFor(options);
    std::vector<char *> envp;
    for (auto &e : envStore)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    // Close-on-exec drops the original descriptors at execve, while the dup2 copies on 1 and 2
    // stay open.
    int outPipe[2], errPipe[2];
    if (::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(outPipe[1], 1);
        ::dup2(errPipe[1], 2);
        const int devNull = ::open("/dev/null", O_RDONLY);
        ::dup2(devNull, 0);
        if (!options.workingDirectory.empty() && ::chdir(options.workingDirectory.c_str()) != 0)
            ::_exit(127);
        // Set after the fork, so the limits bind the child and not the test process.
        for (const auto &[resource, value] : options.limits) {
            const rlimit limit{value, value};
            if (::setrlimit(resource, &limit) != 0)
                ::_exit(127);
        }
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);

    ProgramRun run;
    const auto deadline = std::chrono::steady_clock::now() + options.limit;
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    int open = 2;
    // Both pipes are drained together, as a child blocked on one full pipe would never finish the
    // other.
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            run.timedOut = true;
            ::kill(pid, SIGKILL);
            break;
        }
        if (::poll(fds, 2, static_cast<int>(left.count())) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[4096];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                (i == 0 ? run.out : run.err).append(buffer, static_cast<std::size_t>(n));
            } else {
                ::close(fds[i].fd);
                // poll skips a negative descriptor, so a finished stream no longer wakes the loop.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (auto &fd : fds)
        if (fd.fd >= 0)
            ::close(fd.fd);
    // After a timeout kill this normally yields signal SIGKILL, and exitStatus keeps its -1.
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status))
        run.exitStatus = WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        run.signal = WTERMSIG(status);
    return run;
}

TempFolder::TempFolder()
{
    // mkdtemp replaces the six X's in place, so the string then holds the real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "quenby-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    root = pattern;
}

TempFolder::~TempFolder()
{
    // A test may have taken away rights on the folder, and removing its entries needs them back.
    // The error code keeps the destructor from throwing on failure.
    std::error_code ignored;
    std::filesystem::permissions(root, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(root, ignored);
}

std::filesystem::path TempFolder::write(const std::string &name, const std::string &bytes) const
{
    const auto file = root / name;
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

// A file that cannot be opened reads as an empty string.
std::string readBytes(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}
