// Placeholder until this concern is built.
#include "platform/platform.h"
namespace platform {
BOOL BitBlt(QImage *, int, int, int, int, const QImage *, int, int, std::uint32_t) { return 0; }
}
