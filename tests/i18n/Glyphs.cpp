#include "Glyphs.h"

#include <QGlyphRun>
#include <QHash>
#include <QTextLayout>

namespace {
// Whether the text, laid out as a widget lays it out, holds the missing-glyph mark
// anywhere: glyph 0 of the font it fell to, or a font that does not hold the character.
bool drawsBox(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun &run : runs) {
        const QList<quint32> glyphs = run.glyphIndexes();
        if (glyphs.contains(0))
            return true;
    }
    return false;
}

bool counts(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return !QChar::isSpace(c) && category != QChar::Other_Control && category != QChar::Other_Format
           && category != QChar::Mark_NonSpacing && category != QChar::Mark_Enclosing;
}
}

namespace Glyphs {

QString boxes(const QString &text, const QFont &font)
{
    // Each character is looked at once per font.
    static QHash<QString, QHash<char32_t, bool>> known;
    QHash<char32_t, bool> &boxed = known[font.key()];
    QString found;
    for (const char32_t c : text.toUcs4()) {
        if (!counts(c))
            continue;
        auto it = boxed.constFind(c);
        if (it == boxed.constEnd())
            it = boxed.insert(c, drawsBox(QString::fromUcs4(&c, 1), font));
        const QString character = QString::fromUcs4(&c, 1);
        if (*it && !found.contains(character))
            found += character;
    }
    return found;
}

}
