#include "support/TestMain.h"

#include "foundation/AppFontFamily.h"
#include "richtext/TextPoints.h"

#include <QFontMetrics>

namespace {

const QString family = QStringLiteral("DejaVu Sans");

QString u(char32_t codePoint)
{
    return QString::fromUcs4(&codePoint, 1);
}

// The rule written out: drop one more unit (a surrogate pair as a whole) and
// append dots until it fits; "..", "." and nothing when even "..." is too wide.
QString shortened(const QFontMetrics &metrics, const QString &text, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    QList<QString> candidates;
    for (int k = int(text.size()) - 1; k >= 1; --k) {
        if (text.at(k).isLowSurrogate() && text.at(k - 1).isHighSurrogate())
            continue;
        candidates << text.left(k) + QStringLiteral("...");
    }
    candidates << QStringLiteral("...") << QStringLiteral("..") << QStringLiteral(".");
    for (const QString &candidate : std::as_const(candidates)) {
        if (metrics.horizontalAdvance(candidate) <= width)
            return candidate;
    }
    return QString();
}

} // namespace

class TestTextPoints : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults()
    {
        const TextPoints points;
        QCOMPARE(points.font.family(), appFontFamily());
        QCOMPARE(points.font.pointSize(), 10);
        QCOMPARE(points.font.weight(), 400);
        QVERIFY(!points.font.italic());
        QCOMPARE(points.metrics.height(), QFontMetrics(points.font).height());
        QCOMPARE(points.color, QColor(0, 0, 0));
        QVERIFY(points.text.isEmpty());
        QVERIFY(points.shown.isEmpty());
        QCOMPARE(points.width, 0);
    }

    void setWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fitting"); // the width is this text's advance
        QTest::addColumn<QString>("shown");
        QTest::newRow("fits exactly") << "Signed in" << "Signed in" << "Signed in";
        QTest::newRow("cut to a prefix") << "abcdefgh" << "abc..." << "abc...";
        QTest::newRow("dots alone") << "abcdefgh" << "..." << "...";
        QTest::newRow("two dots") << "abcdefgh" << ".." << "..";
        QTest::newRow("one dot") << "abcdefgh" << "." << ".";
        QTest::newRow("nothing fits") << "abcdefgh" << "" << "";
        QTest::newRow("empty text") << "" << "" << "";
        QTest::newRow("single unit too wide") << "W" << ".." << "..";
        // A lone high surrogate measures narrower than the wide letter, so
        // only the pair rule keeps it from being shown.
        QTest::newRow("astral letter kept whole")
            << "ab" + u(0x1D416) + u(0x1D416) << "ab" + u(0x1D416) + "..."
            << "ab" + u(0x1D416) + "...";
    }

    void setWidth()
    {
        QFETCH(QString, text);
        QFETCH(QString, fitting);
        QFETCH(QString, shown);
        TextPoints points;
        points.setFont(family, 10, 400);
        points.setText(text);
        QCOMPARE(points.shown, text);
        points.setWidth(points.metrics.horizontalAdvance(fitting));
        QCOMPARE(points.width, points.metrics.horizontalAdvance(fitting));
        QCOMPARE(points.shown, shown);
        QCOMPARE(points.text, text);
    }

    void everyWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("latin") << QStringLiteral("Quillor Messenger");
        QTest::newRow("astral letters") << "x" + u(0x1D416) + u(0x1D40C) + "y" + u(0x1D416);
        QTest::newRow("emoji") << "Hi " + u(0x1F642) + u(0x1F680);
    }

    void everyWidth()
    {
        QFETCH(QString, text);
        TextPoints points;
        points.setFont(family, 10, 400);
        points.setText(text);
        const int full = points.metrics.horizontalAdvance(text);
        for (int width = -1; width <= full + 1; ++width) {
            points.setWidth(width);
            QCOMPARE(points.shown, shortened(points.metrics, text, width));
            if (!points.shown.isEmpty() && points.shown != text)
                QVERIFY(!points.shown.chopped(3).endsWith(QChar(0xD835))
                        && !points.shown.chopped(3).endsWith(QChar(0xD83D)));
        }
    }

    void setFontKeepsShownUntilSetWidth()
    {
        const QString text = QStringLiteral("A status message that is long");
        TextPoints points;
        points.setFont(family, 8, 50);
        points.setText(text);
        points.setWidth(80);
        const QString small = points.shown;
        QVERIFY(small != text);
        points.setFont(family, 16, 50);
        QCOMPARE(points.shown, small);
        points.setWidth(80);
        QCOMPARE(points.shown, shortened(QFontMetrics(QFont(family, 16, 400)), text, 80));
        QVERIFY(points.shown.size() < small.size());
    }

    void setFontDropsUnderline()
    {
        TextPoints points;
        points.setUnderline(true);
        QVERIFY(points.font.underline());
        QVERIFY(points.metrics == QFontMetrics(points.font));
        points.setFont(family, 11, 50);
        QVERIFY(!points.font.underline());
        QCOMPARE(points.font.pointSize(), 11);
        QVERIFY(points.metrics == QFontMetrics(points.font));
    }

    void legacyWeights_data()
    {
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("qtWeight");
        QTest::newRow("87") << 87 << 900;
        QTest::newRow("81") << 81 << 800;
        QTest::newRow("75") << 75 << 700;
        QTest::newRow("63") << 63 << 600;
        QTest::newRow("57") << 57 << 500;
        QTest::newRow("50") << 50 << 400;
        QTest::newRow("25") << 25 << 300;
        QTest::newRow("24") << 24 << 100;
        QTest::newRow("100") << 100 << 100;
        QTest::newRow("300") << 300 << 300;
    }

    void legacyWeights()
    {
        QFETCH(int, weight);
        QFETCH(int, qtWeight);
        TextPoints points;
        points.setFont(family, 10, weight);
        QCOMPARE(points.font.weight(), qtWeight);
        QCOMPARE(points.font.family(), family);
        QVERIFY(!points.font.italic());
    }
};

QUILLOR_TEST_MAIN(TestTextPoints)
#include "tst_textpoints.moc"
