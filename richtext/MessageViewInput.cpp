#include "richtext/MessageView.h"

#include "foundation/AppFontFamily.h"
#include "foundation/DataDirectory.h"
#include "richtext/Emoticons.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QEvent>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPolygonF>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStaticText>
#include <QStyleOptionSlider>
#include <QTextLayout>
#include <QToolTip>
#include <QVarLengthArray>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int MarkWidth = 19;
constexpr int TextImageLimit = 50000;
constexpr int NaturalWidthLimit = 50000;
constexpr int AdvanceLimit = 5000;
constexpr int PaintedSpanLimit = 600;
// Longest piece of text measured by one text layout; cursor positions cost
// more the further they lie from the start of their layout.
constexpr int MeasureChunk = 96;

inline bool isMarkAt(const QString &text, int i)
{
    return i + 3 < text.size() && text.at(i) == u' ' && text.at(i + 1) == u'\r'
           && text.at(i + 3) == u' ';
}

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

// Strong direction of a code point: 1 right to left, 0 left to right (numbers
// included, they read left to right), -1 neutral.
int strongClass(char32_t ucs4)
{
    if (ucs4 < 0x0590) {
        if ((ucs4 >= 'A' && ucs4 <= 'Z') || (ucs4 >= 'a' && ucs4 <= 'z') || (ucs4 >= '0' && ucs4 <= '9'))
            return 0;
        if (ucs4 < 0x00C0)
            return -1;
    }
    switch (QChar::direction(ucs4)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirRLI:
        return 1;
    case QChar::DirL:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirLRI:
    case QChar::DirEN:
    case QChar::DirAN:
        return 0;
    default:
        return -1;
    }
}

char32_t codePointAt(const QString &text, int i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    return c.unicode();
}

bool holdsRightToLeft(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).unicode() < 0x0590)
            continue;
        if (strongClass(codePointAt(text, i)) == 1)
            return true;
    }
    return false;
}

QString withoutMarks(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    for (int i = 0; i < text.size();) {
        if (isMarkAt(text, i)) {
            i += 4;
        } else {
            plain += text.at(i);
            ++i;
        }
    }
    return plain;
}

// True when a cut before position i would split a character: a surrogate
// pair or a base character and its combining marks.
bool insideCharacter(const QString &text, int i)
{
    if (i <= 0 || i >= text.size())
        return false;
    const QChar c = text.at(i);
    if (c.isLowSurrogate() && text.at(i - 1).isHighSurrogate())
        return true;
    return c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_SpacingCombining
           || c.category() == QChar::Mark_Enclosing;
}

// Characters whose width does not depend on their neighbours beyond
// kerning: Latin, Greek, Cyrillic, common punctuation and symbols, CJK
// ideographs, kana, Hangul syllables and full-width forms. Combining marks,
// format controls, right-to-left and complex scripts and surrogates are
// measured by shaping instead.
bool isSimpleCharacter(char16_t c)
{
    if (c < 0x20)
        return false;
    if (c < 0x0300)
        return c != 0x00AD;
    if (c < 0x0370)
        return false;
    if (c < 0x0483)
        return true;
    if (c < 0x048A)
        return false;
    if (c < 0x0530)
        return true;
    if (c >= 0x1E00 && c < 0x2000)
        return true;
    if (c >= 0x2000 && c < 0x2070)
        return !(c >= 0x200B && c <= 0x200F) && !(c >= 0x2028 && c <= 0x202E) && c < 0x2060;
    if (c >= 0x20A0 && c < 0x20C0)
        return true;
    if (c >= 0x2100 && c < 0x2190)
        return true;
    if (c >= 0x3000 && c < 0x302A)
        return true;
    if ((c >= 0x3041 && c < 0x3097) || (c >= 0x30A1 && c < 0x3100))
        return true;
    if ((c >= 0x4E00 && c < 0xA000) || (c >= 0xAC00 && c < 0xD7A4) || (c >= 0xFF01 && c < 0xFF61))
        return true;
    return false;
}

// Pictographs outside the basic plane that stand alone (not skin-tone
// modifiers, flags or tags, which join their neighbours), and CJK ideographs
// of the supplementary planes.
bool isSimplePicture(char32_t c)
{
    if (c >= 0x1F3FB && c <= 0x1F3FF)
        return false;
    return (c >= 0x1F300 && c <= 0x1FAFF) || (c >= 0x1F000 && c < 0x1F100)
           || (c >= 0x20000 && c <= 0x2FA1F);
}

// Logical advances of plain text: out[k] is the width of its first k
// characters, read in logical order whatever the direction of the text, so
// the widths only grow. Direction runs are measured each in a layout of its
// own direction; long runs are cut into pieces at spaces.
void logicalAdvances(const QString &plain, const QFont &font, bool bidi, qreal *out)
{
    const int count = plain.size();
    out[0] = 0;
    int pos = 0;
    qreal base = 0;
    while (pos < count) {
        int end = count;
        bool rightToLeft = false;
        if (bidi) {
            int runClass = -1;
            int i = pos;
            for (; i < count; ++i) {
                const QChar c = plain.at(i);
                if (c.isLowSurrogate())
                    continue;
                const int cls = strongClass(codePointAt(plain, i));
                if (cls < 0)
                    continue;
                if (runClass < 0)
                    runClass = cls;
                else if (cls != runClass)
                    break;
            }
            end = i;
            rightToLeft = runClass == 1;
        }
        if (end - pos > MeasureChunk) {
            int cut = pos + MeasureChunk;
            const int space = plain.lastIndexOf(QLatin1Char(' '), cut - 1);
            if (space >= pos + MeasureChunk / 2)
                cut = space + 1;
            while (cut < end && insideCharacter(plain, cut))
                ++cut;
            end = cut;
        }
        const int length = end - pos;
        QTextLayout layout(plain.mid(pos, length), font);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(10000000);
        layout.endLayout();
        const qreal x0 = line.cursorToX(0);
        for (int k = 1; k <= length; ++k)
            out[pos + k] = base + std::abs(line.cursorToX(k) - x0);
        base = out[end];
        pos = end;
    }
}

// Count of characters of s (length n) that fit width a under the width
// function w: probes, bisection, whole marks, then a break after a space.
template <typename Width>
int fitCount(const QString &s, int n, int a, Width w)
{
    int lo = 0;
    int hi = n;
    bool probeFailed = false;
    if (n >= 33) {
        int p = 32;
        while (p < n) {
            if (w(p) > a) {
                hi = p;
                probeFailed = true;
                break;
            }
            lo = p;
            if (2 * p < n)
                p *= 2;
            else
                break;
        }
    }
    if (!probeFailed) {
        if (w(n) <= a)
            return n;
        hi = n;
    }
    while (lo + 1 < hi) {
        const int mid = (lo + hi) / 2;
        if (w(mid) > a)
            hi = mid;
        else
            lo = mid;
    }
    const int c = hi;
    auto isReturn = [&](int i) { return i >= 0 && i < n && s.at(i) == u'\r'; };
    int candidate;
    if (isReturn(c))
        candidate = w(c + 3) <= a ? c + 3 : c - 1;
    else if (c > 0 && isReturn(c - 1))
        candidate = w(c + 2) <= a ? c + 2 : c - 2;
    else if (c > 1 && isReturn(c - 2))
        candidate = w(c + 1) <= a ? c + 1 : c - 3;
    else if (isReturn(c + 1))
        candidate = w(c + 4) <= a ? c + 4 : c;
    else
        candidate = c;
    while (candidate >= 2 && w(candidate) > a) {
        const int space = s.lastIndexOf(QLatin1Char(' '), candidate - 2);
        if (space < 0) {
            candidate -= 1;
            break;
        }
        if (space + 1 < n && s.at(space + 1) == u'\r')
            candidate = space;
        else
            candidate = space + 1;
    }
    return std::max(candidate, 1);
}

QCursor iBeamCursor()
{
    QImage image(7, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QRgb black = qRgba(0, 0, 0, 255);
    for (int x : {0, 1, 2, 4, 5, 6}) {
        image.setPixel(x, 0, black);
        image.setPixel(x, 15, black);
    }
    for (int y = 1; y <= 14; ++y)
        image.setPixel(3, y, black);
    return QCursor(QPixmap::fromImage(image), 3, 7);
}

QCursor arrowCursor()
{
    static const char *const rows[21] = {
        ".           ", "..          ", ".+.         ", ".++.        ", ".+++.       ",
        ".++++.      ", ".+++++.     ", ".++++++.    ", ".+++++++.   ", ".++++++++.  ",
        ".+++++++++. ", ".++++++.....", ".+++.++.    ", ".++..++.    ", ".+.  .++.   ",
        "..   .++.   ", ".     .++.  ", "      .++.  ", "       .++. ", "       .++. ",
        "        ..  ",
    };
    QImage image(12, 21, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 21; ++y) {
        for (int x = 0; x < 12; ++x) {
            if (rows[y][x] == '.')
                image.setPixel(x, y, qRgba(0, 0, 0, 255));
            else if (rows[y][x] == '+')
                image.setPixel(x, y, qRgba(255, 255, 255, 255));
        }
    }
    return QCursor(QPixmap::fromImage(image), 0, 0);
}

} // namespace

struct MessageView::CharAdvances
{
    explicit CharAdvances(const QFont &font)
        : metrics(font)
    {
    }
    ~CharAdvances()
    {
        for (float *page : pages)
            delete[] page;
    }
    CharAdvances(const CharAdvances &) = delete;
    CharAdvances &operator=(const CharAdvances &) = delete;

    float width(char32_t c)
    {
        if (c > 0xFFFF) {
            auto found = astral.constFind(c);
            if (found != astral.constEnd())
                return found.value();
            const char32_t code[1] = {c};
            const float w = float(metrics.horizontalAdvance(QString::fromUcs4(code, 1)));
            astral.insert(c, w);
            return w;
        }
        const char16_t unit = char16_t(c);
        float *&page = pages[unit >> 8];
        if (!page) {
            page = new float[256];
            std::fill(page, page + 256, -1.0f);
        }
        float &w = page[unit & 0xFF];
        if (w < 0)
            w = float(metrics.horizontalAdvance(QChar(unit)));
        return w;
    }

