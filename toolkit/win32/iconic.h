// What brings the minimized window back. It has no task-bar button, so where
// the system shows it minimized (a strip at the bottom of the desktop) the
// strip itself must restore it: a press on it does, as a task-bar button
// would; the system's own restore (SC_RESTORE, SW_RESTORE) works as ever.
// Where the window is handed to another system's window manager instead (Wine
// on a desktop of its own), there is no strip: the window has a task-bar
// button while it is minimized, and none while it is shown.
#pragma once

#include <windows.h>

namespace toolkit::win32 {

// Restores `hwnd` when it is minimized and `message` tells of a left press or
// double click on it; true when the message was taken.
bool restoreFromIconicClick(HWND hwnd, UINT message, LPARAM lParam);

// Follows the size and state of `hwnd`: minimized where nothing would bring
// it back, it gets a task-bar button, which it loses when it is shown again.
// True when the message was the binding's own and is taken.
bool followIconicState(HWND hwnd, UINT message, WPARAM wParam);

} // namespace toolkit::win32
