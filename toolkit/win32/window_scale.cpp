// The window at its monitor's scale: its children re-placed, and the answers
// to the system when the window moves to a monitor of another DPI.
#include "toolkit/win32/dpi.h"
#include "toolkit/win32/window.h"

namespace toolkit::win32 {
namespace {

// By number: the system's headers name them only for newer target versions.
constexpr UINT kDpiChanged = 0x02E0;
constexpr UINT kGetDpiScaledSize = 0x02E4;

} // namespace

void Win32Window::placeChild(ChildWindow &child, const Rect &where)
{
    child.where = where;
    if (!child.hwnd)
        return;
    const int s = scaleFactor;
    SetWindowPos(child.hwnd, nullptr, where.x * s, where.y * s, where.width * s, where.height * s,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::applyScale(int newScale, POINT origin)
{
    const Size logical = outerSize();
    scaleFactor = newScale;
    SetWindowPos(hwnd, nullptr, origin.x, origin.y, logical.width * newScale, logical.height * newScale,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    for (const auto &child : children)
        placeChild(*child, child->where);
    InvalidateRect(hwnd, nullptr, TRUE);
}

bool Win32Window::handleDpiMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result)
{
    if (message == kGetDpiScaledSize) {
        // The size at the new DPI is a whole multiple of the logical one,
        // not the system's proportional guess, so its suggestion fits.
        const Size logical = outerSize();
        const int s = wholeScaleFor(static_cast<UINT>(wParam));
        *reinterpret_cast<SIZE *>(lParam) = SIZE{logical.width * s, logical.height * s};
        result = TRUE;
        return true;
    }
    if (message == kDpiChanged) {
        // The suggested place keeps the window under the pointer on its new
        // monitor; its size is the window's own at the new scale, which is
        // the suggested one wherever the system asked for it first.
        const RECT &suggested = *reinterpret_cast<const RECT *>(lParam);
        applyScale(wholeScaleFor(LOWORD(wParam)), POINT{suggested.left, suggested.top});
        result = 0;
        return true;
    }
    return false;
}

} // namespace toolkit::win32
