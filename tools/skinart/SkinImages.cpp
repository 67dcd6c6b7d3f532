/*
 * Draws the still pictures of the skin in code and lists them in a table with path, size and role.
 * Building the table paints nothing: an entry carries a callable that yields its image when run.
 * Pictures other than the wallpaper and the alert background go through the local paint helper,
 * which supplies a transparent canvas and two handles on one painter, the plain QPainter and a
 * SkinPainter with the shared shapes. Those two start from solid white instead, and the wallpaper
 * then has its white turned into transparency. Colours come mainly from SkinStyle tints, while the
 * numbers here are pixel positions on each canvas.
 */
#include "SkinImages.h"

#include "SkinPainter.h"
#include "SkinStyle.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>

namespace {

// Paints with a fresh SkinPainter on a transparent canvas of the given size.
QImage paint(QSize size, const std::function<void(QPainter &, SkinPainter &)> &body)
{
    QImage image = SkinPainter::canvas(size);
    QPainter painter(&image);
    SkinPainter skin(painter);
    // Both arguments draw through the same painter, so an opacity or render hint set on the first
    // also governs the shapes drawn by the second.
    body(painter, skin);
    // Ended before the return so the painter has let go of the image when it is handed out.
    painter.end();
    return image;
}

// Any kind other than online and away falls through to the offline tint, so "blocked" is a
// grey-state figure told apart only by the sign that status() adds.
SkinStyle::Tint tintFor(const QString &kind)
{
    if (kind == QLatin1String("online"))
        return SkinStyle::online();
    if (kind == QLatin1String("away"))
        return SkinStyle::away();
    return SkinStyle::offline();
}

} // namespace

// The size given here is separate from the canvas size inside the drawing function, so a change to
// one has to be made to the other as well. The variants are chosen by the literal passed in the
// lambda, and a misspelt status would quietly come out as offline.
QList<SkinImages::Entry> SkinImages::all()
{
    const QSize icon(16, 16), high(30, 34);
    return {
        {"arrow-up.png", icon, "contact list: header of an expanded group", [] { return arrow(true); }},
        {"arrow-down.png", icon, "contact list: header of a collapsed group", [] { return arrow(false); }},
        {"mail.png", icon, "contact list: the unread-messages line", [] { return mail(); }},
        {"online.png", icon, "contact list: contact online; Themes page preview rows",
         [] { return status("online"); }},
        {"away.png", icon, "contact list: contact away", [] { return status("away"); }},
        {"offline.png", icon, "contact list: contact not online", [] { return status("offline"); }},
        {"blocked.png", icon, "contact list: blocked contact", [] { return status("blocked"); }},
        {"onlinehigh.png", high, "status header: own status Online", [] { return statusHigh("online"); }},
        {"awayhigh.png", high, "status header: own status Away", [] { return statusHigh("away"); }},
        {"offlinehigh.png", high, "status header: own status Appear Offline",
         [] { return statusHigh("offline"); }},
        {"zel-down.png", icon, "tray: signed out", [] { return trayDown(); }},
        {"zel-upping1.png", icon, "tray: signing in, frame 1; 16x16 window icon; group-chat rows",
         [] { return trayUpping(1); }},
        {"zel-upping2.png", icon, "tray: signing in, frame 2", [] { return trayUpping(2); }},
        {"zel-up.png", icon, "tray: signed in (greyed by the program for Away and Appear Offline)",
         [] { return trayUp(); }},
        {"zel-chat.png", icon, "tray: unread messages; conversation window icon", [] { return trayChat(); }},
        {"quillor32.png", QSize(32, 32), "32x32 window icon", [] { return appIcon32(); }},
        {"nudge.png", QSize(19, 19), "conversation window: nudge button", [] { return nudge(); }},
        {"linux.png", QSize(40, 19), "status header decoration; banner logo", [] { return decoration(); }},
        {"wallpaper.png", QSize(152, 140), "contact list corner picture; banner emblem; Themes preview",
         [] { return wallpaper(); }},
        {"notify/notifybg.png", QSize(148, 120), "pop-up alert: background (opaque)",
         [] { return alertBackground(); }},
        {"notify/notifyborder.png", QSize(148, 120), "pop-up alert: frame drawn over the text",
         [] { return alertBorder(); }},
        {"notify/notifyclose.png", QSize(13, 13), "pop-up alert: close button",
         [] { return alertClose(false); }},
        {"notify/notifycloseactive.png", QSize(13, 13), "pop-up alert: close button under the pointer",
         [] { return alertClose(true); }},
    };
}

QImage SkinImages::arrow(bool up)
{
    return paint({16, 16}, [up](QPainter &, SkinPainter &s) {
        s.disc(QPointF(8, 8), 6.6, SkinStyle::buddy(), 1.0, 110);
        // The half-pixel shift makes the two arrows mirror images about the disc's centre at y =
        // 8: with width 6 the tip lies 1.5 from the chevron's centre, so the up arrow spans 6 to 9
        // and the down arrow 7 to 10.
        s.chevron(QPointF(8, up ? 7.5 : 8.5), 6.0, up, Qt::white, 2.0);
    });
}

