// The platform the program picks for itself from the environment it starts in.
#include "toolkit/qt/qt_binding.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char *name;
    const char *chosen, *xDisplay, *waylandDisplay;
    const char *expected;
};

const Case cases[] = {
    {"no display at all gives none", nullptr, nullptr, nullptr, ""},
    {"empty values count as unset", "", "", "", ""},
    {"an X display alone is used through X11", nullptr, ":1", nullptr, "xcb"},
    {"a Wayland desktop with XWayland runs on X11", nullptr, ":1", "wayland-0", "xcb"},
    {"a Wayland desktop without XWayland runs on Wayland", nullptr, nullptr, "wayland-0", "wayland"},
    {"the user's choice stands on a Wayland desktop", "wayland", ":1", "wayland-0", "wayland"},
    {"the user's choice stands without a display", "minimal", nullptr, nullptr, "minimal"},
    {"of a list of choices the first is started", "wayland;xcb", ":1", nullptr, "wayland"},
};

} // namespace

TEST(PlatformChoice, FollowsTheDisplaysUnlessTheUserChose)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toolkit::qt::platformFor(c.chosen, c.xDisplay, c.waylandDisplay), QByteArray(c.expected));
    }
}
