/*
 * Puts messages into the view as text, tables, pictures and collages, and answers clicks on those
 * pictures and the arrival of their files. paintMessage() draws one message or one album, taking
 * its pictures through cachedPixmap(), which also records the keys in use so that paintAll() can
 * drop the rest. A picture without a file is requested and drawn meanwhile from its small embedded
 * copy or as a grey area. fileReady() then writes the path into the messages and starts the redraw
 * timer; as the path is part of the cache key, the next drawing makes a new picture. openMedia()
 * leads from a click to the image viewer or to an external player.
 */
#include "chat/ChatWindow.h"

#include "chat/Collage.h"
#include "chat/ImageViewer.h"
#include "foundation/AppFontFamily.h"
#include "foundation/PictureFile.h"
#include "richtext/Emoticons.h"
#include "richtext/MarkdownTable.h"
#include "richtext/MessageView.h"
#include "telegram/CodeBlocks.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QPainter>
#include <QPolygonF>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

const int ThumbnailBox = 430;
const int StickerBox = 128;
const int CollageWidth = 430;
const int CollageSpacing = 4;
const QColor placeholderColor(128, 128, 128, 40);
const QString codeFamily = QStringLiteral("DejaVu Sans Mono");

QString textOf(const QJsonObject &media, const char *key)
{
    return media.value(QLatin1String(key)).toString();
}

int numberOf(const QJsonObject &media, const char *key)
{
    return media.value(QLatin1String(key)).toInt();
}

// What a picture is drawn from, as part of its cache keys.
QString sourceKey(const QJsonObject &media)
{
    // The prefix changes when a path arrives, so a picture made from the embedded copy is not
    // found again under the new key. fileReady() searches the keys for this same "path:" form, so
    // the two must be changed together.
    const QString path = textOf(media, "path");
    return path.isEmpty() ? QStringLiteral("mini:") + textOf(media, "mini") : QStringLiteral("path:") + path;
}

