// A failure of the program as the user meets it, on either system: status 1,
// its message once and whole on one line of standard error, and where the
// program shows boxes, one box of the same text.
#pragma once

#include "support/expect_text.h"
#include "support/program_run.h"

#include <gtest/gtest.h>
#include <string>

inline void expectFailureShown(const ProgramRun &run, const std::string &fragment)
{
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitStatus, 1) << run.err;
    EXPECT_TRUE(holds(run.err, {fragment}));
    EXPECT_EQ(run.err.find("エラー: ", 1), std::string::npos) << run.err.substr(0, 400);
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err.substr(0, 400);
    EXPECT_EQ(run.err.find('\0'), std::string::npos) << "a raw NUL";
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << "a raw escape";
    if (failureDisplay.inABox) {
        ASSERT_EQ(run.boxes.size(), 1u) << run.err;
        EXPECT_EQ(run.err, run.boxes[0] + failureDisplay.lineEnd);
    } else {
        EXPECT_TRUE(run.boxes.empty());
    }
}
