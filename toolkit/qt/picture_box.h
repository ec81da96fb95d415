// A borderless picture box on a Qt widget: it paints its persistent back
// image, which is the device context BitBlt paints into, and carries its hot
// areas, invisible widgets that take their own clicks and pointer movements.
#pragma once

#include "toolkit/qt/binding.h"

#include <QImage>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class HotArea;

namespace toolkit::qt {

class QtHotArea final : public toolkit::HotArea {
  public:
    explicit QtHotArea(const Rect &where) : where(where) {}
    void onClick(Handler handler) override { clicked = std::move(handler); }
    void onPointerMove(Handler handler) override { moved = std::move(handler); }
    void exposeAsButton(const Spoken &told) override;
    // Makes the area's widget on the box's.
    void make(QWidget *box);

  private:
    Rect where;
    Handler clicked;
    Handler moved;
    std::optional<Spoken> spoken;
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
    void addReadableText(const Rect &where, const std::string &words) override;
    void setSpoken(const Spoken &told) override { speak(told); }

  private:
    class Widget;
    struct Words {
        Rect where;
        std::string words;
    };
    QWidget *makeWidget(QWidget *form) override;

    QImage back;
    PictureFocus focus;
    std::function<void(int buttons)> pressed;
    Handler moved;
    std::vector<std::unique_ptr<QtHotArea>> hotAreas;
    std::vector<Words> readable;
    Widget *box = nullptr;
};

} // namespace toolkit::qt
