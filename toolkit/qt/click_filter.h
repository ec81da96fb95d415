// Turns a left-button press and release inside a widget into a click, the way
// a text field of the system reports one. The widget still gets every event.
#pragma once

#include "toolkit/toolkit.h"

#include <QObject>

class QMouseEvent;
class QWidget;

namespace toolkit::qt {

class ClickFilter : public QObject {
  public:
    // `onClick` is the caller's; it must outlive the widget.
    ClickFilter(QWidget *watched, const Handler &onClick);
    bool eventFilter(QObject *object, QEvent *event) override;

  private:
    bool isLeftInside(const QMouseEvent *event) const;

    QWidget *watched;
    const Handler &onClick;
    bool pressedInside = false;
};

} // namespace toolkit::qt
