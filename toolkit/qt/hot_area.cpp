#include "toolkit/qt/hot_area.h"

#include <QMouseEvent>

HotArea::HotArea(const QRect &where, QWidget *parent) : QWidget(parent)
{
    setGeometry(where);
    setMouseTracking(true);
}

void HotArea::mousePressEvent(QMouseEvent *event)
{
    // Taking the press keeps it from the widget beneath, which would start a drag.
    event->accept();
    if (event->button() == Qt::LeftButton)
        leftPressed = true;
}

void HotArea::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !leftPressed)
        return;
    leftPressed = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void HotArea::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    emit pointerMoved();
}
