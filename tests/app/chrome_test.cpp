// The window's chrome through its real widgets: the window's fixed properties
// and layout, the hot areas, dragging by the title strip and the pointer shapes.
#include "window_harness.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

namespace {

// A loaded, shown window with its pictures and hot areas.
struct ShownChrome : ShownForm {
    QWidget *Picture4 = child(form, "Picture4");
    QWidget *Picture1 = child(form, "Picture1");
    // The hot areas, in the order they are made: Image1, Image2 on the strip, Label1 on the panel.
    QWidget *Image1 = Picture4->findChildren<QWidget *>().value(0);
    QWidget *Image2 = Picture4->findChildren<QWidget *>().value(1);
    QWidget *Label1 = Picture1->findChildren<QWidget *>().value(0);
};

QPoint globalOf(QWidget *widget, QPoint local)
{
    return widget->mapToGlobal(local);
}

// Presses `button` on `target` at `at`, then lets the pointer travel by `by`
// and releases it there. A move loop started by the press sees the travel;
// without one, the travel reaches the widgets after the press has returned.
void pressTravelRelease(QWidget *target, Qt::MouseButton button, QPoint at, QPoint by)
{
    QCursor::setPos(globalOf(target, at));
    // Fixed in screen coordinates before the press, because a drag moves the window and with it
    // the target's own coordinates.
    const QPoint end = globalOf(target, at + by);
    // Queued before the press, since a press that starts a move loop does not return until the
    // release. That loop then runs this step; otherwise the processEvents call at the end does.
    QTimer::singleShot(0, target, [=] {
        // The window has not moved yet, so the local point still corresponds to `end` on the
        // screen.
        QTest::mouseMove(target, at + by);
        // The pointer stays where it is while the window moves under it.
        QTest::mouseRelease(target, button, {}, target->mapFromGlobal(end));
    });
    QTest::mousePress(target, button, {}, at);
    // Without a move loop, the queued travel and release run here, so both are over when the
    // helper returns.
    QCoreApplication::processEvents();
}

} // namespace

TEST(Window, IsTheBorderlessFixedWindowAtItsPlace)
{
    ShownChrome shown;
    QWidget &form = shown.window;
    EXPECT_EQ(form.windowTitle(), "Quenby V2");
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form.windowIcon().isNull());
    EXPECT_EQ(form.pos(), QPoint(277, 203));
    EXPECT_EQ(form.size(), QSize(162, 191));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "not resizable";
    EXPECT_EQ(form.frameGeometry().size(), QSize(162, 191)) << "no frame allowance";
    EXPECT_EQ(shown.Picture4->geometry(), QRect(0, 0, 162, 18));
    EXPECT_EQ(shown.Picture1->geometry(), QRect(0, 18, 162, 173));
    EXPECT_EQ(shown.Image1->geometry(), QRect(6, 2, 17, 14));
    EXPECT_EQ(shown.Image2->geometry(), QRect(140, 3, 15, 13));
    EXPECT_EQ(shown.Label1->geometry(), QRect(29, 110, 50, 34));
}

TEST(Window, ThePointerReachesOnlyTheStripThePanelAndTheirHotAreas)
{
    ShownChrome shown;
    const std::set<QWidget *> visible{shown.Picture4, shown.Image1, shown.Image2, shown.Picture1,
                                      shown.Label1};
    for (int y = 0; y < 191; ++y)
        for (int x = 0; x < 162; ++x) {
            QWidget *hit = shown.window.childAt(x, y);
            ASSERT_TRUE(visible.count(hit)) << "a hidden control is on top at " << x << "," << y;
        }
}

TEST(HotAreas, CloseAndExitEndTheProgramWithStatusZero)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char *name;
        QWidget *ShownChrome::*area;
    };
    const Case cases[] = {
        {"close box", &ShownChrome::Image1},
        {"STOP on the panel", &ShownChrome::Label1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(
            {
                ShownChrome shown;
                expectProgramEnd();
                QTest::mouseClick(shown.*c.area, Qt::LeftButton);
                std::fprintf(stderr, "still running\n");
                std::exit(3);
            },
            testing::ExitedWithCode(0), "");
    }
}

TEST(HotAreas, MinimizeBoxMinimizesAndOnlyALeftClickInsideCounts)
{
    struct Case {
        const char *name;
        Qt::MouseButton button;
        QPoint releaseBy;
        bool minimizes;
    };
    const Case cases[] = {
        {"left click", Qt::LeftButton, {0, 0}, true},
        {"released outside the box", Qt::LeftButton, {20, 0}, false},
        {"right click", Qt::RightButton, {0, 0}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ShownChrome shown;
        QWidget *box = shown.Image2;
        pressTravelRelease(box, c.button, box->rect().center(), c.releaseBy);
        EXPECT_EQ(shown.window.isMinimized(), c.minimizes);
        EXPECT_EQ(shown.window.pos(), QPoint(277, 203)) << "a press on a hot area starts no drag";
    }
}

TEST(TitleStrip, OnlyALeftPressOutsideTheHotAreasDragsTheWindow)
{
    struct Case {
        const char *name;
        QWidget *ShownChrome::*target;
        QPoint at;
        Qt::MouseButton button;
        bool drags;
    };
    const auto strip = &ShownChrome::Picture4;
    const Case cases[] = {
        {"left on the title letters", strip, {80, 9}, Qt::LeftButton, true},
        {"left on the stripes", strip, {40, 9}, Qt::LeftButton, true},
        {"left on the outer line", strip, {161, 17}, Qt::LeftButton, true},
        {"right", strip, {80, 9}, Qt::RightButton, false},
        {"middle", strip, {80, 9}, Qt::MiddleButton, false},
        {"left on the close box", &ShownChrome::Image1, {8, 7}, Qt::LeftButton, false},
        {"left on the panel", &ShownChrome::Picture1, {120, 40}, Qt::LeftButton, false},
    };
    const QPoint by(37, 23);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ShownChrome shown;
        pressTravelRelease(shown.*c.target, c.button, c.at, by);
        EXPECT_EQ(shown.window.pos(), QPoint(277, 203) + (c.drags ? by : QPoint()));
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    }
}

TEST(Pointer, UpArrowOverStopArrowOverThePanelAndTheStripKeepsTheLastShape)
{
    ShownChrome shown;
    QWidget &form = shown.window;
    struct Move {
        QWidget *over;
        QPoint at;
        Qt::CursorShape shape;
    };
    const Move path[] = {
        {shown.Label1, {25, 17}, Qt::UpArrowCursor},  {shown.Picture4, {80, 9}, Qt::UpArrowCursor},
        {shown.Image1, {8, 7}, Qt::UpArrowCursor},    {shown.Picture1, {120, 40}, Qt::ArrowCursor},
        {shown.Picture4, {80, 9}, Qt::ArrowCursor},   {shown.Label1, {0, 0}, Qt::UpArrowCursor},
        {shown.Picture1, {28, 110}, Qt::ArrowCursor},
    };
    for (const Move &m : path) {
        QTest::mouseMove(m.over, m.at);
        EXPECT_EQ(form.cursor().shape(), m.shape)
            << "over " << m.over->metaObject()->className() << " at " << m.at.x() << "," << m.at.y();
        // Neither the strip nor the panel has a shape of its own.
        EXPECT_FALSE(shown.Picture4->testAttribute(Qt::WA_SetCursor));
        EXPECT_FALSE(shown.Picture1->testAttribute(Qt::WA_SetCursor));
    }
}
