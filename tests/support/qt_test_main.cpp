#include "support/qt_test_main.h"
#include "support/program_run.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<void (*)()> &steps()
{
    static std::vector<void (*)()> all;
    return all;
}

} // namespace

InsideTheApplication::InsideTheApplication(void (*step)())
{
    steps().push_back(step);
}

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a session's runtime folder the toolkit would leave one of its
    // own in the temporary folder.
    const TempFolder runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtime.path().string().c_str());
    QApplication app(argc, argv);
    for (const auto step : steps())
        step();
    return RUN_ALL_TESTS();
}
