/*
 * Supplies the shapes the skin pictures are built from: glossy fills, figures, signs, a penguin
 * and a feather, all drawn with vectors so they scale with the box or radius passed in. A
 * SkinPainter works on a painter owned by the caller and keeps no picture of its own. Larger
 * shapes build a path and hand it to glossFill, while round signs set up their own radial
 * gradients. Shapes are layered by call order, later ones covering earlier ones. Pen, brush and
 * clip changes are wrapped in save and restore, so a caller's settings survive a call.
 */
#include "SkinPainter.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

// The painter is referred to, not copied, so it must outlive this object. The hints set here stay
// on it, and a caller wanting hard pixel edges has to switch antialiasing off again.
SkinPainter::SkinPainter(QPainter &painter)
    : p(painter)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QImage SkinPainter::canvas(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    return image;
}

static QPen outline(const QColor &colour, qreal width)
{
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Fills a path in three layers: a vertical gradient over its bounding box, a highlight, then the
// outline. A line of 0 leaves the outline out, which lets envelope() add its own after further
// details.
void SkinPainter::glossFill(const QPainterPath &path, const SkinStyle::Tint &tint, qreal line)
{
    const QRectF r = path.boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, tint.light);
    g.setColorAt(0.45, tint.base);
    g.setColorAt(1.0, tint.dark);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    // The highlight: a soft white lens over the upper half.
    p.setClipPath(path);
    QLinearGradient shine(r.topLeft(), QPointF(r.left(), r.top() + r.height() * 0.55));
    shine.setColorAt(0.0, QColor(255, 255, 255, 150));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    // The lens starts 5% above the shape and is 60% high, so it ends at 55%, just where the shine
    // gradient reaches zero; its lower edge therefore doesn't show.
    p.drawEllipse(QRectF(r.left() + r.width() * 0.08, r.top() - r.height() * 0.05, r.width() * 0.84,
                         r.height() * 0.6));
    p.restore();
    // The outline waits until restore has lifted the clip, which would otherwise cut off the outer
    // half of the line.
    if (line > 0) {
        p.save();
        p.setBrush(Qt::NoBrush);
        p.setPen(outline(tint.line, line));
        p.drawPath(path);
        p.restore();
    }
}

// A figure made of a shoulder shape in the lower 45% of the box and a round head above. The whole
// is proportional to the box, apart from the line width.
void SkinPainter::buddy(const QRectF &b, const SkinStyle::Tint &tint, qreal line)
{
    const qreal x = b.x(), y = b.y(), w = b.width(), h = b.height();
    QPainterPath body;
    body.moveTo(x, y + h);
    body.cubicTo(x - 0.01 * w, y + 0.70 * h, x + 0.20 * w, y + 0.55 * h, x + 0.5 * w, y + 0.55 * h);
    body.cubicTo(x + 0.80 * w, y + 0.55 * h, x + 1.01 * w, y + 0.70 * h, x + w, y + h);
    body.closeSubpath();
    glossFill(body, tint, line);

    // The smaller limit wins, so the head fits narrow and low boxes: 11 by 14.6 gives 2.97 from
    // the width, 9 by 9.5 gives about 2.33 from the height. Its lower edge is at most at 0.50 of
    // the height, leaving a gap above the shoulders at 0.55.
    const qreal r = qMin(0.27 * w, 0.245 * h);
    const QPointF c(x + 0.5 * w, y + r + 0.01 * h);
    QRadialGradient g(c + QPointF(-0.35 * r, -0.45 * r), 1.45 * r);
    g.setColorAt(0.0, tint.light);
    g.setColorAt(0.55, tint.base);
    g.setColorAt(1.0, tint.dark);
    p.save();
    p.setBrush(g);
    // NoPen is needed for a line of 0, because Qt draws a pen of width 0 as a one-pixel line.
    p.setPen(line > 0 ? outline(tint.line, line) : QPen(Qt::NoPen));
    p.drawEllipse(c, r, r);
    // A small bright spot on the head.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(c + QPointF(-0.36 * r, -0.40 * r), 0.34 * r, 0.26 * r);
    p.restore();
}

