// Measures MessageView against QTextBrowser given the same conversation as
// HTML: appending and laying out, relayout after a width change, painting a
// page, scrolling both by the same pixel distance, and memory, also of a
// conversation of tables at one and two device pixels per pixel. Every such
// figure is printed with our ratio to QTextBrowser. Long lines and the
// elision of TextPoints print how their cost grows with the text's length.
// With --smoke only small sizes run; --sizes=N,M,... chooses the
// conversation sizes, --no-memory skips the memory figures and --scroll-only
// measures appending and scrolling only.

#include "BenchSupport.h"
#include "richtext/Emoticons.h"
#include "richtext/MessageView.h"
#include "richtext/TextPoints.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QWindow>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

// The view keeps its rows to itself; the benchmark reads their tops as the
// tests' probe does, to scroll both widgets by the same pixel distance.
class MessageViewProbe
{
public:
    // Gives a row's top as a pixel offset within the whole history. scrollView only takes
    // differences of two tops, so the origin of y does not matter, but row has to be an existing
    // index.
    static int rowTop(const MessageView &view, int row) { return view.visualLines.at(row).y; }
};

namespace {

// Both widgets get this size, so they wrap and paint comparable pages. NarrowWidth is the width
// they are resized to for the relayout figures, and ViewWidth the one they return to afterwards.
const int ViewWidth = 800;
const int ViewHeight = 600;
const int NarrowWidth = 600;

// One line of a message as the conversation window inserts it.
struct Line
{
    // The type decides both how fillView inserts the line and which HTML htmlMessages writes for
    // it. A new type needs a case in both switches, or the two widgets no longer show the same
    // conversation.
    enum Type { Header, Body, Date, Code, Image } type = Body;
    QString text;
};

// The lines in display order. Their position matters: fillView tells the view which line is the
// last of the message, and htmlMessages joins them into one string.
struct Message
{
    std::vector<Line> lines;
};

// The arrays from here on feed conversation, which draws an index modulo the array size. Adding or
// removing an entry therefore changes the generated text, and figures taken before and after are
// no longer for the same input. This array also fills the Note column of the tables.
const char *const words[] = {
    "the", "a", "and", "to", "of", "I", "you", "it", "is", "that", "we", "for", "on", "was", "with",
    "he", "she", "they", "this", "have", "are", "be", "at", "or", "not", "but", "what", "all", "were",
    "when", "there", "can", "an", "your", "which", "their", "said", "if", "do", "will", "each",
    "about", "how", "up", "out", "them", "then", "many", "some", "so", "these", "would", "other",
    "into", "has", "more", "her", "two", "like", "him", "see", "time", "could", "no", "make", "than",
    "first", "been", "its", "who", "now", "people", "my", "made", "over", "did", "down", "only",
    "way", "find", "use", "may", "water", "long", "little", "very", "after", "words", "called",
    "just", "where", "most", "know", "tonight", "meeting", "tomorrow", "weekend", "photos",
    "awesome", "really", "thanks", "maybe", "later", "coffee", "dinner", "project", "deadline",
    "release", "build", "server", "bug", "fixed", "pushed", "review", "lunch", "train", "late",
};
const char *const names[] = {"Alice", "Bob", "Carmen", "Dmitri", "Eun-ji", "Farid"};
const char *const codes[] = {":)", ":D", ";)", ":(", ":P", "(L)", "(Y)", "(H)", ":-O", "(F)", "(?)", ":'("};
const char *const emojis[] = {"\U0001F642", "\U0001F603", "\u2764\uFE0F", "\U0001F44D", "\U0001F602", "\U0001F680"};
const char *const foreign[] = {
    "שלום לכולם, מה שלומכם היום?",
    "مرحبا بكم جميعا في هذه المحادثة",
    "Привет всем, как дела сегодня?",
    "今天的会议改到下午三点，请大家准时参加",
    "これは日本語のメッセージです",
};
const char *const codeLines[] = {
    "for (int i = 0; i < count; ++i) {", "    total += values[i] * weight(i);", "}",
    "if (!file.open(QIODevice::ReadOnly)) return false;", "const auto result = compute(x, y);",
    "std::sort(items.begin(), items.end());", "return QString::number(total);",
};

// A conversation of realistic messages: short and long lines, emoticon codes
// and emojis, links, a little foreign script, code blocks, date lines and a
// few pictures. The same seed gives the same conversation.
std::vector<Message> conversation(int count)
{
    // The standard fixes the output of mt19937 for a given seed, and the plain modulo below keeps
    // the draws independent of the library, which a standard distribution would not. This matters
    // across processes too: the two memory children each build the conversation for themselves and
    // must get the same one.
    std::mt19937 random(20240611u);
    // Gives a number from 0 to n - 1, so n must be above zero. Each call advances the shared
    // generator, so an extra or reordered call changes the text that follows it.
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    auto sentence = [&](int wordCount) {
        QString text;
        for (int i = 0; i < wordCount; ++i) {
            if (i)
                text += QLatin1Char(' ');
            text += QLatin1String(words[pick(int(std::size(words)))]);
            // One draw per word decides what follows it, with the limits read cumulatively: 0 to 3
            // adds an emoticon code (4 %), 4 and 5 an emoji (2 %), 6 a link (1 %), 7 a comma (1
            // %), and the rest nothing. A sentence of 100 words thus has about four codes and one
            // link.
            const int extra = pick(100);
            if (extra < 4)
                text += QStringLiteral(" ") + QLatin1String(codes[pick(int(std::size(codes)))]);
            else if (extra < 6)
                text += QStringLiteral(" ") + QString::fromUtf8(emojis[pick(int(std::size(emojis)))]);
            else if (extra < 7)
                text += QStringLiteral(" https://example.com/item/%1?ref=chat").arg(pick(100000));
            else if (extra < 8)
                text += QLatin1Char(',');
        }
        return text;
    };
    std::vector<Message> messages;
    messages.reserve(count);
    for (int m = 0; m < count; ++m) {
        Message message;
        // A date line opens every 200th message, starting with the first. The day wraps after 28:
        // message 5400 gives 1 + 27 % 28 = 28, and message 5600 gives 1 + 28 % 28 = 1 again.
        if (m % 200 == 0)
            message.lines.push_back({Line::Date, QStringLiteral("Monday, %1 June 2024").arg(1 + m / 200 % 28)});
        message.lines.push_back({Line::Header, QLatin1String(names[pick(int(std::size(names)))]) + QStringLiteral(" says:")});
        // Thousandths, again with cumulative limits: below 5 a picture (0.5 %), below 25 a code
        // block (2 %), below 35 a very long line (1 %), below 85 a foreign line (5 %), otherwise
        // ordinary text (91.5 %). Every branch adds at least one line after the header, which the
        // row count check in main relies on.
        const int kind = pick(1000);
        if (kind < 5) {
            message.lines.push_back({Line::Image, QStringLiteral("[photo]")});
        } else if (kind < 25) {
            message.lines.push_back({Line::Body, sentence(4) + QLatin1Char(':')});
            // Between 3 and 8 lines of code, drawn independently, so the same line may come up
            // twice in a block.
            const int n = 3 + pick(6);
            for (int i = 0; i < n; ++i)
                message.lines.push_back({Line::Code, QLatin1String(codeLines[pick(int(std::size(codeLines)))])});
        } else if (kind < 35) {
            message.lines.push_back({Line::Body, sentence(80 + pick(200))});
        } else if (kind < 85) {
            message.lines.push_back({Line::Body, QString::fromUtf8(foreign[pick(int(std::size(foreign)))])});
        } else {
            // Four messages in five have one body line. The others draw again and get 1 + 1 + 0 =
            // 2 or 1 + 1 + 1 = 3.
            const int bodyLines = 1 + (pick(100) < 20 ? 1 + pick(2) : 0);
            for (int i = 0; i < bodyLines; ++i) {
                // Three lines in four are short, with 2 to 13 words; the rest have 15 to 54,
                // enough to wrap over several rows at ViewWidth.
                const int length = pick(100) < 75 ? 2 + pick(12) : 15 + pick(40);
                message.lines.push_back({Line::Body, sentence(length)});
            }
        }
        messages.push_back(std::move(message));
    }
    return messages;
}

QPixmap picture()
{
    // A new QImage has undefined contents, so the gradient has to cover the full rectangle. The
    // painter is ended before the image is converted, while nothing is drawing on it any more.
    QImage image(480, 320, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 480, 320);
    gradient.setColorAt(0, QColor(40, 90, 160));
    gradient.setColorAt(1, QColor(230, 180, 60));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    return QPixmap::fromImage(image);
}

QFont conversationFont()
{
    // Shared by the view, the browser and the page height computed in scrollThroughView. With
    // different fonts the widgets would wrap at different places and the ratios would compare
    // unequal amounts of work.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(11);
    return font;
}

// ---- MessageView

void fillView(MessageView &view, const std::vector<Message> &messages, const QPixmap &image)
{
    // Body and code lines set no colour of their own, so the date and header cases must put black
    // back after their insertion. The grey is the one htmlMessages writes as #5a5a5a, since 0x5a
    // is 90.
    const QColor black(0, 0, 0);
    const QColor grey(90, 90, 90);
    for (const Message &message : messages) {
        for (size_t i = 0; i < message.lines.size(); ++i) {
            const Line &line = message.lines[i];
            // Marks the line that ends its message, passed to the view with the insertion. A date
            // line passes true regardless of its position, because it stands on its own before the
            // header.
            const bool last = i + 1 == message.lines.size();
            switch (line.type) {
            case Line::Date:
                view.setColor(grey);
                view.insertText(line.text, 2, true, QString());
                view.setColor(black);
                break;
            case Line::Header:
                view.setColor(grey);
                view.insertText(line.text, 0, last, QStringLiteral("12:34"));
                view.setColor(black);
                break;
            case Line::Body:
                view.insertText(line.text, 1, last, QStringLiteral("12:34"));
                break;
            case Line::Code:
                // The mode is a switch on the view, not an argument, so it is turned on for this
                // one insertion and off again. Left on, it would still be set when the next
                // message is inserted.
                view.codeMode = true;
                view.insertText(line.text, 1, last, QStringLiteral("12:34"));
                view.codeMode = false;
                break;
            case Line::Image:
                // The same pixmap goes in for every picture, just as the browser's HTML refers to
                // the single resource media:1. Neither side is charged for decoding or scaling
                // different images.
                view.insertImage(image, line.text, QStringLiteral("media"), false, last, QStringLiteral("12:34"));
                break;
            }
        }
    }
}

// ---- QTextBrowser

QString htmlOf(const QString &text, bool code)
{
    // Code is only escaped: a character pair in it that looks like an emoticon has to stay text,
    // and links are not sought in it.
    if (code)
        return text.toHtmlEscaped();
    // Emoticons become images and links anchors, as the view shows them.
    const QString image = MessageView::textImage(text);
    // Static, so the pattern is set up once and not again for every line of the conversation. A
    // link runs to the next white space.
    static const QRegularExpression linkPattern(QStringLiteral("(?:https?://|www\\.)[^\\s]+"),
                                                QRegularExpression::CaseInsensitiveOption);
    QString html;
    int last = 0;
    // Appends a stretch without links to html. A mark takes four units of the string, of which the
    // third is the key of its picture: for a mark at 5 the key is read at 7 and copying goes on at
    // 9. The name built from the key must match the one prepareBrowser registers.
    auto plain = [&](const QString &piece) {
        for (int i = 0; i < piece.size();) {
            if (Emoticons::isMarkAt(piece, i)) {
                html += QStringLiteral(" <img src=\"emo:%1\" width=\"19\" height=\"19\"> ")
                            .arg(piece.at(i + 2).unicode());
                i += 4;
            } else {
                const QChar c = piece.at(i);
                if (c == u'<')
                    html += QStringLiteral("&lt;");
                else if (c == u'>')
                    html += QStringLiteral("&gt;");
                else if (c == u'&')
                    html += QStringLiteral("&amp;");
                else
                    html += c;
                ++i;
            }
        }
    };
    // The matches are sought in the converted string, so their offsets apply to image and not to
    // text. With a link from 4 to 30, units 0 to 3 go through plain, the link becomes an anchor,
    // last becomes 30, and the call after the loop adds the remainder. Without any link that last
    // call handles the entire line.
    QRegularExpressionMatchIterator it = linkPattern.globalMatch(image);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        plain(image.mid(last, match.capturedStart() - last));
        html += QStringLiteral("<a href=\"%1\">%1</a>").arg(match.captured().toHtmlEscaped());
        last = match.capturedEnd();
    }
    plain(image.mid(last));
    return html;
}

