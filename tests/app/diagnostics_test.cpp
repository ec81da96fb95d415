// The diagnostic controls through the real widgets: Command6 pressed from the
// keyboard, and clicks sent to Text4 and Text5 themselves, since the pointer
// cannot reach them on the screen.
#include "convert/messages.h"
#include "message_box_watch.h"
#include "window_harness.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The assertion leaves only this helper, so a test whose window never became active goes on and
// fails again at its own checks. Key presses and focus changes depend on the window being active.
void showAndActivate(Form1 &form)
{
    form.window().show();
    form.window().activate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&widgetOf(form)));
}

// Local to the field: above and to the left of its top left corner.
const QPoint outside{-5, -5};

} // namespace

TEST(Diagnostics, Command6ReportsTheCommandLineTextWhenPressedFromTheKeyboard)
{
    struct Case {
        const char *name;
        std::string commandLine;
        Qt::Key key;
        std::string prompt;
    };
    // Double quotes, single quotes, a run of two spaces and Japanese letters must all come through
    // unchanged between the quotes that the message adds.
    const std::string quoted = "\"C:\\my maps\\a.map\"  'b' 地図";
    const Case cases[] = {
        {"no argument, Space", "", Qt::Key_Space, quenby::msg::NO_COMMAND_LINE},
        {"an argument with quotes and spaces, Enter", quoted, Qt::Key_Return,
         "コマンド ライン引数は '" + quoted + "' です。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Not loaded: the argument is only reported, never converted.
        Form1 form(c.commandLine);
        showAndActivate(form);
        // What is being converted plays no part: the message is about the command line.
        form.chain.inputPath = "/dropped/other.map";
        form.controls.Text1->refresh();
        button(form, "Command6")->setFocus();
        // The second press shows that the button keeps the focus and works again after its box is
        // closed.
        for (int press = 1; press <= 2; ++press) {
            SeenBox seen;
            // Arranged before the key press, because the box opens within keyClick and would hold
            // it up until answered.
            answerNextMessageBox(&seen);
            QTest::keyClick(button(form, "Command6"), c.key);
            EXPECT_EQ(seen.title, "Quenby 2J") << "press " << press;
            EXPECT_EQ(seen.text.toStdString(), c.prompt) << "press " << press;
        }
    }
}

TEST(Diagnostics, AClickOnText4ShowsALLInPlainDecimal)
{
    Form1 form("");
    showAndActivate(form);
    // 7 follows 12 so that a digit left over from the longer number would show. The exact
    // comparison also rules out padding and a leading space.
    for (const auto &[ALL, shown] : {std::pair{0, "0"}, {12, "12"}, {7, "7"}}) {
        form.chain.state.ALL = static_cast<std::int16_t>(ALL);
        QTest::mouseClick(field(form, "Text4"), Qt::LeftButton);
        EXPECT_EQ(field(form, "Text4")->text(), shown);
        EXPECT_EQ(field(form, "Text4")->bytes(), shown);
    }
}

TEST(Diagnostics, AClickOnText5ShowsAreaEntryOneAsItsBytes)
{
    Form1 form("");
    showAndActivate(form);
    ByteField *Text5 = field(form, "Text5"), *Text6 = field(form, "Text6"), *Text7 = field(form, "Text7");

    // The fields must become empty, not merely stay unchanged: an untouched field shows its own
    // name, as the last test here checks.
    QTest::mouseClick(Text5, Qt::LeftButton);
    EXPECT_EQ(Text5->bytes(), "") << "before any conversion entry 1 is empty";
    EXPECT_EQ(Text6->bytes(), "");
    EXPECT_EQ(Text7->bytes(), "");

    quenby::WorkingState &state = form.chain.state;
    // Entry 0 has different values from entry 1 in all three lists, so reading the wrong index
    // would be noticed.
    state.areaHref = {"a.html", "\x83\x7d\x83\x62.html"}; // Shift_JIS bytes stay as they are
    state.areaFrom = {"0,0", "81,0"};
    state.areaTo = {"80,40", " 161,40 extra "};
    QTest::mouseClick(Text5, Qt::LeftButton);
    // Compared as bytes, since the Shift_JIS name would not survive being read as UTF-8.
    EXPECT_EQ(Text5->bytes(), "\x83\x7d\x83\x62.html");
    EXPECT_EQ(Text6->text(), "81,0") << "shown";
    EXPECT_EQ(Text7->bytes(), " 161,40 extra ") << "copied without trimming";
}

TEST(Diagnostics, OnlyALeftClickOnTheFieldRunsItsHandler)
{
    struct Case {
        const char *name;
        std::function<void(Form1 &, ByteField *)> gesture;
    };
    const Case cases[] = {
        {"focus moved by Tab",
         [](Form1 &form, ByteField *field) {
             // Tab has to start from the field just before the one under test: Text3(0) for Text4,
             // and Text4 for Text5. The leading :: reaches the helper function, which the
             // parameter of the same name hides.
             QWidget *before = field->objectName() == "Text4"
                                   ? static_cast<QWidget *>(::field(form, "Text3(0)"))
                                   : ::field(form, "Text4");
             before->setFocus();
             QTest::keyClick(before, Qt::Key_Tab);
             // Confirms that the focus did arrive; otherwise the case would pass without having
             // tested anything.
             EXPECT_EQ(QApplication::focusWidget(), field);
         }},
        {"a right-button click",
         [](Form1 &, ByteField *field) { QTest::mouseClick(field, Qt::RightButton); }},
        {"a press released outside the field",
         [](Form1 &, ByteField *field) {
             // The press is inside and only the release is outside, so a handler that ran on the
             // press alone would be caught.
             QTest::mousePress(field, Qt::LeftButton);
             QTest::mouseRelease(field, Qt::LeftButton, {}, outside);
         }},
        {"a release without a press on the field",
         [](Form1 &, ByteField *field) { QTest::mouseRelease(field, Qt::LeftButton); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Form1 form("");
        showAndActivate(form);
        // Values that differ from the fields' starting texts, so a handler that did run would
        // leave a trace: 5 in Text4 and b.html in Text5.
        form.chain.state.ALL = 5;
        form.chain.state.areaHref[1] = "b.html";
        c.gesture(form, field(form, "Text4"));
        c.gesture(form, field(form, "Text5"));
        // Each field starts with its own name as its text. Text6 and Text7 are included because
        // the handler of Text5 fills them too.
        for (const char *name : {"Text4", "Text5", "Text6", "Text7"})
            EXPECT_EQ(field(form, name)->text(), name);
    }
}
