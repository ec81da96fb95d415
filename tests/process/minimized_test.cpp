// A minimized window under a window manager that keeps the desktop's
// conventions: it has a task-bar button while it is minimized, and only then,
// so that the task bar can bring it back. Skipped where the window manager or
// the X tools are not installed.
#include "support/needed_tool.h"
#include "support/x_server.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

struct WindowStates {
    bool iconic = false;
    bool offTaskBar = false;
};

std::optional<WindowStates> statesOf(const XServer &server)
{
    const auto shown = server.run({"xprop", "-name", "Quenby V2", "WM_STATE", "_NET_WM_STATE"});
    if (!shown)
        return std::nullopt;
    return WindowStates{shown->find("window state: Iconic") != std::string::npos,
                        shown->find("_NET_WM_STATE_SKIP_TASKBAR") != std::string::npos};
}

} // namespace

TEST(Minimized, TheWindowHasATaskBarButtonOnlyWhileMinimized)
{
    QUENBY_NEED_TOOLS({"Xvfb", "xvfb"}, {"openbox", "openbox"}, {"wmctrl", "wmctrl"}, {"xprop", "x11-utils"},
                      {"xdotool", "xdotool"});
    const XServer server;
    ASSERT_TRUE(server.started()) << "Xvfb did not start";
    Child windowManager({"openbox"}, server.environment());
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto root = server.run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"});
            return root && root->find("window id") != std::string::npos;
        },
        15s))
        << "the window manager did not start";

    Child program({QUENBY_BINARY}, server.environment());
    const auto corner = server.windowAt("Quenby V2");
    ASSERT_TRUE(corner) << "the window never appeared";
    std::optional<WindowStates> states;
    ASSERT_TRUE(waitUntil([&] { return (states = statesOf(server)) && !states->iconic; }, 10s));
    EXPECT_TRUE(states->offTaskBar);

    // Twice, since the way back must leave the window as it was.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // The minimize box on the title strip.
        ASSERT_TRUE(server.run({"xdotool", "mousemove", std::to_string(corner->x + 147),
                                std::to_string(corner->y + 9), "click", "1"}));
        EXPECT_TRUE(waitUntil(
            [&] { return (states = statesOf(server)) && states->iconic && !states->offTaskBar; }, 10s))
            << "minimized, the window has no task-bar button";

        // What a task bar does when its button is clicked.
        ASSERT_TRUE(server.run({"wmctrl", "-a", "Quenby V2"}));
        EXPECT_TRUE(waitUntil(
            [&] { return (states = statesOf(server)) && !states->iconic && states->offTaskBar; }, 10s))
            << "restored, the window keeps its task-bar button";
    }
    EXPECT_TRUE(program.running());
}