QStringList htmlMessages(const std::vector<Message> &messages)
{
    // One string per message, so that fillBrowser can give each its own block. The caller in main
    // builds the list before starting the timer: the browser's figure includes parsing the HTML
    // but not composing it.
    QStringList out;
    out.reserve(int(messages.size()));
    for (const Message &message : messages) {
        QString html;
        for (const Line &line : message.lines) {
            switch (line.type) {
            case Line::Date:
                html += QStringLiteral("<p align=\"center\" style=\"margin:0;color:#5a5a5a\">%1</p>").arg(htmlOf(line.text, false));
                break;
            case Line::Header:
                html += QStringLiteral("<p style=\"margin:0;color:#5a5a5a\">%1</p>").arg(htmlOf(line.text, false));
                break;
            case Line::Body:
                html += QStringLiteral("<p style=\"margin:0 0 0 13px\">%1</p>").arg(htmlOf(line.text, false));
                break;
            case Line::Code:
                html += QStringLiteral("<pre style=\"margin:0 0 0 17px;background-color:#eeeeee\">%1</pre>")
                            .arg(htmlOf(line.text, true));
                break;
            case Line::Image:
                html += QStringLiteral("<p style=\"margin:0 0 0 13px\"><img src=\"media:1\"></p>");
                break;
            }
        }
        out << html;
    }
    return out;
}

