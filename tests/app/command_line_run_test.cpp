// A command-line run through the program's own path, from its command line to
// its own end: the page is written, and the controls that show text, which
// only the keyboard reaches, never get a widget.
#include "app/run_program.h"
#include "support/example_map.h"
#include "window_harness.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The page the run is to write; the run happens in a death test's own process,
// whose folder is gone by the time the test's process could look.
std::string expectedPage;

// Says whether the page is there and counts, without making anything, what the
// window made; then ends as the tests end.
void reportWidgetsThenEnd(int status)
{
    std::fprintf(stderr, "page written: %s\n", readBytes(expectedPage) == goodPage ? "yes" : "no");
    int textControls = 0;
    bool panelMade = false;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QListWidget *>(widget) ||
            qobject_cast<QPushButton *>(widget))
            ++textControls;
        panelMade = panelMade || widget->objectName() == "Picture1";
    }
    std::fprintf(stderr, "text controls made: %d, panel made: %s\n", textControls, panelMade ? "yes" : "no");
    endProgramInTests(status);
}

// What the program's entry does once the application exists.
[[noreturn]] void runAsTheProgram(std::string path)
{
    std::string program = "quenby";
    char *argv[] = {program.data(), path.data(), nullptr};
    toolkit::qt::setCommandLine(2, argv);
    std::exit(runProgram());
}

} // namespace

TEST(CommandLineRun, WritesThePageAndEndsWithoutMakingTheTextControls)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempFolder folder;
    const fs::path map = folder.write("a map.map", goodMap);
    EXPECT_EXIT(
        {
            expectProgramEnd();
            toolkit::qt::setProgramEnd(reportWidgetsThenEnd);
            expectedPage = map.string() + ".html";
            runAsTheProgram(map.string());
        },
        testing::ExitedWithCode(0), "page written: yes\ntext controls made: 0, panel made: yes");
}
