// Tests of the path routines on texts, and of the file routines on real files in a scratch folder.
#include "util/path_util.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// A row for a routine that both returns a text and rewrites the argument it was given, so the two
// outcomes are stated apart.
struct InOutCase {
    const char *name;
    std::string argument;
    std::string result;
    std::string argumentAfter;
};

struct TextCase {
    const char *name;
    std::string text;
    std::string expected;
};

TEST(AddBackslash, TrimsTheArgumentAndReturnsItWithOneSeparator)
{
    // Only trailing spaces are cut, and they are cut in the caller's string; the separator is
    // added to the returned text alone, and only where none ends it. The one added is the last
    // kind already used in the text, or a backslash where there is none. Three spaces still give a
    // lone separator while an empty text gives an empty one, so the two must not be treated alike.
    const InOutCase cases[] = {
        {"folder without separator", "C:\\maps", "C:\\maps\\", "C:\\maps"},
        {"folder with separator", "C:\\maps\\", "C:\\maps\\", "C:\\maps\\"},
        {"two trailing spaces", "C:\\maps  ", "C:\\maps\\", "C:\\maps"},
        {"separator then a space", "C:\\maps\\ ", "C:\\maps\\", "C:\\maps\\"},
        {"only spaces", "   ", "\\", ""},
        {"empty", "", "", ""},
        {"leading spaces stay", "  C:\\maps ", "  C:\\maps\\", "  C:\\maps"},
        {"full-width space is text", "C:\\maps\xE3\x80\x80", "C:\\maps\xE3\x80\x80\\",
         "C:\\maps\xE3\x80\x80"},
        {"tab is text", "C:\\maps\t", "C:\\maps\t\\", "C:\\maps\t"},
        {"posix folder", "/data/maps", "/data/maps/", "/data/maps"},
        {"posix folder with separator", "/data/maps/", "/data/maps/", "/data/maps/"},
        {"posix separator then spaces", "/data/maps/  ", "/data/maps/", "/data/maps/"},
        {"last separator used is a slash", "C:\\maps/sub", "C:\\maps/sub/", "C:\\maps/sub"},
        {"last separator used is a backslash", "/data\\maps", "/data\\maps\\", "/data\\maps"},
        {"bare name gets a backslash", "maps", "maps\\", "maps"},
        {"UNC share", "\\\\server\\share", "\\\\server\\share\\", "\\\\server\\share"},
        {"drive alone", "C:", "C:\\", "C:"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The routine changes its argument in place and the rows are const, so it works on a copy
        // that can be compared afterwards.
        std::string argument = c.argument;
        EXPECT_EQ(pathUtil::addBackslash(argument), c.result);
        EXPECT_EQ(argument, c.argumentAfter);
    }
}

TEST(FileExt, TakesThePartAfterTheLastDot)
{
    // The search for the dot does not stop at a separator: "/a.d/b" gives "d/b", not an empty
    // text. A caller that wants the extension of the file itself has to pass a name without
    // folders.
    const TextCase cases[] = {
        {"simple", "a.map", "map"},
        {"last of several dots", "a.b.html", "html"},
        {"ends with the dot", "file.", ""},
        {"only an extension", ".map", "map"},
        {"no dot", "README", ""},
        {"dot in a folder name counts", "C:\\my.maps\\photo", "maps\\photo"},
        {"empty", "", ""},
        {"posix path", "/a/b.map", "map"},
        {"dot in a posix folder name", "/a.d/b", "d/b"},
        {"dot in a UNC server name", "\\\\srv.corp\\share\\a", "corp\\share\\a"},
        {"drive-relative name", "C:a.map", "map"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pathUtil::fileExt(c.text), c.expected);
    }
}

TEST(FileName, TakesThePartAfterTheLastSeparator)
{
    // Both kinds of separator count, whichever comes last, but the colon of a drive does not. A
    // text with no separator gives an empty name rather than the whole text, so "a.map" gives "".
    const TextCase cases[] = {
        {"file in a folder", "C:\\maps\\a.map", "a.map"},
        {"ends with a separator", "C:\\maps\\", ""},
        {"file at the root", "\\a.map", "a.map"},
        {"bare name", "a.map", ""},
        {"drive without separator", "C:a.map", ""},
        {"empty", "", ""},
        {"posix path", "/a/b.map", "b.map"},
        {"posix folder", "/a/b/", ""},
        {"slash after a backslash", "a\\b/c.map", "c.map"},
        {"backslash after a slash", "a/b\\c.map", "c.map"},
        {"UNC file", "\\\\server\\share\\a.map", "a.map"},
        {"UNC share with its backslash", "\\\\server\\share\\", ""},
        {"long form", "\\\\?\\C:\\maps\\a.map", "a.map"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pathUtil::fileName(c.text), c.expected);
    }
}

class FileRoutines : public ScratchFolder {
  protected:
    std::string makeFolder(const std::string &name) const
    {
        // This overload throws when the folder cannot be made, so a test does not go on without
        // it.
        fs::create_directory(dir / name);
        return at(name);
    }
};

TEST_F(FileRoutines, FileSizeGivesTheSizeOfRegularFilesOnly)
{
    const std::string empty = makeFile("empty.map", "");
    const std::string five = makeFile("five.map", "rect ");
    struct Case {
        const char *name;
        std::string path;
        std::int32_t expected;
    };
    // An empty file gives 0 and everything without a size gives -1, so callers can tell them
    // apart. The `s` suffix keeps the NUL byte: a plain literal would end there, append nothing
    // and leave the path of the real five-byte file.
    const Case cases[] = {
        {"existing empty file", empty, 0},       {"file with bytes", five, 5},
        {"missing file", at("missing.map"), -1}, {"empty path", "", -1},
        {"folder", makeFolder("maps"), -1},      {"NUL byte inside the name", five + "\0.bak"s, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.path;
        EXPECT_EQ(pathUtil::fileSize(path), c.expected);
        EXPECT_EQ(path, c.path);
    }
}

TEST_F(FileRoutines, FileSizeGivesMinusOneBeyondTheInt32Range)
{
    const std::string path = makeFile("large.map", "");
    std::error_code error;
    // 2147483647 is the largest std::int32_t, so this size must still be reported exactly. Only
    // this first resize may skip the test.
    fs::resize_file(path, 2147483647, error);
    if (error)
        GTEST_SKIP() << "no sparse files in the temporary folder";
    EXPECT_EQ(pathUtil::fileSize(path), 2147483647);
    fs::resize_file(path, 2147483648, error);
    ASSERT_FALSE(error);
    EXPECT_EQ(pathUtil::fileSize(path), -1);
    // Cutting to the low 32 bits would report 5.
    fs::resize_file(path, 4294967301, error);
    // If this resize failed unnoticed, the file would still be 2147483648 bytes long and the next
    // check would pass without having tested the larger size.
    ASSERT_FALSE(error);
    EXPECT_EQ(pathUtil::fileSize(path), -1);
}

TEST_F(FileRoutines, CanOpenRemovesOneSeparatorAndAcceptsOnlyReadableFiles)
{
    const std::string file = makeFile("a.map", "#map\n");
    const std::string folder = makeFolder("maps");
    const std::string missing = at("missing.map");
    struct Case {
        const char *name;
        std::string argument;
        std::int16_t result;
        std::string argumentAfter;
    };
    // The argument loses at most one trailing separator, and loses it even when the answer is 0.
    // With two backslashes after the file one remains, and that path does not open; a lone
    // separator becomes the empty path, which gives 0 as well.
    const Case cases[] = {
        {"existing readable file", file, 1, file},
        {"missing file", missing, 0, missing},
        {"folder with a trailing backslash", folder + "\\", 0, folder},
        {"folder with a trailing slash", folder + "/", 0, folder},
        {"folder without separator", folder, 0, folder},
        {"file with a trailing backslash", file + "\\", 1, file},
        {"file with a trailing slash", file + "/", 1, file},
        {"only one of two separators goes", file + "\\\\", 0, file + "\\"},
        {"two backslashes on a missing folder", "C:\\maps\\\\", 0, "C:\\maps\\"},
        {"single backslash", "\\", 0, ""},
        {"single slash", "/", 0, ""},
        {"empty", "", 0, ""},
        {"NUL byte inside the name", file + "\0.bak"s, 0, file + "\0.bak"s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::string argument = c.argument;
        EXPECT_EQ(pathUtil::canOpen(argument), c.result);
        EXPECT_EQ(argument, c.argumentAfter);
    }
}

} // namespace
