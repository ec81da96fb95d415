// An invisible rectangle that takes the pointer: it draws nothing, reports a
// left-button click (press and release inside it) and every pointer movement.
#pragma once

#include <QWidget>

class HotArea : public QWidget {
    Q_OBJECT
  public:
    HotArea(const QRect &where, QWidget *parent);

  signals:
    void clicked();
    void pointerMoved();

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

  private:
    bool leftPressed = false;
};
