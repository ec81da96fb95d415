// The user's locale on a POSIX system: the character set it names, and
// outside text read in it.
#include "convert/locale.h"
#include "util/utf8.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <string_view>

namespace quenby::sys {

std::string localeCharacterSet()
{
    // A locale object of its own: the program's global locale is left as it is.
    const locale_t locale = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return {};
    std::string set = ::nl_langinfo_l(CODESET, locale);
    ::freelocale(locale);
    return set;
}

namespace {

// A conversion from the locale's character set, closed when it goes.
struct FromLocale {
    iconv_t conversion = ::iconv_open("UTF-8", localeCharacterSet().c_str());
    FromLocale() = default;
    ~FromLocale()
    {
        if (opened())
            ::iconv_close(conversion);
    }
    FromLocale(const FromLocale &) = delete;
    FromLocale &operator=(const FromLocale &) = delete;
    bool opened() const { return conversion != reinterpret_cast<iconv_t>(-1); }

    // Converts the one character that begins `bytes` onto `text`; its length
    // in bytes, or 0 where `bytes` begin no character of the set.
    std::size_t character(std::string_view bytes, std::string &text)
    {
        char buffer[32];
        for (std::size_t length = 1; length <= std::min(bytes.size(), std::size_t{MB_LEN_MAX}); ++length) {
            auto *in = const_cast<char *>(bytes.data());
            std::size_t inLeft = length;
            char *out = buffer;
            std::size_t outLeft = sizeof buffer;
            if (::iconv(conversion, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1) &&
                inLeft == 0) {
                text.append(buffer, out);
                return length;
            }
            // Only a character cut short may go on with one byte more.
            if (errno != EINVAL)
                return 0;
        }
        return 0;
    }
};

} // namespace

std::string asMessageText(const std::string &bytes)
{
    bool isUtf8 = true;
    for (std::size_t at = 0, length = 0; isUtf8 && at < bytes.size(); at += length)
        isUtf8 = (length = utf8::characterLength(bytes, at)) != 0;
    if (isUtf8)
        return bytes;
    FromLocale conversion;
    if (!conversion.opened())
        return bytes;
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = conversion.character(std::string_view(bytes).substr(at), text);
        // Bytes that are not the locale's text stay bytes, shown as such. A
        // byte from 0x80 to 0x9F that is a character on its own is a control
        // to an 8-bit terminal, whatever the set reads it as (Latin-1 a C1
        // control, KOI8-R a sign): such names are shown as bytes too, never
        // handed on. Inside a character of several bytes (Shift_JIS, GBK) it
        // is part of that character, which alone decides what is shown.
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (length == 0 || (length == 1 && byte >= 0x80 && byte <= 0x9F))
            return bytes;
        at += length;
    }
    return text;
}

} // namespace quenby::sys
