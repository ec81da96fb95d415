// Files dropped on the running window, through Qt's drop events on the real
// window: the intake starts on Timer1's first tick after the load event, takes
// each drop's names into List1 and Text1 and converts the last file.
#include "convert/messages.h"
#include "drag_events.h"
#include "message_box_watch.h"
#include "support/example_map.h"
#include "window_harness.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string_view>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::size_t goodPageSize = std::string_view(goodPage).size();
// Over the panel, where a user lets go of the files.
const QPoint onThePanel{81, 100};

struct Maps {
    // Writes a good map file at `name` (folders included) and gives its path as bytes.
    std::string operator()(const std::string &name) const { return folder.write(name, goodMap).string(); }
    std::vector<std::string> many(int count) const
    {
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i)
            paths.push_back((*this)(std::to_string(i) + ".map"));
        return paths;
    }

    TempFolder folder;
    const fs::path &dir = folder.path();
};

bool pageWritten(const std::string &map)
{
    std::error_code ec;
    return fs::file_size(map + ".html", ec) == goodPageSize;
}

std::vector<std::string> list1Of(const Form1 &form)
{
    return entriesOf(*form.controls.List1);
}

QWindow *windowHandleOf(Form1 &form)
{
    return widgetOf(form).windowHandle();
}

// One step of a run: `act` runs inside the intake's yield once the step before
// is done; the step is done once `done` holds.
struct Step {
    std::function<void()> act;
    std::function<bool()> done;
};

// Loads and shows the window and lets its first Timer1 tick start the intake,
// which runs through `steps` and then returns. False if the time limit came first.
bool runIntake(Form1 &form, std::vector<Step> steps)
{
    bool timedOut = false;
    std::size_t next = 0;
    bool acted = false;
    Form1::setIntakeKeepGoing([&] {
        if (timedOut)
            return false;
        if (acted && steps[next].done()) {
            ++next;
            acted = false;
        }
        if (next == steps.size())
            return false;
        if (!acted) {
            acted = true;
            QTimer::singleShot(0, &widgetOf(form), steps[next].act);
        }
        return true;
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] { timedOut = true; });
    watchdog.start(15000);
    form.formLoad();
    form.window().show();
    const bool ended = QTest::qWaitFor([&] { return next == steps.size() || timedOut; }, 20000);
    Form1::setIntakeKeepGoing([] { return false; });
    return ended && !timedOut;
}

Step exposed(Form1 &form)
{
    return {[] {}, [&form] { return windowHandleOf(form) && windowHandleOf(form)->isExposed(); }};
}

Step drop(Form1 &form, std::vector<std::string> paths)
{
    const std::string last = paths.empty() ? "" : paths.back();
    return {[&form, paths] { EXPECT_TRUE(dropFiles(windowHandleOf(form), onThePanel, paths).dropped); },
            [last] { return pageWritten(last); }};
}

} // namespace

TEST(DropIntake, TheLastFileOfADropIsConvertedAndEveryNameCollectsInList1)
{
    Maps maps;
    struct Case {
        const char *name;
        std::vector<std::string> dropped;
    };
    const Case cases[] = {
        {"one file", {maps("one.map")}},
        {"two files", {maps("first.map"), maps("second.map")}},
        {"eleven files", maps.many(11)},
        {"spaces and Japanese", {maps("地図 の フォルダー/日本語 の 名前.map")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Form1 form("");
        // Another window is the active one when the files arrive.
        QWidget elsewhere;
        Step activateElsewhere{[&] {
                                   elsewhere.show();
                                   elsewhere.activateWindow();
                               },
                               [&] { return QApplication::activeWindow() == &elsewhere; }};
        ASSERT_TRUE(runIntake(form, {exposed(form), activateElsewhere, drop(form, c.dropped)}));
        EXPECT_EQ(list1Of(form), c.dropped);
        EXPECT_EQ(form.chain.inputPath, c.dropped.back());
        EXPECT_EQ(field(form, "Text1")->bytes(), c.dropped.back());
        for (std::size_t i = 0; i + 1 < c.dropped.size(); ++i)
            EXPECT_FALSE(fs::exists(c.dropped[i] + ".html")) << "only the last file is converted";
        EXPECT_EQ(form.sw, 1);
        EXPECT_TRUE(isEnabled(*form.Timer2)) << "the progress start ran";
        EXPECT_FALSE(isEnabled(*form.Timer1)) << "Timer1 stops once the intake runs";
        // The crank would end the program while the activation is awaited.
        form.Timer2->setEnabled(false);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &widgetOf(form); }, 5000))
            << "the window takes the focus";
        for (const std::string &path : c.dropped)
            fs::remove(path + ".html");
    }
}

