// The real window on a private X server whose desktop says, through Xft.dpi,
// that its pixels are smaller than usual: the window keeps its size in the
// desktop's logical pixels, its artwork in even blocks of device pixels, and
// its hot areas and drag where the blocks are; a scale the user set is kept.
// Skipped where Xvfb or the X tools are not installed.
#include "support/needed_tool.h"
#include "support/window_picture.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class HighDpiScreen : public testing::Test {
  protected:
    void SetUp() override
    {
        QUENBY_NEED_TOOLS({"Xvfb", "xvfb"}, {"xwininfo", "x11-utils"}, {"xprop", "x11-utils"},
                          {"xrdb", "x11-xserver-utils"}, {"xdotool", "xdotool"}, {"import", "imagemagick"});
        // The server keeps the resources a test sets after their client is gone.
        server = std::make_unique<XServer>();
        ASSERT_TRUE(server->started()) << "Xvfb did not start";
    }

    void setDesktopDpi(int dpi)
    {
        ASSERT_TRUE(server->setDesktopDpi(dpi)) << "the X server never held " << dpi << " dpi";
    }

    // Starts the program without a map file, with `extra` in its environment.
    std::unique_ptr<Child> startIdle(const Environment &extra = {})
    {
        Environment env = server->environment();
        env.insert(extra.begin(), extra.end());
        return std::make_unique<Child>(std::vector<std::string>{QUENBY_BINARY}, env);
    }

    // The window's place once it is shown, or nothing.
    std::optional<WindowPlace> shownPlace() { return server->shownPlaceOf("Quenby V2"); }

    std::optional<WindowPlace> placeOnceItIs(const WindowPlace &wanted)
    {
        std::optional<WindowPlace> place;
        waitUntil(
            [&] {
                place = shownPlace();
                return place == wanted;
            },
            10s);
        return place;
    }

    void pointer(const std::vector<std::string> &actions)
    {
        std::vector<std::string> argv{"xdotool"};
        argv.insert(argv.end(), actions.begin(), actions.end());
        ASSERT_TRUE(server->run(argv)) << "xdotool failed";
    }

    // A press at a point of the window, given in its own (logical) pixels.
    static std::vector<std::string> at(const WindowPlace &window, int x, int y, int factor)
    {
        return {"mousemove", std::to_string(window.x + x * factor), std::to_string(window.y + y * factor)};
    }

    std::unique_ptr<XServer> server;
};

} // namespace

TEST_F(HighDpiScreen, TheWindowTakesTheDesktopsWholeScaleOrTheUsersOwn)
{
    struct Case {
        int dpi;
        Environment user;
        WindowPlace expected;
    };
    const Case cases[] = {
        {192, {}, {554, 406, 324, 382}},
        // 1.5 device pixels to a pixel would make uneven blocks: two it is.
        {144, {}, {554, 406, 324, 382}},
        {120, {}, {277, 203, 162, 191}},
        {288, {}, {831, 609, 486, 573}},
        // What the user set is kept: a factor of their own on top of the desktop's, no scaling,
        // their screen's own factor, their own rounding.
        {192, {{"QT_SCALE_FACTOR", "1.5"}}, {831, 609, 486, 573}},
        {192, {{"QT_ENABLE_HIGHDPI_SCALING", "0"}}, {277, 203, 162, 191}},
        {192, {{"QT_SCREEN_SCALE_FACTORS", "3"}}, {831, 609, 486, 573}},
        {144, {{"QT_SCALE_FACTOR_ROUNDING_POLICY", "PassThrough"}}, {416, 305, 243, 287}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.dpi) + " dpi" + (c.user.empty() ? "" : ", " + c.user.begin()->first));
        setDesktopDpi(c.dpi);
        auto program = startIdle(c.user);
        EXPECT_EQ(shownPlace(), c.expected);
        program->stop(5s);
    }
}

TEST_F(HighDpiScreen, AtTwiceTheResolutionTheArtIsInTwoByTwoBlocksAndTheDragAndHotAreasScale)
{
    setDesktopDpi(192);
    constexpr int factor = 2;
    for (const bool byStop : {false, true}) {
        SCOPED_TRACE(byStop ? "ended by STOP" : "ended by the close box");
        auto program = startIdle();
        ASSERT_EQ(shownPlace(), (WindowPlace{554, 406, 324, 382}));
        // Dragged by the strip, the window follows the pointer in device pixels,
        // here to where all of it lies on the screen.
        const WindowPlace start{554, 406, 324, 382};
        std::vector<std::string> drag = at(start, 40, 9, factor);
        drag.insert(drag.end(), {"mousedown", "1", "sleep", "0.3", "mousemove", "500", "300", "sleep", "0.1",
                                 "mousemove", "334", "124", "sleep", "0.2", "mouseup", "1"});
        pointer(drag);
        const WindowPlace moved{254, 106, 324, 382};
        ASSERT_EQ(placeOnceItIs(moved), moved);

        const QImage expected = idleWindowPicture(factor);
        int differing = -1;
        const bool crisp = waitUntil(
            [&] {
                differing = differingPixels(windowPicture(*server, {moved.x, moved.y}, factor), expected);
                return differing == 0;
            },
            10s);
        EXPECT_TRUE(crisp) << differing << " device pixels differ from the art in 2 x 2 blocks";

        // The close box at 14, 9 and the word STOP at 54, 145, in the window's own pixels.
        std::vector<std::string> click = byStop ? at(moved, 54, 145, factor) : at(moved, 14, 9, factor);
        click.insert(click.end(), {"click", "1"});
        pointer(click);
        EXPECT_EQ(program->waitForExit(15s), 0);
    }
}
