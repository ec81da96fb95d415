#include "toolkit/qt/window.h"

#include "platform/linux/qt_windows.h"
#include "toolkit/failure_boundary.h"
#include "toolkit/qt/artwork.h"
#include "toolkit/qt/controls.h"
#include "toolkit/qt/picture_box.h"
#include "toolkit/qt/qt_binding.h"

#include <QAccessible>
#include <QIcon>
#include <QPixmap>
#include <algorithm>

namespace toolkit::qt {
namespace {

// Every picture is kept in the format the window paints in, so neither a copy
// between them nor a repaint has to convert anything.
constexpr QImage::Format kImageFormat = QImage::Format_RGB32;

QImage loadedPicture(Artwork picture)
{
    const QImage image = artworkImage(picture);
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : kImageFormat);
}

Qt::CursorShape cursorShape(Pointer shape)
{
    return shape == Pointer::UpArrow ? Qt::UpArrowCursor : Qt::ArrowCursor;
}

} // namespace

// An assistive technology reads the whole window, the controls only the
// keyboard reaches included, and may come to listen at any time: from then
// on the window makes every control as soon as it is shown.
class QtWindow::AssistiveListener final : public QAccessible::ActivationObserver {
  public:
    explicit AssistiveListener(QtWindow &window) : window(window)
    {
        QAccessible::installActivationObserver(this);
    }
    ~AssistiveListener() override { QAccessible::removeActivationObserver(this); }
    void accessibilityActiveChanged(bool active) override
    {
        heard = active;
        if (active && window.shown)
            window.makeWidgets(Needed::ForKeyboard);
    }
    // What the window needs made as it is shown.
    Needed whenShown() const
    {
        return heard || QAccessible::isActive() ? Needed::ForKeyboard : Needed::WhenShown;
    }

  private:
    QtWindow &window;
    bool heard = false;
};

QtWindow::QtWindow(const std::string &title, Artwork icon, int x, int y)
    : form(new FormWidget), assistive(std::make_unique<AssistiveListener>(*this))
{
    form->setWindowTitle(QString::fromUtf8(title.c_str()));
    // Without a frame the window has no caption bar and no maximize box. A
    // tool window would stay off the task bar by itself, and also while it is
    // minimized, when the task bar is the way back; so it is an ordinary
    // window kept off the task bar by its state. Nothing here takes the
    // window's native id: made before the window has its place, the native
    // window leaves Qt unsure of where it is (platform/linux/taskbar.cpp).
    form->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    platform::hideTaskBarButton(form);
    form->firstKey = [this] { makeWidgets(Needed::ForKeyboard); };
    form->setWindowIcon(QIcon(QPixmap::fromImage(artworkImage(icon))));
    form->move(x, y);
}

QtWindow::~QtWindow()
{
    assistive.reset();
    // The widgets go first: they call into the controls' state.
    form->unloadHandler = nullptr;
    delete form;
}

template <typename Control, typename... Args> Control &QtWindow::own(Args &&...args)
{
    auto control = std::make_unique<Control>(*this, std::forward<Args>(args)...);
    Control &added = *control;
    children.push_back(std::move(control));
    return added;
}

Button &QtWindow::addButton(const std::string &name, const std::string &caption, const Rect &where)
{
    return own<QtButton>(name, caption, where);
}

TextField &QtWindow::addTextField(const std::string &name, FieldBytes &bytes, const Rect &where)
{
    return own<QtTextField>(name, bytes, where);
}

ListBox &QtWindow::addList(const std::string &name, const Rect &where)
{
    return own<QtList>(name, where);
}

PictureBox &QtWindow::addPicture(const std::string &name, Artwork picture, int x, int y)
{
    QImage image = loadedPicture(picture);
    const Rect where{x, y, image.width(), image.height()};
    return own<QtPictureBox>(name, std::move(image), where, PictureFocus::None);
}

PictureBox &QtWindow::addPictureBox(const std::string &name, const Rect &where, PictureFocus focus)
{
    QImage white(where.width, where.height, kImageFormat);
    white.fill(Qt::white);
    return own<QtPictureBox>(name, std::move(white), where, focus);
}

Timer &QtWindow::addTimer(int intervalMs, Handler onTick)
{
    return *timers.emplace_back(std::make_unique<QtTimer>(form, intervalMs, std::move(onTick)));
}

platform::HDC QtWindow::loadPicture(Artwork picture)
{
    auto found = pictures.find(picture);
    if (found == pictures.end())
        found = pictures.emplace(picture, loadedPicture(picture).convertToFormat(kImageFormat)).first;
    return &found->second;
}

platform::HWND QtWindow::handle()
{
    return platform::hwndOf(form);
}

Size QtWindow::outerSize() const
{
    const QSize size = form->frameGeometry().size();
    return {size.width(), size.height()};
}

Size QtWindow::clientSize() const
{
    return {form->width(), form->height()};
}

void QtWindow::setOuterSize(const Size &size)
{
    // Qt sizes a window by its client area; fixed, it cannot be resized.
    const QSize frame = form->frameGeometry().size() - form->size();
    form->setFixedSize(QSize(size.width, size.height) - frame);
}

void QtWindow::show()
{
    // The load event has run: a command line's page is written, since a
    // failure would have ended in its box.
    if (!commandLineText().empty())
        qt::tellLauncher(linux_start::WindowNews::Settled, EXIT_OK);
    shown = true;
    makeWidgets(assistive->whenShown());
    form->show();
    qt::tellLauncherShown();
}

void QtWindow::minimize()
{
    shown = true;
    makeWidgets(assistive->whenShown());
    form->showMinimized();
}

void QtWindow::activate()
{
    form->activateWindow();
}

void QtWindow::setPointer(Pointer shape)
{
    if (form->cursor().shape() != cursorShape(shape))
        form->setCursor(cursorShape(shape));
}

void QtWindow::makeWidgets(Needed now)
{
    bool madeAny = false;
    for (const auto &child : children) {
        if (child->widget() || (child->needed == Needed::ForKeyboard && now != Needed::ForKeyboard))
            continue;
        child->make(form);
        madeAny = true;
    }
    if (!madeAny)
        return;
    for (ChildControl *control : raised)
        if (control->widget())
            control->widget()->raise();
    if (wantedFocus && wantedFocus->widget())
        wantedFocus->widget()->setFocus();
}

void QtWindow::giveFocus(ChildControl &control)
{
    wantedFocus = &control;
    if (control.widget())
        control.widget()->setFocus();
}

void QtWindow::raiseAboveTheRest(ChildControl &control)
{
    std::erase(raised, &control);
    raised.push_back(&control);
    if (control.widget())
        control.widget()->raise();
}

} // namespace toolkit::qt

namespace toolkit {

std::unique_ptr<Window> createWindow(const std::string &title, Artwork icon, int x, int y)
{
    return std::make_unique<qt::QtWindow>(title, icon, x, y);
}

QWidget &qt::widgetOf(Window &window)
{
    // Whoever looks at the widgets finds them all made.
    auto &qtWindow = static_cast<QtWindow &>(window);
    qtWindow.makeWidgets(Needed::ForKeyboard);
    return *qtWindow.form;
}

} // namespace toolkit
