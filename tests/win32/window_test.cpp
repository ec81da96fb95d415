// The window and its controls as the system sees them: styles, classes,
// places, contents, the back images and the pointer shapes.
#include "platform/platform.h"
#include "toolkit/failure_boundary.h"
#include "win32_support.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using win32_test::classOf;
using win32_test::textOf;
using win32_test::widen;

// googletest builds the fixture anew for each test, so every test starts with a window that has no
// controls and has not been shown.
class WindowTest : public ::testing::Test {
  protected:
    WindowTest() : window(win32_test::programWindow()) {}

    std::unique_ptr<toolkit::Window> window;
};

// Keeps the three colour bytes only. A failed GetPixel returns CLR_INVALID, all bits set, which
// comes out of the mask as white; a test that must tell the two apart calls GetPixel itself.
COLORREF pixelAt(HDC dc, int x, int y)
{
    return GetPixel(dc, x, y) & 0xFFFFFF;
}

TEST_F(WindowTest, IsABorderlessPopupWithoutTaskBarButtonAtItsPlace)
{
    const HWND hwnd = window->handle();
    EXPECT_EQ(textOf(hwnd), L"Quenby V2");
    const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MAXIMIZEBOX));
    // Owned and no application window: the shell gives it no button.
    EXPECT_NE(GetWindow(hwnd, GW_OWNER), nullptr);
    EXPECT_FALSE(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_APPWINDOW);
    EXPECT_NE(SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0), 0);

    // The difference between outer and client size is whatever the frame takes, so adding it to
    // 162 by 191 asks for that client area with or without a frame. The last check of the test
    // then shows that the difference is nothing.
    const toolkit::Size outer = window->outerSize(), client = window->clientSize();
    window->setOuterSize({outer.width - client.width + 162, outer.height - client.height + 191});
    window->show();
    win32_test::settle(hwnd);
    RECT r;
    GetWindowRect(hwnd, &r);
    EXPECT_EQ(r.left, 277);
    EXPECT_EQ(r.top, 203);
    EXPECT_EQ(window->clientSize().width, 162);
    EXPECT_EQ(window->clientSize().height, 191);
    EXPECT_EQ(window->outerSize().width, 162) << "a borderless window has no frame allowance";
}

TEST_F(WindowTest, ControlsAreTheSystemsOwnInCreationOrder)
{
    std::string text = "Text1";
    toolkit::StringBytes textBytes(text);
    toolkit::Button &button = window->addButton("Command1", "ﾄﾞﾛｯﾌﾟを許可", {176, 8, 120, 24});
    window->addList("List1", {176, 40, 200, 80});
    window->addTextField("Text1", textBytes, {12, 173, 267, 32});
    window->addPictureBox("Picture3", {520, 264, 64, 64}, toolkit::PictureFocus::TabStop);
    (void)button;
    // Until this call the button, list and field have no windows, and the walk over the children
    // below would not find them.
    toolkit::win32::makeKeyboardControls(*window);

    struct Expected {
        const wchar_t *kind;
        const wchar_t *name;
        RECT where;
    };
    // A RECT holds edges where the add calls take a size: the button at 176, 8 with 120 by 24 ends
    // at 176 + 120 = 296 and 8 + 24 = 32.
    const Expected expected[] = {
        {L"Button", L"Command1", {176, 8, 296, 32}},
        {L"ListBox", L"List1", {176, 40, 376, 120}},
        {L"Edit", L"Text1", {12, 173, 279, 205}},
        {L"QuenbyPicture", L"Picture3", {520, 264, 584, 328}},
    };
    HWND child = GetWindow(window->handle(), GW_CHILD);
    for (const Expected &e : expected) {
        ASSERT_NE(child, nullptr);
        // The system's classes are compared without regard to case, as the system itself looks
        // them up.
        EXPECT_EQ(_wcsicmp(classOf(child).c_str(), e.kind), 0) << e.name;
        wchar_t name[64] = {};
        GlobalGetAtomNameW(static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(GetPropW(child, L"QuenbyName"))),
                           name, 64);
        EXPECT_STREQ(name, e.name);
        RECT r;
        GetWindowRect(child, &r);
        // Brings both corners from the screen into the window's client area, the coordinates the
        // controls were added with.
        MapWindowPoints(HWND_DESKTOP, window->handle(), reinterpret_cast<POINT *>(&r), 2);
        EXPECT_TRUE(EqualRect(&r, &e.where)) << e.name;
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        EXPECT_TRUE(style & WS_TABSTOP) << e.name;
        EXPECT_TRUE(style & WS_VISIBLE) << e.name;
        // The next sibling must be the next control created; the order of the windows is what is
        // tested here, not just their presence.
        child = GetWindow(child, GW_HWNDNEXT);
    }
    EXPECT_EQ(textOf(GetWindow(window->handle(), GW_CHILD)), widen("ﾄﾞﾛｯﾌﾟを許可"));
}