QImage SkinImages::mail()
{
    return paint({16, 16}, [](QPainter &, SkinPainter &s) {
        s.envelope(QRectF(1.5, 3.5, 13, 9.5), SkinStyle::paper(), 1.0);
    });
}

QImage SkinImages::status(const QString &kind)
{
    return paint({16, 16}, [kind](QPainter &, SkinPainter &s) {
        s.buddy(QRectF(2.5, 0.8, 11, 14.6), tintFor(kind), 1.0);
        // The badge comes after the figure in order to cover its lower right corner. Centres and
        // radii are fitted to the canvas: the prohibit sign reaches 11.3 + 4.3 = 15.6, plus half
        // its 0.7 outline, 15.95 of 16.
        if (kind == QLatin1String("away"))
            s.clock(QPointF(12.0, 11.8), 3.4);
        else if (kind == QLatin1String("blocked"))
            s.prohibit(QPointF(11.3, 11.3), 4.3);
    });
}

QImage SkinImages::statusHigh(const QString &kind)
{
    return paint({30, 34}, [kind](QPainter &, SkinPainter &s) {
        s.buddy(QRectF(2.5, 1.5, 25, 31.5), tintFor(kind), 1.2);
        // Only away has a badge at this size. The clock reaches 23 + 5.8 plus half its 1.16
        // outline, about 29.4 of 30 pixels, so there is little room to enlarge it.
        if (kind == QLatin1String("away"))
            s.clock(QPointF(23.0, 26.5), 5.8);
    });
}

QImage SkinImages::trayDown()
{
    return paint({16, 16}, [](QPainter &, SkinPainter &s) {
        s.pair(QRectF(0.6, 0.6, 14.8, 14.8), SkinStyle::offline(), SkinStyle::offline(), 1.0);
        s.minus(QPointF(11.6, 11.6), 3.7);
    });
}

QImage SkinImages::trayUpping(int frame)
{
    return paint({16, 16}, [frame](QPainter &, SkinPainter &s) {
        // The coloured figure moves from the back in frame 1 to the front in the other frame,
        // which reads as movement when they alternate. Any value but 1 gives the second frame.
        if (frame == 1)
            s.pair(QRectF(0.6, 0.6, 14.8, 14.8), SkinStyle::buddy(), SkinStyle::offline(), 1.0);
        else
            s.pair(QRectF(0.6, 0.6, 14.8, 14.8), SkinStyle::offline(), SkinStyle::online(), 1.0);
    });
}

QImage SkinImages::trayUp()
{
    return paint({16, 16}, [](QPainter &, SkinPainter &s) {
        s.pair(QRectF(0.6, 0.6, 14.8, 14.8), SkinStyle::buddy(), SkinStyle::online(), 1.0);
    });
}

QImage SkinImages::trayChat()
{
    return paint({16, 16}, [](QPainter &, SkinPainter &s) {
        s.buddy(QRectF(0.7, 6.0, 9.0, 9.5), SkinStyle::online(), 1.0);
        // Drawn second so that the bubble and its tail cover part of the figure's head.
        s.bubble(QRectF(4.8, 0.6, 10.7, 8.6), SkinStyle::paper(), 1.0);
    });
}

QImage SkinImages::appIcon32()
{
    return paint({32, 32}, [](QPainter &, SkinPainter &s) {
        // The feather goes first, leaving its lower part hidden behind the two figures.
        s.feather(QPointF(13, 27), QPointF(31, 1.5), 9.5, SkinStyle::quill(), 1.0);
        s.pair(QRectF(1.0, 5.0, 25.5, 26.5), SkinStyle::buddy(), SkinStyle::online(), 1.1);
    });
}

QImage SkinImages::nudge()
{
    return paint({19, 19}, [](QPainter &p, SkinPainter &s) {
        // A figure caught shaking: a faint copy trails it, motion marks on the other side.
        p.setOpacity(0.38);
        s.buddy(QRectF(0.8, 1.5, 11, 16.8), SkinStyle::online(), 1.0);
        // Opacity stays on the painter until it is changed, so it must be restored here or the
        // main figure and the arcs would be faint too.
        p.setOpacity(1.0);
        s.buddy(QRectF(3.8, 1.5, 11, 16.8), SkinStyle::online(), 1.0);
        QPen pen(SkinStyle::away().dark, 1.3);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, with 0 at three o'clock: from -50 over a
        // span of 100 degrees gives an arc bulging to the right.
        p.drawArc(QRectF(10.6, 5.0, 5.4, 10), -50 * 16, 100 * 16);
        p.drawArc(QRectF(11.9, 3.0, 6.2, 14), -48 * 16, 96 * 16);
    });
}

QImage SkinImages::decoration()
{
    return paint({40, 19}, [](QPainter &, SkinPainter &s) {
        s.penguin(QRectF(1.0, 0.8, 14.5, 17.8));
        s.bubble(QRectF(17.0, 1.0, 22.0, 13.5), SkinStyle::paper(), 1.0);
    });
}

