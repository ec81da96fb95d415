// Checks on the texts the program shows: a text that holds given fragments.
#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Passes when `text` holds every fragment; the failure shows the text and what it lacks.
inline testing::AssertionResult holds(const std::string &text, const std::vector<std::string> &fragments)
{
    for (const auto &fragment : fragments)
        if (text.find(fragment) == std::string::npos)
            return testing::AssertionFailure() << "lacks 「" << fragment << "」 in: " << text.substr(0, 600);
    return testing::AssertionSuccess();
}
