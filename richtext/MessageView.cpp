/*
 * Builds the line model of the message view: text, images and tables become RealLine records, with
 * emojis and emoticon codes in prose turned into marks. insertText sends prose through textImage,
 * which passes the parts outside code and links to toMarks, and findLinks then records the links
 * of the result. The insert functions end in appendLine, which stamps the current font, colour and
 * message id on the line, so these must be set beforehand. Rows are made when the last line of a
 * batch arrives.
 */
#include "richtext/MessageView.h"

#include "foundation/AppFontFamily.h"
#include "foundation/DataDirectory.h"
#include "richtext/Emoticons.h"
#include "richtext/MessageViewPrivate.h"
#include "richtext/TextMeasure.h"

#include <QRegularExpression>
#include <QScrollBar>

#include <algorithm>

using namespace MessageViewPrivate;

namespace {

// Number of cached texts past which insertText empties the whole cache; the test precedes the
// insertion, so the cache peaks at 50001 entries.
constexpr int TextImageLimit = 50000;

// "http://", "https://" or "www." followed by everything up to white space.
const QRegularExpression &linkPattern()
{
    static const QRegularExpression pattern(QStringLiteral("(?:https?://|www\\.)[^\\s]+"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

bool mayHoldLink(const QString &text)
{
    return text.contains(QLatin1String("://"))
           || text.contains(QLatin1String("www."), Qt::CaseInsensitive);
}

struct Replacement
{
    const char *code;
    char key;
};

// Emoticon codes in the order they are replaced; earlier codes take precedence.
const Replacement replacements[] = {
    {":-)", ')'}, {":)", ')'},
    {":-D", 'd'}, {":-d", 'd'}, {":D", 'd'}, {":d", 'd'}, {":->", 'd'}, {":>", 'd'},
    {":-O", 'o'}, {":-o", 'o'}, {":O", 'o'}, {":o", 'o'},
    {":-p", 'p'}, {":-P", 'p'}, {":p", 'p'}, {":P", 'p'},
    {";-)", ';'}, {";)", ';'},
    {":-(", '('}, {":(", '('}, {":-<", '('}, {":<", '('},
    {":-S", 's'}, {":-s", 's'}, {":S", 's'}, {":s", 's'},
    {"(6)", '6'},
    {":-|", '|'}, {":|", '|'},
    {"(8)", '8'},
    {":'(", '\''},
    {":-@", 'a'}, {":@", 'a'},
    {":-$", '$'}, {":$", '$'},
    {"(@)", '@'}, {"(~)", '~'}, {"(%)", '%'}, {"(?)", 'h'}, {"(#)", '#'}, {"(^)", '^'},
    {"({)", '{'}, {"(})", '}'}, {"(&)", '&'},
    {":-[", '['}, {":[", '['},
    {"(*)", '*'},
    {"(A)", 'A'}, {"(a)", 'A'}, {"(B)", 'B'}, {"(b)", 'B'}, {"(C)", 'C'}, {"(c)", 'C'},
    {"(D)", 'D'}, {"(d)", 'D'}, {"(E)", 'E'}, {"(e)", 'E'}, {"(F)", 'F'}, {"(f)", 'F'},
    {"(G)", 'G'}, {"(g)", 'G'}, {"(H)", 'H'}, {"(h)", 'H'}, {"(I)", 'I'}, {"(i)", 'I'},
    {"(K)", 'K'}, {"(k)", 'K'}, {"(L)", 'L'}, {"(l)", 'L'}, {"(M)", 'M'}, {"(m)", 'M'},
    {"(N)", 'N'}, {"(n)", 'N'}, {"(O)", 'O'}, {"(o)", 'O'}, {"(P)", 'P'}, {"(p)", 'P'},
    {"(R)", 'R'}, {"(r)", 'R'}, {"(S)", 'S'}, {"(s)", 'S'}, {"(T)", 'T'}, {"(t)", 'T'},
    {"(U)", 'U'}, {"(u)", 'U'}, {"(W)", 'W'}, {"(w)", 'W'}, {"(X)", 'X'}, {"(x)", 'X'},
    {"(Y)", 'Y'}, {"(y)", 'Y'}, {"(Z)", 'Z'}, {"(z)", 'Z'},
};
constexpr int ReplacementCount = int(sizeof(replacements) / sizeof(replacements[0]));
static_assert(ReplacementCount == 93, "every emoticon code has its replacement");

struct ReplacementTable
{
    QString codes[ReplacementCount];
    QString marks[ReplacementCount];
    // Per first character (':' ';' '('), the replacements starting with it.
    QList<int> byFirst[3];
};

const ReplacementTable &replacementTable()
{
    static const ReplacementTable table = [] {
        ReplacementTable t;
        for (int i = 0; i < ReplacementCount; ++i) {
            t.codes[i] = QString::fromLatin1(replacements[i].code);
            t.marks[i] = Emoticons::mark(QLatin1Char(replacements[i].key));
            const char first = replacements[i].code[0];
            // Whatever starts with neither ':' nor ';' lands in the third group, which toMarks
            // consults at '(' alone. A code with a new first character needs a group here and a
            // place in both scans of toMarks.
            t.byFirst[first == ':' ? 0 : first == ';' ? 1 : 2].append(i);
        }
        return t;
    }();
    return table;
}

// Emoticon image names in the order the view loads them.
const char *const emoticonNames[] = {
    "sun",   "help",      "handcuffs", "rainbow",  "smilep",     "angel",   "beer",
    "emcup", "coctail",   "email",     "rose",     "gift",       "emhottie", "embulb",
    "lips",  "love",      "embuddy",   "thumbd",   "emclock",    "photo",   "emsleep",
    "emphone", "unlove",  "wiltedrose", "emgirl",  "thumbu",     "emboy",   "dudehug",
    "girlhug", "cake",    "film",      "devil",    "disgust",    "crooked", "wink",
    "angry", "embaressed", "bowwow",   "emnote",   "crysmile",   "sad",     "smileo",
    "smiled", "smile",    "vampire",   "emcat",    "emstar",
};
static_assert(sizeof(emoticonNames) / sizeof(emoticonNames[0]) == 47, "47 emoticon images");

} // namespace

namespace MessageViewPrivate {

QString withoutMarks(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    for (int i = 0; i < text.size();) {
        // A mark takes four UTF-16 units, so the index jumps past it whole; advancing by one would
        // leave the rest of the mark in the plain text.
        if (isMarkAt(text, i)) {
            i += 4;
        } else {
            plain += text.at(i);
            ++i;
        }
    }
    return plain;
}

} // namespace MessageViewPrivate

MessageView::MessageView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_MouseTracking);
    layoutWidth = 800;

    scrollBar = new ScrollBar(this);
    scrollBar->hide();
    const int barWidth = scrollBar->sizeHint().width();
    scrollBar->setGeometry(width() - barWidth, 0, barWidth, height());
    scrollBarHidden = true;
    contentHeight = 0;
    scrollBar->installEventFilter(this);
    connect(scrollBar, &QScrollBar::valueChanged, this, &MessageView::scrollChange);

    setCursor(iBeamCursor());

    selStartLine = selStartUnit = selEndLine = selEndUnit = -1;
    selecting = cellSelection = false;
    setFocusPolicy(Qt::ClickFocus);

    font = QFont(appFontFamily(), 1, 400, false);
    fontKey = font.key();
    textColor = QColor(0, 0, 0);

    visualLines.clear();
    converted = 0;
    contentHeight = 0;
    convertPending();

    // -1 means no image. The fill must come before the loops below, which set just the keys whose
    // image name is found.
    std::fill(std::begin(emoticonIndex), std::end(emoticonIndex), static_cast<signed char>(-1));
    for (int i = 0; i < EmoticonCount; ++i)
        emoticons[i].load(dataPath(QStringLiteral("skins/default/") + QLatin1String(emoticonNames[i])
                                   + QStringLiteral(".png")));
    for (const Emoticons::Row &row : Emoticons::table()) {
        const ushort key = row.key.unicode();
        if (key >= 128)
            continue;
        for (int i = 0; i < EmoticonCount; ++i) {
            if (row.image == QLatin1String(emoticonNames[i])) {
                emoticonIndex[key] = static_cast<signed char>(i);
                break;
            }
        }
    }
}

MessageView::~MessageView() = default;

QString MessageView::toMarks(const QString &piece)
{
    // Emojis go first, so the scans below see the converted text. The length and pointer taken
    // from result hold until the first replace changes it.
    QString result = Emoticons::emojisToMarks(piece);
    const int n = result.size();
    const QChar *data = result.constData();
    bool any = false;
    for (int i = 0; i < n && !any; ++i)
        any = data[i] == u':' || data[i] == u';' || data[i] == u'(';
    if (!any)
        return result;

    // Only codes present in the text can be replaced: a replacement puts a
    // mark bounded by spaces in place of its code and so never forms a new
    // code, so skipping the absent ones leaves the result unchanged.
    const ReplacementTable &table = replacementTable();
    bool present[ReplacementCount] = {};
    for (int i = 0; i < n; ++i) {
        const QChar c = data[i];
        const int group = c == u':' ? 0 : c == u';' ? 1 : c == u'(' ? 2 : -1;
        if (group < 0)
            continue;
        const QStringView rest(data + i, n - i);
        for (int index : table.byFirst[group]) {
            if (!present[index] && rest.startsWith(table.codes[index]))
                present[index] = true;
        }
    }
    // Table order settles overlaps: in ":(a)" both ":(" and "(a)" are marked present, but ":("
    // comes earlier in the table, and once it is replaced no "(a)" is left to find. Matching is
    // case-sensitive, so the table needs both ":D" and ":d".
    for (int i = 0; i < ReplacementCount; ++i) {
        if (present[i])
            result.replace(table.codes[i], table.marks[i]);
    }
    return result;
}

QString MessageView::textImage(const QString &text)
{
    QString plain = text;
    plain.remove(QLatin1Char('\r'));
    plain.remove(QLatin1Char('\n'));
    // Links keep their characters exactly.
    auto prose = [](const QString &piece) {
        if (!mayHoldLink(piece))
            return toMarks(piece);
        QString result;
        int last = 0;
        QRegularExpressionMatchIterator it = linkPattern().globalMatch(piece);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            result += toMarks(piece.mid(last, match.capturedStart() - last));
            result += match.captured();
            last = match.capturedEnd();
        }
        result += toMarks(piece.mid(last));
        return result;
    };
    // So does code, as it was typed.
    const QList<bool> code = Emoticons::codeMask(plain);
    if (code.isEmpty())
        return prose(plain);
    QString result;
    const int n = int(plain.size());
    // Walks runs of equal mask values: a mask of 0, 0, 1, 1, 0 gives the pieces 0-1, 2-3 and 4, of
    // which the middle one is copied unchanged.
    for (int start = 0; start < n;) {
        int end = start + 1;
        while (end < n && code.at(end) == code.at(start))
            ++end;
        const QString piece = plain.mid(start, end - start);
        result += code.at(start) ? piece : prose(piece);
        start = end;
    }
    return result;
}

