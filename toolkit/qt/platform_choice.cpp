// The Qt platform the program runs on, and whether a person sees it. The
// choice is made before the application exists, since Qt ends the process
// with English text of its own when its platform cannot start.
#include "convert/messages.h"
#include "toolkit/qt/qt_binding.h"
#include "toolkit/standard_error.h"

#include <QByteArrayList>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace toolkit::qt {
namespace {

// The plugin's name without its options ("offscreen:fontconfig").
QByteArray pluginOf(const QByteArray &platform)
{
    return platform.split(':').front().trimmed();
}

// Held open until the toolkit has a connection of its own: an X server that
// is started for its first client, as XWayland is, ends again when its last
// client leaves, and the toolkit would then find none.
xcb_connection_t *probe = nullptr;

bool xServerAnswers()
{
    probe = xcb_connect(nullptr, nullptr);
    return xcb_connection_has_error(probe) == 0;
}

bool waylandServerAnswers()
{
    const char *name = std::getenv("WAYLAND_DISPLAY");
    std::string socketPath = name && *name ? name : "wayland-0";
    if (socketPath.front() != '/') {
        const char *runtime = std::getenv("XDG_RUNTIME_DIR");
        if (!runtime || !*runtime)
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

// False only for a display that the environment names and that cannot be reached.
bool displayReachable(const QByteArray &plugin)
{
    if (plugin == "xcb")
        return xServerAnswers();
    if (plugin.startsWith("wayland"))
        return waylandServerAnswers();
    return true;
}

} // namespace

QByteArray platformFor(const char *chosen, const char *xDisplay, const char *waylandDisplay)
{
    const auto set = [](const char *value) { return value != nullptr && *value != '\0'; };
    if (set(chosen))
        return QByteArray(chosen).split(';').front();
    // On a Wayland desktop that offers XWayland the window runs through X11,
    // where it can place itself and keep off the task bar.
    if (set(xDisplay))
        return "xcb";
    if (set(waylandDisplay))
        return "wayland";
    return {};
}

void closeDisplayProbe()
{
    if (probe)
        xcb_disconnect(probe);
    probe = nullptr;
}

bool platformIsAttended(const QByteArray &platform)
{
    // Screens a person looks at: a desktop's display, or the machine's own
    // screen driven directly. Everything else (offscreen, minimal, vnc, a
    // plugin unknown here) is shown to nobody, so nobody would answer a box.
    const QByteArray plugin = pluginOf(platform);
    static const QByteArrayList screens{"xcb", "eglfs", "linuxfb", "vkkhrdisplay", "directfb"};
    return plugin.startsWith("wayland") || screens.contains(plugin);
}

QByteArray choosePlatform()
{
    const char *chosen = std::getenv("QT_QPA_PLATFORM");
    QByteArray platform = platformFor(chosen, std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    if (platform.isEmpty()) {
        platform = "offscreen";
    } else if (!displayReachable(pluginOf(platform))) {
        toolkit::writeToStandardError(quenby::msg::runsWithoutWindowNote());
        platform = "offscreen";
    } else if (chosen && *chosen) {
        return platform;
    } else if (platform == "wayland") {
        // Wayland alone: Qt finds its own way there.
        return platform;
    }
    qputenv("QT_QPA_PLATFORM", platform);
    return platform;
}

} // namespace toolkit::qt
