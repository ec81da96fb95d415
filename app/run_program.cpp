#include "app/run_program.h"

#include "app/form1.h"
#include "convert/messages.h"

#include <cstdio>
#include <memory>

int runProgram()
{
    const std::string commandLine = toolkit::commandLineText();
    if (commandLine.empty() && !toolkit::attended()) {
        const std::string usage = quenby::msg::usageWithoutDisplay();
        std::fprintf(stderr, "%s\n", usage.c_str());
        return toolkit::EXIT_USAGE;
    }
    // Building the window can fail as any handler can, and ends the same way.
    std::unique_ptr<Form1> form;
    toolkit::guarded([&] {
        form = std::make_unique<Form1>(commandLine);
        form->formLoad();
        form->window().show();
    });
    return toolkit::runEventLoop();
}
