// The platform tests run inside a GUI application, as the stand-ins do in the
// program; unless a platform is named they use the offscreen one and need no display.
#include "support/processes.h"

#include <QApplication>
#include <gtest/gtest.h>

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
    return RUN_ALL_TESTS();
}
