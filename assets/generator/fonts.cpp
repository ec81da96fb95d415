// A substituted face would change the pictures on regeneration without a word,
// so a missing face stops the generator instead.
#include "fonts.h"

#include <QFontInfo>
#include <cstdio>
#include <cstdlib>

namespace fonts {
namespace {

QFont require(const QString &family, QFont::Weight weight, int pixelSize)
{
    QFont font(family);
    font.setWeight(weight);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferFullHinting);
    if (QFontInfo(font).family() != family) {
        std::fprintf(stderr, "font \"%s\" is not installed\n", qPrintable(family));
        std::exit(1);
    }
    return font;
}

} // namespace

QFont handLettering(int pixelSize)
{
    return require("Klee One", QFont::DemiBold, pixelSize);
}

QFont boldSans(int pixelSize)
{
    return require("DejaVu Sans", QFont::Bold, pixelSize);
}

} // namespace fonts
