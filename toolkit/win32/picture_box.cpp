#include "toolkit/win32/picture_box.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

namespace toolkit::win32 {
namespace {

POINT pointOf(LPARAM lParam)
{
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

// A class of the program's own rather than the system's STATIC: under the
// manifest's themed controls STATIC is the common controls' class, and the
// first picture would load that library and its themes into every run, for
// a box that draws everything itself.
const wchar_t *pictureClass()
{
    static const wchar_t *const name = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"QuenbyPicture";
        RegisterClassExW(&wc);
        return wc.lpszClassName;
    }();
    return name;
}

// An assistive tool's press of the exposed hot area numbered in wParam.
constexpr UINT kPressPart = WM_APP + 2;

} // namespace

bool Win32HotArea::contains(POINT point) const
{
    return point.x >= where.x && point.x < where.x + where.width && point.y >= where.y &&
           point.y < where.y + where.height;
}

Win32PictureBox::Win32PictureBox(Win32Window &window, const std::string &name, const Rect &where,
                                 PictureFocus focus, Picture picture)
    : ChildWindow(window, name, where, focus == PictureFocus::TabStop ? Needed::ForKeyboard : Needed::AtOnce),
      focus(focus), back(std::move(picture))
{}

void Win32PictureBox::make()
{
    const DWORD style =
        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | (focus == PictureFocus::TabStop ? WS_TABSTOP : 0);
    window.createChild(*this, pictureClass(), L"", style, 0);
    systemProc = subclass(hwnd, boxProc);
}

void Win32PictureBox::repaint()
{
    if (!hwnd)
        return;
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
}

void Win32PictureBox::setGeometry(const Rect &where)
{
    // The back image grows with the box and keeps what it holds.
    const Size had = back.size();
    if (where.width > had.width || where.height > had.height) {
        Picture larger({std::max(where.width, had.width), std::max(where.height, had.height)});
        BitBlt(larger.dc(), 0, 0, had.width, had.height, back.dc(), 0, 0, SRCCOPY);
        back = std::move(larger);
    }
    window.placeChild(*this, where);
}

void Win32PictureBox::raise()
{
    raised = true;
    if (hwnd)
        SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32PictureBox::addReadableText(const Rect &place, const std::string &words)
{
    texts.emplace_back(place, words);
}

std::vector<Win32HotArea *> Win32PictureBox::exposedAreas() const
{
    std::vector<Win32HotArea *> exposed;
    for (const auto &area : hotAreas)
        if (area->exposed)
            exposed.push_back(area.get());
    return exposed;
}

SpokenControl Win32PictureBox::spokenControl() const
{
    SpokenControl told = ChildWindow::spokenControl();
    told.pressMessage = kPressPart;
    for (const Win32HotArea *area : exposedAreas())
        told.parts.push_back({SpokenPart::Kind::Button, area->spoken, area->where});
    for (const auto &[place, words] : texts)
        told.parts.push_back({SpokenPart::Kind::Text, {words, {}}, place});
    return told;
}

HotArea &Win32PictureBox::addHotArea(const Rect &where)
{
    hotAreas.push_back(std::make_unique<Win32HotArea>(where));
    return *hotAreas.back();
}

Win32HotArea *Win32PictureBox::hotAreaAt(LPARAM point) const
{
    // The last one added lies on top, as a child window added later would.
    for (auto area = hotAreas.rbegin(); area != hotAreas.rend(); ++area)
        if ((*area)->contains(logicalPoint(point)))
            return area->get();
    return nullptr;
}

void Win32PictureBox::press(int button, LPARAM point)
{
    // A press on a hot area belongs to it, whatever the button: it never
    // reaches the box, so it starts no drag.
    if (Win32HotArea *area = hotAreaAt(point)) {
        if (button == LEFT_BUTTON) {
            pressedArea = area;
            SetCapture(hwnd);
        }
        return;
    }
    if (pressed)
        guarded([this, button] { pressed(button); });
}

void Win32PictureBox::release(LPARAM point)
{
    Win32HotArea *area = std::exchange(pressedArea, nullptr);
    if (!area)
        return;
    if (GetCapture() == hwnd)
        ReleaseCapture();
    if (area->contains(logicalPoint(point)) && area->clicked)
        guarded(area->clicked);
}

void Win32PictureBox::drawOnParent(HDC dc) const
{
    const int s = window.scale();
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, where.x * s, where.y * s, where.width * s, where.height * s, back.dc(), 0, 0, where.width,
               where.height, SRCCOPY);
}

void Win32PictureBox::paint()
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    const RECT &r = ps.rcPaint;
    const int s = window.scale();
    if (s == 1) {
        BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, back.dc(), r.left, r.top, SRCCOPY);
    } else {
        // Every logical pixel the update touches becomes a whole s x s block:
        // no smoothing, no pixel split between two of the picture's.
        const int left = r.left / s, top = r.top / s;
        const int right = (r.right + s - 1) / s, bottom = (r.bottom + s - 1) / s;
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, left * s, top * s, (right - left) * s, (bottom - top) * s, back.dc(), left, top,
                   right - left, bottom - top, SRCCOPY);
    }
    EndPaint(hwnd, &ps);
}

POINT Win32PictureBox::logicalPoint(LPARAM point) const
{
    const POINT device = pointOf(point);
    const int s = window.scale();
    // Rounded down also left of and above the box, where a captured pointer may be.
    const auto down = [s](LONG v) { return v >= 0 ? v / s : -((-v + s - 1) / s); };
    return {down(device.x), down(device.y)};
}

LRESULT CALLBACK Win32PictureBox::boxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return static_cast<Win32PictureBox *>(ChildWindow::of(hwnd))->handle(message, wParam, lParam);
}

LRESULT Win32PictureBox::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kPressPart: {
        // An assistive tool pressed an exposed area: what a click on it does.
        const std::vector<Win32HotArea *> exposed = exposedAreas();
        if (wParam < exposed.size() && exposed[wParam]->clicked)
            guarded(exposed[wParam]->clicked);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        paint();
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        press(LEFT_BUTTON, lParam);
        return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        press(RIGHT_BUTTON, lParam);
        return 0;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        press(MIDDLE_BUTTON, lParam);
        return 0;
    case WM_LBUTTONUP:
        release(lParam);
        return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != hwnd)
            pressedArea = nullptr;
        return 0;
    case WM_MOUSEMOVE:
        if (Win32HotArea *area = hotAreaAt(lParam)) {
            if (area->moved)
                guarded(area->moved);
        } else if (moved) {
            guarded(moved);
        }
        return 0;
    default:
        return CallWindowProcW(systemProc, hwnd, message, wParam, lParam);
    }
}

} // namespace toolkit::win32
