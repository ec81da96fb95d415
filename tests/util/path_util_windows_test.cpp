// The file routines on native Windows paths: backslashes, drive letters, the
// long form, UTF-16 names and device names.
#include "support/scratch_folder.h"
#include "util/path_util.h"

#include <windows.h>

namespace fs = std::filesystem;

namespace {

using FileRoutinesWindows = ScratchFolder;

TEST_F(FileRoutinesWindows, NativePathsOfEveryForm)
{
    write(dir / u8"地図.map", "rect ");
    fs::create_directory(dir / "maps");
    const std::string file = utf8(fs::absolute(dir / u8"地図.map").make_preferred());
    const std::string folder = utf8(fs::absolute(dir / "maps").make_preferred());
    // The long-form row puts its prefix straight before this path, which is only valid for one
    // that starts with a drive letter.
    ASSERT_EQ(file[1], ':') << "a drive letter";
    struct Case {
        const char *name;
        std::string path;
        std::int32_t size;
        std::int16_t opens;
    };
    // The two routines part ways on a trailing backslash: fileSize takes the path as it stands and
    // gives -1, while canOpen drops the backslash first and opens the file. NUL differs too, as a
    // device that opens but has no file size.
    const Case cases[] = {
        {"backslashes and a drive letter", file, 5, 1},
        {"forward slashes", utf8(fs::absolute(dir / u8"地図.map").generic_u8string()), 5, 1},
        {"the long form", "\\\\?\\" + file, 5, 1},
        {"a trailing backslash", file + "\\", -1, 1},
        {"a folder", folder, -1, 0},
        {"a folder with its backslash", folder + "\\", -1, 0},
        {"a missing drive's file", "Q:\\no\\such.map", -1, 0},
        {"the device NUL", "NUL", -1, 1},
        {"a forbidden character", file + "|x", -1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // canOpen may shorten its argument, so it gets a copy.
        std::string argument = c.path;
        EXPECT_EQ(pathUtil::fileSize(c.path), c.size);
        EXPECT_EQ(pathUtil::canOpen(argument), c.opens);
    }
}

} // namespace
