// Picture4, the window's chrome: the title-strip picture with the close hot
// area Image1 and the minimize hot area Image2 on it. A left-button press
// anywhere else on it drags the window; it sets no pointer shape of its own.
#pragma once

#include "app/hot_area.h"

#include <QPixmap>
#include <QWidget>

class TitleStrip : public QWidget {
    Q_OBJECT
  public:
    explicit TitleStrip(QWidget *parent);

    HotArea *Image1 = nullptr; // close
    HotArea *Image2 = nullptr; // minimize

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

  private:
    QPixmap picture;
};
