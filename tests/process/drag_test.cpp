// Dragging the real window by its title strip, start after start, under the
// window managers a Linux desktop may have and under none, at one and two
// device pixels to a pixel: every drag moves the window by the pointer's
// travel. A window that is unsure of its own place on some starts only shows
// it over many. Skipped where Xvfb or the X tools are not installed; a
// window manager that is not installed is left out (both failed under CI).
#include "support/needed_tool.h"
#include "support/x_server.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

struct Travel {
    int dx = 0, dy = 0;
};

class Dragged : public testing::Test {
  protected:
    void SetUp() override
    {
        QUENBY_NEED_TOOLS({"Xvfb", "xvfb"}, {"xwininfo", "x11-utils"}, {"xprop", "x11-utils"},
                          {"xrdb", "x11-xserver-utils"}, {"xdotool", "xdotool"});
    }

    // A server of its own for each desktop: a window manager that has gone
    // leaves its marks on the root window, and the next window would take
    // them for a manager that moves it.
    void startServer()
    {
        server = std::make_unique<XServer>();
        ASSERT_TRUE(server->started()) << "Xvfb did not start";
    }

    void setDesktopDpi(int dpi)
    {
        ASSERT_TRUE(server->setDesktopDpi(dpi)) << "the X server never held " << dpi << " dpi";
    }

    std::unique_ptr<Child> startWindowManager(const std::string &name)
    {
        auto manager = std::make_unique<Child>(std::vector<std::string>{name}, server->environment());
        EXPECT_TRUE(waitUntil(
            [&] {
                const auto root = server->run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"});
                return root && root->find("window id") != std::string::npos;
            },
            15s))
            << name << " did not start";
        return manager;
    }

    std::optional<WindowPlace> shownPlace() { return server->shownPlaceOf("Quenby V2"); }

    // Presses the left button on the strip at `at` (device pixels in the
    // window), lets the pointer travel and releases it, all from one client:
    // the button stays down only while the client that pressed it is there.
    // Whoever moves the window (the window manager, or the window itself)
    // may take the move over after the pointer set off and moves it only on
    // the pointer's next movement, so the pointer is nudged at the end of its
    // way a few times. Then the window's place once it comes to rest where
    // the travel puts it, or where it came to rest otherwise.
    std::optional<WindowPlace> drag(const WindowPlace &from, ScreenPoint at, Travel by)
    {
        const int x = from.x + at.x, y = from.y + at.y;
        const auto n = [](int v) { return std::to_string(v); };
        std::vector<std::string> pointer{
            "xdotool",        "mousemove",     n(x), n(y), "mousedown", "1", "sleep", "0.1", "mousemove",
            n(x + by.dx / 2), n(y + by.dy / 2)};
        for (int nudge = 0; nudge < 4; ++nudge)
            pointer.insert(pointer.end(),
                           {"sleep", "0.05", "mousemove", n(x + by.dx + (nudge + 1) % 2), n(y + by.dy)});
        pointer.insert(pointer.end(), {"sleep", "0.05", "mouseup", "1"});
        EXPECT_TRUE(server->run(pointer));
        WindowPlace wanted = from;
        wanted.x += by.dx;
        wanted.y += by.dy;
        std::optional<WindowPlace> place;
        waitUntil(
            [&] {
                place = server->placeOf("Quenby V2");
                return place == wanted;
            },
            3s);
        return place;
    }

    std::unique_ptr<XServer> server;
};

} // namespace

TEST_F(Dragged, EveryDragMovesTheWindowByThePointersTravelOnEveryStart)
{
    struct Case {
        const char *windowManager; // empty: none
        int starts;
    };
    // The jump came on about one start in three under openbox, so it has the
    // most starts; the others show that the way that fixed it holds there too.
    const Case cases[] = {{"openbox", 8}, {"icewm", 2}, {"", 2}};
    for (const int factor : {1, 2}) {
        for (const Case &c : cases) {
            const std::string manager = *c.windowManager ? c.windowManager : "no window manager";
            SCOPED_TRACE(manager + " at " + std::to_string(factor) + "x");
            if (*c.windowManager && !toolPresent(c.windowManager, c.windowManager))
                continue;
            startServer();
            setDesktopDpi(96 * factor);
            const auto windowManager = *c.windowManager ? startWindowManager(c.windowManager) : nullptr;
            for (int start = 1; start <= c.starts; ++start) {
                SCOPED_TRACE("start " + std::to_string(start));
                Child program({QUENBY_BINARY}, server->environment());
                const auto shown = shownPlace();
                ASSERT_TRUE(shown) << "the window never appeared";
                // On the title letters, up and left, then back by another amount:
                // the second drag starts from where the first one left the window.
                const ScreenPoint letters{80 * factor, 9 * factor};
                const Travel first{-100, -60}, second{70, 40};
                const auto moved = drag(*shown, letters, first);
                ASSERT_EQ(moved, (WindowPlace{shown->x + first.dx, shown->y + first.dy, shown->width,
                                              shown->height}))
                    << "from " << shown->x << "," << shown->y;
                const auto back = drag(*moved, letters, second);
                EXPECT_EQ(back, (WindowPlace{moved->x + second.dx, moved->y + second.dy, shown->width,
                                             shown->height}))
                    << "from " << moved->x << "," << moved->y;
                program.stop(5s);
            }
        }
    }
}
