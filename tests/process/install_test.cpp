// This build installed into a folder of the test's own: every file lands where
// a desktop looks for it, and the installed program, run on a map elsewhere,
// plays the sounds it finds in its installed data folder.
#include "support/needed_tool.h"
#include "support/sounds.h"

#include <gtest/gtest.h>
#include <iostream>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const char *const installedFiles[] = {
    "bin/quenby",
    "share/quenby/1.wav",
    "share/quenby/2.wav",
    "share/icons/hicolor/32x32/apps/quenby.png",
    "share/icons/hicolor/scalable/apps/quenby.svg",
    "share/applications/" QUENBY_APPSTREAM_ID ".desktop",
    "share/metainfo/" QUENBY_APPSTREAM_ID ".metainfo.xml",
    "share/man/man1/quenby.1.gz",
    "share/doc/quenby/copyright",
};

ProgramRun install(const fs::path &prefix)
{
    ProgramOptions options;
    options.program = QUENBY_CMAKE_COMMAND;
    options.args = {"--install", QUENBY_BUILD_DIR, "--prefix", prefix.string()};
    options.limit = 60s;
    return runProgram(options);
}

} // namespace

// One test, so that one install at a time writes the build's install manifest.
TEST(Install, TheTreeIsWholeAndItsProgramPlaysTheInstalledSounds)
{
    const TempFolder prefix;
    const ProgramRun installed = install(prefix.path());
    ASSERT_EQ(installed.exitStatus, 0) << installed.out << installed.err;
    for (const char *file : installedFiles)
        EXPECT_TRUE(fs::is_regular_file(prefix.path() / file)) << file << " is not installed";

    const fs::path desktopEntry = prefix.path() / "share/applications/" QUENBY_APPSTREAM_ID ".desktop";
    if (toolPresent("desktop-file-validate", "desktop-file-utils")) {
        ProgramOptions validate;
        validate.program = findProgram("desktop-file-validate");
        validate.args = {desktopEntry.string()};
        const ProgramRun run = runProgram(validate);
        EXPECT_EQ(run.exitStatus, 0) << run.out << run.err;
    }

    // Neither the folder it runs in nor its own folder holds a sound, so what
    // it plays comes from the data folder it finds from its own place.
    ASSERT_FALSE(fs::exists(prefix.path() / "bin/1.wav"));
    const TempFolder work;
    fs::copy_file(QUENBY_EXAMPLES_DIR "/photo.map", work.path() / "photo.map");
    const auto [run, device] = convertPlayingToFile(prefix.path() / "bin/quenby", work.path(), "photo.map");
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(readBytes(work.path() / "photo.map.html").rfind("<html>", 0), 0u) << "no page was written";

    for (const char *sound : {"1.wav", "2.wav"}) {
        SCOPED_TRACE(sound);
        const std::string samples = samplesOf(prefix.path() / "share/quenby" / sound);
        ASSERT_GE(samples.size(), 8192u);
        // The end sound may cut the start sound short, so the first 4096
        // samples of each stand for it: far too many to turn up by chance.
        EXPECT_NE(device.find(samples.substr(0, 8192)), std::string::npos) << "it never reached the device";
    }
}
