// Draws the 47 emoticon images of the default skin, 19 x 19 pixels each,
// straight onto the pixel grid with antialiased QPainter shapes.
//
//   draw-emoticons <output folder> [contact sheet.png]

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Edge of a tile in pixels. The drawing functions use literal coordinates on this grid, with the
// centre at 9.5, and the painter is not scaled. Changing this value alone would therefore crop or
// pad the images rather than resize them.
constexpr int Size = 19;

// Default colour of eyes and mouths; faceLine below is the default outline of face().
const QColor ink(70, 40, 0);
const QColor faceLine(160, 100, 0);

// Round caps reach half the pen width past the end points of a line. A 1 pixel pen is centred on
// its coordinate, so a line at 1.5 covers exactly the pixel from 1 to 2; that is why so many
// outlines here sit on half coordinates.
QPen pen(const QColor &color, qreal width = 1.0)
{
    QPen p(color, width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// A round face filling most of the tile.
void face(QPainter &p, const QColor &light = QColor(255, 245, 140),
          const QColor &dark = QColor(245, 180, 0), const QColor &line = faceLine,
          const QRectF &r = QRectF(1.5, 1.5, 16, 16))
{
    // The highlight sits up and left of the middle. With the default rectangle its centre is (7.1,
    // 6.3) and its radius 12, and the lower right rim is also 12 away, so the dark colour is
    // reached just at that edge.
    QRadialGradient g(r.left() + r.width() * 0.35, r.top() + r.height() * 0.3, r.width() * 0.75);
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    // The default disc runs from 1.5 to 17.5; with half the outline added it covers 1 to 18 and
    // leaves one clear pixel on each side. Pen and brush stay set afterwards, so callers choose
    // their own before drawing on.
    p.setPen(pen(line));
    p.setBrush(g);
    p.drawEllipse(r);
}

// Two ovals 2 pixels wide, centred at x 7 and 12 and so symmetric about 9.5. Only colour, top and
// height can vary. The painter is left without a pen, so a following outline needs a new one.
void eyes(QPainter &p, const QColor &color = ink, qreal top = 5, qreal height = 4)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(6, top, 2, height));
    p.drawEllipse(QRectF(11, top, 2, height));
}