    QFontMetricsF metrics;
    float *pages[256] = {};
    QHash<char32_t, float> astral;
};

QColor mixColor(const QColor &base, const QColor &toward)
{
    const qreal r = base.redF() + 0.07 * (toward.redF() - base.redF());
    const qreal g = base.greenF() + 0.07 * (toward.greenF() - base.greenF());
    const qreal b = base.blueF() + 0.07 * (toward.blueF() - base.blueF());
    return QColor::fromRgbF(float(r), float(g), float(b), 1.0f);
}

// ---------------------------------------------------------------------------
// Text model

MessageView::MessageView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_MouseTracking);
    layoutWidth = 800;

    scrollBar = new QScrollBar(Qt::Vertical, this);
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
    if (!mayHoldLink(plain))
        return toMarks(plain);
    QString result;
    int last = 0;
    QRegularExpressionMatchIterator it = linkPattern().globalMatch(plain);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += toMarks(plain.mid(last, match.capturedStart() - last));
        result += match.captured();
        last = match.capturedEnd();
    }
    result += toMarks(plain.mid(last));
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
        while (length > 0 && trailing.contains(text.at(start + length - 1)))
            --length;
        if (length >= 5)
            links.append(LinkSpan{start, length});
    }
    return links;
}

void MessageView::insertText(QString text, int kind, bool last, QString tooltip)
{
    auto line = std::make_unique<RealLine>();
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
    line->font = font;
    line->fontKey = fontKey;
    line->color = textColor;
    line->messageId = messageId;
    if (line->image.isNull() && line->rows.isEmpty() && holdsRightToLeft(line->text)) {
        line->bidi = true;
        line->rightToLeft = withoutMarks(line->text).isRightToLeft();
    }
    lines.push_back(std::move(line));
    if (last) {
        convertPending();
        fitWidth();
    }
}

void MessageView::setFont(QFont newFont)
{
    newFont.setPointSize(11);
    if (newFont == font)
        return;
    font = newFont;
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
    update();
}

void MessageView::clear()
{
    clearSelection();

    scaledImages.clear();
    for (const auto &line : lines) {
        if (!line->scaled.isNull() && line->scaled.cacheKey() != line->image.cacheKey())
            scaledImages.insert(line->image.cacheKey(), line->scaled);
    }

    paintedSpans.clear();
    visualLines.clear();
    lines.clear();
    converted = 0;
    if (!scrollFrozen) {
        topLine = 0;
        scrollBar->setValue(0);
    }
    contentHeight = 0;
    convertPending();
    fitWidth();
    update();
}

int MessageView::lineCount() const
{
    return visualLines.size();
}

// ---------------------------------------------------------------------------
// Layout

int MessageView::markedWidth(const QFontMetrics &metrics, const QString &text)
{
    int marks = 0;
    QString plain;
    bool anyMark = false;
    const int n = text.size();
    for (int i = 0; i + 3 < n; ++i) {
        if (isMarkAt(text, i)) {
            anyMark = true;
            break;
        }
    }
    if (!anyMark)
        return metrics.horizontalAdvance(text);
    plain.reserve(n);
    for (int i = 0; i < n;) {
        if (isMarkAt(text, i)) {
            ++marks;
            i += 4;
        } else {
            plain += text.at(i);
            ++i;
        }
    }
    return MarkWidth * marks + metrics.horizontalAdvance(plain);
}

bool MessageView::summedAdvances(const RealLine *line, const QString &plain, qreal *out)
{
    const QChar *data = plain.constData();
    const int n = plain.size();
    for (int i = 0; i < n; ++i) {
        const char16_t c = data[i].unicode();
        if (isSimpleCharacter(c))
            continue;
        if (QChar::isHighSurrogate(c) && i + 1 < n && data[i + 1].isLowSurrogate()
            && isSimplePicture(QChar::surrogateToUcs4(c, data[i + 1].unicode()))) {
            ++i;
            continue;
        }
        return false;
    }
    std::shared_ptr<CharAdvances> &advances = charAdvances[line->fontKey];
    if (!advances)
        advances = std::make_shared<CharAdvances>(line->font);
    qreal x = 0;
    out[0] = 0;
    for (int i = 0; i < n; ++i) {
        const char16_t c = data[i].unicode();
        if (QChar::isHighSurrogate(c)) {
            x += advances->width(QChar::surrogateToUcs4(c, data[i + 1].unicode()));
            out[i + 1] = out[i + 2] = x;
            ++i;
        } else {
            x += advances->width(c);
            out[i + 1] = x;
        }
    }
    return true;
}

const MessageView::LineMetrics &MessageView::metricsOf(const RealLine *line)
{
    auto found = lineMetrics.constFind(line->fontKey);
    if (found != lineMetrics.constEnd())
        return found.value();
    const QFontMetrics metrics(line->font);
    return lineMetrics.insert(line->fontKey, LineMetrics{metrics.ascent(), metrics.descent() + 1}).value();
}

int MessageView::availableWidth(const RealLine *line) const
{
    if (line->code)
        return layoutWidth - 33;
    if (line->kind == 1)
        return layoutWidth - 25;
    return layoutWidth - 12;
}

int MessageView::naturalWidth(RealLine *line)
{
    if (line->measuredWidth >= 0)
        return line->measuredWidth;
    QHash<QString, int> &widths = naturalWidths[line->fontKey];
    const auto found = widths.constFind(line->text);
    if (found != widths.constEnd()) {
        line->measuredWidth = found.value();
        return line->measuredWidth;
    }
    if (naturalWidthCount > NaturalWidthLimit) {
        naturalWidths.clear();
        naturalWidthCount = 0;
    }
    const QString plain = withoutMarks(line->text);
    QVarLengthArray<qreal, 256> sums(plain.size() + 1);
    if (summedAdvances(line, plain, sums.data()))
        line->measuredWidth = qRound(sums[plain.size()])
                              + MarkWidth * int((line->text.size() - plain.size()) / 4);
    else
        line->measuredWidth = markedWidth(QFontMetrics(line->font), line->text);
    naturalWidths[line->fontKey].insert(line->text, line->measuredWidth);
    ++naturalWidthCount;
    return line->measuredWidth;
}

QList<int> MessageView::advances(RealLine *line)
{
    if (!line->advanceTable.isEmpty())
        return line->advanceTable;
    QHash<QString, QList<int>> &tables = advanceCache[line->fontKey];
    const auto found = tables.constFind(line->text);
    if (found != tables.constEnd()) {
        line->advanceTable = found.value();
        return line->advanceTable;
    }
    if (advanceCount > AdvanceLimit) {
        advanceCache.clear();
        advanceCount = 0;
    }
    measureAdvances(line);
    advanceCache[line->fontKey].insert(line->text, line->advanceTable);
    ++advanceCount;
    return line->advanceTable;
}

void MessageView::measureAdvances(RealLine *line)
{
    const QString &text = line->text;
    const int n = text.size();
    const QString plain = withoutMarks(text);
    QVarLengthArray<qreal, 256> widths(plain.size() + 1);
    if (!summedAdvances(line, plain, widths.data()))
        logicalAdvances(plain, line->font, line->bidi, widths.data());

    QList<int> table(n + 1);
    int p = 0;
    int m = 0;
    for (int i = 0; i < n;) {
        table[i] = qRound(widths[p]) + MarkWidth * m;
        if (isMarkAt(text, i)) {
            table[i + 1] = table[i + 2] = table[i + 3] = table[i] + 10;
            ++m;
            i += 4;
        } else {
            ++p;
            ++i;
        }
    }
    table[n] = qRound(widths[p]) + MarkWidth * m;
    line->advanceTable = table;
}

QString MessageView::returnText(const QString &remaining, RealLine *line, VisualLine *row, int offset)
{
    const int a = availableWidth(line);
    const LineMetrics &metrics = metricsOf(line);
    row->ascent = metrics.ascent;
    row->descent = metrics.descentPlusOne;

    const int n = remaining.size();
    if (n == line->text.size() && naturalWidth(line) <= a)
        return remaining;

    const QList<int> table = advances(line);
    const int *entry = table.constData();
    const int base = entry[offset];
    auto w0 = [&](int k) { return entry[offset + std::min(std::max(k, 0), n)] - base; };
    int c = fitCount(remaining, n, a, w0);
    if (c >= 2 && w0(std::min(n, c)) > a - 4) {
        const QFontMetrics fontMetrics(line->font);
        if (markedWidth(fontMetrics, remaining.left(c)) > a) {
            auto w1 = [&](int k) {
                return markedWidth(fontMetrics, remaining.left(std::min(std::max(k, 0), n)));
            };
            c = fitCount(remaining, n, a, w1);
        }
    }
    // Never end a row between the two halves of a surrogate pair.
    if (c < n && remaining.at(c).isLowSurrogate() && remaining.at(c - 1).isHighSurrogate())
        c = c >= 2 ? c - 1 : c + 1;
    if (c >= n)
        return remaining;
    return remaining.left(c);
}

int MessageView::addImageLines(RealLine *line, int y)
{
    QSize size = line->image.size();
    const int widest = layoutWidth < 58 ? 32 : layoutWidth - 25;
    if (size.width() > widest)
        size = size.scaled(widest, size.height(), Qt::KeepAspectRatio);
    return addBlockLines(line, y, size);
}

int MessageView::addBlockLines(RealLine *line, int y, QSize size)
{
    const QFontMetrics metrics(line->font);
    const int ascent = metrics.ascent();
    const int descent = metrics.descent();
    const int d = ascent + descent + 1;
    const int n = (size.height() + d + 7) / d;
    if (n <= 0)
        return y;
    const int o = -((d * n - size.height() - 8) / 2);
    for (int k = 0; k < n; ++k) {
        VisualLine row;
        row.y = y + k * d;
        row.ascent = ascent;
        row.descent = descent + 1;
        row.line = line;
        row.blockSize = size;
        row.blockOffset = o + k * d;
        if (k == 0) {
            row.text = line->text;
            row.start = 0;
        } else {
            row.start = line->text.size();
        }
        visualLines.append(row);
    }
    return y + n * d;
}

