// The program's window as the screen shows it, beside what it should show:
// a screenshot of the window from the X server, the strip over frame 0 that
// it shows until a conversion starts, and how many pixels two pictures differ in.
#pragma once

#include "support/x_server.h"

#include <QImage>

// The window's 162 × 191 pixels, each `factor` device pixels square, with
// their top-left corner at `at`; null when the screenshot failed.
QImage windowPicture(const XServer &server, ScreenPoint at, int factor = 1);
// The strip over frame 0, made from the committed artwork, each of its pixels
// a `factor` x `factor` block.
QImage idleWindowPicture(int factor = 1);
// -1 when the sizes differ or either is null.
int differingPixels(const QImage &a, const QImage &b);
