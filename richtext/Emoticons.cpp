#include "richtext/Emoticons.h"

#include "richtext/TextMeasure.h"

#include "foundation/DataDirectory.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {

struct RawRow
{
    char key;
    const char *emoji;
    const char *codes;
    const char *alternatives;
    const char *image;
};

// Emojis are UTF-8; several code points in one emoji follow each other.
const RawRow rawTable[] = {
    {')', "\U0001F642", ":-) :)", "\U0001F60A \u263A \U0001F642", "smile"},
    {'d', "\U0001F603", ":-D :D :-> :>", "\U0001F600 \U0001F604 \U0001F601 \U0001F606", "smiled"},
    {'o', "\U0001F62E", ":-O :O", "\U0001F632 \U0001F62F", "smileo"},
    {'p', "\U0001F61B", ":-P :P", "\U0001F61C \U0001F61D", "smilep"},
    {';', "\U0001F609", ";-) ;)", "", "wink"},
    {'(', "\U0001F641", ":-( :( :-< :<", "\u2639 \U0001F61E \U0001F61F", "sad"},
    {'s', "\U0001F615", ":-S :S", "\U0001F616", "crooked"},
    {'|', "\U0001F610", ":-| :|", "\U0001F611", "disgust"},
    {'\'', "\U0001F622", ":'(", "\U0001F62D", "crysmile"},
    {'$', "\U0001F633", ":-$ :$", "", "embaressed"},
    {'a', "\U0001F620", ":-@ :@", "\U0001F621", "angry"},
    {'[', "\U0001F987", ":-[ :[", "", "vampire"},
    {'A', "\U0001F607", "(A)", "", "angel"},
    {'6', "\U0001F608", "(6)", "", "devil"},
    {'H', "\U0001F60E", "(H)", "", "emhottie"},
    {'Y', "\U0001F44D", "(Y)", "", "thumbu"},
    {'N', "\U0001F44E", "(N)", "", "thumbd"},
    {'L', "\u2764\uFE0F", "(L)", "\u2764 \U0001F496 \U0001F495", "love"},
    {'U', "\U0001F494", "(U)", "", "unlove"},
    {'K', "\U0001F48B", "(K)", "", "lips"},
    {'F', "\U0001F339", "(F)", "", "rose"},
    {'W', "\U0001F940", "(W)", "", "wiltedrose"},
    {'G', "\U0001F381", "(G)", "", "gift"},
    {'^', "\U0001F382", "(^)", "", "cake"},
    {'B', "\U0001F37A", "(B)", "\U0001F37B", "beer"},
    {'D', "\U0001F378", "(D)", "\U0001F379", "coctail"},
    {'C', "\u2615", "(C)", "", "emcup"},
    {'*', "\u2B50", "(*)", "\U0001F31F", "emstar"},
    {'#', "\u2600\uFE0F", "(#)", "\u2600", "sun"},
    {'R', "\U0001F308", "(R)", "", "rainbow"},
    {'8', "\U0001F3B5", "(8)", "\U0001F3B6", "emnote"},
    {'I', "\U0001F4A1", "(I)", "", "embulb"},
    {'Z', "\U0001F466", "(Z)", "", "emboy"},
    {'X', "\U0001F467", "(X)", "", "emgirl"},
    {'{', "\U0001F917", "({)", "", "dudehug"},
    {'}', "", "(})", "", "girlhug"},
    {'@', "\U0001F431", "(@)", "\U0001F408", "emcat"},
    {'&', "\U0001F436", "(&)", "\U0001F415", "bowwow"},
    {'S', "\U0001F319", "(S)", "", "emsleep"},
    {'T', "\U0001F4DE", "(T)", "\u260E", "emphone"},
    {'E', "\u2709\uFE0F", "(E)", "\u2709 \U0001F4E7", "email"},
    {'P', "\U0001F4F7", "(P)", "\U0001F4F8", "photo"},
    {'~', "\U0001F39E\uFE0F", "(~)", "\U0001F3AC", "film"},
    {'O', "\U0001F552", "(O)", "\u23F0", "emclock"},
    {'h', "\u2753", "(?)", "", "help"},
    {'M', "", "(M)", "", "embuddy"},
    {'%', "", "(%)", "", "handcuffs"},
};

const QChar variationSelector(0xFE0F);
const QChar zeroWidthJoiner(0x200D);

using Pair = std::pair<QString, QString>;

void stableSortLongestFirst(QList<Pair> &list)
{
    std::stable_sort(list.begin(), list.end(), [](const Pair &a, const Pair &b) {
        return a.first.size() > b.first.size();
    });
}

// (text code, primary emoji), longest codes first.
const QList<Pair> &codeList()
{
    static const QList<Pair> list = [] {
        QList<Pair> pairs;
        for (const Emoticons::Row &row : Emoticons::table()) {
            if (row.emoji.isEmpty())
                continue;
            for (const QString &code : row.codes) {
                pairs.append({code, row.emoji});
                const QString lower = code.toLower();
                if (lower != code)
                    pairs.append({lower, row.emoji});
            }
        }
        stableSortLongestFirst(pairs);
        return pairs;
    }();
    return list;
}