TEST_F(WindowTest, TextFieldShowsItsBytesAndTakesBackWhatIsTyped)
{
    std::string bytes = "C:\\地図\\a.map";
    toolkit::StringBytes fieldBytes(bytes);
    toolkit::TextField &field = window->addTextField("Text1", fieldBytes, {12, 173, 267, 32});
    toolkit::win32::makeKeyboardControls(*window);
    const HWND edit = GetWindow(window->handle(), GW_CHILD);
    EXPECT_EQ(textOf(edit), widen(bytes));

    bytes = "Text2";
    EXPECT_EQ(textOf(edit), widen("C:\\地図\\a.map")) << "shown again only on refresh";
    field.refresh();
    EXPECT_EQ(textOf(edit), L"Text2");
    EXPECT_EQ(bytes, "Text2") << "showing the bytes writes nothing back";

    // Puts the caret behind the five characters of "Text2", so the typed character is added at the
    // end and nothing is replaced.
    SendMessageW(edit, EM_SETSEL, 5, 5);
    SendMessageW(edit, WM_CHAR, L'地', 0);
    // Typing changes the program's own string at once, in UTF-8, without a call to fetch it.
    EXPECT_EQ(bytes, "Text2地");

    // Bytes that are not UTF-8 are shown replaced, and kept as they are.
    bytes = std::string("\x82\xa0.map", 6);
    field.refresh();
    // Neither 0x82 nor 0xA0 can begin a UTF-8 character, so each becomes one replacement character
    // while the four letters and signs after them stay.
    EXPECT_EQ(textOf(edit), L"\xFFFD\xFFFD.map");
    EXPECT_EQ(bytes, std::string("\x82\xa0.map", 6));
}

