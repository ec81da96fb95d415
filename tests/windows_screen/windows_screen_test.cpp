// quenby.exe under Wine on a private X server, handled as a user handles it:
// files dropped on it from an X drag source, its title strip dragged and its
// buttons reached with real pointer and key events, its first picture beside
// the Linux build's. Skipped where the Windows build has not been made, and
// failed for it under CI.
#include "support/example_map.h"
#include "support/needed_tool.h"
#include "support/window_picture.h"
#include "support/x_server.h"

#include <QImage>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const int sourceX = 500, sourceY = 400;

using Point = ScreenPoint;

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
        wineReady = server && server->started() && fs::exists(WINDOWS_PROGRAM) &&
                    !findProgram("wine").empty() && startWine();
    }
    static void TearDownTestSuite()
    {
        stopWine();
        server.reset();
        wineState.reset();
    }

    void SetUp() override
    {
        QUENBY_NEED(fs::exists(WINDOWS_PROGRAM)
                        ? ""
                        : std::string("no Windows build (scripts/build-windows.sh makes it): ") +
                              WINDOWS_PROGRAM);
        QUENBY_NEED_TOOLS({"wine", "wine"}, {"Xvfb", "xvfb"}, {"xdotool", "xdotool"},
                          {"import", "imagemagick"});
        ASSERT_TRUE(server && server->started()) << "Xvfb did not start";
        ASSERT_TRUE(wineReady) << "the Wine prefix and its wineserver were not set up";
    }

    // The prefix and its wineserver on the suite's X server, as the Windows
    // build's tests have them; the prefix stays when the servers end.
    static bool startWine()
    {
        return runTool({"bash", WINE_FIXTURE, "setup", wineState->path().string(), server->display()},
                       environmentWith({}), 120s)
            .has_value();
    }
    static void stopWine()
    {
        runTool({"bash", WINE_FIXTURE, "stop", wineState->path().string()}, environmentWith({}), 40s);
    }

    // Wine takes the ANSI code page from the locale: 1252 from C.UTF-8, 932
    // from the Japanese one.
    Environment wineEnvironment(bool japanese = false) const
    {
        Environment env = server->environment();
        // The fixture makes the Japanese locale where the machine lacks it.
        env["QUENBY_WINE_LOCALE"] = japanese ? "ja_JP.UTF-8" : "C.UTF-8";
        return env;
    }

    std::optional<ScreenPoint> windowAt(const std::string &title, std::chrono::milliseconds limit = 60s) const
    {
        return server->windowAt(title, limit);
    }

    // Starts quenby.exe without an argument in the test's folder and waits for its window.
    std::unique_ptr<Child> startWindowsProgram(bool japanese = false, Point place = {277, 203})
    {
        auto program = std::make_unique<Child>(
            std::vector<std::string>{"bash", WINE_RUNNER, wineState->path().string(), WINDOWS_PROGRAM},
            wineEnvironment(japanese), StartOptions{.workingDirectory = folder.path()});
        EXPECT_EQ(windowAt("Quenby V2"), place) << "the window was not shown at its place";
        if (place == Point{277, 203})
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

    // How many pixels of the window brought back differ from the window as it
    // was first shown, once none do or the limit is reached: the state is only
    // seen once the system has painted the window again.
    int pixelsOffOnceBack() const
    {
        int off = -1;
        waitUntil(
            [&] {
                return (off = differingPixels(shown, windowPicture(*server, {277, 203}))) == 0;
            },
            15s);
        return off;
    }

    // Whether the window comes to rest at `place` within the limit.
    bool windowReaches(Point place) const
    {
        return waitUntil([&] { return windowAt("Quenby V2") == place; }, 15s);
    }

    QImage screenPicture(Point at, int width, int height) const
    {
        const auto png = server->run({"import", "-window", "root", "png:-"});
        if (!png)
            return {};
        const QImage screen =
            QImage::fromData(reinterpret_cast<const uchar *>(png->data()), int(png->size()));
        return screen.copy(at.x, at.y, width, height).convertToFormat(QImage::Format_RGB32);
    }

    struct Geometry {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Geometry &) const = default;
    };
    // The place and size of the window called `title`, once `wanted` holds
    // for it; the last one seen when the deadline passes first.
    std::optional<Geometry> geometryOnceIt(const std::string &title,
                                           const std::function<bool(Geometry)> &wanted,
                                           std::chrono::milliseconds limit = 15s) const
    {
        std::optional<Geometry> seen;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (const auto shell = server->run({"xdotool", "search", "--onlyvisible", "--name",
                                                "^" + title + "$", "getwindowgeometry", "--shell"})) {
                Geometry g;
                std::istringstream lines(*shell);
                for (std::string line; std::getline(lines, line);) {
                    const auto value = [&line] { return std::stoi(line.substr(line.find('=') + 1)); };
                    if (line.starts_with("X="))
                        g.x = value();
                    else if (line.starts_with("Y="))
                        g.y = value();
                    else if (line.starts_with("WIDTH="))
                        g.width = value();
                    else if (line.starts_with("HEIGHT="))
                        g.height = value();
                }
                seen = g;
                if (wanted(g))
                    return seen;
            }
            std::this_thread::sleep_for(100ms);
        }
        return seen;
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
    static bool wineReady;
    TempFolder folder;
    std::vector<std::unique_ptr<Child>> sources;
    QImage shown; // the program's window as it was first painted
};

