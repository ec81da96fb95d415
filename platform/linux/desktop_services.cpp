// What this process asks of the desktop's services before the toolkit
// starts. The sound server learns the sounds' role with the connection SDL
// makes. Session management, the session bus and the accessibility bus only
// add to the experience, yet the libraries that use them wait on them without
// a limit: a utility that keeps no state has nothing to tell a session
// manager, so that connection is never opened; the buses the toolkit would
// use are asked for a hello under a short deadline, and where one stays
// silent this process goes without the session bus, and so without what it
// carries, or without an accessibility bus the environment names. (SDL's wait for a silent sound server is
// bounded where the sounds are played.)
#include "platform/linux/desktop_services.h"
#include "platform/linux/bus_probe.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace platform {
namespace {

// Far more than a working bus on a loaded machine takes to say hello, and
// short enough that a silent one delays the page and the window by a blink.
constexpr std::chrono::milliseconds kBusDeadline{250};

// The accessibility bus an X desktop names on its root window, which the
// toolkit's accessibility bridge connects to on X besides the one the
// session bus names.
std::optional<std::string> accessibilityBusOnRoot()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform == nullptr || std::strncmp(platform, "xcb", 3) != 0)
        return std::nullopt;
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> x(xcb_connect(nullptr, nullptr),
                                                                         xcb_disconnect);
    if (xcb_connection_has_error(x.get()) != 0)
        return std::nullopt;
    const char name[] = "AT_SPI_BUS";
    const auto atomCookie = xcb_intern_atom(x.get(), 1, sizeof name - 1, name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(x.get(), atomCookie, nullptr), std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x.get())).data->root;
    const auto propertyCookie = xcb_get_property(x.get(), 0, root, atom->atom, XCB_ATOM_STRING, 0, 1024);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(x.get(), propertyCookie, nullptr), std::free);
    if (!property || property->format != 8 || xcb_get_property_value_length(property.get()) <= 0)
        return std::nullopt;
    return std::string(static_cast<const char *>(xcb_get_property_value(property.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(property.get())));
}

bool sessionBusHoldsUp(const std::string &address)
{
    bus::Session session(address, kBusDeadline);
    if (session.answer() == bus::Answer::Silent)
        return true;
    if (session.answer() != bus::Answer::Answers)
        return false;
    std::vector<std::string> accessibility;
    if (auto named = session.accessibilityBus(kBusDeadline))
        accessibility.push_back(std::move(*named));
    if (auto onRoot = accessibilityBusOnRoot())
        accessibility.push_back(std::move(*onRoot));
    for (const std::string &other : accessibility)
        if (bus::Session(other, kBusDeadline).answer() == bus::Answer::Silent)
            return true;
    return false;
}

} // namespace

void prepareForTheDesktop()
{
    // SDL passes the role on to PipeWire itself, but not to a PulseAudio
    // server, which reads it from the client's properties; a role the user
    // set stays.
    ::setenv("PULSE_PROP_media.role", kSoundRole, 0);
    ::unsetenv("SESSION_MANAGER");
    // The toolkit's accessibility bridge takes a bus named here before any
    // other, and waits on it as on the others.
    if (const char *accessibility = std::getenv("AT_SPI_BUS_ADDRESS");
        accessibility && *accessibility &&
        bus::Session(accessibility, kBusDeadline).answer() == bus::Answer::Silent)
        ::unsetenv("AT_SPI_BUS_ADDRESS");
    const std::string session = bus::sessionBusAddress();
    // An empty address makes the bus library give up at once, where an unset
    // one would send it looking for a bus elsewhere.
    if (!session.empty() && sessionBusHoldsUp(session))
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "", 1);
}

} // namespace platform
