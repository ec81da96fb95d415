// The names of a drop. The ANSI form of the query gives "?" for every
// character outside the system's code page, so the wide form is asked and its
// answer handed on as UTF-8.
#include "platform/windows/platform_calls.h"
#include "util/utf8.h"
#include "util/wide_text.h"

#include <cstring>
#include <string>

namespace platform {

UINT DragQueryFileA(HDROP drop, UINT index, char *buffer, UINT size)
{
    if (index == DRAG_QUERY_COUNT)
        return ::DragQueryFileW(drop, index, nullptr, 0);
    const UINT length = ::DragQueryFileW(drop, index, nullptr, 0);
    if (length == 0)
        return 0;
    std::wstring wide(length + 1, L'\0');
    wide.resize(::DragQueryFileW(drop, index, wide.data(), length + 1));
    const std::string name = wideText::narrow(wide);
    if (!buffer)
        return static_cast<UINT>(name.size());
    if (size == 0)
        return 0;
    const std::string_view copied = utf8::prefix(name, size - 1);
    std::memcpy(buffer, copied.data(), copied.size());
    buffer[copied.size()] = '\0';
    return static_cast<UINT>(copied.size());
}

} // namespace platform
