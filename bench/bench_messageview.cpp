// Measures MessageView against QTextBrowser given the same conversation as
// HTML: appending and laying out, relayout after a width change, painting a
// page, scrolling through the whole history a page at a time, and memory.
// Every figure is printed with our ratio to QTextBrowser. With --smoke only
// small sizes run; --sizes=N,M,... chooses the conversation sizes and
// --no-memory skips the memory figures.

#include "richtext/Emoticons.h"
#include "richtext/MessageView.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace {

const int ViewWidth = 800;
const int ViewHeight = 600;
const int NarrowWidth = 600;

// One line of a message as the conversation window inserts it.
struct Line
{
    enum Type { Header, Body, Date, Code, Image } type = Body;
    QString text;
};

struct Message
{
    std::vector<Line> lines;
};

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
    std::mt19937 random(20240611u);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    auto sentence = [&](int wordCount) {
        QString text;
        for (int i = 0; i < wordCount; ++i) {
            if (i)
                text += QLatin1Char(' ');
            text += QLatin1String(words[pick(int(std::size(words)))]);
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
        if (m % 200 == 0)
            message.lines.push_back({Line::Date, QStringLiteral("Monday, %1 June 2024").arg(1 + m / 200 % 28)});
        message.lines.push_back({Line::Header, QLatin1String(names[pick(int(std::size(names)))]) + QStringLiteral(" says:")});
        const int kind = pick(1000);
        if (kind < 5) {
            message.lines.push_back({Line::Image, QStringLiteral("[photo]")});
        } else if (kind < 25) {
            message.lines.push_back({Line::Body, sentence(4) + QLatin1Char(':')});
            const int n = 3 + pick(6);
            for (int i = 0; i < n; ++i)
                message.lines.push_back({Line::Code, QLatin1String(codeLines[pick(int(std::size(codeLines)))])});
        } else if (kind < 35) {
            message.lines.push_back({Line::Body, sentence(80 + pick(200))});
        } else if (kind < 85) {
            message.lines.push_back({Line::Body, QString::fromUtf8(foreign[pick(int(std::size(foreign)))])});
        } else {
            const int bodyLines = 1 + (pick(100) < 20 ? 1 + pick(2) : 0);
            for (int i = 0; i < bodyLines; ++i) {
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
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(11);
    return font;
}

// ---- MessageView

void fillView(MessageView &view, const std::vector<Message> &messages, const QPixmap &image)
{
    const QColor black(0, 0, 0);
    const QColor grey(90, 90, 90);
    for (const Message &message : messages) {
        for (size_t i = 0; i < message.lines.size(); ++i) {
            const Line &line = message.lines[i];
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
                view.codeMode = true;
                view.insertText(line.text, 1, last, QStringLiteral("12:34"));
                view.codeMode = false;
                break;
            case Line::Image:
                view.insertImage(image, line.text, QStringLiteral("media"), false, last, QStringLiteral("12:34"));
                break;
            }
        }
    }
}

// ---- QTextBrowser

QString htmlOf(const QString &text, bool code)
{
    if (code)
        return text.toHtmlEscaped();
    // Emoticons become images and links anchors, as the view shows them.
    const QString image = MessageView::textImage(text);
    static const QRegularExpression linkPattern(QStringLiteral("(?:https?://|www\\.)[^\\s]+"),
                                                QRegularExpression::CaseInsensitiveOption);
    QString html;
    int last = 0;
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
    bool first = browser.document()->isEmpty();
    for (const QString &message : html) {
        if (!first)
            cursor.insertBlock();
        first = false;
        cursor.insertHtml(message);
    }
    cursor.endEditBlock();
    finishLayout(browser);
}

// A view in the conversation font at the top left of host.
MessageView *conversationView(QWidget *host)
{
    auto *view = new MessageView(host);
    view->setFont(conversationFont());
    view->setGeometry(0, 0, ViewWidth, ViewHeight);
    return view;
}

// A prepared browser to the right of the view in host.
QTextBrowser *besideBrowser(QWidget *host, const QPixmap &image)
{
    auto *browser = new QTextBrowser(host);
    browser->setGeometry(ViewWidth + 10, 0, ViewWidth, ViewHeight);
    prepareBrowser(*browser, image);
    return browser;
}

// ---- measuring

double milliseconds(qint64 nanoseconds)
{
    return nanoseconds / 1e6;
}

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A kilobyte figure of /proc/self/status, by its six-character field name.
long statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

long peakResidentKb()
{
    return statusKb("VmHWM:");
}

long residentKb()
{
    return statusKb("VmRSS:");
}

// Median time of 30 renders of widget into image, after one unmeasured render.
double medianRenderMs(QWidget &widget, QImage &image)
{
    widget.render(&image);
    std::vector<double> times;
    for (int i = 0; i < 30; ++i) {
        QElapsedTimer timer;
        timer.start();
        widget.render(&image);
        times.push_back(milliseconds(timer.nsecsElapsed()));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void report(const char *what, double ours, double theirs, const char *unit)
{
    const double ratio = ours > 0 ? theirs / ours : 0;
    const bool time = std::strcmp(unit, "ms") == 0;
    const char *verdict = ratio >= 1 ? (time ? "faster" : "smaller") : (time ? "slower" : "larger");
    std::printf("%-52s MessageView %10.2f %s   QTextBrowser %10.2f %s   %6.2fx %s\n", what, ours, unit,
                theirs, unit, ratio >= 1 ? ratio : (ratio > 0 ? 1 / ratio : 0), verdict);
    std::fflush(stdout);
}

struct Page
{
    double paintMs = 0;
    double scrollPerPageMs = 0;
    int pages = 0;
};

Page pageOfView(MessageView &view)
{
    Page result;
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    view.setScrollValue(view.lineCount() / 2);
    result.paintMs = medianRenderMs(view, image);

    // A page is as many text rows as fit the view.
    const QFontMetrics metrics(conversationFont());
    const int pageRows = std::max(1, ViewHeight / (metrics.ascent() + metrics.descent() + 1));
    const QScrollBar *bar = view.findChild<QScrollBar *>();
    QElapsedTimer timer;
    timer.start();
    view.setScrollValue(0);
    while (true) {
        view.render(&image);
        ++result.pages;
        if (view.atEnd())
            break;
        view.setScrollValue(bar->value() + pageRows);
    }
    result.scrollPerPageMs = milliseconds(timer.nsecsElapsed()) / result.pages;
    return result;
}

Page pageOfBrowser(QTextBrowser &browser)
{
    Page result;
    settleScrollBar(browser);
    QImage image(browser.size(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    QScrollBar *bar = browser.verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    result.paintMs = medianRenderMs(browser, image);

    QElapsedTimer timer;
    timer.start();
    bar->setValue(0);
    while (true) {
        browser.render(&image);
        ++result.pages;
        if (bar->value() >= bar->maximum())
            break;
        bar->setValue(bar->value() + browser.viewport()->height());
    }
    result.scrollPerPageMs = milliseconds(timer.nsecsElapsed()) / result.pages;
    return result;
}

// Prints the heap that fill leaves in use and the peak resident growth it
// caused, after the freed memory has been handed back.
template <typename Fill>
void printGrowth(Fill fill)
{
    malloc_trim(0);
    const size_t heap = heapInUse();
    const long rss = residentKb();
    fill();
    const size_t used = heapInUse() - heap;
    std::printf("%zu %ld\n", used, peakResidentKb() - rss);
}

// Child process: builds one of the two widgets with `count` messages and
// prints the heap it holds and the peak resident growth.
int memoryChild(const QString &which, int count)
{
    const std::vector<Message> messages = conversation(count);
    const QPixmap image = picture();
    QWidget host;
    host.resize(ViewWidth, ViewHeight);
    host.show();
    if (which == QLatin1String("view")) {
        MessageView *view = conversationView(&host);
        view->show();
        view->insertText(QStringLiteral("warm up :)"), 1, true, QString());
        view->clear();
        printGrowth([&] { fillView(*view, messages, image); });
    } else {
        const QStringList html = htmlMessages(messages);
        auto *browser = new QTextBrowser(&host);
        browser->setGeometry(0, 0, ViewWidth, ViewHeight);
        browser->show();
        prepareBrowser(*browser, image);
        browser->append(QStringLiteral("warm up <img src=\"emo:41\">"));
        finishLayout(*browser);
        browser->clear();
        printGrowth([&] { fillBrowser(*browser, html); });
    }
    std::fflush(stdout);
    return 0;
}

bool measureChild(const QString &which, int count, double *heapMb, double *peakMb)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--memory"), which, QString::number(count)});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return false;
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 2)
        return false;
    *heapMb = fields.at(0).toDouble() / (1024.0 * 1024.0);
    *peakMb = fields.at(1).toDouble() / 1024.0;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("--memory"))
        return memoryChild(arguments.at(2), arguments.at(3).toInt());

    const bool smoke = arguments.contains(QStringLiteral("--smoke"));
    QList<int> appendSizes = smoke ? QList<int>{100, 300} : QList<int>{1000, 5000, 20000};
    for (const QString &argument : arguments) {
        if (argument.startsWith(QLatin1String("--sizes="))) {
            appendSizes.clear();
            for (const QString &size : argument.mid(8).split(QLatin1Char(',')))
                appendSizes << size.toInt();
        }
    }
    const bool memory = !arguments.contains(QStringLiteral("--no-memory"));
    const int relayoutSize = appendSizes.contains(5000) ? 5000 : appendSizes.back();
    const QPixmap image = picture();

    // Fonts, glyph caches and images are loaded once before anything is timed.
    {
        const std::vector<Message> warm = conversation(200);
        QWidget host;
        host.resize(ViewWidth * 2 + 10, ViewHeight);
        MessageView *view = conversationView(&host);
        QTextBrowser *browser = besideBrowser(&host, image);
        host.show();
        fillView(*view, warm, image);
        fillBrowser(*browser, htmlMessages(warm));
        pageOfView(*view);
        pageOfBrowser(*browser);
    }

    std::printf("MessageView against QTextBrowser (same conversation as HTML), %dx%d, %s\n", ViewWidth,
                ViewHeight, smoke ? "smoke sizes" : "full sizes");
    bool ok = true;
    QList<Page> viewPages;
    QList<Page> browserPages;
    for (int count : appendSizes) {
        const std::vector<Message> messages = conversation(count);
        const QStringList html = htmlMessages(messages);

        QWidget host;
        host.resize(ViewWidth * 2 + 10, ViewHeight);
        host.show();
        MessageView *view = conversationView(&host);
        QTextBrowser *browser = besideBrowser(&host, image);
        view->show();
        browser->show();

        QElapsedTimer timer;
        timer.start();
        fillView(*view, messages, image);
        const double ours = milliseconds(timer.nsecsElapsed());
        timer.restart();
        fillBrowser(*browser, html);
        const double theirs = milliseconds(timer.nsecsElapsed());
        report(qPrintable(QStringLiteral("append %1 messages until laid out").arg(count)), ours, theirs, "ms");
        ok = ok && view->lineCount() > count;

        if (count == relayoutSize) {
            auto relayout = [&](int from, int to) {
                timer.restart();
                view->resize(to, ViewHeight);
                const double oursResized = milliseconds(timer.nsecsElapsed());
                timer.restart();
                browser->resize(to, ViewHeight);
                finishLayout(*browser);
                const double theirsResized = milliseconds(timer.nsecsElapsed());
                report(qPrintable(QStringLiteral("relayout %1 messages, %2 to %3 px").arg(count).arg(from).arg(to)),
                       oursResized, theirsResized, "ms");
            };
            relayout(ViewWidth, NarrowWidth);
            relayout(NarrowWidth, ViewWidth);
        }

        const Page ourPage = pageOfView(*view);
        const Page theirPage = pageOfBrowser(*browser);
        report(qPrintable(QStringLiteral("paint one page (%1 messages)").arg(count)), ourPage.paintMs, theirPage.paintMs, "ms");
        report(qPrintable(QStringLiteral("scroll %1 messages: per page (%2 / %3 pages)").arg(count).arg(ourPage.pages).arg(theirPage.pages)),
               ourPage.scrollPerPageMs, theirPage.scrollPerPageMs, "ms");
        viewPages << ourPage;
        browserPages << theirPage;
    }
    if (viewPages.size() >= 2) {
        std::printf("scrolling cost per page, largest over smallest history: MessageView %.2f, QTextBrowser %.2f\n",
                    viewPages.back().scrollPerPageMs / viewPages.front().scrollPerPageMs,
                    browserPages.back().scrollPerPageMs / browserPages.front().scrollPerPageMs);
    }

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
    return ok ? 0 : 1;
}
