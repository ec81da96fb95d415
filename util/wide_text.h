// Text between the program's UTF-8 and the UTF-16 of the Windows calls: the
// one conversion every part of the Windows build and its tests uses.
#pragma once

#include <string>
#include <string_view>

namespace wideText {

// Bytes that are not UTF-8 become U+FFFD each.
std::wstring widen(std::string_view utf8);
// A lone surrogate becomes U+FFFD.
std::string narrow(std::wstring_view utf16);

// The same as widen, but false, with the system's last error set, for bytes
// that are not UTF-8: a path with U+FFFD in it would name another file.
bool widenExactly(std::string_view utf8, std::wstring &utf16);

} // namespace wideText
