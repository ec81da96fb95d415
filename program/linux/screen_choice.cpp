#include "program/linux/screen_choice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <sys/stat.h>

namespace launcher::screen {
namespace {

bool set(const char *value)
{
    return value != nullptr && *value != '\0';
}

bool isWayland(const std::string &plugin)
{
    return plugin.rfind("wayland", 0) == 0;
}

// Screens the toolkit drives itself.
bool drivenDirectly(const std::string &plugin)
{
    static constexpr std::array<std::string_view, 3> direct{"eglfs", "linuxfb", "directfb"};
    return std::find(direct.begin(), direct.end(), plugin) != direct.end();
}

// The toolkit's platforms that show nobody anything and always start: the
// toolkit never gets past one of them in a list.
bool startsForNobody(const std::string &plugin)
{
    static constexpr std::array<std::string_view, 5> nobody{"offscreen", "minimal", "minimalegl", "vnc",
                                                            "vkkhrdisplay"};
    return std::find(nobody.begin(), nobody.end(), plugin) != nobody.end();
}

// Whether a compositor's socket lies where the toolkit will look for it.
bool waylandSocketPresent(const Desktop &desktop)
{
    std::string path = set(desktop.waylandDisplay) ? desktop.waylandDisplay : "wayland-0";
    if (path.front() != '/') {
        if (!set(desktop.runtimeFolder))
            return false;
        path = std::string(desktop.runtimeFolder) + "/" + path;
    }
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

// Whether a try of the platform could reach a screen at all.
bool worthTrying(const std::string &plugin, const Desktop &desktop)
{
    if (plugin == "xcb")
        return set(desktop.xDisplay);
    if (isWayland(plugin))
        return waylandSocketPresent(desktop);
    return true;
}

} // namespace

std::vector<std::string> platformList(const std::string &chosen)
{
    std::vector<std::string> entries;
    for (std::size_t from = 0; from <= chosen.size();) {
        const std::size_t end = std::min(chosen.find(';', from), chosen.size());
        if (end > from)
            entries.push_back(chosen.substr(from, end - from));
        from = end + 1;
    }
    return entries;
}

std::string pluginOf(const std::string &platform)
{
    // The toolkit drops empty parts between the colons, so ":xcb" names xcb.
    const std::size_t start = platform.find_first_not_of(':');
    std::string plugin =
        start == std::string::npos ? "" : platform.substr(start, platform.find(':', start) - start);
    std::transform(plugin.begin(), plugin.end(), plugin.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return plugin;
}

bool platformIsAttended(const std::string &platform)
{
    const std::string plugin = pluginOf(platform);
    return plugin == "xcb" || isWayland(plugin) || drivenDirectly(plugin);
}

Choice chooseScreen(const Desktop &desktop)
{
    std::vector<std::string> wanted;
    if (set(desktop.chosen)) {
        wanted = platformList(desktop.chosen);
    } else {
        if (set(desktop.xDisplay))
            wanted.emplace_back("xcb");
        if (set(desktop.waylandDisplay))
            wanted.emplace_back("wayland");
    }
    Choice choice;
    for (const std::string &platform : wanted) {
        if (startsForNobody(pluginOf(platform)))
            break;
        if (!platformIsAttended(platform))
            continue;
        choice.named = true;
        if (worthTrying(pluginOf(platform), desktop))
            choice.platforms.push_back(platform);
    }
    return choice;
}

Desktop desktopOfThisProcess()
{
    return {std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
            std::getenv("XDG_RUNTIME_DIR")};
}

} // namespace launcher::screen