TEST(DropIntake, DropsOneAfterAnotherEachConvertTheirLastFile)
{
    Maps maps;
    const std::string a = maps("a.map"), b = maps("b.map"), c = maps("c.map");
    Form1 form("");
    ASSERT_TRUE(runIntake(form, {exposed(form), drop(form, {a}), drop(form, {b, c})}));
    EXPECT_EQ(list1Of(form), (std::vector<std::string>{a, b, c}));
    EXPECT_TRUE(pageWritten(a));
    EXPECT_FALSE(fs::exists(b + ".html"));
    EXPECT_EQ(form.chain.inputPath, c);
}

TEST(DropIntake, ADropWhileTheCrankTurnsIsConvertedAndTheCrankGoesOn)
{
    Maps maps;
    const std::string a = maps("a.map"), b = maps("b.map");
    Form1 form("");
    int ticks = 0;
    QObject::connect(qtTimer(form, 50), &QTimer::timeout, [&] { ++ticks; });
    int ticksAtSecondDrop = 0;
    const Step twoTicks{[] {}, [&] { return ticks >= 2; }};
    Step second = drop(form, {b});
    second.act = [&, act = second.act] {
        ticksAtSecondDrop = ticks;
        act();
    };
    const Step oneMoreTick{[] {}, [&] { return ticks > ticksAtSecondDrop; }};
    ASSERT_TRUE(runIntake(form, {exposed(form), drop(form, {a}), twoTicks, second, oneMoreTick}));
    EXPECT_TRUE(pageWritten(b));
    EXPECT_EQ(list1Of(form), (std::vector<std::string>{a, b}));
    EXPECT_TRUE(isEnabled(*form.Timer2));
}

TEST(DropIntake, TheWindowRefusesDropsUntilTheIntakeRuns)
{
    Maps maps;
    Form1 form("");
    form.window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widgetOf(form))) << "not loaded, so Timer1 starts nothing";
    EXPECT_FALSE(dropFiles(windowHandleOf(form), onThePanel, {maps("a.map")}).dropped);
}

TEST(DropIntake, OnlyOneIntakeEverRunsWhateverPressesOrTicksComeInsideIt)
{
    Maps maps;
    Form1 form("");
    bool probing = false, nested = false;
    // A second intake started by a probe would ask the same question from inside it.
    Form1::setIntakeKeepGoing([&] {
        nested = nested || probing;
        return !nested && !pageWritten(maps.dir / "a.map");
    });
    form.formLoad();
    form.window().show();
    const auto probe = [&](const std::function<void()> &poke) {
        QTimer::singleShot(0, &widgetOf(form), [&, poke] {
            probing = true;
            poke();
            probing = false;
        });
    };
    QTimer *timer1 = qtTimer(form, 1);
    ASSERT_TRUE(timer1->isActive());
    bool timer1StoppedInside = false;
    probe([&] {
        timer1StoppedInside = !timer1->isActive();
        QTest::keyClick(button(form, "Command1"), Qt::Key_Space);
    });
    probe([&] {
        QTimerEvent tick(timer1->timerId());
        QCoreApplication::sendEvent(timer1, &tick);
    });
    QTimer::singleShot(0, &widgetOf(form),
                       [&] { dropFiles(windowHandleOf(form), onThePanel, {maps("a.map")}); });
    // Command1, pressed from the keyboard before Timer1 ever ticked, starts the intake.
    button(form, "Command1")->setFocus();
    QTest::keyClick(button(form, "Command1"), Qt::Key_Space);
    Form1::setIntakeKeepGoing([] { return false; });
    EXPECT_TRUE(timer1StoppedInside) << "Timer1 stops once a keyboard press starts the intake";
    EXPECT_FALSE(nested);
    EXPECT_TRUE(pageWritten(maps.dir / "a.map")) << "the intake that ran took the drop";
}

