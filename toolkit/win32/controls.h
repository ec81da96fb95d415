// The window's plain controls on the system's own classes: push buttons on
// BUTTON, text fields over bytes on EDIT, lists over bytes on LISTBOX, and
// the timers on SetTimer.
#pragma once

#include "toolkit/win32/window.h"

namespace toolkit::win32 {

class Win32Button final : public Button, public ChildWindow {
  public:
    Win32Button(Win32Window &window, const std::string &name, const std::string &caption, const Rect &where);
    void setFocus() override { focusControl(window, *this); }
    void setSpoken(const Spoken &told) override { spoken = told; }
    bool hasFocus() const { return controlHasFocus(window, *this); }
    void onClick(Handler handler) override { clicked = std::move(handler); }
    // Runs the handler as a click on the button does.
    void click();
    void make() override;
    void command(unsigned code) override;

  private:
    std::string caption;
    Handler clicked;
};

// The field shows its bytes as UTF-8; what a user types goes back as UTF-8.
class Win32TextField final : public TextField, public ChildWindow {
  public:
    Win32TextField(Win32Window &window, const std::string &name, FieldBytes &bytes, const Rect &where);
    void setFocus() override { focusControl(window, *this); }
    void setSpoken(const Spoken &told) override { spoken = told; }
    bool hasFocus() const { return controlHasFocus(window, *this); }
    void refresh() override;
    void onClick(Handler handler) override { clicked = std::move(handler); }
    void make() override;
    void command(unsigned code) override;

  private:
    static LRESULT CALLBACK fieldProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    FieldBytes &bytes;
    Handler clicked;
    WNDPROC systemProc = nullptr;
    bool showing = false;
    bool pressedInside = false;
};

class Win32ListBox final : public ListBox, public ChildWindow {
  public:
    Win32ListBox(Win32Window &window, const std::string &name, const Rect &where);
    void setFocus() override { focusControl(window, *this); }
    void setSpoken(const Spoken &told) override { spoken = told; }
    bool hasFocus() const { return controlHasFocus(window, *this); }
    void append(std::string bytes) override;
    const std::vector<std::string> &kept() const { return entries; }
    void make() override;

  private:
    void show(const std::string &bytes);

    std::vector<std::string> entries;
};

class Win32Timer final : public Timer {
  public:
    Win32Timer(HWND hwnd, UINT_PTR id, int intervalMs, Handler onTick);
    void setEnabled(bool enabled) override;
    bool enabled() const { return on; }
    void tick();

  private:
    HWND hwnd;
    UINT_PTR id;
    UINT interval;
    TickGate gate;
    bool on = false;
};

// A text of the program as a control shows it: decoded, and no longer than
// a control takes.
std::wstring shownText(std::string_view bytes);

} // namespace toolkit::win32
