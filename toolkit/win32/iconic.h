// What brings the minimized window back. It has no task-bar button, so where
// the system shows it minimized (a strip at the bottom of the desktop) the
// strip itself must restore it: a press on it does, as a task-bar button
// would; the system's own restore (SC_RESTORE, SW_RESTORE) works as ever.
#pragma once

#include <windows.h>

namespace toolkit::win32 {

// Restores `hwnd` when it is minimized and `message` tells of a left press or
// double click on it; true when the message was taken.
bool restoreFromIconicClick(HWND hwnd, UINT message, LPARAM lParam);

} // namespace toolkit::win32
