// Each frame is the same still grinder with the crank in a different place;
// only the idle frame carries the hand-lettered invitation.
#include "frames.h"

#include "fonts.h"
#include "grinder.h"

#include <QPainter>
#include <QPainterPath>
#include <iterator>

namespace {

// Left and Right are still poses with a sharp crank; the two sweeps are blurred trails that end in
// a visible arm.
enum class Crank { Left, SweepLeftBack, SweepRight, Right };

struct Frame {
    Crank crank;
    bool invitation;
};

// Entry k is painted at x = 162 * k, so reordering the entries reorders the strip.
constexpr Frame kFrames[] = {
    {Crank::Left, true},   {Crank::SweepLeftBack, false}, {Crank::SweepRight, false},
    {Crank::Right, false}, {Crank::Left, false},
};

// In degrees: with radius 47 about x = 81, the arm ends at x = 34 on the left and x = 128 on the
// right.
constexpr double kLeft = 180, kRight = 0;

void paintInvitation(QPainter &p)
{
    QFont font = fonts::handLettering(13);
    p.setFont(font);
    p.setPen(QColor(58, 32, 20));
    // The points give the text's baselines, not its top corners.
    p.drawText(QPointF(48, 15), QString::fromUtf8("ここにファイルを"));
    p.drawText(QPointF(58, 31), QString::fromUtf8("ドロップしてね"));

    // A quick brush stroke from the words into the bowl.
    const QColor red(214, 52, 40);
    QPainterPath stroke;
    stroke.moveTo(150, 26);
    stroke.cubicTo(158, 40, 142, 52, 114, 60);
    p.setPen(QPen(red, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stroke);
    // The curve ends at (114, 60), between the head's base and its tip at (110, 61.5), so the
    // filled triangle hides the round cap.
    QPainterPath head;
    head.moveTo(110, 61.5);
    head.lineTo(120.5, 54.5);
    head.lineTo(118.5, 64.5);
    head.closeSubpath();
    p.setPen(QPen(red, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(red);
    p.drawPath(head);
}

void paintCrank(QPainter &p, Crank crank)
{
    switch (crank) {
    case Crank::Left:
        grinder::paintCrank(p, kLeft);
        break;
    case Crank::Right:
        grinder::paintCrank(p, kRight);
        break;
    case Crank::SweepLeftBack:
        // The angles fall: from 200, a little in front of the left, past 180 to 95, just short of
        // the back. The trail is a layer of the frame's own size, so it goes at the origin.
        p.drawImage(0, 0, grinder::blurredCrank(200, 95));
        break;
    case Crank::SweepRight:
        p.drawImage(0, 0, grinder::blurredCrank(70, -15));
        break;
    }
}

QImage paintFrame(const Frame &frame)
{
    // The image starts uninitialised; the opaque wall and table cover it all, so paintBackground
    // has to come first.
    QImage image(grinder::kWidth, grinder::kHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    grinder::paintBackground(p);
    grinder::paintBody(p);
    paintCrank(p, frame.crank);
    grinder::paintPivotNut(p);
    if (frame.invitation)
        paintInvitation(p);
    // A quiet edge keeps the borderless window apart from whatever lies behind it.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Left, right and bottom only; the top edge meets the title strip.
    p.setPen(QColor(150, 142, 176));
    p.drawLine(0, 0, 0, grinder::kHeight - 1);
    p.drawLine(grinder::kWidth - 1, 0, grinder::kWidth - 1, grinder::kHeight - 1);
    p.drawLine(0, grinder::kHeight - 1, grinder::kWidth - 1, grinder::kHeight - 1);
    return image;
}

} // namespace

QImage frameStrip()
{
    const int count = int(std::size(kFrames));
    QImage strip(grinder::kWidth * count, grinder::kHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&strip);
    for (int k = 0; k < count; ++k)
        p.drawImage(grinder::kWidth * k, 0, paintFrame(kFrames[k]));
    return strip;
}
