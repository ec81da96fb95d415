#include "toolkit/standard_error.h"

#include <cstdio>

namespace toolkit {

// UTF-8, as the program's own starters and tests read it; the C library's
// text mode makes the line end CR LF.
void writeToStandardError(const std::string &message)
{
    std::fwrite(message.data(), 1, message.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

} // namespace toolkit
