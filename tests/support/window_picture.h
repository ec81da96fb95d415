// The program's window as the screen shows it, beside what it should show:
// a screenshot of the window from the X server, the strip over frame 0 that
// it shows until a conversion starts, and how many pixels two pictures differ in.
#pragma once

#include "support/x_server.h"

#include <QImage>

// The window's 162 × 191 pixels with their top-left corner at `at`; null when the screenshot failed.
QImage windowPicture(const XServer &server, ScreenPoint at);
// The strip over frame 0, made from the committed artwork.
QImage idleWindowPicture();
// -1 when the sizes differ or either is null.
int differingPixels(const QImage &a, const QImage &b);
