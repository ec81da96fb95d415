#include "toolkit/win32/iconic.h"

namespace toolkit::win32 {
namespace {

bool isLeftPress(UINT message)
{
    return message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_NCLBUTTONDOWN ||
           message == WM_NCLBUTTONDBLCLK;
}

} // namespace

bool restoreFromIconicClick(HWND hwnd, UINT message, LPARAM lParam)
{
    if (!IsIconic(hwnd))
        return false;
    // Wine's strip tells the window of a press only through WM_SETCURSOR,
    // which names the mouse message: its hit test finds no part of the window
    // there, so no button message follows. Where one does follow, a press on
    // a minimized window without a system menu would only start a move.
    const bool pressed = message == WM_SETCURSOR ? isLeftPress(HIWORD(lParam)) : isLeftPress(message);
    if (!pressed)
        return false;
    ShowWindow(hwnd, SW_RESTORE);
    return true;
}

} // namespace toolkit::win32

namespace toolkit::win32 {
namespace {

// Where the system puts a minimized window that it shows nowhere on the
// desktop, expecting a task bar to bring it back.
constexpr LONG kHiddenIconic = -32000;

// Posted to the window after each change of its size or state.
constexpr UINT kIconicStateChanged = WM_APP + 1;

// Whether the minimized `hwnd` has nothing to bring it back: the system put
// it out of sight, and no task bar of its own is there to show it. That is so
// where Wine hands the window to another system's window manager; on Windows
// and on Wine's own desktop the window is a strip on the desktop or the
// system's task bar is shown.
bool lostWhenMinimized(HWND hwnd)
{
    RECT r;
    if (!GetWindowRect(hwnd, &r) || r.left != kHiddenIconic || r.top != kHiddenIconic)
        return false;
    const HWND taskBar = FindWindowW(L"Shell_TrayWnd", nullptr);
    return !taskBar || !IsWindowVisible(taskBar);
}

} // namespace

bool followIconicState(HWND hwnd, UINT message, WPARAM wParam)
{
    // The button changes once the system has done with the state change
    // itself: changed in the middle of it, Wine does not pass the change on
    // to the window manager when the window comes back.
    if (message == WM_SIZE) {
        PostMessageW(hwnd, kIconicStateChanged, wParam, 0);
        return false;
    }
    if (message != kIconicStateChanged)
        return false;
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    // An owned window has a button only as an application window; the
    // window is never one otherwise.
    LONG_PTR wanted = style;
    if (IsIconic(hwnd) && lostWhenMinimized(hwnd))
        wanted |= WS_EX_APPWINDOW;
    else if (!IsIconic(hwnd))
        wanted &= ~WS_EX_APPWINDOW;
    if (wanted != style) {
        SetWindowLongPtrW(hwnd, GWL_EXSTYLE, wanted);
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    return true;
}

} // namespace toolkit::win32