TEST_F(WindowTest, ListKeepsEveryEntrysBytes)
{
    toolkit::ListBox &list = window->addList("List1", {176, 40, 200, 80});
    // The third entry is not valid UTF-8 and the fourth is very long; both have to come back byte
    // for byte, whatever the list shows for them.
    const std::string entries[] = {"a b.map", "地図.map", std::string("\xff\xfe", 2),
                                   std::string(40000, 'x')};
    // Entries appended before the list's window is made and after it.
    for (const std::string &e : entries) {
        // Compares addresses to find the third entry: the first two are appended while the list
        // has no window, the last two once it has one.
        if (&e == &entries[2])
            toolkit::win32::makeKeyboardControls(*window);
        list.append(e);
    }
    const std::vector<std::string> kept = toolkit::win32::entriesOf(list);
    // Stops the test on a wrong count, since the loop below indexes four entries.
    ASSERT_EQ(kept.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(kept[i], entries[i]);
    const HWND box = GetWindow(window->handle(), GW_CHILD);
    EXPECT_EQ(SendMessageW(box, LB_GETCOUNT, 0, 0), 4);
    wchar_t shown[64] = {};
    // LB_GETTEXT takes no buffer size. Only the short entry at index 1 is read, which fits into 64
    // characters; the last one would run far past them.
    SendMessageW(box, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(shown));
    EXPECT_EQ(std::wstring(shown), widen("地図.map"));
}

TEST_F(WindowTest, PictureBoxPaintsItsBackImageWithTheProgramsCopyOperation)
{
    toolkit::PictureBox &strip = window->addPicture("Picture2", toolkit::Artwork::FrameStrip, 164, 228);
    toolkit::PictureBox &panel =
        window->addPictureBox("Picture1", {0, 18, 162, 173}, toolkit::PictureFocus::None);
    (void)strip;
    // The strip is read from a device context of its own, so the copy can be compared with its
    // source pixel by pixel.
    HDC source = window->loadPicture(toolkit::Artwork::FrameStrip);
    HDC back = panel.deviceContext();
    EXPECT_EQ(pixelAt(back, 5, 5), RGB(255, 255, 255)) << "an empty box starts white";

    // The strip keeps the artwork's own colour table: frame 1 lands on the
    // panel colour for colour, every colour of the frame's rows included.
    platform::BitBlt(back, 0, 0, 162, 173, source, 162, 0, platform::ROP_SOURCE_COPY);
    // Counts the coloured pixels, because two white areas would also match. More than a quarter of
    // the frame, 28,026 / 4 = 7,006 pixels, must differ from white.
    int notWhite = 0;
    for (int y = 0; y < 173; ++y)
        for (int x = 0; x < 162; ++x) {
            // Frames lie side by side, each 162 wide, so frame 1 begins at x = 162 and its pixel 0
            // is the strip's pixel 162.
            const COLORREF frame = pixelAt(source, 162 + x, y);
            notWhite += frame != RGB(255, 255, 255);
            // An ASSERT, so that a bad copy reports its first wrong pixel and not thousands of
            // them.
            ASSERT_EQ(pixelAt(back, x, y), frame) << x << "," << y;
        }
    EXPECT_GT(notWhite, 162 * 173 / 4) << "the frame has a picture to copy";

    // What was painted while the window was hidden is on screen once it shows.
    window->show();
    panel.raise();
    panel.repaint();
    win32_test::settle(window->handle());
    HDC screen =
        GetDC(GetWindow(window->handle(), GW_CHILD) == nullptr ? window->handle() : window->handle());
    // The panel begins at y = 18 in the window, so its own pixel (80, 40) is on screen at (80,
    // 58); in the strip it is at (162 + 80, 40).
    EXPECT_EQ(pixelAt(screen, 80, 18 + 40), pixelAt(source, 162 + 80, 40));
    ReleaseDC(window->handle(), screen);
}

TEST_F(WindowTest, ArtworkIsTheProgramsOwnPicture)
{
    HDC title = window->loadPicture(toolkit::Artwork::TitleStrip);
    // The title strip's face is light grey, never the white of a missing picture.
    EXPECT_NE(pixelAt(title, 80, 1), RGB(255, 255, 255));
    // GetPixel gives CLR_INVALID outside the bitmap, so this shows that the strip is at least 162
    // wide and 18 high.
    EXPECT_NE(GetPixel(title, 161, 17), CLR_INVALID);
}

TEST_F(WindowTest, HotAreasTakeLeftClicksAndTheBoxTakesOtherPresses)
{
    toolkit::PictureBox &strip = window->addPicture("Picture4", toolkit::Artwork::TitleStrip, 0, 0);
    // Of the points used below, (10, 5) lies in this area, while (60, 5) and (100, 5) lie on the
    // box beside it.
    toolkit::HotArea &close = strip.addHotArea({6, 2, 17, 14});
    int clicks = 0, moves = 0, boxMoves = 0;
    std::vector<int> presses;
    close.onClick([&] { ++clicks; });
    close.onPointerMove([&] { ++moves; });
    strip.onPress([&](int buttons) { presses.push_back(buttons); });
    strip.onPointerMove([&] { ++boxMoves; });
    window->show();
    const HWND box = GetWindow(window->handle(), GW_CHILD);

    // The messages are sent straight to the box's window in its own coordinates. Each handler has
    // run when its call returns, so the counts can be checked without settling.
    SendMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 5));
    SendMessageW(box, WM_LBUTTONUP, 0, MAKELPARAM(11, 6));
    SendMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 5));
    SendMessageW(box, WM_LBUTTONUP, 0, MAKELPARAM(60, 6)); // released outside: no click
    // A right press on the area is neither a click nor a press of the box: the count below stays 1
    // and the list empty.
    SendMessageW(box, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 5));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(presses.empty()) << "a press on a hot area never reaches the box";

    SendMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 5));
    SendMessageW(box, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(60, 5));
    SendMessageW(box, WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(60, 5));
    EXPECT_EQ(presses,
              (std::vector<int>{toolkit::LEFT_BUTTON, toolkit::RIGHT_BUTTON, toolkit::MIDDLE_BUTTON}));

    SendMessageW(box, WM_MOUSEMOVE, 0, MAKELPARAM(10, 5));
    SendMessageW(box, WM_MOUSEMOVE, 0, MAKELPARAM(100, 5));
    // Each move is reported once, to the area under the pointer or else to the box, never to both.
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(boxMoves, 1);
}

