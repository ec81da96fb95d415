// The Windows program carries bitmaps and an .ico drawn beside the PNGs the
// Linux build shows; a stale or lossy copy would make the two builds differ.
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

#include <set>

namespace {

const QString assets = QStringLiteral(QUENBY_ASSETS_DIR "/");

QImage rgba(const QString &name)
{
    QImage image(assets + name);
    EXPECT_FALSE(image.isNull()) << name.toStdString();
    return image.convertToFormat(QImage::Format_ARGB32);
}

TEST(WindowsArtwork, BitmapsHoldThePixelsOfThePngs)
{
    for (const char *strip : {"title", "frames"}) {
        SCOPED_TRACE(strip);
        const QImage png = rgba(QString::fromLatin1(strip) + ".png");
        const QImage bmp = rgba(QString::fromLatin1(strip) + ".bmp");
        ASSERT_EQ(png.size(), bmp.size());
        // Compared with their alpha: a bitmap holds none, so a strip that
        // gained transparency differs too.
        EXPECT_TRUE(png == bmp);
    }
}

TEST(WindowsArtwork, IconFileHoldsTheThemesIconAtFourSizes)
{
    QImageReader reader(assets + "icon.ico");
    std::set<int> sides;
    for (int i = 0; i < reader.imageCount(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        // Qt reads an icon's bitmap premultiplied, so both sides are compared so.
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        ASSERT_EQ(image.width(), image.height());
        sides.insert(image.width());
        const QImage theme = rgba(QStringLiteral("icons/quenby-%1.png").arg(image.width()));
        EXPECT_TRUE(image == theme.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << "the " << image.width() << "-pixel icon differs from the theme's";
    }
    EXPECT_EQ(sides, (std::set<int>{16, 32, 48, 256}));
}

} // namespace
