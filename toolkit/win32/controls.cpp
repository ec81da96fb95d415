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
    : ChildWindow(window, name, where, Needed::ForKeyboard), caption(caption)
{}

void Win32Button::make()
{
    window.createChild(*this, L"BUTTON", wideText::widen(caption), kChildStyle | BS_PUSHBUTTON, 0);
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
    : ChildWindow(window, name, where, Needed::ForKeyboard), bytes(bytes)
{}

void Win32TextField::make()
{
    window.createChild(*this, L"EDIT", L"", kChildStyle | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
    SendMessageW(hwnd, EM_SETLIMITTEXT, kShownLimit, 0);
    systemProc = subclass(hwnd, fieldProc);
    refresh();
}

void Win32TextField::refresh()
{
    // Showing the bytes changes the field's text too; only a user's typing
    // goes back into them. A field not made yet shows them once it is.
    if (!hwnd)
        return;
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

Win32ListBox::Win32ListBox(Win32Window &window, const std::string &name, const Rect &where)
    : ChildWindow(window, name, where, Needed::ForKeyboard)
{}

void Win32ListBox::make()
{
    window.createChild(*this, L"LISTBOX", L"", kChildStyle | WS_VSCROLL | LBS_NOINTEGRALHEIGHT,
                       WS_EX_CLIENTEDGE);
    for (const std::string &entry : entries)
        show(entry);
}

void Win32ListBox::append(std::string bytes)
{
    entries.push_back(std::move(bytes));
    if (hwnd)
        show(entries.back());
}

void Win32ListBox::show(const std::string &bytes)
{
    SendMessageW(hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shownText(bytes).c_str()));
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
