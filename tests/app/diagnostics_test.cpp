// The diagnostic controls through the real widgets: Command6 pressed from the
// keyboard, and clicks sent to Text4 and Text5 themselves, since the pointer
// cannot reach them on the screen.
#include "app/form1.h"
#include "convert/messages.h"
#include "message_box_watch.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

void showAndActivate(Form1 &form)
{
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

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
        form.controls.Text1->setBytes("/dropped/other.map");
        form.controls.Command6->setFocus();
        for (int press = 1; press <= 2; ++press) {
            SeenBox seen;
            answerNextMessageBox(&seen);
            QTest::keyClick(form.controls.Command6, c.key);
            EXPECT_EQ(seen.title, "Quenby 2J") << "press " << press;
            EXPECT_EQ(seen.text.toStdString(), c.prompt) << "press " << press;
        }
    }
}

TEST(Diagnostics, AClickOnText4ShowsALLInPlainDecimal)
{
    Form1 form("");
    showAndActivate(form);
    for (const auto &[ALL, shown] : {std::pair{0, "0"}, {12, "12"}, {7, "7"}}) {
        form.state.ALL = static_cast<std::int16_t>(ALL);
        QTest::mouseClick(form.controls.Text4, Qt::LeftButton);
        EXPECT_EQ(form.controls.Text4->text(), shown);
        EXPECT_EQ(form.controls.Text4->bytes(), shown);
    }
}

TEST(Diagnostics, AClickOnText5ShowsAreaEntryOneAsItsBytes)
{
    Form1 form("");
    showAndActivate(form);
    const HiddenControls &c = form.controls;

    QTest::mouseClick(c.Text5, Qt::LeftButton);
    EXPECT_EQ(c.Text5->bytes(), "") << "before any conversion entry 1 is empty";
    EXPECT_EQ(c.Text6->bytes(), "");
    EXPECT_EQ(c.Text7->bytes(), "");

    form.state.areaHref = {"a.html", "\x83\x7d\x83\x62.html"}; // Shift_JIS bytes stay as they are
    form.state.areaFrom = {"0,0", "81,0"};
    form.state.areaTo = {"80,40", " 161,40 extra "};
    QTest::mouseClick(c.Text5, Qt::LeftButton);
    EXPECT_EQ(c.Text5->bytes(), "\x83\x7d\x83\x62.html");
    EXPECT_EQ(c.Text6->bytes(), "81,0");
    EXPECT_EQ(c.Text7->bytes(), " 161,40 extra ") << "copied without trimming";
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
             QWidget *before = field == form.controls.Text4 ? static_cast<QWidget *>(form.controls.Text3[0])
                                                            : form.controls.Text4;
             before->setFocus();
             QTest::keyClick(before, Qt::Key_Tab);
             EXPECT_EQ(QApplication::focusWidget(), field);
         }},
        {"a right-button click",
         [](Form1 &, ByteField *field) { QTest::mouseClick(field, Qt::RightButton); }},
        {"a press released outside the field",
         [](Form1 &, ByteField *field) {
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
        form.state.ALL = 5;
        form.state.areaHref[1] = "b.html";
        const HiddenControls &controls = form.controls;
        c.gesture(form, controls.Text4);
        c.gesture(form, controls.Text5);
        EXPECT_EQ(controls.Text4->text(), "Text4");
        EXPECT_EQ(controls.Text5->text(), "Text5");
        EXPECT_EQ(controls.Text6->text(), "Text6");
        EXPECT_EQ(controls.Text7->text(), "Text7");
    }
}
