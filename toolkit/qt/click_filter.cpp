/*
 * An event filter remembers whether the last press was a left one inside the widget, and a
 * matching release runs the handler.
 */
#include "toolkit/qt/click_filter.h"

#include "toolkit/qt/binding.h"

#include <QMouseEvent>
#include <QWidget>

namespace toolkit::qt {

// The widget is also the parent, so it deletes the filter.
ClickFilter::ClickFilter(QWidget *watched, const Handler &onClick)
    : QObject(watched), watched(watched), onClick(onClick)
{
    watched->installEventFilter(this);
}

bool ClickFilter::eventFilter(QObject *object, QEvent *event)
{
    if (object != watched)
        return false;
    if (event->type() == QEvent::MouseButtonPress)
        pressedInside = isLeftInside(static_cast<QMouseEvent *>(event));
    else if (event->type() == QEvent::MouseButtonRelease && pressedInside) {
        // Cleared before the handler runs, so one press yields at most one click.
        pressedInside = false;
        if (isLeftInside(static_cast<QMouseEvent *>(event)))
            callHandler(onClick);
    }
    return false;
}

bool ClickFilter::isLeftInside(const QMouseEvent *event) const
{
    // A widget 100 wide accepts x from 0 to 99 after rounding.
    return event->button() == Qt::LeftButton && watched->rect().contains(event->position().toPoint());
}

} // namespace toolkit::qt
