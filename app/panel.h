// Picture1, the animation panel: it shows its persistent back image, which the
// animation paints frames into, and carries the exit hot area Label1 over the
// word STOP. Pointer movement over it sets the window-wide pointer shape.
#pragma once

#include "app/hot_area.h"

#include <QImage>
#include <QWidget>

class Panel : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kWidth = 162;
    static constexpr int kHeight = 173;
    // Frames are kept in the format the window paints in, so neither the copy
    // into the back image nor the repaint has to convert anything.
    static constexpr QImage::Format kImageFormat = QImage::Format_RGB32;

    explicit Panel(QWidget *parent);

    // The panel's device context: what a repaint shows, also while the window
    // is minimized and nothing is painted on screen.
    QImage &backImage() { return back; }

    HotArea *Label1 = nullptr; // the exit hot area

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

  private:
    QImage back;
};
