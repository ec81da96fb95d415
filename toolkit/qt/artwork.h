// Where the Qt binding finds the program's pictures: in the resources the build
// gives it, under ":/assets/".
#pragma once

#include "toolkit/toolkit.h"

#include <QString>

namespace toolkit::qt {

QString artworkPath(Artwork picture);

} // namespace toolkit::qt
