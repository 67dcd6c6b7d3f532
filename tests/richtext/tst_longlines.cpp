#include "support/TestMain.h"

#include "MessageViewProbe.h"
#include "richtext/MessageView.h"
#include "richtext/TextPoints.h"

#include <algorithm>
#include <ctime>
#include <functional>
#include <limits>
#include <memory>

namespace {

// The thread's processor time of a call in nanoseconds: time spent waiting for a
// busy machine's processors does not count.
qint64 cpuTime(const std::function<void()> &call)
{
    timespec start{}, end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    call();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return (qint64(end.tv_sec) - start.tv_sec) * 1000000000 + (end.tv_nsec - start.tv_nsec);
}

// The shortest processor time of five calls of each of two costs, the calls
// interleaved so that caches and clock speed treat both alike; returns big / small.
double growth(const std::function<void()> &small, const std::function<void()> &big)
{
    small();
    big();
    qint64 smallTime = std::numeric_limits<qint64>::max();
    qint64 bigTime = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 5; ++i) {
        smallTime = std::min(smallTime, cpuTime(small));
        bigTime = std::min(bigTime, cpuTime(big));
    }
    return double(bigTime) / double(std::max<qint64>(smallTime, 1));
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