// Strokes a quadratic curve. The control point pulls the line but does not lie on it: from (5, 11)
// over (9.5, 16.5) to (14, 11) the lowest point is at y 13.75, halfway between the chord and the
// control point. A control point above the ends gives a frown.
void arc(QPainter &p, QPointF from, QPointF control, QPointF to, const QColor &color = ink,
         qreal width = 1.3)
{
    QPainterPath path(from);
    path.quadTo(control, to);
    p.setPen(pen(color, width));
    // drawPath() also fills open paths, so the brush left over from the face or eyes would fill
    // the space between the curve and its chord.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

QPainterPath heartPath(qreal cx, qreal top, qreal w, qreal h)
{
    // Left edge, right edge and bottom tip. heartPath(9.5, 2.5, 16, 15) spans x 1.5 to 17.5, has
    // its notch at y 6.7 and its tip at y 17.5.
    const qreal l = cx - w / 2, r = cx + w / 2, b = top + h;
    QPainterPath path;
    path.moveTo(cx, top + h * 0.28);
    // Four curves run from the notch around the left lobe to the tip and back up the right side.
    // The last two mirror the first two in reverse order, so change them in pairs to keep the
    // heart symmetric.
    path.cubicTo(cx - w * 0.05, top - h * 0.08, l - w * 0.02, top - h * 0.02, l, top + h * 0.32);
    path.cubicTo(l + w * 0.02, top + h * 0.6, cx - w * 0.2, top + h * 0.78, cx, b);
    path.cubicTo(cx + w * 0.2, top + h * 0.78, r - w * 0.02, top + h * 0.6, r, top + h * 0.32);
    path.cubicTo(r + w * 0.02, top - h * 0.02, cx + w * 0.05, top - h * 0.08, cx, top + h * 0.28);
    path.closeSubpath();
    return path;
}

void heart(QPainter &p, const QPainterPath &path, const QColor &light, const QColor &dark,
           const QColor &line)
{
    // The gradient follows the bounds of the path passed in, not those of a whole heart. Each half
    // in unlove() thus gets its own highlight.
    const QRectF box = path.boundingRect();
    QRadialGradient g(box.left() + box.width() * 0.3, box.top() + box.height() * 0.3,
                      box.width() * 0.8);
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    p.setPen(pen(line));
    p.setBrush(g);
    p.drawPath(path);
}

QPainterPath starPath(qreal cx, qreal cy, qreal outer, qreal inner, int points = 5)
{
    QPainterPath path;
    // Outer and inner corners alternate, giving twice as many vertices as points.
    for (int i = 0; i < points * 2; ++i) {
        const qreal radius = i % 2 ? inner : outer;
        // The y axis points down, so -90 degrees is straight up and the first point stands on top.
        // With five points the step is 36 degrees: emstar() starts at (9.5, 1) and goes on to its
        // first inner corner at about (11.7, 6.9).
        const qreal angle = -M_PI / 2 + i * M_PI / points;
        const QPointF pt(cx + radius * std::cos(angle), cy + radius * std::sin(angle));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// ---- faces ---------------------------------------------------------------

void smile(QPainter &p)
{
    // The disc is opaque, so it has to be drawn before the eyes and mouth. The other plain faces
    // follow the same order.
    face(p);
    eyes(p);
    arc(p, {5, 11}, {9.5, 16.5}, {14, 11});
}

void smiled(QPainter &p)
{
    face(p);
    eyes(p, ink, 4.5, 4);
    // A flat upper edge and a rounded lower one. Both lower curves have their control point at y
    // 16.5, level with the point where they meet, so there is no kink at the bottom.
    QPainterPath mouth;
    mouth.moveTo(4.5, 10);
    mouth.lineTo(14.5, 10);
    mouth.quadTo(14, 16.5, 9.5, 16.5);
    mouth.quadTo(5, 16.5, 4.5, 10);
    mouth.closeSubpath();
    p.setPen(pen(ink, 1));
    p.setBrush(QColor(120, 20, 10));
    p.drawPath(mouth);
    // Teeth and tongue go over the dark mouth, without a pen so that they get no outline of their
    // own. The teeth stay half a pixel inside the upper lip line at y 10.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 10.5, 8, 2));
    p.setBrush(QColor(240, 90, 90));
    p.drawEllipse(QRectF(7.5, 13.8, 4, 2.2));
}

void smileo(QPainter &p)
{
    face(p);
    // eyes() has no whites, so these eyes are drawn by hand. The pupils are centred sideways in
    // the whites but sit a quarter pixel below their middle.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(5, 4, 4, 5));
    p.drawEllipse(QRectF(10, 4, 4, 5));
    p.setBrush(ink);
    p.drawEllipse(QRectF(6, 5.5, 2, 2.5));
    p.drawEllipse(QRectF(11, 5.5, 2, 2.5));
    p.setPen(pen(ink, 1));
    p.setBrush(QColor(120, 20, 10));
    p.drawEllipse(QRectF(7.5, 10.5, 4, 5));
}

void smilep(QPainter &p)
{
    face(p);
    eyes(p);
    p.setPen(pen(ink, 1));
    p.setBrush(QColor(235, 70, 90));
    p.drawRoundedRect(QRectF(8, 11.5, 5, 5.5), 2.4, 2.4);
    // Drawn after the tongue so that the mouth line covers the tongue's upper edge: its middle
    // lies at about y 11.9, and the tongue begins at 11.5.
    arc(p, {5, 11.5}, {9.5, 12.5}, {14, 11}, ink, 1.3);
    p.setPen(pen(QColor(170, 30, 50), 0.8));
    p.drawLine(QPointF(10.5, 13), QPointF(10.5, 15.5));
}

void wink(QPainter &p)
{
    face(p);
    // The open eye repeats the left oval of eyes() with its default values, because that function
    // can draw only the pair. The closed eye is a short arc bowed upwards.
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QRectF(6, 5, 2, 4));
    arc(p, {10.5, 7.5}, {12.5, 5.5}, {14, 7.5}, ink, 1.3);
    arc(p, {5, 11}, {9.5, 16.5}, {14, 11});
}

void sad(QPainter &p)
{
    face(p);
    eyes(p);
    // The control point lies above the corners, so the mouth bends up to y 12.75 in the middle.
    arc(p, {5.5, 15}, {9.5, 10.5}, {13.5, 15});
}

void crooked(QPainter &p)
{
    face(p);
    eyes(p);
    // Two curves joined at (9.5, 12.5). The control points on either side, (8.5, 10.5) and (10.5,
    // 14.5), lie on one line through the joint, which keeps the wave smooth; move them together.
    QPainterPath wave(QPointF(5, 13));
    wave.cubicTo(7, 10.5, 8.5, 10.5, 9.5, 12.5);
    wave.cubicTo(10.5, 14.5, 12, 14.5, 14, 11.5);
    p.setPen(pen(ink, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
}

void disgust(QPainter &p)
{
    face(p);
    eyes(p);
    p.setPen(pen(ink, 1.4));
    p.drawLine(QPointF(5.5, 12.5), QPointF(13.5, 12.5));
}

void crysmile(QPainter &p)
{
    face(p);
    arc(p, {5, 7}, {6.8, 5.5}, {8.5, 7}, ink, 1.2);
    arc(p, {10.5, 7}, {12.2, 5.5}, {14, 7}, ink, 1.2);
    arc(p, {5.5, 15}, {9.5, 11}, {13.5, 15});
    // Both sides of the drop run between the same top and bottom points, one bulging right and one
    // left.
    QPainterPath tear(QPointF(5.5, 8));
    tear.quadTo(7.3, 11.5, 5.5, 12.5);
    tear.quadTo(3.7, 11.5, 5.5, 8);
    p.setPen(pen(QColor(20, 90, 200), 0.8));
    p.setBrush(QColor(110, 190, 255));
    p.drawPath(tear);
    // translated() returns a moved copy, so the second tear sits 8.2 pixels right and half a pixel
    // lower while the first path stays as it was.
    p.drawPath(tear.translated(8.2, 0.5));
}

void embaressed(QPainter &p)
{
    face(p, QColor(255, 200, 170), QColor(240, 90, 70), QColor(170, 40, 30));
    eyes(p, ink, 5.5, 3);
    p.setPen(Qt::NoPen);
    // Partly transparent, so the shading of the face shows through the cheeks.
    p.setBrush(QColor(230, 30, 40, 170));
    p.drawEllipse(QRectF(3, 9.5, 4, 2.5));
    p.drawEllipse(QRectF(12, 9.5, 4, 2.5));
    arc(p, {7.5, 13.5}, {9.5, 12.3}, {11.5, 13.5}, ink, 1.2);
}

void angry(QPainter &p)
{
    face(p, QColor(255, 170, 130), QColor(220, 40, 20), QColor(140, 20, 10));
    p.setPen(pen(ink, 1.3));
    // The brows fall towards the middle. Paired features mirror about x 9.5, so the two x values
    // of a pair add up to 19: 4.5 and 14.5, 8.3 and 10.7. The same sum checks symmetric parts in
    // other icons.
    p.drawLine(QPointF(4.5, 4.8), QPointF(8.3, 6.8));
    p.drawLine(QPointF(14.5, 4.8), QPointF(10.7, 6.8));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QRectF(6, 7, 2, 2.5));
    p.drawEllipse(QRectF(11, 7, 2, 2.5));
    arc(p, {5.5, 15}, {9.5, 11.5}, {13.5, 15});
}

void vampire(QPainter &p)
{
    face(p, QColor(235, 225, 245), QColor(160, 140, 190), QColor(80, 50, 110));
    p.setPen(pen(QColor(60, 20, 80), 1.2));
    p.drawLine(QPointF(5, 5), QPointF(8, 6.3));
    p.drawLine(QPointF(14, 5), QPointF(11, 6.3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 0, 30));
    p.drawEllipse(QRectF(6, 7, 2, 2));
    p.drawEllipse(QRectF(11, 7, 2, 2));
    // Two curves share the corners at (5, 11) and (14, 11); the upper one sags to y 12 and the
    // lower one to 13.5, which leaves a thin open mouth between them.
    QPainterPath mouth(QPointF(5, 11));
    mouth.quadTo(9.5, 13, 14, 11);
    mouth.quadTo(9.5, 16, 5, 11);
    p.setPen(pen(QColor(60, 20, 80), 1));
    p.setBrush(QColor(90, 10, 30));
    p.drawPath(mouth);
    // A second moveTo() puts both triangles into one path. Their tips at y 14.5 reach below the
    // lower lip, so they are drawn after the mouth.
    QPainterPath fangs;
    fangs.moveTo(6.8, 11.7);
    fangs.lineTo(8.2, 11.9);
    fangs.lineTo(7.5, 14.5);
    fangs.closeSubpath();
    fangs.moveTo(10.8, 11.9);
    fangs.lineTo(12.2, 11.7);
    fangs.lineTo(11.5, 14.5);
    fangs.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(fangs);
}

void angel(QPainter &p)
{
    // A smaller disc set lower, from y 4.5 to 18.5, makes room for the halo above it. The eyes and
    // mouth are moved to match, which is why eyes() is not used.
    face(p, QColor(255, 245, 140), QColor(245, 180, 0), faceLine, QRectF(2.5, 4.5, 14, 14));
    p.setPen(pen(QColor(210, 160, 0), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(4, 0.8, 11, 3.2));
    p.setPen(pen(QColor(255, 250, 200), 0.6));
    // drawArc() takes sixteenths of a degree, counted anticlockwise from three o'clock. The light
    // streak therefore runs from 20 to 160 degrees, along the upper rim of the halo.
    p.drawArc(QRectF(4.3, 1.0, 10.4, 2.8), 20 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QRectF(6.3, 8.5, 2, 3));
    p.drawEllipse(QRectF(10.7, 8.5, 2, 3));
    arc(p, {6, 13.5}, {9.5, 17.5}, {13, 13.5});
}

void devil(QPainter &p)
{
    const QColor line(90, 0, 60);
    // The horns are drawn before the face so that its disc covers their lower ends; in the other
    // order their bases would lie across the forehead.
    QPainterPath horns;
    horns.moveTo(3, 7);
    horns.quadTo(1.5, 3, 3, 0.8);
    horns.quadTo(4.5, 4, 7, 4);
    horns.closeSubpath();
    horns.moveTo(16, 7);
    horns.quadTo(17.5, 3, 16, 0.8);
    horns.quadTo(14.5, 4, 12, 4);
    horns.closeSubpath();
    p.setPen(pen(line, 0.8));
    p.setBrush(QColor(200, 30, 60));
    p.drawPath(horns);
    face(p, QColor(240, 140, 220), QColor(150, 30, 150), line, QRectF(2, 3, 15, 15));
    p.setPen(pen(line, 1.2));
    p.drawLine(QPointF(5, 6.8), QPointF(8.3, 8.3));
    p.drawLine(QPointF(14, 6.8), QPointF(10.7, 8.3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 0));
    p.drawEllipse(QRectF(6, 8.5, 2.2, 2.2));
    p.drawEllipse(QRectF(10.8, 8.5, 2.2, 2.2));
    arc(p, {5, 12.5}, {9.5, 17.5}, {14, 12.5}, QColor(60, 0, 40), 1.3);
}

void emhottie(QPainter &p)
{
    face(p);
    // There are no eyes beneath the glasses, since the dark lenses would cover them. The bar is
    // drawn first and the lenses hide the parts of it that cross them.
    QPainterPath shades;
    shades.addRoundedRect(QRectF(3.2, 5.2, 5.8, 3.6), 1.5, 1.5);
    shades.addRoundedRect(QRectF(10, 5.2, 5.8, 3.6), 1.5, 1.5);
    p.setPen(pen(QColor(20, 20, 30), 1));
    p.drawLine(QPointF(2, 6), QPointF(17, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 40));
    p.drawPath(shades);
    p.setBrush(QColor(140, 160, 255, 200));
    p.drawRect(QRectF(4.2, 6, 1.4, 1));
    p.drawRect(QRectF(11, 6, 1.4, 1));
    arc(p, {5.5, 12}, {10, 15.5}, {14, 11});
}

// ---- hands ---------------------------------------------------------------

void thumbPath(QPainter &p, bool up)
{
    // Draws the hand straight onto the painter; no path is returned. save() and restore() keep the
    // flip from affecting whatever is drawn next.
    p.save();
    if (!up) {
        // Together these two calls map y to 19 - y, so the thumb tip at y 1.5 lands at 17.5. Qt
        // applies the later call to the points first; swapping the two would give -(y + 19), which
        // is off the tile.
        p.translate(0, Size);
        p.scale(1, -1);
    }
    const QColor skin(255, 215, 90), skinDark(230, 160, 20), line(150, 90, 0);
    QPainterPath hand;
    hand.moveTo(6, 9);
    hand.lineTo(8.5, 8);
    hand.lineTo(9, 2.8);
    hand.quadTo(9.3, 1.2, 10.7, 1.5);
    hand.quadTo(12, 2, 11.7, 4.5);
    hand.lineTo(11.3, 7.5);
    hand.lineTo(15.5, 7.5);
    hand.quadTo(17.3, 7.8, 16.8, 9.6);
    hand.lineTo(15.6, 16);
    hand.quadTo(15.2, 17.5, 13.5, 17.5);
    hand.lineTo(6, 17.5);
    hand.closeSubpath();
    // The gradient runs sideways only, so the vertical flip does not change the shading.
    QLinearGradient g(6, 0, 17, 0);
    g.setColorAt(0, skin);
    g.setColorAt(1, skinDark);
    p.setPen(pen(line, 1));
    p.setBrush(g);
    p.drawPath(hand);
    p.setPen(pen(line, 0.8));
    p.drawLine(QPointF(11.5, 10.3), QPointF(16.2, 10.3));
    p.drawLine(QPointF(11.5, 12.8), QPointF(15.8, 12.8));
    p.drawLine(QPointF(11.5, 15.2), QPointF(15.4, 15.2));
    // cuff
    p.setPen(pen(QColor(20, 50, 140), 1));
    p.setBrush(QColor(70, 120, 230));
    p.drawRect(QRectF(2, 8.5, 4, 9.5));
    p.restore();
}

// These wrappers fix the direction so that both icons fit the painter-only signature of
// Icon::draw.
void thumbu(QPainter &p) { thumbPath(p, true); }
void thumbd(QPainter &p) { thumbPath(p, false); }

// ---- hearts, lips, flowers ------------------------------------------------

void love(QPainter &p)
{
    heart(p, heartPath(9.5, 2.5, 16, 15), QColor(255, 140, 150), QColor(210, 0, 30),
          QColor(130, 0, 20));
    p.setPen(Qt::NoPen);
    // A translucent white oval, so the red beneath still tints the highlight.
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QRectF(4.2, 4.8, 2.6, 2));
}

void unlove(QPainter &p)
{
    const QPainterPath whole = heartPath(9.5, 2.5, 16, 15);
    // The crack runs from the top to the bottom of the tile, beyond the heart at both ends. Were
    // it shorter, the regions built from it would not cut the heart cleanly in two.
    QPainterPath crack;
    crack.moveTo(9.5, 0);
    crack.lineTo(9.5, 5.2);
    crack.lineTo(7.8, 8);
    crack.lineTo(10.6, 10.5);
    crack.lineTo(8.6, 13.5);
    crack.lineTo(9.5, 19);
    // Each region is the crack closed around one side of the tile. Intersecting it with the whole
    // heart leaves that half, and the shared crack makes the torn edges match.
    QPainterPath leftSide(crack);
    leftSide.lineTo(0, 19);
    leftSide.lineTo(0, 0);
    leftSide.closeSubpath();
    QPainterPath rightSide(crack);
    rightSide.lineTo(19, 19);
    rightSide.lineTo(19, 0);
    rightSide.closeSubpath();
    const QColor light(200, 110, 140), dark(130, 20, 60), line(80, 0, 30);
    // The halves are pushed apart and turned by 4 degrees in opposite directions, about the
    // shifted tile corner and not the heart's centre. The gap is therefore wide at the top and
    // closes near the tip: the crack point (9.5, 5.2) moves to x 8.7 on the left half and 10.2 on
    // the right. The restore() between them keeps the second half from inheriting the first move.
    p.save();
    p.translate(-1.1, 0.3);
    p.rotate(-4);
    heart(p, whole.intersected(leftSide), light, dark, line);
    p.restore();
    p.save();
    p.translate(1.1, 0.3);
    p.rotate(4);
    heart(p, whole.intersected(rightSide), light, dark, line);
    p.restore();
}

void lips(QPainter &p)
{
    QPainterPath upper;
    upper.moveTo(1.5, 10);
    upper.cubicTo(4, 6.5, 6.5, 4.5, 9.5, 7);
    upper.cubicTo(12.5, 4.5, 15, 6.5, 17.5, 10);
    upper.quadTo(9.5, 9.3, 1.5, 10);
    upper.closeSubpath();
    // Both lips share their corners at y 10. In the middle the upper lip ends at 9.65 and the
    // lower one starts at 10.5, which gives a slightly open line between them.
    QPainterPath lower;
    lower.moveTo(1.5, 10);
    lower.quadTo(9.5, 11, 17.5, 10);
    lower.cubicTo(15, 15.5, 4, 15.5, 1.5, 10);
    lower.closeSubpath();
    const QColor line(120, 0, 30);
    // One gradient in tile coordinates serves both lips, so the colour darkens steadily from the
    // upper to the lower one instead of starting again.
    QLinearGradient g(0, 5, 0, 15);
    g.setColorAt(0, QColor(250, 60, 90));
    g.setColorAt(1, QColor(190, 0, 40));
    p.setPen(pen(line, 1));
    p.setBrush(g);
    p.drawPath(upper);
    p.drawPath(lower);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 210, 210));
    p.drawEllipse(QRectF(6.5, 11.2, 4, 1.6));
}

void roseHead(QPainter &p, const QColor &light, const QColor &dark, const QColor &line)
{
    // Drawn around roughly (9.5, 6), a point wiltedrose() relies on when it turns the bloom. The
    // gradient uses painter coordinates as well, so the highlight turns with the flower.
    QRadialGradient g(7, 4.5, 7);
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    QPainterPath bloom;
    bloom.moveTo(4, 4);
    bloom.quadTo(6, 1, 9.5, 2.5);
    bloom.quadTo(13, 1, 15, 4);
    bloom.quadTo(15.5, 9, 9.5, 10);
    bloom.quadTo(3.5, 9, 4, 4);
    bloom.closeSubpath();
    p.setPen(pen(line, 1));
    p.setBrush(g);
    p.drawPath(bloom);
    p.setPen(pen(line, 0.9));
    // The swirl is an open line; with the bloom's brush still set it would be filled.
    p.setBrush(Qt::NoBrush);
    QPainterPath swirl(QPointF(7, 5.5));
    swirl.quadTo(9.5, 3, 12, 5);
    swirl.quadTo(12, 8, 9.5, 7.7);
    swirl.quadTo(8, 7.3, 8.6, 5.8);
    p.drawPath(swirl);
}

void leaf(QPainter &p, QPointF base, QPointF tip, qreal bulge)
{
    // The control points lie at right angles to the leaf's axis, on either side of its middle. A
    // quadratic curve goes halfway to its control point, so bulge 2 gives a leaf about 2 pixels
    // wide in all, 1 on each side.
    const QPointF mid = (base + tip) / 2;
    const QPointF d = tip - base;
    const QPointF normal(-d.y(), d.x());
    // Base and tip must differ, because this length is the divisor below. For (9.5, 14) to (4,
    // 11.5) the normal is (2.5, -5.5) with length 6.04, and bulge 2 gives the offset (0.83,
    // -1.82).
    const qreal len = std::hypot(normal.x(), normal.y());
    const QPointF off = normal / len * bulge;
    QPainterPath path(base);
    path.quadTo(mid + off, tip);
    path.quadTo(mid - off, base);
    p.setPen(pen(QColor(20, 90, 20), 0.8));
    p.setBrush(QColor(60, 170, 50));
    p.drawPath(path);
}

void rose(QPainter &p)
{
    // The stem goes first and the bloom last, so that the flower covers the top of the stem.
    p.setPen(pen(QColor(20, 110, 20), 1.4));
    p.drawLine(QPointF(9.5, 9.5), QPointF(9.5, 18));
    leaf(p, {9.5, 14}, {4, 11.5}, 2.0);
    leaf(p, {9.5, 16}, {15, 13}, 2.0);
    roseHead(p, QColor(255, 110, 120), QColor(200, 0, 30), QColor(120, 0, 20));
}

void wiltedrose(QPainter &p)
{
    QPainterPath stem(QPointF(6, 18.5));
    stem.cubicTo(6, 10, 8, 3, 12.5, 3);
    stem.quadTo(15.5, 3.2, 15, 7.5);
    p.setPen(pen(QColor(100, 110, 30), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    leaf(p, {6.3, 13}, {1.5, 15.5}, 1.5);
    leaf(p, {7, 9}, {10.5, 12}, 1.4);
    // the bloom hangs head down
    p.save();
    // Read from the last call back: the bloom's middle (9.5, 6) moves to the origin, turns by 170
    // degrees and lands at (14.5, 11.5). Its lower end then points up, at about (13.8, 7.6), close
    // to the end of the bent stem.
    p.translate(14.5, 11.5);
    p.rotate(170);
    p.translate(-9.5, -6);
    roseHead(p, QColor(205, 110, 130), QColor(140, 30, 60), QColor(80, 10, 30));
    p.restore();
    // A small loose oval in similar colours lies below the hanging bloom.
    p.setPen(pen(QColor(80, 10, 30), 0.7));
    p.setBrush(QColor(165, 60, 85));
    p.drawEllipse(QRectF(11, 16.3, 3.2, 2));
}

// ---- things --------------------------------------------------------------

void gift(QPainter &p)
{
    const QColor line(20, 60, 140);
    p.setPen(pen(line, 1));
    p.setBrush(QColor(80, 150, 255));
    p.drawRect(QRectF(2.5, 8.5, 14, 9));
    p.setBrush(QColor(120, 180, 255));
    // The lid overlaps the box, the ribbon covers both and the bow lies on top, so the drawing
    // order builds the gift from back to front.
    p.drawRect(QRectF(1.5, 5.5, 16, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 30, 50));
    // Without a pen the fill has to start on whole pixels to be sharp: the ribbon covers exactly x
    // 8 to 11, whereas the outlined boxes use half coordinates.
    p.drawRect(QRectF(8, 6, 3, 11.5));
    // Each loop begins and ends at the knot (9.5, 5.5).
    QPainterPath bow;
    bow.moveTo(9.5, 5.5);
    bow.cubicTo(5, 0, 3, 4, 9.5, 5.5);
    bow.moveTo(9.5, 5.5);
    bow.cubicTo(14, 0, 16, 4, 9.5, 5.5);
    p.setPen(pen(QColor(140, 0, 20), 0.9));
    p.setBrush(QColor(240, 50, 70));
    p.drawPath(bow);
}

void cake(QPainter &p)
{
    p.setPen(pen(QColor(120, 70, 30), 1));
    p.setBrush(QColor(245, 210, 150));
    p.drawRoundedRect(QRectF(2.5, 9.5, 14, 7), 1.5, 1.5);
    // The path follows the rounded top of the cake and then comes back from right to left in six
    // dips, which form the dripping lower edge.
    QPainterPath icing(QPointF(2.5, 12));
    icing.lineTo(2.5, 10.5);
    icing.quadTo(2.5, 9.5, 4, 9.5);
    icing.lineTo(15, 9.5);
    icing.quadTo(16.5, 9.5, 16.5, 10.5);
    icing.lineTo(16.5, 12);
    icing.quadTo(15.3, 13.5, 14, 12);
    icing.quadTo(12.7, 13.5, 11.5, 12);
    icing.quadTo(10.3, 13.5, 9, 12);
    icing.quadTo(7.7, 13.5, 6.5, 12);
    icing.quadTo(5.3, 13.5, 4.3, 12);
    icing.quadTo(3.3, 13.5, 2.5, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 130, 180));
    p.drawPath(icing);
    // The icing has covered the inner half of the cake's outline, so the outline is stroked once
    // more with no fill.
    p.setPen(pen(QColor(120, 70, 30), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.5, 9.5, 14, 7), 1.5, 1.5);
    p.setPen(pen(QColor(110, 110, 120), 0.8));
    p.setBrush(QColor(230, 230, 240));
    p.drawRoundedRect(QRectF(0.8, 16, 17.4, 2.2), 1, 1);
    // Centres of the candles. This array and the colours below are read in step, so both need an
    // entry for each pass of the loop.
    const qreal xs[] = {5.5, 9.5, 13.5};
    const QColor candles[] = {QColor(80, 140, 255), QColor(90, 200, 90), QColor(240, 200, 40)};
    for (int i = 0; i < 3; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(candles[i]);
        // From y 5 down to the cake's upper edge at 9.5. The flame above ends at 4.4, which leaves
        // a small gap for the wick.
        p.drawRect(QRectF(xs[i] - 0.8, 5, 1.6, 4.5));
        QPainterPath flame(QPointF(xs[i], 0.8));
        flame.quadTo(xs[i] + 1.6, 3.2, xs[i], 4.4);
        flame.quadTo(xs[i] - 1.6, 3.2, xs[i], 0.8);
        p.setBrush(QColor(255, 150, 0));
        p.drawPath(flame);
        p.setBrush(QColor(255, 240, 120));
        p.drawEllipse(QRectF(xs[i] - 0.5, 2.7, 1, 1.4));
    }
}

void beer(QPainter &p)
{
    const QColor line(120, 70, 0);
    p.setPen(pen(line, 1.4));
    p.setBrush(Qt::NoBrush);
    // The handle comes before the mug, whose body then hides the side where the two meet.
    p.drawRoundedRect(QRectF(12.5, 7.5, 4, 6), 2, 2);
    QLinearGradient g(3, 0, 13, 0);
    g.setColorAt(0, QColor(255, 210, 60));
    g.setColorAt(1, QColor(225, 140, 0));
    p.setPen(pen(line, 1));
    p.setBrush(g);
    p.drawRect(QRectF(3.5, 5.5, 9, 12));
    p.setPen(pen(QColor(255, 240, 170), 0.8));
    p.drawLine(QPointF(5.5, 8), QPointF(5.5, 16));
    QPainterPath foam;
    foam.addEllipse(QRectF(2.5, 2.5, 4.5, 4.5));
    foam.addEllipse(QRectF(5.5, 1.5, 4.5, 4.5));
    foam.addEllipse(QRectF(8.5, 2.5, 5, 4.5));
    foam.addRect(QRectF(3, 4.5, 10.5, 3));
    // The bubbles overlap. The default odd-even rule would leave holes where two of them cross, so
    // the winding rule is set before simplified() merges them into one outline; without the merge
    // the pen would also draw the edges inside the foam.
    foam.setFillRule(Qt::WindingFill);
    p.setPen(pen(QColor(170, 160, 140), 0.8));
    p.setBrush(QColor(255, 253, 240));
    p.drawPath(foam.simplified());
}

void coctail(QPainter &p)
{
    const QColor line(60, 60, 90);
    QPainterPath glass;
    glass.moveTo(1.5, 2.5);
    glass.lineTo(17.5, 2.5);
    glass.lineTo(10, 10);
    glass.lineTo(9, 10);
    glass.closeSubpath();
    QPainterPath drink;
    drink.moveTo(3.5, 4.5);
    drink.lineTo(15.5, 4.5);
    drink.lineTo(9.5, 10);
    drink.closeSubpath();
    p.setPen(Qt::NoPen);
    // The glass is painted twice: first as a translucent fill behind the drink, then below as an
    // outline over it, so that the drink does not cover the rim.
    p.setBrush(QColor(220, 240, 255, 170));
    p.drawPath(glass);
    p.setBrush(QColor(255, 80, 150));
    p.drawPath(drink);
    p.setPen(pen(line, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glass);
    p.drawLine(QPointF(9.5, 10), QPointF(9.5, 16.5));
    p.drawLine(QPointF(5.5, 17.5), QPointF(13.5, 17.5));
    p.setPen(pen(QColor(120, 80, 40), 0.9));
    p.drawLine(QPointF(13, 0.8), QPointF(9.5, 6));
    p.setPen(pen(QColor(40, 100, 20), 0.8));
    p.setBrush(QColor(110, 190, 60));
    p.drawEllipse(QRectF(10.3, 4.8, 3, 3));
}

void emcup(QPainter &p)
{
    const QColor line(90, 60, 40);
    arc(p, {6, 5.5}, {4.5, 3.5}, {6.5, 1}, QColor(150, 150, 160), 1);
    arc(p, {10, 5.5}, {8.5, 3.5}, {10.5, 1}, QColor(150, 150, 160), 1);
    p.setPen(pen(line, 0.9));
    p.setBrush(QColor(240, 240, 245));
    // Saucer and handle are drawn first because the cup has to hide the parts behind it.
    p.drawEllipse(QRectF(1, 15.5, 16.5, 3));
    p.setPen(pen(line, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(13, 9, 4, 4.5), 2, 2);
    QPainterPath cup(QPointF(2.5, 7.5));
    cup.lineTo(14.5, 7.5);
    cup.lineTo(13.5, 14);
    cup.quadTo(13, 16.5, 10.5, 16.5);
    cup.lineTo(6.5, 16.5);
    cup.quadTo(4, 16.5, 3.5, 14);
    cup.closeSubpath();
    QLinearGradient g(2, 0, 15, 0);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(200, 200, 210));
    p.setPen(pen(line, 1));
    p.setBrush(g);
    p.drawPath(cup);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 60, 20));
    // Drawn last and kept inside the rim, one pixel in from each upper corner of the cup.
    p.drawEllipse(QRectF(3.5, 7.5, 10, 1.8));
}

void emstar(QPainter &p)
{
    QRadialGradient g(8, 7, 9);
    g.setColorAt(0, QColor(255, 250, 170));
    g.setColorAt(1, QColor(250, 180, 0));
    p.setPen(pen(QColor(170, 100, 0), 1));
    p.setBrush(g);
    // The centre is at y 10 and not 9.5 because a five-pointed star reaches 9 up but only about
    // 7.3 down. It spans y 1 to 17.3 this way.
    p.drawPath(starPath(9.5, 10, 9, 3.8));
}

void sun(QPainter &p)
{
    p.setPen(pen(QColor(240, 140, 0), 1.5));
    // Eight rays, 45 degrees apart, from radius 6.3 to 8.5. Their round caps start at 5.55, just
    // outside the disc, whose outline ends at 5.5.
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * M_PI / 4;
        p.drawLine(QPointF(9.5 + 6.3 * std::cos(a), 9.5 + 6.3 * std::sin(a)),
                   QPointF(9.5 + 8.5 * std::cos(a), 9.5 + 8.5 * std::sin(a)));
    }
    QRadialGradient g(8, 8, 6);
    g.setColorAt(0, QColor(255, 250, 150));
    g.setColorAt(1, QColor(255, 190, 0));
    p.setPen(pen(QColor(220, 120, 0), 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(4.5, 4.5, 10, 10));
}

void rainbow(QPainter &p)
{
    const QColor bands[] = {QColor(230, 30, 30), QColor(255, 140, 0), QColor(250, 220, 0),
                            QColor(40, 170, 40), QColor(30, 100, 230), QColor(130, 50, 200)};
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        // The radii shrink from 9 to 2.25 in steps of 1.35. The pen is 1.45 wide, so neighbouring
        // bands overlap by 0.1 and no background shows between them.
        const qreal r = 9 - i * 1.35;
        // Flat caps end the bands exactly at y 15; round ones from pen() would stick out below.
        p.setPen(QPen(bands[i], 1.45, Qt::SolidLine, Qt::FlatCap));
        // The square is centred on (9.5, 15), and 180 degrees from three o'clock is its upper
        // half.
        p.drawArc(QRectF(9.5 - r, 15 - r, 2 * r, 2 * r), 0, 180 * 16);
    }
    p.setPen(pen(QColor(150, 170, 200), 0.8));
    p.setBrush(Qt::white);
    // The clouds cover x 0.5 to 7.5 and 11.5 to 18.5, which hides the feet of the bands. As with
    // the beer foam, the winding rule and simplified() turn overlapping ovals into single shapes.
    QPainterPath cloud;
    cloud.addEllipse(QRectF(0.5, 13, 5, 5));
    cloud.addEllipse(QRectF(3, 12.5, 4.5, 4.5));
    cloud.addEllipse(QRectF(13.5, 13, 5, 5));
    cloud.addEllipse(QRectF(11.5, 12.5, 4.5, 4.5));
    cloud.setFillRule(Qt::WindingFill);
    p.drawPath(cloud.simplified());
}

