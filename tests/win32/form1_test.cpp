// Form1 on the Win32 binding, in-process: its hidden controls as the system
// sees them, the focus order Tab follows, and drops handed over as the shell
// hands them, with names in any script under the system's code page.
#include "app/form1.h"
#include "convert/failure.h"
#include "support/tab_order.h"
#include "win32_support.h"

#include <gtest/gtest.h>

namespace {

using win32_test::classOf;
using win32_test::textOf;
using win32_test::widen;

// The name hangs on the window as a property whose value is a global atom, so it is read in two
// steps. A window without the property gives an empty string, because the buffer starts zeroed and
// a failed lookup writes nothing into it.
std::wstring nameOf(HWND control)
{
    wchar_t name[64] = {};
    GlobalGetAtomNameW(static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(GetPropW(control, L"QuenbyName"))), name,
                       64);
    return name;
}

// Looks at the window's direct children only, from the top of the stacking order down, and returns
// the first whole-name match. Null means no such window exists at this moment; the tests rely on
// that to tell controls that are made from those that are not.
HWND controlNamed(HWND window, const std::string &name)
{
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (nameOf(child) == widen(name))
            return child;
    return nullptr;
}

// PictureBox leaves the switch by break, so the return below it serves that kind and every path
// yields a class name. Callers compare without regard to case.
const wchar_t *classFor(HiddenControlRow::Kind kind)
{
    switch (kind) {
    case HiddenControlRow::Kind::Button:
        return L"Button";
    case HiddenControlRow::Kind::TextField:
        return L"Edit";
    case HiddenControlRow::Kind::List:
        return L"ListBox";
    case HiddenControlRow::Kind::PictureBox:
        break;
    }
    return L"QuenbyPicture";
}

// Each test gets a loaded form that is not yet shown, and steps the form itself instead of running
// the event loop.
class Form1Test : public ::testing::Test {
  protected:
    Form1Test()
    {
        form.formLoad();
        // Its first tick would start the intake, which holds the thread for good.
        form.Timer1->setEnabled(false);
    }

    // Showing a window leaves messages behind it, so they are run here before a test looks at
    // focus or children.
    void showAndSettle()
    {
        form.window().show();
        win32_test::settle(hwnd());
    }

    // As the first key or an assistive tool would.
    void makeKeyboardControls()
    {
        toolkit::win32::makeKeyboardControls(form.window());
        win32_test::settle(hwnd());
    }

    HWND hwnd() { return form.window().handle(); }

    Form1 form{""};
};

TEST_F(Form1Test, HiddenControlsAreRealControlsOutsideTheClientAreaWithTheirContents)
{
    showAndSettle();
    makeKeyboardControls();
    RECT client;
    GetClientRect(hwnd(), &client);
    // The table the program builds from is also the list of what to expect, so a row added there
    // is checked here without further work.
    for (const HiddenControlRow &row : hiddenControlTable()) {
        const HWND control = controlNamed(hwnd(), row.name);
        ASSERT_NE(control, nullptr) << row.name;
        EXPECT_EQ(_wcsicmp(classOf(control).c_str(), classFor(row.kind)), 0) << row.name;
        const LONG style = GetWindowLongW(control, GWL_STYLE);
        EXPECT_TRUE((style & WS_VISIBLE) && (style & WS_TABSTOP) && !(style & WS_DISABLED)) << row.name;
        if (row.kind == HiddenControlRow::Kind::Button) {
            EXPECT_EQ(textOf(control), widen(row.caption)) << row.name;
        }
        // Out of the pointer's reach: beside or below the client area, or
        // (Text1 and List3) beneath the panel, which covers that part of it.
        RECT where;
        // GetWindowRect answers in screen coordinates. The mapping treats the RECT as two points,
        // its corners, and brings both into the client area's coordinates, where it can be
        // compared with `client`.
        GetWindowRect(control, &where);
        MapWindowPoints(HWND_DESKTOP, hwnd(), reinterpret_cast<POINT *>(&where), 2);
        RECT shown;
        // True only where the two rectangles overlap, so a control wholly outside the client area
        // skips the check. For the others, the window found at the top left corner of the overlap
        // must be the panel.
        if (IntersectRect(&shown, &where, &client)) {
            const HWND top = ChildWindowFromPointEx(hwnd(), {shown.left, shown.top}, CWP_SKIPINVISIBLE);
            EXPECT_EQ(nameOf(top), L"Picture1") << row.name << " lies beneath the panel";
        }
    }
    const std::pair<const char *, const wchar_t *> contents[] = {
        {"Text1", L"Text1"},    {"Text2(0)", L"Text2"}, {"Text2(12)", L"Text2"},
        {"Text3(4)", L"Text3"}, {"Text4", L"Text4"},    {"Text7", L"Text7"},
    };
    for (const auto &[name, text] : contents)
        EXPECT_EQ(textOf(controlNamed(hwnd(), name)), text) << name;
}

