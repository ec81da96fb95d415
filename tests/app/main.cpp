// The window tests run inside a GUI application, as the window does in the
// program; unless a platform is named they use the offscreen one and need no display.
#include "app/form1.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A window under test starts the drop intake on its first Timer1 tick. It
    // returns at once unless a test gives it drops, so the tests go on.
    Form1::setIntakeKeepGoing([] { return false; });
    return RUN_ALL_TESTS();
}
