// What quenby.exe carries in its resources, read as the shell reads them:
// the icon at every size the shell asks for, the strips, the version record
// and the manifest's settings.
#include "support/program_run.h"
#include "support/windows_text.h"
#include "toolkit/win32/artwork_ids.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <set>

namespace {

// The resource types by number: their RT_ names are narrow without UNICODE.
const LPCWSTR GROUP_ICON_TYPE = MAKEINTRESOURCEW(14);
const LPCWSTR VERSION_TYPE = MAKEINTRESOURCEW(16);
const LPCWSTR MANIFEST_TYPE = MAKEINTRESOURCEW(24);

// The layout of an RT_GROUP_ICON resource.
#pragma pack(push, 2)
struct GroupIconEntry {
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    WORD id;
};
// The packing matters to the layout: an entry is 14 bytes and the entries start at byte 6. With
// default alignment the DWORD would pad them to 16 and 8, and each field past that point would be
// read from the wrong place.
struct GroupIcon {
    WORD reserved;
    WORD type;
    WORD count;
    GroupIconEntry entries[1];
};
#pragma pack(pop)

// Opens the built program as a data file for each test, so none of its code runs while its
// resources are read, and closes it afterwards.
class Resources : public testing::Test {
  protected:
    void SetUp() override
    {
        program = LoadLibraryExW(builtProgram().c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(program, nullptr) << GetLastError();
    }
    void TearDown() override
    {
        // A failed assertion in SetUp skips the test body but not this, so the handle may still be
        // null here.
        if (program)
            FreeLibrary(program);
    }

    // Copies a resource out, so the bytes outlive the module handle; a resource that is not found
    // gives an empty string.
    std::string bytesOf(LPCWSTR name, LPCWSTR type) const
    {
        HRSRC found = FindResourceW(program, name, type);
        if (!found)
            return {};
        // The pointer leads into the loaded module and needs no release. The data has no
        // terminating null to rely on, so its size is asked for separately.
        const auto *data = static_cast<const char *>(LockResource(LoadResource(program, found)));
        return std::string(data, SizeofResource(program, found));
    }

    HMODULE program = nullptr;
};

TEST_F(Resources, TheIconHoldsSixteenThirtyTwoFortyEightAnd256Pixels)
{
    const std::string group = bytesOf(MAKEINTRESOURCEW(QUENBY_ICON), GROUP_ICON_TYPE);
    ASSERT_GE(group.size(), sizeof(GroupIcon));
    const auto *icon = reinterpret_cast<const GroupIcon *>(group.data());
    std::set<int> sides;
    // The array is declared with one entry, but the resource holds `count` of them in a row: four
    // take 6 + 4 * 14 = 62 bytes.
    for (int i = 0; i < icon->count; ++i) {
        const GroupIconEntry &entry = icon->entries[i];
        // A side of 256 is stored as 0.
        sides.insert(entry.width == 0 ? 256 : entry.width);
        EXPECT_EQ(entry.width, entry.height);
        EXPECT_EQ(entry.bitCount, 32);
    }
    // Compares the whole set, so an extra size fails as a missing one does.
    EXPECT_EQ(sides, (std::set<int>{16, 32, 48, 256}));
    // The bitmap sizes load as the window's icons load; the 256-pixel PNG
    // would need the imaging components, and is checked on the Linux side.
    for (int side : {16, 32, 48}) {
        // LoadImageW may scale a near size to the one asked for, so this shows only that an icon
        // loads; the set above shows which sizes are there.
        HICON loaded = static_cast<HICON>(
            LoadImageW(program, MAKEINTRESOURCEW(QUENBY_ICON), IMAGE_ICON, side, side, LR_DEFAULTCOLOR));
        EXPECT_NE(loaded, nullptr) << side;
        DestroyIcon(loaded);
    }
}

TEST_F(Resources, TheStripsAreBitmapsOfTheirSizes)
{
    const struct {
        int id;
        LONG width;
        LONG height;
    } strips[] = {{QUENBY_BITMAP_TITLE_STRIP, 162, 18}, {QUENBY_BITMAP_FRAME_STRIP, 810, 173}};
    for (const auto &strip : strips) {
        // Zero for both sides, without LR_DEFAULTSIZE, keeps the bitmap's own size, which is what
        // the checks below measure.
        HBITMAP bitmap = static_cast<HBITMAP>(
            LoadImageW(program, MAKEINTRESOURCEW(strip.id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        ASSERT_NE(bitmap, nullptr) << strip.id;
        BITMAP info{};
        GetObjectW(bitmap, sizeof info, &info);
        EXPECT_EQ(info.bmWidth, strip.width);
        EXPECT_EQ(info.bmHeight, strip.height);
        DeleteObject(bitmap);
    }
}

TEST_F(Resources, TheVersionRecordNamesQuenbyAtTheProjectsVersion)
{
    const std::string record = bytesOf(MAKEINTRESOURCEW(VS_VERSION_INFO), VERSION_TYPE);
    ASSERT_FALSE(record.empty());
    // `found` points into `copy`, so the text is returned as a string of its own before `copy`
    // goes. A name the record lacks gives an empty string.
    auto value = [&](const wchar_t *name) -> std::wstring {
        std::string copy = record;
        void *found = nullptr;
        UINT length = 0;
        const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
        if (!VerQueryValueW(copy.data(), path.c_str(), &found, &length) || length == 0)
            return {};
        return static_cast<const wchar_t *>(found);
    };
    EXPECT_EQ(value(L"ProductName"), L"Quenby");
    EXPECT_EQ(value(L"ProductVersion"), widen(QUENBY_VERSION_TEXT));
    EXPECT_EQ(value(L"FileVersion"), widen(QUENBY_VERSION_TEXT));
    EXPECT_EQ(value(L"OriginalFilename"), L"quenby.exe");
    EXPECT_EQ(value(L"CompanyName"), L"The Quenby developers");
    EXPECT_EQ(value(L"LegalCopyright"), L"Copyright (c) 2026 The Quenby developers");
}

TEST_F(Resources, TheManifestAsksForUtf8PerMonitorDpiAndCommonControlsSix)
{
    const std::string manifest = bytesOf(MAKEINTRESOURCEW(1), MANIFEST_TYPE);
    // Each setting is sought as raw text, so spacing, quotes and attribute order count too. The
    // last two literals join into one.
    for (const char *setting :
         {"<activeCodePage xmlns=\"http://schemas.microsoft.com/SMI/2019/WindowsSettings\">UTF-8<",
          ">PerMonitorV2, PerMonitor<", ">true/pm<",
          "name=\"Microsoft.Windows.Common-Controls\" "
          "version=\"6.0.0.0\""}) {
        EXPECT_NE(manifest.find(setting), std::string::npos) << setting;
    }
}

} // namespace
