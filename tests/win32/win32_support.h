// What the Win32 binding's tests share: letting the window's messages run,
// hand-built drops, and finding and answering a message box.
#pragma once

#include "app/window_layout.h"
#include "toolkit/toolkit.h"
#include "util/wide_text.h"
#include "win32_controls.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace win32_test {

// Runs the messages that wait now, through the binding's own yield.
void settle(HWND window);

// A DROPFILES block in movable global memory with wide names, as the shell
// hands one over; DragFinish frees it.
HDROP makeDrop(const std::vector<std::wstring> &names, POINT at = {10, 10});

using wideText::widen;

// The class name of a window, such as "Button".
std::wstring classOf(HWND hwnd);
// A window's own text.
std::wstring textOf(HWND hwnd);

// The message box of this process that is shown now, or null; other
// programs on the display show theirs.
HWND boxOfThisProcess();

// Watches from a second thread for a message box with the caption "Quenby 2J",
// reads it and presses its OK button, as a user would.
class MessageBoxAnswerer {
  public:
    MessageBoxAnswerer();
    ~MessageBoxAnswerer();

    struct Seen {
        std::wstring text;
        int buttons = 0;
        int icons = 0;
        std::wstring okCaption;
    };
    // What the box showed; empty text until one was answered.
    Seen seen() const;
    int answered() const { return count.load(); }

  private:
    void watch();

    std::atomic<bool> stop{false};
    std::atomic<int> count{0};
    mutable std::atomic_flag busy = ATOMIC_FLAG_INIT;
    Seen last;
    std::thread watcher;
};

// The program's window at its place, sized as the program sizes it before it
// first shows it.
inline std::unique_ptr<toolkit::Window> programWindow()
{
    auto window = toolkit::createWindow("Quenby V2", toolkit::Artwork::Icon, 277, 203);
    window->setOuterSize(CLIENT_SIZE);
    return window;
}

} // namespace win32_test
