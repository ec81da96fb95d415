// The window module's entry: the program loads this module only where a
// person sees the screen; here the toolkit is started on the platform the
// program chose, and the window's logic runs the program on it.
#include "app/run_program.h"
#include "platform/linux/desktop_services.h"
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
    // The window's pixels are the desktop's logical ones, in whole blocks of
    // device pixels, so that the artwork stays crisp (144 dpi: two); a user's
    // own QT_SCALE_FACTOR_ROUNDING_POLICY still wins, and Qt rounds no factor a user gave.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    platform::prepareForTheDesktop();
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
