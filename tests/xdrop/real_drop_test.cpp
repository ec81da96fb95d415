// Real drops between two processes on an X server of the test's own: our drag
// source drags files onto the built program's window, driven by xdotool as a
// user drives the mouse. No window manager is needed for the drag protocol.
#include "support/example_map.h"
#include "support/needed_tool.h"
#include "support/x_server.h"

#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Where the drag source's window sits on the screen, clear of the program's.
const int sourceX = 500, sourceY = 400;

using Point = ScreenPoint;

class RealDrop : public testing::Test {
  protected:
    void SetUp() override
    {
        QUENBY_NEED_TOOLS({"Xvfb", "xvfb"}, {"xdotool", "xdotool"});
        server = std::make_unique<XServer>();
        ASSERT_TRUE(server->started()) << "Xvfb did not start";
    }

    std::string map(const std::string &name) const { return folder.write(name, goodMap).string(); }

    std::optional<ScreenPoint> windowAt(const std::string &title) const { return server->windowAt(title); }

    // Starts the program without an argument and waits for its window.
    std::unique_ptr<Child> startProgram()
    {
        auto program = std::make_unique<Child>(std::vector<std::string>{QUENBY_BINARY}, server->environment(),
                                               StartOptions{.workingDirectory = folder.path()});
        const auto at = windowAt("Quenby V2");
        EXPECT_TRUE(at) << "the window was not shown";
        if (at)
            panel = {at->x + 81, at->y + 100};
        return program;
    }

    // Drags `files` from a new drag source onto the panel and lets go there:
    // "dropped" when the window took the drop, "refused" otherwise. The source
    // lives on with the test: the window asks it for the names after the drop.
    std::string drag(const std::vector<std::string> &files)
    {
        std::vector<std::string> argv{DRAG_SOURCE_BINARY, std::to_string(sourceX), std::to_string(sourceY)};
        argv.insert(argv.end(), files.begin(), files.end());
        Child &source = *sources.emplace_back(std::make_unique<Child>(argv, server->environment()));
        if (!source.waitForLine("ready", 15s) || !windowAt("drag source"))
            return "no drag source";
        const std::string x = std::to_string(panel.x), y = std::to_string(panel.y);
        const auto moved = server->run({"xdotool",
                                        "mousemove",
                                        std::to_string(sourceX + 30),
                                        std::to_string(sourceY + 30),
                                        "mousedown",
                                        "1",
                                        "sleep",
                                        "0.1",
                                        "mousemove",
                                        x,
                                        y,
                                        "sleep",
                                        "0.1",
                                        "mousemove",
                                        std::to_string(panel.x + 2),
                                        std::to_string(panel.y + 2),
                                        "sleep",
                                        "0.1",
                                        "mouseup",
                                        "1"});
        if (!moved)
            return "xdotool failed";
        if (source.waitForLine("dropped", 10s))
            return "dropped";
        return "refused";
    }

    TempFolder folder;
    std::unique_ptr<XServer> server;
    std::vector<std::unique_ptr<Child>> sources;
    Point panel;
};

} // namespace

TEST_F(RealDrop, TheLastFileOfADropIsConvertedAndTheProgramEndsByItself)
{
    struct Case {
        const char *name;
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {"one file", {map("one.map")}},
        {"two files, spaces and Japanese", {map("first.map"), map("地図 の フォルダー/日本語 の 名前.map")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto program = startProgram();
        ASSERT_EQ(drag(c.files), "dropped");
        EXPECT_EQ(program->waitForExit(30s), 0) << "the crank turns seven times, then the program ends";
        EXPECT_EQ(readBytes(c.files.back() + ".html"), goodPage);
        for (std::size_t i = 0; i + 1 < c.files.size(); ++i)
            EXPECT_FALSE(fs::exists(c.files[i] + ".html")) << "only the last file is converted";
    }
}

TEST_F(RealDrop, ASecondDropWhileTheCrankTurnsIsConvertedToo)
{
    const std::string first = map("first.map"), second = map("second one/二つ目.map");
    auto program = startProgram();
    ASSERT_EQ(drag({first}), "dropped");
    const std::string outcome = drag({second});
    // The program ends by itself about 1.4 s after the first drop; a machine
    // slower than that cannot show the second drop at all.
    if (outcome != "dropped" && !program->running())
        GTEST_SKIP() << "the program had ended before the second drag arrived";
    ASSERT_EQ(outcome, "dropped");
    EXPECT_EQ(program->waitForExit(30s), 0);
    EXPECT_EQ(readBytes(first + ".html"), goodPage);
    EXPECT_EQ(readBytes(second + ".html"), goodPage);
}
