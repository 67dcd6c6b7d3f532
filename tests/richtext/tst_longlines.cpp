#include "support/TestMain.h"

#include "MessageViewProbe.h"
#include "richtext/MessageView.h"
#include "richtext/TextPoints.h"

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Median time in nanoseconds of three calls of each of two costs, the calls
// interleaved so that a busy machine slows both alike; returns big / small.
double growth(const std::function<void()> &small, const std::function<void()> &big)
{
    small();
    big();
    QList<qint64> smallTimes, bigTimes;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        small();
        smallTimes << timer.nsecsElapsed();
        timer.restart();
        big();
        bigTimes << timer.nsecsElapsed();
    }
    std::sort(smallTimes.begin(), smallTimes.end());
    std::sort(bigTimes.begin(), bigTimes.end());
    return double(bigTimes.at(1)) / double(std::max<qint64>(smallTimes.at(1), 1));
}

// The text of length units made of piece repeated.
QString filled(const QString &piece, int length)
{
    return piece.repeated(length / piece.size() + 1).left(length);
}

} // namespace

// Laying out a line costs in proportion to its length: four times the text
// takes well under eight times as long (a cost that grows with the square of
// the length takes sixteen times as long).
class TestLongLines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layoutGrowsLinearly_data()
    {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<int>("length");
        QTest::newRow("words") << QStringLiteral("lorem ipsum dolor sit amet ") << 128000;
        QTest::newRow("one long word") << QStringLiteral("a") << 128000;
        QTest::newRow("arabic words") << QStringLiteral("مرحبا بالعالم كتاب سلام ") << 64000;
    }

    void layoutGrowsLinearly()
    {
        QFETCH(QString, piece);
        QFETCH(int, length);
        auto layOut = [&](int units) {
            const QString text = filled(piece, units);
            return [text] {
                QWidget host;
                MessageView *view = newView(&host, 800);
                view->insertText(text, 1, true, QString());
                view->resize(600, 600);
                QVERIFY(view->lineCount() > 1);
            };
        };
        const double ratio = growth(layOut(length), layOut(4 * length));
        QVERIFY2(ratio < 8, qPrintable(QStringLiteral("four times the text, %1 times the time").arg(ratio)));
    }

    // The positions of the characters of one long row, which selecting and
    // painting a selection read.
    void unitPositionsGrowLinearly()
    {
        auto positions = [](int units) {
            auto host = std::make_shared<QWidget>();
            MessageView *view = newView(host.get(), 200000);
            view->insertText(filled(QStringLiteral("a"), units), 1, true, QString());
            return [host, view, units] {
                QCOMPARE(view->lineCount(), 1);
                QCOMPARE(MessageViewProbe::xs(*view, 0).size(), units + 1);
            };
        };
        const double ratio = growth(positions(2000), positions(8000));
        QVERIFY2(ratio < 8, qPrintable(QStringLiteral("four times the text, %1 times the time").arg(ratio)));
    }

    void elisionGrowsLinearly()
    {
        auto elide = [](int units) {
            const QString text = filled(QStringLiteral("Alice Example, away "), units);
            return [text] {
                TextPoints points;
                points.setText(text);
                points.setWidth(120);
                QVERIFY(points.shown.endsWith(QLatin1String("...")));
            };
        };
        const double ratio = growth(elide(2000), elide(8000));
        QVERIFY2(ratio < 8, qPrintable(QStringLiteral("four times the text, %1 times the time").arg(ratio)));
    }
};

QUILLOR_TEST_MAIN(TestLongLines)
#include "tst_longlines.moc"