std::unique_ptr<TempFolder> WindowsOnScreen::wineState;
std::unique_ptr<XServer> WindowsOnScreen::server;
bool WindowsOnScreen::wineReady = false;

// The same program in a prefix whose desktop has 192 dpi, as on a high-DPI screen.
class WindowsOnScreenAt192Dpi : public WindowsOnScreen {
  protected:
    static void SetUpTestSuite()
    {
        WindowsOnScreen::SetUpTestSuite();
        if (!wineReady)
            return;
        runTool({"bash", WINE_RUNNER, wineState->path().string(), "reg", "add",
                 "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t", "REG_DWORD", "/d", "192", "/f"},
                server->environment(), 120s);
        // Wine reads the setting when its server starts: the servers that made
        // the prefix start again.
        stopWine();
        wineReady = startWine();
    }
};

// The same program with Wine handing its windows to a window manager, as it
// does on a Linux desktop by default.
class WindowsUnderAWindowManager : public WindowsOnScreen {
  protected:
    static void SetUpTestSuite()
    {
        WindowsOnScreen::SetUpTestSuite();
        if (!wineReady || findProgram("openbox").empty())
            return;
        windowManager = std::make_unique<Child>(std::vector<std::string>{"openbox"}, server->environment());
        runTool({"bash", WINE_RUNNER, wineState->path().string(), "reg", "add",
                 "HKCU\\Software\\Wine\\X11 Driver", "/v", "Managed", "/d", "Y", "/f"},
                server->environment(), 120s);
        // Wine reads the setting when its server starts: the servers that made
        // the prefix start again.
        stopWine();
        wineReady = startWine();
    }
    static void TearDownTestSuite()
    {
        stopWine();
        windowManager.reset();
        WindowsOnScreen::TearDownTestSuite();
    }

    void SetUp() override
    {
        WindowsOnScreen::SetUp();
        QUENBY_NEED_TOOLS({"openbox", "openbox"}, {"wmctrl", "wmctrl"}, {"xprop", "x11-utils"});
        ASSERT_TRUE(waitUntil(
            [&] {
                const auto root = server->run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"});
                return root && root->find("window id") != std::string::npos;
            },
            15s))
            << "the window manager did not start";
    }

    struct States {
        bool iconic = false;
        bool offTaskBar = false;
    };
    std::optional<States> states() const
    {
        const auto shown = server->run({"xprop", "-name", "Quenby V2", "WM_STATE", "_NET_WM_STATE"});
        if (!shown)
            return std::nullopt;
        return States{shown->find("window state: Iconic") != std::string::npos,
                      shown->find("_NET_WM_STATE_SKIP_TASKBAR") != std::string::npos};
    }

    static std::unique_ptr<Child> windowManager;
};

std::unique_ptr<Child> WindowsUnderAWindowManager::windowManager;