void emnote(QPainter &p)
{
    const QColor color(40, 40, 140);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.save();
    // The oval is centred on the origin, so it turns about its own middle after being moved to (6,
    // 14.5). The stem must stay upright and therefore comes after restore().
    p.translate(6, 14.5);
    p.rotate(-25);
    p.drawEllipse(QRectF(-3.3, -2.3, 6.6, 4.6));
    p.restore();
    p.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(8.6, 14), QPointF(8.6, 1.5));
    QPainterPath flag(QPointF(8.6, 1.5));
    flag.cubicTo(9.5, 5, 16, 5.5, 13.5, 11);
    flag.cubicTo(14.5, 7.5, 11, 7, 8.6, 6);
    flag.closeSubpath();
    p.setPen(Qt::NoPen);
    // The brush set at the start is still active here; it was set before save(), so restore() kept
    // it.
    p.drawPath(flag);
}

void embulb(QPainter &p)
{
    QRadialGradient g(8, 6, 8);
    g.setColorAt(0, QColor(255, 255, 230));
    g.setColorAt(1, QColor(255, 215, 40));
    QPainterPath bulb(QPointF(7, 12.5));
    bulb.cubicTo(6.5, 10, 3, 9, 3.5, 6);
    bulb.cubicTo(3.8, 2.5, 6.5, 1, 9.5, 1);
    bulb.cubicTo(12.5, 1, 15.2, 2.5, 15.5, 6);
    bulb.cubicTo(16, 9, 12.5, 10, 12, 12.5);
    bulb.closeSubpath();
    p.setPen(pen(QColor(180, 130, 0), 1));
    p.setBrush(g);
    p.drawPath(bulb);
    p.setPen(pen(QColor(200, 140, 0), 0.8));
    p.setBrush(Qt::NoBrush);
    // An open zigzag, which is why the brush was switched off.
    QPainterPath filament(QPointF(8, 12));
    filament.lineTo(8, 8.5);
    filament.lineTo(9, 9.5);
    filament.lineTo(10, 8.5);
    filament.lineTo(11, 9.5);
    filament.lineTo(11, 12);
    p.drawPath(filament);
    p.setPen(pen(QColor(90, 90, 100), 0.8));
    p.setBrush(QColor(180, 180, 190));
    // The socket comes after the glass and covers the outline of its neck at y 12.5.
    p.drawRoundedRect(QRectF(6.5, 12.5, 6, 4), 1, 1);
    p.drawLine(QPointF(6.8, 14.5), QPointF(12.2, 14.5));
    p.setBrush(QColor(90, 90, 100));
    p.drawEllipse(QRectF(8.3, 16.3, 2.4, 1.8));
}

