#include "app/panel.h"

#include "app/toolkit.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Over the word STOP that every frame paints on the front of the box.
constexpr QRect kExitArea{29, 110, 50, 34};

// The window has one pointer shape for all of its client area.
void setWindowPointer(QWidget *inWindow, Qt::CursorShape shape)
{
    QWidget *window = inWindow->window();
    if (window->cursor().shape() != shape)
        window->setCursor(shape);
}

} // namespace

Panel::Panel(QWidget *parent) : QWidget(parent), back(kWidth, kHeight, kImageFormat)
{
    back.fill(Qt::white);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    Label1 = new HotArea(kExitArea, this);
    toolkit::onSignal(Label1, &HotArea::pointerMoved, this,
                      [this] { setWindowPointer(this, Qt::UpArrowCursor); });
}

void Panel::paintEvent(QPaintEvent *event)
{
    toolkit::guarded([&] { QPainter(this).drawImage(event->rect(), back, event->rect()); });
}

void Panel::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    toolkit::guarded([this] { setWindowPointer(this, Qt::ArrowCursor); });
}
