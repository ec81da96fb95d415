#include "app/toolkit.h"

#include "convert/failure.h"
#include "convert/messages.h"
#include "platform/platform.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace toolkit {
namespace {

std::string messageOf(const std::exception &failure)
{
    if (dynamic_cast<const quenby::Failure *>(&failure))
        return failure.what();
    if (dynamic_cast<const std::bad_alloc *>(&failure))
        return quenby::msg::unexpected("メモリが足りません");
    return quenby::msg::unexpected(failure.what());
}

} // namespace

void endProgram(int status)
{
    // The window and the sound device are still alive here; running static
    // destructors under them could only do harm, so the process just ends.
    std::fflush(nullptr);
    std::_Exit(status);
}

void failAndEnd(const std::exception &failure)
{
    const std::string message = messageOf(failure);
    if (!platform::unattendedMessages())
        std::fprintf(stderr, "%s\n", message.c_str());
    platform::MsgBox(QString::fromUtf8(message));
    endProgram(EXIT_FAILED);
}

std::string commandLineText(int argc, char **argv)
{
    std::string text;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            text += ' ';
        text += argv[i];
    }
    return text;
}

} // namespace toolkit