QList<MessageView::LinkSpan> MessageView::findLinks(const QString &text)
{
    QList<LinkSpan> links;
    if (!mayHoldLink(text))
        return links;
    static const QString trailing = QStringLiteral(".,;:!?)\"'\u00BB");
    QRegularExpressionMatchIterator it = linkPattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        int length = match.capturedLength();
        const int start = match.capturedStart();
        // A closing parenthesis that pairs with an opening one inside the
        // link belongs to it, as in Wikipedia's addresses.
        const QStringView matched(text.constData() + start, length);
        const qsizetype opening = matched.count(u'(');
        qsizetype closing = matched.count(u')');
        // Strips closing punctuation from the end. A match ending in "x(y))." has one opening and
        // two closing parentheses: the full stop goes, then one parenthesis, and at one against
        // one the loop stops with "x(y)" kept.
        while (length > 0 && trailing.contains(text.at(start + length - 1))) {
            if (text.at(start + length - 1) == u')') {
                if (opening >= closing)
                    break;
                --closing;
            }
            --length;
        }
        if (length >= 5)
            links.append(LinkSpan{start, length});
    }
    return links;
}

void MessageView::insertText(QString text, int kind, bool last, QString tooltip)
{
    // U+2028 and U+2029 end a line as a line feed of the message does: each
    // piece before one becomes a line of its own.
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == 0x2028 || c == 0x2029) {
            // The piece holds no separator, so the recursion is one level deep, and last is false
            // so that layout waits for the final piece. A separator at the very end still yields
            // an empty line after it.
            insertText(text.mid(from, i - from), kind, false, tooltip);
            from = i + 1;
        }
    }
    if (from > 0)
        text = text.mid(from);

    auto line = std::make_unique<RealLine>();
    // Code bypasses both the conversion and the cache, whose keys are raw texts: a code line
    // stored there would come back for the same text as prose.
    if (codeMode) {
        line->text = text;
        line->text.remove(QLatin1Char('\r'));
        line->text.remove(QLatin1Char('\n'));
    } else {
        const auto found = textImages.constFind(text);
        if (found != textImages.constEnd()) {
            line->text = found.value();
        } else {
            if (textImages.size() > TextImageLimit)
                textImages.clear();
            line->text = textImage(text);
            textImages.insert(text, line->text);
        }
    }
    line->kind = kind;
    line->tooltip = tooltip;
    line->code = codeMode;
    // Runs on the stored text, because conversion can shift positions and the spans must index
    // line->text.
    line->links = findLinks(line->text);
    appendLine(std::move(line), last);
}

