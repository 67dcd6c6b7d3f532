/*
 * Translates code blocks between entity lists, which point into a text by offset, and backtick
 * fences written in the text itself. One direction collects the valid block entities and splices
 * fences in from the end of the text backwards; the other scans for backtick runs and builds a new
 * text without them, recording entities against that new text. Both depend on the same set of
 * language characters, which isFence also checks, so a fence written here can be read back.
 */
#include "CodeBlocks.h"

#include <QJsonArray>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

// One code entity to fence.
struct CodeSpan
{
    int offset = 0;
    int length = 0;
    QString language;
};

}

QString CodeBlocks::fromEntities(const QJsonObject &formattedText)
{
    QString text = formattedText.value(QLatin1String("text")).toString();
    const QJsonArray entities = formattedText.value(QLatin1String("entities")).toArray();

    QList<CodeSpan> spans;
    for (const QJsonValue &value : entities) {
        const QJsonObject entity = value.toObject();
        const QJsonObject type = entity.value(QLatin1String("type")).toObject();
        const QString typeName = type.value(QLatin1String("@type")).toString();
        const bool pre = typeName == QLatin1String("textEntityTypePre");
        const bool preCode = typeName == QLatin1String("textEntityTypePreCode");
        if (!pre && !preCode)
            continue;
        const int offset = entity.value(QLatin1String("offset")).toInt();
        // A missing or non-numeric field reads as 0, so an entity without a length is dropped by
        // the check below.
        const int length = entity.value(QLatin1String("length")).toInt();
        // Summed in 64 bits: two large fields must not wrap round into range.
        if (offset < 0 || length <= 0 || qint64(offset) + qint64(length) > qint64(text.size()))
            continue;
        CodeSpan span;
        span.offset = offset;
        span.length = length;
        // The language only when the fence line that carries it reads back as a fence
        // ("c/c++" does not): otherwise the block would show as text.
        const QString fence = QStringLiteral("```") + type.value(QLatin1String("language")).toString();
        // isFence trims its argument, so the comparison with the trimmed string is what rejects a
        // language with trailing white space. A rejected language stays empty and the block gets a
        // bare fence.
        if (preCode && fence == fence.trimmed() && isFence(fence))
            span.language = fence.mid(3);
        spans.append(span);
    }

    // Largest offset first, so that each replacement leaves the spans still to come valid.
    std::stable_sort(spans.begin(), spans.end(),
                     [](const CodeSpan &a, const CodeSpan &b) { return a.offset > b.offset; });

    const QChar lineFeed(QLatin1Char('\n'));
    // In "run x now" with a span at offset 4 and length 1, before is "run " and after is " now".
    // Neither has a line feed next to the span, so both fences get an extra one and x ends up on
    // its own line.
    for (const CodeSpan &span : qAsConst(spans)) {
        QString inner = text.mid(span.offset, span.length);
        // The closing fence brings its own line feed; code that already ends in one would
        // otherwise show a blank last line.
        while (inner.endsWith(lineFeed))
            inner.chop(1);
        const QString before = text.left(span.offset);
        const QString after = text.mid(span.offset + span.length);
        QString open = QStringLiteral("```") + span.language + lineFeed;
        if (!before.isEmpty() && !before.endsWith(lineFeed))
            open.prepend(lineFeed);
        QString close = lineFeed + QStringLiteral("```");
        if (!after.isEmpty() && !after.startsWith(lineFeed))
            close.append(lineFeed);
        text = before + open + inner + close + after;
    }
    return text;
}

QJsonObject CodeBlocks::toFormattedText(const QString &text)
{
    // The block form comes first, so three backticks are not tried as inline code. A word counts
    // as language only when a line feed follows it: cpp directly between two fences is content.
    // One line feed before the closing fence is left out of the content.
    static const QRegularExpression pattern(QStringLiteral("```(?:([A-Za-z0-9_+#.-]+)\\n|\\n)?(.*?)\\n?```|`([^`\\n]+)`"),
                                            QRegularExpression::DotMatchesEverythingOption);

    QString output;
    QJsonArray entities;
    qsizetype last = 0;
    QRegularExpressionMatchIterator matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // A group that took no part in the match starts at -1, while an empty block still has a
        // start, so this tells the two forms apart.
        const bool block = match.capturedStart(2) >= 0;
        const QString content = block ? match.captured(2) : match.captured(3);
        // last does not move here, so the backticks of an empty block are copied as plain text
        // with the next piece.
        if (content.isEmpty())
            continue;
        // Must precede the entity, whose offset is the output size so far: for a, space, then b in
        // single backticks, the output is "a " and b gets offset 2, length 1.
        output += text.mid(last, match.capturedStart() - last);

        QJsonObject type;
        if (!block) {
            type.insert(QStringLiteral("@type"), QStringLiteral("textEntityTypeCode"));
        } else if (!match.captured(1).isEmpty()) {
            type.insert(QStringLiteral("@type"), QStringLiteral("textEntityTypePreCode"));
            type.insert(QStringLiteral("language"), match.captured(1));
        } else {
            type.insert(QStringLiteral("@type"), QStringLiteral("textEntityTypePre"));
        }
        entities.append(QJsonObject{{QStringLiteral("@type"), QStringLiteral("textEntity")},
                                    {QStringLiteral("offset"), int(output.size())},
                                    {QStringLiteral("length"), int(content.size())},
                                    {QStringLiteral("type"), type}});
        output += content;
        last = match.capturedEnd();
    }
    output += text.mid(last);

    QJsonObject formatted{{QStringLiteral("@type"), QStringLiteral("formattedText")},
                          {QStringLiteral("text"), output}};
    if (!entities.isEmpty())
        formatted.insert(QStringLiteral("entities"), entities);
    return formatted;
}

bool CodeBlocks::isFence(const QString &line)
{
    static const QRegularExpression fence(QStringLiteral("^```[A-Za-z0-9_+#.-]*$"));
    return fence.match(line.trimmed()).hasMatch();
}

// Each line is judged alone, so a fence without a partner goes too, while blank lines stay.
QString CodeBlocks::withoutFences(const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    QStringList kept;
    for (const QString &line : lines) {
        if (!isFence(line))
            kept.append(line);
    }
    return kept.join(QLatin1Char('\n'));
}
