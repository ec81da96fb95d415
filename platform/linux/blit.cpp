// Block copies between images. Only the raster operation's ternary index (bits
// 16 to 23) says what is done; callers pass different low words for the same
// copy, so the low word is not looked at.
#include "platform/platform.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <cstring>

namespace platform {
namespace {

constexpr std::uint32_t kSourceCopyIndex = 0xCC;

std::uint32_t ternaryIndex(std::uint32_t rop)
{
    return (rop >> 16) & 0xFFu;
}

// Copies row by row when the formats agree, so a copy allocates nothing.
void copyRows(QImage &dest, QPoint to, const QImage &src, const QRect &from)
{
    const qsizetype rowBytes = static_cast<qsizetype>(from.width()) * src.depth() / 8;
    const qsizetype srcOffset = static_cast<qsizetype>(from.x()) * src.depth() / 8;
    const qsizetype destOffset = static_cast<qsizetype>(to.x()) * dest.depth() / 8;
    for (int row = 0; row < from.height(); ++row)
        std::memcpy(dest.scanLine(to.y() + row) + destOffset, src.constScanLine(from.y() + row) + srcOffset,
                    static_cast<std::size_t>(rowBytes));
}

} // namespace

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop)
{
    if (!dest || !src || dest->isNull() || src->isNull() || ternaryIndex(rop) != kSourceCopyIndex)
        return 0;
    // Like the system's copy, only what lies inside both images is copied.
    QRect from = QRect(srcX, srcY, width, height).intersected(src->rect());
    QRect to = from.translated(x - srcX, y - srcY).intersected(dest->rect());
    from = to.translated(srcX - x, srcY - y);
    if (to.isEmpty())
        return 1;
    if (dest->format() == src->format() && src->depth() >= 8) {
        copyRows(*dest, to.topLeft(), *src, from);
    } else {
        QPainter painter(dest);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(to.topLeft(), *src, from);
    }
    return 1;
}

} // namespace platform
