#include "toolkit/win32/window.h"

#include "toolkit/win32/controls.h"
#include "toolkit/win32/dpi.h"
#include "toolkit/win32/iconic.h"
#include "toolkit/win32/picture_box.h"
#include "util/wide_text.h"

#include <stdexcept>

namespace toolkit::win32 {
namespace {

const wchar_t *const kWindowClass = L"QuenbyWindow";
const wchar_t *const kNameProperty = L"QuenbyName";

Win32Window *current = nullptr;

void registerClass(HINSTANCE instance, HICON icon)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Win32Window::windowProc;
    wc.hInstance = instance;
    wc.hIcon = icon;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kWindowClass;
    RegisterClassExW(&wc);
}

} // namespace

Win32Window *theWindow()
{
    return current;
}

ChildWindow *ChildWindow::of(HWND hwnd)
{
    return reinterpret_cast<ChildWindow *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

WNDPROC subclass(HWND control, WNDPROC proc)
{
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
}

bool insideClient(HWND hwnd, LPARAM point)
{
    RECT client;
    GetClientRect(hwnd, &client);
    const POINT at{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    return PtInRect(&client, at) != FALSE;
}

void focusControl(Win32Window &window, HWND control)
{
    window.rememberedFocus() = control;
    if (IsWindowVisible(window.handle()))
        SetFocus(control);
}

bool controlHasFocus(Win32Window &window, HWND control)
{
    if (IsWindowVisible(window.handle()))
        return GetFocus() == control;
    return window.rememberedFocus() == control;
}

Win32Window::Win32Window(const std::string &title, Artwork icon, int x, int y)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    icons[0] = loadIcon(icon, false);
    icons[1] = loadIcon(icon, true);
    registerClass(instance, icons[0]);
    // An owned window has no task-bar button of its own; a tool window would
    // have none either, but would leave the task switcher too.
    owner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
    // Placed at the primary monitor's scale, the monitor it lands on may have
    // another; sized by the program, by setOuterSize, before it is first shown.
    scaleFactor = wholeScaleFor(systemDpi());
    const int s = scaleFactor;
    hwnd = CreateWindowExW(WS_EX_CONTROLPARENT, kWindowClass, wideText::widen(title).c_str(),
                           WS_POPUP | WS_CLIPCHILDREN | WS_MINIMIZEBOX, x * s, y * s, 0, 0, owner, nullptr,
                           instance, this);
    if (!hwnd)
        throw std::runtime_error("CreateWindowExW: " + std::to_string(GetLastError()));
    if (const int own = wholeScaleFor(dpiOfWindow(hwnd)); own != scaleFactor)
        applyScale(own, POINT{x * own, y * own});
    SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icons[0]));
    SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icons[1]));
    current = this;
}

Win32Window::~Win32Window()
{
    if (current == this)
        current = nullptr;
    for (const auto &child : children)
        RemovePropW(child->hwnd, kNameProperty);
    DestroyWindow(hwnd);
    DestroyWindow(owner);
    for (HICON icon : icons)
        if (icon)
            DestroyIcon(icon);
}

HWND Win32Window::createChild(const wchar_t *className, const std::wstring &text, DWORD style, DWORD exStyle,
                              const Rect &where, const std::string &name)
{
    // Children are created at the bottom of the stacking order, which is
    // also the focus order: Tab follows creation.
    const int s = scaleFactor;
    HWND child = CreateWindowExW(exStyle, className, text.c_str(), style, where.x * s, where.y * s,
                                 where.width * s, where.height * s, hwnd,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextControlId++)),
                                 GetModuleHandleW(nullptr), nullptr);
    if (!child)
        throw std::runtime_error("CreateWindowExW: " + std::to_string(GetLastError()));
    placements.emplace_back(child, where);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    SetPropW(child, kNameProperty,
             reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(GlobalAddAtomW(wideText::widen(name).c_str()))));
    return child;
}

Button &Win32Window::addButton(const std::string &name, const std::string &caption, const Rect &where)
{
    auto button = std::make_unique<Win32Button>(*this, name, caption, where);
    Button &made = *button;
    children.push_back(std::move(button));
    return made;
}

