#include "convert/display_text.h"

#include "convert/locale.h"
#include "util/utf8.h"

namespace quenby::msg {
namespace {

// Cuts fall between characters, not inside one, so that text in UTF-8 still
// decodes; a byte that is no part of a longer character is a place to cut too.
constexpr std::size_t longestCharacter = 4;

bool continuesCharacter(const std::string &text, std::size_t at)
{
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

std::size_t cutBackward(const std::string &text, std::size_t at)
{
    const std::size_t from = at;
    while (at > 0 && from - at < longestCharacter - 1 && continuesCharacter(text, at))
        --at;
    return at;
}

std::size_t cutForward(const std::string &text, std::size_t at)
{
    const std::size_t from = at;
    while (at - from < longestCharacter - 1 && continuesCharacter(text, at))
        ++at;
    return at;
}

std::string hex(unsigned value, int digits)
{
    static const char digitsOf[] = "0123456789ABCDEF";
    std::string text;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        text += digitsOf[(value >> shift) & 0xF];
    return text;
}

// A path of thousands of bytes would make a box taller than the screen; its
// beginning and its end, with the file's name, say which file it is.
std::string shortenedPath(const std::string &path)
{
    constexpr std::size_t head = 60;
    constexpr std::size_t tail = 120;
    if (path.size() <= head + tail + 20)
        return path;
    return path.substr(0, cutBackward(path, head)) + "…" + path.substr(cutForward(path, path.size() - tail));
}

} // namespace

// Long lines are cut so that a message box stays readable.
std::string excerpt(const std::string &text)
{
    constexpr std::size_t limit = 80;
    if (text.size() <= limit)
        return text;
    return text.substr(0, cutBackward(text, limit)) + "…";
}

// Controls become escapes that show what they are: \0, \t, \n, \r, \xHH for
// the other C0 bytes and DEL, \u0080 to \u009F for a C1 character. A byte
// that is no part of well-formed UTF-8 is \xHH too: passed on raw, 0x9B or
// 0x9D would act as a control on a terminal that reads bytes as Latin-1, and
// text after it might not decode at all. Everything else stays as it is.
std::string visible(const std::string &outside)
{
    const std::string text = sys::asMessageText(outside);
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (const std::size_t length = byte >= 0x80 ? utf8::characterLength(text, at) : 0) {
            const auto second = static_cast<unsigned char>(text[at + 1]);
            if (byte == 0xC2 && second <= 0x9F)
                shown += "\\u00" + hex(second, 2);
            else
                shown.append(text, at, length);
            at += length;
            continue;
        }
        if (byte == 0)
            shown += "\\0";
        else if (byte == '\t')
            shown += "\\t";
        else if (byte == '\n')
            shown += "\\n";
        else if (byte == '\r')
            shown += "\\r";
        else if (byte < 0x20 || byte >= 0x7F)
            shown += "\\x" + hex(byte, 2);
        else
            shown += static_cast<char>(byte);
        ++at;
    }
    return shown;
}

std::string quoted(const std::string &text)
{
    return "「" + visible(text) + "」";
}

std::string quotedPath(const std::string &path)
{
    return quoted(shortenedPath(path));
}

} // namespace quenby::msg