void SkinPainter::pair(const QRectF &b, const SkinStyle::Tint &back, const SkinStyle::Tint &front,
                       qreal line)
{
    const qreal w = b.width(), h = b.height();
    // The back figure sits in the top left corner and is drawn first. The front one ends exactly
    // at the far corner of the box, since 0.32 + 0.68 and 0.22 + 0.78 both make 1.
    buddy(QRectF(b.x(), b.y(), 0.66 * w, 0.80 * h), back, line);
    buddy(QRectF(b.x() + 0.32 * w, b.y() + 0.22 * h, 0.68 * w, 0.78 * h), front, line);
}

void SkinPainter::disc(const QPointF &c, qreal r, const SkinStyle::Tint &tint, qreal line, int shine)
{
    QRadialGradient g(c + QPointF(0, -0.5 * r), 1.5 * r);
    g.setColorAt(0.0, tint.light);
    g.setColorAt(0.55, tint.base);
    g.setColorAt(1.0, tint.dark);
    p.save();
    p.setBrush(g);
    p.setPen(line > 0 ? outline(tint.line, line) : QPen(Qt::NoPen));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    QLinearGradient lens(QPointF(0, c.y() - r), QPointF(0, c.y()));
    lens.setColorAt(0.0, QColor(255, 255, 255, shine));
    // The shine parameter is an alpha from 0 to 255, and this is integer division: 110 fades to 5,
    // and anything below 20 fades to nothing.
    lens.setColorAt(1.0, QColor(255, 255, 255, shine / 20));
    p.setBrush(lens);
    p.drawEllipse(QRectF(c.x() - 0.7 * r, c.y() - 0.88 * r, 1.4 * r, 0.95 * r));
    p.restore();
}

void SkinPainter::chevron(const QPointF &c, qreal width, bool up, const QColor &colour, qreal pen)
{
    // Y grows downwards, so a negative rise lifts the middle point above the ends. The pen adds to
    // the width on both sides.
    const qreal half = width / 2, rise = (up ? -1 : 1) * width / 4;
    QPainterPath path;
    path.moveTo(c.x() - half, c.y() - rise);
    path.lineTo(c.x(), c.y() + rise);
    path.lineTo(c.x() + half, c.y() - rise);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(outline(colour, pen));
    p.drawPath(path);
    p.restore();
}

void SkinPainter::envelope(const QRectF &b, const SkinStyle::Tint &tint, qreal line)
{
    QPainterPath body;
    body.addRoundedRect(b, 1.2, 1.2);
    // No outline yet: the flap would cover its top edge, so the outline is drawn last, over the
    // flap and the ends of the seams.
    glossFill(body, tint, 0);
    // The flap, a shade darker, folded down to the middle.
    QPainterPath flap;
    flap.moveTo(b.topLeft());
    flap.lineTo(b.center().x(), b.top() + b.height() * 0.58);
    flap.lineTo(b.topRight());
    flap.closeSubpath();
    QLinearGradient g(b.topLeft(), QPointF(b.left(), b.top() + b.height() * 0.58));
    g.setColorAt(0.0, tint.base);
    g.setColorAt(1.0, tint.dark);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(flap);
    p.setBrush(Qt::NoBrush);
    QPen seam = outline(tint.line, line * 0.9);
    seam.setColor(QColor(tint.line.red(), tint.line.green(), tint.line.blue(), 200));
    p.setPen(seam);
    p.drawLine(QPointF(b.left(), b.top()), QPointF(b.center().x(), b.top() + b.height() * 0.58));
    p.drawLine(QPointF(b.right(), b.top()), QPointF(b.center().x(), b.top() + b.height() * 0.58));
    p.setPen(outline(tint.line, line));
    p.drawPath(body);
    p.restore();
}

void SkinPainter::bubble(const QRectF &b, const SkinStyle::Tint &tint, qreal line, bool dots)
{
    // The rounded part takes 78% of the height and the tail the rest.
    const QRectF round(b.x(), b.y(), b.width(), b.height() * 0.78);
    QPainterPath path;
    const qreal radius = round.height() * 0.42;
    path.addRoundedRect(round, radius, radius);
    QPainterPath tail;
    // Starting the tail one pixel inside the rounded part makes the two overlap, so that uniting
    // them gives one outline without a line across the join.
    tail.moveTo(b.x() + b.width() * 0.18, round.bottom() - 1);
    tail.lineTo(b.x() + b.width() * 0.10, b.bottom());
    tail.lineTo(b.x() + b.width() * 0.42, round.bottom() - 1);
    tail.closeSubpath();
    path = path.united(tail);
    glossFill(path, tint, line);
    if (!dots)
        return;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(SkinStyle::ink());
    // The lower limit keeps the dots visible in tiny bubbles.
    const qreal dr = qMax(0.6, round.height() * 0.11);
    for (int i = -1; i <= 1; ++i)
        p.drawEllipse(QPointF(round.center().x() + i * round.width() * 0.24, round.center().y() + 0.2), dr, dr);
    p.restore();
}