void MessageView::convertPending()
{
    int y = contentHeight;
    const int count = int(lines.size());
    for (; converted < count; ++converted) {
        RealLine *line = lines[converted].get();
        line->firstVisual = visualLines.size();
        if (!line->image.isNull()) {
            y = addImageLines(line, y);
            continue;
        }
        if (!line->rows.isEmpty()) {
            y = addBlockLines(line, y, layoutTable(line));
            continue;
        }
        const bool opensRun = line->code && (converted == 0 || !lines[converted - 1]->code);
        const bool closesRun = line->code && (converted + 1 == count || !lines[converted + 1]->code);
        const QString &text = line->text;
        int offset = 0;
        while (offset < text.size()) {
            VisualLine row;
            row.y = y;
            row.start = offset;
            row.line = line;
            row.text = returnText(offset == 0 ? text : text.mid(offset), line, &row, offset);
            if (line->code && offset == 0 && opensRun)
                row.ascent += 3;
            offset += row.text.size();
            if (line->code && offset >= text.size() && closesRun)
                row.descent += 3;
            y += row.ascent + row.descent;
            visualLines.append(row);
        }
    }
    contentHeight = y;
    setScroll();
}

void MessageView::convertText()
{
    paintedSpans.clear();
    visualLines.clear();
    converted = 0;
    contentHeight = 0;
    convertPending();
}

void MessageView::convertTextKeepingSelection()
{
    if (!hasSelection()) {
        convertText();
        return;
    }
    RealLine *startLine = nullptr;
    RealLine *endLine = nullptr;
    int startOffset = 0;
    int endOffset = 0;
    auto toLineOffset = [this](int rowIndex, int unit, RealLine **line, int *offset) {
        VisualLine *row = visualLine(rowIndex);
        if (!row)
            return;
        const QList<int> starts = unitStarts(row);
        const int i = std::max(0, std::min(unit, int(starts.size()) - 1));
        *line = row->line;
        *offset = starts.at(i) + row->start;
    };
    toLineOffset(selStartLine, selStartUnit, &startLine, &startOffset);
    toLineOffset(selEndLine, selEndUnit, &endLine, &endOffset);

    convertText();

    if (startLine && endLine) {
        int startRow = -1, startUnit = 0, endRow = -1, endUnit = 0;
        fromText(startLine, startOffset, &startRow, &startUnit);
        fromText(endLine, endOffset, &endRow, &endUnit);
        if (startRow >= 0 && endRow >= 0) {
            selStartLine = startRow;
            selStartUnit = startUnit;
            selEndLine = endRow;
            selEndUnit = endUnit;
            return;
        }
    }
    clearSelection();
}

void MessageView::fitWidth()
{
    auto candidate = [this] { return scrollBarHidden ? width() : width() - scrollBar->width(); };
    int w = candidate();
    if (w == layoutWidth)
        return;
    layoutWidth = w;
    convertTextKeepingSelection();
    w = candidate();
    if (w != layoutWidth) {
        layoutWidth = w;
        convertTextKeepingSelection();
    }
}

int MessageView::startX(const VisualLine *row) const
{
    const RealLine *line = row->line;
    if (line->code)
        return 23;
    if (line->kind == 1)
        return 19;
    if (line->kind == 2) {
        const int x = (layoutWidth - markedWidth(QFontMetrics(line->font), row->text)) / 2;
        return x < 7 ? 6 : x;
    }
    return 6;
}

MessageView::VisualLine *MessageView::visualLine(int index)
{
    if (index < 0 || index >= visualLines.size())
        return nullptr;
    return &visualLines[index];
}

MessageView::VisualLine *MessageView::nextLine(VisualLine *row)
{
    const qsizetype index = row - visualLines.data();
    return visualLine(int(index) + 1);
}

int MessageView::linesOf(const RealLine *line) const
{
    int count = 0;
    for (int i = line->firstVisual; i < visualLines.size() && visualLines.at(i).line == line; ++i)
        ++count;
    return std::max(count, 1);
}

