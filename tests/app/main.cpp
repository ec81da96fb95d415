// The window tests run inside a GUI application, as the window does in the
// program; unless a platform is named they use the offscreen one and need no
// display. Message boxes are shown there, so that the tests can answer them.
#include "app/form1.h"
#include "window_harness.h"

#include "support/processes.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {
bool programEndExpected = false;
}

void expectProgramEnd()
{
    programEndExpected = true;
}

void endProgramInTests(int status)
{
    // A test process must end only where GoogleTest has said how the test went:
    // a window that ends it in the middle of a test would pass with status 0.
    if (!programEndExpected) {
        std::fprintf(stderr, "The program ended with status %d in a test that does not expect it.\n", status);
        status = 125;
    }
    removeTempFoldersOfThisProcess();
    std::fflush(nullptr);
    std::_Exit(status);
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
    toolkit::qt::setAttended(true);
    toolkit::qt::setProgramEnd(endProgramInTests);
    // A death test's child that ends otherwise (std::exit) still removes its folders.
    std::atexit(removeTempFoldersOfThisProcess);
    // A window under test starts the drop intake on its first Timer1 tick. It
    // returns at once unless a test gives it drops, so the tests go on.
    Form1::setIntakeKeepGoing([] { return false; });
    return RUN_ALL_TESTS();
}
