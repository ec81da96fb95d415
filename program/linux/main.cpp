// The program's entry on Linux, the launcher: it loads no toolkit library.
// Where a person may see a screen, it runs the window in a child process and
// bounds what the window does (program/linux/window_supervisor.h); otherwise,
// and where no screen could be used, the same window logic runs here on the
// binding for runs without a person, which ends at once with its page.
#include "app/program_texts.h"
#include "app/run_program.h"
#include "program/linux/screen_choice.h"
#include "program/linux/window_supervisor.h"
#include "toolkit/headless/headless_binding.h"
#include "toolkit/linux/command_line.h"
#include "toolkit/standard_error.h"

#include <csignal>

int main(int argc, char **argv)
{
    using namespace launcher;
    using namespace toolkit;
    // A failure's message on a standard error nobody reads any more, or a
    // write past the file-size limit, must not turn the failure's status into
    // death by a signal: each is an error with its message.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    const screen::Choice choice = screen::chooseScreen(screen::desktopOfThisProcess());
    bool noted = false;
    if (!choice.platforms.empty()) {
        const WindowRun window = runWindow(choice.platforms, argc, argv);
        switch (window.end) {
        case WindowRun::End::Status:
            return window.value;
        case WindowRun::End::Signal:
            endBySignal(window.value);
        case WindowRun::End::Unshown:
            writeToStandardError(quenby::msg::runsWithoutWindowNote());
            return window.value;
        case WindowRun::End::NoModule:
            writeToStandardError(quenby::msg::windowModuleMissing(window.why));
            noted = true;
            break;
        case WindowRun::End::NoScreen:
            break;
        }
    }
    if (choice.named && !noted)
        writeToStandardError(quenby::msg::runsWithoutWindowNote());
    headless::setCommandLine(linux_start::commandLineOf(argc, argv));
    return runProgram();
}
