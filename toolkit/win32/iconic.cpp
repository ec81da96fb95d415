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