// Shared by emboy() and emgirl(). The layers run from back to front: shoulders, long hair, face,
// fringe, eyes and mouth. Long hair needs two pieces because part of it lies behind the face and
// part in front.
void person(QPainter &p, const QColor &shirt, const QColor &shirtLine, const QColor &hair,
            bool longHair)
{
    // shoulders
    QPainterPath body(QPointF(2, 19));
    // The body runs down to the tile's lower edge, so the figure looks cut off there instead of
    // ending in a rounded base.
    body.quadTo(2, 13, 9.5, 13);
    body.quadTo(17, 13, 17, 19);
    body.closeSubpath();
    p.setPen(pen(shirtLine, 1));
    p.setBrush(shirt);
    p.drawPath(body);
    if (longHair) {
        QPainterPath back;
        back.addRoundedRect(QRectF(3.8, 3, 11.4, 11.5), 4.5, 4.5);
        // darker(150) divides the brightness by 1.5, so the hair outline follows whatever hair
        // colour is passed in.
        p.setPen(pen(hair.darker(150), 0.8));
        p.setBrush(hair);
        p.drawPath(back);
    }
    face(p, QColor(255, 230, 200), QColor(240, 180, 130), QColor(170, 110, 60),
         QRectF(5, 3.5, 9, 10));
    QPainterPath top;
    if (longHair) {
        top.moveTo(4.6, 8);
        top.cubicTo(4, 1.5, 15, 1.5, 14.4, 8);
        top.quadTo(12, 5, 9.5, 5.3);
        top.quadTo(6.5, 5.5, 4.6, 8);
    } else {
        top.moveTo(4.8, 8);
        top.cubicTo(4, 1.8, 15, 1.8, 14.2, 8);
        top.quadTo(13.5, 5.2, 11, 5.5);
        top.quadTo(8.5, 6, 7.5, 5);
        top.quadTo(6, 6, 4.8, 8);
    }
    top.closeSubpath();
    p.setPen(pen(hair.darker(150), 0.8));
    p.setBrush(hair);
    p.drawPath(top);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QRectF(7, 8, 1.4, 1.8));
    p.drawEllipse(QRectF(10.6, 8, 1.4, 1.8));
    arc(p, {8, 11}, {9.5, 12.3}, {11, 11}, QColor(150, 60, 40), 0.9);
}