TEST_F(WindowTest, OnePointerShapeOverTheWholeClientArea)
{
    std::string text = "Text1";
    toolkit::StringBytes textBytes(text);
    window->addTextField("Text1", textBytes, {12, 173, 267, 32});
    toolkit::PictureBox &panel =
        window->addPictureBox("Picture1", {0, 18, 162, 173}, toolkit::PictureFocus::None);
    window->show();
    toolkit::win32::makeKeyboardControls(*window);
    const HCURSOR upArrow = LoadCursorW(nullptr, IDC_UPARROW), arrow = LoadCursorW(nullptr, IDC_ARROW);
    // The panel was made with the window, the field once the keyboard needed it.
    const HWND box = GetWindow(window->handle(), GW_CHILD);
    const HWND edit = GetWindow(box, GW_HWNDNEXT);
    // Guards the loop below: were the sibling not the field, the I-beam case would go untested.
    ASSERT_EQ(_wcsicmp(classOf(edit).c_str(), L"Edit"), 0);
    (void)panel;
    for (const auto &[shape, cursor] :
         {std::pair{toolkit::Pointer::UpArrow, upArrow}, std::pair{toolkit::Pointer::Arrow, arrow}}) {
        window->setPointer(shape);
        SetCursor(nullptr);
        // Over a picture box and over an edit field alike: the window's shape, not the field's I-beam.
        for (HWND over : {box, edit}) {
            // Clears the pointer before each window, so that the shape set for the first cannot
            // pass as the answer of the second.
            SetCursor(nullptr);
            // The system asks for a pointer this way: the low word says the pointer is in the
            // client area, the high word which mouse message led to the question.
            SendMessageW(over, WM_SETCURSOR, reinterpret_cast<WPARAM>(over),
                         MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
            EXPECT_EQ(GetCursor(), cursor);
        }
    }
}

TEST_F(WindowTest, FramePaintedWhileMinimizedIsShownOnceRestored)
{
    toolkit::PictureBox &panel =
        window->addPictureBox("Picture1", {0, 18, 162, 173}, toolkit::PictureFocus::None);
    window->show();
    window->minimize();
    win32_test::settle(window->handle());
    EXPECT_TRUE(IsIconic(window->handle()));
    // Draws into the box's back image, which can be painted while the window is an icon. Black is
    // used because an empty box is white.
    PatBlt(panel.deviceContext(), 0, 0, 162, 173, BLACKNESS);
    panel.repaint();
    ShowWindow(window->handle(), SW_RESTORE);
    win32_test::settle(window->handle());
    HDC screen = GetDC(window->handle());
    // Client point (80, 100) is the panel's (80, 82), well inside its 162 by 173.
    EXPECT_EQ(pixelAt(screen, 80, 100), RGB(0, 0, 0));
    ReleaseDC(window->handle(), screen);
}

TEST_F(WindowTest, TheMinimizedWindowComesBackByAPressOnItOrTheSystemsRestore)
{
    window->show();
    const HWND hwnd = window->handle();
    // One message as the system would deliver it to the minimized window, and whether it has to
    // bring the window back.
    struct Case {
        const char *name;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool restores;
    };
    const Case cases[] = {
        // Wine's strip only says so through the pointer's shape, with a hit test of nowhere.
        {"a press on the strip", WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd),
         MAKELPARAM(HTNOWHERE, WM_LBUTTONDOWN), true},
        {"a press on the caption", WM_NCLBUTTONDOWN, HTCAPTION, 0, true},
        {"a double click on the caption", WM_NCLBUTTONDBLCLK, HTCAPTION, 0, true},
        {"the system's restore", WM_SYSCOMMAND, SC_RESTORE, 0, true},
        {"the pointer passing over", WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd),
         MAKELPARAM(HTNOWHERE, WM_MOUSEMOVE), false},
        {"a right press", WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(HTNOWHERE, WM_RBUTTONDOWN),
         false},
    };
    for (const Case &c : cases) {
        // Every case starts from the minimized state, whatever the case before it did.
        window->minimize();
        win32_test::settle(hwnd);
        ASSERT_TRUE(IsIconic(hwnd)) << c.name;
        SendMessageW(hwnd, c.message, c.wParam, c.lParam);
        win32_test::settle(hwnd);
        EXPECT_EQ(IsIconic(hwnd) == FALSE, c.restores) << c.name;
        // A case that rightly leaves the window minimized is restored by hand, so that the place
        // can be checked below for it too.
        if (!c.restores)
            ShowWindow(hwnd, SW_RESTORE);
        RECT r;
        GetWindowRect(hwnd, &r);
        EXPECT_TRUE(IsWindowVisible(hwnd)) << c.name;
        // While minimized the window lies elsewhere, so coming back to 277, 203 is part of what is
        // tested.
        EXPECT_EQ(r.left, 277) << c.name;
        EXPECT_EQ(r.top, 203) << c.name;
    }
}

