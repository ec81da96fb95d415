// Start-up, the hidden controls and the conversion chain, through the real widgets.
#include "convert/messages.h"
#include "message_box_watch.h"
#include "support/example_map.h"
#include "support/tab_order.h"
#include "window_harness.h"

#include <QTest>
#include <QWindow>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

void showAndActivate(Form1 &form)
{
    form.window().show();
    form.window().activate();
    // Qt reports a focus widget only in the active window, so the key tests have to wait here. A
    // failed ASSERT leaves just this helper; the calling test goes on with the failure recorded.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&widgetOf(form)));
}

} // namespace

TEST(StartUp, WithoutAnArgumentNothingIsConverted)
{
    Form1 form("");
    form.formLoad();
    // An empty argument leaves the control's own text as the path, and sw stays 0, where a
    // finished conversion leaves 1.
    EXPECT_EQ(form.chain.inputPath, "Text1");
    EXPECT_EQ(field(form, "Text1")->text(), "Text1");
    EXPECT_EQ(form.sw, 0);
    EXPECT_TRUE(entriesOf(*form.controls.List3).empty());
    EXPECT_EQ(field(form, "Text2(0)")->text(), "Text2");
}

TEST(StartUp, WithAMapFileThePageIsWrittenBeforeTheWindowShows)
{
    TempFolder folder;
    const fs::path map = folder.write("with space.map", goodMap);
    Form1 form(map.string());
    form.formLoad();
    EXPECT_FALSE(widgetOf(form).isVisible());
    EXPECT_EQ(form.sw, 1);
    EXPECT_EQ(readBytes(map.string() + ".html"), goodPage);
    // The name holds a space, so this also shows that the argument is taken whole.
    EXPECT_EQ(field(form, "Text1")->bytes(), map.string());
    // One entry for each area of the map. Text2(1) holds the second area's line as it stood in the
    // map, and List3's second entry is the tag built from it.
    ASSERT_EQ(entriesOf(*form.controls.List3).size(), 2u);
    EXPECT_EQ(child<QListWidget>(form, "List3")->item(1)->text(),
              "<AREA SHAPE=rect COORDS=81,0,161,40 href=b.html>");
    EXPECT_EQ(field(form, "Text2(1)")->text(), "rect b.html 81,0 161,40");
}

TEST(HiddenControls, TabVisitsThemInOrderAndShiftTabGoesBack)
{
    Form1 form("");
    form.formLoad();
    showAndActivate(form);
    std::vector<QWidget *> expected;
    for (const char *name : kTabOrder)
        expected.push_back(child(form, name));
    EXPECT_EQ(QApplication::focusWidget(), expected.front());
    for (std::size_t i = 1; i <= expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The modulo closes the circle: after as many Tabs as there are controls, the focus is
        // back on the first.
        EXPECT_EQ(QApplication::focusWidget(), expected[i % expected.size()]) << "after " << i << " Tabs";
    }
    // The focus is on the first control again, so one step back has to wrap to the last.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), expected.back());
}

TEST(HiddenControls, TheFirstKeyOnAShownWindowFindsThemMadeWithTheFocusOnCommand1)
{
    // Nothing looks into the window before the key, so the controls are made
    // by the key itself, after the window was shown, as in a user's run.
    Form1 form("");
    form.formLoad();
    // Before its widget exists the control asked for the focus is the one that has it, as on Win32.
    EXPECT_TRUE(toolkit::qt::hasFocus(*form.controls.Command1));
    EXPECT_FALSE(toolkit::qt::hasFocus(*form.controls.Command2));
    form.window().show();
    form.window().activate();
    // The window is found through QApplication and not through widgetOf, which keeps to the rule
    // that nothing looks into the form before the key.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() != nullptr; }, 5000));
    QWindow *shown = QApplication::activeWindow()->windowHandle();
    // No widget has the focus yet, but hasFocus still answers for Command1 because it asks the
    // owning window while the control has no widget.
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(toolkit::qt::hasFocus(*form.controls.Command1));
    // Sent to the QWindow, as there is no focus widget to take the key.
    QTest::keyClick(shown, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), child(form, "List1")) << "the Tab went on from Command1";
    EXPECT_TRUE(toolkit::qt::hasFocus(*form.controls.List1));
    EXPECT_FALSE(toolkit::qt::hasFocus(*form.controls.Command1));
    QWidget &window = widgetOf(form);
    EXPECT_TRUE(child(form, "Command1")->isVisible());
    // Made late, they still lie beneath the panel and the strip.
    const QWidget *Text1 = child(form, "Text1");
    // childAt gives the topmost child at a point, so finding Picture1 inside Text1's own area
    // shows that Text1 lies beneath it.
    EXPECT_EQ(window.childAt(Text1->geometry().topLeft() + QPoint(2, 2)), child(form, "Picture1"));
    EXPECT_EQ(window.childAt(QPoint(60, 2)), child(form, "Picture4"));
    QTest::keyClick(shown, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), child(form, "Command1"));
}

