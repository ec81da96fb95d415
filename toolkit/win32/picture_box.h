// A picture box on a plain window class of the program's own: it shows its
// persistent back image, which is the device context BitBlt paints into, and hit-tests its
// hot areas itself, so that they draw nothing and cover nothing. The back
// image and the hot areas are in logical pixels; the box shows them at the
// window's scale.
#pragma once

#include "toolkit/win32/window.h"

namespace toolkit::win32 {

class Win32HotArea final : public HotArea {
  public:
    explicit Win32HotArea(const Rect &where) : where(where) {}
    void onClick(Handler handler) override { clicked = std::move(handler); }
    void onPointerMove(Handler handler) override { moved = std::move(handler); }
    void exposeAsButton(const Spoken &told) override
    {
        spoken = told;
        exposed = true;
    }
    bool contains(POINT point) const;

    Rect where;
    Spoken spoken;
    bool exposed = false;
    Handler clicked;
    Handler moved;
};

class Win32PictureBox final : public PictureBox, public ChildWindow {
  public:
    Win32PictureBox(Win32Window &window, const std::string &name, const Rect &where, PictureFocus focus,
                    Picture back);
    void setFocus() override { focusControl(window, *this); }
    void setSpoken(const Spoken &told) override { spoken = told; }
    void addReadableText(const Rect &where, const std::string &words) override;
    SpokenControl spokenControl() const override;
    bool hasFocus() const { return controlHasFocus(window, *this); }
    void make() override;
    void drawOnParent(HDC dc) const override;
    HDC deviceContext() override { return back.dc(); }
    void repaint() override;
    void setGeometry(const Rect &where) override;
    void raise() override;
    HotArea &addHotArea(const Rect &where) override;
    void onPress(std::function<void(int buttons)> handler) override { pressed = std::move(handler); }
    void onPointerMove(Handler handler) override { moved = std::move(handler); }

  private:
    static LRESULT CALLBACK boxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    Win32HotArea *hotAreaAt(LPARAM point) const;
    // A point the system gives in device pixels, in the box's logical ones.
    POINT logicalPoint(LPARAM point) const;
    void press(int button, LPARAM point);
    void release(LPARAM point);
    void paint();

    const PictureFocus focus;
    Picture back;
    std::vector<std::unique_ptr<Win32HotArea>> hotAreas;
    std::vector<std::pair<Rect, std::string>> texts;
    // The exposed hot areas, in the order they were added.
    std::vector<Win32HotArea *> exposedAreas() const;
    Win32HotArea *pressedArea = nullptr;
    std::function<void(int)> pressed;
    Handler moved;
    WNDPROC systemProc = nullptr;
};

} // namespace toolkit::win32
