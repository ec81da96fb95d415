// The program's top-level window on Win32: a borderless popup owned by a
// hidden window, so that it has no task-bar button but stays in the task
// switcher, where a user finds it again after minimizing it. It owns its
// child controls, timers and pictures, and gives the one pointer shape.
// Every place and size it is given is in the desktop's logical pixels, which
// it scales to its monitor's (see dpi.h).
#pragma once

#include "toolkit/win32/binding.h"
#include "toolkit/win32/picture.h"

#include <map>

namespace toolkit::win32 {

class Win32Timer;

class Win32Window final : public Window {
  public:
    Win32Window(const std::string &title, Artwork icon, int x, int y);
    ~Win32Window() override;

    Button &addButton(const std::string &name, const std::string &caption, const Rect &where) override;
    TextField &addTextField(const std::string &name, FieldBytes &bytes, const Rect &where) override;
    ListBox &addList(const std::string &name, const Rect &where) override;
    PictureBox &addPicture(const std::string &name, Artwork picture, int x, int y) override;
    PictureBox &addPictureBox(const std::string &name, const Rect &where, PictureFocus focus) override;
    Timer &addTimer(int intervalMs, Handler onTick) override;
    HDC loadPicture(Artwork picture) override;

    HWND handle() override { return hwnd; }
    Size outerSize() const override;
    Size clientSize() const override;
    void setOuterSize(const Size &size) override;
    void show() override;
    void minimize() override;
    void activate() override;
    void setPointer(Pointer shape) override;
    void onUnload(Handler handler) override;
    void unload() override;

    // Makes `child`'s window, at the bottom of the stacking order, which is
    // also the focus order; `child`'s name is kept as the window's
    // "QuenbyName" property for tools that look for a control.
    HWND createChild(ChildWindow &child, const wchar_t *className, const std::wstring &text, DWORD style,
                     DWORD exStyle);
    // Puts a child at `where`, now and whenever the scale changes.
    void placeChild(ChildWindow &child, const Rect &where);
    // Makes the windows of the controls that wait for the keyboard, all of
    // them in creation order, so that Tab still follows it; the focus then
    // moves onto the control meant to hold it. Once.
    void makeKeyboardControls();
    // Device pixels to a logical one: a whole number, 1 at 96 DPI.
    int scale() const { return scaleFactor; }
    // The control that gets the focus once the window is shown or active
    // again, or once its window is made.
    ChildWindow *&focusTarget() { return target; }
    const ChildWindow *focusTarget() const { return target; }
    // Gives the system's focus to the target, or to the window itself while
    // the target's window is not made.
    void giveFocus();
    Pointer pointer() const { return shape; }

    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  private:
    template <typename Control> Control &adopt(std::unique_ptr<Control> child);
    // Our child whose window is `child`, if any.
    ChildWindow *childOf(HWND child) const;
    void forgetChildNames();
    // The window's background: the face colour, with every picture on it.
    void paintBackground(HDC dc) const;
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void applyPointer() const;
    // Takes a new scale: the window keeps its logical size with its top left
    // corner at `origin` (device pixels), and its children their logical places.
    void applyScale(int newScale, POINT origin);
    // The answers to the system's messages of a new DPI; false for others.
    bool handleDpiMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result);

    const std::string title;
    HWND owner = nullptr;
    HWND hwnd = nullptr;
    std::vector<std::unique_ptr<ChildWindow>> children;
    std::vector<std::unique_ptr<Win32Timer>> timers;
    std::map<Artwork, Picture> pictures;
    HICON icons[2] = {};
    Pointer shape = Pointer::Arrow;
    Handler unloadHandler;
    ChildWindow *target = nullptr;
    int nextControlId = 1000;
    int scaleFactor = 1;
    bool keyboardControlsMade = false;
};

} // namespace toolkit::win32
