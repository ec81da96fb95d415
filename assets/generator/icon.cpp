// The grinder is drawn eight times larger and averaged down, which smooths its
// curves far better than painting the pixels directly. The window icon's edge
// is then cut hard so the dark outline, not a grey fringe, meets whatever
// desktop lies behind; the theme's sizes keep soft edges, as themes expect.
#include "icon.h"

#include <QSvgGenerator>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace icon {
namespace {

constexpr int kScale = 8;
const QColor kInk(52, 30, 16);

void paintGrinder(QPainter &p)
{
    const QPen ink(kInk, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(ink);

    // Box and plinth.
    QLinearGradient wood(6, 0, 26, 0);
    wood.setColorAt(0, QColor(214, 150, 90));
    wood.setColorAt(1, QColor(150, 90, 44));
    p.setBrush(wood);
    p.drawRect(QRectF(6.5, 17.5, 19, 11));
    p.setBrush(QColor(130, 76, 36));
    p.drawRoundedRect(QRectF(5, 28, 22, 3), 0.6, 0.6);
    // Drawer and its knob.
    p.setBrush(QColor(226, 164, 104));
    p.drawRect(QRectF(10.5, 20.5, 11, 5.5));
    QRadialGradient brass(QPointF(15.6, 22.6), 2);
    brass.setColorAt(0, QColor(255, 240, 180));
    brass.setColorAt(1, QColor(170, 116, 40));
    p.setBrush(brass);
    p.setPen(QPen(kInk, 0.7));
    p.drawEllipse(QPointF(16, 23.2), 1.3, 1.3);
    p.setPen(ink);
    // Lid.
    p.setBrush(QColor(196, 132, 74));
    p.drawRoundedRect(QRectF(4.5, 15.2, 23, 2.8), 0.6, 0.6);

    // Brass bowl with its dark opening.
    QPainterPath bowl;
    bowl.moveTo(5.5, 9.5);
    bowl.cubicTo(5.5, 13.5, 9, 15.4, 12, 15.5);
    bowl.lineTo(20, 15.5);
    bowl.cubicTo(23, 15.4, 26.5, 13.5, 26.5, 9.5);
    bowl.closeSubpath();
    QLinearGradient metal(5.5, 0, 26.5, 0);
    metal.setColorAt(0, QColor(150, 100, 30));
    metal.setColorAt(0.3, QColor(255, 232, 160));
    metal.setColorAt(1, QColor(120, 78, 20));
    p.setBrush(metal);
    p.drawPath(bowl);
    p.setBrush(QColor(232, 190, 104));
    p.drawEllipse(QPointF(16, 9.5), 10.5, 2.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(64, 40, 14));
    p.drawEllipse(QPointF(16, 9.7), 8.6, 1.4);
    p.setPen(ink);

    // Shaft, arm and handle, the crank resting at the left.
    p.setPen(QPen(QColor(44, 44, 52), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 9.5), QPointF(16, 5.5));
    p.drawLine(QPointF(16, 5.5), QPointF(6.5, 5.5));
    p.setPen(ink);
    QLinearGradient turned(4.5, 0, 8.5, 0);
    turned.setColorAt(0, QColor(110, 56, 22));
    turned.setColorAt(0.4, QColor(220, 146, 80));
    turned.setColorAt(1, QColor(90, 44, 16));
    p.setBrush(turned);
    p.drawRoundedRect(QRectF(4.8, 0.6, 3.4, 5.8), 1.4, 1.4);
    p.setBrush(QColor(170, 174, 186));
    p.drawEllipse(QPointF(16, 5.5), 1.5, 1.1);
}

QImage shrink(const QImage &large, int size, bool hardEdge)
{
    QImage small(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < kScale; ++dy) {
                const auto *line = reinterpret_cast<const QRgb *>(large.constScanLine(y * kScale + dy));
                for (int dx = 0; dx < kScale; ++dx) {
                    const QRgb px = line[x * kScale + dx];
                    sum[0] += qRed(px);
                    sum[1] += qGreen(px);
                    sum[2] += qBlue(px);
                    sum[3] += qAlpha(px);
                }
            }
            const int alpha = sum[3] / (kScale * kScale);
            // Channels are premultiplied: dividing by the summed alpha restores the colour.
            if (alpha == 0 || (hardEdge && alpha < 128))
                small.setPixel(x, y, qRgba(0, 0, 0, 0));
            else
                small.setPixel(x, y,
                               qRgba(sum[0] * 255 / sum[3], sum[1] * 255 / sum[3], sum[2] * 255 / sum[3],
                                     hardEdge ? 255 : alpha));
        }
    }
    return small;
}

QImage paintLarge(int size)
{
    QImage large(size * kScale, size * kScale, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::transparent);
    QPainter p(&large);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing is made on a 32-unit square, whatever the size.
    p.scale(double(size * kScale) / kSize, double(size * kScale) / kSize);
    paintGrinder(p);
    p.end();
    return large;
}

} // namespace

QImage paint()
{
    return shrink(paintLarge(kSize), kSize, true);
}

QImage paintAt(int size)
{
    return shrink(paintLarge(size), size, false);
}

bool writeScalable(const QString &path)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(kSize, kSize));
    svg.setViewBox(QRect(0, 0, kSize, kSize));
    svg.setTitle("Quenby");
    QPainter p;
    if (!p.begin(&svg))
        return false;
    p.setRenderHint(QPainter::Antialiasing);
    paintGrinder(p);
    return p.end();
}

} // namespace icon
