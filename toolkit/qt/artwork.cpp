// The names match the prefix and aliases the build gives the pictures.
#include "toolkit/qt/artwork.h"

#include <QImageReader>

namespace toolkit::qt {

QString artworkPath(Artwork picture)
{
    switch (picture) {
    case Artwork::TitleStrip:
        return QStringLiteral(":/assets/title.png");
    case Artwork::FrameStrip:
        return QStringLiteral(":/assets/frames.png");
    case Artwork::Icon:
        return QStringLiteral(":/assets/icon.png");
    }
    return {};
}

QImage artworkImage(Artwork picture)
{
    QImageReader reader(artworkPath(picture), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace toolkit::qt
