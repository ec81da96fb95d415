// The real window on a private X server, as a user sees and handles it: where
// it is, what it shows at start, dragging it by its title strip and ending it
// with its hot areas. Skipped where Xvfb or the X tools are not installed.
#include "support/needed_tool.h"
#include "support/window_picture.h"
#include "support/x_server.h"

#include <QImage>
#include <gtest/gtest.h>
#include <memory>

using namespace std::chrono_literals;

namespace {

const WindowPlace kStartPlace{277, 203, 162, 191};

class OnScreen : public testing::Test {
  protected:
    void SetUp() override
    {
        QUENBY_NEED_TOOLS({"Xvfb", "xvfb"}, {"xwininfo", "x11-utils"}, {"xprop", "x11-utils"},
                          {"xdotool", "xdotool"}, {"import", "imagemagick"});
        server = std::make_unique<XServer>();
        ASSERT_TRUE(server->started()) << "Xvfb did not start";
    }

    // Starts the program without a map file and waits for its window.
    std::unique_ptr<Child> startIdle()
    {
        auto program =
            std::make_unique<Child>(std::vector<std::string>{QUENBY_BINARY}, server->environment());
        const bool shown = waitUntil(
            [&] {
                const auto place = server->placeOf("Quenby V2");
                return place && place->viewable;
            },
            15s);
        EXPECT_TRUE(shown) << "the window never appeared";
        return program;
    }

    void pointer(const std::vector<std::string> &actions)
    {
        std::vector<std::string> argv{"xdotool"};
        argv.insert(argv.end(), actions.begin(), actions.end());
        ASSERT_TRUE(server->run(argv)) << "xdotool failed";
    }

    std::unique_ptr<XServer> server;
};

} // namespace

TEST_F(OnScreen, TheWindowIsAtItsPlaceAndShowsTheStripOverFrameZero)
{
    auto program = startIdle();
    EXPECT_EQ(server->placeOf("Quenby V2"), kStartPlace);
    const auto properties = server->run({"xprop", "-name", "Quenby V2", "_NET_WM_STATE", "_NET_WM_ICON"});
    ASSERT_TRUE(properties);
    EXPECT_NE(properties->find("_NET_WM_STATE_SKIP_TASKBAR"), std::string::npos) << *properties;
    EXPECT_NE(properties->find("Icon (32 x 32)"), std::string::npos) << properties->substr(0, 200);
    const QImage expected = idleWindowPicture();
    QImage shown;
    const bool painted = waitUntil(
        [&] {
            shown = windowPicture(*server, {277, 203});
            return differingPixels(shown, expected) == 0;
        },
        10s);
    EXPECT_TRUE(painted) << differingPixels(shown, expected) << " pixels differ from the strip over frame 0";

    // A click on the word STOP ends the program.
    pointer({"mousemove", "331", "348", "click", "1"});
    EXPECT_EQ(program->waitForExit(10s), 0);
}

TEST_F(OnScreen, TheStripDragsWithTheLeftButtonAndTheCloseBoxEndsTheProgram)
{
    auto program = startIdle();
    // The right-button drag must leave the window where it is; the left-button
    // drag after it shows that, since its events are handled after these.
    pointer({"mousemove", "357", "212", "mousedown", "3", "sleep", "0.2", "mousemove", "420", "260", "sleep",
             "0.2", "mouseup", "3"});
    pointer({"mousemove", "357", "212", "mousedown", "1", "sleep", "0.3", "mousemove", "380", "230", "sleep",
             "0.1", "mousemove", "397", "242", "sleep", "0.2", "mouseup", "1"});
    const WindowPlace moved{317, 233, 162, 191};
    std::optional<WindowPlace> place;
    waitUntil(
        [&] {
            place = server->placeOf("Quenby V2");
            return place == moved;
        },
        10s);
    EXPECT_EQ(place, moved);

    // The close box, now at 6, 2 on the moved strip, ends the program at once.
    pointer({"mousemove", "331", "242", "click", "1"});
    EXPECT_EQ(program->waitForExit(10s), 0);
}
