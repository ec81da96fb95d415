// Drops as the shell hands them over, built by hand: the names come out of
// the query as UTF-8 whatever the system's code page, the loops leave the
// notification for the intake's peek, and a quit is never swallowed by it.
#include "platform/platform.h"
#include "win32_support.h"

#include <gtest/gtest.h>

namespace {

using win32_test::makeDrop;
using win32_test::widen;

std::string queried(HDROP drop, UINT index, UINT size = 2048)
{
    std::string buffer(size, '\0');
    platform::DragQueryFileA(drop, index, buffer.data(), size);
    return buffer.substr(0, buffer.find('\0'));
}

std::vector<std::string> namesOf(int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back("Z:\\tmp\\地図 " + std::to_string(i) + ".map");
    return names;
}

class DropTest : public ::testing::Test {
  protected:
    DropTest() : window(win32_test::programWindow())
    {
        RecordProperty("AnsiCodePage", static_cast<int>(GetACP()));
    }

    std::unique_ptr<toolkit::Window> window;
};

TEST_F(DropTest, EveryNameOfADropComesWholeAsUtf8)
{
    for (int count : {1, 2, 11, 12}) {
        const std::vector<std::string> names = namesOf(count);
        std::vector<std::wstring> wide;
        for (const std::string &name : names)
            wide.push_back(widen(name));
        HDROP drop = makeDrop(wide);
        ASSERT_EQ(platform::DragQueryFileA(drop, platform::DRAG_QUERY_COUNT, nullptr, 0), UINT(count));
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(queried(drop, static_cast<UINT>(i)), names[static_cast<std::size_t>(i)])
                << count << " names, code page " << GetACP();
        EXPECT_EQ(queried(drop, static_cast<UINT>(count)), "") << "past the last name";
        platform::DragFinish(drop);
    }
}

TEST_F(DropTest, NameQueryKeepsTheBufferContractInBytes)
{
    const std::string name = "Z:\\地図\\ｱ b.map"; // 3-byte characters
    HDROP drop = makeDrop({widen(name)});
    EXPECT_EQ(platform::DragQueryFileA(drop, 0, nullptr, 0), name.size());
    std::string buffer(64, '\x7f');
    EXPECT_EQ(platform::DragQueryFileA(drop, 0, buffer.data(), 64), name.size());
    EXPECT_EQ(buffer.substr(0, name.size() + 1), name + '\0');
    // Too small: never half a character, always a zero byte.
    buffer.assign(64, '\x7f');
    EXPECT_EQ(platform::DragQueryFileA(drop, 0, buffer.data(), 8), 6u);
    EXPECT_EQ(buffer.substr(0, 7), std::string("Z:\\地", 6) + '\0');
    EXPECT_EQ(platform::DragQueryFileA(drop, 0, buffer.data(), 0), 0u);
    platform::DragFinish(drop);
}

TEST_F(DropTest, YieldRunsEverythingElseAndLeavesTheDropForThePeek)
{
    const HWND hwnd = window->handle();
    int notes = 0;
    window->addTimer(10, [&] { ++notes; }).setEnabled(true);
    HDROP drop = makeDrop({L"Z:\\a.map"});
    PostMessageW(hwnd, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    // The tick comes once its 10 ms have passed, however long that takes on
    // this machine; every yield until then leaves the drop where it is.
    const ULONGLONG deadline = GetTickCount64() + 10'000;
    while (notes == 0 && GetTickCount64() < deadline)
        toolkit::yieldToPendingEvents();
    toolkit::yieldToPendingEvents(); // returns at once while the drop waits
    EXPECT_GE(notes, 1);

    platform::MSG record{};
    platform::PeekMessageA(&record, hwnd, WM_DROPFILES, WM_DROPFILES, PM_REMOVE);
    ASSERT_EQ(record.message, UINT(WM_DROPFILES));
    EXPECT_EQ(platform::dropHandleOf(record), drop);
    EXPECT_EQ(queried(platform::dropHandleOf(record), 0), "Z:\\a.map");
    platform::DragFinish(drop);
}

TEST_F(DropTest, DropThatAModalLoopDispatchedWaitsForTheNextPeek)
{
    const HWND hwnd = window->handle();
    HDROP drop = makeDrop({L"Z:\\b.map"});
    // As a message box's or the window move's own loop would.
    SendMessageW(hwnd, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    win32_test::settle(hwnd);
    platform::MSG record{};
    platform::PeekMessageA(&record, hwnd, WM_DROPFILES, WM_DROPFILES, PM_REMOVE);
    ASSERT_EQ(record.message, UINT(WM_DROPFILES));
    EXPECT_EQ(platform::dropHandleOf(record), drop);
    platform::DragFinish(drop);
}

TEST_F(DropTest, FilteredPeekLeavesAQuitForTheEventLoop)
{
    const HWND hwnd = window->handle();
    platform::MSG record{};
    record.message = 7;
    PostQuitMessage(3);
    EXPECT_FALSE(platform::PeekMessageA(&record, hwnd, WM_DROPFILES, WM_DROPFILES, PM_REMOVE));
    EXPECT_EQ(record.message, 7u) << "the record is left as it was";
    MSG quit{};
    ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit is still there";
    EXPECT_EQ(quit.wParam, 3u);
}

} // namespace
