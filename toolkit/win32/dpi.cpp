/*
 * Finds the DPI that applies to a window or to the system and turns it into a whole scale factor.
 * The lookup falls from the window's DPI to the system's and then to the screen's device
 * capabilities, moving on whenever a step is unavailable or yields 0.
 */
#include "toolkit/win32/dpi.h"

namespace toolkit::win32 {
namespace {

// Looked up rather than imported: the program still starts on systems that
// lack them.
template <typename Function> Function userFunction(const char *name)
{
    return reinterpret_cast<Function>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

UINT screenDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : BASE_DPI;
}

} // namespace

int wholeScaleFor(UINT dpi)
{
    // Adding half of 96 before the integer division rounds to nearest: 143 gives 191 / 96 = 1, 144
    // gives 192 / 96 = 2.
    const int scale = static_cast<int>((dpi + BASE_DPI / 2) / BASE_DPI);
    return scale < 1 ? 1 : scale;
}

UINT dpiOfWindow(HWND hwnd)
{
    static const auto forWindow = userFunction<UINT(WINAPI *)(HWND)>("GetDpiForWindow");
    const UINT dpi = forWindow ? forWindow(hwnd) : 0;
    return dpi ? dpi : systemDpi();
}

UINT systemDpi()
{
    static const auto forSystem = userFunction<UINT(WINAPI *)()>("GetDpiForSystem");
    const UINT dpi = forSystem ? forSystem() : 0;
    return dpi ? dpi : screenDpi();
}

} // namespace toolkit::win32
