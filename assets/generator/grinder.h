// Paints the coffee grinder of the animation panel: the still parts and the turning crank.
#pragma once

#include <QPointF>
#include <QRectF>

class QImage;
class QPainter;

namespace grinder {

inline constexpr int kWidth = 162;
inline constexpr int kHeight = 173;

// The window's exit area lies over this plate, so it must not move between frames.
inline constexpr QRectF kStopPlate{31, 112, 46, 30};

// The crank turns about a vertical shaft; angles are in degrees, seen from the
// front: 0 at the right, 90 at the back, 180 at the left.
inline constexpr QPointF kPivot{81, 47};
inline constexpr double kCrankRadius = 47;

// The wall, the table and the grinder's shadow.
void paintBackground(QPainter &p);

// Box, drawer, STOP plate, hopper and shaft: everything that never moves.
void paintBody(QPainter &p);

// The crank arm with its wooden handle, standing at `angle`.
void paintCrank(QPainter &p, double angle);

// The crank as a camera sees it while it sweeps from `from` to `to` degrees:
// a fading trail behind a still visible arm, on a transparent layer.
QImage blurredCrank(double from, double to);

// The nut that holds the arm on the shaft; it sits above the arm.
void paintPivotNut(QPainter &p);

} // namespace grinder
