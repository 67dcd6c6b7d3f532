/*
 * Tests of how a message view turns raw messages into stored lines, link spans, wrapped rows and
 * pixel positions. Most of them follow one path: build a view, set its font and size, insert text
 * or an image, then read the result through MessageViewProbe and compare it with literal values or
 * with widths from QFontMetrics and QTextLayout. Inserted lines can be held back until an insert
 * marked as the last one, so tests that add several lines pass true with the final one. Code mode
 * is a flag on the view that applies to the lines inserted while it is set. Each test works on a
 * view of its own, and the data directory set at the start is what they share.
 */
#include "support/TestMain.h"

#include "MessageViewProbe.h"
#include "foundation/DataDirectory.h"
#include "richtext/Emoticons.h"
#include "richtext/MessageView.h"

#include <QFontMetrics>
#include <QPixmap>
#include <QSignalSpy>
#include <QTextLayout>

#include <cmath>

namespace {

// The stored form of an emoticon, which the tests below count as four UTF-16 units. The key is not
// the typed code: (?) has the key h, while (h) and (H) both have the key H.
QString mark(char key)
{
    return Emoticons::mark(QLatin1Char(key));
}

// No size is given because the view puts its own on the stored line. Widths are therefore measured
// with line->font or testFont(), not with this font.
QFont unsizedFont()
{
    return QFont(QStringLiteral("DejaVu Sans"));
}

// Cycles through five words joined by single spaces with none at the end: a count of 7 gives the
// five words and then the first two again.
QString hebrewWords(int count)
{
    const QStringList words = {QStringLiteral("שלום"), QStringLiteral("עולם"), QStringLiteral("ספר"),
                               QStringLiteral("מחשב"), QStringLiteral("אהבה")};
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << words.at(i % words.size());
    return out.join(QLatin1Char(' '));
}

// Works like hebrewWords with a cycle of four: 50 words are twelve rounds and two words more.
QString arabicWords(int count)
{
    const QStringList words = {QStringLiteral("مرحبا"), QStringLiteral("بالعالم"), QStringLiteral("كتاب"),
                               QStringLiteral("سلام")};
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << words.at(i % words.size());
    return out.join(QLatin1Char(' '));
}

// Positions of the line's text at which a mark is split by a cut.
bool cutsMark(const QString &text, int cut)
{
    // A cut at either edge of a mark is fine. For a mark at 3 the cuts 4, 5 and 6 split it, while
    // 3 and 7 do not. The loop stops where fewer than four units are left.
    for (int i = 0; i + 3 < text.size(); ++i) {
        if (Emoticons::isMarkAt(text, i) && cut > i && cut < i + 4)
            return true;
    }
    return false;
}

// Length of the character at the start of text: a surrogate pair, and a
// whole sequence joined by U+200D with its variation selectors.
int leadingCharacter(const QString &text)
{
    // Two units for a high surrogate with something after it, otherwise one, so a lone half at the
    // end of the text does not reach past it.
    auto pointAt = [&](int i) { return i + 1 < text.size() && text.at(i).isHighSurrogate() ? 2 : 1; };
    int end = pointAt(0);
    // Each round adds a joiner and the character behind it. The family goes from 2 to 5 to 8; the
    // heart goes from 1 over its selector and joiner to 5. A selector without a joiner behind it
    // is not counted.
    while (end < text.size()) {
        int next = end;
        while (next < text.size() && text.at(next) == QChar(0xFE0F))
            ++next;
        if (next < text.size() && text.at(next) == QChar(0x200D) && next + 1 < text.size())
            end = next + 1 + pointAt(next + 1);
        else
            break;
    }
    return end;
}

// The family is eight UTF-16 units, three surrogate pairs and two joiners. The burning heart is
// five: heart, selector, joiner and a pair. The boundaries in joinedSequenceIsOneUnit depend on
// these lengths.
const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
const QString heartOnFire = QStringLiteral("\u2764\uFE0F\u200D\U0001F525");

} // namespace

