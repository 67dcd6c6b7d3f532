/*
 * Paints a fixed picture from the outside in: shadow, frame, two edge lines, then a grey figure on
 * a sky. outline() supplies the rounded shapes, while vertical() and thinPen() supply their
 * colours and lines. Later layers cover earlier ones, so the order of the drawing calls matters.
 * The widget keeps no state, and a repaint draws everything afresh.
 */
#include "mainwindow/AvatarFrame.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

AvatarFrame::AvatarFrame(QWidget *parent) : QWidget(parent)
{
    // The frame is computed from the widget's size, but the picture inside uses fixed coordinates
    // for 120 x 120. Another size would need those changed too.
    setFixedSize(120, 120);
}

// Runs clockwise from the left end of the top side. Corner curves have their control point on the
// true corner; side curves have it 1.5 outside, and a quadratic curve goes half that far. For (3,
// 3, 114, 114) the top side runs at y = 3 and reaches 2.25 at x = 60.
QPainterPath AvatarFrame::outline(qreal x, qreal y, qreal w, qreal h, qreal k)
{
    QPainterPath path;
    path.moveTo(x + k, y);
    path.quadTo(x + w / 2, y - 1.5, x + w - k, y);
    path.quadTo(x + w, y, x + w, y + k);
    path.quadTo(x + w + 1.5, y + h / 2, x + w, y + h - k);
    path.quadTo(x + w, y + h, x + w - k, y + h);
    path.quadTo(x + w / 2, y + h + 1.5, x + k, y + h);
    path.quadTo(x, y + h, x, y + h - k);
    path.quadTo(x - 1.5, y + h / 2, x, y + k);
    path.quadTo(x, y, x + k, y);
    path.closeSubpath();
    return path;
}

namespace {
// The ends are painter coordinates, not fractions of the shape being filled. Shapes sharing the
// same range therefore share one continuous shading.
QLinearGradient vertical(qreal from, qreal to, std::initializer_list<std::pair<qreal, const char *>> stops)
{
    QLinearGradient g(0, from, 0, to);
    for (const auto &s : stops)
        g.setColorAt(s.first, QColor(QLatin1String(s.second)));
    return g;
}

QPen thinPen(const QBrush &brush)
{
    QPen pen(brush, 1);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    return pen;
}
}

void AvatarFrame::paintEvent(QPaintEvent *)
{
    const qreal W = width();
    const qreal H = height();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);

    // Soft shadow, three rings.
    p.setPen(Qt::NoPen);
    // The rings are full shapes laid over one another, so their darkness adds up inwards: about
    // 6%, then 20%, then 44% black.
    p.setBrush(QColor(0, 0, 0, 15));
    p.drawPath(outline(0, 0, W, H, 10));
    p.setBrush(QColor(0, 0, 0, 38));
    p.drawPath(outline(1, 1, W - 2, H - 2, 9));
    p.setBrush(QColor(0, 0, 0, 77));
    p.drawPath(outline(2, 2, W - 4, H - 4, 8));

    // The frame and its two lines.
    p.setBrush(vertical(3, H - 3, {{0, "#beecfa"}, {0.5, "#99abb5"}, {1, "#a7c9dd"}}));
    p.drawPath(outline(3, 3, W - 6, H - 6, 7));
    p.setBrush(Qt::NoBrush);
    p.setPen(thinPen(vertical(3, H - 3, {{0, "#80898b"}, {0.12, "#1d6774"}, {1, "#206c7a"}})));
    p.drawPath(outline(3.5, 3.5, W - 7, H - 7, 7));
    p.setPen(thinPen(vertical(3, H - 3, {{0, "#edf9fd"}, {0.12, "#36bcd3"}, {1, "#3ac4dc"}})));
    p.drawPath(outline(4.5, 4.5, W - 9, H - 9, 6));

    // The picture's two edges, drawn pixel-exact.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(thinPen(vertical(12, 108, {{0, "#e5f6fa"}, {0.5, "#cdd5da"}, {1, "#d3e3ec"}})));
    // Covers pixels 10 to 109, and the next rectangle 11 to 108. That leaves 12 to 107, the 96
    // pixels of the picture.
    p.drawRect(10, 10, 99, 99);
    p.setPen(thinPen(vertical(12, 108, {{0, "#87a5ac"}, {0.5, "#81898c"}, {1, "#8796a0"}})));
    p.drawRect(11, 11, 97, 97);
    p.setRenderHint(QPainter::Antialiasing, true);

    // The picture: ground, sky, shoulders and head.
    const QRectF picture(12, 12, 96, 96);
    p.setPen(Qt::NoPen);
    p.fillRect(picture, vertical(12, 108, {{0, "#b8c2c8"}, {0.3, "#b5c2cb"}, {0.65, "#baccd7"}, {1, "#c1d6e3"}}));
    p.save();
    p.setClipRect(picture);
    p.setBrush(vertical(12, 108, {{0, "#b5e5f4"}, {0.08, "#bde1eb"}, {0.21, "#c6dce1"}, {0.33, "#cbd5d8"}, {0.48, "#c9d1d5"}}));
    // A circle centred on x = 60 whose lowest point is y = 58.08. Only its bottom cap belongs in
    // the picture; the clip cuts off the rest, which would otherwise cover the frame.
    p.drawEllipse(QRectF(-93.6, -249.12, 307.2, 307.2));

    QPainterPath body;
    body.moveTo(28.32, 100.32);
    body.cubicTo(25.44, 61.92, 40.8, 58.08, 60, 58.08);
    body.cubicTo(79.2, 58.08, 94.56, 61.92, 91.68, 100.32);
    body.quadTo(60, 106.08, 28.32, 100.32);
    body.closeSubpath();
    const QPen edge = thinPen(QColor(QStringLiteral("#6f777d")));
    QLinearGradient shoulders(31.2, 0, 88.8, 0);
    shoulders.setColorAt(0, QColor(QStringLiteral("#8b9399")));
    shoulders.setColorAt(0.4, QColor(QStringLiteral("#e2e5e7")));
    shoulders.setColorAt(0.6, QColor(QStringLiteral("#c9ced2")));
    shoulders.setColorAt(1, QColor(QStringLiteral("#7f878d")));
    p.setPen(edge);
    p.setBrush(shoulders);
    p.drawPath(body);

    // The bright centre lies up and to the left of the head's own centre (60, 40.8), so the light
    // seems to come from there.
    QRadialGradient head(QPointF(55.2, 35.04), 21.504);
    head.setColorAt(0, QColor(QStringLiteral("#f4f6f7")));
    head.setColorAt(0.6, QColor(QStringLiteral("#b9c0c5")));
    head.setColorAt(1, QColor(QStringLiteral("#7d858b")));
    p.setBrush(head);
    p.drawEllipse(QRectF(44.64, 25.44, 30.72, 30.72));
    p.restore();
}
