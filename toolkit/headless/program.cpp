// The life of a run without a person: its command line, the yield that runs
// the next tick at once, its messages on standard error and its end.
#include "toolkit/failure_boundary.h"
#include "toolkit/headless/headless_binding.h"
#include "toolkit/headless/schedule.h"
#include "toolkit/standard_error.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace toolkit {
namespace {

std::string &commandLine()
{
    static std::string text;
    return text;
}

} // namespace

void headless::setCommandLine(std::string text)
{
    commandLine() = std::move(text);
}

std::string commandLineText()
{
    return commandLine();
}

bool attended()
{
    return false;
}

void messageBox(const std::string &prompt)
{
    // Nobody sees a box, so its prompt goes where somebody may read it.
    writeToStandardError(prompt);
}

void yieldToPendingEvents()
{
    // No drop, key or click can come without a person: only a tick can.
    headless::ScheduledTimer *next = headless::ScheduledTimer::next();
    if (next == nullptr)
        throw std::logic_error("nothing is left that could end the run");
    next->tick();
}

int runEventLoop()
{
    for (;;)
        guarded(yieldToPendingEvents);
}

void endProgram(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace toolkit
