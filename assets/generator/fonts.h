// Looks up the faces the artwork is lettered in, refusing silent substitutes.
#pragma once

#include <QFont>

namespace fonts {

// The handwriting face for the Japanese invitation.
QFont handLettering(int pixelSize);

// A plain bold sans for the title and the STOP plate.
QFont boldSans(int pixelSize);

} // namespace fonts
