// A failure's box is never cut short by the automatic exit: a drop that fails
// while the crank still turns after an earlier page keeps the program up
// until the box has been closed, and the program then ends with status 1.
#include "drag_events.h"
#include "support/example_map.h"
#include "window_harness.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(FailureBoxDeathTest, TheAutomaticExitWaitsForTheBoxAndTheStatusIsTheFailures)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempFolder folder;
    const std::string map = folder.write("a.map", goodMap).string();
    const fs::path notAMap = folder.path() / "a folder.map";
    fs::create_directory(notAMap);
    EXPECT_EXIT(
        {
            expectProgramEnd();
            Form1::setIntakeKeepGoing([] { return true; });
            Form1 form("");
            int stage = 0;
            auto *poll = new QTimer(&widgetOf(form));
            QObject::connect(poll, &QTimer::timeout, [&] {
                QWindow *window = widgetOf(form).windowHandle();
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (stage == 0 && window && window->isExposed()) {
                    stage = dropFiles(window, {81, 100}, {map}).dropped ? 1 : 0;
                } else if (stage == 1 && fs::exists(map + ".html")) {
                    stage = dropFiles(window, {81, 100}, {notAMap.string()}).dropped ? 2 : 1;
                } else if (stage == 2 && box && form.Count1 > CrankAnimation::CYCLES_BEFORE_EXIT) {
                    // The crank has passed the cycle of the automatic exit under the open box.
                    std::fprintf(stderr, "BOX[%s] closed after cycle %d\n", box->text().toUtf8().constData(),
                                 form.Count1);
                    std::fflush(stderr);
                    stage = 3;
                    box->button(QMessageBox::Ok)->click();
                }
            });
            poll->start(5);
            QTimer::singleShot(20000, [] { std::_Exit(3); });
            form.formLoad();
            form.window().show();
            toolkit::runEventLoop();
            std::_Exit(4);
        },
        testing::ExitedWithCode(1), "BOX\\[.*a folder\\.map.*\\] closed after cycle 8\n$");
}
