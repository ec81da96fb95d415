// What assistive technology meets on the window, through Qt's own
// accessibility interfaces: the pictures' buttons and words, and the names of
// the controls only the keyboard reaches.
#include "support/tab_order.h"
#include "window_harness.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace {

struct Found {
    QAccessible::Role role;
    QString name;
    QString description;
    QStringList actions;
    QString text; // what the text interface reads, where there is one
};

// Every interface beneath `root`, by name.
void collect(QAccessibleInterface *root, std::map<QString, Found> &into)
{
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        if (!child)
            continue;
        Found found{
            child->role(), child->text(QAccessible::Name), child->text(QAccessible::Description), {}, {}};
        if (QAccessibleActionInterface *actions = child->actionInterface())
            found.actions = actions->actionNames();
        if (QAccessibleTextInterface *text = child->textInterface())
            found.text = text->text(0, text->characterCount());
        if (!found.name.isEmpty())
            into[found.name] = found;
        collect(child, into);
    }
}

std::map<QString, Found> treeOf(QWidget &window)
{
    std::map<QString, Found> tree;
    collect(QAccessible::queryAccessibleInterface(&window), tree);
    return tree;
}

QAccessibleInterface *named(QWidget &window, const QString &name)
{
    QList<QAccessibleInterface *> todo{QAccessible::queryAccessibleInterface(&window)};
    while (!todo.isEmpty()) {
        QAccessibleInterface *at = todo.takeFirst();
        if (at->text(QAccessible::Name) == name && at->object() != &window)
            return at;
        for (int i = 0; i < at->childCount(); ++i)
            if (QAccessibleInterface *child = at->child(i))
                todo.push_back(child);
    }
    ADD_FAILURE() << "nothing is named " << name.toStdString();
    return nullptr;
}

QString q(const std::string &utf8)
{
    return QString::fromUtf8(utf8.c_str());
}

} // namespace

TEST(Accessibility, TheWindowIsNamedAndItsPicturesAreButtonsAndText)
{
    ShownForm shown;
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&shown.window);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Quenby V2");

    const auto tree = treeOf(shown.window);
    struct Case {
        const char *name;
        QAccessible::Role role;
        QRect place; // in the window
    };
    const Case cases[] = {
        {"閉じる", QAccessible::Button, {6, 2, 17, 14}},
        {"最小化", QAccessible::Button, {140, 3, 15, 13}},
        {"STOP", QAccessible::Button, {29, 128, 50, 34}},
        {"ここにファイルをドロップしてね", QAccessible::StaticText, {46, 19, 110, 35}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(tree.count(q(c.name)));
        const Found &found = tree.at(q(c.name));
        EXPECT_EQ(found.role, c.role);
        if (c.role == QAccessible::Button) {
            EXPECT_EQ(found.actions, QStringList{QAccessibleActionInterface::pressAction()});
            EXPECT_FALSE(found.description.isEmpty()) << "a picture's button says what it does";
        } else {
            EXPECT_EQ(found.text, q(c.name)) << "the words are read as text";
        }
        QAccessibleInterface *part = named(shown.window, q(c.name));
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->rect(), QRect(shown.window.mapToGlobal(c.place.topLeft()), c.place.size()))
            << "a technology that shows where a part is points at the picture's part";
    }
}

TEST(Accessibility, PressingAPictureButtonDoesWhatAClickDoes)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char *ending : {"閉じる", "STOP"}) {
        SCOPED_TRACE(ending);
        EXPECT_EXIT(
            {
                ShownForm shown;
                QAccessibleInterface *button = named(shown.window, q(ending));
                expectProgramEnd();
                button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                QTest::qWait(5000);
                std::fprintf(stderr, "still running\n");
                std::exit(3);
            },
            testing::ExitedWithCode(0), "");
    }
    ShownForm shown;
    named(shown.window, q("最小化"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.window.isMinimized(); }, 5000));
}

TEST(Accessibility, EveryHiddenControlCarriesANameOfItsOwnAndKeepsItsKind)
{
    ShownForm shown;
    std::set<QString> names;
    for (const HiddenControlRow &row : hiddenControlTable()) {
        SCOPED_TRACE(row.name);
        QAccessibleInterface *control = QAccessible::queryAccessibleInterface(child(shown.form, row.name));
        const QString name = control->text(QAccessible::Name);
        EXPECT_EQ(name, q(row.spoken.name));
        EXPECT_FALSE(name.isEmpty());
        EXPECT_TRUE(names.insert(name).second) << "two controls share the name " << name.toStdString();
        EXPECT_EQ(control->text(QAccessible::Description), q(row.spoken.description));
        EXPECT_TRUE(control->state().focusable) << "the keyboard still reaches it";
        using Kind = HiddenControlRow::Kind;
        const std::map<Kind, QAccessible::Role> roles{{Kind::Button, QAccessible::Button},
                                                      {Kind::TextField, QAccessible::EditableText},
                                                      {Kind::List, QAccessible::List},
                                                      {Kind::PictureBox, QAccessible::Client}};
        EXPECT_EQ(control->role(), roles.at(row.kind));
    }
    // A field's text is still what it holds, not its name.
    QAccessibleInterface *Text1 = QAccessible::queryAccessibleInterface(child(shown.form, "Text1"));
    EXPECT_EQ(Text1->textInterface()->text(0, Text1->textInterface()->characterCount()), "Text1");
}

TEST(Accessibility, ATechnologyThatComesToListenFindsEveryControlMade)
{
    // Nothing of the test looks into the window, which would make the controls.
    Form1 form("");
    form.formLoad();
    form.window().show();
    QWidget *window = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->windowTitle() == "Quenby V2" && top->isVisible())
            window = top;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->findChild<QWidget *>("Command1"), nullptr) << "made before anything needs them";
    QAccessible::setActive(true);
    EXPECT_NE(window->findChild<QWidget *>("Command1"), nullptr);
    EXPECT_NE(window->findChild<QWidget *>("Picture3"), nullptr);
    QAccessible::setActive(false);
}

TEST(Accessibility, WithAScreenReaderListeningTabVisitsTheHiddenControlsInTheirOrder)
{
    Form1 form("");
    QAccessible::setActive(true);
    form.formLoad();
    form.window().show();
    form.window().activate();
    // Nothing of the test looks into the window: made at show for the reader,
    // the controls hold the focus before any key.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() != nullptr; }, 5000));
    const std::size_t count = std::size(kTabOrder);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), kTabOrder[0]);
    for (std::size_t i = 1; i <= count; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), kTabOrder[i % count])
            << "after " << i << " Tabs";
    }
    QAccessible::setActive(false);
}