QString sizeKey(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The leading "[...]" label of a message text, or the whole text when it has none.
QString labelOf(const QString &text)
{
    if (!text.startsWith(QLatin1Char('[')))
        return text;
    const int close = text.indexOf(QLatin1Char(']'));
    // "[Photo] hello" gives "[Photo]"; a bracket that is never closed gives an empty label.
    return close < 0 ? QString() : text.left(close + 1);
}

QPixmap miniPicture(const QJsonObject &media)
{
    return PictureFile::fromData(QByteArray::fromBase64(textOf(media, "mini").toLatin1()));
}

// The part of a picture that a tile shows: what scaling the picture to cover the tile,
// its shape kept (in whole pixels, as QSize::scaled gives them), and cutting out the
// middle would show, found without making that scaled picture. A picture of about the
// tile's shape is shown whole.
QRect centredPart(QSize picture, QSize tile)
{
    // 64-bit values, because the products below could overflow an int. The picture must not be
    // empty, as its sides are divisors; paintCollage() has tested for that.
    const qint64 pw = picture.width();
    const qint64 ph = picture.height();
    const qint64 tw = tile.width();
    const qint64 th = tile.height();
    // First try the tile's full height. A 400x200 picture in a 100x100 tile would be 200x100 when
    // scaled; each scaled pixel stands for 2 source pixels, so the result is the 200x200 part at
    // (100, 0).
    qint64 sw = th * pw / ph;
    qint64 sh = th;
    // Too narrow at that height, so the width decides: 200x400 in the same tile becomes 100x200,
    // and the excess is cut at top and bottom.
    if (sw < tw) {
        sw = tw;
        sh = tw * ph / pw;
    }
    // Whole-pixel rounding lets small differences pass: 1001x1000 in a 100x100 tile also scales to
    // 100x100 and is shown uncut.
    if (sw == tw && sh == th)
        return QRect(QPoint(0, 0), picture);
    const double fx = double(pw) / double(sw);
    const double fy = double(ph) / double(sh);
    const qint64 x = std::llround(double((sw - tw) / 2) * fx);
    const qint64 y = std::llround(double((sh - th) / 2) * fy);
    // Rounding may give a part of no width or one reaching past the edge. The offset comes from
    // less than half the picture, so pw - x is at least 1 and the bounds stay in order, as
    // std::clamp requires.
    const qint64 w = std::clamp<qint64>(std::llround(double(tw) * fx), 1, pw - x);
    const qint64 h = std::clamp<qint64>(std::llround(double(th) * fy), 1, ph - y);
    return QRect(int(x), int(y), int(w), int(h));
}

// One line of a message body; the flag selects the code font and decides which lines may share a
// table.
struct Segment
{
    QString text;
    bool code = false;
};

// The lines of a message body, fence lines dropped and the lines between them marked
// as code; at least one line.
QList<Segment> segmentsOf(const QString &body)
{
    QList<Segment> segments;
    // Most messages are one line of plain text.
    if (!body.contains(QLatin1Char('\n')) && !body.contains(QLatin1Char('\r'))
        && !body.contains(QLatin1String("```"))) {
        segments.append({body, false});
        return segments;
    }
    // Each fence flips this, so a fence that is never closed makes the rest of the body code.
    bool code = false;
    for (QString part : body.split(QLatin1Char('\n'))) {
        if (part.contains(QLatin1Char('\r')))
            part.remove(QLatin1Char('\r'));
        // The plain search comes first to spare most lines the full fence test; a line that merely
        // contains three backticks is kept as text.
        if (part.contains(QLatin1String("```")) && CodeBlocks::isFence(part)) {
            code = !code;
            continue;
        }
        segments.append({part, code});
    }
    // A body made only of fences leaves nothing, yet paintMessage() needs a line on which to end
    // the message.
    if (segments.isEmpty())
        segments.append({QString(), false});
    return segments;
}

// Something that claims to be a video or an animation and is one by both its content
// and its name; anything else handed to the desktop could open in whatever
// application its real type belongs to.
bool isPlayable(const QString &path)
{
    const QMimeDatabase database;
    auto playable = [](const QMimeType &type) {
        if (type.name() == QLatin1String("image/gif") || type.name().startsWith(QLatin1String("video/")))
            return true;
        // A type derived from a video type counts as well, even if its own name starts
        // differently.
        const QStringList ancestors = type.allAncestors();
        return std::any_of(ancestors.cbegin(), ancestors.cend(),
                           [](const QString &name) { return name.startsWith(QLatin1String("video/")); });
    };
    // Each test sees only half: a text file named as a video fails by content, a video named as a
    // text file fails by extension.
    return playable(database.mimeTypeForFile(path, QMimeDatabase::MatchContent))
        && playable(database.mimeTypeForFile(path, QMimeDatabase::MatchExtension));
}

}

