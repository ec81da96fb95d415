// Starts the window: the load event runs, and may convert the command line's
// map file, before the window is first shown.
#include "app/form1.h"
#include "app/platform_choice.h"
#include "app/toolkit.h"
#include "platform/platform.h"

#include <QApplication>
#include <csignal>
#include <cstdio>

int main(int argc, char **argv)
{
    // The command line is taken whole before the toolkit could take options out of it.
    std::string commandLine = toolkit::commandLineText(argc, argv);
    // A failure's message on a standard error nobody reads any more must not
    // turn the failure's status into death by a signal.
    std::signal(SIGPIPE, SIG_IGN);
    toolkit::choosePlatform();
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        platform::setUnattendedMessages(true);
        // Standard error is then the user's only view of the program: it
        // carries the program's own messages, not the toolkit's notes about
        // running without a screen.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        });
    }
    // The window's sizes are in device pixels, whatever the screen's resolution.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    int toolkitArgc = 1;
    QApplication app(toolkitArgc, argv);

    Form1 form(std::move(commandLine));
    toolkit::guarded([&] { form.formLoad(); });
    form.show();
    return app.exec();
}
