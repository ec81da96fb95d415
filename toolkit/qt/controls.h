// The window's plain controls on Qt widgets: push buttons, text fields over
// bytes, lists over bytes, and the timers. Each keeps its state itself and
// makes its widget from it when the window asks.
#pragma once

#include "toolkit/qt/binding.h"

#include <vector>

class ByteField;
class QListWidget;
class QObject;
class QPushButton;
class QTimer;

namespace toolkit::qt {

class QtButton final : public Button, public ChildControl {
  public:
    QtButton(QtWindow &window, const std::string &name, std::string caption, const Rect &where);
    void setFocus() override;
    void setSpoken(const Spoken &told) override { speak(told); }
    void onClick(Handler handler) override { clicked = std::move(handler); }
    // A click as the widget's own would run it.
    void click() const { callHandler(clicked); }

  private:
    QWidget *makeWidget(QWidget *form) override;

    std::string caption;
    Handler clicked;
};

class QtTextField final : public TextField, public ChildControl {
  public:
    QtTextField(QtWindow &window, const std::string &name, FieldBytes &bytes, const Rect &where);
    void setFocus() override;
    void setSpoken(const Spoken &told) override { speak(told); }
    void refresh() override;
    void onClick(Handler handler) override { clicked = std::move(handler); }

  private:
    QWidget *makeWidget(QWidget *form) override;

    // The bytes live in the program's state; made later, the field shows them as they are then.
    FieldBytes &bytes;
    Handler clicked;
    ByteField *field = nullptr;
};

class QtList final : public ListBox, public ChildControl {
  public:
    QtList(QtWindow &window, const std::string &name, const Rect &where);
    void setFocus() override;
    void setSpoken(const Spoken &told) override { speak(told); }
    void append(std::string bytes) override;
    const std::vector<std::string> &entries() const { return kept; }

  private:
    QWidget *makeWidget(QWidget *form) override;
    void show(const std::string &bytes);

    std::vector<std::string> kept;
    QListWidget *list = nullptr;
};

class QtTimer final : public Timer {
  public:
    QtTimer(QObject *parent, int intervalMs, Handler onTick);
    void setEnabled(bool enabled) override;
    bool enabled() const;

  private:
    QTimer *timer;
    TickGate gate;
};

} // namespace toolkit::qt
