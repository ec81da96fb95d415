/*
 * Feeds map bytes to the read step and checks what it leaves in a WorkingState. Text held in
 * memory goes in through readMapText, or through a TextSource where block size or size hint
 * matters; the test of paths that cannot be read calls readMapFile instead. Lines land in mapLines
 * from index 0, and those taken as rectangles also go into stagingSlots, with ALL holding the
 * index of the last one. Slots without a rectangle read "Text2", which the tests use to see where
 * staging stopped. Failures are compared by kind and by the facts they carry.
 */
#include "convert/failure.h"
#include "map_text.h"
#include "support/example_map.h"
#include "support/expect_failure.h"

#include <filesystem>
#include <gtest/gtest.h>

using quenby::Failure;
using quenby::FailureKind;
using quenby::WorkingState;
using namespace std::string_literals;

// A line ends at LF or at the end of the file, and at most one CR is dropped before that end.
// Staging looks at the very first byte, which must be a lower-case r, so a leading space or an R
// keeps a line out of the slots while it still counts as a line.
TEST(MapReader, LineEndsAndWhichLinesAreStaged)
{
    struct Case {
        const char *name;
        std::string text;
        std::vector<std::string> expectedLines;
        // The lines among expectedLines that must also be staged, in file order.
        std::vector<std::string> expectedStaged;
    };
    const Case cases[] = {
        {"lf", "#\n'a.gif'\nrect a 1,2 3,4\n", {"#", "'a.gif'", "rect a 1,2 3,4"}, {"rect a 1,2 3,4"}},
        {"crlf",
         "#\r\n'a.gif'\r\nrect a 1,2 3,4\r\n",
         {"#", "'a.gif'", "rect a 1,2 3,4"},
         {"rect a 1,2 3,4"}},
        {"last line without line end", "#\nr a 1,2 3,4", {"#", "r a 1,2 3,4"}, {"r a 1,2 3,4"}},
        {"lone cr stays in the line", "#\rrect\n", {"#\rrect"}, {}},
        {"a cr that ends the file ends the line", "#\r\n'a.gif'\r", {"#", "'a.gif'"}, {}},
        {"only the last cr before a line end goes", "#\r\r\nx\r\r", {"#\r", "x\r"}, {}},
        {"upper-case R and a leading space are not rectangles",
         "R a 1,2 3,4\n r a 1,2 3,4\n\n",
         {"R a 1,2 3,4", " r a 1,2 3,4", ""},
         {}},
        {"line 1 may be both picture line and rectangle",
         "#\nr 'a.gif' 1,2 3,4\n",
         {"#", "r 'a.gif' 1,2 3,4"},
         {"r 'a.gif' 1,2 3,4"}},
        {"nul bytes are kept", "#\0x\nr a\0 1 2\n"s, {"#\0x"s, "r a\0 1 2"s}, {"r a\0 1 2"s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WorkingState state;
        readMapText(c.text, state);
        for (std::size_t i = 0; i < c.expectedLines.size(); ++i)
            EXPECT_EQ(state.mapLines[i], c.expectedLines[i]) << "line " << i;
        // One entry past the expected lines must still be empty, so a line end that closes the
        // file does not start another line with text in it.
        EXPECT_EQ(state.mapLines[c.expectedLines.size()], "");
        for (std::size_t k = 0; k < c.expectedStaged.size(); ++k)
            EXPECT_EQ(state.stagingSlots[k], c.expectedStaged[k]);
        // The first slot after the staged ones must keep its "Text2", which shows that no further
        // line was staged.
        EXPECT_EQ(state.stagingSlots[c.expectedStaged.size()], "Text2");
        // ALL is an index and not a count: two staged rectangles would give 1. None and one both
        // give 0, and only slot 0 tells those two apart.
        EXPECT_EQ(state.ALL, c.expectedStaged.empty() ? 0 : static_cast<int>(c.expectedStaged.size()) - 1);
    }
}

// The last allowed line has index 100 and the last allowed rectangle index 12; one more of either
// must fail. The passing reads come first, so that a limit set one too low is caught as well.
TEST(MapReader, LimitsOfLinesAndRectangles)
{
    WorkingState state;
    readMapText(lines(101, "#"), state);
    EXPECT_EQ(state.mapLines[100], "#");

    readMapText(lines(13, "r a 1,2 3,4"), state);
    EXPECT_EQ(state.ALL, 12);
    EXPECT_EQ(state.stagingSlots[12], "r a 1,2 3,4");

    struct Case {
        const char *name;
        std::string text;
        FailureKind kind;
        int line; // the line the limit is passed on, where the failure names it
        int limit;
    };
    const Case failing[] = {
        {"a 102nd line", lines(102, "#"), FailureKind::tooManyLines, 0, 101},
        {"a 102nd line of one byte without a line end", lines(101, "#") + "x", FailureKind::tooManyLines, 0,
         101},
        {"a 14th rectangle", lines(14, "r a 1,2 3,4"), FailureKind::tooManyRectangles, 14, 13},
        {"a 14th rectangle after two other lines", "#\n'a.gif'\n" + lines(14, "r a 1,2 3,4"),
         FailureKind::tooManyRectangles, 16, 13},
        // The 102nd line is met first: both limits are passed on it.
        {"first limit met wins", lines(101, "#") + lines(14, "r a 1,2 3,4"), FailureKind::tooManyLines, 0,
         101},
    };
    for (const auto &c : failing) {
        SCOPED_TRACE(c.name);
        // All cases share one state, so each read starts from whatever the failed read before it
        // left there.
        EXPECT_TRUE(failsAs([&] { readMapText(c.text, state, "limits.map"); }, c.kind,
                            {.path = "limits.map", .line = c.line, .limit = c.limit}));
    }
}

// The hint may be absent, right, too small or far too large, and the lines must come out the same.
// It can help to choose a buffer size, but the end of the text has to come from the reads
// themselves.
TEST(MapReader, TheLinesAreTheSameWhateverTheSourceSaysOfItsSize)
{
    // Lines longer than the first room the read makes without a size, and a
    // last line without a line end.
    const std::string link(300 << 10, 'x');
    const std::string text = mapOf({"#", "'p.gif'", "r " + link + " 1,1 2,2", "# note"}) + "r b 3,3 4,4";
    struct Case {
        const char *name;
        // 0 stands for a source that does not know its size, which is also the default of
        // TextSource.
        std::uint64_t hint;
    };
    const Case cases[] = {
        {"no size", 0},
        {"its size", text.size()},
        {"smaller: the file grew since it was opened", 100},
        {"larger: the file shrank", text.size() * 3},
        {"more than any memory holds, as a sparse file may say", std::uint64_t{1} << 60},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WorkingState state;
        TextSource source(text, 64 << 10, c.hint);
        quenby::readMapFrom(source, "t.map", state);
        EXPECT_EQ(state.mapLines[0], "#");
        // The ten extra bytes are "r " in front (2) and " 1,1 2,2" behind (8).
        EXPECT_EQ(state.mapLines[2].size(), link.size() + 10);
        EXPECT_EQ(state.mapLines[2], "r " + link + " 1,1 2,2");
        EXPECT_EQ(state.mapLines[3], "# note");
        EXPECT_EQ(state.stagingSlots[1], "r b 3,3 4,4");
        // Counted from 0, as in mapLines: the second rectangle is the fifth line, hence 4.
        EXPECT_EQ(state.slotLineNumbers[1], 4);
        EXPECT_EQ(state.ALL, 1);
    }
}

// A short read after a longer one must leave nothing of the longer one behind, neither in the
// lines nor in the slots nor in the fields that the split fills later.
TEST(MapReader, EveryReadStartsFresh)
{
    WorkingState state;
    readMapText(mapOf({"#", "'old.gif'", "r old 1,1 2,2", "r old2 3,3 4,4", "# trailing"}), state);
    // Set by hand, since no split runs here; the next read has to clear it too.
    state.areaHref[1] = "from the split";
    readMapText(mapOf({"#"}), state);
    EXPECT_EQ(state.mapLines[1], "");
    EXPECT_EQ(state.mapLines[4], "");
    EXPECT_EQ(state.ALL, 0);
    EXPECT_EQ(state.stagingSlots[0], "Text2");
    EXPECT_EQ(state.stagingSlots[1], "Text2");
    EXPECT_EQ(state.areaHref[1], "");
}

TEST(MapReader, EmptyFileReadsNoLine)
{
    WorkingState state;
    readMapText("", state);
    EXPECT_EQ(state.mapLines[0], "");
    EXPECT_EQ(state.ALL, 0);
}

TEST(MapReader, FilesThatCannotBeRead)
{
    WorkingState state;
    const auto folder = std::filesystem::temp_directory_path();
    struct Case {
        std::string path;
        FailureKind kind;
    };
    const Case cases[] = {
        {"", FailureKind::cannotOpenMap},
        {"no-such-folder/missing.map", FailureKind::cannotOpenMap},
        {folder.string(), FailureKind::mapIsAFolder},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        // The failure is kept rather than only matched, so that its path can be compared with the
        // one passed in, the empty path included. The ASSERT must come before the lines that
        // dereference it.
        const auto failure = failureOf([&] { quenby::readMapFile(c.path, state); });
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->kind(), c.kind);
        EXPECT_EQ(failure->facts().path, c.path);
    }
}

// One mark is dropped, and only at the very start. Bytes that merely begin like a mark must be
// given back to the line, even when the reads hand them over one at a time.
TEST(MapReader, AUtf8MarkAtTheStartIsNoPartOfLine1)
{
    const std::string mark = "\xEF\xBB\xBF";
    struct Case {
        const char *name;
        std::string text;
        std::vector<std::string> expectedLines;
    };
    const Case cases[] = {
        {"before the header", mark + "#\n'a.gif'\n", {"#", "'a.gif'"}},
        {"with CR LF", mark + "#\r\nr a 1,2 3,4\r\n", {"#", "r a 1,2 3,4"}},
        {"alone", mark, {}},
        {"before a line end", mark + "\n#\n", {"", "#"}},
        {"a second mark stays", mark + mark + "#\n", {mark + "#"}},
        {"a mark on line 2 stays", "#\n" + mark + "'a.gif'\n", {"#", mark + "'a.gif'"}},
        {"half a mark stays", "\xEF\xBB#\n", {"\xEF\xBB#"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // In blocks of one byte, the mark is split over three reads.
        for (const std::size_t block : {std::size_t{1}, std::size_t{7}}) {
            // A new state for each block size, so that a line left by the first round cannot make
            // the second one pass.
            WorkingState state;
            TextSource source(c.text, block);
            quenby::readMapFrom(source, "t.map", state);
            for (std::size_t i = 0; i < c.expectedLines.size(); ++i)
                EXPECT_EQ(state.mapLines[i], c.expectedLines[i]) << "line " << i << ", blocks of " << block;
            EXPECT_EQ(state.mapLines[c.expectedLines.size()], "") << "blocks of " << block;
        }
    }
}

// UTF-16 is known by its two-byte mark or, without one, by a NUL in every other byte of the first
// two characters: bytes 1 and 3 in little-endian, 0 and 2 in big-endian. Anything short of that is
// read as 8-bit text.
TEST(MapReader, AUtf16FileIsNamedAsSuchAndOther8BitFilesAreRead)
{
    struct Case {
        const char *name;
        // A std::string built from s literals, because a plain C string would end at the first
        // NUL.
        std::string text;
    };
    const Case utf16[] = {
        {"little-endian with its mark", "\xFF\xFE#\0 \0m\0a\0p\0\r\0\n\0"s},
        {"big-endian with its mark", "\xFE\xFF\0#\0 \0m\0a\0p\0\r\0\n"s},
        {"little-endian without a mark", "#\0\r\0\n\0'\0a\0"s},
        {"big-endian without a mark", "\0#\0\r\0\n\0'\0a"s},
        {"only the mark", "\xFF\xFE"s},
    };
    for (const Case &c : utf16) {
        SCOPED_TRACE(c.name);
        WorkingState state;
        EXPECT_TRUE(failsAs([&] { readMapText(c.text, state, "u.map"); }, FailureKind::mapIsUtf16,
                            {.path = "u.map"}));
    }
    // One NUL among the first characters is no pattern: the bytes are read as they stand.
    const Case eightBit[] = {
        {"a NUL after the header", "#\0x\n"s},
        {"three bytes", "#\0x"s},
        {"Latin-1 y with diaeresis", "\xFF#\n"s},
        {"two NULs", "\0\0\0\0"s},
    };
    for (const Case &c : eightBit) {
        SCOPED_TRACE(c.name);
        WorkingState state;
        readMapText(c.text, state);
        EXPECT_EQ(state.mapLines[0], c.text.substr(0, c.text.find('\n')));
    }
}
