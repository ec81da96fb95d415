#include "toolkit/linux/screen_choice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <memory>
#include <mutex>
#include <poll.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace toolkit::screen {
namespace {

bool set(const char *value)
{
    return value != nullptr && *value != '\0';
}

std::string trimmed(std::string text)
{
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

bool isWayland(const std::string &plugin)
{
    return plugin.rfind("wayland", 0) == 0;
}

// Screens the toolkit drives itself, which only its own start can tell.
bool drivenDirectly(const std::string &plugin)
{
    static constexpr std::array<std::string_view, 3> direct{"eglfs", "linuxfb", "directfb"};
    return std::find(direct.begin(), direct.end(), plugin) != direct.end();
}

// libxcb is loaded only where an X display is to be asked: a run without one
// never maps it. Held open with the connection it made.
struct XProbe {
    void *library = nullptr;
    void *connection = nullptr;
    void (*disconnect)(void *) = nullptr;
};
XProbe xProbe;

// A display server that takes the connection and then never answers (one
// that hangs, or a socket left to a stopped one) would hold the run for ever
// before its page: its answer is waited for so long, a remote one included.
constexpr auto displayAnswerLimit = std::chrono::seconds(3);

// The connection an X server answered on, made on a thread of its own, since
// the library waits for the server's answer without a limit; once the wait
// has been given up, a late connection is let go by the thread itself.
struct XAttempt {
    std::mutex lock;
    std::condition_variable ended;
    bool done = false;
    bool givenUp = false;
    void *connection = nullptr;
};

bool xServerAnswers()
{
    xProbe.library = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (xProbe.library == nullptr)
        return false;
    using Connect = void *(*)(const char *, int *);
    using HasError = int (*)(void *);
    const auto connect = reinterpret_cast<Connect>(::dlsym(xProbe.library, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(::dlsym(xProbe.library, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<void (*)(void *)>(::dlsym(xProbe.library, "xcb_disconnect"));
    xProbe.disconnect = disconnect;
    if (!connect || !hasError || !disconnect)
        return false;
    const auto attempt = std::make_shared<XAttempt>();
    std::thread([attempt, connect, hasError, disconnect] {
        void *connection = nullptr;
        // A server under a burst of starts (Xvfb, seen here) may reset a
        // connection it has just accepted; it is there, so it is asked once more.
        for (int tries = 0; tries < 2 && connection == nullptr; ++tries) {
            connection = connect(nullptr, nullptr);
            if (hasError(connection) != 0) {
                disconnect(connection);
                connection = nullptr;
            }
        }
        const std::lock_guard<std::mutex> hold(attempt->lock);
        if (attempt->givenUp && connection != nullptr)
            disconnect(connection);
        else
            attempt->connection = connection;
        attempt->done = true;
        attempt->ended.notify_one();
    }).detach();
    std::unique_lock<std::mutex> hold(attempt->lock);
    if (!attempt->ended.wait_for(hold, displayAnswerLimit, [&] { return attempt->done; })) {
        attempt->givenUp = true;
        return false;
    }
    xProbe.connection = attempt->connection;
    return xProbe.connection != nullptr;
}

// Whether a Wayland compositor answers on `fd` in time: the display's sync
// request, which every compositor answers with its callback's done event.
bool compositorSpeaks(int fd)
{
    // Object 1 (the display), request 0 (sync), 12 bytes long, a new callback object 2.
    const std::uint32_t sync[] = {1, (12u << 16) | 0u, 2};
    if (::send(fd, sync, sizeof sync, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof sync))
        return false;
    pollfd answer{fd, POLLIN, 0};
    const int limit = static_cast<int>(std::chrono::milliseconds(displayAnswerLimit).count());
    char byte = 0;
    return ::poll(&answer, 1, limit) == 1 && ::recv(fd, &byte, 1, MSG_DONTWAIT) == 1;
}

bool waylandServerAnswers()
{
    const char *name = std::getenv("WAYLAND_DISPLAY");
    std::string socketPath = set(name) ? name : "wayland-0";
    if (socketPath.front() != '/') {
        const char *runtime = std::getenv("XDG_RUNTIME_DIR");
        if (!set(runtime))
            return false;
        socketPath = std::string(runtime) + "/" + socketPath;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool answers = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 &&
                         compositorSpeaks(fd);
    ::close(fd);
    return answers;
}

} // namespace

std::string pluginOf(const std::string &platform)
{
    return trimmed(platform.substr(0, platform.find(':')));
}

std::string platformFor(const char *chosen, const char *xDisplay, const char *waylandDisplay)
{
    if (set(chosen)) {
        const std::string list = chosen;
        return list.substr(0, list.find(';'));
    }
    // On a Wayland desktop that offers XWayland the window runs through X11,
    // where it can place itself and keep off the task bar.
    if (set(xDisplay))
        return "xcb";
    if (set(waylandDisplay))
        return "wayland";
    return {};
}

bool platformIsAttended(const std::string &platform)
{
    const std::string plugin = pluginOf(platform);
    return plugin == "xcb" || isWayland(plugin) || drivenDirectly(plugin);
}

Reach reachOf(const std::string &platform)
{
    const std::string plugin = pluginOf(platform);
    if (plugin == "xcb")
        return xServerAnswers() ? Reach::Answers : Reach::CannotBeReached;
    if (isWayland(plugin))
        return waylandServerAnswers() ? Reach::Answers : Reach::CannotBeReached;
    return drivenDirectly(plugin) ? Reach::AskTheToolkit : Reach::Answers;
}

void closeDisplayProbe()
{
    if (xProbe.connection)
        xProbe.disconnect(xProbe.connection);
    xProbe.connection = nullptr;
}

Choice chooseScreen(bool (*toolkitStarts)(const std::string &platform))
{
    const char *chosen = std::getenv("QT_QPA_PLATFORM");
    Choice choice;
    choice.platform = platformFor(chosen, std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    if (!platformIsAttended(choice.platform))
        return choice;
    switch (reachOf(choice.platform)) {
    case Reach::Answers:
        choice.attended = true;
        break;
    case Reach::CannotBeReached:
        choice.unreachable = true;
        break;
    case Reach::AskTheToolkit:
        choice.attended = toolkitStarts(choice.platform);
        choice.unreachable = !choice.attended;
        break;
    }
    return choice;
}

} // namespace toolkit::screen
