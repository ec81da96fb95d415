// The read step on what only Windows puts in a path: UTF-16 names, device and
// reserved names, paths past MAX_PATH, forbidden characters, files held open.
#include "convert/map_reader.h"
#include "convert/messages.h"
#include "support/expect_text.h"
#include "support/scratch_folder.h"

#include <windows.h>

namespace fs = std::filesystem;

namespace {

using MapReaderWindows = ScratchFolder;

} // namespace

TEST_F(MapReaderWindows, NamesOfAnyScriptAndLengthAreRead)
{
    // Japanese names pass whatever the ANSI code page; a path past MAX_PATH
    // needs the long form the reader makes of it.
    const fs::path deep = deepFolder(MAX_PATH, 40);
    const fs::path cases[] = {dir / u8"写真 の 地図.map", deep / u8"地図.map"};
    for (const auto &file : cases) {
        SCOPED_TRACE(utf8(file));
        std::error_code made;
        fs::create_directories(L"\\\\?\\" + file.parent_path().native(), made);
        ASSERT_FALSE(made) << made.message();
        {
            std::ofstream out(fs::path(L"\\\\?\\" + file.native()), std::ios::binary);
            out << "#\r\n'p.gif'\r\nr \x1a 1,1 2,2\r\n";
        }
        quenby::WorkingState state;
        quenby::readMapFile(utf8(file), state);
        // Binary: the CR LF pairs end lines and the byte 26 ends nothing.
        EXPECT_EQ(state.mapLines[1], "'p.gif'");
        EXPECT_EQ(state.stagingSlots[0], "r \x1a 1,1 2,2");
    }
}

TEST_F(MapReaderWindows, DevicesReservedNamesAndForbiddenCharactersAreRefused)
{
    struct Case {
        std::string path, after;
    };
    const Case cases[] = {
        {"NUL", "は普通のファイルではないので読み込めません"},
        {"CON", "は普通のファイルではないので読み込めません"},
        // A reserved name stays the device with an extension and in any folder.
        {at("AUX.map"), "は普通のファイルではないので読み込めません"},
        {at("com1 .map"), "は普通のファイルではないので読み込めません"},
        {at("a<b.map"), "を開けません（"},
        {at("a|b.map"), "を開けません（"},
        {at("a?.map"), "を開けません（"},
        {utf8(dir) + "\\bad\xff.map", "を開けません（名前に使えない文字があるか、使えない名前です）"},
    };
    quenby::WorkingState state;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        // The path as messages quote it: the byte that is no part of UTF-8 as its escape.
        EXPECT_TRUE(
            failsWith([&] { quenby::readMapFile(c.path, state); }, {quenby::msg::quoted(c.path) + c.after}));
    }
}

TEST_F(MapReaderWindows, AFileHeldOpenWithoutSharingIsNamedInJapanese)
{
    write(dir / "held.map", "#\n'p.gif'\n");
    const HANDLE held = ::CreateFileW((dir / "held.map").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    quenby::WorkingState state;
    EXPECT_TRUE(failsWith([&] { quenby::readMapFile(at("held.map"), state); },
                          {"「" + at("held.map") + "」を開けません（ほかのプログラムが使っています）"}));
    ::CloseHandle(held);
}
