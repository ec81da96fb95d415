// Placeholder until this concern is built.
#include "platform/platform.h"
namespace platform {
void ReleaseCapture() {}
std::intptr_t SendMessageA(HWND, UINT, std::uint32_t, const std::int32_t *) { return 0; }
}
