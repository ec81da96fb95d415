// BitBlt, the block copy the panel is painted with: which operations copy,
// and what is copied when the rectangles reach past either image.
#include "platform/platform.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Opaque black cannot be mistaken for a copied pixel: the numbered source has blue 7 everywhere,
// even at 0,0 where red and green are zero.
constexpr QRgb kUntouched = 0xFF000000u;

// Every pixel of the source is different: its red tells its x, its green its y.
QImage numberedSource(QImage::Format format = QImage::Format_RGB32)
{
    // The steps of 40 and 60 keep the largest values, 200 and 180, within a byte, and dividing by
    // the same steps gives the coordinates back exactly. originOf depends on both numbers.
    QImage src(6, 4, QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            src.setPixel(x, y, qRgb(x * 40, y * 60, 7));
    return src.convertToFormat(format);
}

QImage blankDest()
{
    // One column and one row smaller than the source, so that the two images have different edges
    // to clip against.
    QImage dest(5, 3, QImage::Format_RGB32);
    dest.fill(kUntouched);
    return dest;
}

// Where the pixel of the destination came from: "x,y" of the source, or ".".
std::string originOf(const QImage &dest, int x, int y)
{
    const QRgb p = dest.pixel(x, y);
    if (p == kUntouched)
        return ".";
    return std::to_string(qRed(p) / 40) + "," + std::to_string(qGreen(p) / 60);
}

std::string rowOf(const QImage &dest, int y)
{
    std::string row;
    for (int x = 0; x < dest.width(); ++x)
        row += (x ? " " : "") + originOf(dest, x, y);
    return row;
}

} // namespace

// The ternary index is the third byte from the right of the operation code. Both copies have 0xCC
// there and differ only in the low word; the other two have 0x00 and 0x33, and must return 0 and
// leave the destination as it was.
TEST(BitBlt, OnlyTheTernaryIndexDecidesWhetherItCopies)
{
    struct Case {
        const char *name;
        std::uint32_t rop;
        platform::BOOL result;
    };
    const Case cases[] = {
        {"the panel's copy", platform::ROP_SOURCE_COPY, 1},
        {"the usual encoding of the copy", 0x00CC0020u, 1},
        {"black fill", 0x00000042u, 0},
        {"inverted copy", 0x00330008u, 0},
    };
    QImage src = numberedSource();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage dest = blankDest();
        EXPECT_EQ(platform::BitBlt(&dest, 0, 0, 2, 1, &src, 3, 2, c.rop), c.result);
        EXPECT_EQ(rowOf(dest, 0), c.result ? "3,2 4,2 . . ." : ". . . . .");
    }
}

TEST(BitBlt, CopiesOnlyWhatLiesInsideBothImages)
{
    struct Case {
        const char *name;
        int x, y, width, height, srcX, srcY;
        const char *rows[3];
    };
    // Clipping one image must shift the other by the same amount. With srcX -2 and width 3,
    // columns -2 and -1 do not exist, so source 0,0 lands at destination x 2, not x 0. With the
    // destination at 3,2 and size 5 by 5, only columns 3 and 4 of row 2 remain.
    const Case cases[] = {
        {"whole inside", 1, 1, 2, 2, 0, 0, {". . . . .", ". 0,0 1,0 . .", ". 0,1 1,1 . ."}},
        {"source past its right edge", 0, 0, 4, 1, 4, 3, {"4,3 5,3 . . .", ". . . . .", ". . . . ."}},
        {"source before its left edge", 0, 0, 3, 1, -2, 0, {". . 0,0 . .", ". . . . .", ". . . . ."}},
        {"destination past its bottom", 3, 2, 5, 5, 0, 0, {". . . . .", ". . . . .", ". . . 0,0 1,0"}},
        {"nothing in common", 0, 0, 2, 2, 6, 0, {". . . . .", ". . . . .", ". . . . ."}},
    };
    QImage src = numberedSource();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage dest = blankDest();
        platform::BitBlt(&dest, c.x, c.y, c.width, c.height, &src, c.srcX, c.srcY, platform::ROP_SOURCE_COPY);
        for (int y = 0; y < 3; ++y)
            EXPECT_EQ(rowOf(dest, y), c.rows[y]) << "row " << y;
    }
}

TEST(BitBlt, CopiesBetweenImagesOfDifferentFormats)
{
    QImage src = numberedSource(QImage::Format_ARGB32);
    QImage dest = blankDest();
    EXPECT_EQ(platform::BitBlt(&dest, 0, 0, 3, 1, &src, 1, 1, platform::ROP_SOURCE_COPY), 1);
    EXPECT_EQ(rowOf(dest, 0), "1,1 2,1 3,1 . .");
    // A missing source gives 0 instead of a crash.
    EXPECT_EQ(platform::BitBlt(&dest, 0, 0, 3, 1, nullptr, 0, 0, platform::ROP_SOURCE_COPY), 0);
}
