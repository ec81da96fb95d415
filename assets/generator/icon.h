// Paints the window icon, a small coffee grinder on a transparent ground, at
// 32 x 32 or any other size.
#pragma once

#include <QImage>

namespace icon {

inline constexpr int kSize = 32;

// Each pixel is either fully opaque or fully transparent, as an icon mask is.
QImage paint(int size = kSize);

} // namespace icon
