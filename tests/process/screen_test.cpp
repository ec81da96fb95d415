// The real window on a private X server, as a user sees and handles it: where
// it is, what it shows at start, dragging it by its title strip and ending it
// with its hot areas. Skipped where Xvfb or the X tools are not installed.
#include "support/window_picture.h"
#include "support/x_server.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <thread>

using namespace std::chrono_literals;

namespace {

struct Place {
    int x = 0, y = 0, width = 0, height = 0;
    bool viewable = false;
    bool operator==(const Place &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Place &p)
{
    return out << p.width << "x" << p.height << " at " << p.x << "," << p.y
               << (p.viewable ? "" : " (unmapped)");
}

// The window's place as the X server has it.
std::optional<Place> windowPlace(const XServer &server)
{
    const auto info = server.run({"xwininfo", "-name", "Quenby V2"});
    if (!info)
        return std::nullopt;
    Place place;
    std::istringstream lines(*info);
    for (std::string line; std::getline(lines, line);) {
        const auto value = [&](const char *label, int &into) {
            if (line.find(label) != std::string::npos)
                into = std::stoi(line.substr(line.find(':') + 1));
        };
        value("Absolute upper-left X:", place.x);
        value("Absolute upper-left Y:", place.y);
        value("Width:", place.width);
        value("Height:", place.height);
        if (line.find("Map State: IsViewable") != std::string::npos)
            place.viewable = true;
    }
    return place;
}

bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

const Place kStartPlace{277, 203, 162, 191, true};

class OnScreen : public testing::Test {
  protected:
    void SetUp() override
    {
        for (const char *tool : {"Xvfb", "xwininfo", "xprop", "xdotool", "import"})
            if (findProgram(tool).empty())
                GTEST_SKIP() << tool << " is not installed";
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
                const auto place = windowPlace(*server);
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
    EXPECT_EQ(windowPlace(*server), kStartPlace);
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
    const Place moved{317, 233, 162, 191, true};
    std::optional<Place> place;
    waitUntil(
        [&] {
            place = windowPlace(*server);
            return place == moved;
        },
        10s);
    EXPECT_EQ(place, moved);

    // The close box, now at 6, 2 on the moved strip, ends the program at once.
    pointer({"mousemove", "331", "242", "click", "1"});
    EXPECT_EQ(program->waitForExit(10s), 0);
}