// An album is either empty or holds two or more messages, of which m is the first. previousDate is
// the date of the message drawn before, or 0 at the start. Whichever way the message is drawn,
// exactly one of its inserts gets the flag that marks its last line, so a new branch has to keep
// to that.
void ChatWindow::paintMessage(const Message &m, qint64 previousDate, const QList<Message> &album)
{
    // Made at the view's own size, which it would give them anyway.
    if (codeLineFont.family() != codeFamily) {
        // family() returns the name that was asked for, not that of a substitute, so the fonts are
        // not made again even where this one is not installed.
        lineFont = QFont(appFontFamily(), 11, 400, false);
        codeLineFont = QFont(codeFamily, 11, 400, false);
    }
    const QFont &plainFont = lineFont;
    const QFont &codeFont = codeLineFont;
    const QString time = m.date > 0 ? dateText(m.date, false) : QString();

    if (m.date > 0 && (previousDate < 1 || localDay(previousDate) != localDay(m.date))) {
        view->setColor(nameColor);
        view->setFont(plainFont);
        view->insertText(dateText(m.date, true), 2, true, QString());
    }
    // Lines inserted from here on belong to this message. The day heading above comes earlier so
    // that it carries no id, and each way out sets the id back to 0 for the same reason.
    view->messageId = m.id;

    // A nudge is drawn as one sentence in place of the usual name line and body. In chats whose
    // mail starts with "-" its text is shown like any other.
    if (!mail.startsWith(QLatin1Char('-')) && Emoticons::isNudge(m.text)) {
        view->setColor(nameColor);
        view->setFont(plainFont);
        view->insertText(m.outgoing ? tr("You have sent a nudge.") : tr("%1 has sent you a nudge.").arg(m.name), 0,
                         true, time);
        view->messageId = 0;
        return;
    }

    view->setColor(nameColor);
    view->setFont(plainFont);
    view->insertText(tr("%1 says:").arg(m.name), 0, false, time);
    view->setColor(chatTextColor);
    QString body = m.text;

    if (album.size() < 2) {
        const QPixmap picture = m.media.isEmpty() ? QPixmap() : mediaPixmap(m.media);
        if (!picture.isNull()) {
            const QString caption = textOf(m.media, "caption");
            // A caption or the edited mark still has to follow the picture, so the picture ends
            // the message only when there is neither.
            const bool last = caption.isEmpty() && !m.edited;
            view->insertImage(picture, labelOf(m.text), QString::number(m.id),
                              m.media.value(QLatin1String("play")).toBool(), last, time);
            if (last) {
                view->messageId = 0;
                return;
            }
            // The label already went along with the picture, so only the caption is left to draw.
            // If it is empty the message was edited, and the single empty segment carries the
            // mark.
            body = caption;
        }
    } else {
        QList<QRect> rects;
        const QPixmap picture = collagePixmap(album, &rects);
        // openMedia() recognises a collage by this prefix and finds its tiles under the same key.
        const QString key = QStringLiteral("album:") + QString::number(m.id);
        QList<QPair<QRect, qint64>> tiles;
        QStringList alternatives;
        QStringList captions;
        for (int i = 0; i < album.size(); ++i) {
            const Message &item = album.at(i);
            // value() gives an empty rectangle where the layout has none, and such a tile contains
            // no click.
            tiles.append({rects.value(i), item.id});
            alternatives << labelOf(item.text);
            const QString caption = textOf(item.media, "caption");
            if (!caption.isEmpty())
                captions << caption;
        }
        albumTiles.insert(key, tiles);
        view->insertImage(picture, alternatives.join(QLatin1Char(' ')), key, false, captions.isEmpty(), time);
        if (captions.isEmpty()) {
            view->messageId = 0;
            return;
        }
        body = captions.join(QLatin1Char('\n'));
    }

    const QList<Segment> segments = segmentsOf(body);
    const int n = int(segments.size());
    for (int i = 0; i < n;) {
        const Segment &segment = segments.at(i);
        if (segment.text.contains(QLatin1Char('|'))) {
            // A table never crosses a code boundary: lines of the other kind read as empty.
            QList<QString> tableLines;
            // The list keeps one entry for each segment, so that i and the number of lines used
            // also count segments.
            tableLines.reserve(n);
            for (const Segment &other : segments)
                tableLines.append(other.code == segment.code ? other.text : QString());
            MarkdownTable::Table table;
            // Less than 1 means that no table starts here, and the line is drawn as ordinary text
            // below.
            const int used = MarkdownTable::read(tableLines, i, &table);
            if (used >= 1) {
                QStringList source;
                for (int k = i; k < i + used; ++k)
                    source << segments.at(k).text;
                // The edited mark is normally added to the last text line; when a table ends the
                // message there is none, so the mark gets a line of its own.
                const bool ends = i + used >= n;
                view->setFont(plainFont);
                view->codeMode = false;
                view->insertTable(table.rows, table.aligns, source.join(QLatin1Char('\n')), ends && !m.edited, time);
                if (ends && m.edited)
                    view->insertText(tr("(edited)"), 1, true, time);
                i += used;
                continue;
            }
        }
        const bool last = i + 1 >= n;
        QString text = segment.text;
        if (last && m.edited)
            text += QLatin1Char(' ') + tr("(edited)");
        view->setFont(segment.code ? codeFont : plainFont);
        view->codeMode = segment.code;
        view->insertText(text.isEmpty() ? QStringLiteral(" ") : text, 1, last, time);
        ++i;
    }
    // The mode stays set in the view, so a message ending in code would otherwise pass it on to
    // the next one.
    view->codeMode = false;
    view->messageId = 0;
}

