// Where the characters of UTF-8 text begin and end, by the standard's table of
// well-formed byte sequences.
#pragma once

#include <cstddef>
#include <string_view>

namespace utf8 {

// The length of the well-formed character that begins at `at`, or 0 where the
// byte there begins none (a lone continuation byte, an overlong form, a
// surrogate, a code point past U+10FFFF, a character cut short).
std::size_t characterLength(std::string_view text, std::size_t at);

// The code point of the well-formed character of `length` bytes at `at`.
char32_t codePoint(std::string_view text, std::size_t at, std::size_t length);

// The longest beginning of `text` of at most `limit` bytes that does not end
// inside a character.
std::string_view prefix(std::string_view text, std::size_t limit);

} // namespace utf8
