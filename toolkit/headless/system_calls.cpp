// The system calls of the window's logic where there is no window: no
// capture to release, no window to move, no image to copy into, no sound
// service and no drop that could ever come.
#include "platform/platform.h"

namespace platform {

BOOL ReleaseCapture()
{
    return 1;
}

LRESULT SendMessageA(HWND, UINT, WPARAM, LPARAM)
{
    return 0;
}

BOOL BitBlt(HDC, int, int, int, int, HDC, int, int, DWORD)
{
    return 0;
}

BOOL sndPlaySoundA(const char *, UINT)
{
    return 0;
}

void DragAcceptFiles(HWND, BOOL) {}

BOOL PeekMessageA(MSG *, HWND, UINT, UINT, UINT)
{
    return 0;
}

UINT DragQueryFileA(HDROP, UINT, char *, UINT)
{
    return 0;
}

void DragFinish(HDROP) {}

} // namespace platform
