// Text between the program's UTF-8 and the system's UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Bytes that are not UTF-8 become U+FFFD each.
std::wstring widen(std::string_view utf8);
// A lone surrogate becomes U+FFFD.
std::string narrow(std::wstring_view utf16);

// The longest beginning of `utf8` of at most `limit` bytes that does not end
// inside a character.
std::string_view utf8Prefix(std::string_view utf8, std::size_t limit);

} // namespace platform
