// The waiting yield, the event loop and the end of the program. Both loops
// hand every message to the window except the drop notifications, which stay
// in the queue for the intake's own peek.
#include "toolkit/win32/binding.h"
#include "toolkit/win32/controls.h"
#include "toolkit/win32/window.h"

#include <cstdio>
#include <cstdlib>

namespace toolkit::win32 {
namespace {

std::vector<MSG> &deferredDrops()
{
    static std::vector<MSG> drops;
    return drops;
}

void dispatch(MSG &msg)
{
    if (msg.message == WM_QUIT)
        endProgram(static_cast<int>(msg.wParam));
    if (preTranslate(msg))
        return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

// Takes the messages below and above WM_DROPFILES out of the queue.
bool takeAnyButDrop(MSG &msg)
{
    return PeekMessageW(&msg, nullptr, 0, WM_DROPFILES - 1, PM_REMOVE) ||
           PeekMessageW(&msg, nullptr, WM_DROPFILES + 1, 0xFFFFFFFFu, PM_REMOVE);
}

bool dispatchWaiting()
{
    bool any = false;
    MSG msg;
    while (takeAnyButDrop(msg)) {
        dispatch(msg);
        any = true;
    }
    return any;
}

bool dropWaiting()
{
    MSG msg;
    return PeekMessageW(&msg, nullptr, WM_DROPFILES, WM_DROPFILES, PM_NOREMOVE) &&
           msg.message == WM_DROPFILES;
}

bool isOurButton(HWND hwnd)
{
    Win32Window *window = theWindow();
    if (!window || !hwnd || GetParent(hwnd) != window->handle())
        return false;
    return dynamic_cast<Win32Button *>(ChildWindow::of(hwnd)) != nullptr;
}

} // namespace

bool preTranslate(MSG &msg)
{
    Win32Window *window = theWindow();
    if (!window)
        return false;
    if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST &&
        (msg.hwnd == window->handle() || IsChild(window->handle(), msg.hwnd))) {
        window->makeKeyboardControls();
        // A key the window took while its controls had no windows was meant
        // for the control that holds the focus now that they have.
        const HWND focus = GetFocus();
        if (msg.hwnd == window->handle() && IsChild(window->handle(), focus))
            msg.hwnd = focus;
    }
    // Enter presses the focused button, as in a dialog; the window has no
    // default button that would take it instead. Held down, it presses once.
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN && !(msg.lParam & (1 << 30)) &&
        isOurButton(GetFocus())) {
        static_cast<Win32Button *>(ChildWindow::of(GetFocus()))->command(BN_CLICKED);
        return true;
    }
    return IsDialogMessageW(window->handle(), &msg) != FALSE;
}

void deferDrop(const MSG &msg)
{
    deferredDrops().push_back(msg);
}

void repostDeferredDrops()
{
    for (const MSG &drop : deferredDrops())
        PostMessageW(drop.hwnd, drop.message, drop.wParam, drop.lParam);
    deferredDrops().clear();
}

} // namespace toolkit::win32

namespace toolkit {

void yieldToPendingEvents()
{
    win32::repostDeferredDrops();
    if (win32::dispatchWaiting() || win32::dropWaiting())
        return;
    // Input already waiting counts, not only input that arrives from now on.
    MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    win32::dispatchWaiting();
}

int runEventLoop()
{
    for (;;) {
        yieldToPendingEvents();
        // A drop nobody takes yet must not keep the loop from waiting.
        if (win32::dropWaiting())
            MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, 0);
    }
}

void endProgram(int status)
{
    // The window and the sound device are still alive here; running static
    // destructors under them could only do harm, so the process just ends.
    std::fflush(nullptr);
    ExitProcess(static_cast<UINT>(status));
}

} // namespace toolkit