// A failed QVERIFY or QCOMPARE leaves the slot at once, so code after a size check can index the
// list. This holds for the order inside the tests too: keep the size checks in front of the
// accesses they guard.
class TestMessageView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this slot once before the first test, so the views are all built with the data
    // directory in place.
    void initTestCase()
    {
        setDataDirectory(TestEnvironment::sourceDir() + QStringLiteral("/data"));
    }

    void textImage_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("image");

        QTest::newRow("smile") << "hi :)" << "hi " + mark(')');
        QTest::newRow("long smile first") << ":-)" << mark(')');
        QTest::newRow("help and hottie") << "(h) (H) (?)" << mark('H') + " " + mark('H') + " " + mark('h');
        QTest::newRow("grin both cases") << ":d :D" << mark('d') + " " + mark('d');
        QTest::newRow("crooked and sleep") << ":s (s)" << mark('s') + " " + mark('S');
        // Both :( and (A) claim the same parenthesis. The sad face gets it and the rest, A), stays
        // as text.
        QTest::newRow("sad wins over angel") << ":(A)" << mark('(') + "A)";
        QTest::newRow("sad wins over note") << ":(8)" << mark('(') + "8)";
        // Here the overlap goes the other way: (6) is taken although :'( starts further left, so
        // precedence does not simply follow the position in the text.
        QTest::newRow("devil replaced before tears") << ":'(6)" << ":'" + mark('6');
        // Line ends are removed without a space in their place, which joins a and b.
        QTest::newRow("cr and lf dropped") << "a\r\nb :)\n" << "ab " + mark(')');
        // The emoji and the typed :) end up as the same mark.
        QTest::newRow("emoji only") << QStringLiteral("hi \U0001F642") << "hi " + mark(')');
        QTest::newRow("plain") << "nothing to see" << "nothing to see";
        // No replacement happens up to the next space after a link's start. The protected stretch
        // is longer than the link itself: the links test ends this one before the colon.
        QTest::newRow("smiley glued to link") << "http://x.org:)" << "http://x.org:)";
        QTest::newRow("smiley after link") << "http://x.org :)" << "http://x.org " + mark(')');
        QTest::newRow("code inside url kept") << "www.a.com/(y)x (y)" << "www.a.com/(y)x " + mark('Y');
        QTest::newRow("two links")
            << ":) http://a.b/:) mid (L) www.c.d/(L)" << mark(')') + " http://a.b/:) mid " + mark('L') + " www.c.d/(L)";
        QTest::newRow("no letter code for J") << "(J) (j)" << "(J) (j)";
        // Text between a pair of backticks is kept as typed, and replacement resumes behind the
        // closing one.
        QTest::newRow("inline code kept") << "call `f(x)` :)" << "call `f(x)` " + mark(')');
        QTest::newRow("inline code with smiley kept") << "`a :) b` then (y)" << "`a :) b` then " + mark('Y');
        QTest::newRow("emoji inside code kept")
            << QStringLiteral("`x = \U0001F642` \U0001F642") << QStringLiteral("`x = \U0001F642` ") + mark(')');
        QTest::newRow("one-line fence kept") << "```arr(i) :)```" << "```arr(i) :)```";
        // A backtick without a partner protects nothing, so (y) is still replaced.
        QTest::newRow("lone backtick converts") << "it`s (y)" << "it`s " + mark('Y');
        // The heart with its selector becomes a mark when it stands alone. As part of a joined
        // sequence it has to stay, or the sequence would be torn apart.
        QTest::newRow("joined emoji kept whole")
            << QStringLiteral("\u2764\uFE0F\u200D\U0001F525 \u2764\uFE0F")
            << QStringLiteral("\u2764\uFE0F\u200D\U0001F525 ") + mark('L');
        QTest::newRow("family kept whole")
            << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467")
            << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
        // The joiner also occurs between letters, where it shapes the conjunct; it must stay in
        // the text while the smiley behind it is replaced.
        QTest::newRow("conjunct keeps joiner") << QStringLiteral("\u0915\u094D\u200D\u0937 :)")
                                               << QStringLiteral("\u0915\u094D\u200D\u0937 ") + mark(')');
    }

    void textImage()
    {
        QFETCH(QString, raw);
        QFETCH(QString, image);
        QCOMPARE(MessageView::textImage(raw), image);

        // The stored line holds the same image.
        MessageView view;
        view.setFont(unsizedFont());
        // The arguments are the text, the kind (0 for a header, 1 for a body line, 2 for a date
        // line), whether this is the last line of a batch, and the tooltip.
        view.insertText(raw, 1, true, QString());
        QCOMPARE(MessageViewProbe::line(view, 0)->text, image);
    }

    void codeLineKeptRaw()
    {
        MessageView view;
        view.setFont(unsizedFont());
        view.codeMode = true;
        view.insertText(QStringLiteral("if (x) { f(:)); }\r\n see http://a.org/x"), 1, true, QString());
        view.codeMode = false;
        const MessageView::RealLine *line = MessageViewProbe::line(view, 0);
        // Code keeps the smiley as typed but still loses its line end: the space before "see"
        // comes from the message itself.
        QCOMPARE(line->text, QStringLiteral("if (x) { f(:)); } see http://a.org/x"));
        // The mode is already off again, so the line must have kept its own note of being code.
        QVERIFY(line->code);
        // Links are looked for in code lines as well.
        QCOMPARE(line->links.size(), 1);
        QCOMPARE(line->text.mid(line->links.at(0).start, line->links.at(0).length),
                 QStringLiteral("http://a.org/x"));
    }

    void links_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("none") << "plain words" << QStringList();
        QTest::newRow("trailing dot") << "see http://example.com/a." << QStringList{"http://example.com/a"};
        QTest::newRow("smiley glued") << "http://x.org:)" << QStringList{"http://x.org"};
        QTest::newRow("smiley after space") << "http://x.org :)" << QStringList{"http://x.org"};
        QTest::newRow("www five") << "go www.a now" << QStringList{"www.a"};
        QTest::newRow("www alone") << "go www. now" << QStringList();
        QTest::newRow("guillemets") << QStringLiteral("«http://x.org/p»") << QStringList{"http://x.org/p"};
        QTest::newRow("quotes") << "'https://x.org/p?q=1'" << QStringList{"https://x.org/p?q=1"};
        // Trailing punctuation comes off one character after another: the quote, the question
        // mark, the exclamation mark, then the parenthesis that was opened before the link.
        QTest::newRow("several trailing") << "(http://x.org/a)!?\"" << QStringList{"http://x.org/a"};
        QTest::newRow("inner punctuation kept") << "https://x.org/a,b;c" << QStringList{"https://x.org/a,b;c"};
        QTest::newRow("upper case") << "WWW.Example.COM and HTTPS://A.B" << QStringList{"WWW.Example.COM", "HTTPS://A.B"};
        QTest::newRow("two links") << "http://a.bc, www.d.ef." << QStringList{"http://a.bc", "www.d.ef"};
        QTest::newRow("other scheme") << "ftp://a.b/c" << QStringList();
        // A closing parenthesis stays when its opening one is inside the link.
        QTest::newRow("balanced parenthesis kept")
            << "see https://en.wikipedia.org/wiki/Foo_(bar) now" << QStringList{"https://en.wikipedia.org/wiki/Foo_(bar)"};
        QTest::newRow("balanced then dot") << "https://x.org/a_(b)." << QStringList{"https://x.org/a_(b)"};
        QTest::newRow("balanced inside brackets")
            << "(https://x.org/a_(b))" << QStringList{"https://x.org/a_(b)"};
        // Two opening and three closing parentheses: the third closing one has no partner and is
        // dropped.
        QTest::newRow("two pairs") << "https://x.org/(a)(b))" << QStringList{"https://x.org/(a)(b)"};
        // Trimming works from the end inwards, so the unmatched parenthesis in the middle stays
        // and the last one goes.
        QTest::newRow("unbalanced closing dropped") << "https://x.org/a)b)" << QStringList{"https://x.org/a)b"};
    }

    void links()
    {
        QFETCH(QString, raw);
        QFETCH(QStringList, expected);
        MessageView view;
        view.setFont(unsizedFont());
        view.insertText(raw, 1, true, QString());
        const MessageView::RealLine *line = MessageViewProbe::line(view, 0);
        QStringList found;
        // Spans count from the start of the stored text, not of the raw message, which differs
        // once a smiley in front has become a mark. The comparison also fixes their order.
        for (const MessageView::LinkSpan &span : line->links)
            found << line->text.mid(span.start, span.length);
        QCOMPARE(found, expected);
    }

    void pendingLinesWaitForLast()
    {
        MessageView view;
        view.setFont(unsizedFont());
        view.resize(400, 300);
        view.insertText(QStringLiteral("Alice says:"), 0, false, QString());
        view.insertText(QStringLiteral("first"), 1, false, QString());
        // lineCount counts rows on display. The first two lines are held back until the insert
        // marked as last brings in all three.
        QCOMPARE(view.lineCount(), 0);
        view.insertText(QStringLiteral("second"), 1, true, QString());
        QCOMPARE(view.lineCount(), 3);
        // An empty text line takes no row.
        view.insertText(QString(), 1, true, QString());
        QCOMPARE(view.lineCount(), 3);
    }

    void setFontUsesElevenPoints()
    {
        MessageView view;
        QFont small = unsizedFont();
        // An unusual size makes it plain that the stored 11 points do not come from the caller.
        small.setPointSize(1);
        view.setFont(small);
        view.insertText(QStringLiteral("x"), 1, true, QString());
        QCOMPARE(MessageViewProbe::line(view, 0)->font.pointSize(), 11);
        const QString key = MessageViewProbe::line(view, 0)->fontKey;
        view.setFont(small);
        view.insertText(QStringLiteral("y"), 1, true, QString());
        // Setting an equal font again must give the same key, while bold must give another one.
        QCOMPARE(MessageViewProbe::line(view, 1)->fontKey, key);
        QFont bold = small;
        bold.setBold(true);
        view.setFont(bold);
        view.insertText(QStringLiteral("z"), 1, true, QString());
        QVERIFY(MessageViewProbe::line(view, 2)->fontKey != key);
        // A later setFont leaves lines already stored alone: the first line still has the key it
        // was inserted with.
        QVERIFY(MessageViewProbe::line(view, 0)->fontKey == key);
    }

    // Every row fits, the rows give back the text, and a row is only cut
    // where the next word (or, inside a long word, the next character) no
    // longer fits; no row splits a mark or a surrogate pair.
    void wrapping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("code");
        QTest::addColumn<int>("width");
        // A lower bound, not the exact count, which varies with the font. It catches text that was
        // hardly wrapped at all.
        QTest::addColumn<int>("minimumRows");

        const QString words = QStringLiteral("The quick brown fox jumps over the lazy dog and keeps running far away ");
        const QString prose = words.repeated(4).trimmed();
        QTest::newRow("prose 800") << prose << 1 << false << 800 << 2;
        QTest::newRow("prose 300") << prose << 1 << false << 300 << 5;
        QTest::newRow("prose header 300") << prose << 0 << false << 300 << 5;
        QTest::newRow("prose code 300") << prose << 1 << true << 300 << 5;
        QTest::newRow("long word") << QStringLiteral("a").repeated(400) << 1 << false << 300 << 3;
        QTest::newRow("long word then words") << "x" + QStringLiteral("m").repeated(90) + " and then some words" << 1 << false << 200 << 4;
        // A body line gives up 25 pixels, so 15 are left here and words have to be cut inside.
        QTest::newRow("narrow") << QStringLiteral("wrap me please") << 1 << false << 40 << 3;
        QTest::newRow("marks") << (QStringLiteral("smile :) and (L) love (Y) ").repeated(8)) << 1 << false << 250 << 4;
        // Sixty marks without a space between them. At 19 pixels each, nine fit into the room of
        // 175, which makes seven rows.
        QTest::newRow("marks only") << QStringLiteral(":)").repeated(60) << 1 << false << 200 << 4;
        QTest::newRow("hebrew") << hebrewWords(60) << 1 << false << 300 << 4;
        QTest::newRow("hebrew code") << hebrewWords(60) << 1 << true << 300 << 4;
        QTest::newRow("arabic") << arabicWords(50) << 1 << false << 300 << 4;
        QTest::newRow("persian") << QStringLiteral("این یک متن فارسی طولانی است که باید شکسته شود ").repeated(6) << 1 << false << 250 << 4;
        QTest::newRow("hebrew with english")
            << (hebrewWords(6) + QStringLiteral(" hello world 2024 ") + hebrewWords(6) + " ").repeated(5) << 1 << false << 300 << 4;
        QTest::newRow("english with hebrew")
            << (QStringLiteral("We met at ") + hebrewWords(3) + QStringLiteral(" yesterday (L) ")).repeated(6) << 1 << false << 300 << 4;
        QTest::newRow("hebrew long word") << QStringLiteral("שלום").repeated(50) << 1 << false << 200 << 4;
        QTest::newRow("cjk") << QStringLiteral("这是一个很长的中文句子没有空格所以必须在字符之间换行").repeated(4) << 1 << false << 250 << 3;
        QTest::newRow("astral") << QStringLiteral("\U0001F680\U0001F30D\U0001D54E").repeated(40) << 1 << false << 150 << 4;
        // Five pixels of room cannot hold the emoji, yet each must still get a row of its own or
        // wrapping would make no progress.
        QTest::newRow("astral at one unit") << QStringLiteral("\U0001F680").repeated(6) << 1 << false << 30 << 6;
        QTest::newRow("mixed marks rtl") << (hebrewWords(4) + QStringLiteral(" :) ") + hebrewWords(3) + QStringLiteral(" (L) ")).repeated(6) << 1 << false << 260 << 4;
        QTest::newRow("date line") << QStringLiteral("Monday, 1 January 2024 — a long centred date separator line").repeated(2) << 2 << false << 200 << 3;
        QTest::newRow("joined emoji") << (family + QStringLiteral(" and ") + heartOnFire + QStringLiteral(" ")).repeated(12) << 1 << false << 160 << 4;
        QTest::newRow("joined emoji without spaces") << (family + heartOnFire).repeated(12) << 1 << false << 120 << 4;
        QTest::newRow("joined at one unit") << family.repeated(5) << 1 << false << 30 << 5;
    }

    void wrapping()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(bool, code);
        QFETCH(int, width);
        QFETCH(int, minimumRows);

        MessageView view;
        view.setFont(unsizedFont());
        view.resize(width, 5000);
        view.codeMode = code;
        view.insertText(text, kind, true, QString());
        view.codeMode = false;
        // The checks below measure against the room at this width, so the layout must have used
        // the full width first.
        QCOMPARE(MessageViewProbe::layoutWidth(view), width);

        const MessageView::RealLine *line = MessageViewProbe::line(view, 0);
        const QString &stored = line->text;
        const QList<MessageView::VisualLine> &rows = MessageViewProbe::rows(view);
        QVERIFY2(rows.size() >= minimumRows, qPrintable(QString::number(rows.size())));
        const int available = MessageViewProbe::available(view, 0);
        const QFontMetrics metrics(line->font);

        // Collects the rows seen so far. A row has to start at exactly this length, which rules
        // out gaps and overlaps between rows.
        QString joined;
        for (int r = 0; r < rows.size(); ++r) {
            const MessageView::VisualLine &row = rows.at(r);
            QCOMPARE(row.line, line);
            QCOMPARE(row.start, joined.size());
            joined += row.text;
            QVERIFY(!row.text.isEmpty());
            // Not between the halves of a surrogate pair.
            QVERIFY2(!row.text.back().isHighSurrogate(), qPrintable(QString::number(r)));
            QVERIFY(!row.text.front().isLowSurrogate());
            QVERIFY2(!cutsMark(stored, row.start), qPrintable(QString::number(r)));
            // Not inside a sequence joined by U+200D.
            QVERIFY(row.text.front() != QChar(0x200D) && row.text.back() != QChar(0x200D));

            const int rowWidth = MessageViewProbe::markedWidth(metrics, row.text);
            // What cannot be divided may be wider than the room: a surrogate pair, one mark, or
            // one joined sequence such as the family in five pixels. The bound of two units also
            // covers rows of two ordinary characters.
            const bool singleUnit = row.text.size() <= 2 || (row.text.size() == 4 && Emoticons::isMarkAt(row.text, 0))
                                    || leadingCharacter(row.text) == row.text.size();
            QVERIFY2(singleUnit || rowWidth <= available,
                     qPrintable(QStringLiteral("row %1 is %2 px, room %3").arg(r).arg(rowWidth).arg(available)));

            if (r + 1 < rows.size()) {
                // What the next row starts with did not fit behind this row.
                const QString next = rows.at(r + 1).text;
                // How much of the next row has to come along for the test of an early cut. A mark
                // is asked about first, because it moves as a whole whatever the row before it
                // ends with.
                int take;
                if (Emoticons::isMarkAt(next, 0))
                    take = 4;
                else if (row.text.back() == u' ') {
                    // A row ends with its space, so the next word had to fit
                    // together with the space after it.
                    const int space = next.indexOf(QLatin1Char(' '));
                    // With "over the" as the next row the space is at 4, so five units are taken.
                    // Without a space the whole next row counts as the word.
                    take = space < 0 ? next.size() : space + 1;
                } else {
                    // The row was cut inside a long word, so a single further character must
                    // already be too much.
                    take = leadingCharacter(next);
                }
                // Two pixels of tolerance for rounding. With 275 pixels of room a grown width of
                // 274 passes, while 273 means the row was cut too early.
                const int grown = MessageViewProbe::markedWidth(metrics, row.text + next.left(take));
                QVERIFY2(grown > available - 2,
                         qPrintable(QStringLiteral("row %1 could have taken \"%2\" (%3 px, room %4)")
                                        .arg(r).arg(next.left(take)).arg(grown).arg(available)));
            }
        }
        // Wrapping loses nothing: the spaces at the ends of rows are part of the rows' text.
        QCOMPARE(joined, stored);
    }

    // A line exactly as wide as its room stays one row; one pixel wider
    // wraps. The width is the font's advance of the text without its marks
    // plus 19 per mark; the room is the view's width less 25 for body lines,
    // 33 for code and 12 for the others.
    void exactWidthStaysOneRow_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("code");
        // The text with its smiley codes taken out, as a font can measure it; the marks are
        // counted in a column of their own.
        QTest::addColumn<QString>("plain");
        QTest::addColumn<int>("marks");
        QTest::addColumn<int>("margin");
        QTest::newRow("body") << "Exactly as wide as the room it gets" << 1 << false
                              << "Exactly as wide as the room it gets" << 0 << 25;
        QTest::newRow("header") << "Alice says something long enough" << 0 << false
                                << "Alice says something long enough" << 0 << 12;
        QTest::newRow("date") << "Monday, 1 January 2024" << 2 << false << "Monday, 1 January 2024" << 0 << 12;
        QTest::newRow("code") << "for (int i = 0; i < n; ++i) sum += i;" << 1 << true
                              << "for (int i = 0; i < n; ++i) sum += i;" << 0 << 33;
        QTest::newRow("hebrew") << hebrewWords(7) << 1 << false << hebrewWords(7) << 0 << 25;
        // Each mark keeps the spaces around its code: "yes " mark " no " ...
        QTest::newRow("marks") << "yes :) no :( maybe (L)" << 1 << false << "yes  no  maybe " << 3 << 25;
        // Where the font kerns, these pairs are narrower than their letters measured singly, so a
        // width added up letter by letter would miss the exact fit.
        QTest::newRow("kerned pairs") << "AVAVAVAV To Ty Wa Yo LT P. F, AWAY TAVERN" << 1 << false
                                      << "AVAVAVAV To Ty Wa Yo LT P. F, AWAY TAVERN" << 0 << 25;
    }

    void exactWidthStaysOneRow()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(bool, code);
        QFETCH(QString, plain);
        QFETCH(int, marks);
        QFETCH(int, margin);
        const int natural = QFontMetrics(testFont()).horizontalAdvance(plain) + 19 * marks;
        // With a natural width of 250 and a margin of 25 the view is 275 wide in the first round
        // and gives one row. In the second it is 274 wide, the room is one pixel short, and the
        // text takes two rows.
        for (int extra : {0, 1}) {
            MessageView view;
            view.setFont(unsizedFont());
            view.resize(natural + margin - extra, 500);
            view.codeMode = code;
            view.insertText(text, kind, true, QString());
            QCOMPARE(view.lineCount(), extra == 0 ? 1 : 2);
        }
    }

    void codeRunPadding()
    {
        MessageView view;
        view.setFont(unsizedFont());
        view.resize(600, 800);
        view.insertText(QStringLiteral("before"), 1, false, QString());
        // The mode is on for the next two inserts and off again before the last insert releases
        // the batch, so the flag has to be recorded with each line and not read at layout time.
        view.codeMode = true;
        view.insertText(QStringLiteral("int a = 1;"), 1, false, QString());
        view.insertText(QStringLiteral("int b = 2; ").repeated(12), 1, false, QString());
        view.codeMode = false;
        view.insertText(QStringLiteral("after"), 1, true, QString());

        const QFontMetrics metrics(MessageViewProbe::line(view, 0)->font);
        const int ascent = metrics.ascent();
        // A row is one pixel taller than the font's ascent and descent together.
        const int descent = metrics.descent() + 1;
        const QList<MessageView::VisualLine> &rows = MessageViewProbe::rows(view);
        // One row each for "before", the first code line and "after", and at least two for the
        // long code line. The test needs that wrap to have code rows in the middle of the run.
        QVERIFY(rows.size() >= 5);
        const int last = rows.size() - 1;
        for (int r = 0; r <= last; ++r) {
            // Row 0 is "before" and the last row is "after", so the run of code goes from 1 to
            // last - 1. The 3 extra pixels belong to the run as a whole: none appear between the
            // two code lines or between wrapped rows.
            const bool firstCode = r == 1;
            const bool lastCode = r == last - 1;
            QCOMPARE(rows.at(r).ascent, ascent + (firstCode ? 3 : 0));
            QCOMPARE(rows.at(r).descent, descent + (lastCode ? 3 : 0));
            // Rows touch without a gap, so the padding of the run moves the rows below it down.
            if (r > 0)
                QCOMPARE(rows.at(r).y, rows.at(r - 1).y + rows.at(r - 1).ascent + rows.at(r - 1).descent);
        }
        QVERIFY(MessageViewProbe::line(view, 2)->code);
        QCOMPARE(MessageViewProbe::available(view, 1), 600 - 33);
    }

    void imageRows_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<int>("width");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("fits") << QSize(120, 20) << 800 << QSize(120, 20);
        // The room is 800 - 25 = 775, half the image's width, so the height is halved as well.
        QTest::newRow("scaled to room") << QSize(1550, 200) << 800 << QSize(775, 100);
        QTest::newRow("narrow view") << QSize(100, 50) << 57 << QSize(32, 16);
        // One pixel more room than in the row above: 33 wide, and the height of 16.5 is cut to 16.
        QTest::newRow("at the narrow limit") << QSize(100, 50) << 58 << QSize(33, 16);
        // The width alone limits an image; a height of 300 is left as it is.
        QTest::newRow("tall") << QSize(40, 300) << 800 << QSize(40, 300);
    }

    void imageRows()
    {
        QFETCH(QSize, image);
        QFETCH(int, width);
        QFETCH(QSize, shown);
        MessageView view;
        view.setFont(unsizedFont());
        view.resize(width, 2000);
        QPixmap pixmap(image);
        // A new pixmap's contents are undefined until it is filled.
        pixmap.fill(Qt::red);
        view.insertText(QStringLiteral("Bob says:"), 0, false, QString());
        view.insertImage(pixmap, QStringLiteral("[photo]"), QStringLiteral("k1"), false, true, QString());

        const QList<MessageView::VisualLine> &rows = MessageViewProbe::rows(view);
        const QFontMetrics metrics(MessageViewProbe::line(view, 0)->font);
        // The height of an ordinary row. An image is spread over several rows of this height, so
        // scrolling and hit testing can treat them like text.
        const int d = metrics.ascent() + metrics.descent() + 1;
        // Rounds (height + 8) / d up, the 8 being a margin of 4 above and below. With d = 18 a
        // height of 100 gives 125 / 18 = 6 rows, exactly 108 pixels; a height of 20 gives 45 / 18
        // = 2.
        const int n = (shown.height() + d + 7) / d;
        // Not a fixed 1, because the header above may wrap in the narrow views.
        const int first = MessageViewProbe::line(view, 1)->firstVisual;
        QCOMPARE(rows.size(), first + n);
        QVERIFY(first >= 1);
        const int top = rows.at(first).y;
        for (int k = 0; k < n; ++k) {
            const MessageView::VisualLine &row = rows.at(first + k);
            QCOMPARE(row.blockSize, shown);
            QCOMPARE(row.y, top + k * d);
            // The offset tells how far into the block a row begins. With d = 18, a height of 20
            // and two rows, 8 pixels are left over and half of them go on top, so the offsets are
            // -4 and 14.
            QCOMPARE(row.blockOffset, -((d * n - shown.height() - 8) / 2) + k * d);
            // The placeholder text sits in the first row and the others are empty, so it occurs
            // once in the rows' text.
            QCOMPARE(row.text, k == 0 ? QStringLiteral("[photo]") : QString());
        }
        // The block is centred: as much room above as below, give or take one.
        const int above = 4 - rows.at(first).blockOffset;
        const int below = n * d - above - shown.height();
        QVERIFY(qAbs(above - below) <= 1);
        QVERIFY(above >= 4);
    }

    void nullImageIsText()
    {
        MessageView view;
        view.setFont(unsizedFont());
        view.insertImage(QPixmap(), QStringLiteral("[video :) http://a.b/c]"), QStringLiteral("k"), true, true,
                         QString());
        const MessageView::RealLine *line = MessageViewProbe::line(view, 0);
        // The replacement text is stored as given: neither the smiley nor the address in it is
        // interpreted.
        QCOMPARE(line->text, QStringLiteral("[video :) http://a.b/c]"));
        QCOMPARE(line->kind, 1);
        QVERIFY(line->links.isEmpty());
        QCOMPARE(view.lineCount(), 1);
        // A row of plain text holds -1 here, as no image block lies behind it.
        QCOMPARE(MessageViewProbe::rows(view).at(0).blockOffset, -1);
    }

    // A hit is never placed between the two halves of a surrogate pair, and a
    // mark is one unit.
    void unitsKeepCharactersWhole()
    {
        MessageView view;
        view.setFont(unsizedFont());
        view.resize(800, 400);
        const QString text = QStringLiteral("a\U0001F680b :) c");
        view.insertText(text, 1, true, QString());
        const QString stored = MessageViewProbe::line(view, 0)->text;
        const QList<int> starts = MessageViewProbe::unitStarts(view, 0);
        // Seven units and the end of the text: a at 0, the rocket's pair at 1, b at 3, a space at
        // 4, the mark's four units at 5, a space at 9, c at 10, and the end at 11.
        QCOMPARE(starts, (QList<int>{0, 1, 3, 4, 5, 9, 10, 11}));
        const QList<int> xs = MessageViewProbe::xs(view, 0);
        QCOMPARE(xs.size(), starts.size());
        // In left-to-right text the positions must strictly rise, or two neighbouring units could
        // not be told apart by a click.
        for (int i = 1; i < xs.size(); ++i)
            QVERIFY(xs.at(i) > xs.at(i - 1));
        // Every point along the row maps to a whole-character boundary.
        for (int x = 0; x < xs.back() + 10; ++x) {
            // Starting at -1 makes both checks below fail if the call leaves its results unset.
            int row = -1, boundary = -1;
            MessageViewProbe::positionAt(view, QPoint(x, 5), &row, &boundary);
            QCOMPARE(row, 0);
            QVERIFY(boundary >= 0 && boundary < starts.size());
        }
        QCOMPARE(stored.mid(starts.at(1), starts.at(2) - starts.at(1)), QStringLiteral("\U0001F680"));
    }

    // The positions of a long row's characters are where the row's own layout
    // puts them, kerning and ligatures included.
    void unitPositionsFollowTheLayout()
    {
        QWidget host;
        // Wide enough to keep the whole text in one row, which is what the comparison with a
        // single layout line needs.
        MessageView *view = newView(&host, 100000);
        // Material for kerning (AV, To, Wave), for ligatures (office) and for a combining accent
        // that shares a position with its letter. The 400 letters of the first part already exceed
        // the 300 units asked for below.
        const QString text = QStringLiteral("AV").repeated(200) + QStringLiteral(" To caf\u00e9 office fi\u0301 Wave, x ").repeated(8);
        view->insertText(text, 1, true, QString());
        QCOMPARE(view->lineCount(), 1);
        const QString row = MessageViewProbe::rows(*view).at(0).text;
        const QList<int> starts = MessageViewProbe::unitStarts(*view, 0);
        const QList<int> xs = MessageViewProbe::xs(*view, 0);
        QCOMPARE(xs.size(), starts.size());
        QVERIFY(starts.size() > 300);

        // A second layout of the same text, made by Qt directly, serves as the reference. Its line
        // is made so wide that it cannot break.
        QTextLayout layout(row, testFont());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1000000);
        layout.endLayout();
        for (int i = 0; i < starts.size(); ++i) {
            // cursorToX counts from the start of the layout line, so the row's own left offset is
            // added. The view's positions are whole pixels and these are fractions, hence the
            // tolerance of 1.5.
            const qreal expected = xs.at(0) + line.cursorToX(starts.at(i));
            QVERIFY2(std::abs(xs.at(i) - expected) <= 1.5,
                     qPrintable(QStringLiteral("unit %1 at %2, laid out at %3").arg(i).arg(xs.at(i)).arg(expected)));
        }
    }

    // A sequence joined by U+200D is selected, hit and cut as one character.
    void joinedSequenceIsOneUnit()
    {
        MessageView view;
        view.setFont(unsizedFont());
        view.resize(800, 400);
        view.insertText(QStringLiteral("a") + family + QStringLiteral("b") + heartOnFire, 1, true, QString());
        QCOMPARE(MessageViewProbe::line(view, 0)->text, QStringLiteral("a") + family + QStringLiteral("b") + heartOnFire);
        // One unit for a, eight for the family from 1 to 9, one for b, and five for the heart from
        // 10 to 15: four characters and five boundaries.
        QCOMPARE(MessageViewProbe::unitStarts(view, 0), (QList<int>{0, 1, 9, 10, 15}));
        QCOMPARE(MessageViewProbe::xs(view, 0).size(), 5);
    }

    // U+2028 and U+2029 end a line as a line feed in the message would.
    void lineSeparatorsBreakLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("line separator") << QStringLiteral("first part\u2028second part")
                                        << QStringList{"first part", "second part"};
        QTest::newRow("paragraph separators") << QStringLiteral("one\u2029two\u2029three")
                                              << QStringList{"one", "two", "three"};
        // Smiley replacement and splitting must work together: the mark is complete and the
        // separator is gone from both rows.
        QTest::newRow("smiley before the break") << QStringLiteral("hi :)\u2028bye")
                                                 << QStringList{"hi " + mark(')'), "bye"};
    }

    void lineSeparatorsBreakLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        MessageView view;
        view.setFont(unsizedFont());
        view.resize(800, 400);
        view.insertText(text, 1, true, QStringLiteral("12:00"));
        QStringList shown;
        for (const MessageView::VisualLine &row : MessageViewProbe::rows(view)) {
            shown << row.text;
            // The pieces of one message all keep its kind and tooltip.
            QCOMPARE(row.line->kind, 1);
            QCOMPARE(row.line->tooltip, QStringLiteral("12:00"));
        }
        QCOMPARE(shown, rows);
    }

    // Text after a separator is measured and wrapped like any other.
    void textAroundSeparatorWraps()
    {
        const QString words = QStringLiteral("The quick brown fox jumps over the lazy dog ").repeated(3);
        MessageView view;
        view.setFont(unsizedFont());
        view.resize(300, 2000);
        view.insertText(words + QStringLiteral("\u2028") + words, 1, true, QString());
        const QList<MessageView::VisualLine> &rows = MessageViewProbe::rows(view);
        // At least three rows from each half. The check also makes sure there is a first row to
        // take the font from.
        QVERIFY(rows.size() >= 6);
        const int available = MessageViewProbe::available(view, 0);
        const QFontMetrics metrics(rows.at(0).line->font);
        for (const MessageView::VisualLine &row : rows) {
            // A separator left inside a row would break the line again when it is drawn, and its
            // width would not match the measured one.
            QVERIFY(!row.text.contains(QChar(0x2028)));
            QVERIFY2(MessageViewProbe::markedWidth(metrics, row.text) <= available, qPrintable(row.text));
        }
    }

    void rightToLeftHitPositionsAreVisual()
    {
        MessageView view;
        view.setFont(unsizedFont());
        view.resize(800, 400);
        view.insertText(hebrewWords(3), 1, true, QString());
        QVERIFY(MessageViewProbe::line(view, 0)->rightToLeft);
        // One x for each boundary in reading order, not from left to right, so index 0 is the
        // start of the first word.
        const QList<int> xs = MessageViewProbe::xs(view, 0);
        // Reading starts at the right: the first boundary lies right of the last.
        QVERIFY(xs.front() > xs.back());
        // The last boundary is the left end of the text. It is expected at 19 although the view is
        // 800 pixels wide and the text is short.
        QCOMPARE(xs.back(), 19);
        // Positions may not rise again along the line. Unlike in the left-to-right test,
        // neighbours may be equal.
        for (int i = 1; i < xs.size(); ++i)
            QVERIFY(xs.at(i) <= xs.at(i - 1));
    }

    void clearKeepsCachesAndEmptiesView()
    {
        MessageView view;
        view.setFont(unsizedFont());
        view.resize(300, 200);
        view.insertText(QStringLiteral("hello :)"), 1, true, QString());
        view.selectAll();
        // Created after selectAll, so a signal sent by the selection is not counted and what
        // remains comes from clear.
        QSignalSpy copy(&view, &MessageView::copyAvailable);
        view.clear();
        QCOMPARE(view.lineCount(), 0);
        QCOMPARE(copy.size(), 1);
        QCOMPARE(copy.at(0).at(0).toBool(), false);
        // With nothing selected any more a second clear must stay silent; the count remains 1.
        view.clear();
        QCOMPARE(copy.size(), 1);
        // The emptied view has to take new text as before, with the font and size set at the
        // start.
        view.insertText(QStringLiteral("hello :)"), 1, true, QString());
        QCOMPARE(view.lineCount(), 1);
    }
};

QUILLOR_TEST_MAIN(TestMessageView)
#include "tst_messageview.moc"
