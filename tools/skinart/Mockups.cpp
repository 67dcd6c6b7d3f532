/*
 * Paints small sample windows from finished skin images, which each function looks up in im by
 * file name. The functions don't depend on each other: each makes an opaque image, paints it from
 * back to front at set pixel positions and returns it. Later drawing covers earlier drawing, so
 * the order of the calls sets the layers. statusHeader() and banner() both build their coloured
 * line from SkinStyle::bar().
 */
#include "Mockups.h"

#include "SkinStyle.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace {

// Converts points at a fixed 96 dpi, so the pixel size doesn't depend on the screen: 10 points
// give 13 px, 12 give 16.
QFont uiFont(int points, int weight = QFont::Normal)
{
    QFont font(SkinStyle::fontFamily());
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setWeight(QFont::Weight(weight));
    return font;
}

// Draws an icon left of a text item starting at x, vertically centred on the row.
int row(QPainter &p, const QImage &icon, const QString &text, int x, int y, int height, const QColor &colour,
        const QFont &font)
{
    // x divides the two parts: the icon ends 3 px before it whatever its width, and the text
    // starts 2 px after it.
    p.drawImage(QPoint(x - 3 - icon.width(), y + (height - icon.height()) / 2), icon);
    p.setFont(font);
    p.setPen(colour);
    const QFontMetrics fm(font);
    p.drawText(QPoint(x + 2, y + (height - fm.height()) / 2 + fm.ascent()), text);
    return y + height;
}

} // namespace

QImage Mockups::contactList(const Images &im)
{
    const int w = 230, h = 230;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const QImage &wall = im.value(QStringLiteral("wallpaper.png"));
    p.drawImage(QPoint(w - wall.width(), h - wall.height()), wall);
    const QFont font = uiFont(10);
    const int H = QFontMetrics(font).height() + 5;
    const QColor contact(Qt::black), group(10, 36, 106), unread(0, 0, 128);
    QFont underlined = font;
    underlined.setUnderline(true);
    int y = 0;
    // Each call returns the bottom of its row as the next y, so rows can be added or moved without
    // recounting. Headings and the mail line sit at 26, entries under a heading at 48.
    y = row(p, im.value(QStringLiteral("mail.png")), QStringLiteral("2 unread messages"), 26, y, H, unread, underlined);
    y = row(p, im.value(QStringLiteral("arrow-up.png")), QStringLiteral("Group chats (1)"), 26, y, H, group, font);
    y = row(p, im.value(QStringLiteral("zel-upping1.png")), QStringLiteral("Weekend hikers"), 48, y, H, contact, font);
    y = row(p, im.value(QStringLiteral("arrow-up.png")), QStringLiteral("Online (3)"), 26, y, H, group, font);
    y = row(p, im.value(QStringLiteral("online.png")), QStringLiteral("Ann Lindqvist"), 48, y, H, contact, font);
    y = row(p, im.value(QStringLiteral("away.png")), QStringLiteral("Bruno (away)"), 48, y, H, contact, font);
    y = row(p, im.value(QStringLiteral("blocked.png")), QStringLiteral("Spam Bot"), 48, y, H, contact, font);
    y = row(p, im.value(QStringLiteral("arrow-up.png")), QStringLiteral("Not Online (2)"), 26, y, H, group, font);
    y = row(p, im.value(QStringLiteral("offline.png")), QStringLiteral("Chiara"), 48, y, H, contact, font);
    y = row(p, im.value(QStringLiteral("offline.png")), QStringLiteral("Dmitri"), 48, y, H, contact, font);
    row(p, im.value(QStringLiteral("arrow-down.png")), QStringLiteral("Channels (4)"), 26, y, H, group, font);
    p.end();
    return image;
}

