// The window's children: made at once or when the keyboard first needs them,
// in focus order, and the focus given to them.
#include "toolkit/win32/controls.h"
#include "toolkit/win32/picture_box.h"
#include "toolkit/win32/window.h"
#include "util/wide_text.h"

#include <stdexcept>
#include <utility>

namespace toolkit::win32 {
namespace {

const wchar_t *const kNameProperty = L"QuenbyName";

// Beneath each child's own procedures: its answer to assistive technology.
LRESULT CALLBACK accessibleProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const ChildWindow *child = ChildWindow::of(hwnd);
    if (asksForAccessibleObject(message, lParam))
        if (const LRESULT answer = accessibleObjectFor(child->spokenControl(), wParam))
            return answer;
    return CallWindowProcW(child->beforeAccessible, hwnd, message, wParam, lParam);
}

} // namespace

SpokenControl ChildWindow::spokenControl() const
{
    return {hwnd, spoken, {}, window.scale(), 0};
}

void focusControl(Win32Window &window, ChildWindow &control)
{
    window.focusTarget() = &control;
    if (IsWindowVisible(window.handle()))
        window.giveFocus();
}

bool controlHasFocus(Win32Window &window, const ChildWindow &control)
{
    if (!IsWindowVisible(window.handle()))
        return window.focusTarget() == &control;
    const HWND focus = GetFocus();
    if (control.hwnd)
        return focus == control.hwnd;
    return window.focusTarget() == &control && focus == window.handle();
}

HWND Win32Window::createChild(ChildWindow &child, const wchar_t *className, const std::wstring &text,
                              DWORD style, DWORD exStyle)
{
    const int s = scaleFactor;
    const Rect &where = child.where;
    child.hwnd = CreateWindowExW(
        exStyle, className, text.c_str(), style, where.x * s, where.y * s, where.width * s, where.height * s,
        hwnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(child.id)), GetModuleHandleW(nullptr), nullptr);
    if (!child.hwnd)
        throw std::runtime_error("CreateWindowExW: " + std::to_string(GetLastError()));
    SetWindowLongPtrW(child.hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&child));
    child.beforeAccessible = subclass(child.hwnd, accessibleProc);
    SendMessageW(child.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    SetPropW(child.hwnd, kNameProperty,
             reinterpret_cast<HANDLE>(
                 static_cast<ULONG_PTR>(GlobalAddAtomW(wideText::widen(child.name).c_str()))));
    if (child.raised)
        SetWindowPos(child.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return child.hwnd;
}

template <typename Control> Control &Win32Window::adopt(std::unique_ptr<Control> child)
{
    Control &made = *child;
    made.id = nextControlId++;
    children.push_back(std::move(child));
    if (made.needed == Needed::AtOnce || keyboardControlsMade)
        made.make();
    return made;
}

void Win32Window::makeKeyboardControls()
{
    if (std::exchange(keyboardControlsMade, true))
        return;
    for (const auto &child : children)
        if (!child->hwnd)
            child->make();
    if (IsWindowVisible(hwnd) && GetFocus() == hwnd)
        giveFocus();
}

void Win32Window::paintBackground(HDC dc) const
{
    // The pictures are drawn beneath themselves, bottom one first, so that
    // the first thing the window paints is its whole frame: shown as soon as
    // the system has it, it is never a frame with a part still blank.
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    std::vector<const ChildWindow *> stacked;
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (const ChildWindow *made = childOf(child))
            stacked.push_back(made);
    for (auto child = stacked.rbegin(); child != stacked.rend(); ++child)
        (*child)->drawOnParent(dc);
}

ChildWindow *Win32Window::childOf(HWND child) const
{
    for (const auto &made : children)
        if (made->hwnd && made->hwnd == child)
            return made.get();
    return nullptr;
}

void Win32Window::giveFocus()
{
    SetFocus(target && target->hwnd ? target->hwnd : hwnd);
}

Button &Win32Window::addButton(const std::string &name, const std::string &caption, const Rect &where)
{
    return adopt(std::make_unique<Win32Button>(*this, name, caption, where));
}

TextField &Win32Window::addTextField(const std::string &name, FieldBytes &bytes, const Rect &where)
{
    return adopt(std::make_unique<Win32TextField>(*this, name, bytes, where));
}

ListBox &Win32Window::addList(const std::string &name, const Rect &where)
{
    return adopt(std::make_unique<Win32ListBox>(*this, name, where));
}

PictureBox &Win32Window::addPicture(const std::string &name, Artwork picture, int x, int y)
{
    Picture shown = Picture::of(picture);
    const Rect where{x, y, shown.size().width, shown.size().height};
    return adopt(std::make_unique<Win32PictureBox>(*this, name, where, PictureFocus::None, std::move(shown)));
}

PictureBox &Win32Window::addPictureBox(const std::string &name, const Rect &where, PictureFocus focus)
{
    return adopt(
        std::make_unique<Win32PictureBox>(*this, name, where, focus, Picture({where.width, where.height})));
}

void Win32Window::forgetChildNames()
{
    for (const auto &child : children)
        if (child->hwnd)
            RemovePropW(child->hwnd, kNameProperty);
}

} // namespace toolkit::win32
