// The built program run on real files as a user runs it, on either system:
// the page's bytes, the exit status, standard error and, where the program
// shows them, its message boxes. The Windows build runs this very table under
// Wine; each system's own cases live beside it.
#include "support/example_map.h"
#include "support/failure_shown.h"
#include "support/program_run.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const std::string earlierPage = "<html>\r\n<!-- the earlier page -->\r\n</map>\r\n";

ProgramRun convert(const TempFolder &folder, std::vector<std::string> args)
{
    ProgramOptions options;
    options.args = std::move(args);
    options.workingDirectory = folder.path();
    return runProgram(options);
}

} // namespace

TEST(Conversion, AGoodMapGivesThePageAndStatusZero)
{
    TempFolder folder;
    folder.write("photo.map", goodMap);
    const ProgramRun run = convert(folder, {"photo.map"});
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.boxes.empty());
    EXPECT_EQ(readBytes(folder.path() / "photo.map.html"), goodPage);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"photo.map", "photo.map.html"}));
}

TEST(Conversion, TheWholeCommandLineIsOnePathWhateverItsCharacters)
{
    struct Case {
        const char *name;
        std::vector<std::string> args;
        std::string file;
    };
    const Case cases[] = {
        {"two arguments join with their space", {"my", "photo.map"}, "my photo.map"},
        // Characters outside both code pages 1252 and 932 too.
        {"Japanese names with spaces", {"地図 の写真 ①✓.map"}, "地図 の写真 ①✓.map"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.write(fromUtf8(c.file), goodMap);
        const ProgramRun run = convert(folder, c.args);
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(readBytes(folder.path() / fromUtf8(c.file + ".html")), goodPage);
    }
}

TEST(Conversion, AMapSavedWithAUtf8MarkGivesThePageWithoutIt)
{
    TempFolder folder;
    folder.write("photo.map", std::string("\xEF\xBB\xBF") + goodMap);
    const ProgramRun run = convert(folder, {"photo.map"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(run.boxes.empty());
    EXPECT_EQ(readBytes(folder.path() / "photo.map.html"), goodPage);
}

TEST(Failures, NameTheirFaultAndLeaveThePageAsItWas)
{
    const std::string headerRefusal = "エラー: .mapファイルじゃないみたいだから終了します。";
    struct Case {
        const char *name;
        std::string map; // the map file's bytes; empty: there is none
        std::string message;
    };
    const Case cases[] = {
        {"a missing file", "",
         "マップファイル「a.map」を開けません（ファイルまたはフォルダーが見つかりません）"},
        {"no # header", "x\n'p.gif'\n", headerRefusal},
        {"no picture name", "#\nno apostrophes\n",
         "「a.map」の 2 行目に、' と ' で囲んだ画像ファイル名がありません"},
        {"a picture name without a dot", "#\n'photo'\n",
         "の 2 行目の画像ファイル名「photo」に「.」がありません"},
        {"a rectangle without its spaces", "#\n'p.gif'\nrect a.html\n", "「a.map」の 3 行目の矩形は"},
        {"fourteen rectangles", "#\n'p.gif'\n" + lines(14, "r a 1,1 2,2"),
         "矩形は 13 個までです（16 行目が 14 個目）"},
        {"UTF-16, as the editor's Unicode saves it", std::string("\xFF\xFE#\0\r\0\n\0", 8),
         "UTF-16 で保存されている"},
        // The box and standard error show the same escape, not U+FFFD and a raw byte.
        {"a byte outside UTF-8", "#\n'p.gif'\nrect\x9b[31m\n", "「rect\\x9B[31m」"},
    };
    for (const auto &c : cases) {
        for (const bool earlier : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (earlier ? ", an earlier page standing" : ", no page before"));
            TempFolder folder;
            if (!c.map.empty())
                folder.write("a.map", c.map);
            if (earlier)
                folder.write("a.map.html", earlierPage);
            const auto before = folder.names();
            expectFailureShown(convert(folder, {"a.map"}), c.message);
            // Nothing appears or goes: no page, and no temporary file left behind.
            EXPECT_EQ(folder.names(), before);
            if (earlier) {
                EXPECT_EQ(readBytes(folder.path() / "a.map.html"), earlierPage);
            }
        }
    }
}
