#include "app/run_program.h"

#include "app/form1.h"
#include "convert/messages.h"
#include "toolkit/standard_error.h"

int runProgram()
{
    const std::string commandLine = toolkit::commandLineText();
    if (commandLine.empty() && !toolkit::attended()) {
        toolkit::writeToStandardError(quenby::msg::usageWithoutDisplay());
        return toolkit::EXIT_USAGE;
    }
    Form1 form(commandLine);
    toolkit::guarded([&] { form.formLoad(); });
    form.window().show();
    return toolkit::runEventLoop();
}
