// Runs without a person, as a script, a build or a Makefile rule makes them:
// the page is written, the run ends with its status, nothing is played and
// nothing is said on success; the same where the screen the user chose
// cannot be opened. Whether the run waited is the benchmark's to measure.
#include "support/example_map.h"
#include "support/processes.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const std::string runsWithoutWindow = "お知らせ: 画面に接続できないので、ウィンドウなしで動きます。\n";

struct Played {
    ProgramRun run;
    bool deviceOpened = false;
};

// A run whose sound device, if it ever opened one, would leave its file behind.
Played convert(const TempFolder &folder, const std::string &map, Environment env = {})
{
    const fs::path device = folder.path() / "device.raw";
    ProgramOptions options;
    options.args = {map};
    options.workingDirectory = folder.path();
    options.extraEnv = std::move(env);
    options.extraEnv["SDL_AUDIODRIVER"] = "disk";
    options.extraEnv["SDL_DISKAUDIOFILE"] = device.string();
    options.limit = std::chrono::seconds(10);
    Played played{runProgram(options), false};
    played.deviceOpened = fs::exists(device);
    return played;
}

} // namespace

TEST(Headless, ThePageIsWrittenSilentlyWithStatusZeroAndNoSound)
{
    struct Case {
        const char *name;
        Environment env;
    };
    const Case cases[] = {
        {"no display", {}},
        {"the offscreen platform", {{"QT_QPA_PLATFORM", "offscreen"}}},
        {"the minimal platform with options", {{"QT_QPA_PLATFORM", "minimal:enable_fonts"}}},
        {"a screen for Vulkan surfaces, which shows no window", {{"QT_QPA_PLATFORM", "vkkhrdisplay"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.write("photo.map", goodMap);
        const Played played = convert(folder, "photo.map", c.env);
        ASSERT_FALSE(played.run.timedOut);
        EXPECT_EQ(played.run.exitStatus, 0);
        EXPECT_EQ(played.run.err, "");
        EXPECT_EQ(played.run.out, "");
        EXPECT_EQ(readBytes(folder.path() / "photo.map.html"), goodPage);
        EXPECT_FALSE(played.deviceOpened) << "a sound was played";
    }
}

TEST(Headless, AFailureEndsWithItsMessageAndStatusOneAndNoSound)
{
    TempFolder folder;
    folder.write("plain.map", "no header\n'p.gif'\n");
    struct Case {
        const char *map;
        std::string message;
    };
    const Case cases[] = {
        {"plain.map", "エラー: .mapファイルじゃないみたいだから終了します。\n"},
        {"missing.map",
         "エラー: マップファイル「missing.map」を開けません（ファイルまたはフォルダーが見つかりません）。\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.map);
        const Played played = convert(folder, c.map);
        ASSERT_FALSE(played.run.timedOut);
        EXPECT_EQ(played.run.exitStatus, 1);
        EXPECT_EQ(played.run.err, c.message);
        EXPECT_FALSE(played.deviceOpened) << "a sound was played";
    }
}

TEST(Headless, NoToolkitLibraryIsLoaded)
{
    // A toolkit library that cannot be loaded at all stands first on the
    // loader's path: a run that loaded it would fail or fall back with a note.
    TempFolder folder;
    folder.write("libs/libQt6Core.so.6", "not a library");
    folder.write("libs/libQt6Gui.so.6", "not a library");
    folder.write("libs/libQt6Widgets.so.6", "not a library");
    folder.write("photo.map", goodMap);
    const Played played =
        convert(folder, "photo.map", {{"LD_LIBRARY_PATH", (folder.path() / "libs").string()}});
    EXPECT_EQ(played.run.exitStatus, 0);
    EXPECT_EQ(played.run.err, "");
    EXPECT_EQ(readBytes(folder.path() / "photo.map.html"), goodPage);
}

TEST(Headless, AChosenScreenThatCannotOpenIsNotedAndTheMapStillConverts)
{
    // No device of the machine is named: a frame buffer that is not there, and
    // a DRM screen whose configuration names a device that is not there.
    for (const char *platform : {"linuxfb:fb=/nonexistent/fb0", "eglfs"}) {
        SCOPED_TRACE(platform);
        TempFolder folder;
        folder.write("photo.map", goodMap);
        const fs::path kms = folder.write("kms.json", R"({"device": "/nonexistent/card0"})");
        const Played played = convert(folder, "photo.map",
                                      {{"QT_QPA_PLATFORM", platform},
                                       {"QT_QPA_EGLFS_INTEGRATION", "eglfs_kms"},
                                       {"QT_QPA_EGLFS_KMS_CONFIG", kms.string()}});
        ASSERT_FALSE(played.run.timedOut);
        EXPECT_EQ(played.run.signal, 0) << "the toolkit ended it";
        EXPECT_EQ(played.run.exitStatus, 0);
        EXPECT_EQ(played.run.err, runsWithoutWindow);
        EXPECT_EQ(readBytes(folder.path() / "photo.map.html"), goodPage);
        EXPECT_FALSE(played.deviceOpened) << "a sound was played";
    }
}
