// The seam's window and controls on Qt widgets. Each control of the seam is a
// small object over its widget, made when first needed; the widgets are
// children of the window's top-level widget, named as the program names them,
// and every handler they call runs through the failure boundary.
#include "platform/linux/qt_windows.h"
#include "toolkit/failure_boundary.h"
#include "toolkit/qt/artwork.h"
#include "toolkit/qt/byte_field.h"
#include "toolkit/qt/hot_area.h"
#include "toolkit/qt/qt_binding.h"

#include <QApplication>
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
#include <functional>
#include <list>
#include <map>
#include <utility>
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

// The window's children come into being only when something first needs them.
// Until then every call on a control is kept, in the order it came, and
// replayed in that order, so the widgets end up as if made at once (Tab
// follows the order of creation). The pictures are made when the window is
// first shown; the controls that show text lie off the client area or under
// the panel and only the keyboard reaches them, so they wait for the first
// key (or a test looking for them). A command-line run thus writes its page,
// and usually ends, without ever setting up the fonts and styles they need.
class Deferral {
  public:
    // `beneath`: what this one makes goes beneath the widgets made before it.
    Deferral(QWidget *form, bool beneath) : form(form), beneath(beneath) {}

    void run(std::function<void()> step)
    {
        if (made)
            step();
        else
            pending.push_back(std::move(step));
    }
    void makeWidgets()
    {
        if (made)
            return;
        made = true;
        const QObjectList before = form->children();
        for (auto &step : std::exchange(pending, {}))
            step();
        // Made late, they go where they would have been all along: shown with
        // a shown window, and, for the controls, beneath the pictures, which
        // were raised above them, in their own order.
        const QObjectList after = form->children();
        for (auto child = after.crbegin(); child != after.crend(); ++child) {
            auto *widget = qobject_cast<QWidget *>(*child);
            if (!widget || before.contains(widget))
                continue;
            if (beneath)
                widget->lower();
            if (form->isVisible())
                widget->show();
        }
    }

    QWidget *const form;

  private:
    const bool beneath;
    std::vector<std::function<void()>> pending;
    bool made = false;
};

void place(QWidget *widget, const std::string &name, const Rect &where)
{
    widget->setObjectName(QString::fromUtf8(name.c_str()));
    widget->setGeometry(toQRect(where));
}

class QtButton : public Button {
  public:
    QtButton(Deferral &deferral, const std::string &name, const std::string &caption, const Rect &where)
        : deferral(deferral)
    {
        deferral.run([this, name, caption, where] {
            widget = new QPushButton(QString::fromUtf8(caption.c_str()), this->deferral.form);
            // Outside a dialog a push button ignores Enter unless it is auto-default.
            widget->setAutoDefault(true);
            place(widget, name, where);
        });
    }
    void setFocus() override
    {
        deferral.run([this] { widget->setFocus(); });
    }
    bool hasFocus() const override { return widget && widget->hasFocus(); }
    void onClick(Handler handler) override
    {
        deferral.run([this, handler = std::move(handler)] {
            QObject::connect(widget, &QPushButton::clicked, widget, guardedHandler(handler));
        });
    }
    void click() override
    {
        deferral.makeWidgets();
        widget->click();
    }

    Deferral &deferral;
    QPushButton *widget = nullptr;
};

class QtTextField : public TextField {
  public:
    QtTextField(Deferral &deferral, const std::string &name, std::string &bytes, const Rect &where)
        : deferral(deferral)
    {
        // Made later, the field shows its bytes as they are then.
        deferral.run([this, name, &bytes, where] {
            widget = new ByteField(bytes, this->deferral.form);
            place(widget, name, where);
        });
    }
    void setFocus() override
    {
        deferral.run([this] { widget->setFocus(); });
    }
    bool hasFocus() const override { return widget && widget->hasFocus(); }
    void refresh() override
    {
        if (widget)
            widget->refresh();
    }
    void onClick(Handler handler) override
    {
        deferral.run([this, handler = std::move(handler)] { new ClickFilter(widget, handler); });
    }

    Deferral &deferral;
    ByteField *widget = nullptr;
};

class QtList : public ListBox {
  public:
    QtList(Deferral &deferral, const std::string &name, const Rect &where) : deferral(deferral)
    {
        deferral.run([this, name, where] {
            widget = new QListWidget(this->deferral.form);
            place(widget, name, where);
            for (const std::string &bytes : std::exchange(waiting, {}))
                show(bytes);
        });
    }
    void setFocus() override
    {
        deferral.run([this] { widget->setFocus(); });
    }
    bool hasFocus() const override { return widget && widget->hasFocus(); }
    void append(const std::string &bytes) override
    {
        if (widget)
            show(bytes);
        else
            waiting.push_back(bytes);
    }
    int count() const override { return widget ? widget->count() : static_cast<int>(waiting.size()); }
    std::string entry(int index) const override
    {
        if (!widget)
            return index >= 0 && index < count() ? waiting[static_cast<std::size_t>(index)] : std::string();
        const QListWidgetItem *item = widget->item(index);
        return item ? item->data(Qt::UserRole).toByteArray().toStdString() : std::string();
    }

    Deferral &deferral;
    QListWidget *widget = nullptr;

  private:
    void show(const std::string &bytes)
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

    // The entries appended before the list was made.
    std::vector<std::string> waiting;
};

