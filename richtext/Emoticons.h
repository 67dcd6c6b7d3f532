#pragma once

#include <QChar>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QFontMetrics;
class QPainter;

// The emoticon table and the conversions between its three forms: the text
// codes users type (":-)", "(L)"), the emojis Telegram carries, and the
// four-unit emoticon marks (space, CR, key, space) that painted text holds.
// Static functions only; the caches are built on first use and kept.
class Emoticons
{
public:
    // One row of the emoticon table.
    struct Row
    {
        QChar key;                // the mark's key character, unique, ASCII
        QString emoji;            // primary emoji; empty for three rows
        QStringList codes;        // text codes, as typed
        QStringList alternatives; // further emojis shown with this emoticon
        QString image;            // base name of "skins/default/<image>.png"
    };

    // Width in pixels of one mark, whatever the image size.
    static constexpr int MarkWidth = 19;

    // The 47 rows of the table, in table order.
    static const QList<Row> &table();

    // The table row with this key, or nullptr.
    static const Row *row(QChar key);

    // The mark of a key: space, carriage return, key, space.
    static QString mark(QChar key);

    // True when a mark starts at position i of text (units i, i+1 and i+3
    // are space, CR and space; the key at i+2 may be anything).
    static bool isMarkAt(const QString &text, int i);

    // Outgoing text: the text codes of every word that is not a link become
    // their primary emojis. Code (fenced blocks, inline backtick spans) is
    // left exactly as typed.
    static QString codesToEmojis(const QString &text);

    // The nudge marker, the single emoji U+1F4F3.
    static QString nudge();

    // True when text, trimmed and without U+FE0F, is the nudge marker.
    static bool isNudge(const QString &text);

    // Every emoji of the table replaced by its mark, variation selectors
    // removed; a sequence joined by U+200D is kept as it is. Text with no
    // unit at or above U+200D is returned unchanged (and unshared copies are
    // avoided).
    static QString emojisToMarks(const QString &text);

    // Per unit of text, whether it belongs to code: an inline backtick span
    // or a fenced block (an unclosed one runs to the end). Empty when the
    // text holds no backtick.
    static QList<bool> codeMask(const QString &text);

    // The image of the row with this key; null for an unknown key or a file
    // that cannot be loaded. Loaded once per key from the default skin.
    static QPixmap image(QChar key);

    // Pixel width of text holding marks (each mark MarkWidth pixels).
    static int widthWithMarks(const QFontMetrics &metrics, const QString &text);

    // text when it fits maxWidth, else its longest prefix that fits with
    // "..." appended; never cuts inside a mark or a surrogate pair.
    static QString elide(const QFontMetrics &metrics, const QString &text, int maxWidth);

    // Paints text holding marks with the painter's font: runs of text on the
    // baseline starting at x, each mark's image centred in the line box
    // (top, height).
    static void draw(QPainter &painter, int x, int baseline, int top, int height,
                     const QString &text);

private:
    Emoticons() = delete;
};
