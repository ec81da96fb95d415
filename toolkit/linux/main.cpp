// The program's entry on Linux. It decides, before any toolkit library is
// loaded, whether a person sees a screen: then it loads the window module and
// hands it the run; otherwise the same window logic runs here on the binding
// for runs without a person, which ends at once with its page.
#include "app/program_texts.h"
#include "app/run_program.h"
#include "toolkit/headless/headless_binding.h"
#include "toolkit/linux/command_line.h"
#include "toolkit/linux/screen_choice.h"
#include "toolkit/linux/window_module.h"
#include "toolkit/standard_error.h"

#include <csignal>
#include <cstdlib>
#include <string>

namespace {

void note(const std::string &text)
{
    toolkit::writeToStandardError(text);
}

} // namespace

int main(int argc, char **argv)
{
    using namespace toolkit;
    // A failure's message on a standard error nobody reads any more must not
    // turn the failure's status into death by a signal.
    std::signal(SIGPIPE, SIG_IGN);
    const screen::Choice choice = screen::chooseScreen(linux_start::toolkitStartsInChild);
    if (choice.attended) {
        std::string why;
        if (const linux_start::WindowMain window = linux_start::loadWindowModule(why)) {
            const char *chosen = std::getenv("QT_QPA_PLATFORM");
            // Wayland alone is left to the toolkit, which finds its own way there.
            if (!(chosen && *chosen) && choice.platform != "wayland")
                ::setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
            const QuenbyWindowStart start{screen::closeDisplayProbe, false};
            return window(argc, argv, &start);
        }
        note(quenby::msg::windowModuleMissing(why));
    } else if (choice.unreachable) {
        note(quenby::msg::runsWithoutWindowNote());
    }
    screen::closeDisplayProbe();
    headless::setCommandLine(linux_start::commandLineOf(argc, argv));
    return runProgram();
}
