// The still parts of the grinder, drawn back to front with one warm light from the upper left.
#include "grinder.h"

#include "fonts.h"
#include "texture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace grinder {
namespace {

const QColor kInk(61, 36, 20);

// The texture is as large as the panel and anchored at the painter's origin, so it does not repeat
// within a part. Each part passes its own seed.
QBrush wood(QColor light, QColor dark, std::uint32_t seed)
{
    return QBrush(woodTexture(QSize(kWidth, kHeight), light, dark, seed));
}

QPen inkPen(double width = 1.0)
{
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Lays a translucent gradient over grain already painted. Beyond its two points the gradient holds
// its end colours, so an end colour with alpha 0 leaves the rest of the shape as it was. Points
// that differ only in y give a purely vertical gradient.
void shade(QPainter &p, const QPainterPath &shape, QPointF from, QPointF to, QColor start, QColor end)
{
    QLinearGradient g(from, to);
    g.setColorAt(0, start);
    g.setColorAt(1, end);
    p.fillPath(shape, g);
}

// The top is a trapezoid, 114 wide at the back and 130 at the front, as seen from a little above.
// The outlines use whatever brush is current, so it must be empty here or they would fill over the
// wood; paintStopPlate leaves it so.
void paintLid(QPainter &p)
{
    QPainterPath top;
    top.moveTo(24, 84);
    top.lineTo(138, 84);
    top.lineTo(146, 90.5);
    top.lineTo(16, 90.5);
    top.closeSubpath();
    p.fillPath(top, wood(QColor(226, 170, 112), QColor(178, 116, 62), 21));
    shade(p, top, {0, 84}, {0, 90.5}, QColor(60, 30, 10, 40), QColor(255, 240, 210, 50));
    p.setPen(inkPen());
    p.drawPath(top);

    QPainterPath edge;
    edge.addRoundedRect(QRectF(15.5, 90.5, 131, 6), 1.5, 1.5);
    p.fillPath(edge, wood(QColor(206, 146, 88), QColor(150, 92, 46), 22));
    shade(p, edge, {0, 90.5}, {0, 96.5}, QColor(255, 236, 200, 90), QColor(60, 30, 10, 70));
    p.drawPath(edge);
}

void paintFront(QPainter &p)
{
    // Edges at half coordinates centre a one-pixel pen on a pixel row or column, which keeps the
    // outline crisp. The bottom, 96.5 + 60 = 156.5, is the plinth's top.
    const QRectF front(20.5, 96.5, 121, 60);
    QPainterPath face;
    face.addRect(front);
    p.fillPath(face, wood(QColor(200, 136, 80), QColor(140, 82, 40), 11));
    // The lid's overhang throws a soft shadow; the right end turns from the light.
    shade(p, face, {0, 96.5}, {0, 102}, QColor(50, 25, 10, 110), QColor(50, 25, 10, 0));
    shade(p, face, {20, 0}, {142, 0}, QColor(255, 230, 190, 40), QColor(40, 20, 5, 60));
    p.setPen(inkPen());
    p.drawPath(face);

    // Corner posts make the box read as joined timber, not a flat slab.
    const struct {
        // Both posts are 7 wide; joint is the side that faces the middle of the box. The left post
        // spans 20.5 to 27.5 and joins at 27.5, the right one spans 134.5 to 141.5 and joins at
        // 134.5.
        double left, joint;
    } posts[] = {{20.5, 27.5}, {134.5, 134.5}};
    for (const auto &post : posts) {
        p.fillRect(QRectF(post.left, 96.5, 7, 60), QColor(70, 35, 12, 45));
        p.setPen(QPen(QColor(255, 225, 180, 70), 1));
        p.drawLine(QPointF(post.left + 1.5, 98), QPointF(post.left + 1.5, 155));
        p.setPen(QPen(QColor(61, 36, 20, 120), 1));
        p.drawLine(QPointF(post.joint, 97), QPointF(post.joint, 156));
    }
}

void paintPlinth(QPainter &p)
{
    QPainterPath plinth;
    plinth.addRoundedRect(QRectF(15.5, 156.5, 131, 8), 1.5, 1.5);
    p.fillPath(plinth, wood(QColor(170, 108, 58), QColor(112, 62, 28), 31));
    shade(p, plinth, {0, 156.5}, {0, 164.5}, QColor(255, 230, 190, 80), QColor(40, 20, 5, 90));
    p.setPen(inkPen());
    p.drawPath(plinth);
}

// The dark recess goes down first and the face is inset by 1.5 on each side, so a thin dark gap
// remains around the drawer. The recess ends at x = 134.5, right at the joint of the right corner
// post.
void paintDrawer(QPainter &p)
{
    const QRectF recess(87.5, 108.5, 47, 36);
    p.fillRect(recess, QColor(58, 30, 12));
    QPainterPath face;
    face.addRoundedRect(recess.adjusted(1.5, 1.5, -1.5, -1.5), 1, 1);
    p.fillPath(face, wood(QColor(214, 152, 94), QColor(158, 98, 50), 41));
    shade(p, face, recess.topLeft(), recess.bottomRight(), QColor(255, 236, 200, 60), QColor(40, 20, 5, 70));
    p.setPen(inkPen());
    p.drawRect(recess);
    // A raised inner panel, lit on its upper and left edges.
    const QRectF panel = recess.adjusted(5, 5, -5, -5);
    p.setPen(QPen(QColor(255, 232, 196, 150), 1));
    p.drawLine(panel.topLeft(), panel.topRight());
    p.drawLine(panel.topLeft(), panel.bottomLeft());
    p.setPen(QPen(QColor(70, 36, 14, 150), 1));
    p.drawLine(panel.bottomLeft(), panel.bottomRight());
    p.drawLine(panel.topRight(), panel.bottomRight());

    // The centre comes out at (111, 126.5). The shadow is offset down and right and the highlight
    // up and left, to agree with the light.
    const QPointF knob = recess.center();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 20, 8, 90));
    p.drawEllipse(knob + QPointF(1, 1.5), 4.8, 4.8);
    QRadialGradient brass(knob + QPointF(-1.5, -1.5), 6);
    brass.setColorAt(0, QColor(255, 244, 190));
    brass.setColorAt(0.4, QColor(226, 176, 82));
    brass.setColorAt(1, QColor(130, 86, 26));
    p.setBrush(brass);
    p.setPen(inkPen());
    p.drawEllipse(knob, 4.2, 4.2);
}

