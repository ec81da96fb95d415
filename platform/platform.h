// Stand-ins for the handful of system calls the window makes: window moving,
// block copies, sounds, file drops and message boxes, built on Qt and SDL2.
// The names and arguments are those the window code was written against; the
// handle types are this program's own small integers, not pointers.
#pragma once

#include <QString>
#include <cstdint>

class QImage;
class QWidget;

namespace platform {

using BOOL = std::int32_t;
using UINT = std::uint32_t;
using HWND = std::uint32_t;  // a top-level widget's window id
using HDROP = std::uint32_t; // a drop handle that owns the dropped names

// One queued notification, in the record layout the window keeps it in.
struct MSG {
    HWND hwnd = 0;
    UINT message = 0;
    std::uint32_t wParam = 0;
    std::uint32_t lParam = 0;
    std::uint32_t time = 0;
    std::int32_t ptX = 0;
    std::int32_t ptY = 0;
};

inline constexpr UINT WM_NCLBUTTONDOWN = 0xA1;
inline constexpr std::uint32_t HTCAPTION = 2;
inline constexpr UINT WM_DROPFILES = 0x233;
inline constexpr UINT PM_REMOVE = 1;
inline constexpr UINT DRAG_QUERY_COUNT = 0xFFFFFFFFu;
inline constexpr UINT SND_SYNC = 0;
inline constexpr UINT SND_ASYNC = 1;
// The block-copy operation the panel is painted with; its ternary index 0xCC
// is the plain copy of the source.
inline constexpr std::uint32_t ROP_SOURCE_COPY = 0x00CC2202u;

// Window handles: a top-level widget's id and back.
HWND hwndOf(QWidget *window);
QWidget *windowOf(HWND hwnd);

// Window moving (window_move.cpp). SendMessageA with WM_NCLBUTTONDOWN and
// HTCAPTION moves the window with the pointer until the left button is up.
void ReleaseCapture();
std::intptr_t SendMessageA(HWND hwnd, UINT message, std::uint32_t wParam, const std::int32_t *lParam);

// Keeps a top-level window off the task bar (taskbar.cpp); call it before the
// window is first shown. Where the desktop has no such state it does nothing.
void hideTaskBarButton(QWidget *window);

// Block copy between two images (blit.cpp); an image stands in for a device context.
BOOL BitBlt(QImage *dest, int x, int y, int width, int height, const QImage *src, int srcX, int srcY,
            std::uint32_t rop);

// Sounds (sound.cpp): the name is looked up in the current folder, then the
// program's folder, then the installed data folder; unknown names ring the bell.
BOOL sndPlaySoundA(const char *name, UINT flags);

// File drops (drop.cpp).
void DragAcceptFiles(HWND hwnd, BOOL accept);
BOOL PeekMessageA(MSG *msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
UINT DragQueryFileA(HDROP drop, UINT index, char *buffer, UINT size);
void DragFinish(HDROP drop);

// Modal message box (msgbox.cpp): one OK button, no icon, the application title.
void MsgBox(const QString &prompt);
// When set, message boxes only write their prompt to standard error and return
// as if OK were pressed: for runs with no display that nobody can click on.
void setUnattendedMessages(bool unattended);
bool unattendedMessages();

} // namespace platform
