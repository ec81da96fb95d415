// The seam's window and controls on Qt widgets. Each control of the seam is a
// small object over its widget; the widgets are children of the window's
// top-level widget, named as the program names them, and every handler they
// call runs through the failure boundary.
#include "platform/linux/qt_windows.h"
#include "toolkit/failure_boundary.h"
#include "toolkit/qt/artwork.h"
#include "toolkit/qt/byte_field.h"
#include "toolkit/qt/hot_area.h"
#include "toolkit/qt/qt_binding.h"

#include <QCloseEvent>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <list>
#include <map>
#include <vector>

namespace toolkit {
namespace {

// Every picture is kept in the format the window paints in, so neither a copy
// between them nor a repaint has to convert anything.
constexpr QImage::Format kImageFormat = QImage::Format_RGB32;

QRect toQRect(const Rect &r)
{
    return {r.x, r.y, r.width, r.height};
}

Handler guardedHandler(Handler handler)
{
    return [handler = std::move(handler)] { guarded(handler); };
}

// Turns a left-button press and release inside a widget into a click, the way
// a text field of the system reports one. The widget still gets every event.
class ClickFilter : public QObject {
  public:
    ClickFilter(QWidget *watched, Handler onClick)
        : QObject(watched), watched(watched), onClick(std::move(onClick))
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (object != watched)
            return false;
        if (event->type() == QEvent::MouseButtonPress)
            pressedInside = isLeftInside(static_cast<QMouseEvent *>(event));
        else if (event->type() == QEvent::MouseButtonRelease && pressedInside) {
            pressedInside = false;
            if (isLeftInside(static_cast<QMouseEvent *>(event)))
                guarded(onClick);
        }
        return false;
    }

  private:
    bool isLeftInside(const QMouseEvent *event) const
    {
        return event->button() == Qt::LeftButton && watched->rect().contains(event->position().toPoint());
    }

    QWidget *watched;
    Handler onClick;
    bool pressedInside = false;
};

class QtButton : public Button {
  public:
    QtButton(QWidget *parent, const std::string &caption)
        : widget(new QPushButton(QString::fromUtf8(caption.c_str()), parent))
    {
        // Outside a dialog a push button ignores Enter unless it is auto-default.
        widget->setAutoDefault(true);
    }
    void setFocus() override { widget->setFocus(); }
    bool hasFocus() const override { return widget->hasFocus(); }
    void onClick(Handler handler) override
    {
        QObject::connect(widget, &QPushButton::clicked, widget, guardedHandler(std::move(handler)));
    }
    void click() override { widget->click(); }

    QPushButton *widget;
};

class QtTextField : public TextField {
  public:
    QtTextField(QWidget *parent, std::string &bytes) : widget(new ByteField(bytes, parent)) {}
    void setFocus() override { widget->setFocus(); }
    bool hasFocus() const override { return widget->hasFocus(); }
    void refresh() override { widget->refresh(); }
    void onClick(Handler handler) override { new ClickFilter(widget, std::move(handler)); }

    ByteField *widget;
};

class QtList : public ListBox {
  public:
    explicit QtList(QWidget *parent) : widget(new QListWidget(parent)) {}
    void setFocus() override { widget->setFocus(); }
    bool hasFocus() const override { return widget->hasFocus(); }
    void append(const std::string &bytes) override
    {
        // The list lays out what it shows; an entry of many megabytes (a map
        // file's long link) would hold the window up for seconds, so it shows
        // only as much as a text field holds. The entry keeps every byte all the same.
        constexpr std::size_t shownLimit = 32767;
        const auto shown = std::min(bytes.size(), shownLimit);
        auto *item = new QListWidgetItem(QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(shown)));
        item->setData(Qt::UserRole, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
        widget->addItem(item);
    }
    int count() const override { return widget->count(); }
    std::string entry(int index) const override
    {
        const QListWidgetItem *item = widget->item(index);
        return item ? item->data(Qt::UserRole).toByteArray().toStdString() : std::string();
    }