// Everything is placed from kStopPlate, so the drawing follows if the constant changes. The brush
// is cleared after the fills because the drawer leaves its brass brush set, which would otherwise
// fill the outlines here and in paintLid.
void paintStopPlate(QPainter &p)
{
    QPainterPath plate;
    plate.addRoundedRect(kStopPlate, 6, 6);
    p.fillPath(plate.translated(0.8, 1.2), QColor(40, 15, 5, 90));
    QLinearGradient paint(kStopPlate.topLeft(), kStopPlate.bottomLeft());
    paint.setColorAt(0, QColor(236, 84, 64));
    paint.setColorAt(1, QColor(176, 36, 28));
    p.fillPath(plate, paint);
    p.setPen(QPen(QColor(92, 20, 14), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(plate);
    p.setPen(QPen(QColor(255, 246, 232, 230), 1.2));
    p.drawRoundedRect(kStopPlate.adjusted(2.6, 2.6, -2.6, -2.6), 4, 4);

    QFont font = fonts::boldSans(12);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    p.setFont(font);
    // Moving only the top edge down by 1 lowers the centred text by half a pixel. The dark copy
    // goes one pixel lower and first, so the light letters cover most of it.
    const QRectF text = kStopPlate.adjusted(0, 1, 0, 0);
    p.setPen(QColor(110, 20, 12, 160));
    p.drawText(text.translated(0, 1), Qt::AlignCenter, "STOP");
    p.setPen(QColor(255, 250, 240));
    p.drawText(text, Qt::AlignCenter, "STOP");
}

// Painted from the back forward: flange, outer wall, inside, throat, beans and then the rim, whose
// rings cover the seam between wall and opening.
void paintHopper(QPainter &p)
{
    // The flange that fixes the bowl to the lid.
    p.setPen(inkPen());
    QLinearGradient flange(50, 0, 112, 0);
    flange.setColorAt(0, QColor(120, 80, 26));
    flange.setColorAt(0.3, QColor(232, 190, 100));
    flange.setColorAt(1, QColor(110, 70, 20));
    p.setBrush(flange);
    p.drawEllipse(QPointF(81, 86.5), 31, 4);

    const QPointF centre(81, 64);
    const double rx = 44, ry = 9;
    QPainterPath body;
    body.moveTo(centre.x() - rx, centre.y());
    // The curve's control points and the gradient's ends are literals fitted to this centre and rx
    // (81 - 44 = 37, 81 + 44 = 125). Changing centre or rx alone would bend the bowl out of shape.
    body.cubicTo(37, 75, 47, 83, 58, 85);
    body.quadTo(81, 89, 104, 85);
    body.cubicTo(115, 83, 125, 75, centre.x() + rx, centre.y());
    // A sweep of -180 from the right end runs clockwise along the lower, front half of the rim,
    // through y = 73 and back to x = 37. The wall thus stops at the front lip and leaves the
    // opening to be painted separately.
    body.arcTo(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry), 0, -180);
    body.closeSubpath();
    QLinearGradient metal(37, 0, 125, 0);
    metal.setColorAt(0, QColor(120, 78, 22));
    metal.setColorAt(0.17, QColor(214, 164, 74));
    metal.setColorAt(0.3, QColor(255, 236, 170));
    metal.setColorAt(0.42, QColor(228, 182, 92));
    metal.setColorAt(0.78, QColor(176, 124, 46));
    metal.setColorAt(1, QColor(98, 62, 16));
    p.fillPath(body, metal);
    shade(p, body, {0, 70}, {0, 88}, QColor(0, 0, 0, 0), QColor(60, 30, 0, 80));
    p.setPen(inkPen());
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);

    // Inside: the far wall catches the light, the throat is dark.
    const QRectF opening(centre.x() - rx + 2, centre.y() - ry + 1.5, 2 * rx - 4, 2 * ry - 3);
    QLinearGradient inside(0, opening.top(), 0, opening.bottom());
    inside.setColorAt(0, QColor(150, 104, 40));
    inside.setColorAt(0.55, QColor(96, 62, 20));
    inside.setColorAt(1, QColor(60, 38, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(inside);
    p.drawEllipse(opening);
    p.setBrush(QColor(30, 16, 6));
    p.drawEllipse(QPointF(81, 66.5), 11, 3.2);

    // A few beans waiting to be ground.
    const struct {
        double x, y, angle;
    } beans[] = {{67, 66.5, -20}, {74, 68.3, 15}, {93, 67.4, 30}, {99, 65.6, -10}, {86, 68.8, 80}};
    for (const auto &bean : beans) {
        // Moving the origin and then turning it lets each bean be drawn about (0, 0). Without the
        // restore, the moves and turns would add up from bean to bean.
        p.save();
        p.translate(bean.x, bean.y);
        p.rotate(bean.angle);
        p.setPen(QPen(QColor(36, 18, 8), 0.8));
        p.setBrush(QColor(122, 70, 34));
        p.drawEllipse(QPointF(0, 0), 3, 1.9);
        p.setPen(QPen(QColor(46, 22, 8), 0.8));
        p.drawLine(QPointF(-2, 0.2), QPointF(2, -0.2));
        p.restore();
    }

    // The rim: a rolled lip that shines along its front.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(250, 226, 150), 2.0));
    p.drawEllipse(centre, rx - 1.2, ry - 1.0);
    p.setPen(QPen(QColor(150, 100, 30), 0.8));
    p.drawEllipse(centre, rx - 2.6, ry - 2.3);
    p.setPen(inkPen());
    p.drawEllipse(centre, rx, ry);
}

void paintShaft(QPainter &p)
{
    QLinearGradient iron(78.5, 0, 83.5, 0);
    iron.setColorAt(0, QColor(70, 72, 80));
    iron.setColorAt(0.35, QColor(190, 194, 204));
    iron.setColorAt(1, QColor(44, 44, 52));
    p.setPen(inkPen(0.8));
    p.setBrush(iron);
    // The shaft runs from the pivot at y = 47 down to the throat's centre at y = 66.5 and is
    // centred on x = 81. Its top follows kPivot.y(), but its x values are fixed.
    p.drawRect(QRectF(79.2, kPivot.y(), 3.6, 66.5 - kPivot.y()));
    p.drawEllipse(QPointF(81, 66.5), 5, 1.8);
}

} // namespace

// The two fills meet at y = 150 and together cover the whole panel with opaque colour; paintFrame
// relies on this, as it does not clear its image.
void paintBackground(QPainter &p)
{
    QLinearGradient wall(0, 0, 0, 150);
    wall.setColorAt(0, QColor(253, 249, 238));
    wall.setColorAt(1, QColor(242, 232, 212));
    p.fillRect(QRectF(0, 0, kWidth, 150), wall);
    QLinearGradient table(0, 150, 0, kHeight);
    table.setColorAt(0, QColor(226, 204, 168));
    table.setColorAt(1, QColor(210, 184, 142));
    p.fillRect(QRectF(0, 150, kWidth, kHeight - 150), table);
    p.setPen(QPen(QColor(246, 234, 210), 1));
    p.drawLine(QPointF(0, 150.5), QPointF(kWidth, 150.5));

    QRadialGradient shadow(QPointF(83, 165), 74);
    shadow.setColorAt(0, QColor(70, 40, 15, 120));
    shadow.setColorAt(1, QColor(70, 40, 15, 0));
    p.save();
    // Scales about (83, 165), so that point stays put while the circle of radius 74 flattens to
    // about 8 pixels above and below it. The restore ends the squash for later drawing and also
    // brings back the earlier pen and brush.
    p.translate(83, 165);
    p.scale(1, 0.11);
    p.translate(-83, -165);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(83, 165), 74, 74);
    p.restore();
}

// The order matters twice. Later parts overlap earlier ones: the bowl stands on the lid and the
// shaft rises out of the bowl. The plinth, front, drawer and lid also draw outlines without
// setting a brush, so each must follow a step that leaves it empty.
void paintBody(QPainter &p)
{
    paintPlinth(p);
    paintFront(p);
    paintDrawer(p);
    paintStopPlate(p);
    paintLid(p);
    paintHopper(p);
    paintShaft(p);
}

} // namespace grinder
