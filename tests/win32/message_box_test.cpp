// The message box as a user meets it: found by its caption, one OK button,
// no icon, the prompt whole; closed by pressing OK.
#include "win32_support.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageBoxTest, ShowsThePromptUnderTheTitleWithOnlyAnOkButton)
{
    win32_test::MessageBoxAnswerer answerer;
    const std::string prompt = "コマンド ライン引数は '\"C:\\my maps\\a.map\"' です。";
    toolkit::messageBox(prompt);
    ASSERT_EQ(answerer.answered(), 1);
    const auto seen = answerer.seen();
    EXPECT_EQ(seen.text, win32_test::widen(prompt));
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_EQ(seen.icons, 0);
    EXPECT_EQ(seen.okCaption, L"OK");
}

} // namespace