    QListWidget *widget;
};

class QtHotArea : public HotArea {
  public:
    QtHotArea(QWidget *parent, const Rect &where) : widget(new ::HotArea(toQRect(where), parent)) {}
    void onClick(Handler handler) override
    {
        QObject::connect(widget, &::HotArea::clicked, widget, guardedHandler(std::move(handler)));
    }
    void onPointerMove(Handler handler) override
    {
        QObject::connect(widget, &::HotArea::pointerMoved, widget, guardedHandler(std::move(handler)));
    }

    ::HotArea *widget;
};

// A borderless box that paints its back image and reports presses and
// pointer movement outside its hot areas, which take their own.
class PictureWidget : public QWidget {
  public:
    PictureWidget(QWidget *parent, QImage picture) : QWidget(parent), back(std::move(picture))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    QImage back;
    std::function<void(int)> pressed;
    Handler moved;

  protected:
    void paintEvent(QPaintEvent *event) override
    {
        guarded([&] { QPainter(this).drawImage(event->rect(), back, event->rect()); });
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        if (pressed)
            guarded([&] { pressed(buttonBit(event->button())); });
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        event->accept();
        if (moved)
            guarded(moved);
    }

  private:
    static int buttonBit(Qt::MouseButton button)
    {
        switch (button) {
        case Qt::LeftButton:
            return LEFT_BUTTON;
        case Qt::RightButton:
            return RIGHT_BUTTON;
        case Qt::MiddleButton:
            return MIDDLE_BUTTON;
        default:
            return 0;
        }
    }
};

class QtPictureBox : public PictureBox {
  public:
    QtPictureBox(QWidget *parent, QImage picture) : widget(new PictureWidget(parent, std::move(picture))) {}
    void setFocus() override { widget->setFocus(); }
    bool hasFocus() const override { return widget->hasFocus(); }
    platform::HDC deviceContext() override { return &widget->back; }
    void repaint() override { widget->repaint(); }
    void setGeometry(const Rect &where) override { widget->setGeometry(toQRect(where)); }
    void raise() override { widget->raise(); }
    HotArea &addHotArea(const Rect &where) override { return hotAreas.emplace_back(widget, where); }
    void onPress(std::function<void(int buttons)> handler) override { widget->pressed = std::move(handler); }
    void onPointerMove(Handler handler) override
    {
        widget->setMouseTracking(true);
        widget->moved = std::move(handler);
    }

    PictureWidget *widget;
    std::list<QtHotArea> hotAreas;
};

class QtTimer : public Timer {
  public:
    QtTimer(QObject *parent, int intervalMs, Handler onTick) : timer(new QTimer(parent))
    {
        timer->setInterval(intervalMs);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, timer, [this, onTick = std::move(onTick)] {
            // A nested event loop inside the handler (a message box) lets
            // ticks come; they must not enter the tick that is still running.
            if (ticking)
                return;
            ticking = true;
            guarded(onTick);
            ticking = false;
        });
    }
    void setEnabled(bool enabled) override
    {
        // A running timer is left alone: restarting it would shift its ticks.
        if (enabled && !timer->isActive())
            timer->start();
        else if (!enabled)
            timer->stop();
    }
    bool enabled() const override { return timer->isActive(); }

    QTimer *timer;
    bool ticking = false;
};

class FormWidget : public QWidget {
  public:
    Handler unloadHandler;

  protected:
    void closeEvent(QCloseEvent *event) override
    {
        event->accept();
        if (unloadHandler)
            guarded(unloadHandler);
    }
};

QImage loadedPicture(Artwork picture)
{
    const QImage image = qt::artworkImage(picture);
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : kImageFormat);
}

Qt::CursorShape cursorShape(Pointer shape)
{
    return shape == Pointer::UpArrow ? Qt::UpArrowCursor : Qt::ArrowCursor;
}

