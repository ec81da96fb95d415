// The one failure path, entered from a handler the toolkit calls: whatever a
// handler throws ends the program with status 1 and its text on standard
// error, once.
#include "convert/failure.h"
#include "convert/messages.h"
#include "window_harness.h"

#include <functional>
#include <new>
#include <stdexcept>

namespace {

// Standard error holds the text exactly once.
class HoldsOnce : public testing::MatcherInterface<const std::string &> {
  public:
    explicit HoldsOnce(std::string text) : text(std::move(text)) {}
    bool MatchAndExplain(const std::string &err, testing::MatchResultListener *listener) const override
    {
        int count = 0;
        for (auto at = err.find(text); at != std::string::npos; at = err.find(text, at + 1))
            ++count;
        *listener << "it holds it " << count << " times";
        return count == 1;
    }
    void DescribeTo(std::ostream *os) const override { *os << "holds \"" << text << "\" once"; }

  private:
    std::string text;
};

testing::Matcher<const std::string &> holdsOnce(const std::string &text)
{
    return testing::MakeMatcher(new HoldsOnce(text));
}

} // namespace

TEST(FailureBoundary, WhatAClickedHandlerThrowsEndsTheProgramWithItsText)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char *name;
        std::function<void()> handler;
        std::string message;
    };
    const Case cases[] = {
        {"a failure of the program's own",
         [] { throw quenby::Failure(quenby::FailureKind::mapIsAFolder, {.path = "maps"}); },
         "エラー: 「maps」はフォルダーなので、マップファイルとして読み込めません。\n"},
        {"running out of memory", [] { throw std::bad_alloc(); },
         quenby::msg::unexpected("メモリが足りません") + "\n"},
        {"another exception", [] { throw std::runtime_error("disk on fire"); },
         quenby::msg::unexpected("disk on fire") + "\n"},
        {"a throw of something that is no exception", [] { throw 42; },
         quenby::msg::unexpected("std::exception") + "\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(
            {
                // Nobody sees the screen, so no box waits for an answer.
                toolkit::qt::setAttended(false);
                Form1 form("");
                form.window().addButton("Thrower", "", {0, 0, 10, 10}).onClick(c.handler);
                expectProgramEnd();
                button(form, "Thrower")->click();
                std::exit(3);
            },
            testing::ExitedWithCode(1), holdsOnce(c.message));
    }
}
