#include "toolkit/win32/window.h"

#include "toolkit/win32/controls.h"
#include "toolkit/win32/dpi.h"
#include "toolkit/win32/iconic.h"
#include "toolkit/win32/picture_box.h"
#include "util/wide_text.h"

#include <stdexcept>
#include <utility>

namespace toolkit::win32 {
namespace {

const wchar_t *const kWindowClass = L"QuenbyWindow";
const wchar_t *const kOwnerClass = L"QuenbyOwner";

// Set as the constructor's last step, so theWindow() gives null until a window is fully made, and
// again once that window is destroyed.
Win32Window *current = nullptr;

// The owner is a window and nothing more: the system's STATIC class would
// load the themed controls' library for it.
void registerOwnerClass(HINSTANCE instance)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = instance;
    wc.lpszClassName = kOwnerClass;
    RegisterClassExW(&wc);
}

void registerClass(HINSTANCE instance, HICON icon)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Win32Window::windowProc;
    wc.hInstance = instance;
    wc.hIcon = icon;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The system takes a colour index in place of a brush only with 1 added, so that index 0
    // differs from no brush.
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
    // The stored value must have been a ChildWindow pointer. The cast from an integer adjusts no
    // address, and in a class with several bases, such as Win32PictureBox, the ChildWindow part
    // need not lie at the object's start.
    return reinterpret_cast<ChildWindow *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

WNDPROC subclass(HWND control, WNDPROC proc)
{
    // Gives back the procedure that was replaced; the new one needs it to pass on the messages it
    // doesn't handle itself.
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
}

bool insideClient(HWND hwnd, LPARAM point)
{
    RECT client;
    GetClientRect(hwnd, &client);
    // The halves are signed: with the mouse captured, a point may lie left of or above the
    // control. 0xFFFB must be read as -5, not as 65531, which PtInRect would see as far to the
    // right.
    const POINT at{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    return PtInRect(&client, at) != FALSE;
}

Win32Window::Win32Window(const std::string &title, Artwork icon, int x, int y) : title(title)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    icons[0] = loadIcon(icon, false);
    icons[1] = loadIcon(icon, true);
    registerClass(instance, icons[0]);
    // An owned window has no task-bar button of its own; a tool window would
    // have none either, but would leave the task switcher too.
    registerOwnerClass(instance);
    owner = CreateWindowExW(0, kOwnerClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
    // Placed at the primary monitor's scale, the monitor it lands on may have
    // another; sized by the program, by setOuterSize, before it is first shown.
    scaleFactor = wholeScaleFor(systemDpi());
    const int s = scaleFactor;
    hwnd = CreateWindowExW(WS_EX_CONTROLPARENT, kWindowClass, wideText::widen(title).c_str(),
                           WS_POPUP | WS_MINIMIZEBOX, x * s, y * s, 0, 0, owner, nullptr, instance, this);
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
    forgetChildNames();
    DestroyWindow(hwnd);
    DestroyWindow(owner);
    for (HICON icon : icons)
        if (icon)
            DestroyIcon(icon);
}

Timer &Win32Window::addTimer(int intervalMs, Handler onTick)
{
    // The id is the index plus one, as 0 is no valid timer id: the first timer gets 1, and
    // WM_TIMER finds it at timers[0]. Removing an entry from the vector would break this match for
    // those after it.
    timers.push_back(std::make_unique<Win32Timer>(hwnd, timers.size() + 1, intervalMs, std::move(onTick)));
    return *timers.back();
}

HDC Win32Window::loadPicture(Artwork picture)
{
    // Each artwork is loaded once and then served from the map, whose entries keep their address
    // when others are added.
    auto found = pictures.find(picture);
    if (found == pictures.end())
        found = pictures.emplace(picture, Picture::of(picture)).first;
    return found->second.dc();
}

Size Win32Window::outerSize() const
{
    RECT r;
    GetWindowRect(hwnd, &r);
    // The division leaves no remainder for a size set through setOuterSize or applyScale, since
    // both use whole multiples of the scale.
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
    if (target)
        giveFocus();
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
        giveFocus();
}

void Win32Window::setPointer(Pointer pointerShape)
{
    shape = pointerShape;
    // Applied at once, because the system asks with WM_SETCURSOR only when the mouse moves.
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
    // The window is only hidden; its handle stays valid until the destructor runs.
    ShowWindow(hwnd, SW_HIDE);
}

LRESULT CALLBACK Win32Window::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *made = static_cast<Win32Window *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        // CreateWindowExW has not returned yet, so the member is filled in here for the messages
        // handled during creation.
        made->hwnd = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(made));
    }
    auto *window = reinterpret_cast<Win32Window *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Some messages, such as WM_GETMINMAXINFO, arrive before WM_NCCREATE, when no object is stored
    // yet.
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

namespace toolkit {

std::unique_ptr<Window> createWindow(const std::string &title, Artwork icon, int x, int y)
{
    return std::make_unique<win32::Win32Window>(title, icon, x, y);
}

} // namespace toolkit
