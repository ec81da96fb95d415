// The Debian package as a user gets it: built from debian/ by
// dpkg-buildpackage, passed by lintian and the metadata validator, installed
// by dpkg into a scratch root, run from there on a map elsewhere with the
// sounds it installed, and removed without a file left behind. Skipped where
// Debian's package tools are not installed; lintian and appstreamcli are each
// left out alone when missing. Under CI each of them missing is a failure.
#include "support/needed_tool.h"
#include "support/sounds.h"

#include <gtest/gtest.h>
#include <iostream>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const char *const packagedFiles[] = {
    "usr/bin/quenby",
    "usr/share/quenby/1.wav",
    "usr/share/quenby/2.wav",
    "usr/share/applications/" QUENBY_APPSTREAM_ID ".desktop",
    "usr/share/metainfo/" QUENBY_APPSTREAM_ID ".metainfo.xml",
    "usr/share/man/man1/quenby.1.gz",
    "usr/share/doc/quenby/copyright",
    "usr/share/doc/quenby/changelog.gz",
    "usr/share/icons/hicolor/16x16/apps/quenby.png",
    "usr/share/icons/hicolor/24x24/apps/quenby.png",
    "usr/share/icons/hicolor/32x32/apps/quenby.png",
    "usr/share/icons/hicolor/48x48/apps/quenby.png",
    "usr/share/icons/hicolor/64x64/apps/quenby.png",
    "usr/share/icons/hicolor/128x128/apps/quenby.png",
    "usr/share/icons/hicolor/256x256/apps/quenby.png",
    "usr/share/icons/hicolor/scalable/apps/quenby.svg",
};

// Runs a tool named on PATH, or by its path, to its end.
ProgramRun tool(const std::vector<std::string> &argv, std::chrono::milliseconds limit = 60s,
                const Environment &extraEnv = {})
{
    ProgramOptions options;
    options.extraEnv = extraEnv;
    options.program = argv[0].find('/') == std::string::npos ? findProgram(argv[0]) : argv[0];
    options.args.assign(argv.begin() + 1, argv.end());
    options.limit = limit;
    return runProgram(options);
}

std::string trimmed(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

// The package's one control field, as dpkg-deb reads it.
std::string fieldOf(const fs::path &deb, const std::string &field)
{
    return trimmed(tool({"dpkg-deb", "--field", deb.string(), field}).out);
}

// dpkg working on a root and a package database of the test's own: nothing
// of this machine's own packages is read or touched.
class ScratchRoot {
  public:
    ScratchRoot()
    {
        for (const char *folder : {"root", "admin/updates", "admin/info", "admin/triggers"})
            fs::create_directories(top.path() / folder);
        top.write("admin/status", "");
    }
    const fs::path root() const { return top.path() / "root"; }

    ProgramRun dpkg(std::vector<std::string> args) const
    {
        // The package's dependencies are this machine's libraries, not the
        // scratch root's, and it has no maintainer scripts to run inside it.
        std::vector<std::string> argv = {"dpkg",
                                         "--instdir=" + root().string(),
                                         "--admindir=" + (top.path() / "admin").string(),
                                         "--force-not-root",
                                         "--force-depends",
                                         "--force-script-chrootless"};
        argv.insert(argv.end(), args.begin(), args.end());
        return tool(argv);
    }

  private:
    const TempFolder top;
};

} // namespace

TEST(Package, BuildsFromItsSourcePassesTheChecksInstallsRunsWithItsSoundsAndRemovesCleanly)
{
    QUENBY_NEED_TOOLS({"dpkg", "dpkg"}, {"dpkg-deb", "dpkg"}, {"dpkg-buildpackage", "dpkg-dev"},
                      {"dh", "debhelper"});

    const TempFolder out;
    const ProgramRun built =
        tool({"bash", QUENBY_SOURCE_DIR "/packaging/debian-package.sh", out.path()}, 900s);
    ASSERT_EQ(built.exitStatus, 0) << built.out << built.err;
    const fs::path changes = trimmed(built.out);
    const std::string architecture = trimmed(tool({"dpkg", "--print-architecture"}).out);
    const fs::path deb = out.path() / ("quenby_" QUENBY_VERSION "_" + architecture + ".deb");
    const fs::path debugSymbols = out.path() / ("quenby-dbgsym_" QUENBY_VERSION "_" + architecture + ".deb");
    for (const fs::path &made : {changes, deb, debugSymbols})
        ASSERT_TRUE(fs::is_regular_file(made)) << "no " << made.filename() << " in " << built.out;

    // SDL is loaded when the first sound plays, and the program converts
    // without it; the window's texts are Japanese.
    EXPECT_EQ(fieldOf(deb, "Depends").find("sdl"), std::string::npos) << fieldOf(deb, "Depends");
    const std::string recommends = fieldOf(deb, "Recommends");
    EXPECT_NE(recommends.find("libsdl2-2.0-0 (>= 2.0.18)"), std::string::npos) << recommends;
    EXPECT_NE(recommends.find("fonts-ipafont-gothic"), std::string::npos) << recommends;

    if (toolPresent("lintian", "lintian")) {
        // Its scratch files go into a folder of the test's, which removes them.
        const TempFolder lintScratch;
        const ProgramRun lint =
            tool({"lintian", "--pedantic", "--fail-on", "error,warning", changes.string()}, 300s,
                 {{"TMPDIR", lintScratch.path().string()}});
        EXPECT_EQ(lint.exitStatus, 0) << lint.out << lint.err;
    }

    const ScratchRoot scratch;
    const ProgramRun installed = scratch.dpkg({"--install", deb.string()});
    ASSERT_EQ(installed.exitStatus, 0) << installed.out << installed.err;
    for (const char *file : packagedFiles)
        EXPECT_TRUE(fs::is_regular_file(scratch.root() / file)) << file << " is not in the package";

    if (toolPresent("appstreamcli", "appstream")) {
        const fs::path metainfo =
            scratch.root() / "usr/share/metainfo" / (QUENBY_APPSTREAM_ID ".metainfo.xml");
        // Offline: the screenshot and the home page are not fetched here.
        const ProgramRun valid =
            tool({"appstreamcli", "validate", "--pedantic", "--no-net", metainfo.string()});
        EXPECT_EQ(valid.exitStatus, 0) << valid.out << valid.err;
    }

    // Run from its place in the root, on a map in a folder of its own: the
    // sounds it plays are those the package put beside it.
    const TempFolder work;
    fs::copy_file(QUENBY_EXAMPLES_DIR "/photo.map", work.path() / "photo.map");
    const auto [run, device] =
        convertPlayingToFile(scratch.root() / "usr/bin/quenby", work.path(), "photo.map");
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(readBytes(work.path() / "photo.map.html").rfind("<html>", 0), 0u) << "no page was written";
    for (const char *sound : {"1.wav", "2.wav"}) {
        SCOPED_TRACE(sound);
        const std::string samples = samplesOf(scratch.root() / "usr/share/quenby" / sound);
        ASSERT_GE(samples.size(), 8192u);
        EXPECT_NE(device.find(samples.substr(0, 8192)), std::string::npos) << "it never reached the device";
    }

    const ProgramRun removed = scratch.dpkg({"--purge", "quenby"});
    ASSERT_EQ(removed.exitStatus, 0) << removed.out << removed.err;
    std::vector<std::string> left;
    for (const auto &entry : fs::recursive_directory_iterator(scratch.root()))
        left.push_back(entry.path().lexically_relative(scratch.root()).string());
    EXPECT_TRUE(left.empty()) << left.size() << " entries left, the first " << left.front();
}