void emboy(QPainter &p)
{
    // Shirt and hair colours are the same as in dudehug(), and those of emgirl() match girlhug();
    // change them in pairs to keep the figures alike.
    person(p, QColor(60, 130, 240), QColor(20, 60, 150), QColor(140, 80, 20), false);
}

void emgirl(QPainter &p)
{
    person(p, QColor(250, 110, 180), QColor(160, 30, 100), QColor(230, 170, 40), true);
}

// A figure with its arms held open for a hug, and a little heart.
void hugger(QPainter &p, const QColor &color, const QColor &line, const QColor &hair,
            bool longHair)
{
    QPainterPath arms;
    arms.moveTo(1.3, 8.5);
    arms.quadTo(2, 13, 9.5, 12.8);
    arms.quadTo(17, 13, 17.7, 8.5);
    // The arms are one curve stroked twice, 3.3 wide in the line colour and then 2 wide in the
    // shirt colour. That leaves an outline of 0.65 on each side without having to build an arm
    // shape.
    p.setPen(QPen(line, 3.3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arms);
    p.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arms);
    p.setPen(pen(QColor(170, 110, 60), 0.6));
    p.setBrush(QColor(255, 215, 180));
    p.drawEllipse(QRectF(0.2, 6.2, 2.6, 2.6));
    p.drawEllipse(QRectF(16.2, 6.2, 2.6, 2.6));
    // The body covers the middle of the arms, and hair and face then go over the body.
    QPainterPath body(QPointF(5, 19));
    body.quadTo(4.8, 11.5, 9.5, 11.5);
    body.quadTo(14.2, 11.5, 14, 19);
    body.closeSubpath();
    p.setPen(pen(line, 1));
    p.setBrush(color);
    p.drawPath(body);
    if (longHair) {
        p.setPen(pen(hair.darker(150), 0.8));
        p.setBrush(hair);
        p.drawRoundedRect(QRectF(5.3, 2.2, 8.4, 9.8), 3.5, 3.5);
    }
    face(p, QColor(255, 235, 205), QColor(240, 185, 135), QColor(170, 110, 60),
         QRectF(6, 3, 7, 8));
    QPainterPath top(QPointF(5.7, 6.5));
    top.cubicTo(5.4, 1.2, 13.6, 1.2, 13.3, 6.5);
    top.quadTo(9.5, 4, 5.7, 6.5);
    top.closeSubpath();
    p.setPen(pen(hair.darker(150), 0.7));
    p.setBrush(hair);
    p.drawPath(top);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QRectF(7.8, 6.5, 1.2, 1.5));
    p.drawEllipse(QRectF(10, 6.5, 1.2, 1.5));
    arc(p, {8.3, 8.8}, {9.5, 9.9}, {10.7, 8.8}, QColor(150, 60, 40), 0.8);
    // Drawn last because it overlaps the upper right of the figure. It covers about x 13.4 to
    // 18.6.
    heart(p, heartPath(16, 0.6, 5.2, 4.8), QColor(255, 140, 150), QColor(220, 0, 40),
          QColor(150, 0, 30));
}

