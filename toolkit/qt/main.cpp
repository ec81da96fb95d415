// The program's entry on Qt: the command line is taken, the platform chosen
// and the application made; then the window's logic runs the program.
#include "app/run_program.h"
#include "platform/linux/desktop_services.h"
#include "toolkit/qt/qt_binding.h"

#include <QApplication>
#include <csignal>
#include <cstdio>

int main(int argc, char **argv)
{
    // The command line is taken whole before the toolkit could take options out of it.
    toolkit::qt::setCommandLine(argc, argv);
    // A failure's message on a standard error nobody reads any more must not
    // turn the failure's status into death by a signal.
    std::signal(SIGPIPE, SIG_IGN);
    const bool attended = toolkit::qt::platformIsAttended(toolkit::qt::choosePlatform());
    toolkit::qt::setAttended(attended);
    if (!attended) {
        // Standard error is then the user's only view of the program: it
        // carries the program's own messages, not the toolkit's notes about
        // running without a screen.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        });
    }
    // The window's pixels are the desktop's logical ones, in whole blocks of
    // device pixels, so that the artwork stays crisp (144 dpi: two); a user's
    // own QT_SCALE_FACTOR_ROUNDING_POLICY still wins, and Qt rounds no factor a user gave.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    platform::prepareForTheDesktop();
    int toolkitArgc = 1;
    QApplication app(toolkitArgc, argv);
    toolkit::qt::closeDisplayProbe();
    return runProgram();
}