// (emoji without variation selectors, mark), longest emojis first.
const QList<Pair> &markList()
{
    static const QList<Pair> list = [] {
        QList<Pair> pairs;
        for (const Emoticons::Row &row : Emoticons::table()) {
            const QString mark = Emoticons::mark(row.key);
            QStringList emojis;
            if (!row.emoji.isEmpty())
                emojis.append(row.emoji);
            emojis += row.alternatives;
            for (QString emoji : std::as_const(emojis)) {
                emoji.remove(variationSelector);
                if (!emoji.isEmpty())
                    pairs.append({emoji, mark});
            }
        }
        stableSortLongestFirst(pairs);
        return pairs;
    }();
    return list;
}

// The smallest first unit of any emoji of the mark list, at most U+200D.
char16_t markThreshold()
{
    static const char16_t threshold = [] {
        char16_t lowest = zeroWidthJoiner.unicode();
        for (const Pair &pair : markList())
            lowest = std::min(lowest, pair.first.at(0).unicode());
        return lowest;
    }();
    return threshold;
}

const QRegularExpression &wordPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\S+"));
    return pattern;
}

// What outgoing text turns into code entities when it is sent: a fenced
// block (possibly on one line) or an inline backtick span.
const QRegularExpression &codeSpanPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("```(?:([A-Za-z0-9_+#.-]+)\\n|\\n)?(.*?)\\n?```|`([^`\\n]+)`"),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

const QRegularExpression &fenceLinePattern()
{
    static const QRegularExpression pattern(QStringLiteral("^```[A-Za-z0-9_+#.-]*$"));
    return pattern;
}

QString replaceCodes(QString word)
{
    for (const Pair &pair : codeList())
        word.replace(pair.first, pair.second);
    return word;
}

// The ranges [start, end) of the characters joined by U+200D: the joiners
// with the characters on either side and what is attached to them.
QList<std::pair<int, int>> joinedSpans(const QString &text)
{
    QList<std::pair<int, int>> spans;
    const int n = int(text.size());
    for (int i = 0; i < n;) {
        const int length = TextMeasure::characterLength(text, i);
        if (QStringView(text).mid(i, length).contains(zeroWidthJoiner))
            spans.append({i, i + length});
        i += length;
    }
    return spans;
}

// Every emoji of the mark list replaced by its mark, variation selectors
// removed first.
QString marksOf(QString text)
{
    text.remove(variationSelector);
    for (const Pair &pair : markList())
        text.replace(pair.first, pair.second);
    return text;
}

// Cut positions after each character (a surrogate pair or a joined sequence
// counts as one) and each whole mark.
QList<int> cutPositions(const QString &text)
{
    QList<int> positions{0};
    const int n = int(text.size());
    int i = 0;
    while (i < n) {
        if (Emoticons::isMarkAt(text, i))
            i += 4;
        else
            i += TextMeasure::characterLength(text, i);
        positions.append(i);
    }
    return positions;
}

} // namespace

const QList<Emoticons::Row> &Emoticons::table()
{
    static const QList<Row> rows = [] {
        QList<Row> list;
        for (const RawRow &raw : rawTable) {
            Row row;
            row.key = QLatin1Char(raw.key);
            row.emoji = QString::fromUtf8(raw.emoji);
            row.codes = QString::fromUtf8(raw.codes).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            row.alternatives =
                QString::fromUtf8(raw.alternatives).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            row.image = QString::fromUtf8(raw.image);
            list.append(row);
        }
        return list;
    }();
    return rows;
}

const Emoticons::Row *Emoticons::row(QChar key)
{
    for (const Row &row : table()) {
        if (row.key == key)
            return &row;
    }
    return nullptr;
}

QString Emoticons::mark(QChar key)
{
    QString text(4, QLatin1Char(' '));
    text[1] = QLatin1Char('\r');
    text[2] = key;
    return text;
}

bool Emoticons::isMarkAt(const QString &text, int i)
{
    return i >= 0 && i + 3 < text.size() && text.at(i) == QLatin1Char(' ')
        && text.at(i + 1) == QLatin1Char('\r') && text.at(i + 3) == QLatin1Char(' ');
}

QList<bool> Emoticons::codeMask(const QString &text)
{
    QList<bool> mask;
    if (!text.contains(QLatin1Char('`')))
        return mask;
    mask.fill(false, text.size());

    QRegularExpressionMatchIterator spans = codeSpanPattern().globalMatch(text);
    while (spans.hasNext()) {
        const QRegularExpressionMatch match = spans.next();
        const bool block = match.capturedStart(2) >= 0;
        const QString content = block ? match.captured(2) : match.captured(3);
        if (content.isEmpty())
            continue;
        for (qsizetype i = match.capturedStart(); i < match.capturedEnd(); ++i)
            mask[i] = true;
    }

    bool inBlock = false;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        const bool fence = fenceLinePattern().match(text.mid(start, end - start).trimmed()).hasMatch();
        if (fence)
            inBlock = !inBlock;
        if (fence || inBlock) {
            for (qsizetype i = start; i < end; ++i)
                mask[i] = true;
            if (inBlock && end < text.size())
                mask[end] = true;
        }
        start = end + 1;
    }
    return mask;
}

