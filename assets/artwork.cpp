// The names match the prefix and file names the build gives the pictures.
#include "artwork.h"

namespace assets {

const char kTitleStrip[] = ":/assets/title.png";
const char kFrameStrip[] = ":/assets/frames.png";
const char kIcon[] = ":/assets/icon.png";

} // namespace assets
