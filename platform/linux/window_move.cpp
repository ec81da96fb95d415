// Moving a window by a press that is treated as a press on its caption bar.
// The window manager moves it where there is one; where there is none, the
// window follows the pointer in a loop of our own until the left button is up.
#include "platform/linux/qt_windows.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

// Runs until the left button is released, moving the window by as much as
// the pointer has moved since the press. Events are only watched, never
// taken away, so the widget that had the press still sees its release.
class MoveLoop : public QObject {
  public:
    explicit MoveLoop(QWidget *window)
        : window(window), pointerStart(QCursor::pos()), windowStart(window->pos())
    {}

    void run()
    {
        QCoreApplication::instance()->installEventFilter(this);
        loop.exec();
        QCoreApplication::instance()->removeEventFilter(this);
    }

  protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const auto type = event->type();
        // Events that were already queued when the button came up move nothing.
        if (ended || (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease))
            return false;
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        if (window)
            window->move(windowStart + mouse->globalPosition().toPoint() - pointerStart);
        const bool leftUp = type == QEvent::MouseButtonRelease ? mouse->button() == Qt::LeftButton
                                                               : !(mouse->buttons() & Qt::LeftButton);
        if (leftUp || !window) {
            ended = true;
            loop.quit();
        }
        return false;
    }

  private:
    QPointer<QWidget> window;
    QPoint pointerStart;
    QPoint windowStart;
    QEventLoop loop;
    bool ended = false;
};

void moveWithPointer(QWidget *window)
{
    QWindow *handle = window->windowHandle();
    if (handle && handle->startSystemMove())
        return;
    // Without the button held there is no release to end the loop on.
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton))
        return;
    MoveLoop(window).run();
}

} // namespace

BOOL ReleaseCapture()
{
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    return 1;
}

LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM)
{
    QWidget *window = windowOf(hwnd);
    if (!window || message != WM_NCLBUTTONDOWN || wParam != HTCAPTION)
        return 0;
    moveWithPointer(window->window());
    return 0;
}

} // namespace platform
