/*
 * Peeks for messages in a filter range, holding back a quit outside it without losing it.
 */
#include "platform/windows/platform_calls.h"

namespace platform {

BOOL PeekMessageA(MSG *msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags)
{
    MSG taken{};
    const BOOL found = ::PeekMessageA(&taken, hwnd, filterMin, filterMax, removeFlags);
    if (!found)
        return FALSE;
    // Windows returns WM_QUIT whatever the filter; 0 and 0 mean no filter.
    const bool askedForQuit =
        (filterMin == 0 && filterMax == 0) || (filterMin <= WM_QUIT && WM_QUIT <= filterMax);
    if (taken.message == WM_QUIT && !askedForQuit) {
        // A removing peek has consumed the quit, so it is posted again with its exit code.
        if (removeFlags & PM_REMOVE)
            PostQuitMessage(static_cast<int>(taken.wParam));
        return FALSE;
    }
    *msg = taken;
    return TRUE;
}

} // namespace platform