void dudehug(QPainter &p)
{
    hugger(p, QColor(60, 130, 240), QColor(20, 60, 150), QColor(140, 80, 20), false);
}

void girlhug(QPainter &p)
{
    hugger(p, QColor(250, 110, 180), QColor(160, 30, 100), QColor(230, 170, 40), true);
}

void emcat(QPainter &p)
{
    const QColor line(110, 70, 30), fur(250, 190, 110), furDark(220, 130, 50);
    // The ears and their pink insides come before the head, which hides their lower ends.
    QPainterPath ears;
    ears.moveTo(2.2, 9);
    ears.lineTo(2.5, 1.5);
    ears.lineTo(8, 5);
    ears.closeSubpath();
    ears.moveTo(16.8, 9);
    ears.lineTo(16.5, 1.5);
    ears.lineTo(11, 5);
    ears.closeSubpath();
    p.setPen(pen(line, 1));
    p.setBrush(furDark);
    p.drawPath(ears);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 170, 170));
    QPainterPath inner;
    inner.moveTo(3.5, 7);
    inner.lineTo(3.6, 3.5);
    inner.lineTo(6.5, 5.5);
    inner.closeSubpath();
    inner.moveTo(15.5, 7);
    inner.lineTo(15.4, 3.5);
    inner.lineTo(12.5, 5.5);
    inner.closeSubpath();
    p.drawPath(inner);
    face(p, fur, furDark, line, QRectF(1.5, 3.5, 16, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 160, 60));
    p.drawEllipse(QRectF(5.2, 7.3, 3, 3));
    p.drawEllipse(QRectF(10.8, 7.3, 3, 3));
    p.setBrush(Qt::black);
    // Tall narrow ovals make slit pupils, placed over the green of the eyes.
    p.drawEllipse(QRectF(6.3, 7.4, 0.9, 2.8));
    p.drawEllipse(QRectF(11.9, 7.4, 0.9, 2.8));
    p.setBrush(QColor(230, 90, 110));
    QPainterPath nose(QPointF(8.5, 11.3));
    nose.lineTo(10.5, 11.3);
    nose.lineTo(9.5, 12.5);
    nose.closeSubpath();
    p.drawPath(nose);
    p.setPen(pen(line, 0.8));
    p.setBrush(Qt::NoBrush);
    // Both curves meet at (9.5, 12.5), the tip of the nose; if the nose moves, this point has to
    // follow.
    QPainterPath mouth(QPointF(7.8, 13.5));
    mouth.quadTo(8.8, 14.5, 9.5, 12.5);
    mouth.quadTo(10.2, 14.5, 11.2, 13.5);
    p.drawPath(mouth);
    p.setPen(pen(QColor(90, 60, 30), 0.6));
    // The whiskers come last and start outside the head, at x 0.5 and 18.5.
    p.drawLine(QPointF(0.5, 11), QPointF(6, 12));
    p.drawLine(QPointF(0.5, 13.5), QPointF(6, 13));
    p.drawLine(QPointF(18.5, 11), QPointF(13, 12));
    p.drawLine(QPointF(18.5, 13.5), QPointF(13, 13));
}

void bowwow(QPainter &p)
{
    const QColor line(80, 45, 15);
    // Here the head comes first, unlike in emcat(), because these ears hang down over its sides.
    face(p, QColor(230, 190, 140), QColor(190, 130, 70), line, QRectF(3, 2, 13, 15.5));
    QPainterPath ears;
    ears.moveTo(4.5, 3);
    ears.cubicTo(0, 3, 0, 10, 1.5, 12.5);
    ears.cubicTo(3, 13, 4.5, 9, 5.5, 6);
    ears.closeSubpath();
    ears.moveTo(14.5, 3);
    ears.cubicTo(19, 3, 19, 10, 17.5, 12.5);
    ears.cubicTo(16, 13, 14.5, 9, 13.5, 6);
    ears.closeSubpath();
    p.setPen(pen(line, 0.9));
    p.setBrush(QColor(120, 70, 30));
    p.drawPath(ears);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 235, 210));
    // The light muzzle is laid down before the eyes, nose and mouth so that the features on it
    // stay visible.
    p.drawEllipse(QRectF(5.5, 10, 8, 6.5));
    p.setBrush(ink);
    p.drawEllipse(QRectF(6, 6.3, 2, 2.3));
    p.drawEllipse(QRectF(11, 6.3, 2, 2.3));
    p.setBrush(QColor(30, 20, 10));
    p.drawEllipse(QRectF(7.8, 9.8, 3.4, 2.4));
    p.setPen(pen(line, 0.8));
    p.setBrush(Qt::NoBrush);
    QPainterPath mouth(QPointF(7.5, 13.5));
    mouth.quadTo(8.7, 14.7, 9.5, 12.2);
    mouth.quadTo(10.3, 14.7, 11.5, 13.5);
    p.drawPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 90, 100));
    p.drawRoundedRect(QRectF(8.6, 14, 1.8, 2.3), 0.9, 0.9);
}

