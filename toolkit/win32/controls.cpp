#include "toolkit/win32/controls.h"

#include "util/utf8.h"
#include "util/wide_text.h"

#include <stdexcept>
#include <utility>

namespace toolkit::win32 {
namespace {

// A control shows at most this many bytes of a text; an entry of megabytes
// (a map file's long link) would hold the window up for seconds. The bytes
// themselves are kept whole.
constexpr std::size_t kShownLimit = 32767;

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP;

} // namespace

std::wstring shownText(std::string_view bytes)
{
    return wideText::widen(utf8::prefix(bytes, kShownLimit));
}

Win32Button::Win32Button(Win32Window &window, const std::string &name, const std::string &caption,
                         const Rect &where)
    : window(window)
{
    hwnd =
        window.createChild(L"BUTTON", wideText::widen(caption), kChildStyle | BS_PUSHBUTTON, 0, where, name);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(static_cast<ChildWindow *>(this)));
}

void Win32Button::click()
{
    if (clicked)
        guarded(clicked);
}

void Win32Button::command(unsigned code)
{
    if (code == BN_CLICKED && clicked)
        guarded(clicked);
}

Win32TextField::Win32TextField(Win32Window &window, const std::string &name, FieldBytes &bytes,
                               const Rect &where)
    : window(window), bytes(bytes)
{
    hwnd = window.createChild(L"EDIT", L"", kChildStyle | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, where, name);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(static_cast<ChildWindow *>(this)));
    SendMessageW(hwnd, EM_SETLIMITTEXT, kShownLimit, 0);
    systemProc = subclass(hwnd, fieldProc);
    refresh();
}

void Win32TextField::refresh()
{
    // Showing the bytes changes the field's text too; only a user's typing
    // goes back into them.
    showing = true;
    SetWindowTextW(hwnd, shownText(bytes.bytes()).c_str());
    showing = false;
}

void Win32TextField::command(unsigned code)
{
    if (code != EN_CHANGE || showing)
        return;
    std::wstring typed(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    typed.resize(
        static_cast<std::size_t>(GetWindowTextW(hwnd, typed.data(), static_cast<int>(typed.size()))));
    bytes.typed(wideText::narrow(typed));
}

LRESULT CALLBACK Win32TextField::fieldProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto *field = static_cast<Win32TextField *>(ChildWindow::of(hwnd));
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK)
        field->pressedInside = true;
    const LRESULT result = CallWindowProcW(field->systemProc, hwnd, message, wParam, lParam);
    // A press and release of the left button inside the field is a click;
    // focus alone is none.
    if (message == WM_LBUTTONUP && std::exchange(field->pressedInside, false) && insideClient(hwnd, lParam) &&
        field->clicked)
        guarded(field->clicked);
    return result;
}

Win32ListBox::Win32ListBox(Win32Window &window, const std::string &name, const Rect &where) : window(window)
{
    hwnd = window.createChild(L"LISTBOX", L"", kChildStyle | WS_VSCROLL | LBS_NOINTEGRALHEIGHT,
                              WS_EX_CLIENTEDGE, where, name);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(static_cast<ChildWindow *>(this)));
}

void Win32ListBox::append(std::string bytes)
{
    entries.push_back(std::move(bytes));
    SendMessageW(hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shownText(entries.back()).c_str()));
}

Win32Timer::Win32Timer(HWND hwnd, UINT_PTR id, int intervalMs, Handler onTick)
    : hwnd(hwnd), id(id), interval(static_cast<UINT>(intervalMs)), gate(std::move(onTick))
{}

void Win32Timer::setEnabled(bool enabled)
{
    if (enabled == on)
        return;
    on = enabled;
    // Setting a running timer again would restart its interval and shift its ticks.
    if (on)
        SetTimer(hwnd, id, interval, nullptr);
    else
        KillTimer(hwnd, id);
}

void Win32Timer::tick()
{
    if (on)
        gate.tick();
}

} // namespace toolkit::win32
