#include "program/linux/window_supervisor.h"

#include "program/linux/window_module.h"
#include "toolkit/linux/window_entry.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace launcher {

// The window module's entry and its news, as the Qt binding tells them.
using namespace toolkit::linux_start;

namespace {

using Clock = std::chrono::steady_clock;

// The page comes within 5 s of the start: a window that has settled nothing
// by then is given up early enough for the run without one to write it.
constexpr auto kSettleLimit = std::chrono::milliseconds(3500);
// The program ends within 5 s of its status, or of a signal that ends it.
constexpr auto kEndLimit = std::chrono::milliseconds(3500);
// After the command line's page the run ends by itself: the crank's seven
// turns (1.4 s), the end sound (0.9 s) and its device's wait (at most 3 s),
// so its status is decided in that time unless a person takes the window over.
constexpr auto kAutomaticEnd = std::chrono::milliseconds(6000);

constexpr int kPassedOn[] = {SIGINT, SIGTERM, SIGHUP};
// The terminal's stop and the shell's continue, which the window in its own
// group would otherwise never see.
constexpr int kJobControl[] = {SIGTSTP, SIGCONT};

// The signals the launcher waits for, read from a descriptor beside the
// window's pipe; the child sets its mask back before anything else.
class Signals {
  public:
    Signals()
    {
        sigset_t wanted;
        sigemptyset(&wanted);
        for (const int signalNumber : kPassedOn)
            sigaddset(&wanted, signalNumber);
        for (const int signalNumber : kJobControl)
            sigaddset(&wanted, signalNumber);
        sigaddset(&wanted, SIGCHLD);
        ::sigprocmask(SIG_BLOCK, &wanted, &previous);
        fd = ::signalfd(-1, &wanted, SFD_CLOEXEC | SFD_NONBLOCK);
    }
    ~Signals()
    {
        ::close(fd);
        ::sigprocmask(SIG_SETMASK, &previous, nullptr);
    }
    Signals(const Signals &) = delete;
    Signals &operator=(const Signals &) = delete;

    int fd = -1;

  private:
    sigset_t previous{};
};

// Starting: nothing settled yet. Settled: what a run without a window would
// do is done, the window not yet up. Shown: up, waiting for a drop or turning
// its crank. Person: the person's. Decided: the status is known.
enum class Stage { Starting, Settled, Shown, Person, Decided };

// One child's run, as the launcher follows it.
class Attempt {
  public:
    Attempt(int signals, Clock::time_point settleBy) : signals(signals), deadline(settleBy) {}

    // The run's end, or nothing where this platform gave no screen in time.
    std::optional<WindowRun> run(const std::string &platform, int argc, char **argv)
    {
        int pipe[2];
        if (::pipe2(pipe, O_CLOEXEC) != 0)
            return std::nullopt;
        std::fflush(nullptr);
        child = ::fork();
        if (child == 0) {
            ::close(pipe[0]);
            ::close(signals);
            runWindowInChild(platform, pipe[1], argc, argv);
        }
        ::close(pipe[1]);
        news = pipe[0];
        if (child < 0) {
            ::close(news);
            return std::nullopt;
        }
        ::fcntl(news, F_SETFL, O_NONBLOCK);
        // Set here as well as in the child, so that the group is there
        // whichever of the two runs first.
        ::setpgid(child, child);
        std::optional<WindowRun> end = follow();
        ::close(news);
        return end;
    }

  private:
    std::optional<WindowRun> follow()
    {
        for (;;) {
            pollfd ready[2] = {{signals, POLLIN, 0}, {news, POLLIN, 0}};
            int timeout = -1;
            if (deadline) {
                const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
                timeout = static_cast<int>(std::max<long long>(0, left.count()));
            }
            const int count = ::poll(ready, news >= 0 ? 2 : 1, timeout);
            if (count < 0 && errno == EINTR)
                continue;
            if (count == 0) {
                endGroup();
                int raw = 0;
                ::waitpid(child, &raw, 0);
                return outcome(std::nullopt);
            }
            if (ready[1].revents != 0)
                readNews();
            if (ready[0].revents != 0)
                if (const auto ended = readSignals())
                    return *ended;
        }
    }

    void readNews()
    {
        char bytes[64];
        for (;;) {
            const ssize_t got = ::read(news, bytes, sizeof bytes);
            if (got < 0 && errno == EINTR)
                continue;
            if (got == 0) {
                // The child's end is closed: what comes next is its exit.
                ::close(news);
                news = -1;
            }
            if (got <= 0)
                return;
            for (ssize_t at = 0; at < got; ++at)
                take(static_cast<unsigned char>(bytes[at]));
        }
    }

