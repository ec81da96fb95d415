#include "toolkit/locale_text.h"

#include "util/utf8.h"

#include <cerrno>
#include <iconv.h>
#include <strings.h>

namespace toolkit {
namespace {

std::string hex(unsigned long value, int digits)
{
    static const char digitsOf[] = "0123456789ABCDEF";
    std::string text;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        text += digitsOf[(value >> shift) & 0xF];
    return text;
}

// Converted text, grown piece by piece through one conversion whose shift
// state (ISO-2022-JP and the like) runs on from piece to piece.
class Converter {
  public:
    explicit Converter(iconv_t conversion) : conversion(conversion) {}
    ~Converter() { iconv_close(conversion); }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    // False, with nothing written, where the set has no form for the piece.
    bool put(std::string_view piece)
    {
        char buffer[64];
        auto *in = const_cast<char *>(piece.data());
        std::size_t inLeft = piece.size();
        char *out = buffer;
        std::size_t outLeft = sizeof buffer;
        // A character the set lacks stops the conversion before it: the
        // shift state stays that of the text so far, and is not reset.
        if (iconv(conversion, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
            return false;
        text.append(buffer, out);
        return true;
    }

    // Back to the initial shift state, so that what follows reads as ASCII.
    std::string finish()
    {
        char buffer[16];
        char *out = buffer;
        std::size_t outLeft = sizeof buffer;
        iconv(conversion, nullptr, nullptr, &out, &outLeft);
        text.append(buffer, out);
        return std::move(text);
    }

  private:
    iconv_t conversion;
    std::string text;
};

bool keepsUtf8(const std::string &set)
{
    return set.empty() || strcasecmp(set.c_str(), "UTF-8") == 0 || strcasecmp(set.c_str(), "UTF8") == 0 ||
           set == "ANSI_X3.4-1968" || strcasecmp(set.c_str(), "ASCII") == 0 ||
           strcasecmp(set.c_str(), "US-ASCII") == 0;
}

} // namespace

std::string inCharacterSet(std::string_view utf8, const std::string &characterSet)
{
    if (keepsUtf8(characterSet))
        return std::string(utf8);
    const iconv_t conversion = iconv_open(characterSet.c_str(), "UTF-8");
    if (conversion == reinterpret_cast<iconv_t>(-1))
        return std::string(utf8);
    Converter converter(conversion);
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t length = utf8::characterLength(utf8, at);
        std::string escape;
        if (length == 0) {
            escape = "\\x" + hex(static_cast<unsigned char>(utf8[at]), 2);
        } else if (!converter.put(utf8.substr(at, length))) {
            const char32_t point = utf8::codePoint(utf8, at, length);
            escape = point > 0xFFFF ? "\\U" + hex(point, 8) : "\\u" + hex(point, 4);
        }
        for (const char ch : escape)
            converter.put(std::string_view(&ch, 1));
        at += length == 0 ? 1 : length;
    }
    return converter.finish();
}

} // namespace toolkit
