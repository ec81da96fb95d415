// quenby.exe under Wine on a private X server, handled as a user handles it:
// files dropped on it from an X drag source, its title strip dragged and its
// buttons reached with real pointer and key events, its first picture beside
// the Linux build's. Skipped until the Windows build exists.
#include "support/example_map.h"
#include "support/window_picture.h"
#include "support/x_server.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const int sourceX = 500, sourceY = 400;

using Point = ScreenPoint;

// Asks again until `condition` holds, or `limit` has passed.
bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition())
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
    return true;
}

class WindowsOnScreen : public testing::Test {
  protected:
    // The prefix takes a while to make, so every test of the program shares
    // it, and with it the X server: Wine's desktop stays on the display it
    // first met, and the window move draws on it.
    static void SetUpTestSuite()
    {
        wineState = std::make_unique<TempFolder>();
        if (!findProgram("Xvfb").empty())
            server = std::make_unique<XServer>();
    }
    static void TearDownTestSuite()
    {
        const Environment prefix = environmentWith({{"WINEPREFIX", (wineState->path() / "prefix").string()}});
        runTool({"wineserver", "-k"}, prefix);
        runTool({"wineserver", "-w"}, prefix, 30s);
        server.reset();
        wineState.reset();
    }

    void SetUp() override
    {
        if (!fs::exists(WINDOWS_PROGRAM))
            GTEST_SKIP() << "no Windows build: " << WINDOWS_PROGRAM;
        for (const char *tool : {"wine", "Xvfb", "xdotool", "import"})
            if (findProgram(tool).empty())
                GTEST_SKIP() << tool << " is not installed";
        ASSERT_TRUE(server && server->started()) << "Xvfb did not start";
    }

    // Wine takes the ANSI code page from the locale: 1252 from C.UTF-8, 932
    // from the Japanese one.
    Environment wineEnvironment(bool japanese = false) const
    {
        Environment env = server->environment();
        env["QUENBY_WINE_STATE"] = wineState->path().string();
        // The runner makes the Japanese locale where the machine lacks it.
        env["QUENBY_WINE_LOCALE"] = japanese ? "ja_JP.UTF-8" : "C.UTF-8";
        return env;
    }

    std::optional<ScreenPoint> windowAt(const std::string &title, std::chrono::milliseconds limit = 60s) const
    {
        return server->windowAt(title, limit);
    }

    // Starts quenby.exe without an argument in the test's folder and waits for its window.
    std::unique_ptr<Child> startWindowsProgram(bool japanese = false)
    {
        auto program = std::make_unique<Child>(std::vector<std::string>{"bash", WINE_RUNNER, WINDOWS_PROGRAM},
                                               wineEnvironment(japanese),
                                               StartOptions{.workingDirectory = folder.path()});
        EXPECT_EQ(windowAt("Quenby V2"), (Point{277, 203})) << "the window was not shown at its place";
        shown = waitForIdlePicture();
        return program;
    }

    // The window's picture once the screen shows the strip over frame 0 there,
    // which may come a moment after the window is mapped; else the last one seen.
    QImage waitForIdlePicture() const
    {
        const QImage idle = idleWindowPicture();
        QImage picture;
        waitUntil(
            [&] {
                picture = windowPicture(*server, {277, 203});
                return differingPixels(picture, idle) == 0;
            },
            30s);
        return picture;
    }

    // Whether the window comes to rest at `place` within the limit.
    bool windowReaches(Point place) const
    {
        return waitUntil([&] { return windowAt("Quenby V2") == place; }, 15s);
    }

    bool xdotool(std::vector<std::string> args) const
    {
        args.insert(args.begin(), "xdotool");
        return server->run(args).has_value();
    }

    // Drags `files` from a drag source of ours onto the panel and lets go there.
    std::string drag(const std::vector<std::string> &files)
    {
        std::vector<std::string> argv{DRAG_SOURCE_BINARY, std::to_string(sourceX), std::to_string(sourceY)};
        argv.insert(argv.end(), files.begin(), files.end());
        Child &source = *sources.emplace_back(std::make_unique<Child>(argv, server->environment()));
        if (!source.waitForLine("ready", 15s) || !windowAt("drag source", 15s))
            return "no drag source";
        const bool moved = xdotool({"mousemove", std::to_string(sourceX + 30), std::to_string(sourceY + 30),
                                    "mousedown", "1", "sleep", "0.2", "mousemove", "358", "303", "sleep",
                                    "0.2", "mousemove", "360", "305", "sleep", "0.2", "mouseup", "1"});
        if (!moved)
            return "xdotool failed";
        return source.waitForLine("dropped", 15s) ? "dropped" : "refused";
    }