MessageView::VisualLine *MessageView::lineAt(int y)
{
    if (topLine < 0 || topLine >= visualLines.size())
        return nullptr;
    int top = 0;
    for (int i = topLine; i < visualLines.size(); ++i) {
        VisualLine &row = visualLines[i];
        const int bottom = top + row.ascent + row.descent;
        // A partly visible bottom row is still hit.
        if (y >= top && y < bottom)
            return &row;
        if (bottom > height())
            return nullptr;
        top = bottom;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Tables: measured once per font and source, laid out for the available
// width, rendered into an image that is kept until the width, the selected
// cells or the background change.

namespace {

constexpr int TableCacheLimit = 2000;

QFont headerFontOf(const QFont &font)
{
    QFont header(font);
    header.setWeight(QFont::DemiBold);
    return header;
}

} // namespace

MessageView::TableData &MessageView::tableOf(RealLine *line)
{
    if (!line->table)
        line->table = std::make_unique<TableData>();
    return *line->table;
}

void MessageView::measureTable(RealLine *line)
{
    TableData &t = tableOf(line);
    if (!t.cellWidths.isEmpty())
        return;
    const QString key = line->fontKey + QChar(0x1F) + line->text;
    const auto found = tableCache.constFind(key);
    if (found != tableCache.constEnd()) {
        static_cast<TableMeasure &>(t) = found.value();
        return;
    }
    const int columns = line->aligns.size();
    t.naturalColumnWidths = QList<int>(columns, 0);
    t.minimumColumnWidths = QList<int>(columns, 0);
    const QFontMetrics body(line->font);
    const QFontMetrics header(headerFontOf(line->font));
    for (int r = 0; r < line->rows.size(); ++r) {
        const QFontMetrics &metrics = r == 0 ? header : body;
        const QList<QString> &cells = line->rows.at(r);
        for (int c = 0; c < columns; ++c) {
            const QString s = cells.value(c);
            const int advance = metrics.horizontalAdvance(s);
            t.cellWidths.append(advance);
            t.naturalColumnWidths[c] = std::max(t.naturalColumnWidths[c], advance + 13);
            const QStringList words = s.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QList<int> widths;
            widths.reserve(words.size());
            for (const QString &word : words) {
                const int w = metrics.horizontalAdvance(word);
                widths.append(w);
                t.minimumColumnWidths[c] = std::max(t.minimumColumnWidths[c], w + 13);
            }
            t.cellWords.append(words);
            t.wordWidths.append(widths);
        }
    }
    t.spaceWidth = body.horizontalAdvance(QLatin1Char(' '));
    t.headerSpaceWidth = header.horizontalAdvance(QLatin1Char(' '));

    if (tableCache.size() > TableCacheLimit)
        tableCache.clear();
    tableCache.insert(key, static_cast<const TableMeasure &>(t));
}

QSize MessageView::layoutTable(RealLine *line)
{
    TableData &t = tableOf(line);
    const int avail = layoutWidth < 86 ? 60 : layoutWidth - 25;
    const int columns = line->aligns.size();
    if (t.tableWidth != avail) {
        t.tableWidth = avail;
        t.tableImage = QPixmap();
        measureTable(line);

        const int space = avail - columns - 1;
        int natSum = 0;
        int minSum = 0;
        for (int c = 0; c < columns; ++c) {
            natSum += t.naturalColumnWidths.at(c);
            minSum += t.minimumColumnWidths.at(c);
        }
        QList<int> widths(columns, 0);
        if (natSum <= space) {
            widths = t.naturalColumnWidths;
        } else if (space >= minSum) {
            // Columns give up their slack in proportion to it.
            for (int c = 0; c < columns; ++c) {
                const int minimum = t.minimumColumnWidths.at(c);
                const qint64 slack = t.naturalColumnWidths.at(c) - minimum;
                widths[c] = minimum + int(slack * (space - minSum) / (natSum - minSum));
            }
        } else {
            // Narrow columns keep their minimum, the others share what is
            // left, each at least two letters wide.
            const int mm = QFontMetrics(line->font).horizontalAdvance(QStringLiteral("MM")) + 12;
            QList<bool> fixed(columns, false);
            int rem = space;
            int free = columns;
            bool progress = true;
            while (free > 0 && progress) {
                progress = false;
                for (int c = 0; c < columns; ++c) {
                    if (fixed.at(c) || free == 0)
                        continue;
                    const int minimum = t.minimumColumnWidths.at(c);
                    if (minimum <= rem / free) {
                        fixed[c] = true;
                        widths[c] = minimum;
                        rem -= minimum;
                        --free;
                        progress = true;
                    }
                }
            }
            for (int c = 0; c < columns; ++c) {
                if (!fixed.at(c))
                    widths[c] = std::max(rem / std::max(free, 1), mm);
            }
        }
        t.columnWidths = widths;

        const int ls = QFontMetrics(line->font).lineSpacing();
        const int hls = QFontMetrics(headerFontOf(line->font)).lineSpacing();
        t.rowHeights.clear();
        for (int r = 0; r < line->rows.size(); ++r) {
            int count = 1;
            for (int c = 0; c < columns; ++c) {
                if (t.cellWidths.value(r * columns + c) > widths.at(c) - 12)
                    count = std::max(count, cellLines(line, r, c, widths.at(c) - 12, nullptr));
            }
            t.rowHeights.append(count * (r == 0 ? hls : ls) + 6);
        }
    }
    int width = columns + 1;
    for (int w : t.columnWidths)
        width += w;
    int height = int(t.rowHeights.size()) + 1;
    for (int h : t.rowHeights)
        height += h;
    return QSize(width, height);
}

int MessageView::cellLines(RealLine *line, int row, int column, int width, QList<QString> *out)
{
    const TableData &t = tableOf(line);
    const int index = row * int(line->aligns.size()) + column;
    if (index < 0 || index >= t.cellWords.size() || t.cellWords.at(index).isEmpty()) {
        if (out)
            out->append(QString());
        return 1;
    }
    const QStringList &words = t.cellWords.at(index);
    const QList<int> &advances = t.wordWidths.at(index);
    const int sp = row == 0 ? t.headerSpaceWidth : t.spaceWidth;
    const int w = std::max(width, 1);
    std::unique_ptr<QFontMetrics> metrics;
    auto advance = [&](const QString &s) {
        if (!metrics)
            metrics = std::make_unique<QFontMetrics>(row == 0 ? headerFontOf(line->font) : line->font);
        return metrics->horizontalAdvance(s);
    };

    int count = 0;
    bool open = false;
    int length = 0;
    int first = 0;
    QString pending;
    auto emitLine = [&](const QString &text) {
        if (out)
            out->append(text);
        ++count;
    };
    // Closes the open line before word end.
    auto close = [&](int end) {
        if (out) {
            QStringList parts;
            if (!pending.isEmpty())
                parts << pending;
            for (int k = first; k < end; ++k)
                parts << words.at(k);
            out->append(parts.join(QLatin1Char(' ')));
        }
        ++count;
        pending.clear();
        open = false;
    };

    for (int i = 0; i < words.size(); ++i) {
        const int a = advances.at(i);
        if (a > w) {
            if (open)
                close(i);
            QString s = words.at(i);
            while (s.size() > 1 && advance(s) > w) {
                int lo = 1;
                int hi = int(s.size());
                while (lo + 1 < hi) {
                    const int mid = (lo + hi) / 2;
                    if (advance(s.left(mid)) <= w)
                        lo = mid;
                    else
                        hi = mid;
                }
                // Keep a surrogate pair together.
                if (s.at(lo).isLowSurrogate() && s.at(lo - 1).isHighSurrogate())
                    lo = lo > 1 ? lo - 1 : lo + 1;
                if (lo >= s.size())
                    break;
                emitLine(s.left(lo));
                s = s.mid(lo);
            }
            pending = s;
            open = true;
            length = advance(s);
            first = i + 1;
        } else if (!open) {
            open = true;
            length = a;
            first = i;
        } else {
            length += sp + a;
            if (length > w) {
                close(i);
                open = true;
                length = a;
                first = i;
            }
        }
    }
    if (open || count == 0)
        close(int(words.size()));
    return count;
}

QPixmap MessageView::renderTable(RealLine *line, const QRect &selected)
{
    const QSize size = layoutTable(line);
    const TableData &t = tableOf(line);
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap(qRound(size.width() * ratio), qRound(size.height() * ratio));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    if (pixmap.isNull())
        return pixmap;

    QPainter painter(&pixmap);
    const QFont header = headerFontOf(line->font);
    const int columns = line->aligns.size();
    QList<int> xs(columns + 1, 1);
    for (int c = 0; c < columns; ++c)
        xs[c + 1] = xs.at(c) + t.columnWidths.at(c) + 1;
    QList<int> ys(t.rowHeights.size() + 1, 1);
    for (int r = 0; r < t.rowHeights.size(); ++r)
        ys[r + 1] = ys.at(r) + t.rowHeights.at(r) + 1;

    QList<QString> cellText;
    for (int r = 0; r < t.rowHeights.size(); ++r) {
        const int top = ys.at(r);
        const int rowHeight = t.rowHeights.at(r);
        if (r == 0) {
            painter.fillRect(QRect(QPoint(0, 0), QPoint(size.width() - 1, rowHeight + 1)),
                             mixColor(backgroundColor, line->color));
            painter.setFont(header);
        } else {
            painter.setFont(line->font);
        }
        painter.setPen(line->color);
        const int ls = QFontMetrics(painter.font()).lineSpacing();
        for (int c = 0; c < columns; ++c) {
            const int left = xs.at(c);
            const int cw = t.columnWidths.at(c);
            if (selected.isValid() && selected.contains(QPoint(c, r)))
                painter.fillRect(QRect(QPoint(left - 1, top - 1), QPoint(left + cw, top + rowHeight)),
                                 selectionColor);
            cellText.clear();
            if (t.cellWidths.value(r * columns + c) > cw - 12)
                cellLines(line, r, c, cw - 12, &cellText);
            else
                cellText.append(line->rows.at(r).value(c));
            const int flags = int(line->aligns.at(c) | Qt::AlignVCenter);
            for (int k = 0; k < cellText.size(); ++k)
                painter.drawText(QRect(left + 6, top + 3 + k * ls, cw - 12, ls), flags, cellText.at(k));
        }
    }

    QColor grid = line->color;
    grid.setAlphaF(0.25f);
    painter.setPen(grid);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
    for (int r = 1; r < t.rowHeights.size(); ++r)
        painter.drawLine(0, ys.at(r) - 1, size.width() - 1, ys.at(r) - 1);
    for (int c = 1; c < columns; ++c)
        painter.drawLine(xs.at(c) - 1, 0, xs.at(c) - 1, size.height() - 1);
    return pixmap;
}

void MessageView::paintTable(QPainter &painter, VisualLine *row, int y)
{
    RealLine *line = row->line;
    TableData &t = tableOf(line);
    const QRect cells = selectedCells(line);
    QRect selected(QPoint(-1, -1), QPoint(-2, -2));
    if (cells.isValid())
        selected = cells;
    const int key[4] = {selected.top(), selected.bottom(), selected.left(), selected.right()};
    const QRgb background = backgroundColor.rgb();
    if (t.tableImage.isNull() || !std::equal(key, key + 4, t.imageCells)
        || t.imageBackground != background) {
        t.tableImage = renderTable(line, selected);
        std::copy(key, key + 4, t.imageCells);
        t.imageBackground = background;
    }
    painter.drawPixmap(imageRect(row, y).topLeft(), t.tableImage);
}

bool MessageView::cellAt(const QPoint &point, RealLine **table, QPoint *cell)
{
    if (topLine < 0 || topLine >= visualLines.size())
        return false;
    const int widgetHeight = height();
    int y = 0;
    for (int i = topLine; i < visualLines.size() && y <= widgetHeight; ++i) {
        VisualLine &row = visualLines[i];
        const int h = row.ascent + row.descent;
        if (point.y() >= y && point.y() < y + h) {
            RealLine *line = row.line;
            if (line->rows.isEmpty() || line->aligns.isEmpty() || !line->table)
                return false;
            const TableData &t = *line->table;
            if (t.columnWidths.isEmpty() || t.rowHeights.isEmpty())
                return false;
            const QRect r = imageRect(&row, y);
            auto pick = [](int d, const QList<int> &sizes) {
                int edge = 1;
                for (int k = 0; k < sizes.size(); ++k) {
                    if (d < edge + sizes.at(k))
                        return k;
                    edge += sizes.at(k) + 1;
                }
                return int(sizes.size()) - 1;
            };
            *table = line;
            *cell = QPoint(pick(point.x() - r.left(), t.columnWidths), pick(point.y() - r.top(), t.rowHeights));
            return true;
        }
        y += h;
    }
    return false;
}

bool MessageView::selectedRows(RealLine *line, int *first, int *last)
{
    int startLine, startUnit, endLine, endUnit;
    selectionRange(&startLine, &startUnit, &endLine, &endUnit);
    if (startLine < 0 || !line->table)
        return false;
    const int fv = line->firstVisual;
    const int end = fv + linesOf(line);
    if (endLine < fv || startLine >= end)
        return false;
    const VisualLine *startRow = visualLine(startLine);
    const VisualLine *endRow = visualLine(endLine);
    const int top = startLine >= fv && startRow ? startRow->blockOffset - 4
                                                : std::numeric_limits<int>::min();
    const int bottom = endLine < end && endRow
                           ? endRow->blockOffset + endRow->ascent + endRow->descent - 4
                           : std::numeric_limits<int>::max();
    const QList<int> &heights = line->table->rowHeights;
    int from = -1;
    int to = -1;
    int rowTop = 1;
    for (int r = 0; r < heights.size(); ++r) {
        if (rowTop < bottom && rowTop + heights.at(r) > top) {
            if (from < 0)
                from = r;
            to = r;
        }
        rowTop += heights.at(r) + 1;
    }
    if (from < 0)
        return false;
    if (line == cellTable) {
        // The row the selection was started on stays one of its ends.
        const bool forward = selStartLine < selEndLine
                             || (selStartLine == selEndLine && selStartUnit <= selEndUnit);
        if (forward)
            from = cellAnchor.y();
        else
            to = cellAnchor.y();
        if (from > to)
            return false;
    }
    *first = from;
    *last = to;
    return true;
}

QRect MessageView::selectedCells(RealLine *line)
{
    if (cellSelection) {
        if (line != cellTable)
            return QRect();
        return QRect(QPoint(std::min(cellAnchor.x(), cellCurrent.x()), std::min(cellAnchor.y(), cellCurrent.y())),
                     QPoint(std::max(cellAnchor.x(), cellCurrent.x()), std::max(cellAnchor.y(), cellCurrent.y())));
    }
    int first, last;
    if (selectedRows(line, &first, &last))
        return QRect(QPoint(0, first), QPoint(int(line->aligns.size()) - 1, last));
    return QRect();
}

// ---------------------------------------------------------------------------
// Painting

const QPixmap *MessageView::emoticonImage(QChar key) const
{
    const ushort code = key.unicode();
    if (code >= 128 || emoticonIndex[code] < 0)
        return nullptr;
    return &emoticons[emoticonIndex[code]];
}

void MessageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColor);

    int startLine = -1, startUnit = -1, endLine = -1, endUnit = -1;
    selectionRange(&startLine, &startUnit, &endLine, &endUnit);
    const bool selection = startLine >= 0;

    paintCodeBlocks(painter);

    if (topLine < 0 || topLine >= visualLines.size())
        return;
    const int widgetHeight = height();
    const QFont *currentFont = nullptr;
    QFontMetrics metrics(painter.font());
    QList<int> xs;
    auto fillSelection = [&](int i, VisualLine *row, int y, int h) {
        units(row, &xs, nullptr, nullptr);
        const int last = xs.size() - 1;
        const int from = std::max(0, std::min(i == startLine ? startUnit : 0, last));
        const int to = std::max(0, std::min(i == endLine ? endUnit : last, last));
        const int x1 = xs.at(from);
        const int x2 = xs.at(to) + (i < endLine ? 4 : 0);
        if (x2 > x1)
            painter.fillRect(x1, y, x2 - x1, h, selectionColor);
    };
    int y = 0;
    for (int i = topLine; i < visualLines.size() && y < widgetHeight; ++i) {
        VisualLine *row = &visualLines[i];
        RealLine *line = row->line;
        const int h = row->ascent + row->descent;
        const bool block = !line->image.isNull() || !line->rows.isEmpty();
        const bool inSelection = selection && i >= startLine && i <= endLine && line->rows.isEmpty();

        if (block) {
            if (inSelection)
                fillSelection(i, row, y, h);
            painter.save();
            painter.setClipRect(0, y, width(), h);
            if (line->image.isNull())
                paintTable(painter, row, y);
            else
                paintImage(painter, row, y);
            painter.restore();
            y += h;
            continue;
        }

        if (line->bidi) {
            int from = -1, to = -1;
            if (inSelection) {
                const int last = unitStarts(row).size() - 1;
                from = std::max(0, std::min(i == startLine ? startUnit : 0, last));
                to = std::max(0, std::min(i == endLine ? endUnit : last, last));
            }
            paintBidiRow(painter, row, y, from, to, inSelection && i < endLine);
            currentFont = nullptr;
            y += h;
            continue;
        }

        if (inSelection)
            fillSelection(i, row, y, h);

        if (!currentFont || !(*currentFont == line->font)) {
            painter.setFont(line->font);
            metrics = QFontMetrics(line->font);
            currentFont = &line->font;
        }
        painter.setPen(line->color);
        int x = startX(row);
        const int baseline = y + row->ascent;
        const int imageTop = y + (h - MarkWidth) / 2;
        const QString &text = row->text;
        int offset = 0;
        while (true) {
            const int k = text.indexOf(QLatin1String(" \r"), offset);
            if (k < 0) {
                // Nothing follows the last span, so its advance is not needed.
                if (offset < text.size())
                    paintSpan(painter, x, baseline, row, offset, offset == 0 ? text : text.mid(offset),
                              metrics, false);
                break;
            }
            if (k > offset)
                paintSpan(painter, x, baseline, row, offset, text.mid(offset, k - offset), metrics);
            if (k + 2 < text.size()) {
                if (const QPixmap *image = emoticonImage(text.at(k + 2)); image && !image->isNull())
                    painter.drawPixmap(x, imageTop, *image);
            }
            x += MarkWidth;
            offset = k + 4;
        }
        y += h;
    }
}