TEST_F(Form1Test, ShownOnlyThePicturesHaveWindowsUntilTheFirstKeyWhichMakesTheRestAndMovesOn)
{
    showAndSettle();
    std::vector<std::wstring> made;
    for (HWND child = GetWindow(hwnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        made.push_back(nameOf(child));
    // The children are listed from the top of the stacking order down, so this fixes their order
    // as well as their number.
    EXPECT_EQ(made, (std::vector<std::wstring>{L"Picture1", L"Picture4"}));
    // Command1 has no window at this point: the answer is about the control that is due to get the
    // focus.
    EXPECT_TRUE(toolkit::win32::hasFocus(*form.controls.Command1));

    // Posted to the window that really holds the focus, with a repeat count of 1. This one key has
    // to make the controls and also move on from Command1 to List1.
    PostMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 1);
    win32_test::settle(hwnd());
    EXPECT_EQ(nameOf(GetFocus()), L"List1");
    for (const HiddenControlRow &row : hiddenControlTable())
        EXPECT_NE(controlNamed(hwnd(), row.name), nullptr) << row.name;
}

TEST_F(Form1Test, AnAssistiveToolsFirstQuestionMakesTheControlsWithTheFocusOnCommand1)
{
    showAndSettle();
    // Sent, not posted, so the controls exist and the focus has moved by the time the call
    // returns; no settling is needed.
    SendMessageW(hwnd(), WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
    EXPECT_EQ(nameOf(GetFocus()), L"Command1");
    for (const HiddenControlRow &row : hiddenControlTable())
        EXPECT_NE(controlNamed(hwnd(), row.name), nullptr) << row.name;
}

TEST_F(Form1Test, TabVisitsEveryHiddenControlInTheWindowsOrderFromCommand1)
{
    showAndSettle();
    makeKeyboardControls();
    std::vector<std::wstring> expected;
    for (const char *name : kTabOrder)
        expected.push_back(widen(name));
    // Command1 comes a second time to prove that the order wraps. With N names in kTabOrder, N + 1
    // places are expected; the first is where the focus already is, so N Tabs are pressed.
    expected.push_back(L"Command1");
    std::vector<std::wstring> visited{nameOf(GetFocus())};
    while (visited.size() < expected.size()) {
        PostMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 1);
        win32_test::settle(hwnd());
        visited.push_back(nameOf(GetFocus()));
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(Form1Test, DropsOfOneTwoAndElevenNamesPostEveryNameAndKeepTheLast)
{
    const std::string japanese = "Z:\\tmp\\地図 ファイル\\ｶﾀｶﾅ.map";
    makeKeyboardControls();
    // Grows over all three rounds, as the list does: 1 + 2 + 11 = 14 entries at the end.
    std::vector<std::string> posted;
    for (int count : {1, 2, 11}) {
        std::vector<std::wstring> names;
        std::string last;
        for (int i = 0; i < count; ++i) {
            // Even places get the Japanese name and odd ones a name with a space, so the last name
            // is of the first sort for 1 and 11 names and of the second for 2.
            last = i % 2 ? "Z:\\tmp\\a b " + std::to_string(i) + ".map" : japanese + std::to_string(i);
            names.push_back(widen(last));
            posted.push_back(last);
        }
        // Handing over the handle directly leaves the message queue out of this test.
        form.dropHandle = win32_test::makeDrop(names);
        form.outDropFile();
        EXPECT_EQ(form.chain.inputPath, last) << count << " names under code page " << GetACP();
        EXPECT_EQ(textOf(controlNamed(hwnd(), "Text1")), widen(last));
    }
    EXPECT_EQ(toolkit::win32::entriesOf(*form.controls.List1), posted);
}

TEST_F(Form1Test, DropOfTwelveNamesFailsBeforeAnythingIsPosted)
{
    std::vector<std::wstring> names;
    for (int i = 0; i < 12; ++i)
        names.push_back(L"Z:\\tmp\\" + std::to_wstring(i) + L".map");
    form.dropHandle = win32_test::makeDrop(names);
    EXPECT_THROW(form.outDropFile(), quenby::Failure);
    // The count has to be refused before the first name is posted, or the list would hold some of
    // the twelve.
    EXPECT_TRUE(toolkit::win32::entriesOf(*form.controls.List1).empty());
    EXPECT_EQ(form.chain.inputPath, "Text1");
    // The drop was refused, so the test frees the block it made.
    GlobalFree(form.dropHandle);
}

TEST_F(Form1Test, ADroppedNameLongerThanTheBufferFailsBeforeAnythingIsPosted)
{
    // 700 characters, but 2,100 bytes in UTF-8: cut to the buffer, the name
    // would end in the folder, or in another file's name.
    const std::wstring folder = L"Z:\\tmp\\" + std::wstring(700, L'\u5730');
    // The short name comes first on purpose: it must not be posted either when the second one
    // fails.
    form.dropHandle = win32_test::makeDrop({L"Z:\\tmp\\a.map", folder + L"\\photo.map.v2.map"});
    try {
        form.outDropFile();
        ADD_FAILURE() << "the long name was taken";
    } catch (const quenby::Failure &failure) {
        EXPECT_EQ(failure.kind(), quenby::FailureKind::droppedNameTooLong);
        EXPECT_TRUE(failure.facts().path.ends_with("photo.map.v2.map")) << failure.facts().path;
        // The length of the whole name in bytes: 7 for "Z:\tmp\", 2,100 for the folder and 17 for
        // the backslash and file name.
        EXPECT_EQ(failure.facts().count, 2124);
    }
    EXPECT_TRUE(toolkit::win32::entriesOf(*form.controls.List1).empty());
    EXPECT_EQ(form.chain.inputPath, "Text1");
    GlobalFree(form.dropHandle);
}

TEST_F(Form1Test, IntakeLoopTakesAPostedDropThatTheYieldLeftInTheQueue)
{
    showAndSettle();
    const std::string name = "Z:\\no such folder\\地図.map";
    PostMessageW(hwnd(), WM_DROPFILES, reinterpret_cast<WPARAM>(win32_test::makeDrop({widen(name)})), 0);
    int turns = 0;
    // Ends the intake as soon as the list has an entry, or after three turns, so that a drop that
    // never arrives fails the test instead of hanging it.
    Form1::setIntakeKeepGoing(
        [&] { return ++turns <= 3 && toolkit::win32::entriesOf(*form.controls.List1).empty(); });
    // The conversion of a missing file fails; the failure is the test's to see here.
    EXPECT_THROW(form.command1Click(), quenby::Failure);
    // The condition is set on the class, not on this form, and refers to locals of this test, so
    // it must be cleared before they go.
    Form1::setIntakeKeepGoing({});
    EXPECT_EQ(toolkit::win32::entriesOf(*form.controls.List1), std::vector<std::string>{name});
}

TEST_F(Form1Test, Command6ShowsTheCommandLineMessageUnderTheTitle)
{
    showAndSettle();
    // Must exist before the click, which does not return until the box is closed; the answerer's
    // own thread does that.
    win32_test::MessageBoxAnswerer answerer;
    toolkit::win32::click(*form.controls.Command6);
    ASSERT_EQ(answerer.answered(), 1);
    EXPECT_EQ(answerer.seen().text, L"コマンド ライン引数が指定されていません。");
    EXPECT_EQ(answerer.seen().buttons, 1);
    EXPECT_EQ(answerer.seen().icons, 0);
}

} // namespace