QImage Mockups::statusHeader(const Images &im, const QString &picture)
{
    const int W = 260, H = 37, L = qMax(W, 171);
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // Both ends are inclusive, hence the + 1 in the width below. With L at 260 the segments are
    // 32-192, 193-214, 215-236 and 237-258, meeting without gap or overlap.
    const int from[4] = {32, L - 67, L - 45, L - 23}, to[4] = {L - 68, L - 46, L - 24, L - 2};
    for (int seg = 0; seg < 4; ++seg)
        for (int r = 0; r < 3; ++r)
            p.fillRect(QRect(from[seg], H - 3 + r, to[seg] - from[seg] + 1, 1), SkinStyle::bar(seg, r));
    // Stacks rows 9, 7, 5, 3 and 1 px wide, each starting 1 px further right, into a triangle
    // pointing down.
    for (int i = 0; i < 5; ++i)
        p.fillRect(QRect(32 + i, H - 15 + i, 9 - 2 * i, 1), Qt::black);
    const QImage &status = im.value(picture);
    p.drawImage(QPoint(1, 1), status);
    const QImage &deco = im.value(QStringLiteral("linux.png"));
    p.drawImage(QPoint(L - 3 - deco.width(), H - 7 - deco.height()), deco);
    QFont caption = uiFont(10);
    p.setFont(caption);
    p.setPen(QColor(128, 128, 128));
    p.drawText(QPoint(52, H - 40 + QFontMetrics(caption).ascent()), QStringLiteral("My Status:"));
    QFont name = uiFont(12, QFont::DemiBold);
    p.setFont(name);
    p.setPen(Qt::black);
    const QString who = QStringLiteral("Robin");
    p.drawText(QPoint(53, H - 25 + QFontMetrics(name).ascent()), who);
    const int m = 53 + QFontMetrics(name).horizontalAdvance(who) + 4;
    p.setFont(caption);
    const QString word = picture.startsWith(QLatin1String("away")) ? QStringLiteral("(Away)")
                         : picture.startsWith(QLatin1String("offline")) ? QStringLiteral("(Appear Offline)")
                                                                         : QStringLiteral("(Online)");
    p.drawText(QPoint(m, H - 26 + QFontMetrics(name).height() - QFontMetrics(caption).height()
                             + QFontMetrics(caption).ascent()),
               word);
    p.end();
    return image;
}

QImage Mockups::banner(const Images &im)
{
    const int W = 300, H = 60;
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QImage &wall = im.value(QStringLiteral("wallpaper.png"));
    const qreal k = 45.0 / 152.0;
    const QRectF target(30.815789473684212, 2.0328947368421084, wall.width() * k, wall.height() * k);
    p.drawImage(target, wall);
    // Multiplying the picture onto itself twice deepens its colours while white stays white: an
    // opaque channel at 0.8 goes to 0.64, then 0.51. The mode has to be set back afterwards, or
    // the text and line would be blended too.
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.drawImage(target, wall);
    p.drawImage(target, wall);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    font.setItalic(true);
    int px = 30;
    for (; px > 10; --px) {
        font.setPixelSize(px);
        if (QFontMetrics(font).tightBoundingRect(QStringLiteral("Quillor")).height() < 20)
            break;
    }
    // If no size down to 11 was low enough, the loop leaves px at 10 without having set it on the
    // font, so it is set here.
    font.setPixelSize(px);
    QRect box = QFontMetrics(font).tightBoundingRect(QStringLiteral("Quillor"));
    // 12000 / width is the percentage that should bring the word to 120 px: a width of 90 gives
    // 133. The division rounds down, so the loop below adds one percent at a time until the
    // measured width reaches 120 or the stretch reaches 200.
    int stretch = qBound(50, 12000 / qMax(1, box.width()), 200);
    font.setStretch(stretch);
    box = QFontMetrics(font).tightBoundingRect(QStringLiteral("Quillor"));
    while (box.width() < 120 && stretch < 200) {
        font.setStretch(++stretch);
        box = QFontMetrics(font).tightBoundingRect(QStringLiteral("Quillor"));
    }
    p.setFont(font);
    p.setPen(QColor(4, 48, 160));
    // Subtracting the box's own offsets places the ink itself, its left edge at 83 and its lowest
    // row at 31, whatever the font's bearings.
    p.drawText(QPoint(83 - box.left(), 31 - box.bottom()), QStringLiteral("Quillor"));
    const int from[4] = {17, W - 76, W - 57, W - 39}, to[4] = {W - 77, W - 58, W - 40, W - 22};
    for (int seg = 0; seg < 4; ++seg)
        for (int r = 0; r < 3; ++r)
            p.fillRect(QRect(from[seg], 44 + r, to[seg] - from[seg] + 1, 1), SkinStyle::bar(seg, r));
    p.drawImage(QPoint(W - 62, 25), im.value(QStringLiteral("linux.png")));
    p.end();
    return image;
}

