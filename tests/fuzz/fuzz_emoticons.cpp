// Emoticon codes, emojis and marks: typed text converted to emojis and then to marks,
// measured, cut with dots to a width and painted, as one-line items (contact names,
// status texts) show it. The first byte chooses UTF-8 or raw UTF-16 text (lone
// surrogates included) and whether it is repeated into a long text, the next ones the
// width and the repetitions. A long text stops at about a thousand units: that is wider
// than any item, and every unit more costs shaping time in each step of the cuts.

#include "FuzzEnvironment.h"
#include "FuzzInput.h"
#include "richtext/Emoticons.h"
#include "richtext/TextControl.h"
#include "richtext/TextPoints.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cstdlib>

namespace {

void check(bool sound, const char *what, const QString &text)
{
    if (!sound) {
        qCritical("%s: \"%s\"", what, qPrintable(text));
        std::abort();
    }
}

// A cut never falls inside a surrogate pair.
bool splitsPair(const QString &text, qsizetype at)
{
    return at > 0 && at < text.size() && text.at(at - 1).isHighSurrogate() && text.at(at).isLowSurrogate();
}

// Nor inside a mark, reading the marks from the left.
bool splitsMark(const QString &text, qsizetype at)
{
    qsizetype i = 0;
    while (i < at) {
        if (Emoticons::isMarkAt(text, int(i))) {
            if (at < i + 4)
                return true;
            i += 4;
        } else {
            ++i;
        }
    }
    return false;
}

void elideChecked(const QFontMetrics &metrics, const QString &text, int width)
{
    const QString shown = Emoticons::elide(metrics, text, width);
    if (shown == text)
        return;
    check(shown.endsWith(QLatin1String("...")), "elided without dots", text);
    const qsizetype kept = shown.size() - 3;
    check(text.left(kept) == shown.left(kept), "elided text no prefix", text);
    check(!splitsPair(text, kept) && !splitsMark(text, kept), "cut inside a character or mark", text);
    check(kept == 0 || Emoticons::widthWithMarks(metrics, shown) <= width, "elided text too wide", text);
}

void paint(const QFont &font, const QString &text, int width)
{
    QImage image(std::min(width, 600) + 20, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    Emoticons::draw(painter, 2, 16, 0, 24, text);

    TextControl control;
    control.setFont(QStringLiteral("DejaVu Sans"), 9, 50);
    control.setBorder(true);
    control.setText(text);
    control.setGeometry(0, 0, width);
    control.setSelected(true);
    control.setFocused(true);
    control.paint(&painter);

    TextPoints points;
    points.setFont(QStringLiteral("DejaVu Sans"), 9, 75);
    points.setText(text);
    points.setWidth(width);
    const QString &shown = points.shown;
    if (shown != text) {
        qsizetype dots = 0;
        while (dots < 3 && dots < shown.size() && shown.at(shown.size() - 1 - dots) == QLatin1Char('.'))
            ++dots;
        bool prefix = false;
        // The dots may follow text that itself ended in dots.
        for (qsizetype d = 0; d <= dots && !prefix; ++d) {
            const qsizetype kept = shown.size() - d;
            prefix = text.left(kept) == shown.left(kept) && !splitsPair(text, kept);
        }
        check(prefix, "shortened text no prefix", text);
    }
}

}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzEnvironment::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const int mode = input.byte();
    const int width = int(input.number(-2, 700));
    const int times = (mode & 2) ? int(input.number(1, 2000)) : 1;
    QString text = (mode & 1) ? input.units(1024) : QString::fromUtf8(input.rest());
    if (times > 1 && !text.isEmpty())
        text = text.repeated(std::min<qsizetype>(times, 1000 / text.size() + 1));

    const QString emojis = Emoticons::codesToEmojis(text);
    const QString marks = Emoticons::emojisToMarks(emojis);
    Emoticons::emojisToMarks(text);
    Emoticons::isNudge(text);
    Emoticons::isNudge(emojis);

    static const QFont font(QStringLiteral("DejaVu Sans"), 9);
    const QFontMetrics metrics(font);
    for (const QString &shown : {marks, text}) {
        Emoticons::widthWithMarks(metrics, shown);
        elideChecked(metrics, shown, width);
        paint(font, shown, width);
    }
    // Timers run as in the program's event loop: the font cache lets go of the font
    // engines and glyphs no longer in use only from its timer.
    QCoreApplication::processEvents();
    return 0;
}
