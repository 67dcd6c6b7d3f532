/*
 * Paints the gem in three layers, shadow, border and gradient face, with every measure derived
 * from the pixmap's side in device pixels. icon() has pixmap() draw it once for each ratio instead
 * of scaling one picture.
 */
#include "StatusIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
struct Colours
{
    const char *shadow;
    const char *border;
    const char *faceTop;
    const char *faceMiddle;
    const char *faceLow;
    const char *faceBottom;
};

const Colours &coloursOf(StatusIcon::Kind kind)
{
    static const Colours online { "#8a9987", "#278600", "#81ff00", "#3ebc00", "#4edf00",
        "#3cb600" };
    static const Colours appearOffline { "#959a9e", "#72879b", "#ffffff", "#b4d7f4", "#e6f3ff",
        "#aab7c3" };
    // Any kind other than AppearOffline gets the online colours.
    return kind == StatusIcon::AppearOffline ? appearOffline : online;
}
}

QPixmap StatusIcon::pixmap(Kind kind, int size, double ratio)
{
    const Colours &colours = coloursOf(kind);
    const double p = size * ratio;
    const int side = qRound(p);
    QPixmap pixmap(side, side);
    // A painter on this pixmap scales by the ratio by itself; the scale(1 / ratio) below cancels
    // that.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Device pixels from here on.
    painter.scale(1.0 / ratio, 1.0 / ratio);

    // Size 16 at ratio 2 gives p = 32, u = 2, w = 16, x = 8, y = 7 and radius 2.8.
    const double u = p / 16;
    const double w = p / 2;
    const double x = p / 4;
    const double y = x - u / 2;
    const double radius = 1.4 * u;

    painter.setBrush(QColor(QLatin1String(colours.shadow)));
    // The same square one unit lower: the border square then covers all but a strip along the
    // bottom.
    painter.drawRoundedRect(QRectF(x, y + u, w, w), radius, radius);
    painter.setBrush(QColor(QLatin1String(colours.border)));
    painter.drawRoundedRect(QRectF(x, y, w, w), radius, radius);

    const QRectF face(x + u, y + u, w - 2 * u, w - 2 * u);
    const QColor top(QLatin1String(colours.faceTop));
    const QColor bottom(QLatin1String(colours.faceBottom));
    QLinearGradient gradient(face.topLeft(), face.bottomLeft());
    gradient.setColorAt(0, top.lighter(103));
    // The close stops, 0.45 to 0.5 and 0.82 to 0.84, make near-sharp steps instead of a smooth
    // blend.
    gradient.setColorAt(0.45, top.darker(104));
    gradient.setColorAt(0.5, QColor(QLatin1String(colours.faceMiddle)));
    gradient.setColorAt(0.82, QColor(QLatin1String(colours.faceLow)));
    gradient.setColorAt(0.84, bottom);
    gradient.setColorAt(1, bottom);
    painter.fillRect(face, gradient);
    return pixmap;
}

QIcon StatusIcon::icon(Kind kind)
{
    QIcon icon;
    icon.addPixmap(pixmap(kind, 16, 1.0));
    icon.addPixmap(pixmap(kind, 16, 2.0));
    return icon;
}
