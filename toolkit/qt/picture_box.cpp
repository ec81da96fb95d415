/*
 * Shows an image the program paints into and turns mouse events over it into handler calls.
 * Handlers, hot areas and readable texts are kept in the control, so they can be added before the
 * widget exists. makeWidget() builds the widget and its children from them; a later addition goes
 * straight onto the live widget. The widgets refer back to this state, so it must outlive them.
 */
#include "toolkit/qt/picture_box.h"

#include "toolkit/qt/accessible.h"
#include "toolkit/qt/hot_area.h"
#include "toolkit/qt/window.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace toolkit::qt {
namespace {

int buttonBit(Qt::MouseButton button)
{
    // Maps the single button that was pressed, not all those held; any other button gives 0, and
    // the press handler is still called with it.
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

} // namespace

void QtHotArea::exposeAsButton(const Spoken &told)
{
    spoken = told;
}

void QtHotArea::make(QWidget *box)
{
    auto *area = new ::HotArea(toQRect(where), box);
    if (spoken) {
        qt::exposeAsButton(area);
        area->setAccessibleName(QString::fromUtf8(spoken->name.c_str()));
        area->setAccessibleDescription(QString::fromUtf8(spoken->description.c_str()));
    }
    // The handlers are looked up when the signal comes, so they may be set or replaced after the
    // widget is made.
    QObject::connect(area, &::HotArea::clicked, area, [this] { callHandler(clicked); });
    QObject::connect(area, &::HotArea::pointerMoved, area, [this] { callHandler(moved); });
}

// Paints the box's back image and reports presses and pointer movement
// outside the hot areas, which take their own.
class QtPictureBox::Widget : public QWidget {
  public:
    Widget(QWidget *form, QtPictureBox &state) : QWidget(form), state(state)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent *event) override
    {
        // On a screen of more device pixels than logical ones, each pixel of
        // the image becomes a block of them: the painter does not smooth.
        guarded([&] { QPainter(this).drawImage(event->rect(), state.back, event->rect()); });
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        // Accepting keeps the press from passing on to the form beneath.
        event->accept();
        if (state.pressed)
            guarded([&] { state.pressed(buttonBit(event->button())); });
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        event->accept();
        callHandler(state.moved);
    }

  private:
    QtPictureBox &state;
};

// A tab stop can wait until the keyboard or an assistive technology needs it; any other box is
// made when the window is shown.
QtPictureBox::QtPictureBox(QtWindow &window, const std::string &name, QImage back, const Rect &where,
                           PictureFocus focus)
    : ChildControl(window, name, where,
                   focus == PictureFocus::TabStop ? Needed::ForKeyboard : Needed::WhenShown),
      back(std::move(back)), focus(focus)
{}

void QtPictureBox::setFocus()
{
    window.giveFocus(*this);
}

void QtPictureBox::repaint()
{
    // Unmade, the box is on no screen; once made it paints the image as it is.
    if (box)
        box->repaint();
}

void QtPictureBox::setGeometry(const Rect &place)
{
    where = place;
    if (box)
        box->setGeometry(toQRect(where));
}

void QtPictureBox::raise()
{
    window.raiseAboveTheRest(*this);
}

toolkit::HotArea &QtPictureBox::addHotArea(const Rect &place)
{
    // Each area is allocated on its own, so the returned reference and the pointers held by its
    // widget's connections stay valid when the vector grows.
    QtHotArea &area = *hotAreas.emplace_back(std::make_unique<QtHotArea>(place));
    if (box)
        area.make(box);
    return area;
}

void QtPictureBox::onPointerMove(Handler handler)
{
    moved = std::move(handler);
    if (box)
        box->setMouseTracking(true);
}

void QtPictureBox::addReadableText(const Rect &place, const std::string &words)
{
    readable.push_back({place, words});
    if (box)
        new ReadableText(toQRect(place), QString::fromUtf8(words.c_str()), box);
}

QWidget *QtPictureBox::makeWidget(QWidget *form)
{
    box = new Widget(form, *this);
    if (focus == PictureFocus::TabStop)
        box->setFocusPolicy(Qt::TabFocus);
    // Without tracking, Qt reports movement only while a button is held; onPointerMove() turns it
    // on for a box already made.
    box->setMouseTracking(static_cast<bool>(moved));
    for (const auto &area : hotAreas)
        area->make(box);
    for (const Words &text : readable)
        new ReadableText(toQRect(text.where), QString::fromUtf8(text.words.c_str()), box);
    return box;
}

} // namespace toolkit::qt