// A span painted for the first time is drawn directly; one painted again is
// drawn from static texts prepared then and kept per row and offset, so rows
// that stay in view are not shaped again on every paint.
void MessageView::paintSpan(QPainter &painter, int &x, int baseline, VisualLine *row, int offset,
                            const QString &text, const QFontMetrics &metrics)
{
    paintSpan(painter, x, baseline, row, offset, text, metrics, true);
}

void MessageView::paintSpan(QPainter &painter, int &x, int baseline, VisualLine *row, int offset,
                            const QString &text, const QFontMetrics &metrics, bool needAdvance)
{
    const RealLine *line = row->line;
    auto inside = [&](int j) {
        const int p = row->start + offset + j;
        for (const LinkSpan &link : line->links) {
            if (link.start <= p && p < link.start + link.length)
                return true;
        }
        return false;
    };
    // Runs of characters all inside or all outside links: (start, end, link).
    auto forEachRun = [&](auto &&action) {
        if (line->links.isEmpty()) {
            action(0, int(text.size()), false);
            return;
        }
        int runStart = 0;
        while (runStart < text.size()) {
            const bool link = inside(runStart);
            int runEnd = runStart + 1;
            while (runEnd < text.size() && inside(runEnd) == link)
                ++runEnd;
            action(runStart, runEnd, link);
            runStart = runEnd;
        }
    };
    auto runText = [&](int from, int to) { return from == 0 && to == text.size() ? text : text.mid(from, to - from); };
    auto underline = [&](bool link) {
        painter.save();
        QFont underlined = painter.font();
        underlined.setUnderline(true);
        painter.setFont(underlined);
        painter.setPen(linkColor);
        Q_UNUSED(link);
    };

    const qint64 key = (qint64(row - visualLines.data()) << 24) | offset;
    auto found = paintedSpans.find(key);
    if (found == paintedSpans.end()) {
        if (paintedSpans.size() > PaintedSpanLimit)
            paintedSpans.clear();
        PaintedSpan span;
        int advance = 0;
        forEachRun([&](int from, int to, bool link) {
            const QString run = runText(from, to);
            if (link)
                underline(link);
            painter.drawText(x + advance, baseline, run);
            if (link)
                painter.restore();
            if (needAdvance || to < text.size())
                advance += metrics.horizontalAdvance(run);
        });
        span.advance = needAdvance ? advance : -1;
        paintedSpans.insert(key, span);
        x += advance;
        return;
    }
    PaintedSpan &span = found.value();
    if (!span.prepared) {
        span.advance = 0;
        forEachRun([&](int from, int to, bool link) {
            const QString run = runText(from, to);
            SpanRun prepared;
            prepared.text.setText(run);
            prepared.text.setTextFormat(Qt::PlainText);
            prepared.x = span.advance;
            prepared.link = link;
            span.runs.append(prepared);
            span.advance += metrics.horizontalAdvance(run);
        });
        span.prepared = true;
    }
    const qreal ascent = QFontMetricsF(painter.font()).ascent();
    for (const SpanRun &run : span.runs) {
        if (run.link) {
            underline(true);
            painter.drawStaticText(QPointF(x + run.x, baseline - ascent), run.text);
            painter.restore();
        } else {
            painter.drawStaticText(QPointF(x + run.x, baseline - ascent), run.text);
        }
    }
    x += span.advance;
}

void MessageView::layoutBidiRow(const VisualLine *row, QTextLayout *layout, QList<int> *map) const
{
    const RealLine *line = row->line;
    const QString &text = row->text;
    const int n = text.size();
    QString shown;
    shown.reserve(n);
    map->resize(n + 1);
    QList<QTextLayout::FormatRange> formats;
    const qreal placeholderWidth = QFontMetricsF(line->font).horizontalAdvance(QLatin1Char('*'));
    for (int i = 0; i < n;) {
        if (isMarkAt(text, i)) {
            for (int k = 0; k < 4; ++k)
                (*map)[i + k] = shown.size();
            QTextLayout::FormatRange placeholder;
            placeholder.start = shown.size();
            placeholder.length = 1;
            placeholder.format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            placeholder.format.setFontLetterSpacing(MarkWidth - placeholderWidth);
            placeholder.format.setForeground(Qt::transparent);
            formats.append(placeholder);
            shown += QLatin1Char('*');
            i += 4;
        } else {
            (*map)[i] = shown.size();
            shown += text.at(i);
            ++i;
        }
    }
    (*map)[n] = shown.size();
    for (const LinkSpan &link : line->links) {
        const int from = std::max(link.start - row->start, 0);
        const int to = std::min(link.start + link.length - row->start, n);
        if (from >= to)
            continue;
        QTextLayout::FormatRange range;
        range.start = map->at(from);
        range.length = map->at(to) - range.start;
        range.format.setFontUnderline(true);
        range.format.setForeground(linkColor);
        formats.append(range);
    }
    layout->setText(shown);
    layout->setFont(line->font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(line->rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    layout->setTextOption(option);
    layout->setFormats(formats);
    layout->beginLayout();
    QTextLine textLine = layout->createLine();
    textLine.setLineWidth(1000000);
    textLine.setPosition(QPointF(0, 0));
    layout->endLayout();
}

void MessageView::paintBidiRow(QPainter &painter, VisualLine *row, int y, int selFrom, int selTo,
                               bool lineBreak)
{
    const RealLine *line = row->line;
    QTextLayout layout;
    QList<int> map;
    layoutBidiRow(row, &layout, &map);
    const QTextLine textLine = layout.lineAt(0);
    const int x = startX(row);
    const int h = row->ascent + row->descent;

    if (selFrom >= 0) {
        // The band covers each selected unit where it shows, which for mixed
        // directions can be several pieces of the row.
        const QList<int> starts = unitStarts(row);
        const QString &text = row->text;
        for (int unit = selFrom; unit < selTo; ++unit) {
            const int from = map.at(starts.at(unit));
            const int to = map.at(starts.at(unit + 1));
            if (to <= from)
                continue;
            const bool mark = isMarkAt(text, starts.at(unit));
            qreal left = std::numeric_limits<qreal>::max();
            qreal right = std::numeric_limits<qreal>::lowest();
            for (const QGlyphRun &run : textLine.glyphRuns(from, to - from)) {
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                const QList<QPointF> advances = run.rawFont().advancesForGlyphIndexes(glyphs);
                for (int g = 0; g < positions.size() && g < advances.size(); ++g) {
                    left = std::min(left, positions.at(g).x());
                    right = std::max(right, positions.at(g).x() + (mark ? MarkWidth : advances.at(g).x()));
                }
            }
            if (right > left)
                painter.fillRect(x + qRound(left), y, qRound(right) - qRound(left), h, selectionColor);
        }
        if (lineBreak) {
            const int end = x + qRound(textLine.cursorToX(map.at(row->text.size())));
            painter.fillRect(end, y, 4, h, selectionColor);
        }
    }
    painter.save();
    painter.setFont(line->font);
    painter.setPen(line->color);
    layout.draw(&painter, QPointF(x, y + row->ascent - textLine.ascent()));
    painter.restore();

    const int imageTop = y + (h - MarkWidth) / 2;
    const QString &text = row->text;
    for (int i = 0; i < text.size();) {
        if (!isMarkAt(text, i)) {
            ++i;
            continue;
        }
        const QPixmap *image = emoticonImage(text.at(i + 2));
        if (image && !image->isNull()) {
            const QList<QGlyphRun> runs = textLine.glyphRuns(map.at(i), 1);
            if (!runs.isEmpty() && !runs.first().positions().isEmpty())
                painter.drawPixmap(x + qRound(runs.first().positions().first().x()), imageTop, *image);
        }
        i += 4;
    }
}

void MessageView::paintCodeBlocks(QPainter &painter)
{
    if (topLine < 0 || topLine >= visualLines.size())
        return;
    const int widgetHeight = height();
    int y = 0;
    int runTop = -1;
    QColor runColor;
    auto close = [&](int bottom) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(mixColor(backgroundColor, runColor));
        painter.drawRoundedRect(QRectF(14, runTop, layoutWidth - 20, bottom - runTop), 3, 3,
                                Qt::AbsoluteSize);
        painter.setBrush(linkColor);
        painter.drawRoundedRect(QRectF(14, runTop, 3, bottom - runTop), 1.5, 1.5, Qt::AbsoluteSize);
        painter.restore();
        runTop = -1;
    };
    for (int i = topLine; i < visualLines.size() && y < widgetHeight; ++i) {
        const VisualLine &row = visualLines.at(i);
        if (row.line->code) {
            if (runTop < 0) {
                runTop = y;
                runColor = row.line->color;
            }
        } else if (runTop >= 0) {
            close(y);
        }
        y += row.ascent + row.descent;
    }
    if (runTop >= 0)
        close(y);
}

QRect MessageView::imageRect(VisualLine *row, int y)
{
    return QRect(QPoint(startX(row), y + 4 - row->blockOffset), row->blockSize);
}

QPixmap &MessageView::scaledImage(VisualLine *row)
{
    RealLine *line = row->line;
    const QSize target = row->blockSize;
    if (line->scaled.size() == target && !line->scaled.isNull())
        return line->scaled;
    const QPixmap kept = scaledImages.value(line->image.cacheKey());
    if (line->image.size() == target)
        line->scaled = line->image;
    else if (!kept.isNull() && kept.size() == target)
        line->scaled = kept;
    else
        line->scaled = line->image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return line->scaled;
}

void MessageView::paintImage(QPainter &painter, VisualLine *row, int y)
{
    const RealLine *line = row->line;
    const QRect r = imageRect(row, y);
    painter.drawPixmap(r.topLeft(), scaledImage(row));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QColor frame = line->color;
    frame.setAlphaF(0.25f);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    if (!line->image.hasAlphaChannel())
        painter.drawRect(QRectF(r.left() - 0.5, r.top() - 0.5, r.width() + 1, r.height() + 1));
    if (line->play) {
        const int side = std::min(r.width(), r.height());
        if (side > 20) {
            const qreal d = std::min(side, 48) - 8;
            const int cx = (r.left() + r.right()) / 2;
            const int cy = (r.top() + r.bottom()) / 2;
            const QRectF q(cx - d / 2, cy - d / 2, d, d);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 0, 0, 140));
            painter.drawEllipse(q);
            painter.setBrush(Qt::white);
            const QPointF triangle[3] = {
                QPointF(q.left() + 0.38 * d, q.top() + 0.28 * d),
                QPointF(q.left() + 0.38 * d, q.top() + 0.72 * d),
                QPointF(q.left() + 0.74 * d, q.top() + 0.5 * d),
            };
            painter.drawPolygon(triangle, 3, Qt::OddEvenFill);
        }
    }
    painter.restore();
}

