// The program on a Wayland desktop that offers XWayland, as weston's headless
// desktop does: it runs its window through X11, where the window can ask for
// its place and keep off the task bar. Skipped where weston or Xwayland is not
// installed.
#include "support/example_map.h"
#include "support/needed_tool.h"
#include "support/processes.h"

#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The display in weston's "xserver listening on display :N" line, or nothing.
std::string xDisplayIn(const std::string &log)
{
    const std::string listening = "xserver listening on display :";
    const auto at = log.find(listening);
    if (at == std::string::npos)
        return {};
    const auto digits = at + listening.size();
    const auto end = log.find_first_not_of("0123456789", digits);
    if (end == digits || end == std::string::npos)
        return {};
    return ":" + log.substr(digits, end - digits);
}

// A headless weston with XWayland, on a socket in a runtime folder of its own.
class WaylandDesktop {
  public:
    WaylandDesktop()
    {
        const fs::path log = runtime.path() / "weston.log";
        compositor = std::make_unique<Child>(
            std::vector<std::string>{"weston", "--backend=headless-backend.so", "--xwayland", "--idle-time=0",
                                     "--socket=" + socket, "--log=" + log.string()},
            environmentWith({{"XDG_RUNTIME_DIR", runtime.path().string()}}));
        // weston names the X display it opened for XWayland in its log.
        for (int tries = 0; tries < 200 && xDisplay.empty() && compositor->running(); ++tries) {
            std::this_thread::sleep_for(50ms);
            xDisplay = xDisplayIn(fs::exists(log) ? readBytes(log) : std::string());
        }
    }
    ~WaylandDesktop() { compositor->stop(2s); }
    WaylandDesktop(const WaylandDesktop &) = delete;
    WaylandDesktop &operator=(const WaylandDesktop &) = delete;

    bool started() const { return !xDisplay.empty(); }

    // What a program started on this desktop finds: both displays, no platform chosen.
    Environment session() const
    {
        return environmentWith({{"XDG_RUNTIME_DIR", runtime.path().string()},
                                {"WAYLAND_DISPLAY", socket},
                                {"DISPLAY", xDisplay},
                                {"XDG_SESSION_TYPE", "wayland"},
                                {"SDL_AUDIODRIVER", "dummy"}});
    }

  private:
    const TempFolder runtime; // made private to its owner, as a runtime folder must be
    const std::string socket = "quenby-test";
    std::unique_ptr<Child> compositor;
    std::string xDisplay;
};

} // namespace

TEST(WaylandDesktop, TheWindowRunsThroughXWaylandAndAsksForItsPlace)
{
    QUENBY_NEED_TOOLS({"weston", "weston"}, {"Xwayland", "xwayland"}, {"xprop", "x11-utils"});
    const WaylandDesktop desktop;
    if (!desktop.started())
        GTEST_SKIP() << "weston's headless desktop with XWayland did not start here";

    // Without a map file the window stays up, waiting for a drop.
    Child program({QUENBY_BINARY}, desktop.session());
    // The window may stand on the display a moment before its hints are set,
    // and xprop reports a property that is not there yet as found empty.
    std::optional<std::string> hints;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (program.running() && std::chrono::steady_clock::now() < deadline) {
        hints = runTool({"xprop", "-name", "Quenby V2", "WM_NORMAL_HINTS"}, desktop.session());
        if (hints && hints->find("user specified location:") != std::string::npos)
            break;
        std::this_thread::sleep_for(50ms);
    }
    // Found on the X display at all, the window is an X11 one: on Wayland
    // itself it would not be there.
    ASSERT_TRUE(hints) << "no window on XWayland";
    // Where it then lies is the desktop's to decide (weston's own shell places
    // every window); what the window can do is ask.
    EXPECT_NE(hints->find("user specified location: 277, 203"), std::string::npos) << *hints;
    EXPECT_TRUE(program.running());
    program.stop(2s);
}

TEST(WaylandDesktop, AnXDisplayThatIsGoneLeavesTheWayToTheCompositor)
{
    QUENBY_NEED_TOOLS({"weston", "weston"}, {"Xwayland", "xwayland"});
    const WaylandDesktop desktop;
    if (!desktop.started())
        GTEST_SKIP() << "weston's headless desktop with XWayland did not start here";
    const TempFolder folder;
    folder.write("photo.map", goodMap);
    // X is tried first and cannot be used at once; the window then runs on
    // Wayland itself, so no note says that the screen could not be used.
    Environment env = desktop.session();
    for (int number = 4000 + ::getpid() % 1000;; ++number)
        if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(number))) {
            env["DISPLAY"] = ":" + std::to_string(number);
            break;
        }
    Child program({QUENBY_BINARY, "photo.map"}, env, StartOptions{folder.path(), {}, true});
    ASSERT_TRUE(program.finish(30s)) << "still running";
    EXPECT_EQ(program.exitStatus(), 0);
    EXPECT_EQ(program.errors(), "");
    EXPECT_EQ(readBytes(folder.path() / "photo.map.html"), goodPage);
}
