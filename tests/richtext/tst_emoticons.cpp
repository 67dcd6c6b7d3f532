/*
 * Checks how emoticons move between three forms: codes typed in text such as ":)", emojis, and
 * short marks that stand for an image. The conversion tests go from codes to emojis and from
 * emojis to marks, and the later ones measure, shorten and draw text that contains marks. These
 * all rest on one rule: a mark takes a fixed width, whether or not its key has an image. The data
 * directory is set before the first test, because the image tests compare with files from it.
 */
#include "support/TestMain.h"

#include "foundation/DataDirectory.h"
#include "richtext/Emoticons.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSet>

namespace {

// Code points above U+FFFF become two UTF-16 units: U+1F642 is stored as D83D DE42. This is why
// the tests below care about halves of an emoji.
QString u(char32_t codePoint)
{
    return QString::fromUcs4(&codePoint, 1);
}

// Builds the four characters that stand for an image: space, carriage return, key, space.
QString mark(char key)
{
    return Emoticons::mark(QLatin1Char(key));
}

const QString smile = u(0x1F642);
const QString thumbUp = u(0x1F44D);
const QString moon = u(0x1F319);
const QString beer = u(0x1F37A);
// The variation selector that asks for the emoji form of the character before it. It has no width
// or meaning of its own, so texts arrive with and without it.
const QString vs16 = u(0xFE0F);

// Kerning is off so that the widths of runs measured one by one add up to the width of the whole
// text, as the expected widths assume.
QFont testFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setKerning(false);
    return font;
}

} // namespace