void emsleep(QPainter &p)
{
    QPainterPath moon;
    moon.addEllipse(QRectF(1.5, 3.5, 14, 14));
    QPainterPath bite;
    bite.addEllipse(QRectF(5.5, 0.5, 13, 13));
    QRadialGradient g(5, 10, 10);
    g.setColorAt(0, QColor(255, 250, 170));
    g.setColorAt(1, QColor(240, 190, 20));
    p.setPen(pen(QColor(170, 120, 0), 1));
    p.setBrush(g);
    // Subtracting the shifted circle leaves a crescent open to the upper right, where the letters
    // go. The pen follows the cut shape, so no line crosses the gap.
    p.drawPath(moon.subtracted(bite));
    p.setPen(pen(QColor(40, 70, 170), 1.1));
    p.setBrush(Qt::NoBrush);
    // An open path, stroked without a fill; the second letter is smaller, higher and drawn with a
    // thinner pen.
    QPainterPath z1(QPointF(11, 6.5));
    z1.lineTo(14.5, 6.5);
    z1.lineTo(11, 10.5);
    z1.lineTo(14.5, 10.5);
    p.drawPath(z1);
    QPainterPath z2(QPointF(15, 1.5));
    z2.lineTo(17.5, 1.5);
    z2.lineTo(15, 4.3);
    z2.lineTo(17.5, 4.3);
    p.setPen(pen(QColor(40, 70, 170), 0.9));
    p.drawPath(z2);
}

void emphone(QPainter &p)
{
    const QColor line(110, 10, 10);
    // Shared by base and handset. It is fixed to the tile and begins at y 6, so the handset at the
    // top comes out almost entirely in the light colour.
    QLinearGradient g(0, 6, 0, 18);
    g.setColorAt(0, QColor(250, 90, 80));
    g.setColorAt(1, QColor(190, 20, 20));
    QPainterPath base(QPointF(2, 17.5));
    base.lineTo(4.5, 9);
    base.lineTo(14.5, 9);
    base.lineTo(17, 17.5);
    base.closeSubpath();
    p.setPen(pen(line, 1));
    p.setBrush(g);
    p.drawPath(base);
    p.setPen(pen(QColor(90, 90, 90), 0.7));
    p.setBrush(QColor(245, 245, 245));
    p.drawEllipse(QRectF(6.5, 10.8, 6, 5.2));
    p.setBrush(QColor(120, 120, 120));
    p.drawEllipse(QRectF(8.7, 12.6, 1.6, 1.6));
    QPainterPath handset(QPointF(1, 7));
    handset.quadTo(1, 3, 9.5, 3);
    handset.quadTo(18, 3, 18, 7);
    handset.lineTo(14, 7.5);
    handset.lineTo(13.5, 5.8);
    handset.quadTo(9.5, 5.2, 5.5, 5.8);
    handset.lineTo(5, 7.5);
    handset.closeSubpath();
    p.setPen(pen(line, 1));
    p.setBrush(g);
    p.drawPath(handset);
}

void email(QPainter &p)
{
    const QColor line(80, 90, 120);
    QLinearGradient g(0, 4, 0, 16);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(215, 220, 235));
    p.setPen(pen(line, 1));
    p.setBrush(g);
    p.drawRect(QRectF(1.5, 4.5, 16, 11));
    p.setBrush(Qt::NoBrush);
    // The V stays open and needs the empty brush, since a filled path would be closed along the
    // envelope's upper edge.
    QPainterPath flap(QPointF(1.5, 4.5));
    flap.lineTo(9.5, 11);
    flap.lineTo(17.5, 4.5);
    p.drawPath(flap);
    p.drawLine(QPointF(1.5, 15.5), QPointF(7.3, 9.5));
    p.drawLine(QPointF(17.5, 15.5), QPointF(11.7, 9.5));
    p.setPen(pen(QColor(170, 20, 20), 0.7));
    p.setBrush(QColor(220, 40, 40));
    // Centred on (9.5, 11), the point of the flap, and drawn last to cover the lines meeting
    // there.
    p.drawEllipse(QRectF(8, 9.5, 3, 3));
}

void photo(QPainter &p)
{
    const QColor line(30, 30, 40);
    QLinearGradient g(0, 5, 0, 17);
    g.setColorAt(0, QColor(130, 130, 145));
    g.setColorAt(1, QColor(60, 60, 70));
    p.setPen(pen(line, 1));
    p.setBrush(QColor(90, 90, 100));
    // This part reaches down to y 6.5 and the body starts at 5.5, so the body drawn after it hides
    // the seam.
    p.drawRect(QRectF(5.5, 3.5, 6, 3));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1.5, 5.5, 16, 11), 2, 2);
    p.setBrush(QColor(240, 240, 240));
    p.drawEllipse(QRectF(5, 7, 9, 9));
    // The lens has its own highlight, above and left of its centre at (9.5, 11.5), and the white
    // spot is painted over it.
    QRadialGradient lens(8.5, 10.5, 4);
    lens.setColorAt(0, QColor(120, 170, 255));
    lens.setColorAt(1, QColor(10, 30, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(lens);
    p.drawEllipse(QRectF(6.5, 8.5, 6, 6));
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QRectF(8, 9.6, 1.6, 1.4));
    p.setBrush(QColor(255, 230, 120));
    p.drawRect(QRectF(14, 7, 2, 1.5));
}

void film(QPainter &p)
{
    p.save();
    // Moving to the centre, turning and moving back rotates the strip about (9.5, 9.5) rather than
    // about the tile's corner.
    p.translate(9.5, 9.5);
    p.rotate(-20);
    p.translate(-9.5, -9.5);
    p.setPen(pen(QColor(10, 10, 10), 1));
    p.setBrush(QColor(40, 40, 45));
    p.drawRect(QRectF(3.5, 0.5, 12, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250));
    for (int i = 0; i < 5; ++i) {
        // Five holes per side, 3.5 apart: the first starts at y 1.6 and the last ends at 17.2,
        // inside the strip, which runs from 0.5 to 18.5.
        p.drawRect(QRectF(4.3, 1.6 + i * 3.5, 1.4, 1.6));
        p.drawRect(QRectF(13.3, 1.6 + i * 3.5, 1.4, 1.6));
    }
    p.setBrush(QColor(120, 190, 255));
    p.drawRect(QRectF(6.5, 1.5, 6, 7));
    p.setBrush(QColor(255, 190, 80));
    p.drawRect(QRectF(6.5, 10.5, 6, 7));
    p.restore();
}

