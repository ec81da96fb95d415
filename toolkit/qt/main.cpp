// The window module's entry: the program loads this module only where a
// person sees the screen; here the toolkit is started on the platform the
// program chose, and the window's logic runs the program on it.
#include "app/run_program.h"
#include "toolkit/linux/window_entry.h"
#include "toolkit/qt/qt_binding.h"

#include <QApplication>
#include <QScreen>

extern "C" __attribute__((visibility("default"))) int quenby_window_main(int argc, char **argv,
                                                                         const QuenbyWindowStart *start)
{
    // The command line is taken whole before the toolkit could take options out of it.
    toolkit::qt::setCommandLine(argc, argv);
    toolkit::qt::setAttended(true);
    // The window's sizes are in device pixels, whatever the screen's resolution.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    int toolkitArgc = 1;
    QApplication app(toolkitArgc, argv);
    if (start->probeOnly) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen && !screen->geometry().isEmpty() ? 0 : 1;
    }
    if (start->toolkitUp)
        start->toolkitUp();
    return runProgram();
}
