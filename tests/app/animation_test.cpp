// The crank: frames painted into the panel's back image, Timer2's step
// machine and the automatic exit, which the real window ends the program with.
#include "app/form1.h"
#include "convert/failure.h"
#include "convert/messages.h"

#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The frame of the strip that the panel's back image holds, or -1.
int frameOnPanel(Panel &panel, const CrankAnimation &animation)
{
    for (int frame = 0; frame < CrankAnimation::kFrameCount; ++frame)
        if (panel.backImage() ==
            animation.frameStrip().copy(Panel::kWidth * frame, 0, Panel::kWidth, Panel::kHeight))
            return frame;
    return -1;
}

// The animation on a panel of its own, with the window's two switches and an
// exit that only records the tick it came on.
struct Crank {
    Crank() : animation(panel, Count1, sw, [this] { exitTicks.push_back(ticks); }) {}

    void tickTimes(int n)
    {
        for (int i = 0; i < n; ++i) {
            ++ticks;
            animation.tick();
        }
    }

    QWidget window;
    Panel panel{&window};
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
    ASSERT_EQ(crank.animation.frameStrip().size(), QSize(810, 173));
    for (std::int16_t X : {0, 4, 1, 2, 3, 0}) {
        crank.animation.ani(X);
        EXPECT_EQ(frameOnPanel(crank.panel, crank.animation), X);
    }
}

TEST(Crank, TurnsThroughFramesFourOneTwoThreeAndCountsEachCycle)
{
    Crank crank;
    crank.animation.ani(0);
    std::vector<int> frames, counts;
    for (int tick = 0; tick < 12; ++tick) {
        crank.tickTimes(1);
        frames.push_back(frameOnPanel(crank.panel, crank.animation));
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
        EXPECT_EQ(failure.what(), quenby::msg::counterOverflow("Count1"));
    }
    EXPECT_EQ(crank.Count1, 32767);
}

TEST(Crank, ATickThatComesWhileOneIsRunningIsDropped)
{
    // The way in is any nested event loop, such as a failure's message box.
    QWidget window;
    Panel panel(&window);
    std::int16_t Count1 = 7, sw = 1;
    int exits = 0;
    CrankAnimation *self = nullptr;
    CrankAnimation animation(panel, Count1, sw, [&] {
        ++exits;
        self->tick();
    });
    self = &animation;
    animation.tick();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(animation.step(), 1);
}

TEST(Crank, AFramePaintedWhileMinimizedIsShownOnRestore)
{
    Form1 form("");
    form.formLoad();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.showMinimized();
    QCoreApplication::processEvents();
    form.ani(2);
    EXPECT_EQ(frameOnPanel(*form.Picture1, form.animation), 2);
    form.showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QImage onScreen = form.Picture1->grab().toImage().convertToFormat(Panel::kImageFormat);
    EXPECT_EQ(onScreen,
              form.animation.frameStrip().copy(2 * Panel::kWidth, 0, Panel::kWidth, Panel::kHeight));
}

TEST(ProgressStart, StartUpPaintsTheIdleFrameAndLeavesTimer2OffWithoutAPath)
{
    Form1 form("");
    EXPECT_FALSE(form.Timer2->isActive());
    EXPECT_EQ(form.Timer2->interval(), 50);
    EXPECT_EQ(form.Timer2->timerType(), Qt::PreciseTimer);
    form.formLoad();
    EXPECT_EQ(frameOnPanel(*form.Picture1, form.animation), 0);
    EXPECT_FALSE(form.Timer2->isActive());
}

TEST(ProgressStart, ASecondStartKeepsTheCountAndTheProgramStillEndsOnTick28)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const fs::path dir = fs::temp_directory_path() / ("quenby-crank-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path map = dir / "a.map";
    std::ofstream(map) << "#\n#$ 'a.gif'\nrect a.html 0,0 9,9\n";
    // The ticks are driven by hand, with no event loop, so none come from the timer.
    EXPECT_EXIT(
        {
            Form1 form(map.string());
            form.formLoad();
            for (int tick = 1; tick <= 27; ++tick) {
                if (tick == 10) {
                    form.progressStart();
                    if (form.animation.step() != 1 || form.Count1 != 2 || !form.Timer2->isActive())
                        std::exit(4);
                }
                form.animation.tick();
            }
            std::fprintf(stderr, "alive after 27 ticks\n");
            form.animation.tick();
            std::exit(3);
        },
        testing::ExitedWithCode(0), "alive after 27 ticks");
    fs::remove_all(dir);
}
