/*
 * Each conversion calls the system twice: once without a buffer for the length, then again to fill
 * a string of exactly that length. Empty input returns before either call, since the system
 * rejects a zero length. Cutting to a byte limit calls nothing and looks only at the bytes around
 * the cut.
 */
#include "platform/windows/wide_text.h"

#include "platform/windows/platform_calls.h"

#include <climits>

namespace platform {
namespace {

int lengthOf(std::size_t size)
{
    // The conversions count in int; texts beyond that are cut, as no control
    // of the system could show them anyway.
    return size > INT_MAX ? INT_MAX : static_cast<int>(size);
}

bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::wstring widen(std::string_view utf8)
{
    const int in = lengthOf(utf8.size());
    if (in == 0)
        return {};
    const int out = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), in, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(out), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), in, wide.data(), out);
    return wide;
}

std::string narrow(std::wstring_view utf16)
{
    const int in = lengthOf(utf16.size());
    if (in == 0)
        return {};
    const int out = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), in, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(out), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), in, bytes.data(), out, nullptr, nullptr);
    return bytes;
}

std::string_view utf8Prefix(std::string_view utf8, std::size_t limit)
{
    if (utf8.size() <= limit)
        return utf8;
    std::size_t end = limit;
    // utf8[end] is the first byte left out; a continuation byte there means the cut splits a
    // character. For 地 (three bytes) and limit 2, end goes 2, 1, 0 and nothing is kept.
    while (end > 0 && isContinuation(utf8[end]))
        --end;
    return utf8.substr(0, end);
}

} // namespace platform
