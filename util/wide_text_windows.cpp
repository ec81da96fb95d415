/*
 * Each conversion calls the system twice, first without a buffer to learn the length, then to fill
 * a string of that length. Both widening functions go through widenWith and differ only in the
 * flag.
 */
#include "util/wide_text.h"

#include <climits>
#include <windows.h>

namespace wideText {
namespace {

int lengthOf(std::size_t size)
{
    // The conversions count in int; texts beyond that are cut, as no control
    // of the system could show them anyway.
    return size > INT_MAX ? INT_MAX : static_cast<int>(size);
}

bool widenWith(DWORD flags, std::string_view utf8, std::wstring &utf16)
{
    utf16.clear();
    const int in = lengthOf(utf8.size());
    // The system call rejects a length of zero, so empty text succeeds here without it.
    if (in == 0)
        return true;
    const int out = MultiByteToWideChar(CP_UTF8, flags, utf8.data(), in, nullptr, 0);
    // Under MB_ERR_INVALID_CHARS malformed bytes end here, with utf16 left empty.
    if (out <= 0)
        return false;
    utf16.resize(static_cast<std::size_t>(out));
    MultiByteToWideChar(CP_UTF8, flags, utf8.data(), in, utf16.data(), out);
    return true;
}

} // namespace

std::wstring widen(std::string_view utf8)
{
    std::wstring utf16;
    widenWith(0, utf8, utf16);
    return utf16;
}

bool widenExactly(std::string_view utf8, std::wstring &utf16)
{
    return widenWith(MB_ERR_INVALID_CHARS, utf8, utf16);
}

std::string narrow(std::wstring_view utf16)
{
    const int in = lengthOf(utf16.size());
    if (in == 0)
        return {};
    const int out = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), in, nullptr, 0, nullptr, nullptr);
    // Counted in bytes, without a terminator: the single unit U+20AC gives 3.
    std::string bytes(static_cast<std::size_t>(out), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), in, bytes.data(), out, nullptr, nullptr);
    return bytes;
}

} // namespace wideText
