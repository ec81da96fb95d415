// The crank is a forged arm with a turned wooden handle; its motion blur is
// an average of many still poses, the way a slow shutter would record it.
#include "grinder.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <cmath>
#include <numbers>
#include <vector>

namespace grinder {
namespace {

const QColor kInk(61, 36, 20);
// The crank turns in a horizontal plane seen from a little above.
constexpr double kTilt = 0.3;

QPointF crankEnd(double angle)
{
    const double a = angle * std::numbers::pi / 180;
    return kPivot + QPointF(kCrankRadius * std::cos(a), -kCrankRadius * kTilt * std::sin(a));
}

void paintArm(QPainter &p, double angle)
{
    const QPointF end = crankEnd(angle);
    const QPointF along = end - kPivot;
    const QPointF across(-along.y() * 0.08, along.x() * 0.08);
    QPainterPath centre;
    centre.moveTo(kPivot);
    centre.cubicTo(kPivot + along * 0.35 + across, kPivot + along * 0.7 - across, end);
    QPainterPathStroker stroker;
    stroker.setWidth(3.6);
    stroker.setCapStyle(Qt::RoundCap);
    const QPainterPath arm = stroker.createStroke(centre);
    QLinearGradient iron(0, kPivot.y() - 4, 0, kPivot.y() + 4);
    iron.setColorAt(0, QColor(150, 154, 166));
    iron.setColorAt(0.5, QColor(78, 80, 90));
    iron.setColorAt(1, QColor(40, 40, 48));
    p.fillPath(arm, iron);
    p.setPen(QPen(QColor(34, 30, 32), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arm);
}

void paintHandle(QPainter &p, double angle)
{
    const QPointF end = crankEnd(angle);
    // Farther away at the back, so a little smaller.
    const double s = 1 - 0.1 * std::sin(angle * std::numbers::pi / 180);
    const double w = 4.2 * s, h = 19 * s;
    const double x = end.x(), bottom = end.y() - 1;

    QPainterPath handle;
    handle.moveTo(x - w * 0.55, bottom);
    handle.cubicTo(x - w * 1.25, bottom - h * 0.35, x - w * 1.1, bottom - h * 0.8, x - w * 0.8, bottom - h);
    handle.lineTo(x + w * 0.8, bottom - h);
    handle.cubicTo(x + w * 1.1, bottom - h * 0.8, x + w * 1.25, bottom - h * 0.35, x + w * 0.55, bottom);
    handle.closeSubpath();
    QLinearGradient turned(x - w * 1.2, 0, x + w * 1.2, 0);
    turned.setColorAt(0, QColor(92, 48, 20));
    turned.setColorAt(0.3, QColor(214, 140, 76));
    turned.setColorAt(0.5, QColor(176, 100, 46));
    turned.setColorAt(1, QColor(70, 34, 12));
    p.fillPath(handle, turned);
    p.setPen(QPen(kInk, 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(handle);

    // The rounded end grain on top, and the iron ferrule at the foot.
    QRadialGradient cap(QPointF(x - w * 0.3, bottom - h - 0.6), w);
    cap.setColorAt(0, QColor(236, 170, 104));
    cap.setColorAt(1, QColor(140, 76, 32));
    p.setBrush(cap);
    p.drawEllipse(QPointF(x, bottom - h), w * 0.82, 1.5 * s);
    p.setBrush(QColor(60, 60, 68));
    p.setPen(QPen(QColor(30, 28, 30), 0.8));
    p.drawRoundedRect(QRectF(x - w * 0.6, bottom - 1.6, w * 1.2, 2.6), 0.8, 0.8);
}

QImage layer()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Two thin arcs that follow the top of the handle, fading towards where it came from.
void paintSpeedLines(QPainter &p, double from, double to)
{
    constexpr int kSteps = 24;
    for (const double lift : {23.0, 12.0}) {
        for (int i = 0; i < kSteps; ++i) {
            const double t0 = double(i) / kSteps, t1 = double(i + 1) / kSteps;
            // Stop short of the handle so the lines trail it instead of crossing it.
            const double a0 = from + (to - from) * (0.05 + 0.8 * t0);
            const double a1 = from + (to - from) * (0.05 + 0.8 * t1);
            p.setPen(QPen(QColor(110, 84, 60, int(200 * t1)), 1.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(crankEnd(a0) - QPointF(0, lift), crankEnd(a1) - QPointF(0, lift));
        }
    }
}

} // namespace

void paintCrank(QPainter &p, double angle)
{
    paintArm(p, angle);
    paintHandle(p, angle);
}

QImage blurredCrank(double from, double to)
{
    constexpr int kPoses = 72;
    std::vector<double> sum(std::size_t(kWidth) * kHeight * 4, 0.0);
    double totalWeight = 0;
    for (int i = 0; i < kPoses; ++i) {
        const double t = double(i) / (kPoses - 1);
        // The eye holds on to the leading edge of a fast movement.
        const double weight = 0.25 + t * t;
        QImage pose = layer();
        QPainter p(&pose);
        p.setRenderHint(QPainter::Antialiasing);
        paintCrank(p, from + (to - from) * t);
        p.end();
        for (int y = 0; y < kHeight; ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(pose.constScanLine(y));
            for (int x = 0; x < kWidth; ++x) {
                double *acc = &sum[(std::size_t(y) * kWidth + x) * 4];
                acc[0] += qRed(line[x]) * weight;
                acc[1] += qGreen(line[x]) * weight;
                acc[2] += qBlue(line[x]) * weight;
                acc[3] += qAlpha(line[x]) * weight;
            }
        }
        totalWeight += weight;
    }
    // A plain average is too faint to read on a small panel; strengthen it.
    constexpr double kGain = 3.2;
    QImage trail = layer();
    for (int y = 0; y < kHeight; ++y) {
        auto *line = reinterpret_cast<QRgb *>(trail.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const double *acc = &sum[(std::size_t(y) * kWidth + x) * 4];
            const double alpha = acc[3] / totalWeight;
            const double gain = alpha > 0 ? std::min(kGain, 255 / alpha) : 0;
            line[x] = qRgba(int(acc[0] / totalWeight * gain), int(acc[1] / totalWeight * gain),
                            int(acc[2] / totalWeight * gain), int(alpha * gain));
        }
    }
    // The arm is sharp where the sweep ends, as the eye catches it there.
    QPainter p(&trail);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(0.9);
    paintCrank(p, to);
    p.setOpacity(1);
    paintSpeedLines(p, from, to);
    return trail;
}

void paintPivotNut(QPainter &p)
{
    QRadialGradient iron(kPivot + QPointF(-1.5, -1.5), 5);
    iron.setColorAt(0, QColor(210, 214, 222));
    iron.setColorAt(1, QColor(50, 50, 58));
    p.setPen(QPen(QColor(30, 28, 30), 0.9));
    p.setBrush(iron);
    p.drawEllipse(kPivot, 4.6, 3.2);
    p.setBrush(QColor(240, 242, 246, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(kPivot + QPointF(-1.4, -1), 1.3, 0.8);
}

} // namespace grinder