void SkinPainter::prohibit(const QPointF &c, qreal r)
{
    const SkinStyle::Tint red = SkinStyle::alert();
    const qreal band = r * 0.36;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    QPen ring(red.base, band);
    p.setPen(ring);
    p.setBrush(Qt::NoBrush);
    // The pen straddles its circle, so the radius is reduced by half the band to put the ring's
    // outer edge at r. With r = 4.3 the band is 1.55 wide and centred at 3.53.
    p.drawEllipse(c, r - band / 2, r - band / 2);
    QPainterPath inner;
    inner.addEllipse(c, r - band / 2, r - band / 2);
    // The bar below is drawn longer than the circle and trimmed here at the middle of the ring,
    // where both have the same colour and merge.
    p.setClipPath(inner);
    ring.setCapStyle(Qt::FlatCap);
    p.setPen(ring);
    p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
    // The thin outer outline lies outside that clip and would vanish if clipping stayed on.
    p.setClipping(false);
    p.setPen(outline(red.line, qMax(0.7, r * 0.14)));
    p.drawEllipse(c, r, r);
    p.restore();
}

void SkinPainter::clock(const QPointF &c, qreal r)
{
    p.save();
    QRadialGradient g(c + QPointF(-0.3 * r, -0.3 * r), 1.3 * r);
    g.setColorAt(0.0, Qt::white);
    g.setColorAt(1.0, QColor("#dde6f2"));
    p.setBrush(g);
    // The line widths have lower limits so that the small badge keeps a readable rim and hands: at
    // r = 3.4 a fifth would be only 0.68.
    p.setPen(outline(SkinStyle::ink(), qMax(0.8, r * 0.2)));
    p.drawEllipse(c, r, r);
    p.setPen(outline(SkinStyle::ink(), qMax(0.9, r * 0.22)));
    p.drawLine(c, c + QPointF(0, -0.62 * r));
    p.drawLine(c, c + QPointF(0.48 * r, 0.1 * r));
    p.restore();
}

void SkinPainter::minus(const QPointF &c, qreal r)
{
    disc(c, r, SkinStyle::alert(), qMax(0.8, r * 0.2));
    p.save();
    p.setPen(outline(Qt::white, qMax(1.0, r * 0.42)));
    // Round caps lengthen the bar by its pen width: at r = 3.7 it is 3.7 + 1.55, about 5.3 across
    // a disc of 7.4.
    p.drawLine(c + QPointF(-0.5 * r, 0), c + QPointF(0.5 * r, 0));
    p.restore();
}

void SkinPainter::cross(const QPointF &c, qreal half, const QColor &colour, qreal pen)
{
    p.save();
    p.setPen(outline(colour, pen));
    p.drawLine(c + QPointF(-half, -half), c + QPointF(half, half));
    p.drawLine(c + QPointF(-half, half), c + QPointF(half, -half));
    p.restore();
}