class TestEmoticons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        setDataDirectory(TestEnvironment::sourceDir() + QStringLiteral("/data"));
    }

    void tableIsConsistent()
    {
        const QList<Emoticons::Row> &rows = Emoticons::table();
        QCOMPARE(rows.size(), 47);
        QSet<QChar> keys;
        QSet<QString> images;
        QString withoutEmoji;
        for (const Emoticons::Row &row : rows) {
            // Keys are printable ASCII without the space, so a key cannot be confused with the
            // spaces and the carriage return around it in a mark.
            QVERIFY2(row.key.unicode() > 32 && row.key.unicode() < 127, qPrintable(row.image));
            keys.insert(row.key);
            images.insert(row.image);
            QVERIFY(!row.codes.isEmpty());
            // Compares addresses: the lookup has to return the row of the table itself, not a copy
            // or another row with the same key.
            QCOMPARE(Emoticons::row(row.key), &row);
            if (row.emoji.isEmpty())
                withoutEmoji += row.key;
        }
        // As many different keys and images as rows means that neither is used twice.
        QCOMPARE(keys.size(), 47);
        QCOMPARE(images.size(), 47);
        // Collected in table order, so this fixes which rows have no emoji and also their order.
        QCOMPARE(withoutEmoji, QStringLiteral("}M%"));
        // No row has this key, which is why later tests use it as the mark without an image. It is
        // unrelated to the code "(?)", which has an emoji.
        QCOMPARE(Emoticons::row(QLatin1Char('?')), nullptr);
        QCOMPARE(Emoticons::mark(QLatin1Char('L')), QStringLiteral(" \rL "));
    }

    // Every code (and its lower-case form) gives its row's emoji, and every
    // emoji of a row becomes that row's mark.
    void codesToEmojisAndBackForEveryRow()
    {
        for (const Emoticons::Row &row : Emoticons::table()) {
            for (const QString &code : row.codes) {
                // A row without an emoji has nothing to convert to, so its code stays as typed.
                const QString expected = row.emoji.isEmpty() ? code : row.emoji;
                QCOMPARE(Emoticons::codesToEmojis(code), expected);
                if (!row.emoji.isEmpty())
                    QCOMPARE(Emoticons::codesToEmojis(code.toLower()), expected);
            }
            // The alternatives are further emojis that lead to the same mark. They are tested in
            // this direction only, because a code always gives the row's main emoji.
            QStringList emojis = row.alternatives;
            if (!row.emoji.isEmpty())
                emojis.prepend(row.emoji);
            for (const QString &emoji : std::as_const(emojis))
                QCOMPARE(Emoticons::emojisToMarks(emoji), Emoticons::mark(row.key));
        }
    }

    void codesToEmojis_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("white space kept") << "word :)  :-)" << "word " + smile + "  " + smile;
        QTest::newRow("line breaks and tabs kept")
            << "a\n:)\t(b)\n" << "a\n" + smile + "\t" + beer + "\n";
        // ":-)" has to be taken as a whole before ":)" is tried on the rest.
        QTest::newRow("adjacent, longest first") << ":-):)" << smile + smile;
        QTest::newRow("adjacent letter codes") << "(Y)(N)" << thumbUp + u(0x1F44E);
        QTest::newRow("lower-case variant") << "(y)" << thumbUp;
        QTest::newRow("lower-case colon code") << ":-s" << u(0x1F615);
        QTest::newRow("grin lower case") << ":d :-d" << u(0x1F603) + " " + u(0x1F603);
        QTest::newRow("heart keeps its selector") << "(L)" << u(0x2764) + vs16;
        QTest::newRow("question code") << "(?)" << u(0x2753);
        QTest::newRow("crying") << ":'(" << u(0x1F622);
        // "(m)" stays lower case: a code that is not converted is not tidied up either.
        QTest::newRow("rows without emoji stay") << "(}) (M) (%) (m)" << "(}) (M) (%) (m)";
        QTest::newRow("code inside a word") << "word:)" << "word" + smile;
        // "(s)" is the lower-case form of a code, and codes are also found directly behind a word,
        // so this plural turns into a moon.
        QTest::newRow("plural in prose") << "file(s)" << "file" + moon;
        // A link reaches to the next white space. The code inside it is kept, the one after the
        // space is converted.
        QTest::newRow("link with scheme") << "http://x.org/:) :)" << "http://x.org/:) " + smile;
        QTest::newRow("www link any case") << "WwW.x.org:) next:)" << "WwW.x.org:) next" + smile;
        // The scheme need not start the word: everything up to the white space counts as a link,
        // including the letters before it.
        QTest::newRow("scheme inside a word") << "see:a://b:)" << "see:a://b:)";
        QTest::newRow("www not at start") << "awww.:)" << "awww." + smile;
        QTest::newRow("empty") << "" << "";

        // Code is left exactly as typed; the prose around it is converted.
        QTest::newRow("inline code") << "`f(x)` :)" << "`f(x)` " + smile;
        QTest::newRow("inline code beside prose")
            << "print(s) `print(s)`" << "print" + moon + " `print(s)`";
        // Protection ends with the closing backtick, so the same code directly behind it is
        // converted.
        QTest::newRow("inline code inside a word") << "x`(y)`(y)" << "x`(y)`" + thumbUp;
        QTest::newRow("two spans") << "`a(b)` (y) `c(d)`" << "`a(b)` " + thumbUp + " `c(d)`";
        QTest::newRow("fenced block")
            << "look:\n```\nf(x)\nprint(s)\n```\n:)"
            << "look:\n```\nf(x)\nprint(s)\n```\n" + smile;
        QTest::newRow("fenced block with language")
            << "```python\nx = a(b) + \"{:d}\"\n```\n(y)"
            << "```python\nx = a(b) + \"{:d}\"\n```\n" + thumbUp;
        QTest::newRow("block on one line") << "```f(x)``` :)" << "```f(x)``` " + smile;
        QTest::newRow("indented fence lines")
            << "  ```c++\n(c) 2024\n  ```\n(c)" << "  ```c++\n(c) 2024\n  ```\n" + u(0x2615);
        // Without a closing fence everything to the end counts as code, so the last ":)" stays
        // while the one before the fence is converted.
        QTest::newRow("unclosed fence, as in a draft")
            << ":)\n```\nf(x)\n:)" << smile + "\n```\nf(x)\n:)";
        // Two backticks with nothing between them enclose nothing and do not open a span either,
        // so the text behind them is prose.
        QTest::newRow("empty span is no code") << "`` (y)" << "`` " + thumbUp;
        QTest::newRow("lone backtick") << "it`s (y)" << "it`s " + thumbUp;
        // The closing backtick must be on the same line. Here it is not, so both backticks are
        // ordinary characters and the code between them is converted.
        QTest::newRow("span does not cross lines") << "`a\n(y)`" << "`a\n" + thumbUp + "`";
    }

    void codesToEmojis()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(Emoticons::codesToEmojis(text), expected);
    }

    // A text is a nudge when exactly one marker is left after white space and selectors are
    // ignored.
    void isNudge_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("nudge");
        const QString marker = Emoticons::nudge();
        QTest::newRow("marker") << marker << true;
        QTest::newRow("padded with selector") << "  " + marker + vs16 + " \n" << true;
        QTest::newRow("selector first") << vs16 + marker << true;
        QTest::newRow("two markers") << marker + marker << false;
        QTest::newRow("marker and text") << marker + "!" << false;
        // The marker takes two UTF-16 units, so this is a lone surrogate and must not match.
        QTest::newRow("half a marker") << marker.left(1) << false;
        QTest::newRow("empty") << QString() << false;
    }

    void isNudge()
    {
        QFETCH(QString, text);
        QFETCH(bool, nudge);
        QCOMPARE(Emoticons::nudge(), u(0x1F4F3));
        QCOMPARE(Emoticons::isNudge(text), nudge);
    }

    void emojisToMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Typed codes are not touched in this direction; only emojis become marks.
        QTest::newRow("ascii") << "plain (L) :-) text" << "plain (L) :-) text";
        QTest::newRow("heart with selector") << u(0x2764) + vs16 << mark('L');
        QTest::newRow("alternative smile") << u(0x1F60A) << mark(')');
        QTest::newRow("one-unit alternative") << u(0x263A) << mark(')');
        // The selector behind the letter goes although no emoji was replaced there, while the
        // dash, not being ASCII either, stays.
        QTest::newRow("dash drops selectors only")
            << "a" + u(0x2014) + "b" + vs16 << "a" + u(0x2014) + "b";
        // U+200D joins two emojis into one picture. Replacing a part would tear it apart, so the
        // whole sequence is left alone.
        QTest::newRow("joined sequence kept whole")
            << u(0x1F468) + u(0x200D) + u(0x1F467) << u(0x1F468) + u(0x200D) + u(0x1F467);
        // The same heart twice: inside the joined sequence it stays together with its selector,
        // and after the space it becomes a mark.
        QTest::newRow("joined heart keeps its selector")
            << u(0x2764) + vs16 + u(0x200D) + u(0x1F525) + " " + u(0x2764) + vs16
            << u(0x2764) + vs16 + u(0x200D) + u(0x1F525) + " " + mark('L');
        // The sequence ends after the second joined emoji, so the thumb right behind it is
        // converted although no space separates them.
        QTest::newRow("skin tone inside a joined sequence")
            << u(0x1F44D) + u(0x1F3FD) + u(0x200D) + u(0x1F467) + u(0x1F44D)
            << u(0x1F44D) + u(0x1F3FD) + u(0x200D) + u(0x1F467) + mark('Y');
        // The joiner also shapes letters in some scripts, here Devanagari, so it must survive in
        // text without any emoji.
        QTest::newRow("conjunct keeps its joiner")
            << u(0x0915) + u(0x094D) + u(0x200D) + u(0x0937) << u(0x0915) + u(0x094D) + u(0x200D) + u(0x0937);
        QTest::newRow("in a sentence")
            << "I " + u(0x2764) + vs16 + " you" + smile + smile
            << "I " + mark('L') + " you" + mark(')') + mark(')');
        QTest::newRow("emoji outside the table") << "x" + u(0x1F643) << "x" + u(0x1F643);
        QTest::newRow("nudge is no emoticon") << Emoticons::nudge() << Emoticons::nudge();
        QTest::newRow("film with selector") << u(0x1F39E) + vs16 << mark('~');
    }

    void emojisToMarks()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(Emoticons::emojisToMarks(text), expected);
    }

    // A text with nothing to replace comes back sharing its data, so long plain messages cost no
    // copy.
    void emojisToMarksSharesPlainText()
    {
        const QString text = QStringLiteral("nothing to see here: (L) :-)").repeated(3);
        QVERIFY(Emoticons::emojisToMarks(text).isSharedWith(text));
    }

    // There is always one run more than there are keys, and an empty run puts a mark at an end or
    // two marks side by side.
    void widthWithMarks_data()
    {
        QTest::addColumn<QStringList>("runs");   // text runs between marks
        QTest::addColumn<QString>("keys");       // one mark between each two runs
        QTest::newRow("no marks") << QStringList{"Hello"} << QString();
        QTest::newRow("mark in the middle") << QStringList{"ab", "cd"} << QStringLiteral(")");
        QTest::newRow("marks only") << QStringList{"", "", ""} << QStringLiteral("LF");
        QTest::newRow("unknown key still counts") << QStringList{"x", ""} << QStringLiteral("?");
        QTest::newRow("marks at both ends") << QStringList{"", "mid", ""} << QStringLiteral("^*");
    }

    // Builds the text and its expected width side by side: runs "ab" and "cd" with one key give
    // the advance of "ab", one mark width and the advance of "cd".
    void widthWithMarks()
    {
        QFETCH(QStringList, runs);
        QFETCH(QString, keys);
        const QFontMetrics metrics(testFont());
        QString text = runs.first();
        int expected = metrics.horizontalAdvance(runs.first());
        for (int i = 0; i < keys.size(); ++i) {
            text += Emoticons::mark(keys.at(i)) + runs.at(i + 1);
            expected += Emoticons::MarkWidth + metrics.horizontalAdvance(runs.at(i + 1));
        }
        QCOMPARE(Emoticons::widthWithMarks(metrics, text), expected);
    }

    // The space that closes a mark is missing, so the carriage return and the key are measured as
    // ordinary text.
    void widthOfAnUnclosedMark()
    {
        const QFontMetrics metrics(testFont());
        const QString text = QStringLiteral("ab \r)");
        QCOMPARE(Emoticons::widthWithMarks(metrics, text), metrics.horizontalAdvance(text));
    }

    // The room is the advance of each run of rows' "room" plus 19 per mark
    // and the delta; the result is the longest whole-unit prefix (a mark or
    // a surrogate pair is one unit) that fits with "..." behind it, worked
    // out by hand for each room.
    void elide_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("room");
        QTest::addColumn<int>("marks");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("expected");

        const QString name = QStringLiteral("Elided contact name");
        QTest::newRow("fits exactly") << name << QStringList{name} << 0 << 0 << name;
        QTest::newRow("room to spare") << name << QStringList{name} << 0 << 30 << name;
        // The room is exactly that of the expected result. The next two rows take away and add one
        // pixel, which shows that the limit is inclusive and that a spare pixel does not admit
        // another letter.
        QTest::newRow("room for a prefix") << name << QStringList{"Elided con..."} << 0 << 0 << "Elided con...";
        QTest::newRow("a pixel less") << name << QStringList{"Elided con..."} << 0 << -1 << "Elided co...";
        QTest::newRow("a pixel more") << name << QStringList{"Elided con..."} << 0 << 1 << "Elided con...";
        QTest::newRow("first letter") << name << QStringList{"E..."} << 0 << 0 << "E...";
        QTest::newRow("dots alone") << name << QStringList{"E..."} << 0 << -1 << "...";
        // No runs and a delta of -5 give a negative width, and the result is still the dots, never
        // an empty text.
        QTest::newRow("dots even without room") << name << QStringList() << 0 << -5 << "...";

        // Eight units, of which the two marks are one each although each is four characters long.
        const QString marked = "ab" + mark(')') + mark('L') + "cdef";
        QTest::newRow("whole marks fit") << marked << QStringList{"ab", "c..."} << 2 << 0
                                         << "ab" + mark(')') + mark('L') + "c...";
        QTest::newRow("cut after a mark") << marked << QStringList{"ab", "..."} << 1 << 0 << "ab" + mark(')') + "...";
        // One pixel less than the row above loses the whole mark, not just its closing space.
        QTest::newRow("never inside a mark") << marked << QStringList{"ab", "..."} << 1 << -1 << "ab...";
        QTest::newRow("before the marks") << marked << QStringList{"a..."} << 0 << 0 << "a...";

        // Letters outside the basic plane, two UTF-16 units each, but not emojis.
        const QString letters = "Go " + u(0x1D54E) + u(0x1D544) + u(0x1D54E);
        QTest::newRow("astral letter whole") << letters << QStringList{"Go " + u(0x1D54E) + "..."} << 0 << 0
                                             << "Go " + u(0x1D54E) + "...";
        // A lone high surrogate measures narrower than the letter: only the
        // pair rule keeps it out.
        QTest::newRow("astral letter not halved") << letters << QStringList{"Go " + u(0x1D54E) + "..."} << 0 << -1
                                                  << "Go ...";
        // With a single unit that does not fit no shorter prefix is left, so only the dots remain.
        QTest::newRow("one unit") << QStringLiteral("W") << QStringList{"W"} << 0 << -1 << "...";
    }

    void elide()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, room);
        QFETCH(int, marks);
        QFETCH(int, delta);
        QFETCH(QString, expected);
        const QFontMetrics metrics(testFont());
        // Uses the plain number 19 instead of the constant, so a changed mark width is noticed
        // here. For "whole marks fit" the room is 38 plus the advances of "ab" and "c...".
        int width = 19 * marks + delta;
        for (const QString &run : room)
            width += metrics.horizontalAdvance(run);
        QCOMPARE(Emoticons::elide(metrics, text, width), expected);
    }

    void imageOfKeys()
    {
        QVERIFY(Emoticons::image(QLatin1Char('?')).isNull());
        const QPixmap smileImage = Emoticons::image(QLatin1Char(')'));
        QVERIFY(!smileImage.isNull());
        // Converts the file's image to the pixmap's format first, so that a difference in format
        // does not count as a difference in pixels.
        QCOMPARE(smileImage.toImage(),
                 QImage(dataPath(QStringLiteral("skins/default/smile.png"))).convertToFormat(
                     smileImage.toImage().format()));
    }

    // A mark is drawn as its image, centred in the line box, and takes 19
    // pixels whether or not it has an image.
    void drawPlacesImagesAndRuns()
    {
        const QFont font = testFont();
        const QFontMetrics metrics(font);
        const QPixmap picture = Emoticons::image(QLatin1Char('L'));
        QVERIFY(!picture.isNull());
        const int x = 7, top = 3, height = 30, baseline = top + metrics.ascent();

        // Starts each time from a fresh white canvas and varies only the text and its x position,
        // so two results can be compared as whole images.
        auto paint = [&](const QString &text, int at) {
            QImage image(120, 40, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::black);
            Emoticons::draw(painter, at, baseline, top, height, text);
            return image;
        };

        QImage expected(120, 40, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        {
            // Draws by hand what the call should give. The inner block ends this painter before
            // the image is compared.
            QPainter painter(&expected);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QPoint(x, baseline), QStringLiteral("ab"));
            const int imageX = x + metrics.horizontalAdvance(QStringLiteral("ab"));
            // Centres the picture in the line box, not on the baseline: in a box 30 high that
            // starts at 3, a picture 20 high would start at 3 + 5 = 8.
            painter.drawPixmap(imageX, top + (height - picture.height()) / 2, picture);
            // The next run starts 19 pixels after the mark's left edge, whatever the width of the
            // picture.
            painter.drawText(QPoint(imageX + 19, baseline), QStringLiteral("c"));
        }
        QCOMPARE(paint("ab" + mark('L') + "c", x), expected);

        // A key without an image leaves its 19 pixels empty.
        QCOMPARE(paint(mark('?') + "W", x), paint(QStringLiteral("W"), x + 19));
        // A mark without an image paints nothing at all, not even its key, so the canvas equals
        // that of an empty text.
        QCOMPARE(paint(mark('?'), x), paint(QString(), x));
    }
};

QUILLOR_TEST_MAIN(TestEmoticons)
#include "tst_emoticons.moc"
