/*
 * Builds one picture 1260 px wide in two passes. The first only measures: flow() turns image and
 * caption sizes into boxes and pushes y down section by section, so the y it ends on gives the
 * sheet's height. The second creates the sheet and paints into those boxes, each Cell leading back
 * to its item through index. Both passes share the same font metrics and offsets, so a spacing
 * changed in one has to be changed in the other.
 */
#include "ContactSheet.h"

#include "SkinStyle.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <functional>

namespace {

const int SheetWidth = 1260;
const int Gap = 14;

// Picks the factor by the longer side so that small icons grow most: 20 px becomes 120, 21 px
// becomes 84, 41 px becomes 82.
int zoomFor(const QImage &image)
{
    const int side = qMax(image.width(), image.height());
    if (side <= 20)
        return 6;
    if (side <= 40)
        return 4;
    return 2;
}

void checker(QPainter &p, const QRect &r)
{
    p.save();
    // Tiles at the right and bottom edges can overhang r: a 16 px width takes three tiles reaching
    // 18 px, and the clip cuts off the last two. Parity is counted from r's corner, so the pattern
    // starts with a light tile wherever r lies.
    p.setClipRect(r);
    const int cell = 6;
    for (int y = r.top(); y <= r.bottom(); y += cell)
        for (int x = r.left(); x <= r.right(); x += cell)
            p.fillRect(QRect(x, y, cell, cell),
                       ((x - r.left()) / cell + (y - r.top()) / cell) % 2 ? QColor("#e4e7eb") : QColor("#f7f8fa"));
    p.restore();
}

void drawPlain(QPainter &p, const QImage &image, const QPoint &at, int zoom, const QColor &ground)
{
    const QRect target(at, image.size() * zoom);
    if (ground.isValid())
        p.fillRect(target, ground);
    else
        checker(p, target);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(target, image);
    p.restore();
}

struct Cell
{
    QRect box;
    int index;
    int zoom;
};

// Flows cells of the given sizes into rows from the top y; returns the cells and moves y below them.
QList<Cell> flow(const QList<QSize> &sizes, const QList<int> &zooms, int &y)
{
    QList<Cell> cells;
    int x = Gap, rowHeight = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        // A cell may end exactly at 1246 but not beyond. The x > Gap test keeps a cell wider than
        // the whole row at the row's start instead of opening an empty row above it.
        if (x + sizes[i].width() > SheetWidth - Gap && x > Gap) {
            x = Gap;
            y += rowHeight + Gap + 6;
            rowHeight = 0;
        }
        cells.append({QRect(QPoint(x, y), sizes[i]), i, zooms[i]});
        x += sizes[i].width() + 2 * Gap;
        rowHeight = qMax(rowHeight, sizes[i].height());
    }
    // Wrapping adds only finished rows, so the last one is added here; an empty list leaves y as
    // it was.
    y += rowHeight;
    return cells;
}

} // namespace

QImage ContactSheet::render(const QList<Item> &items, const QList<QImage> &animation, const QList<Item> &scenes)
{
    QFont label(SkinStyle::fontFamily());
    label.setPixelSize(12);
    QFont title = label;
    title.setPixelSize(17);
    title.setBold(true);
    const QFontMetrics fm(label), tfm(title);
    const QString sizeText = QStringLiteral("000 x 000 px");

    // Still images: each at its size, then enlarged; name and size underneath.
    int y = 16 + tfm.height();
    QList<QSize> sizes;
    QList<int> zooms;
    for (const Item &item : items) {
        const int zoom = zoomFor(item.image);
        const QImage &img = item.image;
        sizes.append(QSize(qMax(img.width() + Gap + img.width() * zoom,
                                qMax(fm.horizontalAdvance(item.name), fm.horizontalAdvance(sizeText))),
                           img.height() * zoom + 2 * fm.height() + 8));
        zooms.append(zoom);
    }
    const QList<Cell> stills = flow(sizes, zooms, y);

    const int animTitle = y + 2 * Gap;
    int animTop = animTitle + tfm.height() + 6, animHeight = 0;
    for (const QImage &frame : animation)
        animHeight = qMax(animHeight, frame.height());

    // Mock-ups at their real size with a caption.
    const int sceneTitle = animTop + animHeight + 2 * Gap;
    y = sceneTitle + tfm.height() + 6;
    // Cell::index counts within one list, so the stills' entries must go before the scenes are
    // measured.
    sizes.clear();
    zooms.clear();
    for (const Item &scene : scenes) {
        sizes.append(QSize(qMax(scene.image.width(), fm.horizontalAdvance(scene.name)),
                           scene.image.height() + fm.height() + 6));
        zooms.append(1);
    }
    const QList<Cell> mockups = flow(sizes, zooms, y);

    QImage sheet(SheetWidth, y + Gap, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Takes the top of the line and adds the ascent because drawText expects a baseline. It leaves
    // the label font set, which the captions painted after it rely on.
    auto heading = [&](int top, const QString &text) {
        p.setFont(title);
        p.setPen(SkinStyle::ink());
        p.drawText(QPoint(Gap, top + tfm.ascent()), text);
        p.setFont(label);
    };

    heading(10, QStringLiteral("Quillor default skin: each image at its size, then enlarged"));
    for (const Cell &c : stills) {
        const Item &item = items[c.index];
        const QImage &img = item.image;
        drawPlain(p, img, c.box.topLeft(), 1, item.ground);
        drawPlain(p, img, c.box.topLeft() + QPoint(img.width() + Gap, 0), c.zoom, item.ground);
        const int textTop = c.box.top() + img.height() * c.zoom + 4;
        p.setPen(Qt::black);
        p.drawText(QPoint(c.box.left(), textTop + fm.ascent()), item.name);
        p.setPen(QColor("#666b73"));
        p.drawText(QPoint(c.box.left(), textTop + fm.height() + fm.ascent()),
                   QStringLiteral("%1 x %2 px").arg(img.width()).arg(img.height()));
    }

    heading(animTitle, QStringLiteral("login-ani.mng: %1 frames of %2 x %3 px, looping")
                           .arg(animation.size())
                           .arg(animation.isEmpty() ? 0 : animation.first().width())
                           .arg(animHeight));
    int ax = Gap;
    for (const QImage &frame : animation) {
        // Frames stay on one row and those past the margin are left out; twelve of 96 px fit, the
        // last ending at 1210.
        if (ax + frame.width() > SheetWidth - Gap)
            break;
        drawPlain(p, frame, QPoint(ax, animTop), 1, QColor());
        ax += frame.width() + 4;
    }

    heading(sceneTitle, QStringLiteral("In place, at real size"));
    for (const Cell &c : mockups) {
        const Item &scene = scenes[c.index];
        p.drawImage(c.box.topLeft(), scene.image);
        p.setPen(QColor("#9aa3ad"));
        p.setBrush(Qt::NoBrush);
        // The outline spans one pixel more than the given size, so it lies just outside the image
        // and covers none of it.
        p.drawRect(QRect(c.box.topLeft() - QPoint(1, 1), scene.image.size() + QSize(1, 1)));
        p.setPen(Qt::black);
        p.drawText(QPoint(c.box.left(), c.box.top() + scene.image.height() + 4 + fm.ascent()), scene.name);
    }
    p.end();
    return sheet;
}
