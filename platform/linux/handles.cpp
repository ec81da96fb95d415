// Window handles are the toolkit's own window ids, which fit in 32 bits on the
// platforms the program runs on.
#include "platform/linux/qt_windows.h"

#include <QWidget>

namespace platform {

HWND hwndOf(QWidget *window)
{
    return window ? static_cast<HWND>(window->winId()) : 0;
}

QWidget *windowOf(HWND hwnd)
{
    return hwnd ? QWidget::find(static_cast<WId>(hwnd)) : nullptr;
}

} // namespace platform
