// The window's answers to the system's messages: commands and timers to their
// handlers, the focus kept on its control, the pointer, assistive tools,
// drops and the end of the session.
#include "toolkit/win32/controls.h"
#include "toolkit/win32/iconic.h"
#include "toolkit/win32/window.h"

namespace toolkit::win32 {

LRESULT CALLBACK Win32Window::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *made = static_cast<Win32Window *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        made->hwnd = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(made));
    }
    auto *window = reinterpret_cast<Win32Window *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!window)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    return window->handle(message, wParam, lParam);
}

LRESULT Win32Window::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (restoreFromIconicClick(hwnd, message, lParam))
        return 0;
    if (followIconicState(hwnd, message, wParam))
        return 0;
    if (LRESULT result = 0; handleDpiMessage(message, wParam, lParam, result))
        return result;
    switch (message) {
    case WM_COMMAND:
        if (lParam)
            if (ChildWindow *child = ChildWindow::of(reinterpret_cast<HWND>(lParam)))
                child->command(HIWORD(wParam));
        return 0;
    case WM_TIMER:
        if (wParam >= 1 && wParam <= timers.size()) {
            timers[wParam - 1]->tick();
            return 0;
        }
        break;
    case WM_ERASEBKGND:
        paintBackground(reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_SETCURSOR:
        // One shape over the whole client area, children included.
        if (LOWORD(lParam) == HTCLIENT) {
            applyPointer();
            return TRUE;
        }
        break;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (ChildWindow *focused = childOf(GetFocus()))
                target = focused;
        } else if (target) {
            giveFocus();
        }
        return 0;
    case WM_SETFOCUS:
        // While the target has no window, the window itself keeps the focus.
        if (target && target->hwnd)
            SetFocus(target->hwnd);
        return 0;
    case WM_GETOBJECT:
        // An assistive tool finds every control the keyboard reaches, and the
        // window's client area by the window's title, as the system's own
        // account of the window names it.
        makeKeyboardControls();
        if (asksForAccessibleObject(message, lParam))
            if (const LRESULT answer = accessibleObjectFor({hwnd, {title, {}}, {}, scaleFactor, 0}, wParam))
                return answer;
        break;
    case WM_DROPFILES: {
        // Only a modal loop of the system dispatches a drop here (the
        // program's own loops leave drops to the intake): keep it for the
        // intake rather than lose it.
        MSG drop{hwnd, message, wParam, lParam, 0, {}};
        deferDrop(drop);
        return 0;
    }
    case WM_CLOSE:
    case WM_ENDSESSION:
        if (message == WM_CLOSE || wParam)
            guarded([this] { unload(); });
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace toolkit::win32