QString Emoticons::codesToEmojis(const QString &text)
{
    const QList<bool> code = codeMask(text);
    QString result;
    result.reserve(text.size());
    qsizetype last = 0;
    QRegularExpressionMatchIterator words = wordPattern().globalMatch(text);
    while (words.hasNext()) {
        const QRegularExpressionMatch match = words.next();
        const qsizetype start = match.capturedStart();
        const qsizetype end = match.capturedEnd();
        result += QStringView(text).mid(last, start - last);
        last = end;
        const QString word = match.captured();
        if (word.contains(QLatin1String("://"))
            || word.startsWith(QLatin1String("www."), Qt::CaseInsensitive)) {
            result += word;
            continue;
        }
        if (code.isEmpty()) {
            result += replaceCodes(word);
            continue;
        }
        // Only the prose pieces of the word are converted, each on its own.
        qsizetype piece = start;
        while (piece < end) {
            const bool inCode = code.at(piece);
            qsizetype pieceEnd = piece + 1;
            while (pieceEnd < end && code.at(pieceEnd) == inCode)
                ++pieceEnd;
            const QString part = text.mid(piece, pieceEnd - piece);
            result += inCode ? part : replaceCodes(part);
            piece = pieceEnd;
        }
    }
    result += QStringView(text).mid(last);
    return result;
}

QString Emoticons::nudge()
{
    return QString::fromUtf8("\U0001F4F3");
}

bool Emoticons::isNudge(const QString &text)
{
    QString trimmed = text.trimmed();
    trimmed.remove(variationSelector);
    return trimmed == nudge();
}

QString Emoticons::emojisToMarks(const QString &text)
{
    const char16_t threshold = markThreshold();
    const bool any = std::any_of(text.cbegin(), text.cend(),
                                 [threshold](QChar c) { return c.unicode() >= threshold; });
    if (!any)
        return text;
    // A joined sequence is one picture (or a conjunct): it stays as it is.
    const QList<std::pair<int, int>> joined = joinedSpans(text);
    if (joined.isEmpty())
        return marksOf(text);
    QString result;
    int last = 0;
    for (const auto &[start, end] : joined) {
        result += marksOf(text.mid(last, start - last));
        result += QStringView(text).mid(start, end - start);
        last = end;
    }
    result += marksOf(text.mid(last));
    return result;
}

QPixmap Emoticons::image(QChar key)
{
    static QHash<QChar, QPixmap> cache;
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return found.value();
    QPixmap pixmap;
    if (const Row *entry = row(key))
        pixmap.load(dataPath(QStringLiteral("skins/default/%1.png").arg(entry->image)));
    cache.insert(key, pixmap);
    return pixmap;
}

int Emoticons::widthWithMarks(const QFontMetrics &metrics, const QString &text)
{
    int width = 0;
    int runStart = 0;
    const int n = int(text.size());
    int i = 0;
    while (i < n) {
        if (isMarkAt(text, i)) {
            width += metrics.horizontalAdvance(text.mid(runStart, i - runStart)) + MarkWidth;
            i += 4;
            runStart = i;
        } else {
            ++i;
        }
    }
    width += metrics.horizontalAdvance(text.mid(runStart));
    return width;
}

QString Emoticons::elide(const QFontMetrics &metrics, const QString &text, int maxWidth)
{
    if (widthWithMarks(metrics, text) <= maxWidth)
        return text;
    const QString dots = QStringLiteral("...");
    const QList<int> positions = cutPositions(text);
    int lo = 0;
    if (positions.size() >= 3) {
        int hi = int(positions.size()) - 1;
        while (lo + 1 < hi) {
            const int mid = (lo + hi) / 2;
            if (widthWithMarks(metrics, text.left(positions.at(mid)) + dots) > maxWidth)
                hi = mid;
            else
                lo = mid;
        }
    }
    return text.left(positions.at(lo)) + dots;
}

void Emoticons::draw(QPainter &painter, int x, int baseline, int top, int height,
                     const QString &text)
{
    const QFontMetrics metrics = painter.fontMetrics();
    int runStart = 0;
    const int n = int(text.size());
    int i = 0;
    while (i < n) {
        if (!isMarkAt(text, i)) {
            ++i;
            continue;
        }
        const QString run = text.mid(runStart, i - runStart);
        if (!run.isEmpty()) {
            painter.drawText(QPoint(x, baseline), run);
            x += metrics.horizontalAdvance(run);
        }
        const QPixmap picture = image(text.at(i + 2));
        if (!picture.isNull())
            painter.drawPixmap(x, top + (height - picture.height()) / 2, picture);
        x += MarkWidth;
        i += 4;
        runStart = i;
    }
    const QString rest = text.mid(runStart);
    if (!rest.isEmpty())
        painter.drawText(QPoint(x, baseline), rest);
}