class QtHotArea : public HotArea {
  public:
    explicit QtHotArea(Deferral &deferral) : deferral(deferral) {}
    void onClick(Handler handler) override
    {
        deferral.run([this, handler = std::move(handler)] {
            QObject::connect(widget, &::HotArea::clicked, widget, guardedHandler(handler));
        });
    }
    void onPointerMove(Handler handler) override
    {
        deferral.run([this, handler = std::move(handler)] {
            QObject::connect(widget, &::HotArea::pointerMoved, widget, guardedHandler(handler));
        });
    }

    Deferral &deferral;
    ::HotArea *widget = nullptr;
};

// A borderless box that paints its back image and reports presses and
// pointer movement outside its hot areas, which take their own.
class PictureWidget : public QWidget {
  public:
    PictureWidget(QWidget *parent, const QImage &back) : QWidget(parent), back(back)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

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

    // The box's back image, which lives as long as the box.
    const QImage &back;
};

class QtPictureBox : public PictureBox {
  public:
    // The back image exists from the start: the program paints into it before
    // the widget that shows it is made.
    QtPictureBox(Deferral &deferral, const std::string &name, QImage picture, const Rect &where,
                 bool focusable)
        : deferral(deferral), back(std::move(picture))
    {
        deferral.run([this, name, where, focusable] {
            widget = new PictureWidget(this->deferral.form, back);
            place(widget, name, where);
            if (focusable)
                widget->setFocusPolicy(Qt::TabFocus);
        });
    }
    void setFocus() override
    {
        deferral.run([this] { widget->setFocus(); });
    }
    bool hasFocus() const override { return widget && widget->hasFocus(); }
    platform::HDC deviceContext() override { return &back; }
    void repaint() override
    {
        // Unmade, the box is on no screen; once made it paints the image as it is.
        if (widget)
            widget->repaint();
    }
    void setGeometry(const Rect &where) override
    {
        deferral.run([this, where] { widget->setGeometry(toQRect(where)); });
    }
    void raise() override
    {
        deferral.run([this] { widget->raise(); });
    }
    HotArea &addHotArea(const Rect &where) override
    {
        QtHotArea &area = hotAreas.emplace_back(deferral);
        deferral.run([this, &area, where] { area.widget = new ::HotArea(toQRect(where), widget); });
        return area;
    }
    void onPress(std::function<void(int buttons)> handler) override
    {
        deferral.run([this, handler = std::move(handler)] { widget->pressed = handler; });
    }
    void onPointerMove(Handler handler) override
    {
        deferral.run([this, handler = std::move(handler)] {
            widget->setMouseTracking(true);
            widget->moved = handler;
        });
    }

    Deferral &deferral;
    QImage back;
    PictureWidget *widget = nullptr;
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
    // Runs once, when the first key reaches the window itself: no control
    // that could hold the focus exists yet.
    std::function<void()> firstKey;

  protected:
    bool event(QEvent *event) override
    {
        if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) && firstKey) {
            std::exchange(firstKey, nullptr)();
            // The key goes on to the control that has the focus now.
            QWidget *focused = QApplication::focusWidget();
            if (focused && focused != this && focused->window() == this)
                return QCoreApplication::sendEvent(focused, event);
        }
        return QWidget::event(event);
    }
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
        form->firstKey = [this] { makeWidgets(); };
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
        return own<QtButton>(keyboardControls, name, caption, where);
    }
    TextField &addTextField(const std::string &name, std::string &bytes, const Rect &where) override
    {
        return own<QtTextField>(keyboardControls, name, bytes, where);
    }
    ListBox &addList(const std::string &name, const Rect &where) override
    {
        return own<QtList>(keyboardControls, name, where);
    }
    PictureBox &addPicture(const std::string &name, Artwork picture, int x, int y) override
    {
        QImage image = loadedPicture(picture);
        const Rect where{x, y, image.width(), image.height()};
        return own<QtPictureBox>(shownPictures, name, std::move(image), where, false);
    }
    PictureBox &addPictureBox(const std::string &name, const Rect &where, bool focusable) override
    {
        QImage white(where.width, where.height, kImageFormat);
        white.fill(Qt::white);
        return own<QtPictureBox>(focusable ? keyboardControls : shownPictures, name, std::move(white), where,
                                 focusable);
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
    void show() override
    {
        shownPictures.makeWidgets();
        form->show();
    }
    void minimize() override
    {
        shownPictures.makeWidgets();
        form->showMinimized();
    }
    void activate() override { form->activateWindow(); }
    void setPointer(Pointer shape) override
    {
        if (form->cursor().shape() != cursorShape(shape))
            form->setCursor(cursorShape(shape));
    }
    void onUnload(Handler handler) override { form->unloadHandler = std::move(handler); }
    void unload() override { form->close(); }

    // Makes the child widgets that were put off until now.
    void makeWidgets()
    {
        shownPictures.makeWidgets();
        keyboardControls.makeWidgets();
    }

    FormWidget *form;

  private:
    template <typename Control, typename... Args> Control &own(Args &&...args)
    {
        auto control = std::make_unique<Control>(std::forward<Args>(args)...);
        Control &made = *control;
        controls.push_back(std::move(control));
        return made;
    }

    Deferral shownPictures{form, false};
    Deferral keyboardControls{form, true};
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
    // Whoever looks at the widgets finds them all made.
    auto &qtWindow = static_cast<QtWindow &>(window);
    qtWindow.makeWidgets();
    return *qtWindow.form;
}

} // namespace toolkit
