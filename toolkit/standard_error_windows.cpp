#include "toolkit/standard_error.h"

#include <windows.h>

namespace toolkit {
namespace {

// A GUI program's standard error is no handle at all unless its starter
// gave it one.
HANDLE standardError()
{
    const HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || GetFileType(handle) == FILE_TYPE_UNKNOWN)
        return nullptr;
    return handle;
}

} // namespace

// UTF-8, as the program's starters and tests read it, with the system's line end.
void writeToStandardError(const std::string &message)
{
    const HANDLE handle = standardError();
    if (!handle)
        return;
    const std::string line = message + "\r\n";
    DWORD written = 0;
    WriteFile(handle, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

} // namespace toolkit