QImage SkinImages::wallpaper()
{
    // Drawn on white, as it was designed, then the white taken out: each pixel becomes
    // the least opaque colour that gives the same pixel over white. On the white list
    // nothing changes; on any other background the picture sits without a white box.
    QImage image(152, 140, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    SkinPainter s(painter);
    s.feather(QPointF(86, 120), QPointF(150, 4), 34, SkinStyle::faded(SkinStyle::quill(), 0.66), 2.0);
    // The figures stand behind the bottom edge, so their bodies run out of the picture.
    s.pair(QRectF(12, 16, 118, 132), SkinStyle::faded(SkinStyle::buddy(), 0.78),
           SkinStyle::faded(SkinStyle::online(), 0.78), 2.2);
    painter.end();
    return withoutWhite(image);
}

QImage SkinImages::withoutWhite(const QImage &onWhite)
{
    // The plain ARGB32 format is needed because the loop stores colours not multiplied by their
    // alpha. Only the colour channels of the input are read, so it has to be opaque already.
    QImage image = onWhite.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            // The alpha: how far the farthest channel lies from white.
            const int alpha = 255 - std::min({qRed(p), qGreen(p), qBlue(p)});
            // Pure white is the one case with alpha 0, and it must leave the loop here because the
            // formula below divides by alpha.
            if (alpha == 0) {
                line[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            // c = 255 - (255 - p) / alpha, each channel, rounded.
            auto channel = [alpha](int c) { return 255 - ((255 - c) * 255 + alpha / 2) / alpha; };
            // For example (200, 220, 255) has alpha 55 and becomes (0, 93, 255); over white the
            // green is 93 * 55 / 255 + 200 = 220 again. No channel is farther from white than
            // alpha, so results stay within 0 to 255.
            line[x] = qRgba(channel(qRed(p)), channel(qGreen(p)), channel(qBlue(p)), alpha);
        }
    }
    return image;
}

QImage SkinImages::alertBackground()
{
    QImage image(148, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    SkinPainter s(p);
    // Title band.
    QLinearGradient band(0, 0, 0, 34);
    band.setColorAt(0.0, SkinStyle::titleTop());
    band.setColorAt(0.5, SkinStyle::titleTop().darker(112));
    band.setColorAt(1.0, SkinStyle::titleBottom());
    p.fillRect(QRectF(0, 0, 148, 34), band);
    p.fillRect(QRectF(0, 1, 148, 1), QColor(255, 255, 255, 90));
    p.fillRect(QRectF(0, 34, 148, 1), QColor("#163f86"));
    // Body: white fading to a pale blue at the bottom.
    QLinearGradient body(0, 35, 0, 120);
    body.setColorAt(0.0, Qt::white);
    body.setColorAt(0.6, QColor("#f5f9fe"));
    body.setColorAt(1.0, QColor("#dde9f8"));
    p.fillRect(QRectF(0, 35, 148, 85), body);
    // The mascot and the name in the band.
    s.pair(QRectF(8, 8, 18, 18), SkinStyle::buddy(), SkinStyle::online(), 1.0);
    QFont font(SkinStyle::fontFamily());
    // A size in pixels keeps the name fitted to the 34-pixel band whatever the resolution of the
    // device.
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    // The translucent dark copy, one pixel right and down, has to come before the white text to
    // act as its shadow.
    p.setPen(QColor(10, 30, 80, 120));
    p.drawText(QPointF(33, 23), QStringLiteral("Quillor"));
    p.setPen(Qt::white);
    p.drawText(QPointF(32, 22), QStringLiteral("Quillor"));
    // The four-colour bar along the bottom edge, inside the frame.
    const int x[5] = {2, 74, 98, 122, 146};
    for (int seg = 0; seg < 4; ++seg)
        for (int row = 0; row < 3; ++row)
            p.fillRect(QRect(x[seg], 115 + row, x[seg + 1] - x[seg], 1), SkinStyle::bar(seg, row));
    p.end();
    return image;
}

QImage SkinImages::alertBorder()
{
    return paint({148, 120}, [](QPainter &p, SkinPainter &) {
        // SkinPainter switched antialiasing on; with it, one-pixel lines at whole coordinates
        // would blur over two pixels.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setBrush(Qt::NoBrush);
        p.setPen(QColor("#123a7c"));
        // An outline takes one pixel more than the width and height given, so 147 by 119 reaches
        // the last column and row of the 148 by 120 canvas.
        p.drawRect(0, 0, 147, 119);
        p.setPen(QColor(255, 255, 255, 110));
        p.drawRect(1, 1, 145, 117);
    });
}

QImage SkinImages::alertClose(bool active)
{
    return paint({13, 13}, [active](QPainter &p, SkinPainter &s) {
        QPainterPath box;
        box.addRoundedRect(QRectF(0.5, 0.5, 12, 12), 2.6, 2.6);
        if (active) {
            s.glossFill(box, SkinStyle::alert(), 1.0);
        } else {
            // The idle box is mostly transparent, letting whatever lies under the button show
            // through.
            p.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
            p.setBrush(QColor(255, 255, 255, 45));
            p.drawPath(box);
        }
        s.cross(QPointF(6.5, 6.5), 2.6, Qt::white, 1.7);
    });
}