void MessageView::repaintView()
{
    relayout();
}

// ---------------------------------------------------------------------------
// Selection

QString MessageView::markCode(QChar key)
{
    switch (key.unicode()) {
    case ')': return QStringLiteral(":)");
    case 'd': return QStringLiteral(":D");
    case 'o': return QStringLiteral(":O");
    case 'p': return QStringLiteral(":P");
    case ';': return QStringLiteral(";)");
    case '(': return QStringLiteral(":(");
    case 's': return QStringLiteral(":S");
    case '|': return QStringLiteral(":|");
    case '\'': return QStringLiteral(":'(");
    case 'a': return QStringLiteral(":@");
    case '$': return QStringLiteral(":$");
    case '[': return QStringLiteral(":[");
    case '6': return QStringLiteral("(6)");
    case '8': return QStringLiteral("(8)");
    case '@': return QStringLiteral("(@)");
    case '~': return QStringLiteral("(~)");
    case '%': return QStringLiteral("(%)");
    case 'h': return QStringLiteral("(?)");
    case '#': return QStringLiteral("(#)");
    case '^': return QStringLiteral("(^)");
    case '{': return QStringLiteral("({)");
    case '}': return QStringLiteral("(})");
    case '&': return QStringLiteral("(&)");
    case '*': return QStringLiteral("(*)");
    default:
        break;
    }
    if (key >= u'A' && key <= u'Z')
        return QStringLiteral("(%1)").arg(key);
    return QString();
}

// A unit is one character (a surrogate pair counts as one) or one whole mark.
void MessageView::units(VisualLine *row, QList<int> *xs, QList<QString> *texts, QList<int> *starts)
{
    if (xs)
        xs->clear();
    if (texts)
        texts->clear();
    if (starts)
        starts->clear();
    const RealLine *line = row->line;
    const int x0 = startX(row);
    if (!line->rows.isEmpty()) {
        if (xs)
            *xs << x0 << x0 + row->blockSize.width();
        if (texts)
            texts->append(QString());
        if (starts)
            starts->append(-1);
        return;
    }
    const QString &text = row->text;
    const int length = text.size();

    if (line->bidi && xs) {
        // Visual positions of the unit boundaries, for hit tests.
        QTextLayout layout;
        QList<int> map;
        layoutBidiRow(row, &layout, &map);
        const QTextLine textLine = layout.lineAt(0);
        for (int boundary : unitStarts(row))
            xs->append(x0 + qRound(textLine.cursorToX(map.at(boundary))));
        if (texts || starts)
            units(row, nullptr, texts, starts);
        return;
    }

    if (xs)
        xs->append(x0);
    int pos = 0;
    int x = x0;
    const QFontMetrics metrics(line->font);
    while (pos < length) {
        const int k = text.indexOf(QLatin1String(" \r"), pos);
        const int end = k < 0 ? length : k;
        const QString segment = text.mid(pos, end - pos);
        if (!segment.isEmpty()) {
            QTextLayout layout;
            QTextLine textLine;
            if (xs) {
                layout.setText(segment);
                layout.setFont(line->font);
                layout.beginLayout();
                textLine = layout.createLine();
                textLine.setLineWidth(10000000);
                layout.endLayout();
            }
            for (int j = 0; j < segment.size();) {
                const int size = segment.at(j).isHighSurrogate() && j + 1 < segment.size()
                                         && segment.at(j + 1).isLowSurrogate()
                                     ? 2
                                     : 1;
                if (xs)
                    xs->append(x + qRound(textLine.cursorToX(j + size)));
                if (texts)
                    texts->append(segment.mid(j, size));
                if (starts)
                    starts->append(pos + j);
                j += size;
            }
            if (xs)
                x += metrics.horizontalAdvance(segment);
        }
        if (k < 0)
            break;
        x += MarkWidth;
        if (xs)
            xs->append(x);
        if (texts)
            texts->append(k + 2 < length ? markCode(text.at(k + 2)) : QString());
        if (starts)
            starts->append(-1);
        pos = k + 4;
    }
}

QList<int> MessageView::unitStarts(VisualLine *row)
{
    QList<int> boundaries{0};
    if (!row->line->rows.isEmpty()) {
        boundaries.append(row->start);
        return boundaries;
    }
    const QString &text = row->text;
    const int length = text.size();
    int pos = 0;
    while (pos < length) {
        const int k = text.indexOf(QLatin1String(" \r"), pos);
        const int end = k < 0 ? length : k;
        while (pos < end) {
            const bool pair = text.at(pos).isHighSurrogate() && pos + 1 < end
                              && text.at(pos + 1).isLowSurrogate();
            pos += pair ? 2 : 1;
            boundaries.append(pos);
        }
        if (k < 0)
            break;
        pos = std::min(k + 4, length);
        boundaries.append(pos);
    }
    return boundaries;
}

void MessageView::toText(int rowIndex, int boundary, RealLine **line, int *offset)
{
    VisualLine *row = visualLine(rowIndex);
    if (!row) {
        *line = nullptr;
        *offset = 0;
        return;
    }
    const QList<int> b = unitStarts(row);
    const int i = std::max(0, std::min(boundary, int(b.size()) - 1));
    *line = row->line;
    *offset = b.at(i) + row->start;
}

void MessageView::fromText(RealLine *line, int offset, int *row, int *boundary)
{
    *row = -1;
    *boundary = 0;
    const int count = visualLines.size();
    if (count == 0)
        return;
    // The rows of a line are consecutive from its first row.
    int i = line->firstVisual;
    if (i < 0 || i >= count || visualLines.at(i).line != line) {
        i = 0;
        while (i < count && visualLines.at(i).line != line)
            ++i;
        if (i >= count)
            return;
    }
    while (!(offset < visualLines.at(i).start + visualLines.at(i).text.size())
           && i + 1 < count && visualLines.at(i + 1).line == line)
        ++i;
    VisualLine &found = visualLines[i];
    const QList<int> b = unitStarts(&found);
    const int n = b.size() - 1;
    int k = 0;
    while (k < n && !(offset < found.start + b.at(k + 1)))
        ++k;
    *row = i;
    *boundary = k;
}

void MessageView::positionAt(const QPoint &point, int *row, int *boundary)
{
    *row = -1;
    *boundary = 0;
    if (visualLines.isEmpty())
        return;
    if (point.y() < 0) {
        *row = topLine;
        return;
    }
    if (topLine < 0 || topLine >= visualLines.size())
        return;
    int index = topLine;
    int y = 0;
    while (point.y() >= y + visualLines.at(index).ascent + visualLines.at(index).descent
           && index + 1 < visualLines.size()) {
        y += visualLines.at(index).ascent + visualLines.at(index).descent;
        ++index;
    }
    VisualLine *found = &visualLines[index];
    QList<int> xs;
    units(found, &xs, nullptr, nullptr);
    *row = index;
    if (point.y() >= y + found->ascent + found->descent) {
        *boundary = xs.size() - 1;
        return;
    }
    int best = 0;
    for (int i = 1; i < xs.size(); ++i) {
        if (std::abs(xs.at(i) - point.x()) < std::abs(xs.at(best) - point.x()))
            best = i;
    }
    *boundary = best;
}

bool MessageView::hasSelection() const
{
    if (cellSelection)
        return true;
    return selStartLine >= 0 && selEndLine >= 0
           && (selStartLine != selEndLine || selStartUnit != selEndUnit);
}

void MessageView::selectionRange(int *startLine, int *startUnit, int *endLine, int *endUnit) const
{
    *startLine = *startUnit = *endLine = *endUnit = -1;
    if (selStartLine < 0 || selEndLine < 0
        || (selStartLine == selEndLine && selStartUnit == selEndUnit))
        return;
    const bool forward = selStartLine < selEndLine
                         || (selStartLine == selEndLine && selStartUnit <= selEndUnit);
    *startLine = forward ? selStartLine : selEndLine;
    *startUnit = forward ? selStartUnit : selEndUnit;
    *endLine = forward ? selEndLine : selStartLine;
    *endUnit = forward ? selEndUnit : selStartUnit;
}

