// Where the window's parts lie, in its own pixels: the client area, and the
// panel beneath the title strip, which is also the size of each crank frame.
#pragma once

#include "toolkit/toolkit.h"

inline constexpr toolkit::Size CLIENT_SIZE{162, 191};
inline constexpr toolkit::Rect PANEL_PLACE{0, 18, 162, 173};
