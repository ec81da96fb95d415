// The resource names under which the program finds its pictures, and the one
// way they are read.
#pragma once

#include <QImage>

namespace assets {

// 162 x 18: the title strip with the close and minimize boxes.
extern const char kTitleStrip[];
// 810 x 173: the five animation frames of 162 x 173, side by side.
extern const char kFrameStrip[];
// 32 x 32: the window icon, with a transparent ground.
extern const char kIcon[];

// The picture of that name, read as the PNG file it is: no image plugin is
// asked what it might be, so none is loaded at the program's start.
QImage picture(const char *name);

} // namespace assets
