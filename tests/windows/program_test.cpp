// The built quenby.exe run on real files, as a user's starter runs it: the
// page's bytes, the exit status, standard error and the message boxes, and
// what Windows has in place of the POSIX-only cases (attributes, sharing,
// devices, reserved and forbidden names, long paths). CTest runs them all
// under a locale of code page 1252 and under a Japanese one of code page 932.
#include "program_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

using namespace windows_test;

namespace {

const std::string goodMap =
    "#$ comment\n#$ picture 'photo.gif'\nrect a.html 0,0 80,40\nrect b.html 81,0 161,40\n";
const std::string goodPage =
    "<html>\r\n<img src=photo.gif usemap=#photo border=0 alt=photo>\r\n\r\n<MAP NAME=photo>\r\n"
    "<AREA SHAPE=rect COORDS=0,0,80,40 href=a.html>\r\n"
    "<AREA SHAPE=rect COORDS=81,0,161,40 href=b.html>\r\n</map>\r\n";
// The same map with one more rectangle, so that a page written from it differs.
const std::string otherMap = goodMap + "rect c.html 0,41 161,80\n";

ProgramRun convert(const TempFolder &folder, const std::wstring &arguments, bool captureStandardError = true)
{
    RunOptions options;
    options.arguments = arguments;
    options.workingDirectory = folder.path();
    options.captureStandardError = captureStandardError;
    return runProgram(options);
}

bool contains(const std::wstring &text, const std::string &part)
{
    return text.find(widen(part)) != std::wstring::npos;
}

// A failure as the user meets it: status 1, one box, the same text on
// standard error as one line in UTF-8, and `part` in it.
void expectFailure(const ProgramRun &run, const std::string &part)
{
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, 1u) << run.err;
    ASSERT_EQ(run.boxes.size(), 1u) << run.err;
    EXPECT_TRUE(contains(run.boxes[0], part)) << narrow(run.boxes[0]);
    EXPECT_EQ(run.err, narrow(run.boxes[0]) + "\r\n");
}

std::filesystem::path page(const TempFolder &folder, const std::wstring &mapName)
{
    return folder.path() / (mapName + L".html");
}

} // namespace

TEST(Locale, TheTestsRunUnderTheCodePageOfTheirLocale)
{
    const char *locale = std::getenv("QUENBY_WINE_LOCALE");
    if (!locale)
        GTEST_SKIP() << "no locale named";
    EXPECT_EQ(GetACP(), std::string(locale).starts_with("ja_JP") ? 932u : 1252u) << locale;
}

TEST(Conversion, AGoodMapGivesThePageAndStatusZero)
{
    TempFolder folder;
    folder.write("photo.map", goodMap);
    const ProgramRun run = convert(folder, L"photo.map");
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, 0u) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.boxes.empty());
    EXPECT_EQ(readBytes(page(folder, L"photo.map")), goodPage);
    EXPECT_EQ(folder.names(), (std::vector<std::wstring>{L"photo.map", L"photo.map.html"}));
}

TEST(Conversion, AMapSavedWithAUtf8MarkGivesThePageWithoutIt)
{
    TempFolder folder;
    folder.write("photo.map", "\xEF\xBB\xBF" + goodMap);
    const ProgramRun run = convert(folder, L"photo.map");
    EXPECT_EQ(run.exitStatus, 0u) << run.err;
    EXPECT_TRUE(run.boxes.empty());
    EXPECT_EQ(readBytes(page(folder, L"photo.map")), goodPage);
}

TEST(Conversion, JapaneseNamesWithSpacesArriveWholeWhateverTheCodePage)
{
    TempFolder folder;
    // Characters outside both code pages 1252 and 932 too.
    const std::wstring name = L"地図 の写真 ①✓.map";
    folder.write(name, goodMap);
    const ProgramRun run = convert(folder, name);
    EXPECT_EQ(run.exitStatus, 0u) << run.err;
    EXPECT_EQ(readBytes(page(folder, name)), goodPage);
}

TEST(Conversion, AnAbsolutePathPastMaxPathConverts)
{
    TempFolder folder;
    std::filesystem::path deep;
    while ((folder.path() / deep).wstring().size() < MAX_PATH + 40)
        deep /= std::wstring(40, L'd');
    folder.makeFolders(deep);
    const std::filesystem::path map = folder.path() / deep / L"photo.map";
    folder.write(deep / L"photo.map", goodMap);
    ASSERT_GT(map.wstring().size(), static_cast<size_t>(MAX_PATH));
    ASSERT_EQ(readBytes(map), goodMap);

    const ProgramRun run = convert(folder, map.wstring());
    EXPECT_EQ(run.exitStatus, 0u) << run.err;
    EXPECT_EQ(readBytes(map.wstring() + L".html"), goodPage);
}