void emclock(QPainter &p)
{
    QRadialGradient g(8, 7, 10);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(215, 225, 240));
    p.setPen(pen(QColor(30, 70, 150), 1.6));
    p.setBrush(g);
    p.drawEllipse(QRectF(1.8, 1.8, 15.4, 15.4));
    p.setPen(pen(QColor(60, 60, 80), 0.9));
    // One unit of i is an hour, or 30 degrees. The step of 3 leaves marks at the quarters only, as
    // twelve would run together at this size.
    for (int i = 0; i < 12; i += 3) {
        const qreal a = i * M_PI / 6;
        p.drawLine(QPointF(9.5 + 5 * std::cos(a), 9.5 + 5 * std::sin(a)),
                   QPointF(9.5 + 6.2 * std::cos(a), 9.5 + 6.2 * std::sin(a)));
    }
    p.setPen(pen(QColor(20, 20, 30), 1.4));
    // The long hand points straight up and the shorter one about 30 degrees below the horizontal,
    // so the clock shows four.
    p.drawLine(QPointF(9.5, 9.5), QPointF(9.5, 4.5));
    p.drawLine(QPointF(9.5, 9.5), QPointF(13, 11.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(QRectF(8.6, 8.6, 1.8, 1.8));
}

void help(QPainter &p)
{
    QRadialGradient g(7, 6, 11);
    g.setColorAt(0, QColor(120, 180, 255));
    g.setColorAt(1, QColor(20, 80, 200));
    p.setPen(pen(QColor(10, 40, 120), 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(1.5, 1.5, 16, 16));
    // The question mark is a stroked curve and not text, so the icon does not depend on an
    // installed font. Its round end reaches y 13.05, just above the dot at 13.3.
    QPainterPath mark(QPointF(6.5, 7.3));
    mark.cubicTo(6.5, 4, 12.7, 4, 12.7, 7.3);
    mark.cubicTo(12.7, 9.5, 9.7, 9.5, 9.7, 12);
    p.setPen(pen(Qt::white, 2.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(8.5, 13.3, 2.4, 2.4));
}

// The little buddy figure: a green one in front of a blue one.
void embuddy(QPainter &p)
{
    // Draws one figure whose left side is at dx. The gradient shifts along with it, so both
    // figures are shaded alike, and the head reuses the pen and brush of the body.
    auto figure = [&p](qreal dx, const QColor &light, const QColor &dark, const QColor &line) {
        QLinearGradient g(dx, 0, dx + 10, 0);
        g.setColorAt(0, light);
        g.setColorAt(1, dark);
        QPainterPath body(QPointF(dx + 0.5, 18));
        body.quadTo(dx + 0.5, 10.5, dx + 5.5, 10.5);
        body.quadTo(dx + 10.5, 10.5, dx + 10.5, 18);
        body.closeSubpath();
        p.setPen(pen(line, 1));
        p.setBrush(g);
        p.drawPath(body);
        p.drawEllipse(QRectF(dx + 2, 3, 7, 7));
    };
    // The figure at the back comes first, because the second one overlaps it.
    figure(7.5, QColor(130, 180, 255), QColor(30, 90, 210), QColor(10, 40, 120));
    figure(1.5, QColor(150, 235, 120), QColor(40, 160, 40), QColor(10, 80, 10));
}

void handcuffs(QPainter &p)
{
    const QColor line(45, 45, 55), shine(230, 230, 245);
    auto cuff = [&](const QRectF &r) {
        QPainterPath ring;
        ring.addEllipse(r);
        // The default odd-even rule makes the inner oval a hole, so the background stays visible
        // through the cuff. The ring is 2.1 thick; an oval of 7.5 by 9.5 leaves an opening of 3.3
        // by 5.3.
        ring.addEllipse(r.adjusted(2.1, 2.1, -2.1, -2.1));
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, QColor(245, 245, 255));
        g.setColorAt(1, QColor(105, 105, 120));
        p.setPen(pen(line, 0.9));
        p.setBrush(g);
        p.drawPath(ring);
    };
    auto link = [&](const QRectF &r) {
        p.setBrush(Qt::NoBrush);
        // The same oval is stroked twice, dark and wide and then light and thin, which gives a
        // bright wire with dark edges.
        p.setPen(pen(line, 1.5));
        p.drawEllipse(r);
        p.setPen(pen(shine, 0.6));
        p.drawEllipse(r);
    };
    cuff(QRectF(0.5, 8, 7.5, 9.5));
    cuff(QRectF(11, 8, 7.5, 9.5));
    // lock boxes on top of the rings
    p.setPen(pen(line, 0.8));
    p.setBrush(QColor(150, 150, 165));
    p.drawRoundedRect(QRectF(2.5, 5.5, 3.5, 3.5), 0.7, 0.7);
    p.drawRoundedRect(QRectF(13, 5.5, 3.5, 3.5), 0.7, 0.7);
    // a short chain from box to box
    link(QRectF(5.3, 5.8, 3.6, 2.4));
    // The middle link stands upright and overlaps its neighbours by 0.6 on each side, so the chain
    // looks joined.
    link(QRectF(8.3, 5.2, 2.4, 3.4));
    link(QRectF(10.1, 5.8, 3.6, 2.4));
}

struct Icon
{
    // Serves as the file name without its extension and as the label on the contact sheet. A name
    // used twice would overwrite the earlier image.
    const char *name;
    // Paints onto a transparent tile. It has to set the pen and brush it needs and undo any
    // transformation it makes before drawing what should not be transformed.
    std::function<void(QPainter &)> draw;
};

// In the order of the emoticon table.
const std::vector<Icon> &icons()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order decides where an image stands on the contact sheet.
    static const std::vector<Icon> list = {
        {"smile", smile},           {"smiled", smiled},       {"smileo", smileo},
        {"smilep", smilep},         {"wink", wink},           {"sad", sad},
        {"crooked", crooked},       {"disgust", disgust},     {"crysmile", crysmile},
        {"embaressed", embaressed}, {"angry", angry},         {"vampire", vampire},
        {"angel", angel},           {"devil", devil},         {"emhottie", emhottie},
        {"thumbu", thumbu},         {"thumbd", thumbd},       {"love", love},
        {"unlove", unlove},         {"lips", lips},           {"rose", rose},
        {"wiltedrose", wiltedrose}, {"gift", gift},           {"cake", cake},
        {"beer", beer},             {"coctail", coctail},     {"emcup", emcup},
        {"emstar", emstar},         {"sun", sun},             {"rainbow", rainbow},
        {"emnote", emnote},         {"embulb", embulb},       {"emboy", emboy},
        {"emgirl", emgirl},         {"dudehug", dudehug},     {"girlhug", girlhug},
        {"emcat", emcat},           {"bowwow", bowwow},       {"emsleep", emsleep},
        {"emphone", emphone},       {"email", email},         {"photo", photo},
        {"film", film},             {"emclock", emclock},     {"help", help},
        {"embuddy", embuddy},       {"handcuffs", handcuffs},
    };
    return list;
}

QImage render(const Icon &icon)
{
    // The premultiplied format is the one QPainter blends into efficiently; the result is
    // converted to plain ARGB at the end.
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so without this the corners around the shapes would
    // show leftovers.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    icon.draw(p);
    // Painting has to be finished before the image is converted.
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Every icon at 1x on white, at 1x on a dark blue selection, and magnified.
QImage contactSheet(const std::vector<std::pair<QString, QImage>> &images)
{
    // A cell is 19 * 8 + 16 = 168 pixels wide. With the label and the small samples a row is 168 +
    // 16 + 19 + 8 = 211 high.
    const int zoom = 8, columns = 8, cell = Size * zoom + 16, label = 16;
    // Rounds up so that a part-filled last row counts: 47 images give (47 + 7) / 8 = 6 rows and a
    // sheet of 1344 x 1266.
    const int rows = int((images.size() + columns - 1) / columns);
    QImage sheet(columns * cell, rows * (cell + label + Size + 8), QImage::Format_ARGB32);
    sheet.fill(QColor(236, 236, 236));
    QPainter p(&sheet);
    QFont font;
    font.setPixelSize(12);
    p.setFont(font);
    for (size_t i = 0; i < images.size(); ++i) {
        // Fills row by row: image 10 goes to column 2 of row 1, at x 336 and y 211.
        const int x = int(i % columns) * cell, y = int(i / columns) * (cell + label + Size + 8);
        const QImage &img = images[i].second;
        QImage checker(Size * zoom, Size * zoom, QImage::Format_ARGB32);
        checker.fill(Qt::white);
        // A solid white backing, since the image itself is transparent around the shape.
        p.drawImage(x + 8, y + 4, checker);
        // Smooth scaling is not switched on, so each pixel becomes a sharp 8 x 8 block and can be
        // judged on its own.
        p.drawImage(QRect(x + 8, y + 4, Size * zoom, Size * zoom), img);
        p.setPen(Qt::black);
        p.drawText(QRect(x, y + 4 + Size * zoom, cell, label), Qt::AlignCenter, images[i].first);
        const int smallY = y + 4 + Size * zoom + label;
        // The small samples sit on patches 3 pixels larger on every side. The dark one shows how
        // the half-transparent edge pixels blend with a selection colour.
        p.fillRect(x + 30, smallY, Size + 6, Size + 6, Qt::white);
        p.drawImage(x + 33, smallY + 3, img);
        p.fillRect(x + 70, smallY, Size + 6, Size + 6, QColor(10, 36, 106));
        p.drawImage(x + 73, smallY + 3, img);
    }
    return sheet;
}

} // namespace

int main(int argc, char *argv[])
{
    // Lets the tool run without a display. It must happen before QGuiApplication is created, which
    // picks its platform plugin then; a value already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The contact sheet draws text, and fonts need a running QGuiApplication.
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    // Wrong usage ends with code 2, a failed write or folder creation with 1, so scripts can tell
    // them apart.
    if (args.size() < 2) {
        err << "usage: draw-emoticons <output folder> [contact sheet.png]\n";
        return 2;
    }
    const QDir out(args.at(1));
    // mkpath() creates missing parent folders too.
    if (!out.exists() && !QDir().mkpath(out.path())) {
        err << "cannot create " << out.path() << "\n";
        return 1;
    }
    // The images are kept after saving because the contact sheet is put together from them.
    std::vector<std::pair<QString, QImage>> images;
    for (const Icon &icon : icons()) {
        const QString name = QString::fromLatin1(icon.name);
        const QImage image = render(icon);
        const QString path = out.filePath(name + QStringLiteral(".png"));
        // The first failure ends the run; images written before it stay in the folder.
        if (!image.save(path, "PNG")) {
            err << "cannot write " << path << "\n";
            return 1;
        }
        images.emplace_back(name, image);
    }
    // The sheet is put together only if a second argument was given, as the first condition stops
    // the evaluation otherwise.
    if (args.size() > 2 && !contactSheet(images).save(args.at(2), "PNG")) {
        err << "cannot write " << args.at(2) << "\n";
        return 1;
    }
    return 0;
}
