/*
 * Turns an exception into message text, writes it to standard error, shows a box if attended, and
 * for failAndEnd() ends the program once that box closes.
 */
#include "toolkit/failure_boundary.h"

#include "convert/failure.h"
#include "convert/messages.h"
#include "toolkit/standard_error.h"
#include "toolkit/toolkit.h"

#include <new>

namespace toolkit {
namespace {
// A count, not a flag: a handler run from the box's event loop may report too, and closing the
// inner box must leave 1, not 0.
int openReports = 0;
}

std::string failureMessage(const std::exception &failure)
{
    if (const auto *named = dynamic_cast<const quenby::Failure *>(&failure))
        return quenby::msg::failureText(*named);
    if (dynamic_cast<const std::bad_alloc *>(&failure))
        return quenby::msg::unexpectedOutOfMemory();
    return quenby::msg::unexpected(failure.what());
}

std::string unknownFailureMessage()
{
    // The thrown object has no what() to ask, so a plain std::exception supplies the library's
    // generic text.
    return quenby::msg::unexpected(std::exception().what());
}

void reportFailure(const std::string &message)
{
    writeToStandardError(message);
    if (!attended())
        return;
    ++openReports;
    messageBox(message);
    --openReports;
}

bool reportingFailure()
{
    return openReports > 0;
}

void failAndEnd(const std::string &message)
{
    reportFailure(message);
    endProgram(EXIT_FAILED);
}

} // namespace toolkit