void MessageView::clearSelection()
{
    const bool had = hasSelection();
    selStartLine = selStartUnit = selEndLine = selEndUnit = -1;
    selecting = false;
    cellTable = nullptr;
    cellSelection = false;
    if (had)
        Q_EMIT copyAvailable(false);
}

void MessageView::selectAll()
{
    if (visualLines.isEmpty())
        return;
    const int last = visualLines.size() - 1;
    const int n = unitStarts(&visualLines[last]).size() - 1;
    cellTable = nullptr;
    cellSelection = false;
    selStartLine = 0;
    selStartUnit = 0;
    selEndLine = last;
    selEndUnit = n;
    Q_EMIT copyAvailable(last > 0 || n > 0);
    update();
}

QString MessageView::unitText(VisualLine *row, int from, int to)
{
    const QList<int> b = unitStarts(row);
    const int n = int(b.size()) - 1;
    from = std::max(from, 0);
    to = std::min(to, n);
    if (from >= to)
        return QString();
    const QString &text = row->text;
    const int end = b.at(to);
    QString piece;
    piece.reserve(end - b.at(from));
    for (int i = b.at(from); i < end;) {
        if (i + 1 < text.size() && text.at(i) == u' ' && text.at(i + 1) == u'\r') {
            if (i + 2 < text.size())
                piece += markCode(text.at(i + 2));
            i += 4;
        } else {
            piece += text.at(i);
            ++i;
        }
    }
    return piece;
}

QString MessageView::tableHtml(const RealLine *line, int left, int right, int top, int bottom)
{
    const int columns = line->aligns.size();
    const bool header = left == 0 && right == columns - 1;
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">");
    for (int i = 0; i < line->rows.size(); ++i) {
        if (!((header && i == 0) || (i >= top && i <= bottom)))
            continue;
        html += QLatin1String("<tr>");
        const QString tag = i == 0 ? QStringLiteral("th") : QStringLiteral("td");
        for (int c = left; c <= right; ++c) {
            const Qt::Alignment align = line->aligns.value(c, Qt::AlignLeft);
            const QString name = align & Qt::AlignHCenter ? QStringLiteral("center")
                                 : align & Qt::AlignRight ? QStringLiteral("right")
                                                          : QStringLiteral("left");
            html += QStringLiteral("<%1 align=\"%2\">%3</%1>")
                        .arg(tag, name, line->rows.at(i).value(c).toHtmlEscaped());
        }
        html += QLatin1String("</tr>");
    }
    html += QLatin1String("</table>");
    return html;
}

bool MessageView::selectionContents(QString *text, QString *html)
{
    if (cellSelection && cellTable) {
        const int left = std::min(cellAnchor.x(), cellCurrent.x());
        const int right = std::max(cellAnchor.x(), cellCurrent.x());
        const int top = std::min(cellAnchor.y(), cellCurrent.y());
        const int bottom = std::max(cellAnchor.y(), cellCurrent.y());
        QStringList rows;
        for (int r = top; r <= bottom; ++r) {
            QStringList cells;
            for (int c = left; c <= right; ++c)
                cells << cellTable->rows.value(r).value(c);
            rows << cells.join(QLatin1Char('\t'));
        }
        *text += rows.join(QLatin1Char('\n'));
        if (right > left || bottom > top) {
            *html += tableHtml(cellTable, left, right, top, bottom);
            return true;
        }
        return false;
    }

    int sl, su, el, eu;
    selectionRange(&sl, &su, &el, &eu);
    const int count = visualLines.size();
    if (sl < 0 || sl >= count)
        return false;
    su = std::max(su, 0);
    bool rich = false;
    for (int k = sl; k <= el && k < count; ++k) {
        VisualLine *row = &visualLines[k];
        RealLine *line = row->line;
        if (!line->rows.isEmpty()) {
            int first, last;
            if ((k == sl || visualLines.at(k - 1).line != line) && selectedRows(line, &first, &last)) {
                const QStringList source = line->text.split(QLatin1Char('\n'));
                QStringList out = source.mid(0, 2);
                for (int r = std::max(first, 1); r <= last; ++r)
                    out << source.value(r + 1);
                *text += out.join(QLatin1Char('\n'));
                *html += tableHtml(line, 0, int(line->aligns.size()) - 1, first, last);
                rich = true;
            }
        } else {
            const QString piece = unitText(row, k == sl ? su : 0,
                                           k == el ? eu : std::numeric_limits<int>::max());
            *text += piece;
            *html += piece.toHtmlEscaped();
        }
        if (k < el && k + 1 < count && visualLines.at(k + 1).line != line) {
            *text += QLatin1Char('\n');
            *html += QLatin1String("<br>");
        }
    }
    return rich;
}

void MessageView::putOnClipboard(QClipboard::Mode mode)
{
    QString text;
    QString html;
    const bool rich = selectionContents(&text, &html);
    auto *mime = new QMimeData;
    mime->setText(text);
    if (rich)
        mime->setHtml(html);
    QGuiApplication::clipboard()->setMimeData(mime, mode);
}

void MessageView::copy()
{
    if (hasSelection())
        putOnClipboard(QClipboard::Clipboard);
}

QString MessageView::selectedText()
{
    QString text;
    QString html;
    selectionContents(&text, &html);
    return text;
}

// ---------------------------------------------------------------------------
// Mouse, keys and menus

QString MessageView::linkAt(const QPoint &point)
{
    VisualLine *row = lineAt(point.y());
    if (!row || row->line->links.isEmpty())
        return QString();
    QList<int> xs;
    QList<int> starts;
    units(row, &xs, nullptr, &starts);
    if (xs.size() < 2)
        return QString();
    int unit = -1;
    for (int i = 0; i + 1 < xs.size(); ++i) {
        if (xs.at(i) <= point.x() && point.x() < xs.at(i + 1)) {
            unit = i;
            break;
        }
    }
    if (unit < 0 || unit >= starts.size() || starts.at(unit) < 0)
        return QString();
    const int offset = starts.at(unit) + row->start;
    for (const LinkSpan &link : row->line->links) {
        if (link.start <= offset && offset < link.start + link.length)
            return row->line->text.mid(link.start, link.length);
    }
    return QString();
}

QString MessageView::imageAt(const QPoint &point, QPoint *at)
{
    if (topLine < 0 || topLine >= visualLines.size())
        return QString();
    const int widgetHeight = height();
    int y = 0;
    for (int i = topLine; i < visualLines.size() && y <= widgetHeight; ++i) {
        VisualLine *row = &visualLines[i];
        const int h = row->ascent + row->descent;
        if (point.y() >= y && point.y() < y + h) {
            const RealLine *line = row->line;
            if (line->image.isNull())
                return QString();
            const QRect r = imageRect(row, y);
            if (!r.contains(point))
                return QString();
            if (at) {
                at->setX(int(qint64(point.x() - r.left()) * line->image.width() / std::max(r.width(), 1)));
                at->setY(int(qint64(line->image.height()) * (point.y() - r.top()) / std::max(r.height(), 1)));
            }
            return line->imageKey;
        }
        y += h;
    }
    return QString();
}

qint64 MessageView::messageIdAt(QPoint point)
{
    const VisualLine *row = lineAt(point.y());
    return row ? row->line->messageId : 0;
}

QUrl MessageView::webUrl(const QString &link)
{
    QString address = link;
    if (address.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        address.prepend(QLatin1String("http://"));
    const QUrl url(address, QUrl::TolerantMode);
    const QString scheme = url.scheme();
    if (!url.isValid()
        || (scheme.compare(QLatin1String("http"), Qt::CaseInsensitive) != 0
            && scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) != 0))
        return QUrl();
    return url;
}

void MessageView::openLink(const QString &link)
{
    const QUrl url = webUrl(link);
    if (!url.isEmpty())
        QDesktopServices::openUrl(url);
}

QMenu *MessageView::contextMenu(int y)
{
    auto *menu = new QMenu(this);
    QAction *copyAction = menu->addAction(tr("&Copy"), this, &MessageView::copy);
    copyAction->setEnabled(hasSelection());
    menu->addAction(tr("Select &All"), this, &MessageView::selectAll);
    if (const VisualLine *row = lineAt(y); row && row->line->messageId != 0) {
        const qint64 id = row->line->messageId;
        menu->addSeparator();
        menu->addAction(tr("&Delete Message..."), this, [this, id] { Q_EMIT deleteRequested(id); });
    }
    return menu;
}

bool MessageView::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto *help = static_cast<QHelpEvent *>(event);
    QString text = linkAt(help->pos());
    if (text.isEmpty()) {
        if (const VisualLine *row = lineAt(help->pos().y()))
            text = row->line->tooltip;
    }
    if (!text.isEmpty())
        QToolTip::showText(help->globalPos(), text, this);
    else
        QToolTip::showText(help->globalPos(), QString());
    return true;
}

void MessageView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const bool had = hasSelection();
    const QPoint p = event->position().toPoint();
    positionAt(p, &selStartLine, &selStartUnit);
    selEndLine = selStartLine;
    selEndUnit = selStartUnit;
    selecting = selStartLine >= 0;
    pressPos = p;
    cellSelection = false;
    RealLine *table = nullptr;
    QPoint cell;
    if (cellAt(p, &table, &cell)) {
        cellTable = table;
        cellAnchor = cell;
    } else {
        cellTable = nullptr;
    }
    cellCurrent = cellAnchor;
    if (had)
        Q_EMIT copyAvailable(false);
    update();
}

