// The window's scale on a high-DPI monitor. The program declares itself
// aware of each monitor's DPI, so the system stretches nothing and every size
// it is told is in device pixels; the window's own sizes are the desktop's
// logical pixels (96 to the inch). Pixel art stays crisp only at a whole
// factor, so the scale is the whole number nearest to dpi / 96, a half
// rounded up (150 % gives 2), never below 1.
#pragma once

#include <windows.h>

namespace toolkit::win32 {

inline constexpr UINT BASE_DPI = 96;

int wholeScaleFor(UINT dpi);

// The DPI of the monitor `hwnd` is on, or the system's when the system cannot
// tell one monitor from another (before Windows 10 1607).
UINT dpiOfWindow(HWND hwnd);
// The DPI of the primary monitor, where a new window is first placed.
UINT systemDpi();

} // namespace toolkit::win32
