// The resource numbers under which the program carries its artwork; the
// resource script and the binding both read them.
#pragma once

#define QUENBY_ICON 1
#define QUENBY_BITMAP_TITLE_STRIP 101
#define QUENBY_BITMAP_FRAME_STRIP 102