// Fits the claimed size into a square box, enlarging small pictures too: 1600x800 becomes 430x215
// if boundedShape() leaves it as it is. Without a usable size the box is 4:3, which is 430x322 in
// whole pixels. decodeAhead() uses the same result for the thumbnails it prepares.
QSize ChatWindow::thumbnailSize(const QJsonObject &media)
{
    const int w = numberOf(media, "width");
    const int h = numberOf(media, "height");
    const int box = textOf(media, "kind") == QLatin1String("sticker") ? StickerBox : ThumbnailBox;
    // A claimed shape is held to the aspect ratios of collage tiles: beyond them the
    // picture would be drawn as a line.
    const QSize size = w < 1 || h < 1 ? QSize(box, box * 3 / 4)
                                      : boundedShape(QSize(w, h)).scaled(box, box, Qt::KeepAspectRatio);
    // Division in whole pixels could leave a side at 0, and no pixmap can be made of that.
    return size.expandedTo(QSize(1, 1));
}

// decodeAhead() stores under this key and mediaPixmap() looks it up, so both must build it here.
// The bar after the source is also what fileReady() matches on.
QString ChatWindow::thumbnailKey(const QJsonObject &media, QSize size)
{
    return sourceKey(media) + QLatin1Char('|') + sizeKey(size);
}