TEST(Failures, ShowTheirMessageInABoxAndOnStandardErrorInUtf8)
{
    struct Case {
        const char *name;
        std::string map;
        std::string message;
    };
    const Case cases[] = {
        {"no # header", "x\n'p.gif'\n", "エラー: .mapファイルじゃないみたいだから終了します。"},
        {"no picture name", "#\nno apostrophes\n", "2 行目に、' と ' で囲んだ画像ファイル名がありません"},
        {"picture name without a dot", "#\n'photo'\n", "「photo」に「.」がありません"},
        {"a rectangle without its spaces", "#\n'p.gif'\nrect a.html\n", "3 行目"},
        {"fourteen rectangles",
         "#\n'p.gif'\n" +
             [] {
                 std::string r;
                 for (int i = 0; i < 14; ++i)
                     r += "r a 1,1 2,2\n";
                 return r;
             }(),
         "矩形は 13 個まで"},
        {"UTF-16, as the editor's Unicode saves it", std::string("\xFF\xFE#\0\r\0\n\0", 8),
         "UTF-16 で保存されている"},
        // The box and standard error show the same escape, not U+FFFD and a raw byte.
        {"a byte outside UTF-8", "#\n'p.gif'\nrect\x9b[31m\n", "「rect\\x9B[31m」"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.write("a.map", c.map);
        expectFailure(convert(folder, L"a.map"), c.message);
        EXPECT_FALSE(std::filesystem::exists(page(folder, L"a.map")));
    }
}

TEST(Failures, AMissingFileIsNamedAndWithoutStandardErrorTheBoxStillShows)
{
    TempFolder folder;
    expectFailure(convert(folder, L"missing.map"), "マップファイル「missing.map」を開けません");

    const ProgramRun unseen = convert(folder, L"missing.map", false);
    EXPECT_EQ(unseen.exitStatus, 1u);
    ASSERT_EQ(unseen.boxes.size(), 1u);
    EXPECT_TRUE(contains(unseen.boxes[0], "「missing.map」を開けません"));
}

TEST(EarlierPage, IsKeptWholeWhenAnotherProcessHoldsItOpen)
{
    TempFolder folder;
    folder.write("photo.map", goodMap);
    ASSERT_EQ(convert(folder, L"photo.map").exitStatus, 0u);
    folder.write("photo.map", otherMap);
    // Open without sharing, as an editor that locks its file does.
    HANDLE held = CreateFileW(page(folder, L"photo.map").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const ProgramRun run = convert(folder, L"photo.map");
    CloseHandle(held);
    expectFailure(run, "「photo.map.html」を書き込めません（ほかのプログラムが使っています）");
    EXPECT_EQ(readBytes(page(folder, L"photo.map")), goodPage);
    // No temporary file is left beside it.
    EXPECT_EQ(folder.names(), (std::vector<std::wstring>{L"photo.map", L"photo.map.html"}));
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
            starters.emplace_back([&folder, &run] { run = convert(folder, L"photo.map"); });
        for (auto &starter : starters)
            starter.join();
        for (const auto &run : runs) {
            EXPECT_FALSE(run.timedOut);
            EXPECT_EQ(run.exitStatus, 0u) << run.err;
            EXPECT_TRUE(run.boxes.empty());
        }
        EXPECT_EQ(readBytes(page(folder, L"photo.map")), goodPage);
        EXPECT_EQ(folder.names(), (std::vector<std::wstring>{L"photo.map", L"photo.map.html"}));
    }
}

TEST(EarlierPage, IsKeptWhenItIsReadOnlyAndAReadOnlyMapConverts)
{
    TempFolder folder;
    const auto map = folder.write("photo.map", goodMap);
    ASSERT_TRUE(SetFileAttributesW(map.c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_EQ(convert(folder, L"photo.map").exitStatus, 0u);
    EXPECT_EQ(readBytes(page(folder, L"photo.map")), goodPage);

    ASSERT_TRUE(SetFileAttributesW(map.c_str(), FILE_ATTRIBUTE_NORMAL));
    folder.write("photo.map", otherMap);
    ASSERT_TRUE(SetFileAttributesW(page(folder, L"photo.map").c_str(), FILE_ATTRIBUTE_READONLY));
    expectFailure(convert(folder, L"photo.map"), "「photo.map.html」");
    EXPECT_EQ(readBytes(page(folder, L"photo.map")), goodPage);
    EXPECT_EQ(folder.names(), (std::vector<std::wstring>{L"photo.map", L"photo.map.html"}));
}

TEST(MapFile, HeldOpenWithoutSharingFailsWithItsName)
{
    TempFolder folder;
    const auto map = folder.write("photo.map", goodMap);
    HANDLE held =
        CreateFileW(map.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const ProgramRun run = convert(folder, L"photo.map");
    CloseHandle(held);
    expectFailure(run, "「photo.map」");
    EXPECT_FALSE(std::filesystem::exists(page(folder, L"photo.map")));
}

TEST(Folders, AFolderIsNeitherReadAsAMapNorReplacedByAPage)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / L"folder.map");
    expectFailure(convert(folder, L"folder.map"), "「folder.map」");
    EXPECT_FALSE(std::filesystem::exists(page(folder, L"folder.map")));

    folder.write("photo.map", goodMap);
    std::filesystem::create_directory(page(folder, L"photo.map"));
    expectFailure(convert(folder, L"photo.map"), "「photo.map.html」");
    EXPECT_TRUE(std::filesystem::is_directory(page(folder, L"photo.map")));
}

TEST(Names, DevicesAndReservedNamesFailWithoutHangingOrWriting)
{
    // The devices themselves, and names Windows keeps for devices whatever
    // their extension.
    for (const wchar_t *name : {L"NUL", L"CON", L"AUX", L"COM1", L"nul.map", L"lpt1.map", L"con.map"}) {
        SCOPED_TRACE(narrow(name));
        TempFolder folder;
        const ProgramRun run = convert(folder, name);
        EXPECT_FALSE(run.timedOut);
        EXPECT_EQ(run.exitStatus, 1u) << run.err;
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
    for (const wchar_t *name : {L"photo?map", L"photo.ma*", L"<photo.map>", L"photo.map|"}) {
        SCOPED_TRACE(narrow(name));
        expectFailure(convert(folder, name), "「" + narrow(name) + "」");
        EXPECT_EQ(folder.names(), (std::vector<std::wstring>{L"photo.map"}));
    }
}