TEST_F(WindowsUnderAWindowManager, MinimizedTheWindowHasATaskBarButtonThatBringsItBackAtItsPlace)
{
    auto program = startWindowsProgram();
    std::optional<States> now;
    ASSERT_TRUE(waitUntil([&] { return (now = states()) && !now->iconic; }, 15s));
    EXPECT_TRUE(now->offTaskBar) << "shown, the window has no task-bar button";
    const Geometry normal{277, 203, 162, 191};
    // Twice, since the way back must leave the window as it was.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // The minimize box on the title strip, as a user clicks it.
        ASSERT_TRUE(xdotool({"mousemove", "424", "212", "click", "1"}));
        EXPECT_TRUE(waitUntil([&] { return (now = states()) && now->iconic && !now->offTaskBar; }, 15s))
            << "minimized, the window has no task-bar button";
        // What a task bar does when its button is clicked.
        ASSERT_TRUE(server->run({"wmctrl", "-a", "Quenby V2"}));
        EXPECT_TRUE(waitUntil([&] { return (now = states()) && !now->iconic && now->offTaskBar; }, 15s))
            << "restored, the window keeps its task-bar button";
        EXPECT_EQ(geometryOnceIt("Quenby V2", [&](Geometry g) { return g == normal; }), normal);
    }
    EXPECT_TRUE(program->running());
    EXPECT_EQ(pixelsOffOnceBack(), 0) << "the window came back as it was";
}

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

// Whether `event` maps the window called `title`.
bool mapsWindow(Display *display, const XEvent &event, const char *title)
{
    if (event.type != MapNotify)
        return false;
    char *name = nullptr;
    const bool named = XFetchName(display, event.xmap.window, &name) && name && std::strcmp(name, title) == 0;
    XFree(name);
    return named;
}

TEST_F(WindowsOnScreen, EveryFrameOnTheScreenFromTheFirstOneIsWhole)
{
    // The screen behind the window is a colour the window never shows: where
    // the window has not drawn yet, it shows through. So from the moment the
    // window is mapped every frame is either not drawn yet or whole, never
    // drawn in part.
    Display *display = XOpenDisplay(server->display().c_str());
    ASSERT_NE(display, nullptr);
    constexpr unsigned long behind = 0xFF00FF;
    const Window root = DefaultRootWindow(display);
    XSetWindowBackground(display, root, behind);
    XClearWindow(display, root);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    auto program = std::make_unique<Child>(
        std::vector<std::string>{"bash", WINE_RUNNER, wineState->path().string(), WINDOWS_PROGRAM},
        wineEnvironment(), StartOptions{.workingDirectory = folder.path()});
    int partial = 0, looks = 0;
    bool mapped = false, whole = false;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!whole && std::chrono::steady_clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            mapped = mapped || mapsWindow(display, event, "Quenby V2");
        }
        if (!mapped) {
            std::this_thread::sleep_for(1ms);
            continue;
        }
        XImage *image = XGetImage(display, root, 277, 203, 162, 191, AllPlanes, ZPixmap);
        ASSERT_NE(image, nullptr);
        int shownThrough = 0;
        for (int y = 0; y < 191; ++y)
            for (int x = 0; x < 162; ++x)
                shownThrough += (XGetPixel(image, x, y) & 0xFFFFFF) == behind;
        XDestroyImage(image);
        ++looks;
        whole = shownThrough == 0;
        partial += shownThrough != 0 && shownThrough != 162 * 191;
    }
    XSetWindowBackground(display, root, BlackPixel(display, DefaultScreen(display)));
    XClearWindow(display, root);
    XCloseDisplay(display);
    ASSERT_TRUE(whole) << "the window was never drawn whole";
    EXPECT_EQ(partial, 0) << "frames drawn in part, of " << looks << " looked at";
    EXPECT_EQ(differingPixels(waitForIdlePicture(), idleWindowPicture()), 0);
    program->stop(5s);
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