void prepareBrowser(QTextBrowser &browser, const QPixmap &image)
{
    browser.setFont(conversationFont());
    browser.document()->setDefaultFont(conversationFont());
    // The resource names here have to agree with the image sources written by htmlOf and
    // htmlMessages. They are registered before the conversation is inserted, so the layout finds
    // the pictures in the document and need not look for them elsewhere.
    browser.document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("media:1")), image.toImage());
    for (const Emoticons::Row &row : Emoticons::table()) {
        browser.document()->addResource(QTextDocument::ImageResource,
                                        QUrl(QStringLiteral("emo:%1").arg(row.key.unicode())),
                                        Emoticons::image(row.key).toImage());
    }
}

// Lays the whole document out, as far as its last block.
void finishLayout(QTextBrowser &browser)
{
    QTextDocument *document = browser.document();
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    // QTextDocument lays out lazily and may leave the far end for later. Asking for the last
    // block's rectangle forces the work up to there, so a timer stopped after this call has not
    // missed a part of it.
    layout->blockBoundingRect(document->lastBlock());
    layout->documentSize();
}

// Lets the browser take the laid out size into its scroll bar, which it does
// on a timer (not part of any figure).
void settleScrollBar(QTextBrowser &browser)
{
    const int height = int(browser.document()->documentLayout()->documentSize().height());
    QElapsedTimer waited;
    waited.start();
    // Maximum plus viewport height is the content height the bar knows of, with two pixels allowed
    // for rounding. For a document of 10000 and a viewport of 598 the wait ends once the maximum
    // reaches 9400. A document shorter than the viewport passes at once, and the one-second limit
    // keeps a bar that never gets there from hanging the run.
    while (browser.verticalScrollBar()->maximum() + browser.viewport()->height() < height - 2
           && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Each message becomes a block of its own at the end of the document. The
// insertions share one edit block, so the document is laid out once at the
// end: the quickest way QTextBrowser takes a conversation (appending message
// by message with QTextEdit::append grows quadratically with this content).
void fillBrowser(QTextBrowser &browser, const QStringList &html)
{
    QTextCursor cursor(browser.document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    // A new document already has one empty block, which the first message uses. Inserting a block
    // before it as well would leave an empty paragraph at the top.
    bool first = browser.document()->isEmpty();
    for (const QString &message : html) {
        if (!first)
            cursor.insertBlock();
        first = false;
        cursor.insertHtml(message);
    }
    cursor.endEditBlock();
    // Done here and not by the callers, so that timing this function covers insertion and complete
    // layout together.
    finishLayout(browser);
}

// A view in the conversation font at the top left of host.
MessageView *conversationView(QWidget *host)
{
    // The host owns the view through the parent link and deletes it. A child created after its
    // host was shown stays hidden until show is called on it, so callers that expose the host
    // first must also show the view.
    auto *view = new MessageView(host);
    view->setFont(conversationFont());
    view->setGeometry(0, 0, ViewWidth, ViewHeight);
    return view;
}

// A prepared browser to the right of the view in host.
QTextBrowser *besideBrowser(QWidget *host, const QPixmap &image)
{
    auto *browser = new QTextBrowser(host);
    // Starts at 810, ten pixels beyond the view, which is why the hosts for both widgets are 2 *
    // 800 + 10 pixels wide. Overlapping widgets would disturb each other's repainted areas.
    browser->setGeometry(ViewWidth + 10, 0, ViewWidth, ViewHeight);
    prepareBrowser(*browser, image);
    return browser;
}

// ---- measuring

// A kilobyte figure of /proc/self/status, by its six-character field name.
long statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The field name must be six characters with its colon, because mid(6) cuts exactly that
        // many. A line such as "VmRSS:  51234 kB" leaves "51234 kB" after trimming, and its first
        // part is the number. A missing field or an unreadable file gives 0.
        if (line.startsWith(field))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

long peakResidentKb()
{
    // The high-water mark of the process, which does not fall when memory is freed. That is why
    // the memory figures come from a fresh child for each widget and size.
    return statusKb("VmHWM:");
}

long residentKb()
{
    return statusKb("VmRSS:");
}

void report(const char *what, double ours, double theirs, const char *unit)
{
    // The printed factor is kept at 1 or above and the word tells its direction: 2 ms against 5 ms
    // gives 2.50x faster, 5 ms against 2 ms gives a ratio of 0.4, printed as 2.50x slower. A
    // figure of zero on our side skips the division and prints 0.00x.
    const double ratio = ours > 0 ? theirs / ours : 0;
    const bool time = std::strcmp(unit, "ms") == 0;
    const char *verdict = ratio >= 1 ? (time ? "faster" : "smaller") : (time ? "slower" : "larger");
    std::printf("%-52s MessageView %10.2f %s   QTextBrowser %10.2f %s   %6.2fx %s\n", what, ours, unit,
                theirs, unit, ratio >= 1 ? ratio : (ratio > 0 ? 1 / ratio : 0), verdict);
    // Flushed so that each result appears as soon as it is known, also when the output goes to a
    // file or a pipe and the full run takes long.
    std::fflush(stdout);
}

// Counts the paint events of a widget, the area they cover and the time the
// widget spends painting them (the event is handed on from here and timed).
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget)
        : QObject(widget)
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event sent again below passes through this filter a second time. The inside flag
        // lets that one through to the widget; without it the filter would call itself without
        // end.
        if (event->type() != QEvent::Paint || inside)
            return false;
        ++paints;
        // The rectangles of a QRegion do not overlap, so their areas can be added without counting
        // a pixel twice. The sum is in 64 bits because it grows over an entire scrolling pass.
        for (const QRect &r : static_cast<QPaintEvent *>(event)->region())
            area += qint64(r.width()) * r.height();
        inside = true;
        QElapsedTimer timer;
        timer.start();
        QCoreApplication::sendEvent(watched, event);
        paintNs += timer.nsecsElapsed();
        inside = false;
        // The widget has already handled the event through sendEvent, so the original delivery
        // stops here; returning false would paint it twice.
        return true;
    }
    void reset()
    {
        paints = 0;
        area = 0;
        paintNs = 0;
    }
    // The share of a widget of that size painted per step.
    double share(const QSize &size, int steps) const
    {
        // An area of 720000 over 3 steps on an 800 by 600 widget gives 720000 / (480000 * 3) =
        // 0.5, half the widget per step. Zero steps count as one to avoid dividing by zero.
        return double(area) / (double(size.width()) * size.height() * std::max(steps, 1));
    }
    int paints = 0;
    qint64 area = 0;
    qint64 paintNs = 0;
    bool inside = false;
};

