/*
 * Maps 1-based positions onto string_view's 0-based offsets; the substrings are views into the
 * caller's bytes.
 */
#include "convert/text_ops.h"

#include <cassert>

namespace quenby {

Pos findFrom(std::string_view text, Pos start, char ch)
{
    // A failed search's 0 passed back as `start` gives 0 again.
    if (start < 1 || static_cast<std::size_t>(start) > text.size())
        return 0;
    const std::size_t at = text.find(ch, static_cast<std::size_t>(start - 1));
    return at == std::string_view::npos ? 0 : static_cast<Pos>(at) + 1;
}

std::string_view substring(std::string_view text, Pos start, Pos length)
{
    assert(start >= 1 && length >= 0);
    if (static_cast<std::size_t>(start) > text.size())
        return {};
    // substr cuts an overlong length: "abcd", 3, 9 gives "cd".
    return text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length));
}

std::string_view substringToEnd(std::string_view text, Pos start)
{
    // After a final separator nothing is left: "ab," from 4 is empty.
    if (static_cast<std::size_t>(start) > text.size())
        return {};
    return text.substr(static_cast<std::size_t>(start - 1));
}

} // namespace quenby
