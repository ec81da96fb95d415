// A failure of the Win32 binding while the program builds its window is
// reported as any other, on standard error and in a box that stays until it
// is closed, and ends the program with status 1, not a silent end.
#include "app/run_program.h"
#include "convert/messages.h"
#include "win32_support.h"

#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <thread>
#include <windows.h>

namespace {

// The system refuses to make the program's window, as it does when it runs
// out of window handles; every other window, the box's too, is made.
LRESULT CALLBACK refuseTheProgramsWindow(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND && win32_test::classOf(reinterpret_cast<HWND>(wParam)) == L"QuenbyWindow")
        return 1;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Says on standard error whether the box holds the failure's message, then
// closes it as a user would.
void answerTheBox()
{
    const std::wstring expected = win32_test::widen(quenby::msg::unexpected("CreateWindowExW: "));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
        for (HWND box = FindWindowExW(nullptr, nullptr, L"#32770", L"Quenby 2J"); box;
             box = FindWindowExW(nullptr, box, L"#32770", L"Quenby 2J")) {
            DWORD process = 0;
            GetWindowThreadProcessId(box, &process);
            if (process != GetCurrentProcessId() || !IsWindowVisible(box))
                continue;
            bool holdsIt = false;
            for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
                holdsIt = holdsIt || win32_test::textOf(child).starts_with(expected);
            std::fprintf(stderr, holdsIt ? "the box holds the message\n" : "the box holds another text\n");
            std::fflush(stderr);
            PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return;
        }
        if (std::chrono::steady_clock::now() > deadline)
            ExitProcess(3);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace

TEST(StartUpDeathTest, AWindowTheSystemRefusesIsReportedInABoxAndEndsWithStatusOne)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SetWindowsHookExW(WH_CBT, refuseTheProgramsWindow, nullptr, GetCurrentThreadId());
            std::thread(answerTheBox).detach();
            std::exit(runProgram() + 10);
        },
        testing::ExitedWithCode(1), "CreateWindowExW: \\d+\\s+the box holds the message");
}