double paintOneView(MessageView &view)
{
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    // The view scrolls by rows, so half the line count puts the page in the middle of the history;
    // paintOneBrowser does the same in pixels with half the bar's maximum.
    view.setScrollValue(view.lineCount() / 2);
    return Bench::medianRenderMs(view, image);
}

double paintOneBrowser(QTextBrowser &browser)
{
    // Needed before the maximum is read: with a range that has not caught up with the layout, the
    // page painted would not be the one in the middle.
    settleScrollBar(browser);
    QImage image(browser.size(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    QScrollBar *bar = browser.verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    return Bench::medianRenderMs(browser, image);
}

// Scrolling figures: milliseconds per 1000 pixels scrolled (median of the
// passes), of that the time the widget and its scroll bar spend painting,
// and the share of the widget's and of the bar's area repainted per step.
struct Scrolling
{
    double msPer1000 = 0;
    double paintMsPer1000 = 0;
    double barMsPer1000 = 0;
    double paintedShare = 0;
    double barShare = 0;
    // Taken from the view's run and handed to scrollBrowser, so both cover the same stretch in the
    // same number of steps. The times above are divided by the distance, which keeps them
    // comparable when a short history ends the scrolling early.
    int distance = 0;
    int steps = 0;
};

const int ScrollPasses = 7;
const int ScrollDistance = 6000;

// Scrolls the view down from a third of its history three rows at a time
// (a turn of the wheel) until it has moved ScrollDistance pixels, letting
// each step paint as a shown window does.
Scrolling scrollView(MessageView &view)
{
    Scrolling result;
    // The bar is found as a child object because the view offers no accessor used here. It
    // supplies the last scroll position and gets a counter of its own, which separates its
    // painting from that of the rows.
    QScrollBar *bar = view.findChild<QScrollBar *>();
    const int start = view.lineCount() / 3;
    PaintCounter *counter = new PaintCounter(&view);
    PaintCounter *barCounter = new PaintCounter(bar);
    std::vector<double> times;
    std::vector<double> paintTimes;
    std::vector<double> barTimes;
    for (int pass = 0; pass < ScrollPasses; ++pass) {
        view.setScrollValue(start);
        // The jump back to the start causes a repaint of its own. It is processed before the
        // counters are reset and the timer starts, so it does not count as part of the scrolling.
        QCoreApplication::processEvents();
        counter->reset();
        barCounter->reset();
        int row = start;
        int steps = 0;
        QElapsedTimer timer;
        timer.start();
        // Stops at the distance or when fewer than three rows remain. With rows of 21 pixels a
        // step moves 63, so 95 steps give 5985 and the 96th ends at 6048: the distance covered can
        // exceed the goal by a little, and the real one is used from here on.
        while (MessageViewProbe::rowTop(view, row) - MessageViewProbe::rowTop(view, start) < ScrollDistance
               && row + 3 <= bar->maximum()) {
            row += 3;
            view.setScrollValue(row);
            // Lets the window paint after every step. Without it the updates of several steps
            // would merge into one repaint, and the figure would no longer describe scrolling.
            QCoreApplication::processEvents();
            ++steps;
        }
        times.push_back(Bench::milliseconds(timer.nsecsElapsed()));
        paintTimes.push_back(Bench::milliseconds(counter->paintNs));
        barTimes.push_back(Bench::milliseconds(barCounter->paintNs));
        // These values are overwritten in every pass, as the passes go over the same rows; only
        // the times vary and are collected for the median.
        result.distance = MessageViewProbe::rowTop(view, row) - MessageViewProbe::rowTop(view, start);
        result.steps = steps;
        result.paintedShare = counter->share(view.size(), steps);
        result.barShare = barCounter->share(bar->size(), steps);
    }
    // Scales the median to 1000 pixels: 12 ms over 6048 pixels become about 1.98 ms. If the
    // history was too short to move at all, the divisor is 1 and not 0.
    result.msPer1000 = Bench::median(times) * 1000.0 / std::max(result.distance, 1);
    result.paintMsPer1000 = Bench::median(paintTimes) * 1000.0 / std::max(result.distance, 1);
    result.barMsPer1000 = Bench::median(barTimes) * 1000.0 / std::max(result.distance, 1);
    // The counters belong to the widgets and would otherwise live as long as they do. Deleting
    // them removes their event filters, so a later measurement is not slowed by filters left
    // behind.
    delete counter;
    delete barCounter;
    return result;
}

// Scrolls the browser down from a third of its document by the same
// distance in the same number of steps.
Scrolling scrollBrowser(QTextBrowser &browser, int distance, int steps)
{
    Scrolling result;
    settleScrollBar(browser);
    QScrollBar *bar = browser.verticalScrollBar();
    const int start = bar->maximum() / 3;
    PaintCounter *counter = new PaintCounter(browser.viewport());
    PaintCounter *barCounter = new PaintCounter(bar);
    std::vector<double> times;
    std::vector<double> paintTimes;
    std::vector<double> barTimes;
    for (int pass = 0; pass < ScrollPasses; ++pass) {
        bar->setValue(start);
        QCoreApplication::processEvents();
        counter->reset();
        barCounter->reset();
        QElapsedTimer timer;
        timer.start();
        for (int k = 1; k <= steps; ++k) {
            // Each position is computed from the start and not from the previous one, so rounding
            // does not add up: 100 pixels in 3 steps give 33, 66 and 100. The product is formed in
            // 64 bits to keep it from overflowing.
            bar->setValue(start + int(qint64(distance) * k / steps));
            QCoreApplication::processEvents();
        }
        times.push_back(Bench::milliseconds(timer.nsecsElapsed()));
        paintTimes.push_back(Bench::milliseconds(counter->paintNs));
        barTimes.push_back(Bench::milliseconds(barCounter->paintNs));
        result.paintedShare = counter->share(browser.viewport()->size(), steps);
        result.barShare = barCounter->share(bar->size(), steps);
    }
    // Read back from the bar, which limits values to its range. If the document ended earlier, the
    // times are divided by what was really scrolled.
    result.distance = bar->value() - start;
    result.steps = steps;
    result.msPer1000 = Bench::median(times) * 1000.0 / std::max(result.distance, 1);
    result.paintMsPer1000 = Bench::median(paintTimes) * 1000.0 / std::max(result.distance, 1);
    result.barMsPer1000 = Bench::median(barTimes) * 1000.0 / std::max(result.distance, 1);
    delete counter;
    delete barCounter;
    return result;
}

// Prints the heap that fill leaves in use and the peak resident growth it
// caused, after the freed memory has been handed back.
template <typename Fill>
void printGrowth(Fill fill)
{
    // Freed pages are returned first, since the resident size taken next is the base of the
    // growth. Memory kept from the warm-up would raise that base and hide part of what fill needs.
    malloc_trim(0);
    const size_t heap = Bench::heapInUse();
    const long rss = residentKb();
    fill();
    const size_t used = Bench::heapInUse() - heap;
    // Two numbers separated by a space, heap in bytes and growth in kilobytes, which measureChild
    // parses. A child must print nothing else to its standard output.
    std::printf("%zu %ld\n", used, peakResidentKb() - rss);
}

// Shows a top-level widget and waits (at most a second) until the window
// system has exposed it, so that its paints reach its backing store.
void showExposed(QWidget &host)
{
    host.show();
    QElapsedTimer waited;
    waited.start();
    // The window handle does not exist until the platform window has been created, hence the test
    // before asking whether it is exposed. The events have to be processed here because the
    // exposure arrives as one.
    while ((!host.windowHandle() || !host.windowHandle()->isExposed()) && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// ---- tables

const int TableRows = 11;
// Must equal the number of cells tableRows puts into a row, as fillTables makes one alignment per
// column from it. TableRows includes the header, which leaves ten rows of data.
const int TableColumns = 5;

QList<QList<QString>> tableRows(int index)
{
    QList<QList<QString>> rows;
    rows << QList<QString>{QStringLiteral("Item"), QStringLiteral("Qty"), QStringLiteral("Price"),
                           QStringLiteral("Note"), QStringLiteral("Status")};
    // The cells follow from the index and row alone, so both widgets get equal tables. Table 3,
    // row 2 reads "item 3-2", "6", "14.3", "I" and "waiting".
    for (int r = 1; r < TableRows; ++r) {
        rows << QList<QString>{QStringLiteral("item %1-%2").arg(index).arg(r), QString::number(r * 3),
                               QStringLiteral("%1.%2").arg(r * 7).arg(index % 100),
                               QLatin1String(words[(index + r) % int(std::size(words))]),
                               r % 2 ? QStringLiteral("shipped") : QStringLiteral("waiting")};
    }
    return rows;
}

void fillTables(MessageView &view, int count)
{
    for (int i = 0; i < count; ++i) {
        const QList<QList<QString>> rows = tableRows(i);
        // The table as text, one line per row with the cells between bars, such as
        // "|Item|Qty|Price|Note|Status|". It is passed along with the cells. The cells themselves
        // contain no bar, so nothing needs escaping.
        QStringList source;
        for (const QList<QString> &row : rows)
            source << QLatin1Char('|') + QStringList(row).join(QLatin1Char('|')) + QLatin1Char('|');
        view.insertText(QStringLiteral("Alice says:"), 0, false, QString());
        view.insertTable(rows, QList<Qt::Alignment>(TableColumns, Qt::AlignLeft), source.join(QLatin1Char('\n')),
                         true, QString());
    }
}

void fillTableBrowser(QTextBrowser &browser, int count)
{
    // The HTML is composed inside this function, so its cost is part of the append figure for
    // tables, as composing the cells and the source text is for the view.
    QStringList html;
    for (int i = 0; i < count; ++i) {
        QString table = QStringLiteral("<p>Alice says:</p><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
        const QList<QList<QString>> rows = tableRows(i);
        for (int r = 0; r < rows.size(); ++r) {
            table += QStringLiteral("<tr>");
            for (const QString &cell : rows.at(r))
                table += (r == 0 ? QStringLiteral("<th>%1</th>") : QStringLiteral("<td>%1</td>")).arg(cell.toHtmlEscaped());
            table += QStringLiteral("</tr>");
        }
        html << table + QStringLiteral("</table>");
    }
    fillBrowser(browser, html);
}

// Scrolls through from the top to the end a page at a time, each page
// painted as a shown window paints it.
void scrollThroughView(MessageView &view)
{
    const QFontMetrics metrics(conversationFont());
    // A page in rows of plain text: with an ascent of 14 and a descent of 4, 600 / 19 gives 31. At
    // least one row is taken, as a step of zero would never reach the end.
    const int pageRows = std::max(1, ViewHeight / (metrics.ascent() + metrics.descent() + 1));
    // The loop has no bound of its own and relies on the view reporting its end. The test comes
    // after the painting, so a history that fits on one page is still painted once. repaint draws
    // at once, where update would wait for the event loop.
    for (int value = 0;; value += pageRows) {
        view.setScrollValue(value);
        view.repaint();
        if (view.atEnd())
            break;
    }
}

void scrollThroughBrowser(QTextBrowser &browser)
{
    settleScrollBar(browser);
    QScrollBar *bar = browser.verticalScrollBar();
    // Steps in pixels here. The bar limits what it is given: with a maximum of 1000 and a viewport
    // of 598 the values 0, 598 and 1196 show 0, 598 and 1000, and the last ends the loop.
    for (int value = 0;; value += browser.viewport()->height()) {
        bar->setValue(value);
        browser.viewport()->repaint();
        if (bar->value() >= bar->maximum())
            break;
    }
}

// ---- long lines

QString filled(const QString &piece, int length)
{
    // Repeats once more than fits and cuts the excess: a piece of 4 units for a length of 10 is
    // taken 3 times and cut from 12 to 10. The piece must not be empty. Lengths are UTF-16 units,
    // so the cut may fall inside a word.
    return piece.repeated(length / int(piece.size()) + 1).left(length);
}

// Median of three: one line of text inserted into a fresh view and laid
// out, then laid out again at another width.
double layOutLineMs(const QString &text)
{
    std::vector<double> times;
    for (int i = 0; i < 3; ++i) {
        // A new host and view for every run, so nothing laid out earlier can be reused. Both are
        // created before the timer starts and deleted at the end of the run.
        QWidget host;
        host.resize(ViewWidth, ViewHeight);
        MessageView *view = conversationView(&host);
        QElapsedTimer timer;
        timer.start();
        view->insertText(text, 1, true, QString());
        view->resize(NarrowWidth, ViewHeight);
        times.push_back(Bench::milliseconds(timer.nsecsElapsed()));
    }
    return Bench::median(times);
}

// Median of three: a text item shortened to 200 pixels.
double elideMs(const QString &text)
{
    std::vector<double> times;
    for (int i = 0; i < 3; ++i) {
        // A fresh item per run, so no result of an earlier shortening is at hand. Text and width
        // are set within the timed part, whichever of them does the work.
        TextPoints points;
        QElapsedTimer timer;
        timer.start();
        points.setText(text);
        points.setWidth(200);
        times.push_back(Bench::milliseconds(timer.nsecsElapsed()));
    }
    return Bench::median(times);
}

void reportGrowth(const QString &what, int small, int big, double smallMs, double bigMs)
{
    // Compare the two factors: for 10 times the text, about 10 times the time means linear growth
    // and about 100 times means quadratic. The small length must not be zero, as the factor for
    // the text is a whole-number division.
    std::printf("%-44s %8d: %9.2f ms  %8d: %9.2f ms  %6.2fx the time for %dx the text\n", qPrintable(what), small,
                smallMs, big, bigMs, smallMs > 0 ? bigMs / smallMs : 0.0, big / small);
    std::fflush(stdout);
}

void longLines(bool smoke)
{
    const int small = smoke ? 10000 : 100000;
    std::printf("long lines: one line inserted and laid out at %d px, then at %d px (units of text)\n", ViewWidth,
                NarrowWidth);
    // Texts that strain different parts of the layout: ordinary breaks at spaces, a word wider
    // than the row, joined letters running right to left, a script that writes words without
    // spaces between them, and letters that each carry three marks and have to stay whole.
    const struct
    {
        const char *name;
        const char *piece;
    } kinds[] = {
        {"ASCII words", "lorem ipsum dolor sit amet "},
        {"one word without spaces", "a"},
        {"Arabic words", "\u0645\u0631\u062D\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645 \u0643\u062A\u0627\u0628 "},
        {"Thai without spaces", "\u0E20\u0E32\u0E29\u0E32\u0E44\u0E17\u0E22\u0E44\u0E21\u0E48\u0E21\u0E35"},
        {"combining marks", "e\u0301\u0302\u0303 "},
    };
    for (const auto &kind : kinds) {
        const QString piece = QString::fromUtf8(kind.piece);
        reportGrowth(QStringLiteral("  %1").arg(QLatin1String(kind.name)), small, 10 * small,
                     layOutLineMs(filled(piece, small)), layOutLineMs(filled(piece, 10 * small)));
    }
    const int shortText = smoke ? 200 : 2000;
    const QString name = QStringLiteral("Alice Example, away ");
    reportGrowth(QStringLiteral("  TextPoints shortened to 200 px"), shortText, 10 * shortText,
                 elideMs(filled(name, shortText)), elideMs(filled(name, 10 * shortText)));
}

// Child process: builds one of the two widgets with `count` messages (or
// `count` tables, scrolled through) and prints the heap it holds and the
// peak resident growth.
int memoryChild(const QString &which, int count)
{
    // Table runs ask for an empty conversation, so no unused messages occupy the heap. In the
    // other runs the messages exist before printGrowth takes its base and are therefore not
    // counted as part of the widget.
    const std::vector<Message> messages = conversation(which.startsWith(QLatin1String("tables")) ? 0 : count);
    const QPixmap image = picture();
    QWidget host;
    host.resize(ViewWidth, ViewHeight);
    showExposed(host);
    if (which == QLatin1String("view") || which == QLatin1String("tables-view")) {
        MessageView *view = conversationView(&host);
        view->show();
        // Loads the font and an emoticon picture before the base is taken, and the clear removes
        // the text again. The growth then reflects the conversation and not what the first use of
        // the widget sets up. The browser gets the same treatment below.
        view->insertText(QStringLiteral("warm up :)"), 1, true, QString());
        view->clear();
        if (which == QLatin1String("view")) {
            printGrowth([&] { fillView(*view, messages, image); });
        } else {
            // The scrolling is part of the measured step, so whatever painting the tables leaves
            // in memory counts as held.
            printGrowth([&] {
                fillTables(*view, count);
                scrollThroughView(*view);
            });
        }
    } else {
        auto *browser = new QTextBrowser(&host);
        browser->setGeometry(0, 0, ViewWidth, ViewHeight);
        browser->show();
        prepareBrowser(*browser, image);
        browser->append(QStringLiteral("warm up <img src=\"emo:41\">"));
        finishLayout(*browser);
        browser->clear();
        if (which == QLatin1String("browser")) {
            // Built outside the measured step, as the HTML is input and not something the browser
            // holds. The table HTML is local to fillTableBrowser instead: it is freed before the
            // heap is read, yet it can still raise the peak.
            const QStringList html = htmlMessages(messages);
            printGrowth([&] { fillBrowser(*browser, html); });
        } else {
            printGrowth([&] {
                fillTableBrowser(*browser, count);
                scrollThroughBrowser(*browser);
            });
        }
    }
    std::fflush(stdout);
    return 0;
}

bool measureChild(const QString &which, int count, double *heapMb, double *peakMb, int scale = 1)
{
    QProcess child;
    // Errors and warnings go straight to our own error stream, which leaves only the two numbers
    // on the output read below.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt reads the factor when the application starts, so it has to be in the child's environment
    // and cannot be changed in this process. It is set for a scale of 1 as well, which overrides a
    // value inherited from the shell.
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--memory"), which, QString::number(count)});
    // Allows ten minutes, since the child builds the whole conversation itself. A timeout or a
    // non-zero exit code returns false and leaves the two results as they were.
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return false;
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    // Anything but two numbers counts as a failure. The first is in bytes and the second in
    // kilobytes, so 3145728 becomes 3 MB and 2048 becomes 2 MB.
    if (fields.size() != 2)
        return false;
    *heapMb = fields.at(0).toDouble() / (1024.0 * 1024.0);
    *peakMb = fields.at(1).toDouble() / 1024.0;
    return true;
}

void tables(bool smoke, bool memory, bool *ok)
{
    const int count = smoke ? 20 : 200;
    {
        // The block ends the life of these widgets before the child processes are started, so the
        // parent does not hold them while memory is measured elsewhere.
        QWidget host;
        host.resize(ViewWidth * 2 + 10, ViewHeight);
        showExposed(host);
        MessageView *view = conversationView(&host);
        auto *browser = new QTextBrowser(&host);
        browser->setGeometry(ViewWidth + 10, 0, ViewWidth, ViewHeight);
        browser->setFont(conversationFont());
        browser->document()->setDefaultFont(conversationFont());
        view->show();
        browser->show();
        QElapsedTimer timer;
        timer.start();
        fillTables(*view, count);
        const double oursFill = Bench::milliseconds(timer.nsecsElapsed());
        timer.restart();
        fillTableBrowser(*browser, count);
        report(qPrintable(QStringLiteral("append %1 tables of %2 rows").arg(count).arg(TableRows)), oursFill,
               Bench::milliseconds(timer.nsecsElapsed()), "ms");
        timer.restart();
        scrollThroughView(*view);
        const double oursScroll = Bench::milliseconds(timer.nsecsElapsed());
        timer.restart();
        scrollThroughBrowser(*browser);
        report(qPrintable(QStringLiteral("scroll through %1 tables, a page at a time").arg(count)), oursScroll,
               Bench::milliseconds(timer.nsecsElapsed()), "ms");
    }
    if (!memory)
        return;
    for (int scale : {1, 2}) {
        double oursHeap = 0, oursPeak = 0, theirsHeap = 0, theirsPeak = 0;
        // If the child for the view fails, the one for the browser is not started, as no ratio
        // could be printed. The failure clears ok, which is not set back to true anywhere, and the
        // next scale is still tried.
        if (!measureChild(QStringLiteral("tables-view"), count, &oursHeap, &oursPeak, scale)
            || !measureChild(QStringLiteral("tables-browser"), count, &theirsHeap, &theirsPeak, scale)) {
            std::printf("memory of %d tables at %dx: child process failed\n", count, scale);
            *ok = false;
            continue;
        }
        report(qPrintable(QStringLiteral("heap held, %1 tables scrolled through, %2x").arg(count).arg(scale)), oursHeap,
               theirsHeap, "MB");
        report(qPrintable(QStringLiteral("peak resident growth, %1 tables, %2x").arg(count).arg(scale)), oursPeak,
               theirsPeak, "MB");
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Has to happen before QApplication is created, because that is when the platform plugin is
    // chosen. The default needs no display; a platform set in the environment is kept, for
    // instance to measure on a real window system.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    const QStringList arguments = app.arguments();
    // The child mode is recognised before any warm-up, which would distort its memory figures. It
    // still comes after QApplication, as the widgets and pixmaps it builds need one.
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("--memory"))
        return memoryChild(arguments.at(2), arguments.at(3).toInt());

    const bool smoke = arguments.contains(QStringLiteral("--smoke"));
    QList<int> appendSizes = smoke ? QList<int>{100, 300} : QList<int>{1000, 5000, 20000};
    for (const QString &argument : arguments) {
        if (argument.startsWith(QLatin1String("--sizes="))) {
            appendSizes.clear();
            // "--sizes=" has 8 characters, so "--sizes=100,300" leaves "100,300". Splitting gives
            // at least one piece, which keeps the list from being empty when back is called on it
            // below; a piece that is not a number becomes 0.
            for (const QString &size : argument.mid(8).split(QLatin1Char(',')))
                appendSizes << size.toInt();
        }
    }
    const bool scrollOnly = arguments.contains(QStringLiteral("--scroll-only"));
    const bool memory = !scrollOnly && !arguments.contains(QStringLiteral("--no-memory"));
    // Relayout is measured for one size only: 5000 if it is in the list, otherwise the last one
    // given.
    const int relayoutSize = appendSizes.contains(5000) ? 5000 : appendSizes.back();
    const QPixmap image = picture();

    // Fonts, glyph caches and images are loaded once before anything is timed.
    {
        const std::vector<Message> warm = conversation(200);
        QWidget host;
        host.resize(ViewWidth * 2 + 10, ViewHeight);
        MessageView *view = conversationView(&host);
        QTextBrowser *browser = besideBrowser(&host, image);
        showExposed(host);
        fillView(*view, warm, image);
        fillBrowser(*browser, htmlMessages(warm));
        paintOneView(*view);
        paintOneBrowser(*browser);
        // The scrolling is run through once as well, with the distance and steps passed on as in
        // the real measurement, so the code and caches it uses have been touched before the first
        // figure.
        const Scrolling warmed = scrollView(*view);
        scrollBrowser(*browser, warmed.distance, warmed.steps);
    }

    std::printf("MessageView against QTextBrowser (same conversation as HTML), %dx%d, %s, %s platform\n",
                ViewWidth, ViewHeight, smoke ? "smoke sizes" : "full sizes",
                qPrintable(QGuiApplication::platformName()));
    bool ok = true;
    QList<Scrolling> viewScrolling;
    QList<Scrolling> browserScrolling;
    for (int count : appendSizes) {
        const std::vector<Message> messages = conversation(count);
        const QStringList html = htmlMessages(messages);

        // New widgets for each size, so a larger conversation does not start with the contents or
        // allocations of a smaller one. They are shown one by one because the host is already
        // visible.
        QWidget host;
        host.resize(ViewWidth * 2 + 10, ViewHeight);
        showExposed(host);
        MessageView *view = conversationView(&host);
        QTextBrowser *browser = besideBrowser(&host, image);
        view->show();
        browser->show();

        QElapsedTimer timer;
        timer.start();
        fillView(*view, messages, image);
        const double ours = Bench::milliseconds(timer.nsecsElapsed());
        timer.restart();
        fillBrowser(*browser, html);
        const double theirs = Bench::milliseconds(timer.nsecsElapsed());
        report(qPrintable(QStringLiteral("append %1 messages until laid out").arg(count)), ours, theirs, "ms");
        // A check that the view really took the conversation: every message has a header and at
        // least one more line, so there must be more rows than messages. A failure does not stop
        // the run but shows in the exit code.
        ok = ok && view->lineCount() > count;

        if (count == relayoutSize && !scrollOnly) {
            auto relayout = [&](int from, int to) {
                timer.restart();
                view->resize(to, ViewHeight);
                const double oursResized = Bench::milliseconds(timer.nsecsElapsed());
                timer.restart();
                browser->resize(to, ViewHeight);
                // Resizing alone may leave part of the document for later, so the browser's time
                // includes finishing its layout, as it does for appending.
                finishLayout(*browser);
                const double theirsResized = Bench::milliseconds(timer.nsecsElapsed());
                report(qPrintable(QStringLiteral("relayout %1 messages, %2 to %3 px").arg(count).arg(from).arg(to)),
                       oursResized, theirsResized, "ms");
            };
            relayout(ViewWidth, NarrowWidth);
            // Measures the widening and also restores the original width, on which the painting
            // and scrolling figures below depend.
            relayout(NarrowWidth, ViewWidth);
        }

        if (!scrollOnly)
            report(qPrintable(QStringLiteral("paint one page (%1 messages)").arg(count)), paintOneView(*view),
                   paintOneBrowser(*browser), "ms");
        // The view has to go first, since the browser repeats its distance and number of steps.
        const Scrolling ourScroll = scrollView(*view);
        const Scrolling theirScroll = scrollBrowser(*browser, ourScroll.distance, ourScroll.steps);
        report(qPrintable(QStringLiteral("scroll %1 messages: per 1000 px (%2 px, %3 steps)")
                              .arg(count)
                              .arg(ourScroll.distance)
                              .arg(ourScroll.steps)),
               ourScroll.msPer1000, theirScroll.msPer1000, "ms");
        report(qPrintable(QStringLiteral("  of that, painting the rows")), ourScroll.paintMsPer1000,
               theirScroll.paintMsPer1000, "ms");
        std::printf("  repainted per step: MessageView %.0f %%, QTextBrowser %.0f %% of the area\n",
                    100 * ourScroll.paintedShare, 100 * theirScroll.paintedShare);
        std::printf("  of that, painting the scroll bar: MessageView %.2f ms (%.0f %% of the bar per step), "
                    "QTextBrowser %.2f ms (%.0f %%)\n",
                    ourScroll.barMsPer1000, 100 * ourScroll.barShare, theirScroll.barMsPer1000,
                    100 * theirScroll.barShare);
        viewScrolling << ourScroll;
        browserScrolling << theirScroll;
    }
    // The first size counts as the smallest history and the last as the largest, so the sizes are
    // expected in ascending order. A result near 1 means that scrolling costs the same however
    // long the history is.
    if (viewScrolling.size() >= 2) {
        std::printf("scrolling cost per 1000 px, largest over smallest history: MessageView %.2f, QTextBrowser %.2f\n",
                    viewScrolling.back().msPer1000 / viewScrolling.front().msPer1000,
                    browserScrolling.back().msPer1000 / browserScrolling.front().msPer1000);
        std::printf("painting cost per 1000 px, largest over smallest history: MessageView %.2f, QTextBrowser %.2f\n",
                    viewScrolling.back().paintMsPer1000 / viewScrolling.front().paintMsPer1000,
                    browserScrolling.back().paintMsPer1000 / browserScrolling.front().paintMsPer1000);
    }

    if (!scrollOnly) {
        longLines(smoke);
        tables(smoke, memory, &ok);
    }

    // Without memory figures the loop runs over an empty list. Each size starts two children one
    // after the other, and a failed pair is reported and skipped while the remaining sizes go on.
    for (int count : memory ? appendSizes : QList<int>()) {
        double oursHeap = 0, oursPeak = 0, theirsHeap = 0, theirsPeak = 0;
        if (!measureChild(QStringLiteral("view"), count, &oursHeap, &oursPeak)
            || !measureChild(QStringLiteral("browser"), count, &theirsHeap, &theirsPeak)) {
            std::printf("memory of %d messages: child process failed\n", count);
            ok = false;
            continue;
        }
        report(qPrintable(QStringLiteral("heap held, %1 messages").arg(count)), oursHeap, theirsHeap, "MB");
        report(qPrintable(QStringLiteral("peak resident growth, %1 messages").arg(count)), oursPeak, theirsPeak, "MB");
    }
    // The exit code tells a calling script whether the row check and the memory children
    // succeeded. The speed ratios have no influence on it.
    return ok ? 0 : 1;
}
