// The system calls of the window's logic on Linux: stand-ins built on Qt and
// SDL2 for window moving, block copies, sounds and file drops. The handle
// types are this program's own small integers; a device context is the image
// a picture box keeps behind it.
#pragma once

#include <cstdint>

class QImage;

namespace platform {

using BOOL = std::int32_t;
using UINT = std::uint32_t;
using DWORD = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using HWND = std::uint32_t;  // a top-level window's id
using HDROP = std::uint32_t; // a drop handle that owns the dropped names
using HDC = QImage *;        // the image that is drawn into

// One queued notification, in the record layout the window keeps it in.
struct MSG {
    HWND hwnd = 0;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    std::int32_t ptX = 0;
    std::int32_t ptY = 0;
};

// The drop handle that a WM_DROPFILES notification carries.
inline HDROP dropHandleOf(const MSG &msg)
{
    return static_cast<HDROP>(msg.wParam);
}

// DragQueryFileA's index that asks for the number of names.
inline constexpr UINT DRAG_QUERY_COUNT = 0xFFFFFFFFu;
// The block-copy operation the panel is painted with; its ternary index 0xCC
// is the plain copy of the source.
inline constexpr DWORD ROP_SOURCE_COPY = 0x00CC2202u;

// Window moving (window_move.cpp). SendMessageA with WM_NCLBUTTONDOWN and
// HTCAPTION moves the window with the pointer until the left button is up.
BOOL ReleaseCapture();
LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Block copy between two device contexts (blit.cpp).
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop);

// Sounds (sound.cpp): the name is looked up in the current folder, then the
// program's folder, then the installed data folder; unknown names ring the bell.
BOOL sndPlaySoundA(const char *name, UINT flags);

// File drops (drop.cpp).
void DragAcceptFiles(HWND hwnd, BOOL accept);
BOOL PeekMessageA(MSG *msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
UINT DragQueryFileA(HDROP drop, UINT index, char *buffer, UINT size);
void DragFinish(HDROP drop);

} // namespace platform

// Where the system's headers make them macros, these are used unqualified.
inline constexpr platform::UINT WM_NCLBUTTONDOWN = 0x00A1;
inline constexpr platform::WPARAM HTCAPTION = 2;
inline constexpr platform::UINT WM_DROPFILES = 0x0233;
inline constexpr platform::UINT PM_REMOVE = 0x0001;
inline constexpr platform::UINT SND_SYNC = 0x0000;
inline constexpr platform::UINT SND_ASYNC = 0x0001;