TEST(HiddenControls, StepsRunFromTheKeyboard)
{
    TempFolder folder;
    const std::string map = folder.write("a.map", goodMap).string();
    Form1 form("");
    form.formLoad();
    showAndActivate(form);
    // A keyboard user types the path into Text1 and presses the read step with Space.
    ByteField *Text1 = field(form, "Text1");
    Text1->setFocus();
    Text1->selectAll();
    QTest::keyClicks(Text1, QString::fromStdString(map));
    // Typing alone updates the chain's path; no step has to be pressed for it.
    EXPECT_EQ(form.chain.inputPath, map);
    button(form, "Command3")->setFocus();
    QTest::keyClick(button(form, "Command3"), Qt::Key_Space);
    // The read step carries on through the rest of the chain, so the page exists after one key.
    EXPECT_EQ(readBytes(map + ".html"), goodPage);
    EXPECT_EQ(form.sw, 1);

    // The write step alone, with Enter, writes the same page again from the state as it stands.
    fs::remove(map + ".html");
    button(form, "Command5")->setFocus();
    QTest::keyClick(button(form, "Command5"), Qt::Key_Return);
    EXPECT_EQ(readBytes(map + ".html"), goodPage);
    // The write step appends to List3 and does not clear it: two entries from the first run and
    // two from this one.
    EXPECT_EQ(entriesOf(*form.controls.List3).size(), 4u);
}

TEST(HiddenControls, AStagingSlotRetypedAfterTheSplitReachesThePageOnlyThroughTheSplitStep)
{
    TempFolder folder;
    const std::string map = folder.write("a.map", goodMap).string();
    Form1 form("");
    form.formLoad();
    showAndActivate(form);
    form.chain.inputPath = map;
    button(form, "Command3")->setFocus();
    QTest::keyClick(button(form, "Command3"), Qt::Key_Space);
    ASSERT_EQ(readBytes(map + ".html"), goodPage);
    ByteField *slot = field(form, "Text2(1)");
    slot->setFocus();
    slot->selectAll();
    QTest::keyClicks(slot, "r z.html 5,5 6,6");
    // Typing reaches the staging slot at once, while the line and the fields cut from it keep
    // their old values until the split runs again.
    EXPECT_EQ(form.chain.state.stagingSlots[1], "r z.html 5,5 6,6");
    // The file's line and the fields cut from it are not the slot's to change.
    EXPECT_EQ(form.chain.state.mapLines[3], "rect b.html 81,0 161,40");
    EXPECT_EQ(form.chain.state.areaHref[1], "b.html");

    // With the old page gone, the next comparison can only pass on a page written by the step
    // under test.
    fs::remove(map + ".html");
    button(form, "Command5")->setFocus();
    QTest::keyClick(button(form, "Command5"), Qt::Key_Space);
    // The write step uses the fields already cut, so the retyped slot leaves no trace in the page.
    EXPECT_EQ(readBytes(map + ".html"), goodPage);

    button(form, "Command4")->setFocus();
    // The split step cuts the slots anew and then goes on to write, so this one key brings the new
    // values into the page.
    QTest::keyClick(button(form, "Command4"), Qt::Key_Space);
    std::string page = goodPage;
    // The replaced text is 23 bytes long: 11 for the coordinates, 6 for " href=" and 6 for
    // "b.html". The shape is left alone, because "r" gives the same one as "rect".
    page.replace(page.find("81,0,161,40 href=b.html"), 23, "5,5,6,6 href=z.html");
    EXPECT_EQ(readBytes(map + ".html"), page);
    EXPECT_EQ(slot->text(), "r z.html 5,5 6,6");
}

TEST(Failures, HeaderRefusalWritesItsMessageThenShowsItAndEndsWithStatusOne)
{
    // The threadsafe style starts the test binary again for the child and runs this test up to the
    // death statement, so Qt is set up afresh there and not carried across a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempFolder folder;
    const fs::path map = folder.write("bad.map", "no header\n'p.gif'\nr a 1,1 2,2\n");
    const std::string refusal = quenby::msg::failureText(quenby::Failure(quenby::FailureKind::headerRefused));
    // The end has to be announced first, or the status would be 125. The answer is armed before
    // formLoad, since the open box blocks it. The pattern wants the message ahead of the BOX line,
    // which proves the order of the two.
    EXPECT_EXIT(
        {
            expectProgramEnd();
            Form1 form(map.string());
            SeenBox seen;
            answerNextMessageBox(&seen);
            toolkit::guarded([&] { form.formLoad(); });
        },
        testing::ExitedWithCode(1), refusal + "\n.*BOX\\[Quenby 2J\\]\\[" + refusal + "\\]");
    EXPECT_FALSE(fs::exists(map.string() + ".html"));
}

TEST(Failures, AMissingFileIsNamedOnStandardErrorAndInTheBox)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In the pattern, [^]]* cannot cross a closing bracket, so the file name has to stand in the
    // box's own text and not somewhere after it.
    EXPECT_EXIT(
        {
            expectProgramEnd();
            Form1 form("no-such.map");
            answerNextMessageBox();
            toolkit::guarded([&] { form.formLoad(); });
        },
        testing::ExitedWithCode(1), "「no-such.map」を開けません.*BOX\\[Quenby 2J\\]\\[[^]]*no-such.map");
}

TEST(Failures, TheMessageBoxHasOneOkButtonAndNoIcon)
{
    SeenBox seen;
    // Armed first, because messageBox does not return until the box is closed; `seen` is filled by
    // then.
    answerNextMessageBox(&seen);
    toolkit::messageBox("hello");
    EXPECT_EQ(seen.title, "Quenby 2J");
    EXPECT_EQ(seen.text, "hello");
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_FALSE(seen.hasIcon);
}