    static std::unique_ptr<TempFolder> wineState;
    static std::unique_ptr<XServer> server;
    TempFolder folder;
    std::vector<std::unique_ptr<Child>> sources;
    QImage shown; // the program's window as it was first painted
};

std::unique_ptr<TempFolder> WindowsOnScreen::wineState;
std::unique_ptr<XServer> WindowsOnScreen::server;

TEST_F(WindowsOnScreen, FrameZeroIsTheLinuxBuildsFrameZeroPixelForPixel)
{
    QImage windows;
    {
        auto program = startWindowsProgram();
        windows = shown;
        program->stop(5s);
    }
    auto linux = std::make_unique<Child>(std::vector<std::string>{QUENBY_BINARY}, server->environment());
    ASSERT_EQ(windowAt("Quenby V2", 15s), (Point{277, 203}));
    const QImage linuxPicture = waitForIdlePicture();
    linux->stop(5s);
    EXPECT_EQ(differingPixels(windows, linuxPicture), 0);
    if (HasFailure()) {
        windows.save((folder.path() / "windows.png").c_str());
        linuxPicture.save((folder.path() / "linux.png").c_str());
    }
}

TEST_F(WindowsOnScreen, TheTitleStripDragsTheWindowWithTheLeftButtonOnly)
{
    auto program = startWindowsProgram();
    // The right button on the strip does nothing; the left one drags, from the title letters.
    // The pauses inside each gesture are a hand's, not waits for the program:
    // its events come to it in order whatever the pace.
    ASSERT_TRUE(xdotool({"mousemove", "357", "212", "mousedown", "3", "sleep", "0.2", "mousemove", "400",
                         "260", "sleep", "0.2", "mouseup", "3"}));
    EXPECT_EQ(windowAt("Quenby V2"), (Point{277, 203}));
    // Had the right-button drag moved the window, the left one would start
    // beside the strip and the window would not come to rest where it should.
    std::vector<std::string> steps{"mousemove", "357", "212", "mousedown", "1", "sleep", "0.2"};
    for (int i = 1; i <= 5; ++i)
        steps.insert(steps.end(), {"mousemove", std::to_string(357 + 12 * i), std::to_string(212 + 10 * i),
                                   "sleep", "0.1"});
    steps.insert(steps.end(), {"mouseup", "1"});
    ASSERT_TRUE(xdotool(steps));
    EXPECT_TRUE(windowReaches({337, 253})) << "at " << windowAt("Quenby V2").value_or(Point{});
    EXPECT_TRUE(program->running());
}

TEST_F(WindowsOnScreen, TabAndEnterFromTheKeyboardPressTheExitButton)
{
    auto program = startWindowsProgram();
    // Command1 holds the focus; Tab goes to List1, then to Command2, the exit button.
    ASSERT_TRUE(xdotool({"mousemove", "357", "300", "click", "1"}));
    // Keys go where the X server's focus is, which the click moves to the window once Wine has taken it.
    const auto window = server->run({"xdotool", "search", "--onlyvisible", "--name", "^Quenby V2$"});
    ASSERT_TRUE(window);
    ASSERT_TRUE(waitUntil(
        [&] {
            return server->run({"xdotool", "getwindowfocus"}) == window;
        },
        15s))
        << "the focus stayed on " << server->run({"xdotool", "getwindowfocus"}).value_or("nothing");
    // Nothing on the screen shows the focus move among the hidden controls, so
    // the pause after each Tab is what lets a press they wrongly made end the
    // program before it is looked at; the Return after them comes in order.
    ASSERT_TRUE(xdotool({"key", "Tab", "sleep", "0.2", "key", "Tab", "sleep", "0.2"}));
    EXPECT_TRUE(program->running()) << "moving the focus presses nothing";
    ASSERT_TRUE(xdotool({"key", "Return"}));
    EXPECT_EQ(program->waitForExit(15s), 0);
}

TEST_F(WindowsOnScreen, ARealDropConvertsItsLastFileAndTheProgramEndsByItself)
{
    for (const bool japanese : {false, true}) {
        SCOPED_TRACE(japanese ? "Japanese locale, code page 932" : "C.UTF-8, code page 1252");
        const std::string folderName = japanese ? "932" : "1252";
        const std::string first = folder.write(folderName + "/a map.map", goodMap).string();
        const std::string last =
            folder.write(folderName + "/地図 の フォルダー/日本語 の 名前.map", goodMap).string();
        auto program = startWindowsProgram(japanese);
        ASSERT_EQ(drag({first, last}), "dropped");
        EXPECT_EQ(program->waitForExit(60s), 0) << "the crank turns seven times, then the program ends";
        EXPECT_EQ(readBytes(last + ".html"), goodPage);
        EXPECT_FALSE(fs::exists(first + ".html")) << "only the last file is converted";
    }
}

} // namespace
