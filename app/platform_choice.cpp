/*
 * Tests a chosen platform, an X display and a Wayland display in that order; the first one set
 * decides.
 */
#include "app/platform_choice.h"

#include <cstdlib>

namespace toolkit {
namespace {

bool isSet(const char *value)
{
    return value != nullptr && *value != '\0';
}

} // namespace

std::string platformFor(const char *chosen, const char *xDisplay, const char *waylandDisplay)
{
    if (isSet(chosen))
        return {};
    if (isSet(xDisplay))
        return "xcb";
    if (isSet(waylandDisplay))
        return {};
    return "offscreen";
}

void choosePlatform()
{
    const std::string platform =
        platformFor(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    // An empty result writes nothing, so the variable stays as it was, even when set but empty.
    if (!platform.empty())
        ::setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
}

} // namespace toolkit
