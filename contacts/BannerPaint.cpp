// Painting: an ad's picture with its fill and arrow, or the classic banner.

#include "contacts/Banner.h"

#include "foundation/ColourBar.h"

#include <QFontMetrics>
#include <QMovie>
#include <QPainter>

#include <algorithm>

namespace {
const QString productName = QStringLiteral("Quillor");
// The name's tight box starts at this x and ends on this row.
constexpr int nameLeft = 83;
constexpr int nameBottom = 31;
// The name is stretched to about this width.
constexpr int nameWidth = 120;
}

void Banner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int c = current();
    if (c >= 0)
        paintAd(painter, c);
    else
        paintClassic(painter);
}

// The index must be valid in both ads and slides, lists that applyFeed gives the same length.
void Banner::paintAd(QPainter &painter, int index)
{
    const Ad &ad = ads.at(index);
    const Slide &slide = slides.at(index);
    const qreal W = width();
    const qreal H = height();

    // In dark mode an ad without its own dark fill still gets its light one; the banner's
    // background colour serves only when neither is valid.
    QColor fill = backgroundColour;
    if (dark && ad.darkBackground.isValid())
        fill = ad.darkBackground;
    else if (ad.background.isValid())
        fill = ad.background;
    painter.fillRect(rect(), fill);

    const QPixmap picture = slide.movie ? slide.movie->currentPixmap() : slide.pixmap;
    // The picture's width once scaled to the full height: 1200 x 120 in a strip 60 high gives 600.
    // A null picture has height 0 and must not be divided by. If the result is wider than the
    // strip, x stays 0 and the right side is cut off.
    const qreal a = picture.height() < 1 ? 0.0 : H * picture.width() / picture.height();
    const qreal x = std::max<qreal>(0.0, (W - a) / 2);
    painter.drawPixmap(QRectF(x, 0, a, H), picture, QRectF(picture.rect()));

    if (!ad.arrow)
        return;
    // The disc is filled with this same colour, so the chevron's contrast is judged against the
    // fill and not against the picture beneath.
    const bool darkFill = fill.lightness() < 128;
    const QPointF centre(W - 21, H / 2);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(fill);
    painter.setPen(QPen(darkFill ? QColor(255, 255, 255, 64) : QColor(0, 0, 0, 36), 1.0));
    painter.drawEllipse(centre, 12.0, 12.0);
    QPen chevron(darkFill ? QColor(240, 240, 240) : QColor(40, 40, 40), 1.8);
    chevron.setCapStyle(Qt::RoundCap);
    chevron.setJoinStyle(Qt::RoundJoin);
    painter.setPen(chevron);
    painter.setBrush(Qt::NoBrush);
    const QPointF points[] = {centre + QPointF(-2, -4.5), centre + QPointF(2.5, 0), centre + QPointF(-2, 4.5)};
    painter.drawPolyline(points, 3);
}

// Fitted on the first call and kept in fittedTitle, so later paints skip the font measuring.
const Banner::Title &Banner::title()
{
    if (fittedTitle)
        return *fittedTitle;
    QFont font(QStringLiteral("Verdana"));
    font.setWeight(QFont::Bold);
    font.setItalic(true);
    int size = 10;
    // Takes the largest size whose ink is under 20 pixels high; if none fits, size stays 10.
    for (int px = 30; px >= 10; --px) {
        font.setPixelSize(px);
        if (QFontMetrics(font).tightBoundingRect(productName).height() < 20) {
            size = px;
            break;
        }
    }
    font.setPixelSize(size);
    QRect box = QFontMetrics(font).tightBoundingRect(productName);
    if (!box.isEmpty()) {
        // A percentage, 100 * 120 / width: a box 150 wide gives 80, one 90 wide gives 133.
        int stretch = std::clamp(12000 / box.width(), 50, 200);
        font.setStretch(stretch);
        box = QFontMetrics(font).tightBoundingRect(productName);
        // The division rounds down and glyphs need not widen in exact proportion, so the stretch
        // grows by single steps until the width is reached or 200 stops it.
        while (box.width() < nameWidth && stretch < 200) {
            font.setStretch(++stretch);
            box = QFontMetrics(font).tightBoundingRect(productName);
        }
    }
    // The box is relative to the text origin, so its offsets are taken off: left 2 and bottom 5
    // give the origin (81, 26).
    fittedTitle = Title{font, QPoint(nameLeft - box.left(), nameBottom - box.bottom())};
    return *fittedTitle;
}

void Banner::paintClassic(QPainter &painter)
{
    const int W = width();
    const int H = height();
    painter.fillRect(rect(), backgroundColour);
    if (H < 20)
        return;

    if (!wallpaper.isNull()) {
        painter.save();
        painter.translate(30.815789473684212, 2.0328947368421084);
        painter.scale(45.0 / 152.0, 45.0 / 152.0);
        painter.drawPixmap(0, 0, wallpaper);
        // Two multiplied passes deepen the picture on a light background: an opaque channel at 0.8
        // ends at 0.8 cubed, about 0.51, while white stays white.
        if (!dark) {
            painter.setCompositionMode(QPainter::CompositionMode_Multiply);
            painter.drawPixmap(0, 0, wallpaper);
            painter.drawPixmap(0, 0, wallpaper);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        painter.restore();
    }

    const Title &name = title();
    painter.setFont(name.font);
    painter.setPen(textColour);
    painter.drawText(name.origin, productName);

    ColourBar::paint(painter, 44, {17, W - 76, W - 57, W - 39}, W - 22);

    painter.drawPixmap(W - 62, 25, logo);
}
