// Drawn pixel by pixel without smoothing, except the title letters, so that the
// lines stay crisp and the strip needs only a couple of dozen colours.
#include "title_strip.h"

#include "fonts.h"

#include <QFontMetrics>
#include <QPainter>

namespace title_strip {
namespace {

const QColor kFace(221, 221, 226);
const QColor kWhite(255, 255, 255);
const QColor kLavenderLight(214, 206, 240);
const QColor kLavenderDark(140, 128, 186);
const QColor kStripe(150, 150, 162);
const QColor kBoxEdge(70, 70, 82);
const QColor kBoxShadow(160, 160, 172);

const QString kTitle = "Quenby 2J";

void paintFrame(QPainter &p)
{
    p.fillRect(0, 0, kWidth, kHeight, kWhite);
    p.fillRect(1, 1, kWidth - 2, kHeight - 2, kLavenderDark);
    p.fillRect(1, 1, kWidth - 3, kHeight - 3, kLavenderLight);
    p.fillRect(2, 2, kWidth - 4, kHeight - 4, kFace);
}

void paintStripes(QPainter &p, int from, int to)
{
    for (int y = 4; y <= 14; y += 2) {
        p.fillRect(from, y, to - from, 1, kStripe);
        p.fillRect(from, y + 1, to - from, 1, kWhite);
    }
}

// Raised: lit on the upper left, in shadow on the lower right, inside a dark edge.
void paintBox(QPainter &p, const QRect &box)
{
    p.fillRect(box, kBoxEdge);
    const QRect inner = box.adjusted(1, 1, -1, -1);
    p.fillRect(inner, kBoxShadow);
    p.fillRect(inner.adjusted(0, 0, -1, -1), kWhite);
    p.fillRect(inner.adjusted(1, 1, -1, -1), kFace);
}

void paintCloseMark(QPainter &p, const QRect &box)
{
    const QPoint c = box.center();
    for (int d = -2; d <= 2; ++d) {
        p.fillRect(c.x() + d, c.y() + d, 1, 1, kBoxEdge);
        p.fillRect(c.x() + d, c.y() - d, 1, 1, kBoxEdge);
    }
}

void paintMinimizeMark(QPainter &p, const QRect &box)
{
    p.setPen(kBoxEdge);
    p.setBrush(Qt::NoBrush);
    p.drawRect(box.x() + 2, box.y() + 2, 4, 4);
}

} // namespace

QImage paint()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    paintFrame(p);

    const QFont font = fonts::boldSans(11);
    const QFontMetrics metrics(font);
    const int titleWidth = metrics.horizontalAdvance(kTitle);
    const int titleLeft = (kWidth - titleWidth) / 2;
    // The stripes stop a few pixels short of the boxes and the title.
    paintStripes(p, 4, kCloseBox.left() - 2);
    paintStripes(p, kCloseBox.right() + 4, titleLeft - 5);
    paintStripes(p, titleLeft + titleWidth + 4, kMinimizeBox.left() - 3);
    paintStripes(p, kMinimizeBox.right() + 3, kWidth - 4);

    paintBox(p, kCloseBox);
    paintCloseMark(p, kCloseBox);
    paintBox(p, kMinimizeBox);
    paintMinimizeMark(p, kMinimizeBox);

    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(titleLeft, 0, titleWidth, kHeight), Qt::AlignCenter, kTitle);
    return image;
}

} // namespace title_strip
