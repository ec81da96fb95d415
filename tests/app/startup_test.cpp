// Start-up, the hidden controls and the conversion chain, through the real widgets.
#include "app/form1.h"
#include "message_box_watch.h"

#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char *const goodMap = "#\n#$ 'photo.gif'\nrect a.html 0,0 80,40\nrect b.html 81,0 161,40\n";

struct TempMap {
    TempMap(const std::string &name, const std::string &bytes)
    {
        std::string pattern = (fs::temp_directory_path() / "quenby-app-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        path = dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
    }
    ~TempMap() { fs::remove_all(dir); }
    std::string page() const
    {
        std::ifstream in(path.string() + ".html", std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir, path;
};

void showAndActivate(Form1 &form)
{
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

std::vector<QWidget *> focusOrder(const HiddenControls &c)
{
    std::vector<QWidget *> order{c.Command1, c.List1,    c.Command2, c.Text1, c.Command3,
                                 c.Text2[0], c.Text3[0], c.Text4,    c.Text5};
    for (int k = 1; k < 13; ++k)
        order.push_back(c.Text2[k]);
    order.push_back(c.Command4);
    for (int k = 1; k < 5; ++k)
        order.push_back(c.Text3[k]);
    for (QWidget *w : {static_cast<QWidget *>(c.Command5), static_cast<QWidget *>(c.Text6),
                       static_cast<QWidget *>(c.Text7), static_cast<QWidget *>(c.List2),
                       static_cast<QWidget *>(c.List3), static_cast<QWidget *>(c.Command6), c.Picture3})
        order.push_back(w);
    return order;
}

} // namespace

TEST(StartUp, WithoutAnArgumentNothingIsConverted)
{
    Form1 form("");
    form.formLoad();
    EXPECT_EQ(form.controls.Text1->bytes(), "Text1");
    EXPECT_EQ(form.controls.Text1->text(), "Text1");
    EXPECT_EQ(form.sw, 0);
    EXPECT_EQ(form.controls.List3->count(), 0);
    EXPECT_EQ(form.controls.Text2[0]->text(), "Text2");
}

TEST(StartUp, WithAMapFileThePageIsWrittenBeforeTheWindowShows)
{
    TempMap map("with space.map", goodMap);
    Form1 form(map.path.string());
    form.formLoad();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.sw, 1);
    EXPECT_EQ(map.page().size(), 188u);
    EXPECT_EQ(form.controls.Text1->bytes(), map.path.string());
    ASSERT_EQ(form.controls.List3->count(), 2);
    EXPECT_EQ(form.controls.List3->item(1)->text(), "<AREA SHAPE=rect COORDS=81,0,161,40 href=b.html>");
    EXPECT_EQ(form.controls.Text2[1]->text(), "rect b.html 81,0 161,40");
}

TEST(HiddenControls, TabVisitsThemInOrderAndShiftTabGoesBack)
{
    Form1 form("");
    form.formLoad();
    showAndActivate(form);
    const auto expected = focusOrder(form.controls);
    EXPECT_EQ(QApplication::focusWidget(), expected.front());
    for (std::size_t i = 1; i <= expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected[i % expected.size()]) << "after " << i << " Tabs";
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), expected.back());
}

TEST(HiddenControls, StepsRunFromTheKeyboard)
{
    TempMap map("a.map", goodMap);
    Form1 form("");
    form.formLoad();
    showAndActivate(form);
    // A keyboard user types the path into Text1 and presses the read step with Space.
    form.controls.Text1->setFocus();
    form.controls.Text1->selectAll();
    QTest::keyClicks(form.controls.Text1, QString::fromStdString(map.path.string()));
    form.controls.Command3->setFocus();
    QTest::keyClick(form.controls.Command3, Qt::Key_Space);
    EXPECT_EQ(map.page().size(), 188u);
    EXPECT_EQ(form.sw, 1);

    // The write step alone, with Enter, writes the same page again from the state as it stands.
    fs::remove(map.path.string() + ".html");
    form.controls.Command5->setFocus();
    QTest::keyClick(form.controls.Command5, Qt::Key_Return);
    EXPECT_EQ(map.page().size(), 188u);
    EXPECT_EQ(form.controls.List3->count(), 4);
}

TEST(Failures, HeaderRefusalShowsItsMessageAndEndsWithStatusOne)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempMap map("bad.map", "no header\n'p.gif'\nr a 1,1 2,2\n");
    EXPECT_EXIT(
        {
            Form1 form(map.path.string());
            SeenBox seen;
            answerNextMessageBox(&seen);
            toolkit::guarded([&] { form.formLoad(); });
        },
        testing::ExitedWithCode(1),
        "BOX\\[Quenby 2J\\]\\[エラー: .mapファイルじゃないみたいだから終了します。\\]");
    EXPECT_FALSE(fs::exists(map.path.string() + ".html"));
}

TEST(Failures, AMissingFileIsNamedOnStandardErrorAndInTheBox)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Form1 form("no-such.map");
            answerNextMessageBox();
            toolkit::guarded([&] { form.formLoad(); });
        },
        testing::ExitedWithCode(1), "「no-such.map」を開けません.*BOX\\[Quenby 2J\\]\\[[^]]*no-such.map");
}

TEST(Failures, TheMessageBoxHasOneOkButtonAndNoIcon)
{
    SeenBox seen;
    answerNextMessageBox(&seen);
    platform::MsgBox("hello");
    EXPECT_EQ(seen.title, "Quenby 2J");
    EXPECT_EQ(seen.text, "hello");
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_FALSE(seen.hasIcon);
}
