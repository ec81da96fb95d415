#include "toolkit/linux/screen_choice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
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

bool xServerAnswers()
{
    xProbe.library = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (xProbe.library == nullptr)
        return false;
    using Connect = void *(*)(const char *, int *);
    using HasError = int (*)(void *);
    const auto connect = reinterpret_cast<Connect>(::dlsym(xProbe.library, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(::dlsym(xProbe.library, "xcb_connection_has_error"));
    xProbe.disconnect = reinterpret_cast<void (*)(void *)>(::dlsym(xProbe.library, "xcb_disconnect"));
    if (!connect || !hasError || !xProbe.disconnect)
        return false;
    // A server under a burst of starts (Xvfb, seen here) may reset a
    // connection it has just accepted; it is there, so it is asked once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        xProbe.connection = connect(nullptr, nullptr);
        if (hasError(xProbe.connection) == 0)
            return true;
        xProbe.disconnect(xProbe.connection);
        xProbe.connection = nullptr;
    }
    return false;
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
    const bool answers = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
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
