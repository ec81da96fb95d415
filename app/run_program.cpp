#include "app/run_program.h"

#include "app/form1.h"
#include "app/program_texts.h"
#include "toolkit/standard_error.h"

#include <memory>

int runProgram()
{
    const std::string commandLine = toolkit::commandLineText();
    if (commandLine.empty() && !toolkit::attended()) {
        toolkit::writeToStandardError(quenby::msg::usageWithoutDisplay());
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
