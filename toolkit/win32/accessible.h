// What assistive technology meets on the window through the system's
// accessibility interface (the accessible objects a control gives for
// WM_GETOBJECT): a control the program named keeps the system's own account
// of it under its name and description, and a picture adds the hot areas it
// exposed as push buttons, whose default action does what a click does, and
// the words it shows as text to read. The accessibility library is loaded
// only when a tool first asks, so a run nobody reads never loads it.
#pragma once

#include "toolkit/toolkit.h"

#include <windows.h>

#include <vector>

namespace toolkit::win32 {

// A part of a picture that assistive technology meets as an element of its own.
struct SpokenPart {
    enum class Kind { Button, Text };
    Kind kind;
    Spoken spoken;
    Rect where; // in the picture's logical pixels
};

// What a child control tells about itself.
struct SpokenControl {
    HWND hwnd = nullptr;
    // Empty fields leave the system's own.
    Spoken self;
    std::vector<SpokenPart> parts;
    // Device pixels to a logical one.
    int scale = 1;
    // Posted to `hwnd` with the part's index for the default action of a
    // button part, so that it runs as a click does, outside the tool's call.
    UINT pressMessage = 0;
};

// Whether `message` asks `hwnd` for its client area's accessible object.
bool asksForAccessibleObject(UINT message, LPARAM lParam);

// The answer to that WM_GETOBJECT; 0, which leaves the question to the
// system, where the accessibility library cannot be had.
LRESULT accessibleObjectFor(const SpokenControl &control, WPARAM wParam);

} // namespace toolkit::win32
