// The read step on what only Windows puts in a path: UTF-16 names, device and
// reserved names, paths past MAX_PATH, forbidden characters, files held open.
#include "convert/map_reader.h"
#include "support/expect_failure.h"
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
    using quenby::FailureKind;
    struct Case {
        std::string path;
        FailureKind kind;
        std::optional<quenby::msg::Reason> reason;
    };
    const Case cases[] = {
        {"NUL", FailureKind::mapNotARegularFile, std::nullopt},
        {"CON", FailureKind::mapNotARegularFile, std::nullopt},
        // A reserved name stays the device with an extension and in any folder.
        {at("AUX.map"), FailureKind::mapNotARegularFile, std::nullopt},
        {at("com1 .map"), FailureKind::mapNotARegularFile, std::nullopt},
        {at("a<b.map"), FailureKind::cannotOpenMap, std::nullopt},
        {at("a|b.map"), FailureKind::cannotOpenMap, std::nullopt},
        {at("a?.map"), FailureKind::cannotOpenMap, std::nullopt},
        {utf8(dir) + "\\bad\xff.map", FailureKind::cannotOpenMap, quenby::msg::Reason::invalidName},
    };
    quenby::WorkingState state;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_TRUE(failsAs([&] { quenby::readMapFile(c.path, state); }, c.kind, {.path = c.path}, c.reason));
    }
}

TEST_F(MapReaderWindows, AFileHeldOpenWithoutSharingIsNamedInJapanese)
{
    write(dir / "held.map", "#\n'p.gif'\n");
    const HANDLE held = ::CreateFileW((dir / "held.map").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    quenby::WorkingState state;
    EXPECT_TRUE(failsAs([&] { quenby::readMapFile(at("held.map"), state); },
                        quenby::FailureKind::cannotOpenMap, {.path = at("held.map")},
                        quenby::msg::Reason::inUse));
    ::CloseHandle(held);
}
