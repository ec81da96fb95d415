// The pieces of the Qt binding that its files share: the state every child
// control keeps, from which the window makes the control's widget when the
// widget is first needed.
#pragma once

#include "toolkit/failure_boundary.h"
#include "toolkit/toolkit.h"

#include <QRect>
#include <string>

class QWidget;

namespace toolkit::qt {

class QtWindow;

// When a control's widget is first needed. The pictures are needed once the
// window is first shown; the controls that show text lie off the client area
// or under the panel, where only the keyboard reaches them, so they are needed
// at the first key (or when a test looks for them). A command-line run thus
// writes its page, and usually ends, without ever setting up the fonts and
// styles they need.
enum class Needed { WhenShown, ForKeyboard };

// What every child control holds whether or not its widget exists yet; all
// else it holds is its own kind's (caption, handlers, entries, back image).
class ChildControl {
  public:
    ChildControl(QtWindow &window, std::string name, const Rect &where, Needed needed);
    virtual ~ChildControl() = default;
    ChildControl(const ChildControl &) = delete;
    ChildControl &operator=(const ChildControl &) = delete;

    // Makes the widget from the control's state, as a child of `form`, and
    // shows it when the form is already shown. Called once.
    void make(QWidget *form);
    QWidget *widget() const { return made; }
    QtWindow &owner() const { return window; }

    const Needed needed;

  protected:
    // The widget of this kind, showing the state as it is now.
    virtual QWidget *makeWidget(QWidget *form) = 0;
    // What assistive technology is told about the widget, now or once it is made.
    void speak(const Spoken &told);

    QtWindow &window;
    Rect where;

  private:
    std::string name;
    Spoken spoken;
    QWidget *made = nullptr;
};

// Runs a handler through the boundary, if one was given.
inline void callHandler(const Handler &handler)
{
    if (handler)
        guarded(handler);
}

inline QRect toQRect(const Rect &r)
{
    return {r.x, r.y, r.width, r.height};
}

} // namespace toolkit::qt
