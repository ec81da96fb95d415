// The screens the program tries, in order, from the environment it starts in.
#include "program/linux/screen_choice.h"

#include "support/program_run.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A socket file where a compositor's would lie; nothing needs to answer on it.
class SocketFile {
  public:
    explicit SocketFile(const std::filesystem::path &path) : fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // copy writes no terminator, but the address was zeroed and its last byte is left alone,
        // so the path stays NUL-terminated. A path longer than the field is cut.
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    }
    // Closing the descriptor does not unlink the socket file; that goes with the temporary folder
    // around it.
    ~SocketFile() { ::close(fd); }
    // A copy would close the same descriptor a second time.
    SocketFile(const SocketFile &) = delete;
    SocketFile &operator=(const SocketFile &) = delete;

  private:
    int fd;
};

} // namespace

TEST(PlatformChoice, FollowsTheDisplaysUnlessTheUserChose)
{
    const TempFolder runtime;
    // Only wayland-0 gets a socket, so the cases that name wayland-9 describe a display whose
    // socket is missing from the runtime folder.
    const SocketFile compositor(runtime.path() / "wayland-0");
    const std::string folder = runtime.path().string();
    using Platforms = std::vector<std::string>;
    struct Case {
        const char *name;
        // nullptr stands for a variable that is not set, "" for one that is set but empty; both
        // lead to the same choice.
        const char *chosen, *xDisplay, *waylandDisplay;
        Platforms expected;
        // Not the same as having a platform to try: wayland-9 alone, or xcb chosen without a
        // display, gives an empty list and still counts as named.
        bool named;
    };
    const Case cases[] = {
        {"no display at all gives none", nullptr, nullptr, nullptr, {}, false},
        {"empty values count as unset", "", "", "", {}, false},
        {"an X display alone is used through X11", nullptr, ":1", nullptr, {"xcb"}, true},
        {"a Wayland desktop with XWayland runs on X11 first",
         nullptr,
         ":1",
         "wayland-0",
         {"xcb", "wayland"},
         true},
        {"a Wayland desktop without XWayland runs on Wayland",
         nullptr,
         nullptr,
         "wayland-0",
         {"wayland"},
         true},
        {"a compositor's socket that is missing is not tried", nullptr, ":1", "wayland-9", {"xcb"}, true},
        {"nothing left to try is still worth a note", nullptr, nullptr, "wayland-9", {}, true},
        {"the user's choice stands on a Wayland desktop", "wayland", ":1", "wayland-0", {"wayland"}, true},
        {"a list is tried in its order", "wayland;xcb", ":1", "wayland-0", {"wayland", "xcb"}, true},
        {"empty entries of a list are dropped", ";;xcb;", ":1", nullptr, {"xcb"}, true},
        {"an entry keeps its options", "xcb:nograb", ":1", nullptr, {"xcb:nograb"}, true},
        {"the X platform chosen without a display", "xcb", nullptr, nullptr, {}, true},
        {"the user's choice that shows nothing", "minimal", ":1", nullptr, {}, false},
        {"a list ends where the toolkit would stop", "offscreen;xcb", ":1", nullptr, {}, false},
        {"a name the toolkit does not know is passed over", " xcb ;xcb", ":1", nullptr, {"xcb"}, true},
        {"a name with blanks is not trimmed", " xcb ", ":1", nullptr, {}, false},
        {"a screen driven directly is tried",
         "linuxfb:fb=/dev/fb1",
         nullptr,
         nullptr,
         {"linuxfb:fb=/dev/fb1"},
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The settings are handed over as values, so a case need not change the environment of the
        // test process.
        const auto choice =
            launcher::screen::chooseScreen({c.chosen, c.xDisplay, c.waylandDisplay, folder.c_str()});
        // Comparing vectors checks the order too, which is the order in which the screens are
        // tried.
        EXPECT_EQ(choice.platforms, c.expected);
        EXPECT_EQ(choice.named, c.named);
    }
}

TEST(PlatformChoice, OnlyScreensAPersonSeesAreAttended)
{
    // Case does not matter and options after a colon are ignored, so "XCB" and
    // "linuxfb:fb=/dev/fb1" count as attended. Blanks are not trimmed, so " xcb " does not.
    const std::pair<const char *, bool> cases[] = {
        {"xcb", true},         {"XCB", true},           {"wayland", true},
        {"wayland-egl", true}, {"eglfs", true},         {"linuxfb:fb=/dev/fb1", true},
        {" xcb ", false},      {"offscreen", false},    {"minimal", false},
        {"vnc", false},        {"vkkhrdisplay", false}, {"", false},
        {"none-such", false},
    };
    for (const auto &[platform, attended] : cases)
        EXPECT_EQ(launcher::screen::platformIsAttended(platform), attended) << platform;
}