TextField &Win32Window::addTextField(const std::string &name, FieldBytes &bytes, const Rect &where)
{
    auto field = std::make_unique<Win32TextField>(*this, name, bytes, where);
    TextField &made = *field;
    children.push_back(std::move(field));
    return made;
}

ListBox &Win32Window::addList(const std::string &name, const Rect &where)
{
    auto list = std::make_unique<Win32ListBox>(*this, name, where);
    ListBox &made = *list;
    children.push_back(std::move(list));
    return made;
}

PictureBox &Win32Window::addPicture(const std::string &name, Artwork picture, int x, int y)
{
    Picture shown = Picture::of(picture);
    const Rect where{x, y, shown.size().width, shown.size().height};
    auto box = std::make_unique<Win32PictureBox>(*this, name, where, PictureFocus::None, std::move(shown));
    PictureBox &made = *box;
    children.push_back(std::move(box));
    return made;
}

PictureBox &Win32Window::addPictureBox(const std::string &name, const Rect &where, PictureFocus focus)
{
    auto box =
        std::make_unique<Win32PictureBox>(*this, name, where, focus, Picture({where.width, where.height}));
    PictureBox &made = *box;
    children.push_back(std::move(box));
    return made;
}

Timer &Win32Window::addTimer(int intervalMs, Handler onTick)
{
    timers.push_back(std::make_unique<Win32Timer>(hwnd, timers.size() + 1, intervalMs, std::move(onTick)));
    return *timers.back();
}

HDC Win32Window::loadPicture(Artwork picture)
{
    auto found = pictures.find(picture);
    if (found == pictures.end())
        found = pictures.emplace(picture, Picture::of(picture)).first;
    return found->second.dc();
}

Size Win32Window::outerSize() const
{
    RECT r;
    GetWindowRect(hwnd, &r);
    return {(r.right - r.left) / scaleFactor, (r.bottom - r.top) / scaleFactor};
}

Size Win32Window::clientSize() const
{
    RECT r;
    GetClientRect(hwnd, &r);
    return {r.right / scaleFactor, r.bottom / scaleFactor};
}

void Win32Window::setOuterSize(const Size &size)
{
    SetWindowPos(hwnd, nullptr, 0, 0, size.width * scaleFactor, size.height * scaleFactor,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::show()
{
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    if (savedFocus)
        SetFocus(savedFocus);
}

void Win32Window::minimize()
{
    ShowWindow(hwnd, SW_MINIMIZE);
}

void Win32Window::activate()
{
    SetForegroundWindow(hwnd);
    SetActiveWindow(hwnd);
    // The window takes the focus as a dialog does: onto the control that held it.
    const HWND focus = GetFocus();
    if (focus != hwnd && !IsChild(hwnd, focus))
        SetFocus(savedFocus ? savedFocus : hwnd);
}

void Win32Window::setPointer(Pointer pointerShape)
{
    shape = pointerShape;
    applyPointer();
}

void Win32Window::applyPointer() const
{
    SetCursor(LoadCursorW(nullptr, shape == Pointer::UpArrow ? IDC_UPARROW : IDC_ARROW));
}

void Win32Window::onUnload(Handler handler)
{
    unloadHandler = std::move(handler);
}

void Win32Window::unload()
{
    if (unloadHandler)
        unloadHandler();
    ShowWindow(hwnd, SW_HIDE);
}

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
    case WM_SETCURSOR:
        // One shape over the whole client area, children included.
        if (LOWORD(lParam) == HTCLIENT) {
            applyPointer();
            return TRUE;
        }
        break;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            if (IsChild(hwnd, focus))
                savedFocus = focus;
        } else if (savedFocus) {
            SetFocus(savedFocus);
        }
        return 0;
    case WM_SETFOCUS:
        if (savedFocus)
            SetFocus(savedFocus);
        return 0;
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

namespace toolkit {

std::unique_ptr<Window> createWindow(const std::string &title, Artwork icon, int x, int y)
{
    return std::make_unique<win32::Win32Window>(title, icon, x, y);
}

} // namespace toolkit
