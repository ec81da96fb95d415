// Message boxes: the system's own, with one OK button and no icon under the
// application title. Where nobody can see the screen the prompt goes to
// standard error instead, when there is one.
#include "convert/messages.h"
#include "toolkit/win32/window.h"
#include "util/wide_text.h"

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

void writeToStandardError(const std::string &prompt)
{
    const HANDLE handle = standardError();
    if (!handle)
        return;
    const std::string line = prompt + "\r\n";
    DWORD written = 0;
    WriteFile(handle, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

} // namespace

bool attended()
{
    // A service's window station has no screen: a box there would wait for
    // ever. Wine always has one.
    USEROBJECTFLAGS flags{};
    if (!GetUserObjectInformationW(GetProcessWindowStation(), UOI_FLAGS, &flags, sizeof flags, nullptr))
        return true;
    return (flags.dwFlags & WSF_VISIBLE) != 0;
}

void messageBox(const std::string &prompt)
{
    if (!attended()) {
        writeToStandardError(prompt);
        return;
    }
    // Before the window is first shown the box stands alone, so that it gets
    // a task-bar button and cannot be lost behind other windows.
    win32::Win32Window *window = win32::theWindow();
    const HWND owner = window && IsWindowVisible(window->handle()) ? window->handle() : nullptr;
    MessageBoxW(owner, wideText::widen(prompt).c_str(),
                wideText::widen(quenby::msg::APPLICATION_TITLE).c_str(), MB_OK);
}

} // namespace toolkit