TEST_F(WindowsOnScreen, AClickOnTheMinimizedWindowBringsItBackAtItsPlace)
{
    auto program = startWindowsProgram();
    const Geometry normal{277, 203, 162, 191};
    // The minimize box on the title strip, as a user clicks it.
    ASSERT_TRUE(xdotool({"mousemove", "424", "212", "click", "1"}));
    const auto strip = geometryOnceIt("Quenby V2", [&](Geometry g) { return g != normal; });
    ASSERT_TRUE(strip && *strip != normal) << "the window was not minimized";
    // With no task-bar button, the strip the system shows it as is what a user clicks.
    ASSERT_TRUE(xdotool({"mousemove", std::to_string(strip->x + strip->width / 2),
                         std::to_string(strip->y + strip->height / 2), "click", "1"}));
    EXPECT_EQ(geometryOnceIt("Quenby V2", [&](Geometry g) { return g == normal; }), normal);
    EXPECT_TRUE(program->running());
    EXPECT_EQ(pixelsOffOnceBack(), 0) << "the window came back as it was";
}

TEST_F(WindowsOnScreenAt192Dpi, TheWindowIsTwiceAsLargeInWholeBlocksWithItsHotAreasAndDragScaled)
{
    auto program = startWindowsProgram(false, {554, 406});
    EXPECT_EQ(geometryOnceIt("Quenby V2", [](Geometry g) { return g.width == 324; }),
              (Geometry{554, 406, 324, 382}));

    // The drag by the title letters, at twice their place, brings the whole
    // window onto the test's small screen.
    std::vector<std::string> steps{"mousemove", "714", "424", "mousedown", "1", "sleep", "0.2"};
    for (int i = 1; i <= 5; ++i)
        steps.insert(steps.end(), {"mousemove", std::to_string(714 - 80 * i), std::to_string(424 - 60 * i),
                                   "sleep", "0.1"});
    steps.insert(steps.end(), {"mouseup", "1", "sleep", "0.3"});
    ASSERT_TRUE(xdotool(steps));
    const Geometry moved{154, 106, 324, 382};
    ASSERT_EQ(geometryOnceIt("Quenby V2", [&](Geometry g) { return g == moved; }), moved);

    // Every pixel of the art is a 2 x 2 block of one colour: nothing smoothed.
    const QImage large = screenPicture({154, 106}, 324, 382);
    QImage blocks(162, 191, QImage::Format_RGB32);
    int split = 0;
    for (int y = 0; y < 191; ++y)
        for (int x = 0; x < 162; ++x) {
            const QRgb c = large.pixel(2 * x, 2 * y);
            split += large.pixel(2 * x + 1, 2 * y) != c || large.pixel(2 * x, 2 * y + 1) != c ||
                     large.pixel(2 * x + 1, 2 * y + 1) != c;
            blocks.setPixel(x, y, c);
        }
    EXPECT_EQ(split, 0);
    // And the blocks are the picture at 96 dpi, pixel for pixel: the Linux build's.
    {
        auto linux = std::make_unique<Child>(std::vector<std::string>{QUENBY_BINARY}, server->environment());
        ASSERT_EQ(windowAt("Quenby V2", 15s).has_value(), true);
        const QImage linuxPicture = waitForIdlePicture();
        linux->stop(5s);
        EXPECT_EQ(differingPixels(blocks, linuxPicture), 0);
        if (HasFailure()) {
            large.save((folder.path() / "windows-192.png").c_str());
            linuxPicture.save((folder.path() / "linux.png").c_str());
        }
    }

    // The minimize box at twice its place; a press on the strip brings the window back.
    ASSERT_TRUE(
        xdotool({"mousemove", std::to_string(154 + 2 * 147), std::to_string(106 + 2 * 9), "click", "1"}));
    const auto strip = geometryOnceIt("Quenby V2", [&](Geometry g) { return g != moved; });
    ASSERT_TRUE(strip && *strip != moved) << "the window was not minimized";
    ASSERT_TRUE(xdotool({"mousemove", std::to_string(strip->x + strip->width / 2),
                         std::to_string(strip->y + strip->height / 2), "click", "1"}));
    EXPECT_EQ(geometryOnceIt("Quenby V2", [&](Geometry g) { return g == moved; }), moved);

    // STOP at twice its place is the exit action: the end sound, then status 0.
    ASSERT_TRUE(xdotool({"mousemove", std::to_string(154 + 2 * 54), std::to_string(106 + 2 * 145), "sleep",
                         "0.2", "click", "1"}));
    EXPECT_EQ(program->waitForExit(30s), 0);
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
