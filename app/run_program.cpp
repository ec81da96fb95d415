#include "app/run_program.h"

#include "app/form1.h"
#include "convert/messages.h"

#include <cstdio>

int runProgram()
{
    const std::string commandLine = toolkit::commandLineText();
    if (commandLine.empty() && !toolkit::attended()) {
        const std::string usage = quenby::msg::usageWithoutDisplay();
        std::fprintf(stderr, "%s\n", usage.c_str());
        return toolkit::EXIT_USAGE;
    }
    Form1 form(commandLine);
    toolkit::guarded([&] { form.formLoad(); });
    form.window().show();
    return toolkit::runEventLoop();
}
