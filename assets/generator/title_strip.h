// Paints the window's title strip: the face, the stripes, the title and the two boxes.
#pragma once

#include <QImage>

namespace title_strip {

inline constexpr int kWidth = 162;
inline constexpr int kHeight = 18;
// The window's close and minimize areas are placed over these boxes.
inline constexpr QRect kCloseBox{9, 4, 11, 11};
inline constexpr QRect kMinimizeBox{142, 4, 11, 11};

QImage paint();

} // namespace title_strip
