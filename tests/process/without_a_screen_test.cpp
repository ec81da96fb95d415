// The program where nobody sees a screen: without a display, on a Qt platform
// that shows nothing to a person, or with a display that cannot be reached.
// It never waits for an answer or a drop there, nor longer than a moment for a
// display that takes its connection and says nothing; it converts, and writes what
// it has to say on standard error, once.
#include "support/example_map.h"
#include "support/processes.h"
#include "support/silent_server.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

const std::string usage =
    "エラー: マップファイルが指定されていません。画面がないので、ファイルのドロップも待てません。\n"
    "使い方: quenby マップファイル\n";
const std::string missingMap =
    "エラー: マップファイル「missing.map」を開けません（ファイルまたはフォルダーが見つかりません）。\n";
const std::string runsWithoutWindow = "お知らせ: 画面に接続できないので、ウィンドウなしで動きます。\n";

// An X display number that no server answers on this machine.
std::string deadXDisplay()
{
    for (int number = 4000 + ::getpid() % 1000;; ++number)
        if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)))
            return ":" + std::to_string(number);
}

ProgramRun run(const TempFolder &folder, std::vector<std::string> args, Environment env)
{
    ProgramOptions options;
    options.args = std::move(args);
    options.workingDirectory = folder.path();
    options.extraEnv = std::move(env);
    // Far beyond a run that does not wait; a box or a window waiting for a drop would overrun it.
    options.limit = std::chrono::seconds(10);
    return runProgram(options);
}

} // namespace

TEST(WithoutAScreen, NothingToConvertGivesTheUsageAndStatusTwo)
{
    struct Case {
        const char *name;
        std::vector<std::string> args;
        Environment env;
    };
    const Case cases[] = {
        {"no display, no argument", {}, {}},
        {"no display, one empty argument", {""}, {}},
        {"the minimal platform", {}, {{"QT_QPA_PLATFORM", "minimal"}}},
        {"the offscreen platform with options", {}, {{"QT_QPA_PLATFORM", "offscreen:fontconfig"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const ProgramRun ran = run(folder, c.args, c.env);
        EXPECT_FALSE(ran.timedOut) << "it waited";
        EXPECT_EQ(ran.exitStatus, 2);
        EXPECT_EQ(ran.err, usage);
    }
}

TEST(WithoutAScreen, APlatformThatShowsNothingAnswersNoBox)
{
    for (const char *platform : {"offscreen", "minimal", "offscreen:fontconfig", "minimal:enable_fonts"}) {
        SCOPED_TRACE(platform);
        TempFolder folder;
        const ProgramRun ran = run(folder, {"missing.map"}, {{"QT_QPA_PLATFORM", platform}});
        EXPECT_FALSE(ran.timedOut) << "a box waited for an answer";
        EXPECT_EQ(ran.exitStatus, 1);
        EXPECT_EQ(ran.err, missingMap) << "the failure, once";
    }
}

TEST(WithoutAScreen, ADisplayThatCannotBeReachedIsNotedAndTheMapStillConverts)
{
    struct Case {
        const char *name;
        Environment env;
    };
    TempFolder runtime;
    const std::string hungX = deadXDisplay();
    const SilentServer hungXServer("/tmp/.X11-unix/X" + hungX.substr(1));
    const SilentServer hungCompositor(runtime.path() / "quenby-hung");
    ASSERT_TRUE(hungXServer.listening() && hungCompositor.listening());
    const Case cases[] = {
        {"an X display nobody serves", {{"DISPLAY", deadXDisplay()}}},
        {"the X platform chosen, with no display", {{"QT_QPA_PLATFORM", "xcb"}}},
        {"a Wayland socket that is missing",
         {{"WAYLAND_DISPLAY", "quenby-missing"}, {"XDG_RUNTIME_DIR", runtime.path().string()}}},
        {"an X server that takes the connection and never answers", {{"DISPLAY", hungX}}},
        {"a Wayland compositor that takes the connection and never answers",
         {{"WAYLAND_DISPLAY", "quenby-hung"}, {"XDG_RUNTIME_DIR", runtime.path().string()}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.write("photo.map", goodMap);
        const ProgramRun converted = run(folder, {"photo.map"}, c.env);
        EXPECT_EQ(converted.exitStatus, 0);
        EXPECT_EQ(converted.err, runsWithoutWindow);
        EXPECT_EQ(readBytes(folder.path() / "photo.map.html"), goodPage);

        const ProgramRun failed = run(folder, {"missing.map"}, c.env);
        EXPECT_EQ(failed.exitStatus, 1);
        EXPECT_EQ(failed.err, runsWithoutWindow + missingMap);

        const ProgramRun nothing = run(folder, {}, c.env);
        EXPECT_EQ(nothing.exitStatus, 2);
        EXPECT_EQ(nothing.err, runsWithoutWindow + usage);
    }
}
