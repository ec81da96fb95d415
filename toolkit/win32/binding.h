// The pieces of the Win32 binding that its files share: the base of the
// window's child controls and the message loop's keyboard and drop handling.
// Every handler the system calls is entered through toolkit::guarded.
#pragma once

#include "toolkit/failure_boundary.h"
#include "toolkit/toolkit.h"

#include <memory>
#include <string>
#include <vector>

namespace toolkit::win32 {

class Win32Window;

// A child window of the top-level one. Its object sits in the window's user
// data, where the parent's window procedure finds it for notifications.
class ChildWindow {
  public:
    virtual ~ChildWindow() = default;
    // A WM_COMMAND notification from this control.
    virtual void command(unsigned code) { (void)code; }

    static ChildWindow *of(HWND hwnd);
    HWND hwnd = nullptr;
};

// Keyboard focus for a control of `window`; before the window is first shown
// the system has no focus to give, so it is kept until then.
void focusControl(Win32Window &window, HWND control);
bool controlHasFocus(Win32Window &window, HWND control);

// Replaces a control's window procedure by `proc`; the old one is returned
// for the new one to call.
WNDPROC subclass(HWND control, WNDPROC proc);

// Whether `point` (client coordinates of `hwnd`) lies in its client area.
bool insideClient(HWND hwnd, LPARAM point);

// The window whose keys the message loop gives Tab, Shift+Tab and Enter, if
// any: there is one window in the program.
Win32Window *theWindow();

// Keys the window handles before the focused control sees them: Tab and
// Shift+Tab move the focus, Enter presses the focused button. True when the
// message was used up.
bool preTranslate(MSG &msg);

// Drop notifications that a modal loop of the system dispatched to the
// window; they go back into the queue for the intake once it peeks again.
void deferDrop(const MSG &msg);
void repostDeferredDrops();

} // namespace toolkit::win32
