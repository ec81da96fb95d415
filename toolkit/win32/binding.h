// The pieces of the Win32 binding that its files share: the base of the
// window's child controls and the message loop's keyboard and drop handling.
// Every handler the system calls is entered through toolkit::guarded.
#pragma once

#include "toolkit/failure_boundary.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/accessible.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace toolkit::win32 {

class Win32Window;

// When a child control's window is made. A picture that takes no focus is part
// of what the window shows and is made with it. A control the keyboard reaches
// lies where the pointer never does (off the client area or under the panel),
// so its window is made once the keyboard or an assistive tool first needs
// one: a command-line run then writes its page and ends without ever making
// those windows or setting up the fonts and themed classes they draw with.
enum class Needed { AtOnce, ForKeyboard };

// A child control of the top-level window, with what it is whether or not its
// window exists yet. Once made, the window's user data holds the object, where
// the parent's window procedure finds it for notifications.
class ChildWindow {
  public:
    ChildWindow(Win32Window &window, std::string name, const Rect &where, Needed needed)
        : window(window), name(std::move(name)), where(where), needed(needed)
    {}
    virtual ~ChildWindow() = default;
    ChildWindow(const ChildWindow &) = delete;
    ChildWindow &operator=(const ChildWindow &) = delete;

    // Makes the control's window from what the control holds now; the window
    // calls it once, through Win32Window::createChild.
    virtual void make() = 0;
    // A WM_COMMAND notification from this control.
    virtual void command(unsigned code) { (void)code; }
    // Draws what the control shows onto its parent's device context `dc`,
    // where the control lies; a control that draws nothing of its own there
    // leaves it.
    virtual void drawOnParent(HDC dc) const { (void)dc; }
    // What the control tells assistive technology about itself.
    virtual SpokenControl spokenControl() const;

    static ChildWindow *of(HWND hwnd);

    Win32Window &window;
    const std::string name;
    Rect where;
    const Needed needed;
    HWND hwnd = nullptr;
    // Its identifier among the window's children, given in creation order.
    int id = 0;
    // Put above every other child; one made later goes on top when it is made.
    bool raised = false;
    // What the program named it for assistive technology.
    Spoken spoken;
    // The window procedure beneath the one that answers assistive technology.
    WNDPROC beforeAccessible = nullptr;
};

// Keyboard focus for a control of `window`. Before the window is first shown
// the system has no focus to give, and before the control's window is made
// the top-level window holds it; either way the control is the one that gets
// it as soon as there is a window to give it to.
void focusControl(Win32Window &window, ChildWindow &control);
bool controlHasFocus(Win32Window &window, const ChildWindow &control);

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