TEST_F(WindowTest, CloseCommandOfTheSystemRunsTheUnloadHandler)
{
    int unloads = 0;
    window->onUnload([&] { ++unloads; });
    window->show();
    SendMessageW(window->handle(), WM_CLOSE, 0, 0);
    // The handler only counts and the window lives on, so unload() can run it a second time just
    // below.
    EXPECT_EQ(unloads, 1);
    window->unload();
    EXPECT_EQ(unloads, 2);
}

TEST_F(WindowTest, TimerTicksOnTheWindowAndIsNeverReentered)
{
    int ticks = 0, inside = 0, deepest = 0;
    toolkit::Timer *timer = nullptr;
    timer = &window->addTimer(20, [&] {
        ++ticks;
        // Entered once, `inside` becomes 1; a tick dispatched within this one would make it 2, and
        // `deepest` would keep that value after both had returned.
        deepest = std::max(deepest, ++inside);
        // A modal wait inside the tick dispatches the timer's later ticks.
        const DWORD until = GetTickCount() + 120;
        // 120 ms is six periods of the 20 ms timer, so further ticks have every chance to come due
        // while this one is still running.
        while (GetTickCount() < until)
            win32_test::settle(window->handle());
        --inside;
    });
    // A new timer does not run until it is enabled.
    EXPECT_FALSE(toolkit::win32::isEnabled(*timer));
    timer->setEnabled(true);
    EXPECT_TRUE(toolkit::win32::isEnabled(*timer));
    const DWORD until = GetTickCount() + 400;
    while (GetTickCount() < until)
        win32_test::settle(window->handle());
    timer->setEnabled(false);
    // A second tick proves that holding back ticks during the first did not stop the timer for
    // good.
    EXPECT_GE(ticks, 2);
    // Exactly 1: the handler ran, and never within itself.
    EXPECT_EQ(deepest, 1);
}

} // namespace

// The statement runs in a child process. The handler's exception must not leave click(): it has to
// be reported on standard error, which the pattern is matched against, and end the child with the
// failure status. The answerer is there before the click, so that a box shown for the failure is
// closed and the child can end.
TEST_F(WindowTest, AButtonClickedByCodeRunsItsHandlerInsideTheFailureBoundary)
{
    // In this style the child starts the test program afresh and runs this test from its
    // beginning, so it builds a window of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            toolkit::Button &button = window->addButton("Command1", "x", {176, 8, 120, 24});
            button.onClick([] { throw std::runtime_error("broken handler"); });
            win32_test::MessageBoxAnswerer answerer;
            toolkit::win32::click(button);
        },
        testing::ExitedWithCode(toolkit::EXIT_FAILED), "broken handler");
}
