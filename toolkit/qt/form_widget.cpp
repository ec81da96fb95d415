/*
 * Puts off work until the window's first key and turns a close into a guarded call of the unload
 * handler.
 */
#include "toolkit/qt/form_widget.h"

#include "toolkit/failure_boundary.h"
#include "toolkit/qt/accessible.h"

#include <QApplication>
#include <QCloseEvent>
#include <utility>

namespace toolkit::qt {

FormWidget::FormWidget()
{
    installAccessibleKinds();
}

bool FormWidget::event(QEvent *event)
{
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) && firstKey) {
        // Emptied before it runs, so a key arriving meanwhile cannot run it twice. Qt sends
        // ShortcutOverride ahead of KeyPress, so either may come first.
        guarded(std::exchange(firstKey, nullptr));
        // The key goes on to the control that has the focus now.
        QWidget *focused = QApplication::focusWidget();
        if (focused && focused != this && focused->window() == this)
            return QCoreApplication::sendEvent(focused, event);
    }
    return QWidget::event(event);
}

void FormWidget::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (unloadHandler)
        guarded(unloadHandler);
}

} // namespace toolkit::qt
