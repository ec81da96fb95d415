// A failure while the window is being built is reported as any other: its
// message on standard error, and status 1, not a silent end.
#include "app/run_program.h"
#include "convert/messages.h"
#include "toolkit/headless/headless_binding.h"
#include "toolkit/toolkit.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {
const char *const kWhy = "no window today";
}

// Stands in for the binding's own: the linker takes this one first, so the
// window the program builds is this one.
std::unique_ptr<toolkit::Window> toolkit::createWindow(const std::string &, Artwork, int, int)
{
    throw std::runtime_error(kWhy);
}

TEST(StartUpDeathTest, AThrowWhileTheWindowIsBuiltIsReportedAndEndsWithStatusOne)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    toolkit::headless::setCommandLine("photo.map");
    EXPECT_EXIT(runProgram(), testing::ExitedWithCode(1), quenby::msg::unexpected(kWhy));
}