TEST(DropIntakeFailures, TwelveFilesEndTheProgramBeforeAnythingIsTakenOrConverted)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Maps maps;
    const std::vector<std::string> twelve = maps.many(12);
    EXPECT_EXIT(
        {
            expectProgramEnd();
            Form1 form("");
            onNextMessageBox([&](QMessageBox &box) {
                bool converted = false;
                for (const std::string &path : twelve)
                    converted = converted || fs::exists(path + ".html");
                std::fprintf(stderr, "BOX[%s][%s] List1 %d, Text1 %s, %s\n",
                             box.windowTitle().toUtf8().constData(), box.text().toUtf8().constData(),
                             static_cast<int>(entriesOf(*form.controls.List1).size()),
                             form.chain.inputPath.c_str(), converted ? "converted" : "nothing converted");
            });
            runIntake(form, {exposed(form), drop(form, twelve)});
            std::exit(3);
        },
        testing::ExitedWithCode(1),
        "BOX\\[Quenby 2J\\]\\[" +
            quenby::msg::failureText(
                quenby::Failure(quenby::FailureKind::tooManyDroppedFiles, {.count = 12, .limit = 11})) +
            "\\] List1 0, Text1 Text1, nothing converted");
}

// Drops a URI list that names `good` with a NUL and more after it, as "%00".
Step dropWithNul(Form1 &form, const std::string &good)
{
    return {[&form, good] {
                QMimeData mime;
                mime.setData(QStringLiteral("text/uri-list"),
                             "file://" + QByteArray::fromStdString(good) + "%00zzz\r\n");
                EXPECT_TRUE(dragOnto(windowHandleOf(form), onThePanel, mime).dropped);
            },
            [] { return false; }};
}

TEST(DropIntakeFailures, ANameCutAtANulEndsTheProgramWithoutConvertingTheFileItWouldName)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Maps maps;
    // Cut at its NUL, the dropped name would be that of the good map beside it.
    const std::string good = maps("a.map");
    const std::string refusal = quenby::msg::failureText(quenby::Failure(
        quenby::FailureKind::droppedNameHoldsNul, {.path = good + std::string(1, '\0') + "zzz"}));
    EXPECT_EXIT(
        {
            expectProgramEnd();
            Form1 form("");
            onNextMessageBox([&](QMessageBox &box) {
                const bool said = box.text().toStdString() == refusal;
                std::fprintf(stderr, "BOX[%s] List1 %d, %s\n", said ? "the NUL refusal" : "another text",
                             static_cast<int>(entriesOf(*form.controls.List1).size()),
                             fs::exists(good + ".html") ? "converted" : "nothing converted");
            });
            runIntake(form, {exposed(form), dropWithNul(form, good)});
            std::exit(3);
        },
        testing::ExitedWithCode(1), "BOX\\[the NUL refusal\\] List1 0, nothing converted");
}

TEST(DropIntakeFailures, ATickDuringTheLoadsMessageStartsNoIntakeSoTheExitStillComes)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Maps maps;
    const fs::path bad = maps.dir / "bad.map";
    std::ofstream(bad) << "no header\n'p.gif'\nr a 1,1 2,2\n";
    EXPECT_EXIT(
        {
            expectProgramEnd();
            Form1::setIntakeKeepGoing([] { return true; });
            Form1 form(bad.string());
            // Long enough for many Timer1 ticks to arrive while the message is open.
            QTimer::singleShot(200, [] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                    box->button(QMessageBox::Ok)->click();
            });
            // Had an intake started inside the message, the load would never return to its exit.
            QTimer::singleShot(10000, [] { std::_Exit(3); });
            toolkit::guarded([&] { form.formLoad(); });
            std::_Exit(4);
        },
        testing::ExitedWithCode(1), "");
}
