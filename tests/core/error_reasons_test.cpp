// The reasons a message gives for the system's error codes, on every system.
#include "convert/error_reasons.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>

TEST(ErrorReasons, EveryErrorValueHasAJapaneseReason)
{
    // No error value gives the system's English text, or no text at all.
    for (int error = 0; error < 4096; ++error) {
        SCOPED_TRACE(error);
        const std::string reason = quenby::msg::reason(error);
        EXPECT_FALSE(reason.empty());
        EXPECT_EQ(std::count_if(reason.begin(), reason.end(), [](char ch) { return std::isalpha(ch) != 0; }),
                  0)
            << reason;
    }
}
