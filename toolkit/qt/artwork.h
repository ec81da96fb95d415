// Where the Qt binding finds the program's pictures (in the resources the
// build gives it, under ":/assets/"), and the one way it reads them.
#pragma once

#include "toolkit/toolkit.h"

#include <QImage>
#include <QString>

namespace toolkit::qt {

QString artworkPath(Artwork picture);

// The picture, read as the PNG file it is: no image plugin is asked what it
// might be, so none is loaded at the program's start.
QImage artworkImage(Artwork picture);

} // namespace toolkit::qt
