// The platform the program picks for itself from the environment it starts in.
#include "toolkit/linux/screen_choice.h"

#include <gtest/gtest.h>

namespace {

// The three inputs go to platformFor as plain C strings, so a row can tell a variable that is not
// set (null) from one that is set but empty. The first two rows need the same empty answer from
// both.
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
        EXPECT_EQ(toolkit::screen::platformFor(c.chosen, c.xDisplay, c.waylandDisplay), c.expected);
    }
}

TEST(PlatformChoice, OnlyScreensAPersonSeesAreAttended)
{
    // A name may carry more than the bare word, such as arguments after a colon in
    // linuxfb:fb=/dev/fb1 or spaces around xcb, and must still be recognised. An unknown name
    // counts as unattended.
    const std::pair<const char *, bool> cases[] = {
        {"xcb", true},
        {"wayland", true},
        {"wayland-egl", true},
        {"eglfs", true},
        {"linuxfb:fb=/dev/fb1", true},
        {" xcb ", true},
        {"offscreen", false},
        {"minimal", false},
        {"vnc", false},
        {"vkkhrdisplay", false},
        {"", false},
        {"none-such", false},
    };
    // No trace is set here, so the name is added to the failure message to tell which row failed.
    for (const auto &[platform, attended] : cases)
        EXPECT_EQ(toolkit::screen::platformIsAttended(platform), attended) << platform;
}