    void take(unsigned char byte)
    {
        if (noModule) {
            why += static_cast<char>(byte);
            return;
        }
        if (awaitingStatus) {
            const WindowNews news = *awaitingStatus;
            awaitingStatus.reset();
            if (news == WindowNews::Ended) {
                status = byte;
                stage = Stage::Decided;
                endWithin(kEndLimit);
            } else if (stage == Stage::Starting) {
                status = byte;
                stage = Stage::Settled;
            }
            return;
        }
        const auto news = static_cast<WindowNews>(byte);
        if (statusFollows(news)) {
            awaitingStatus = news;
        } else if (news == WindowNews::Shown && stage < Stage::Shown) {
            // A window that waits for a drop is the person's; one that turns
            // its crank after the page ends by itself.
            const bool pageWritten = stage == Stage::Settled && status == 0;
            stage = Stage::Shown;
            if (!caught) {
                deadline.reset();
                if (pageWritten)
                    endWithin(kAutomaticEnd);
            }
        } else if (news == WindowNews::PersonActs && stage < Stage::Person) {
            stage = Stage::Person;
            if (!caught)
                deadline.reset();
        } else if (news == WindowNews::NoModule) {
            noModule = true;
        }
    }

    std::optional<std::optional<WindowRun>> readSignals()
    {
        signalfd_siginfo info{};
        while (::read(signals, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
            if (info.ssi_signo == SIGTSTP) {
                // Stopped together, and on again together when the launcher is continued.
                ::kill(-child, SIGSTOP);
                ::raise(SIGSTOP);
                ::kill(-child, SIGCONT);
                continue;
            }
            if (info.ssi_signo == SIGCONT) {
                ::kill(-child, SIGCONT);
                continue;
            }
            if (info.ssi_signo != SIGCHLD) {
                caught = static_cast<int>(info.ssi_signo);
                ::kill(-child, caught);
                endWithin(kEndLimit);
                continue;
            }
            int raw = 0;
            if (::waitpid(child, &raw, WNOHANG) == child) {
                if (news >= 0)
                    readNews();
                // What the window started goes with it.
                endGroup();
                return outcome(raw);
            }
        }
        return std::nullopt;
    }

    void endWithin(std::chrono::milliseconds limit)
    {
        const auto end = Clock::now() + limit;
        deadline = deadline ? std::min(*deadline, end) : end;
    }

    void endGroup() const { ::kill(-child, SIGKILL); }

    // The run's end once the child is gone: `raw` is its wait status, nothing
    // where it was ended for overrunning a deadline.
    std::optional<WindowRun> outcome(std::optional<int> raw) const
    {
        if (caught)
            return WindowRun{WindowRun::End::Signal, caught, {}};
        switch (stage) {
        case Stage::Decided:
            return WindowRun{WindowRun::End::Status, status, {}};
        case Stage::Shown:
            // Ended for overrunning its crank: the page's status.
            if (!raw)
                return WindowRun{WindowRun::End::Status, status, {}};
            [[fallthrough]];
        case Stage::Person:
            if (raw && WIFSIGNALED(*raw))
                return WindowRun{WindowRun::End::Signal, WTERMSIG(*raw), {}};
            return WindowRun{WindowRun::End::Status, raw ? WEXITSTATUS(*raw) : 1, {}};
        case Stage::Settled:
            return WindowRun{WindowRun::End::Unshown, status, {}};
        case Stage::Starting:
            break;
        }
        if (noModule)
            return WindowRun{WindowRun::End::NoModule, 0, why};
        return std::nullopt;
    }

    const int signals;
    std::optional<Clock::time_point> deadline;
    pid_t child = -1;
    int news = -1;
    Stage stage = Stage::Starting;
    std::optional<WindowNews> awaitingStatus;
    int status = 0;
    bool noModule = false;
    std::string why;
    int caught = 0;
};

} // namespace

WindowRun runWindow(const std::vector<std::string> &platforms, int argc, char **argv)
{
    const auto settleBy = Clock::now() + kSettleLimit;
    const Signals signals;
    for (const std::string &platform : platforms) {
        if (auto end = Attempt(signals.fd, settleBy).run(platform, argc, argv))
            return *end;
        if (Clock::now() >= settleBy)
            break;
    }
    return {};
}

void endBySignal(int signalNumber)
{
    // The signal is the window's end passed on; the launcher's own core would tell nothing.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    std::signal(signalNumber, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signalNumber);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signalNumber);
    ::_exit(128 + signalNumber);
}

} // namespace launcher
