// The resource names under which the program finds its pictures.
#pragma once

namespace assets {

// 162 x 18: the title strip with the close and minimize boxes.
extern const char kTitleStrip[];
// 810 x 173: the five animation frames of 162 x 173, side by side.
extern const char kFrameStrip[];
// 32 x 32: the window icon, with a transparent ground.
extern const char kIcon[];

} // namespace assets
