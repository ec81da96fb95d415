// What the Linux stand-ins and the Qt binding share about top-level windows:
// their handles, and the task-bar state the desktop is asked for.
#pragma once

#include "platform/platform.h"

class QWidget;

namespace platform {

// A top-level widget's handle and back (handles.cpp).
HWND hwndOf(QWidget *window);
QWidget *windowOf(HWND hwnd);

// Keeps a top-level window off the task bar except while it is minimized,
// when the task bar is the way back to it (taskbar.cpp); call it before the
// window is first shown. It leaves the native window to be made when the
// window is shown. Where the desktop has no such state it does nothing.
void hideTaskBarButton(QWidget *window);

} // namespace platform
