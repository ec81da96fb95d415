// Paints the icon, a small coffee grinder on a transparent ground: the 32 x 32
// window icon, the desktop theme's sizes of it, and a scalable drawing of it.
#pragma once

#include <QImage>
#include <QString>

namespace icon {

inline constexpr int kSize = 32;

// The sizes a desktop theme holds the icon at, besides the scalable one.
inline constexpr int kThemeSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The window icon: each pixel is either fully opaque or fully transparent, as an icon mask is.
QImage paint();

// The same drawing at `size` pixels, with soft edges, for the desktop theme.
QImage paintAt(int size);

// The same drawing as an SVG file; false when it cannot be written.
bool writeScalable(const QString &path);

} // namespace icon
