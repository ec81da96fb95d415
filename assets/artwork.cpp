// The names match the prefix and file names the build gives the pictures.
#include "artwork.h"

#include <QImageReader>

namespace assets {

const char kTitleStrip[] = ":/assets/title.png";
const char kFrameStrip[] = ":/assets/frames.png";
const char kIcon[] = ":/assets/icon.png";

QImage picture(const char *name)
{
    QImageReader reader(QString::fromLatin1(name), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace assets
