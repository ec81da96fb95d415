// The system calls of the window's logic on Windows: the real user32, gdi32,
// shell32 and winmm functions from the system's own headers, which also give
// the message and flag constants as macros; a thin wrapper here where the
// logic's reading of a call would lose something.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// After windows.h, which these need.
#include <mmsystem.h>
#include <shellapi.h>

namespace platform {

using ::BOOL;
using ::HDC;
using ::HDROP;
using ::HWND;
using ::MSG;
using ::UINT;

using ::BitBlt;
using ::DragAcceptFiles;
using ::DragFinish;
using ::ReleaseCapture;
using ::SendMessageA;

// Asks DragQueryFileA for the number of names in a drop instead of a name.
inline constexpr UINT DRAG_QUERY_COUNT = 0xFFFFFFFFu;
// The block-copy operation the panel is painted with; its ternary index 0xCC
// is the plain copy of the source.
inline constexpr DWORD ROP_SOURCE_COPY = 0x00CC2202u;

// PeekMessageA, except that it never hands WM_QUIT to a caller that asked for
// another message: a filtered peek takes the quit out of the queue like any
// other message, and the caller would drop it. It is put back for the event
// loop, which ends the program on it; the record is left as it was.
BOOL PeekMessageA(MSG *msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);

// DragQueryFileA with the same contract, but the name comes as UTF-8 whatever
// the system's ANSI code page, so that every name reaches the conversion
// whole: the count for DRAG_QUERY_COUNT; the name's length in bytes for no
// buffer; otherwise at most size - 1 bytes of the name, never a character
// cut in two, and a zero byte, giving the number of bytes copied.
UINT DragQueryFileA(HDROP drop, UINT index, char *buffer, UINT size);

// sndPlaySoundA, except that a sound named without a folder is found in the
// working folder and then beside the program, and the system is handed its
// full path (see sound_lookup.h); the name is UTF-8.
BOOL sndPlaySoundA(const char *name, UINT flags);

// The drop handle a WM_DROPFILES record carries.
inline HDROP dropHandleOf(const MSG &msg)
{
    return reinterpret_cast<HDROP>(msg.wParam);
}

} // namespace platform
