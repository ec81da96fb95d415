// Keys as the window's message loop gets them: Tab and Shift+Tab move the
// focus in creation order over every control, wherever it lies, and Space
// or Enter presses the focused button.
#include "win32_support.h"

#include <gtest/gtest.h>

namespace {

// Holds one window with five controls that can take the focus and one picture that cannot. The
// order of the add calls in build() is the focus order the tests expect.
class KeyboardTest : public ::testing::Test {
  protected:
    KeyboardTest() { build(); }

    // A window of its own, with nothing pressed yet.
    void build()
    {
        // The old window goes before its successor is made. The control pointers refer into the
        // window, so each is set anew below.
        window.reset();
        window = win32_test::programWindow();
        command1Clicks = command2Clicks = 0;
        Command1 = &window->addButton("Command1", "ﾄﾞﾛｯﾌﾟを許可", {176, 8, 120, 24});
        List1 = &window->addList("List1", {176, 40, 200, 80});
        Command2 = &window->addButton("Command2", "終了", {304, 8, 64, 24});
        Text1 = &window->addTextField("Text1", textBytes, {12, 173, 267, 32});
        Picture3 = &window->addPictureBox("Picture3", {520, 264, 64, 64}, toolkit::PictureFocus::TabStop);
        // Lies over Text1 and on top of everything, but takes no focus.
        window->addPictureBox("Picture1", {0, 18, 162, 173}, toolkit::PictureFocus::None).raise();
        Command1->onClick([this] { ++command1Clicks; });
        Command2->onClick([this] { ++command2Clicks; });
    }

    // The Shift state belongs to the thread, not to the window, so it is released here even when a
    // test stops halfway; otherwise later tests would see Shift held.
    ~KeyboardTest() override { shift(false); }

    // Goes to whichever window has the focus now, so each call follows the move made by the one
    // before. In the lParam the low bit is a repeat count of 1; a release also sets the top two
    // bits, as the system does for a key that was down.
    void key(WPARAM vk, bool up = false)
    {
        PostMessageW(GetFocus(), up ? WM_KEYUP : WM_KEYDOWN, vk, up ? 0xC0000001 : 1);
        win32_test::settle(window->handle());
    }

    // A posted key message does not change the thread's key state, so Shift has to be set by hand.
    // The high bit, 0x80, means held.
    static void shift(bool down)
    {
        BYTE state[256];
        GetKeyboardState(state);
        state[VK_SHIFT] = down ? 0x80 : 0;
        SetKeyboardState(state);
    }

    std::string text = "Text1";
    // Declared after `text`, which it is built on, and before `window`, so that the window is
    // destroyed first while its field's bytes still exist.
    toolkit::StringBytes textBytes{text};
    std::unique_ptr<toolkit::Window> window;
    toolkit::Button *Command1 = nullptr, *Command2 = nullptr;
    toolkit::ListBox *List1 = nullptr;
    toolkit::TextField *Text1 = nullptr;
    toolkit::PictureBox *Picture3 = nullptr;
    int command1Clicks = 0, command2Clicks = 0;
};

TEST_F(KeyboardTest, FocusSetBeforeTheWindowIsShownIsWhereItStarts)
{
    Command1->setFocus();
    EXPECT_TRUE(toolkit::win32::hasFocus(*Command1));
    window->show();
    win32_test::settle(window->handle());
    EXPECT_TRUE(toolkit::win32::hasFocus(*Command1));
}

TEST_F(KeyboardTest, TabAndShiftTabFollowCreationOrderAndWrapAround)
{
    Command1->setFocus();
    window->show();
    win32_test::settle(window->handle());
    // Command1 stands at both ends, so the fifth Tab must wrap around to it.
    const std::vector<toolkit::Control *> order = {Command1, List1, Command2, Text1, Picture3, Command1};
    for (std::size_t i = 1; i < order.size(); ++i) {
        key(VK_TAB);
        EXPECT_TRUE(toolkit::win32::hasFocus(*order[i])) << "after Tab number " << i;
    }
    shift(true);
    // The decrement happens in the condition: with six places the body sees 4 down to 0, from
    // Picture3 back to Command1, the first step being the wrap backwards.
    for (std::size_t i = order.size() - 1; i-- > 0;) {
        key(VK_TAB);
        EXPECT_TRUE(toolkit::win32::hasFocus(*order[i])) << "after Shift+Tab to place " << i;
    }
    shift(false);
    EXPECT_EQ(text, "Text1") << "focus passing through a field changes nothing in it";
    EXPECT_EQ(command1Clicks + command2Clicks, 0);
}

TEST_F(KeyboardTest, TheFirstKeyMakesTheControlsAndActsWhereTheFocusWasMeantToBe)
{
    struct Case {
        const char *keys;
        WPARAM vk;
        bool shifted;
        std::size_t focused; // its place in the focus order
        int command1Clicks;
    };
    const Case cases[] = {
        {"Tab", VK_TAB, false, 1, 0},
        {"Shift+Tab", VK_TAB, true, 4, 0},
        {"Space", VK_SPACE, false, 0, 1},
        {"Enter", VK_RETURN, false, 0, 1},
    };
    for (const Case &c : cases) {
        // Controls stay made once a key has come, so every case needs a fresh window to have a
        // first key at all.
        build();
        Command1->setFocus();
        window->show();
        win32_test::settle(window->handle());
        const std::vector<toolkit::Control *> order = {Command1, List1, Command2, Text1, Picture3};
        for (toolkit::Control *control : order)
            EXPECT_FALSE(toolkit::win32::isMade(*control)) << "before " << c.keys;
        EXPECT_TRUE(toolkit::win32::hasFocus(*Command1)) << "before " << c.keys;
        shift(c.shifted);
        key(c.vk);
        // The release matters for Space, which presses a button only over a full stroke; Enter
        // acts on the way down.
        key(c.vk, true);
        shift(false);
        for (toolkit::Control *control : order)
            EXPECT_TRUE(toolkit::win32::isMade(*control)) << "after " << c.keys;
        EXPECT_TRUE(toolkit::win32::hasFocus(*order[c.focused])) << "after " << c.keys;
        EXPECT_EQ(command1Clicks, c.command1Clicks) << c.keys;
        EXPECT_EQ(command2Clicks, 0) << c.keys;
    }
}

TEST_F(KeyboardTest, SpaceAndEnterPressTheFocusedButtonOnly)
{
    Command1->setFocus();
    window->show();
    win32_test::settle(window->handle());
    key(VK_RETURN);
    EXPECT_EQ(command1Clicks, 1);
    key(VK_SPACE);
    key(VK_SPACE, true);
    EXPECT_EQ(command1Clicks, 2);

    Command2->setFocus();
    key(VK_RETURN);
    EXPECT_EQ(command2Clicks, 1);
    // With the focus in a field neither key may reach a button, so both counts stay as they were.
    Text1->setFocus();
    key(VK_RETURN);
    key(VK_SPACE);
    key(VK_SPACE, true);
    EXPECT_EQ(command1Clicks, 2);
    EXPECT_EQ(command2Clicks, 1);
}

} // namespace
