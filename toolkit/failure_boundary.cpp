#include "toolkit/failure_boundary.h"

#include "convert/failure.h"
#include "convert/messages.h"
#include "toolkit/toolkit.h"

#include <cstdio>
#include <new>

namespace toolkit {
namespace {
int openReports = 0;
}

std::string failureMessage(const std::exception &failure)
{
    if (dynamic_cast<const quenby::Failure *>(&failure))
        return failure.what();
    if (dynamic_cast<const std::bad_alloc *>(&failure))
        return quenby::msg::unexpected("メモリが足りません");
    return quenby::msg::unexpected(failure.what());
}

std::string unknownFailureMessage()
{
    return quenby::msg::unexpected(std::exception().what());
}

void reportFailure(const std::string &message)
{
    // Written whole: a byte the message quotes must not cut it short.
    std::fwrite(message.data(), 1, message.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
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
