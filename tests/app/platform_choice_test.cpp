// The platform the program picks for itself from the environment it starts in.
#include "app/platform_choice.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char *name;
    const char *chosen, *xDisplay, *waylandDisplay;
    const char *expected;
};

const Case cases[] = {
    {"no display at all converts offscreen", nullptr, nullptr, nullptr, "offscreen"},
    {"empty values count as unset", "", "", "", "offscreen"},
    {"an X display alone is used through X11", nullptr, ":1", nullptr, "xcb"},
    {"a Wayland desktop with XWayland runs on X11", nullptr, ":1", "wayland-0", "xcb"},
    {"a Wayland desktop without XWayland is left to the toolkit", nullptr, nullptr, "wayland-0", ""},
    {"the user's choice stands on a Wayland desktop", "wayland", ":1", "wayland-0", ""},
    {"the user's choice stands without a display", "minimal", nullptr, nullptr, ""},
};

} // namespace

TEST(PlatformChoice, FollowsTheDisplaysUnlessTheUserChose)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toolkit::platformFor(c.chosen, c.xDisplay, c.waylandDisplay), c.expected);
    }
}