class QtWindow : public Window {
  public:
    QtWindow(const std::string &title, Artwork icon, int x, int y) : form(new FormWidget)
    {
        form->setWindowTitle(QString::fromUtf8(title.c_str()));
        // Without a frame the window has no caption bar and no maximize box. A
        // tool window would stay off the task bar by itself, but under a window
        // manager Qt then loses track of where it is once its id is taken before
        // it is shown, and every drag jumps; so it is an ordinary window kept off
        // the task bar by its state.
        form->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        platform::hideTaskBarButton(form);
        form->setWindowIcon(QIcon(QPixmap::fromImage(qt::artworkImage(icon))));
        form->move(x, y);
    }
    ~QtWindow() override
    {
        form->unloadHandler = nullptr;
        delete form;
    }

    Button &addButton(const std::string &name, const std::string &caption, const Rect &where) override
    {
        auto &button = own<QtButton>(form, caption);
        place(button.widget, name, where);
        return button;
    }
    TextField &addTextField(const std::string &name, std::string &bytes, const Rect &where) override
    {
        auto &field = own<QtTextField>(form, bytes);
        place(field.widget, name, where);
        return field;
    }
    ListBox &addList(const std::string &name, const Rect &where) override
    {
        auto &list = own<QtList>(form);
        place(list.widget, name, where);
        return list;
    }
    PictureBox &addPicture(const std::string &name, Artwork picture, int x, int y) override
    {
        auto &box = own<QtPictureBox>(form, loadedPicture(picture));
        const QSize size = box.widget->back.size();
        place(box.widget, name, {x, y, size.width(), size.height()});
        return box;
    }
    PictureBox &addPictureBox(const std::string &name, const Rect &where, bool focusable) override
    {
        QImage white(where.width, where.height, kImageFormat);
        white.fill(Qt::white);
        auto &box = own<QtPictureBox>(form, std::move(white));
        place(box.widget, name, where);
        if (focusable)
            box.widget->setFocusPolicy(Qt::TabFocus);
        return box;
    }
    Timer &addTimer(int intervalMs, Handler onTick) override
    {
        return own<QtTimer>(form, intervalMs, std::move(onTick));
    }

    platform::HDC loadPicture(Artwork picture) override
    {
        auto found = pictures.find(picture);
        if (found == pictures.end())
            found = pictures.emplace(picture, loadedPicture(picture).convertToFormat(kImageFormat)).first;
        return &found->second;
    }

    platform::HWND handle() override { return platform::hwndOf(form); }
    Size outerSize() const override
    {
        const QSize size = form->frameGeometry().size();
        return {size.width(), size.height()};
    }
    Size clientSize() const override { return {form->width(), form->height()}; }
    void setOuterSize(const Size &size) override
    {
        // Qt sizes a window by its client area; fixed, it cannot be resized.
        const QSize frame = form->frameGeometry().size() - form->size();
        form->setFixedSize(QSize(size.width, size.height) - frame);
    }
    void show() override { form->show(); }
    void minimize() override { form->showMinimized(); }
    void activate() override { form->activateWindow(); }
    void setPointer(Pointer shape) override
    {
        if (form->cursor().shape() != cursorShape(shape))
            form->setCursor(cursorShape(shape));
    }
    void onUnload(Handler handler) override { form->unloadHandler = std::move(handler); }
    void unload() override { form->close(); }

    FormWidget *form;

  private:
    template <typename Control, typename... Args> Control &own(Args &&...args)
    {
        auto control = std::make_unique<Control>(std::forward<Args>(args)...);
        Control &made = *control;
        controls.push_back(std::move(control));
        return made;
    }

    static void place(QWidget *widget, const std::string &name, const Rect &where)
    {
        widget->setObjectName(QString::fromUtf8(name.c_str()));
        widget->setGeometry(toQRect(where));
    }

    std::vector<std::shared_ptr<void>> controls;
    std::map<Artwork, QImage> pictures;
};

} // namespace

std::unique_ptr<Window> createWindow(const std::string &title, Artwork icon, int x, int y)
{
    return std::make_unique<QtWindow>(title, icon, x, y);
}

QWidget &qt::widgetOf(Window &window)
{
    return *static_cast<QtWindow &>(window).form;
}

} // namespace toolkit
