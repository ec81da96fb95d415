// Reduces a true-colour picture to an indexed one with a palette of at most a given size.
#pragma once

#include <QImage>

// Fully transparent pixels (alpha below one half) share one transparent palette
// entry; every other pixel is taken as opaque. The result is the same for the
// same input on every run, so regenerated pictures keep their bytes.
QImage toIndexed(const QImage &image, int maxColours);