QImage Mockups::alert(const Images &im, bool hovered)
{
    QImage image(148, 120, QImage::Format_RGB32);
    image.fill(Qt::magenta); // shows through if the background were not opaque
    QPainter p(&image);
    p.drawImage(0, 0, im.value(QStringLiteral("notify/notifybg.png")));
    QFont font = uiFont(10);
    font.setUnderline(hovered);
    p.setFont(font);
    p.setPen(hovered ? QColor(0, 0, 255) : QColor(0, 0, 0));
    const QFontMetrics fm(font);
    int y = 42;
    for (const QString &line : {QStringLiteral("Ann Lindqvist says:"), QStringLiteral("Are we still on"),
                                QStringLiteral("for Saturday?")}) {
        p.drawText(QPoint((148 - fm.horizontalAdvance(line)) / 2, y + fm.ascent()), line);
        y += fm.height();
    }
    p.drawImage(0, 0, im.value(QStringLiteral("notify/notifyborder.png")));
    const QImage &close = im.value(QStringLiteral("notify/notifyclose.png"));
    // Both states are placed by the normal button's width, so hovering doesn't move the button's
    // left edge.
    p.drawImage(148 - close.width() - 8, 10,
                hovered ? im.value(QStringLiteral("notify/notifycloseactive.png")) : close);
    p.end();
    return image;
}

QImage Mockups::tray(const Images &im)
{
    const QStringList names = {QStringLiteral("zel-down.png"), QStringLiteral("zel-upping1.png"),
                               QStringLiteral("zel-upping2.png"), QStringLiteral("zel-up.png"),
                               QString(), QStringLiteral("zel-chat.png")};
    // Six columns of 28 px plus 8 make 176 px. The two bands filled below cover every pixel, which
    // matters because a new QImage starts with undefined content.
    QImage image(names.size() * 28 + 8, 2 * 28, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(QRect(0, 0, image.width(), 28), QColor("#2b2f36"));
    p.fillRect(QRect(0, 28, image.width(), 28), QColor("#e9ebee"));
    for (int i = 0; i < names.size(); ++i) {
        QImage icon;
        if (names[i].isEmpty()) {
            // The program's grey signed-in icon for Away and Appear Offline.
            icon = im.value(QStringLiteral("zel-up.png")).convertToFormat(QImage::Format_ARGB32);
            // ARGB32 holds one QRgb per pixel with colours not premultiplied, which the cast and
            // the grey sum both need. Writing through scanLine() detaches icon, so the image in im
            // keeps its colours.
            for (int y = 0; y < icon.height(); ++y) {
                QRgb *line = reinterpret_cast<QRgb *>(icon.scanLine(y));
                for (int x = 0; x < icon.width(); ++x) {
                    // The weights add up to 32, so white stays 255 while pure red becomes 87;
                    // alpha is carried over so the icon keeps its shape.
                    const int g = (11 * qRed(line[x]) + 16 * qGreen(line[x]) + 5 * qBlue(line[x])) / 32;
                    line[x] = qRgba(g, g, g, qAlpha(line[x]));
                }
            }
        } else {
            icon = im.value(names[i]);
        }
        p.drawImage(QPoint(8 + i * 28, 6), icon);
        p.drawImage(QPoint(8 + i * 28, 34), icon);
    }
    p.end();
    return image;
}
