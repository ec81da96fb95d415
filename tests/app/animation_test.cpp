// The crank: frames painted into the panel's back image, Timer2's step
// machine and the automatic exit, which the real window ends the program with.
#include "convert/failure.h"
#include "window_harness.h"

#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The animation on the panel of a window of its own, with the window's two
// switches and an exit that only records the tick it came on.
struct Crank {
    Crank()
        : animation(*form.chrome.Picture1, form.window().loadPicture(toolkit::Artwork::FrameStrip), Count1,
                    sw, [this] { exitTicks.push_back(ticks); })
    {}

    void tickTimes(int n)
    {
        for (int i = 0; i < n; ++i) {
            ++ticks;
            animation.tick();
        }
    }

    Form1 form{""};
    std::int16_t Count1 = 0;
    std::int16_t sw = 0;
    int ticks = 0;
    std::vector<int> exitTicks;
    CrankAnimation animation;
};

} // namespace

TEST(Crank, AniCopiesTheFrameIntoTheBackImage)
{
    Crank crank;
    ASSERT_EQ(frameStrip(crank.form).size(), QSize(810, 173));
    for (std::int16_t X : {0, 4, 1, 2, 3, 0}) {
        crank.animation.ani(X);
        EXPECT_EQ(frameOnPanel(crank.form), X);
    }
}

TEST(Crank, TurnsThroughFramesFourOneTwoThreeAndCountsEachCycle)
{
    Crank crank;
    crank.animation.ani(0);
    std::vector<int> frames, counts;
    for (int tick = 0; tick < 12; ++tick) {
        crank.tickTimes(1);
        frames.push_back(frameOnPanel(crank.form));
        counts.push_back(crank.Count1);
    }
    EXPECT_EQ(frames, (std::vector<int>{4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3}));
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3}));
}

TEST(Crank, EndsOnTheFirstTickThatFindsAPageAndSevenCycles)
{
    // The exit test is made on every tick and is an exact equality, so when the
    // page comes matters: `pageAfter` ticks have passed when sw becomes 1.
    struct Case {
        const char *name;
        int pageAfter;     // -1: never
        int firstExitTick; // 0: never
    };
    const Case cases[] = {
        {"page before the first tick", 0, 28},
        {"page during the seventh cycle", 26, 28},
        {"page on the seventh cycle's last tick", 28, 29},
        {"page in the middle of the eighth cycle", 30, 31},
        {"page once the count has passed seven", 32, 0},
        {"no page at all", -1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Crank crank;
        crank.tickTimes(c.pageAfter < 0 ? 200 : c.pageAfter);
        crank.sw = c.pageAfter < 0 ? 0 : 1;
        crank.tickTimes(200);
        if (c.firstExitTick == 0) {
            EXPECT_TRUE(crank.exitTicks.empty());
        } else {
            ASSERT_FALSE(crank.exitTicks.empty());
            EXPECT_EQ(crank.exitTicks.front(), c.firstExitTick);
        }
    }
}

TEST(Crank, TheCycleCountFailsWithAnOverflowPast32767)
{
    Crank crank;
    crank.Count1 = 32767;
    crank.tickTimes(3);
    try {
        crank.tickTimes(1);
        FAIL() << "no failure";
    } catch (const quenby::Failure &failure) {
        EXPECT_EQ(failure.kind(), quenby::FailureKind::counterOverflow);
        EXPECT_EQ(failure.facts(), (quenby::FailureFacts{.text = "Count1", .limit = 32767}));
    }
    EXPECT_EQ(crank.Count1, 32767);
}

TEST(Timers, ATickThatComesWhileTheHandlerRunsIsDropped)
{
    // The way in is any nested event loop, such as a failure's message box.
    Form1 form("");
    int entered = 0, running = 0, deepest = 0;
    toolkit::Timer &timer = form.window().addTimer(1, [&] {
        ++entered;
        deepest = std::max(deepest, ++running);
        QTest::qWait(30);
        --running;
    });
    timer.setEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return entered >= 3; }, 5000));
    timer.setEnabled(false);
    EXPECT_GE(entered, 3);
    EXPECT_EQ(deepest, 1);
}

TEST(Crank, AFramePaintedWhileMinimizedIsShownOnRestore)
{
    Form1 form("");
    form.formLoad();
    QWidget &window = widgetOf(form);
    form.window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    form.window().minimize();
    QCoreApplication::processEvents();
    form.ani(2);
    EXPECT_EQ(frameOnPanel(form), 2);
    window.showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage onScreen = child(form, "Picture1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(onScreen, frame(form, 2));
}

TEST(ProgressStart, StartUpPaintsTheIdleFrameAndLeavesTimer2OffWithoutAPath)
{
    Form1 form("");
    EXPECT_FALSE(isEnabled(*form.Timer2));
    QTimer *timer2 = qtTimer(form, 50);
    ASSERT_NE(timer2, nullptr);
    EXPECT_EQ(timer2->timerType(), Qt::PreciseTimer);
    form.formLoad();
    EXPECT_EQ(frameOnPanel(form), 0);
    EXPECT_FALSE(isEnabled(*form.Timer2));
}

TEST(ProgressStart, ASecondStartKeepsTheCountAndTheProgramStillEndsOnTick28)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempFolder folder;
    const fs::path map = folder.write("a.map", "#\n#$ 'a.gif'\nrect a.html 0,0 9,9\n");
    // The ticks are driven by hand, with no event loop, so none come from the timer.
    EXPECT_EXIT(
        {
            Form1 form(map.string());
            form.formLoad();
            for (int tick = 1; tick <= 27; ++tick) {
                if (tick == 10) {
                    form.progressStart();
                    if (form.animation.step() != 1 || form.Count1 != 2 || !isEnabled(*form.Timer2))
                        std::exit(4);
                }
                form.animation.tick();
            }
            std::fprintf(stderr, "alive after 27 ticks\n");
            expectProgramEnd();
            form.animation.tick();
            std::exit(3);
        },
        testing::ExitedWithCode(0), "alive after 27 ticks");
}

TEST(ProgramEnd, AWindowThatEndsTheProgramInATestThatDoesNotExpectItFailsTheTest)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Form1 form("");
            form.exitAction();
        },
        testing::ExitedWithCode(125), "ended with status 0 in a test that does not expect it");
}
