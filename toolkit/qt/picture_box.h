// A borderless picture box on a Qt widget: it paints its persistent back
// image, which is the device context BitBlt paints into, and carries its hot
// areas, invisible widgets that take their own clicks and pointer movements.
#pragma once

#include "toolkit/qt/binding.h"

#include <QImage>
#include <functional>
#include <memory>
#include <vector>

class HotArea;

namespace toolkit::qt {

class QtHotArea final : public toolkit::HotArea {
  public:
    explicit QtHotArea(const Rect &where) : where(where) {}
    void onClick(Handler handler) override { clicked = std::move(handler); }
    void onPointerMove(Handler handler) override { moved = std::move(handler); }
    // Makes the area's widget on the box's.
    void make(QWidget *box);

  private:
    Rect where;
    Handler clicked;
    Handler moved;
};

class QtPictureBox final : public PictureBox, public ChildControl {
  public:
    // The back image exists from the start: the program paints into it before
    // the widget that shows it is made.
    QtPictureBox(QtWindow &window, const std::string &name, QImage back, const Rect &where,
                 PictureFocus focus);
    void setFocus() override;
    platform::HDC deviceContext() override { return &back; }
    void repaint() override;
    void setGeometry(const Rect &where) override;
    void raise() override;
    toolkit::HotArea &addHotArea(const Rect &where) override;
    void onPress(std::function<void(int buttons)> handler) override { pressed = std::move(handler); }
    void onPointerMove(Handler handler) override;

  private:
    class Widget;
    QWidget *makeWidget(QWidget *form) override;

    QImage back;
    PictureFocus focus;
    std::function<void(int buttons)> pressed;
    Handler moved;
    std::vector<std::unique_ptr<QtHotArea>> hotAreas;
    Widget *box = nullptr;
};

} // namespace toolkit::qt