QPixmap ChatWindow::mediaPixmap(const QJsonObject &media)
{
    const QSize size = thumbnailSize(media);
    // Asked for outside the factory, which does not run when the embedded copy's thumbnail is
    // already cached.
    if (textOf(media, "path").isEmpty())
        requestDownload(media);
    // The factory runs within this call or not at all, so it may hold media by reference.
    return cachedPixmap(thumbnailKey(media, size), [this, &media, size] {
        const QPixmap source = mediaSource(media);
        if (source.isNull()) {
            QPixmap placeholder(size);
            placeholder.fill(placeholderColor);
            return placeholder;
        }
        return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
}

// Tries the picture decoded ahead, then the file, then the embedded copy; the result is null when
// none of them loads, and callers draw grey instead.
QPixmap ChatWindow::mediaSource(const QJsonObject &media)
{
    const QString path = textOf(media, "path");
    QPixmap picture;
    if (!path.isEmpty())
        picture = decodedSources.contains(path) ? decodedSources.value(path) : PictureFile::read(path);
    if (picture.isNull()) {
        // A file that does not load is requested too, but requestDownload() ignores ids it has
        // passed on or that fileReady() has reported, so a broken file does not cause a request at
        // each redraw.
        requestDownload(media);
        picture = miniPicture(media);
    }
    return picture;
}

// Whatever the factory's result depends on has to be in the key, or an outdated picture is
// returned.
QPixmap ChatWindow::cachedPixmap(const QString &key, const std::function<QPixmap()> &factory)
{
    // Marked on a hit as well: paintAll() erases the entries whose keys were not used during its
    // run.
    usedPixmapKeys.insert(key);
    const auto found = pixmapCache.constFind(key);
    if (found != pixmapCache.constEnd())
        return found.value();
    const QPixmap picture = factory();
    pixmapCache.insert(key, picture);
    return picture;
}

void ChatWindow::requestDownload(const QJsonObject &media)
{
    const int id = numberOf(media, "fileId");
    if (id == 0 || requestedFiles.contains(id))
        return;
    // Marked before the signal, so that a slot which leads straight back here does not ask twice.
    requestedFiles.insert(id);
    emit requestFile(id);
}

// Fills rects on each call, even if the collage is cached, because the click areas are built from
// them.
QString ChatWindow::collageKey(const QList<Message> &album, QList<QRect> *rects)
{
    QList<QSize> sizes;
    sizes.reserve(album.size());
    for (const Message &m : album)
        sizes << QSize(numberOf(m.media, "width"), numberOf(m.media, "height"));
    *rects = collageLayout(sizes, CollageWidth, CollageSpacing);

    // Each tile's size is part of the key: two albums drawn from the same sources may
    // be laid out differently.
    QString key = QStringLiteral("album");
    for (int i = 0; i < album.size(); ++i) {
        const QJsonObject &media = album.at(i).media;
        key += QLatin1Char('|') + sourceKey(media);
        // The play mark is painted into the collage itself, so it has to be in the key. For a
        // single picture it is passed to the view separately, and that key leaves it out.
        if (media.value(QLatin1String("play")).toBool())
            key += QStringLiteral("|play");
        key += QLatin1Char('|') + sizeKey(rects->value(i).size());
    }
    return key;
}

QPixmap ChatWindow::collagePixmap(const QList<Message> &album, QList<QRect> *rects)
{
    const QString key = collageKey(album, rects);
    for (const Message &m : album) {
        if (textOf(m.media, "path").isEmpty())
            requestDownload(m.media);
    }
    const QList<QRect> layout = *rects;
    return cachedPixmap(key, [this, &album, &layout] { return paintCollage(album, layout); });
}

QPixmap ChatWindow::paintCollage(const QList<Message> &album, const QList<QRect> &rects)
{
    QRect bounds;
    for (const QRect &r : rects)
        bounds |= r;
    QPixmap canvas(bounds.width(), bounds.height());
    // No rectangles make a canvas of no size, on which a painter cannot start.
    if (canvas.isNull())
        return canvas;
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < album.size() && i < rects.size(); ++i) {
        const QRect r = rects.at(i);
        // An extreme shape can leave the last tile of a row without width.
        if (r.width() <= 0 || r.height() <= 0)
            continue;
        const QJsonObject &media = album.at(i).media;
        const QPixmap source = mediaSource(media);
        if (source.isNull()) {
            painter.fillRect(r, placeholderColor);
        } else {
            // Only the part the tile shows is scaled: scaling the whole picture to cover
            // a tile of another shape would make an image as long as the shapes differ.
            const QRect part = centredPart(source.size(), r.size());
            // A picture shown whole is used directly, which saves a copy.
            const QPixmap shown = part == source.rect() ? source : source.copy(part);
            painter.drawPixmap(r.topLeft(), shown.scaled(r.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        const int side = std::min(r.width(), r.height());
        if (media.value(QLatin1String("play")).toBool() && side > 20) {
            // The disc is 8 pixels smaller than the tile's shorter side, and at most 32: a side of
            // 30 gives 22, a side of 100 gives 32.
            const double d = std::min(side, 40) - 8;
            const int cx = (r.left() + r.right()) / 2;
            const int cy = (r.top() + r.bottom()) / 2;
            const QRectF disc(cx - d / 2, cy - d / 2, d, d);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 0, 0, 140));
            painter.drawEllipse(disc);
            painter.setBrush(Qt::white);
            const double x = disc.x();
            const double y = disc.y();
            // The corners lie at 0.38, 0.38 and 0.74 of the disc's width, 0.5 on average, so the
            // triangle looks centred.
            painter.drawPolygon(QPolygonF{QPointF(x + 0.38 * d, y + 0.28 * d), QPointF(x + 0.38 * d, y + 0.72 * d),
                                          QPointF(x + 0.74 * d, y + 0.5 * d)});
        }
    }
    return canvas;
}

void ChatWindow::fileReady(int fileId, QString path)
{
    if (fileId == 0)
        return;
    // Delivered: never asked for again by this window, whether or not it loads.
    requestedFiles.insert(fileId);
    bool changed = false;
    bool samePath = false;
    // Goes through all messages, since the same file can belong to several of them. A full-size
    // path does not count as a change, because nothing in the view is drawn from it.
    for (Message &m : messages) {
        if (m.media.isEmpty())
            continue;
        if (numberOf(m.media, "fileId") == fileId) {
            if (textOf(m.media, "path") != path) {
                m.media.insert(QStringLiteral("path"), path);
                changed = true;
            } else {
                samePath = true;
            }
        }
        if (numberOf(m.media, "fullFileId") == fileId)
            m.media.insert(QStringLiteral("fullPath"), path);
    }
    if (samePath) {
        // The file is new at a path already drawn from (as a placeholder, say): what
        // was made from that path is made again.
        const QString source = QStringLiteral("path:") + path + QLatin1Char('|');
        for (auto it = pixmapCache.begin(); it != pixmapCache.end();) {
            // Collage keys hold the source in the middle, hence a search and not a comparison of
            // the start. The closing bar keeps a path from matching a longer one that begins the
            // same way.
            if (it.key().contains(source)) {
                it = pixmapCache.erase(it);
                changed = true;
            } else {
                ++it;
            }
        }
    }
    if (viewer)
        viewer->fileReady(fileId, path);
    // Only a file that a click is waiting for is opened, and removing the id makes that happen
    // once.
    if (awaitedFiles.remove(fileId)) {
        statusBar->clearMessage();
        openExternally(path);
    }
    // A running timer is left alone, so files arriving close together share one redraw and do not
    // keep putting it off.
    if (changed && !redrawTimer->isActive())
        redrawTimer->start();
}

void ChatWindow::openExternally(const QString &path)
{
    if (!isPlayable(path)) {
        statusBar->showMessage(tr("This file is not a video, so it was not opened."));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// The key is a message id in decimal, or "album:" and the id of the album's first message; only
// for an album does the position matter.
void ChatWindow::openMedia(const QString &key, QPoint at)
{
    if (key.startsWith(QLatin1String("album:"))) {
        const QList<QPair<QRect, qint64>> tiles = albumTiles.value(key);
        for (const auto &tile : tiles) {
            // The tile's message is opened by its plain id, so this goes one level deep. A click
            // between tiles opens nothing.
            if (tile.first.contains(at))
                openMedia(QString::number(tile.second), QPoint());
        }
        return;
    }

    int clicked = -1;
    // Messages without an id all have 0, so a key can fit several; the latest one with media is
    // taken.
    for (int i = int(messages.size()) - 1; i >= 0; --i) {
        if (!messages.at(i).media.isEmpty() && QString::number(messages.at(i).id) == key) {
            clicked = i;
            break;
        }
    }
    if (clicked < 0)
        return;
    const QJsonObject media = messages.at(clicked).media;
    const QString kind = textOf(media, "kind");
    if (kind == QLatin1String("video") || kind == QLatin1String("animation")) {
        const QString fullPath = textOf(media, "fullPath");
        const int fullFileId = numberOf(media, "fullFileId");
        if (!fullPath.isEmpty()) {
            openExternally(fullPath);
        } else if (fullFileId != 0) {
            // Noted before the signal, so that fileReady() finds it even if the file is delivered
            // at once. This request bypasses requestDownload(), so another click can ask again.
            awaitedFiles.insert(fullFileId);
            statusBar->showMessage(tr("Downloading..."));
            emit requestFile(fullFileId);
        }
        return;
    }

    QList<ImageViewer::Item> items;
    int start = 0;
    for (int i = 0; i < messages.size(); ++i) {
        const QJsonObject &itemMedia = messages.at(i).media;
        const QString itemKind = textOf(itemMedia, "kind");
        const bool photo = itemKind == QLatin1String("photo");
        if (!photo && itemKind != QLatin1String("sticker"))
            continue;
        // The index counts viewer items, not messages: after a photo and a text, a clicked sticker
        // is message 2 but item 1.
        if (i == clicked)
            start = int(items.size());
        ImageViewer::Item item;
        // A photo has a separate full-size file, while a sticker is shown from the same file as
        // its thumbnail. With a path at hand the id is 0, as there is nothing left to fetch.
        item.path = textOf(itemMedia, photo ? "fullPath" : "path");
        item.fileId = item.path.isEmpty() ? numberOf(itemMedia, photo ? "fullFileId" : "fileId") : 0;
        item.size = photo ? QSize(numberOf(itemMedia, "fullWidth"), numberOf(itemMedia, "fullHeight"))
                          : QSize(numberOf(itemMedia, "width"), numberOf(itemMedia, "height"));
        // Read when shown: a chat of many pictures would otherwise decode and hold them all.
        item.previewPath = textOf(itemMedia, "path");
        item.preview = miniPicture(itemMedia);
        items.append(item);
    }
    // Made at the first click and used again later. Connecting here alone keeps each of its
    // requests from being passed on more than once.
    if (!viewer) {
        viewer = new ImageViewer(this);
        connect(viewer, &ImageViewer::requestFile, this, &ChatWindow::requestFile);
    }
    viewer->showItems(items, start);
}
