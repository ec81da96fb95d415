// The window tests run inside the shared Qt test main, as the window does in
// the program. Message boxes are shown there, so that the tests can answer
// them, and a test that ends the program says so first.
#include "app/form1.h"
#include "window_harness.h"

#include "support/processes.h"
#include "support/qt_test_main.h"

#include <cstdio>
#include <cstdlib>

namespace {

bool programEndExpected = false;

const InsideTheApplication windowTestsSetUp([] {
    toolkit::qt::setAttended(true);
    toolkit::qt::setProgramEnd(endProgramInTests);
    // A death test's child that ends otherwise (std::exit) still removes its folders.
    std::atexit(removeTempFoldersOfThisProcess);
    // A window under test starts the drop intake on its first Timer1 tick. It
    // returns at once unless a test gives it drops, so the tests go on.
    Form1::setIntakeKeepGoing([] { return false; });
});

} // namespace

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
