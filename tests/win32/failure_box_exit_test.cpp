// A failure's box is never cut short by the automatic exit: a drop that fails
// while the crank still turns after an earlier page keeps the program up
// until the box has been closed, and the program then ends with status 1.
#include "app/form1.h"
#include "tests/support/example_map.h"
#include "win32_support.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <windows.h>

namespace fs = std::filesystem;

namespace {

// Waits on its own thread until `done` holds, or ends the process after a while:
// long enough for a fresh machine busy with the whole suite, which a person's
// box never needs.
void waitFor(const std::function<bool()> &done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            ExitProcess(3);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace

TEST(FailureBoxDeathTest, TheAutomaticExitWaitsForTheBoxAndTheStatusIsTheFailures)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const fs::path folder =
        fs::temp_directory_path() / ("quenby-box-" + std::to_string(GetCurrentProcessId()));
    fs::create_directories(folder / "a folder.map");
    const fs::path map = folder / "a.map";
    std::ofstream(map, std::ios::binary) << goodMap;
    EXPECT_EXIT(
        {
            Form1 form{""};
            form.formLoad();
            form.window().show();
            const HWND hwnd = form.window().handle();
            std::thread user([&] {
                PostMessageW(hwnd, WM_DROPFILES,
                             reinterpret_cast<WPARAM>(win32_test::makeDrop({map.wstring()})), 0);
                waitFor([&] { return fs::exists(map.string() + ".html"); });
                const fs::path notAMap = folder / "a folder.map";
                PostMessageW(hwnd, WM_DROPFILES,
                             reinterpret_cast<WPARAM>(win32_test::makeDrop({notAMap.wstring()})), 0);
                HWND box = nullptr;
                // The crank passes the cycle of the automatic exit under the open box.
                waitFor([&] {
                    box = win32_test::boxOfThisProcess();
                    return box && std::atomic_ref<std::int16_t>(form.Count1).load() >
                                      CrankAnimation::CYCLES_BEFORE_EXIT;
                });
                std::fprintf(stderr, "closed after cycle %d\n",
                             std::atomic_ref<std::int16_t>(form.Count1).load());
                std::fflush(stderr);
                PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            });
            user.detach();
            toolkit::runEventLoop();
        },
        testing::ExitedWithCode(1), "closed after cycle 8");
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
