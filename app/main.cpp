// Starts the window: the load event runs, and may convert the command line's
// map file, before the window is first shown.
#include "app/form1.h"
#include "app/toolkit.h"
#include "platform/platform.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // The command line is taken whole before the toolkit could take options out of it.
    std::string commandLine = toolkit::commandLineText(argc, argv);
    toolkit::chooseOffscreenWithoutDisplay();
    int toolkitArgc = 1;
    QApplication app(toolkitArgc, argv);
    platform::setUnattendedMessages(QApplication::platformName() == QLatin1String("offscreen"));

    Form1 form(std::move(commandLine));
    toolkit::guarded([&] { form.formLoad(); });
    form.show();
    return app.exec();
}
