// Text in the character set of the user's locale, for what is written to a
// terminal (POSIX systems).
#pragma once

#include <string>
#include <string_view>

namespace toolkit {

// `utf8` in `characterSet`, the locale's as sys::localeCharacterSet gives it.
// A character the set cannot show becomes \uXXXX (\UXXXXXXXX beyond
// U+FFFF), a byte that is no part of UTF-8 becomes \xHH. UTF-8 stays as it
// is, and so does text for the C locale's ASCII, which is what a locale that
// names no character set reads; so does text for a set the system cannot
// convert to.
std::string inCharacterSet(std::string_view utf8, const std::string &characterSet);

} // namespace toolkit