void MessageView::insertImage(const QPixmap &image, const QString &altText, const QString &key,
                              bool play, bool last, QString tooltip)
{
    auto line = std::make_unique<RealLine>();
    line->text = altText;
    line->image = image;
    line->imageKey = key;
    line->play = play;
    line->kind = 1;
    line->tooltip = tooltip;
    appendLine(std::move(line), last);
}

void MessageView::insertTable(const QList<QList<QString>> &rows, const QList<Qt::Alignment> &aligns,
                              const QString &source, bool last, QString tooltip)
{
    auto line = std::make_unique<RealLine>();
    line->text = source;
    line->rows = rows;
    line->aligns = aligns;
    line->table = std::make_unique<TableData>();
    line->kind = 1;
    line->tooltip = tooltip;
    appendLine(std::move(line), last);
}

void MessageView::appendLine(std::unique_ptr<RealLine> line, bool last)
{
    // Copies, so a later setFont, setColor or message id affects new lines and leaves this one as
    // it is.
    line->font = font;
    line->fontKey = fontKey;
    line->color = textColor;
    line->messageId = messageId;
    if (line->image.isNull() && line->rows.isEmpty() && TextMeasure::holdsRightToLeft(line->text)) {
        line->bidi = true;
        // Marks are taken out first, so the paragraph direction comes from the remaining text.
        line->rightToLeft = withoutMarks(line->text).isRightToLeft();
    }
    // The vector may move its pointers as it grows, but the RealLine objects stay in place, so raw
    // pointers to them in the rows remain valid.
    lines.push_back(std::move(line));
    // Layout is done once per batch; an insertion with last false just queues its line.
    if (last) {
        convertPending();
        fitWidth();
    }
}

