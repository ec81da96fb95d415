// Where the program's sounds are found: the working folder first, then beside
// the program, always as a full path for the system.
#include "platform/windows/sound_lookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <windows.h>

namespace {

namespace fs = std::filesystem;

// A folder in the system's temporary place that lives as long as the object; its destructor
// removes it with all it holds.
class ScratchFolder {
  public:
    ScratchFolder()
    {
        wchar_t base[MAX_PATH + 1] = {};
        GetTempPathW(MAX_PATH + 1, base);
        // The process number keeps test programs that run at the same time out of each other's
        // folder.
        root = fs::path(base) / (L"quenby-sound-" + std::to_wstring(GetCurrentProcessId()));
        fs::create_directories(root);
    }
    ~ScratchFolder()
    {
        // Errors go into this variable because an exception must not leave a destructor.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    // Makes a small file, with its folder if need be, and returns its full path. The slash in a
    // name such as "プログラム/2.wav" becomes a backslash, because the tests compare the result as a
    // string, character by character.
    std::wstring file(const fs::path &name) const
    {
        fs::create_directories((root / name).parent_path());
        std::ofstream(root / name, std::ios::binary) << "RIFF";
        return (root / name).make_preferred().wstring();
    }
    fs::path root;
};

TEST(SoundTest, TheWorkingFolderComesFirstThenTheProgramsOwn)
{
    wchar_t program[32768] = {};
    ASSERT_GT(GetModuleFileNameW(nullptr, program, 32768), 0u);
    const std::vector<std::wstring> folders = platform::sound::soundFolders();
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(fs::path(folders[0]), fs::current_path());
    EXPECT_EQ(fs::path(folders[1]), fs::path(program).parent_path());
}

TEST(SoundTest, ASoundIsFoundInTheFirstFolderThatHoldsItAsAFullPath)
{
    ScratchFolder scratch;
    // Names outside code page 1252 as well: the path goes to the system whole.
    const std::wstring working = (scratch.root / L"作業 フォルダー").wstring();
    const std::wstring beside = (scratch.root / L"プログラム").wstring();
    const std::wstring onlyBeside = scratch.file(L"プログラム/2.wav");
    const std::wstring inBoth = scratch.file(L"作業 フォルダー/1.wav");
    // The second 1.wav is a decoy: without it, a search that looked beside the program first would
    // still pass.
    scratch.file(L"プログラム/1.wav");
    // Makes a folder, not a file, under a sound's name, so a check for mere existence would
    // wrongly find it.
    fs::create_directories(fs::path(working) / L"3.wav");

    struct Case {
        const char *name;
        std::wstring sound;
        std::optional<std::wstring> found;
    };
    const Case cases[] = {
        {"in both folders: the working one's", L"1.wav", inBoth},
        {"beside the program only", L"2.wav", onlyBeside},
        {"a folder of that name is no sound", L"3.wav", std::nullopt},
        {"found nowhere", L"4.wav", std::nullopt},
        {"a full name as it stands", onlyBeside, onlyBeside},
        {"a full name that is missing", beside + L"\\5.wav", std::nullopt},
        {"no name", L"", std::nullopt},
    };
    for (const Case &c : cases) {
        // The folders are passed in, so the outcome does not hang on where the test is started.
        const std::optional<std::wstring> found = platform::sound::findSound(c.sound, {working, beside});
        EXPECT_EQ(found, c.found) << c.name;
        if (found) {
            EXPECT_TRUE(fs::path(*found).is_absolute()) << c.name;
        }
    }
    // The root of a drive ends with its own backslash.
    EXPECT_EQ(platform::sound::findSound(L"1.wav", {working + L"\\"}), inBoth);
}

} // namespace
