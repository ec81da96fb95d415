#include "convert/locale.h"
#include "toolkit/locale_text.h"
#include "toolkit/standard_error.h"

#include <cstdio>

namespace toolkit {

void writeToStandardError(const std::string &message)
{
    const std::string text = inCharacterSet(message, quenby::sys::localeCharacterSet());
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

} // namespace toolkit
