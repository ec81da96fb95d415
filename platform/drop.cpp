// Placeholder until this concern is built.
#include "platform/platform.h"
namespace platform {
void DragAcceptFiles(HWND, BOOL) {}
BOOL PeekMessageA(MSG *, HWND, UINT, UINT, UINT) { return 0; }
UINT DragQueryFileA(HDROP, UINT, char *, UINT) { return 0; }
void DragFinish(HDROP) {}
}