void MessageView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (!selecting) {
        const bool over = !linkAt(p).isEmpty() || !imageAt(p, nullptr).isEmpty();
        if (over != overLink) {
            overLink = over;
            if (over)
                setCursor(Qt::PointingHandCursor);
            else
                setCursor(iBeamCursor());
        }
        return;
    }

    if (!scrollBarHidden) {
        if (p.y() < 0)
            scrollBar->setValue(scrollBar->value() - 1);
        else if (p.y() > height())
            scrollBar->setValue(scrollBar->value() + 1);
    }
    const bool had = hasSelection();
    auto textRule = [&] {
        const bool now = selStartLine >= 0 && selEndLine >= 0
                         && (selStartLine != selEndLine || selStartUnit != selEndUnit);
        if (now != had)
            Q_EMIT copyAvailable(now);
    };

    RealLine *table = nullptr;
    QPoint cell;
    if (cellTable && cellAt(p, &table, &cell) && table == cellTable) {
        selEndLine = selStartLine;
        selEndUnit = selStartUnit;
        cellCurrent = cell;
        if ((p - pressPos).manhattanLength() < QApplication::startDragDistance()) {
            if (cellSelection) {
                if (!had)
                    Q_EMIT copyAvailable(true);
            } else {
                textRule();
            }
        } else {
            cellSelection = true;
            if (!had)
                Q_EMIT copyAvailable(true);
        }
        update();
        return;
    }

    int line = -1;
    int unit = 0;
    positionAt(p, &line, &unit);
    if (line < 0)
        return;
    cellSelection = false;
    selEndLine = line;
    selEndUnit = unit;
    textRule();
    update();
}

void MessageView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !selecting) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    selecting = false;
    const QPoint p = event->position().toPoint();
    const bool textSelection = selStartLine >= 0 && selEndLine >= 0
                               && (selStartLine != selEndLine || selStartUnit != selEndUnit);
    if (!cellSelection && !textSelection) {
        QPoint at;
        const QString key = imageAt(p, &at);
        if (!key.isEmpty()) {
            Q_EMIT imageClicked(key, at);
            return;
        }
        const QString link = linkAt(p);
        if (!link.isEmpty())
            openLink(link);
        return;
    }
    if (QGuiApplication::clipboard()->supportsSelection())
        putOnClipboard(QClipboard::Selection);
}

void MessageView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    const QPoint p = event->position().toPoint();
    int line = -1;
    int unit = 0;
    positionAt(p, &line, &unit);
    VisualLine *row = visualLine(line);
    if (!row)
        return;

    RealLine *table = nullptr;
    QPoint cell;
    if (cellAt(p, &table, &cell) && cell.y() > 0) {
        selStartLine = selEndLine = line;
        selStartUnit = selEndUnit = unit;
        cellTable = table;
        cellAnchor = cellCurrent = cell;
        cellSelection = true;
    } else if (!row->line->rows.isEmpty()) {
        RealLine *whole = row->line;
        cellTable = nullptr;
        cellSelection = false;
        selStartLine = whole->firstVisual;
        selStartUnit = 0;
        selEndLine = whole->firstVisual + linesOf(whole) - 1;
        selEndUnit = 1;
    } else {
        QList<QString> texts;
        units(row, nullptr, &texts, nullptr);
        const int n = texts.size();
        auto isWord = [&](int i) { return !texts.at(i).trimmed().isEmpty(); };
        const int k = std::min(unit, n);
        int c = k;
        if (!(k < n && isWord(k)) && k >= 1 && isWord(k - 1))
            c = k - 1;
        int s = c;
        while (s > 0 && isWord(s - 1))
            --s;
        int e = c;
        while (e < n && isWord(e))
            ++e;
        if (e <= s)
            return;
        cellTable = nullptr;
        cellSelection = false;
        selStartLine = selEndLine = line;
        selStartUnit = s;
        selEndUnit = e;
    }
    selecting = false;
    Q_EMIT copyAvailable(true);
    if (QGuiApplication::clipboard()->supportsSelection())
        putOnClipboard(QClipboard::Selection);
    update();
}

void MessageView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        if (hasSelection())
            putOnClipboard(QClipboard::Clipboard);
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MessageView::contextMenuEvent(QContextMenuEvent *event)
{
    QPointer<MessageView> self(this);
    QPointer<QMenu> menu = contextMenu(event->pos().y());
    menu->exec(event->globalPos());
    // The view, and the menu with it, may be gone once the menu returns.
    if (!self)
        return;
    delete menu.data();
}

// ---------------------------------------------------------------------------
// Scrolling

bool MessageView::atEnd() const
{
    return scrollBarHidden || scrollBar->value() >= scrollBar->maximum();
}

int MessageView::scrollValue() const
{
    return scrollBar->value();
}

void MessageView::setScrollValue(int index)
{
    if (!scrollBarHidden)
        scrollBar->setValue(std::min(index, scrollBar->maximum()));
    update();
}

void MessageView::scrollToEnd()
{
    if (!scrollBarHidden)
        scrollBar->setValue(scrollBar->maximum());
    update();
}

void MessageView::freezeScroll(bool frozen)
{
    scrollFrozen = frozen;
    if (frozen)
        return;
    setScroll();
    fitWidth();
    topLine = scrollBar->value();
    update();
}

void MessageView::followDrag()
{
    if (draggingHandle)
        scrollBar->setValue(dragValue());
}

void MessageView::setScroll()
{
    if (scrollFrozen)
        return;
    const int h = height();
    if (contentHeight <= h) {
        if (!scrollBarHidden)
            scrollBar->hide();
        scrollBarHidden = true;
        scrollBar->setRange(0, 0);
        topLine = 0;
        return;
    }
    if (scrollBarHidden)
        scrollBar->show();
    scrollBarHidden = false;
    int maximum = 1;
    const int count = visualLines.size();
    if (count >= 2) {
        int lo = 1;
        int hi = count;
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (contentHeight - visualLines.at(mid).y >= h)
                lo = mid + 1;
            else
                hi = mid;
        }
        maximum = lo;
    }
    scrollBar->setMaximum(maximum);
    const int barWidth = scrollBar->sizeHint().width();
    scrollBar->setGeometry(width() - barWidth, 0, barWidth, h);
}

void MessageView::scrollChange(int value)
{
    topLine = value;
    update();
    Q_EMIT scrolled(atEnd());
    if (value == 0 && !scrollBarHidden)
        Q_EMIT reachedTop();
}

void MessageView::relayout()
{
    if (scrollFrozen)
        return;
    const Anchor anchor = topAnchor();
    setScroll();
    fitWidth();
    restoreAnchor(anchor);
    update();
}

void MessageView::resizeEvent(QResizeEvent *)
{
    relayout();
}

MessageView::Anchor MessageView::topAnchor() const
{
    Anchor anchor;
    anchor.wasAtEnd = atEnd();
    const int v = scrollBar->value();
    if (v < 0 || v >= visualLines.size() || anchor.wasAtEnd)
        return anchor;
    const VisualLine &row = visualLines.at(v);
    anchor.line = row.line;
    if (row.line->image.isNull() && row.line->rows.isEmpty()) {
        anchor.offset = row.start;
    } else {
        anchor.row = v - row.line->firstVisual;
        anchor.rowCount = linesOf(row.line);
    }
    return anchor;
}

void MessageView::restoreAnchor(const Anchor &anchor)
{
    if (scrollBarHidden)
        return;
    if (anchor.wasAtEnd || !anchor.line) {
        scrollBar->setValue(scrollBar->maximum());
        return;
    }
    const RealLine *line = anchor.line;
    const int a = line->firstVisual;
    const int m = linesOf(line);
    int target;
    if (!line->image.isNull() || !line->rows.isEmpty()) {
        target = a + std::min(m - 1, (m * anchor.row + anchor.rowCount / 2) / anchor.rowCount);
    } else {
        target = a;
        for (int i = a; i < a + m && i < visualLines.size(); ++i) {
            if (visualLines.at(i).line == line && visualLines.at(i).start <= anchor.offset)
                target = i;
        }
    }
    scrollBar->setValue(std::min(target, scrollBar->maximum()));
    topLine = scrollBar->value();
}

QRect MessageView::scrollBarPart(QStyle::SubControl part) const
{
    QStyleOptionSlider option;
    option.initFrom(scrollBar);
    option.orientation = Qt::Vertical;
    option.minimum = scrollBar->minimum();
    option.maximum = scrollBar->maximum();
    option.sliderPosition = scrollBar->value();
    option.sliderValue = scrollBar->value();
    option.pageStep = scrollBar->pageStep();
    option.singleStep = scrollBar->singleStep();
    option.upsideDown = false;
    return scrollBar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, scrollBar);
}

QRect MessageView::handleRect() const
{
    return scrollBarPart(QStyle::SC_ScrollBarSlider);
}

int MessageView::handleTravel() const
{
    const QRect groove = scrollBarPart(QStyle::SC_ScrollBarGroove);
    return std::max(groove.height() - handleRect().height(), 1);
}

int MessageView::dragValue() const
{
    const QRect groove = scrollBarPart(QStyle::SC_ScrollBarGroove);
    const int minimum = scrollBar->minimum();
    const int maximum = scrollBar->maximum();
    const int handle = handleRect().height();
    const double value = minimum
                         + double(maximum - minimum) * double(dragY - groove.top() - handle / 2)
                               / double(handleTravel());
    const long long rounded = std::llround(value);
    return int(std::clamp<long long>(rounded, minimum, maximum));
}

bool MessageView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != scrollBar)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton
            && handleRect().contains(mouse->position().toPoint())) {
            draggingHandle = true;
            dragY = int(mouse->position().y());
            scrollBar->setSliderDown(true);
            scrollBar->setValue(dragValue());
            return true;
        }
        break;
    }
    case QEvent::MouseMove:
        if (draggingHandle) {
            dragY = int(static_cast<QMouseEvent *>(event)->position().y());
            scrollBar->setValue(dragValue());
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (draggingHandle) {
            draggingHandle = false;
            scrollBar->setSliderDown(false);
            return true;
        }
        break;
    case QEvent::Enter:
        setCursor(arrowCursor());
        break;
    case QEvent::Leave:
        setCursor(iBeamCursor());
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void MessageView::wheelEvent(QWheelEvent *event)
{
    const int total = wheelRemainder + event->angleDelta().y();
    const int steps = total / 40;
    wheelRemainder = total - 40 * steps;
    if (total >= 40) {
        if (scrollBarHidden || scrollBar->value() == 0)
            Q_EMIT reachedTop();
        if (!scrollBarHidden)
            scrollBar->setValue(scrollBar->value() - steps);
    } else if (total <= -40) {
        if (!scrollBarHidden)
            scrollBar->setValue(scrollBar->value() - steps);
    }
    event->accept();
}
