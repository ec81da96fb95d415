// The window's chrome through its real widgets: the window's fixed properties
// and layout, the hot areas, dragging by the title strip and the pointer shapes.
#include "app/form1.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

namespace {

// A loaded, shown window, as start-up leaves it.
struct ShownForm {
    ShownForm()
    {
        form.formLoad();
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    Form1 form{""};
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
    const QPoint end = globalOf(target, at + by);
    QTimer::singleShot(0, target, [=] {
        QTest::mouseMove(target, at + by);
        // The pointer stays where it is while the window moves under it.
        QTest::mouseRelease(target, button, {}, target->mapFromGlobal(end));
    });
    QTest::mousePress(target, button, {}, at);
    QCoreApplication::processEvents();
}

} // namespace

TEST(Window, IsTheBorderlessFixedWindowAtItsPlace)
{
    ShownForm shown;
    Form1 &form = shown.form;
    EXPECT_EQ(form.windowTitle(), "Quenby V2");
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form.windowIcon().isNull());
    EXPECT_EQ(form.pos(), QPoint(277, 203));
    EXPECT_EQ(form.size(), QSize(162, 191));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "not resizable";
    EXPECT_EQ(form.frameGeometry().size(), QSize(162, 191)) << "no frame allowance";
    EXPECT_EQ(form.Picture4->geometry(), QRect(0, 0, 162, 18));
    EXPECT_EQ(form.Picture1->geometry(), QRect(0, 18, 162, 173));
    EXPECT_EQ(form.Picture4->Image1->geometry(), QRect(6, 2, 17, 14));
    EXPECT_EQ(form.Picture4->Image2->geometry(), QRect(140, 3, 15, 13));
    EXPECT_EQ(form.Picture1->Label1->geometry(), QRect(29, 110, 50, 34));
}

TEST(Window, ThePointerReachesOnlyTheStripThePanelAndTheirHotAreas)
{
    ShownForm shown;
    Form1 &form = shown.form;
    const std::set<QWidget *> visible{form.Picture4, form.Picture4->Image1, form.Picture4->Image2,
                                      form.Picture1, form.Picture1->Label1};
    for (int y = 0; y < 191; ++y)
        for (int x = 0; x < 162; ++x) {
            QWidget *hit = form.childAt(x, y);
            ASSERT_TRUE(visible.count(hit)) << "a hidden control is on top at " << x << "," << y;
        }
}

TEST(HotAreas, CloseAndExitEndTheProgramWithStatusZero)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char *name;
        HotArea *(*area)(Form1 &);
    };
    const Case cases[] = {
        {"close box", [](Form1 &f) { return f.Picture4->Image1; }},
        {"STOP on the panel", [](Form1 &f) { return f.Picture1->Label1; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(
            {
                ShownForm shown;
                QTest::mouseClick(c.area(shown.form), Qt::LeftButton);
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
        ShownForm shown;
        HotArea *box = shown.form.Picture4->Image2;
        pressTravelRelease(box, c.button, box->rect().center(), c.releaseBy);
        EXPECT_EQ(shown.form.isMinimized(), c.minimizes);
        EXPECT_EQ(shown.form.pos(), QPoint(277, 203)) << "a press on a hot area starts no drag";
    }
}

TEST(TitleStrip, OnlyALeftPressOutsideTheHotAreasDragsTheWindow)
{
    struct Case {
        const char *name;
        QWidget *(*target)(Form1 &);
        QPoint at;
        Qt::MouseButton button;
        bool drags;
    };
    const auto strip = [](Form1 &f) -> QWidget * { return f.Picture4; };
    const Case cases[] = {
        {"left on the title letters", strip, {80, 9}, Qt::LeftButton, true},
        {"left on the stripes", strip, {40, 9}, Qt::LeftButton, true},
        {"left on the outer line", strip, {161, 17}, Qt::LeftButton, true},
        {"right", strip, {80, 9}, Qt::RightButton, false},
        {"middle", strip, {80, 9}, Qt::MiddleButton, false},
        {"left on the close box",
         [](Form1 &f) -> QWidget * { return f.Picture4->Image1; },
         {8, 7},
         Qt::LeftButton,
         false},
        {"left on the panel",
         [](Form1 &f) -> QWidget * { return f.Picture1; },
         {120, 40},
         Qt::LeftButton,
         false},
    };
    const QPoint by(37, 23);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ShownForm shown;
        pressTravelRelease(c.target(shown.form), c.button, c.at, by);
        EXPECT_EQ(shown.form.pos(), QPoint(277, 203) + (c.drags ? by : QPoint()));
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    }
}

TEST(Pointer, UpArrowOverStopArrowOverThePanelAndTheStripKeepsTheLastShape)
{
    ShownForm shown;
    Form1 &form = shown.form;
    struct Move {
        QWidget *over;
        QPoint at;
        Qt::CursorShape shape;
    };
    const Move path[] = {
        {form.Picture1->Label1, {25, 17}, Qt::UpArrowCursor},
        {form.Picture4, {80, 9}, Qt::UpArrowCursor},
        {form.Picture4->Image1, {8, 7}, Qt::UpArrowCursor},
        {form.Picture1, {120, 40}, Qt::ArrowCursor},
        {form.Picture4, {80, 9}, Qt::ArrowCursor},
        {form.Picture1->Label1, {0, 0}, Qt::UpArrowCursor},
        {form.Picture1, {28, 110}, Qt::ArrowCursor},
    };
    for (const Move &m : path) {
        QTest::mouseMove(m.over, m.at);
        EXPECT_EQ(form.cursor().shape(), m.shape)
            << "over " << m.over->metaObject()->className() << " at " << m.at.x() << "," << m.at.y();
        // Neither the strip nor the panel has a shape of its own.
        EXPECT_FALSE(form.Picture4->testAttribute(Qt::WA_SetCursor));
        EXPECT_FALSE(form.Picture1->testAttribute(Qt::WA_SetCursor));
    }
}