void MessageView::setFont(QFont newFont)
{
    // Set before the comparison, so a 9-point copy of the current font counts as unchanged.
    newFont.setPointSize(11);
    if (newFont == font)
        return;
    font = newFont;
    // Has to change together with font, as appendLine stamps both on a line and the width caches
    // are keyed by it.
    fontKey = font.key();
}

void MessageView::setColor(QColor color)
{
    textColor = color;
}

void MessageView::setColors(const QColor &background, const QColor &link, const QColor &selection)
{
    backgroundColor = background;
    linkColor = link;
    selectionColor = selection;
    // These colours are not stored in the lines, so existing content needs repainting too, unlike
    // after setColor.
    update();
}

void MessageView::clear()
{
    clearSelection();

    // Emptied before refilling, so just the images of the content now being dropped are kept. The
    // original's cache key is the lookup key; a scaled pixmap with that same key is no separate
    // copy and is skipped.
    scaledImages.clear();
    for (const auto &line : lines) {
        if (!line->scaled.isNull() && line->scaled.cacheKey() != line->image.cacheKey())
            scaledImages.insert(line->image.cacheKey(), line->scaled);
    }

    // Rows and tableImageLines hold raw RealLine pointers, so they are emptied before lines
    // destroys the objects.
    paintedSpans.clear();
    tableImageLines.clear();
    visualLines.clear();
    lines.clear();
    converted = 0;
    // A frozen view keeps its top row and scroll value although the rows are gone. Otherwise
    // setValue may call scrollChange at once, with topLine already 0 and no rows left.
    if (!scrollFrozen) {
        topLine = 0;
        scrollBar->setValue(0);
    }
    contentHeight = 0;
    convertPending();
    fitWidth();
    update();
}

// An insertion with last false adds nothing here by itself, and one inserted line can account for
// several rows.
int MessageView::lineCount() const
{
    return visualLines.size();
}
