// Message boxes: the system's own, with one OK button and no icon under the
// application title. Where nobody can see the screen the prompt goes to
// standard error instead, when there is one.
#include "convert/messages.h"
#include "toolkit/standard_error.h"
#include "toolkit/win32/window.h"
#include "util/wide_text.h"

namespace toolkit {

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