void SkinPainter::penguin(const QRectF &b)
{
    const qreal x = b.x(), y = b.y(), w = b.width(), h = b.height();
    const SkinStyle::Tint coat = SkinStyle::penguin();
    const QColor orange("#f5a21b"), orangeLine("#9a5a05");
    p.save();
    // Feet under the body.
    p.setPen(outline(orangeLine, 0.8));
    p.setBrush(orange);
    // The feet reach from 0.88 to the bottom of the box and the body ends at 0.94, so the body,
    // drawn afterwards, hides their upper half.
    p.drawEllipse(QRectF(x + 0.14 * w, y + 0.88 * h, 0.32 * w, 0.12 * h));
    p.drawEllipse(QRectF(x + 0.54 * w, y + 0.88 * h, 0.32 * w, 0.12 * h));
    p.restore();
    // Body and head in one rounded shape.
    QPainterPath body;
    body.moveTo(x + 0.5 * w, y);
    body.cubicTo(x + 0.86 * w, y, x + 0.84 * w, y + 0.32 * h, x + 0.88 * w, y + 0.5 * h);
    body.cubicTo(x + 1.02 * w, y + 0.82 * h, x + 0.84 * w, y + 0.94 * h, x + 0.5 * w, y + 0.94 * h);
    body.cubicTo(x + 0.16 * w, y + 0.94 * h, x - 0.02 * w, y + 0.82 * h, x + 0.12 * w, y + 0.5 * h);
    body.cubicTo(x + 0.16 * w, y + 0.32 * h, x + 0.14 * w, y, x + 0.5 * w, y);
    glossFill(body, coat, 0.9);
    p.save();
    // The white front and the face.
    p.setPen(Qt::NoPen);
    QLinearGradient belly(QPointF(0, y + 0.3 * h), QPointF(0, y + 0.92 * h));
    belly.setColorAt(0.0, Qt::white);
    belly.setColorAt(1.0, QColor("#dfe6ee"));
    // One brush serves belly and face, which overlap between 0.36 and 0.45 of the height, so they
    // join into a single white area without a seam.
    p.setBrush(belly);
    p.drawEllipse(QRectF(x + 0.24 * w, y + 0.36 * h, 0.52 * w, 0.55 * h));
    p.drawEllipse(QRectF(x + 0.27 * w, y + 0.12 * h, 0.46 * w, 0.33 * h));
    // Eyes.
    p.setBrush(coat.dark);
    p.drawEllipse(QPointF(x + 0.40 * w, y + 0.24 * h), 0.055 * w + 0.3, 0.07 * h);
    p.drawEllipse(QPointF(x + 0.60 * w, y + 0.24 * h), 0.055 * w + 0.3, 0.07 * h);
    // Beak.
    QPainterPath beak;
    beak.moveTo(x + 0.38 * w, y + 0.34 * h);
    beak.quadTo(x + 0.5 * w, y + 0.28 * h, x + 0.62 * w, y + 0.34 * h);
    beak.quadTo(x + 0.5 * w, y + 0.46 * h, x + 0.38 * w, y + 0.34 * h);
    p.setBrush(orange);
    p.setPen(outline(orangeLine, 0.6));
    p.drawPath(beak);
    p.restore();
}

void SkinPainter::feather(const QPointF &base, const QPointF &tip, qreal width, const SkinStyle::Tint &tint,
                          qreal line)
{
    // Built along the x axis from 0 (base) to length (tip), then turned into place.
    const QLineF axis(base, tip);
    const qreal len = axis.length();
    QPainterPath vane;
    const qreal start = 0.22 * len;
    vane.moveTo(start, 0);
    // The width scales the control points, not the finished breadth: halfway along, the curve
    // reaches about 0.51 of it on one side and 0.35 on the other.
    vane.cubicTo(0.35 * len, -0.75 * width, 0.75 * len, -0.62 * width, len, 0);
    vane.cubicTo(0.78 * len, 0.42 * width, 0.40 * len, 0.50 * width, start, 0);
    QPainterPath notch;
    // The open end of the notch lies beyond the vane's edge, so subtracting it cuts right through
    // that edge.
    notch.moveTo(0.58 * len, 0.60 * width);
    notch.lineTo(0.50 * len, 0.05 * width);
    notch.lineTo(0.64 * len, 0.60 * width);
    notch.closeSubpath();
    vane = vane.subtracted(notch);
    QTransform t;
    t.translate(base.x(), base.y());
    t.rotate(-axis.angle());
    // The path is turned before filling, so the gloss runs from top to bottom of the picture and
    // not across the feather's own axis.
    glossFill(t.map(vane), tint, line);
    p.save();
    // Passing true adds the turn to the caller's transform instead of replacing it.
    p.setTransform(t, true);
    QPen shaft = outline(tint.line, qMax(0.8, line * 1.1));
    p.setPen(shaft);
    QPainterPath quillLine;
    quillLine.moveTo(0, 0);
    quillLine.quadTo(0.55 * len, -0.06 * width, 0.94 * len, 0);
    p.setBrush(Qt::NoBrush);
    p.drawPath(quillLine);
    p.restore();
}
