// The built quenby.exe run on real files, as a user's starter runs it: what
// Windows has in place of the POSIX-only cases (attributes, sharing, devices,
// reserved and forbidden names, long paths); the cases both systems share
// are the conversion table's. CTest runs them all under a locale of code page
// 1252 and under a Japanese one of code page 932.
#include "support/example_map.h"
#include "support/failure_shown.h"
#include "support/program_run.h"
#include "support/windows_text.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

// The example map with one more rectangle, so that a page written from it differs.
const std::string otherMap = std::string(goodMap) + "rect c.html 0,41 161,80\n";

ProgramRun convert(const TempFolder &folder, const std::string &arguments, bool keepErrors = true)
{
    ProgramOptions options;
    options.args = {arguments};
    options.workingDirectory = folder.path();
    options.keepErrors = keepErrors;
    return runProgram(options);
}

std::filesystem::path page(const TempFolder &folder, const std::string &mapName)
{
    return folder.path() / fromUtf8(mapName + ".html");
}

} // namespace

TEST(Locale, TheTestsRunUnderTheCodePageOfTheirLocale)
{
    const char *locale = std::getenv("QUENBY_WINE_LOCALE");
    if (!locale)
        GTEST_SKIP() << "no locale named";
    EXPECT_EQ(GetACP(), std::string(locale).starts_with("ja_JP") ? 932u : 1252u) << locale;
}

TEST(Conversion, AnAbsolutePathPastMaxPathConverts)
{
    TempFolder folder;
    std::filesystem::path deep;
    while ((folder.path() / deep).wstring().size() < MAX_PATH + 40)
        deep /= std::wstring(40, L'd');
    const std::filesystem::path map = folder.write(deep / L"photo.map", goodMap);
    ASSERT_GT(map.wstring().size(), static_cast<size_t>(MAX_PATH));
    ASSERT_EQ(readBytes(map), goodMap);

    const ProgramRun run = convert(folder, utf8Of(map));
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(readBytes(map.wstring() + L".html"), goodPage);
}

TEST(Failures, WithoutStandardErrorTheBoxStillShows)
{
    TempFolder folder;
    const ProgramRun unseen = convert(folder, "missing.map", false);
    EXPECT_EQ(unseen.exitStatus, 1);
    ASSERT_EQ(unseen.boxes.size(), 1u);
    EXPECT_NE(unseen.boxes[0].find("「missing.map」を開けません"), std::string::npos) << unseen.boxes[0];
}

TEST(EarlierPage, IsKeptWholeWhenAnotherProcessHoldsItOpen)
{
    TempFolder folder;
    folder.write("photo.map", goodMap);
    ASSERT_EQ(convert(folder, "photo.map").exitStatus, 0);
    folder.write("photo.map", otherMap);
    // Open without sharing, as an editor that locks its file does.
    HANDLE held = CreateFileW(page(folder, "photo.map").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const ProgramRun run = convert(folder, "photo.map");
    CloseHandle(held);
    expectFailureShown(run, "「photo.map.html」を書き込めません（ほかのプログラムが使っています）");
    EXPECT_EQ(readBytes(page(folder, "photo.map")), goodPage);
    // No temporary file is left beside it.
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"photo.map", "photo.map.html"}));
}

TEST(EarlierPage, RunsStartedAtOnceOnOneMapAllWriteThePage)
{
    // Each run moves its page over the one another run has just put there.
    constexpr int rounds = 4;
    constexpr int runsAtOnce = 8;
    TempFolder folder;
    folder.write("photo.map", goodMap);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<ProgramRun> runs(runsAtOnce);
        std::vector<std::thread> starters;
        for (auto &run : runs)
            starters.emplace_back([&folder, &run] { run = convert(folder, "photo.map"); });
        for (auto &starter : starters)
            starter.join();
        for (const auto &run : runs) {
            EXPECT_FALSE(run.timedOut);
            EXPECT_EQ(run.exitStatus, 0) << run.err;
            EXPECT_TRUE(run.boxes.empty());
        }
        EXPECT_EQ(readBytes(page(folder, "photo.map")), goodPage);
        EXPECT_EQ(folder.names(), (std::vector<std::string>{"photo.map", "photo.map.html"}));
    }
}

TEST(EarlierPage, IsKeptWhenItIsReadOnlyAndAReadOnlyMapConverts)
{
    TempFolder folder;
    const auto map = folder.write("photo.map", goodMap);
    ASSERT_TRUE(SetFileAttributesW(map.c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_EQ(convert(folder, "photo.map").exitStatus, 0);
    EXPECT_EQ(readBytes(page(folder, "photo.map")), goodPage);

    ASSERT_TRUE(SetFileAttributesW(map.c_str(), FILE_ATTRIBUTE_NORMAL));
    folder.write("photo.map", otherMap);
    ASSERT_TRUE(SetFileAttributesW(page(folder, "photo.map").c_str(), FILE_ATTRIBUTE_READONLY));
    expectFailureShown(convert(folder, "photo.map"), "「photo.map.html」");
    EXPECT_EQ(readBytes(page(folder, "photo.map")), goodPage);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"photo.map", "photo.map.html"}));
}

TEST(MapFile, HeldOpenWithoutSharingFailsWithItsName)
{
    TempFolder folder;
    const auto map = folder.write("photo.map", goodMap);
    HANDLE held =
        CreateFileW(map.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const ProgramRun run = convert(folder, "photo.map");
    CloseHandle(held);
    expectFailureShown(run, "「photo.map」");
    EXPECT_FALSE(std::filesystem::exists(page(folder, "photo.map")));
}

TEST(Folders, AFolderIsNeitherReadAsAMapNorReplacedByAPage)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / L"folder.map");
    expectFailureShown(convert(folder, "folder.map"), "「folder.map」");
    EXPECT_FALSE(std::filesystem::exists(page(folder, "folder.map")));

    folder.write("photo.map", goodMap);
    std::filesystem::create_directory(page(folder, "photo.map"));
    expectFailureShown(convert(folder, "photo.map"), "「photo.map.html」");
    EXPECT_TRUE(std::filesystem::is_directory(page(folder, "photo.map")));
}

TEST(Names, DevicesAndReservedNamesFailWithoutHangingOrWriting)
{
    // The devices themselves, and names Windows keeps for devices whatever
    // their extension.
    for (const char *name : {"NUL", "CON", "AUX", "COM1", "nul.map", "lpt1.map", "con.map"}) {
        SCOPED_TRACE(name);
        TempFolder folder;
        const ProgramRun run = convert(folder, name);
        EXPECT_FALSE(run.timedOut);
        EXPECT_EQ(run.exitStatus, 1) << run.err;
        EXPECT_EQ(run.boxes.size(), 1u);
        EXPECT_TRUE(folder.names().empty());
    }
}

TEST(Names, CharactersWindowsForbidsFailWithTheNameAsGiven)
{
    TempFolder folder;
    folder.write("photo.map", goodMap);
    // Each would reach photo.map if a character were dropped or taken as a
    // pattern. Double quotes are the shell's, taken off before the name is
    // read (command_line_run_test.cpp).
    for (const std::string name : {"photo?map", "photo.ma*", "<photo.map>", "photo.map|"}) {
        SCOPED_TRACE(name);
        expectFailureShown(convert(folder, name), "「" + name + "」");
        EXPECT_EQ(folder.names(), (std::vector<std::string>{"photo.map"}));
    }
}
