/*
 * Checks when the idle detector announces Away and when it announces the return. Each case starts
 * from the same stored settings and a fake clock, both set in init, then either hands an idle time
 * straight to evaluate or advances the clock and lets check find the idle time itself. What the
 * detector announces is collected by a signal spy and compared as a list of booleans, true for
 * Away and false for back. Only an active detector decides anything, so activation comes before
 * the steps that expect an answer.
 */
#include "support/TestMain.h"

#include "TestSettings.h"
#include "mainwindow/IdleDetector.h"
#include "support/FakeClock.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace {
// In milliseconds, and 64 bits wide so that products such as 60 * minute are computed in 64 bits.
constexpr qint64 minute = 60000;

// Both values are stored as text, which lets a row hold something that is not a number, such as
// "abc".
void settings(const QString &minutes, const QString &autoAway)
{
    TestSettings::put(QStringLiteral("AutoAwayMinutes"), minutes);
    TestSettings::put(QStringLiteral("AutoAway"), autoAway);
}

// An active detector and what it announces.
struct Watched
{
    // Must stay declared before the spy: members are initialised in declaration order, and the spy
    // connects to the detector in its own initialiser.
    IdleDetector detector;
    QSignalSpy spy{&detector, &IdleDetector::away};
    // The body runs after the spy is connected, so an announcement made by the activation itself
    // would be counted too.
    Watched() { detector.setActive(true); }
};

// The spy keeps one argument list per emission, in order, so {true, false} reads as gone away and
// then come back.
QList<bool> announced(const QSignalSpy &spy)
{
    QList<bool> values;
    for (const QList<QVariant> &args : spy)
        values.append(args.first().toBool());
    return values;
}
}

// Runs without a session bus: the desktop's idle monitor cannot answer, so the
// program's own input clock is the idle source.
class TestIdleDetector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Five minutes with the feature on is the base that the cases build on; a case that needs
        // something else stores it over this.
        settings(QStringLiteral("5"), QStringLiteral("yes"));
        // Installed before a case creates its detector, so the activation already runs on fake
        // time. The cases work with advances from this start, not with the value itself.
        FakeClock::install(1000000);
    }

    void cleanup()
    {
        FakeClock::remove();
    }

    // (AutoAwayMinutes, AutoAway, idle ms) -> away.
    void evaluate_data()
    {
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("autoAway");
        QTest::addColumn<qint64>("idle");
        QTest::addColumn<bool>("away");
        // The limit is inclusive: 5 minutes are 300000 ms, so 299999 is still present and 300000
        // is away.
        QTest::newRow("default, just short") << "5" << "yes" << qint64(299999) << false;
        QTest::newRow("default, exactly") << "5" << "yes" << qint64(300000) << true;
        // Zero, negative, non-numeric and too large values all fall back to 5 minutes. The pairs
        // on either side of 300000 show that it is exactly 5 and not some other default.
        QTest::newRow("0 means 5, short") << "0" << "yes" << qint64(299999) << false;
        QTest::newRow("0 means 5") << "0" << "yes" << qint64(300000) << true;
        QTest::newRow("negative means 5") << "-3" << "yes" << qint64(299999) << false;
        QTest::newRow("negative means 5, at 5") << "-3" << "yes" << qint64(300000) << true;
        QTest::newRow("text means 5") << "abc" << "yes" << qint64(299999) << false;
        QTest::newRow("text means 5, at 5") << "abc" << "yes" << qint64(300000) << true;
        QTest::newRow("empty means 5") << "" << "yes" << qint64(300000) << true;
        // The value is above 2147483647, the largest 32-bit int, so it cannot be read as one and
        // counts as invalid.
        QTest::newRow("beyond int means 5") << "3000000000" << "yes" << qint64(300000) << true;
        QTest::newRow("1, short") << "1" << "yes" << qint64(59999) << false;
        QTest::newRow("1") << "1" << "yes" << qint64(60000) << true;
        QTest::newRow("120, short") << "120" << "yes" << qint64(7199999) << false;
        QTest::newRow("120") << "120" << "yes" << qint64(7200000) << true;
        // Minutes times 60000 no longer fits an int from 35,792 minutes on.
        QTest::newRow("35792, no input for a day") << "35792" << "yes" << qint64(86400000) << false;
        QTest::newRow("35792") << "35792" << "yes" << qint64(2147520000) << true;
        // 99999 minutes are 5999940000 ms, which cut to 32 bits would leave 1704972704. The
        // 1800000000 ms here lie above that and below the true limit, so only 64-bit arithmetic
        // gives false.
        QTest::newRow("99999, 500 hours") << "99999" << "yes" << qint64(1800000000) << false;
        QTest::newRow("99999") << "99999" << "yes" << qint64(5999940000) << true;
        // The case of "yes" does not matter, but no other word switches the feature on: "true"
        // stays off even at ten times the limit.
        QTest::newRow("YES in capitals") << "5" << "YES" << qint64(300000) << true;
        QTest::newRow("off") << "5" << "no" << qint64(300000) << false;
        QTest::newRow("other value is off") << "5" << "true" << qint64(3000000) << false;
    }

    void evaluate()
    {
        QFETCH(QString, minutes);
        QFETCH(QString, autoAway);
        QFETCH(qint64, idle);
        QFETCH(bool, away);
        settings(minutes, autoAway);
        Watched w;
        w.detector.evaluate(idle, false);
        QCOMPARE(announced(w.spy), away ? QList<bool>{true} : QList<bool>{});
        QCOMPARE(w.detector.isAway(), away);
        // The same answer again announces nothing.
        w.detector.evaluate(idle, false);
        // Only a change of state is announced, so the repeated call must leave the count as it
        // was.
        QCOMPARE(w.spy.size(), away ? 1 : 0);
    }

    // The force flag replaces the idle time, here 0, but not the setting: with AutoAway off the
    // same forced call ends Away, which gives the second value, false.
    void forceMeansAwayNow()
    {
        Watched w;
        w.detector.evaluate(0, true);
        QCOMPARE(announced(w.spy), QList<bool>{true});
        settings(QStringLiteral("5"), QStringLiteral("no"));
        w.detector.evaluate(0, true);
        QCOMPARE(announced(w.spy), (QList<bool>{true, false}));
    }

    // Watched is not used because it activates its detector. Ten idle minutes plus the force flag
    // would each be enough for Away if the detector were active.
    void inactiveDecidesNothing()
    {
        IdleDetector detector;
        QSignalSpy spy(&detector, &IdleDetector::away);
        QVERIFY(!detector.isActive());
        detector.evaluate(10 * minute, true);
        detector.check();
        QVERIFY(spy.isEmpty());
    }

    void pollsEveryFifteenSeconds()
    {
        IdleDetector detector;
        detector.setActive(true);
        QVERIFY(detector.isActive());
        QCOMPARE(detector.pollInterval(), 15000);
        detector.setActive(false);
        QVERIFY(!detector.isActive());
    }

    // Signing out while away says nothing; the next sign-in starts from present.
    void deactivatingIsSilent()
    {
        Watched w;
        w.detector.evaluate(5 * minute, false);
        w.detector.setActive(false);
        QVERIFY(!w.detector.isAway());
        QCOMPARE(announced(w.spy), QList<bool>{true});
        w.detector.setActive(true);
        w.detector.evaluate(5 * minute, false);
        // The second true shows that deactivating cleared the state. Had Away been kept, the
        // second evaluate would have been no change and announced nothing.
        QCOMPARE(announced(w.spy), (QList<bool>{true, true}));
    }

    void turningAutoAwayOffEndsAway()
    {
        Watched w;
        w.detector.evaluate(6 * minute, false);
        settings(QStringLiteral("5"), QStringLiteral("no"));
        // Seven minutes are past the limit, so only the changed setting can end Away. It is
        // therefore read at each evaluation and not just at activation.
        w.detector.evaluate(7 * minute, false);
        QCOMPARE(announced(w.spy), (QList<bool>{true, false}));
    }

    // No session bus: the idle query fails at once and the input clock answers,
    // within the same poll.
    void noBusFallsBackAtOnce()
    {
        Watched w;
        FakeClock::advance(5 * minute - 1);
        w.detector.check();
        QCOMPARE(w.detector.idleSource(), int(IdleDetector::InputClock));
        QVERIFY(w.spy.isEmpty());
        FakeClock::advance(1);
        w.detector.check();
        QCOMPARE(announced(w.spy), QList<bool>{true});
    }

    // Activation restarts the input clock: time signed out does not count.
    void activationRestartsTheInputClock()
    {
        IdleDetector detector;
        QSignalSpy spy(&detector, &IdleDetector::away);
        // Of the 64 minutes that pass in this test only the 4 after activation count, which is
        // below the limit of 5.
        FakeClock::advance(60 * minute);
        detector.setActive(true);
        FakeClock::advance(4 * minute);
        detector.check();
        QVERIFY(spy.isEmpty());
    }

    // With the input clock as idle source, input to any of the program's windows
    // ends Away at once and restarts the clock.
    void inputEndsAway_data()
    {
        QTest::addColumn<int>("input");
        QTest::newRow("key press") << 0;
        QTest::newRow("mouse press") << 1;
        QTest::newRow("mouse move") << 2;
        QTest::newRow("wheel") << 3;
    }

    void inputEndsAway()
    {
        QFETCH(int, input);
        QLineEdit field;
        field.show();
        Watched w;
        FakeClock::advance(5 * minute);
        w.detector.check();
        QCOMPARE(announced(w.spy), QList<bool>{true});
        FakeClock::advance(3 * minute);
        switch (input) {
        case 0:
            QTest::keyClick(&field, Qt::Key_A);
            break;
        case 1:
            // Press and release both reach the field, yet the list compared below allows only one
            // false: the press ends Away and the release changes nothing more.
            QTest::mousePress(&field, Qt::LeftButton);
            QTest::mouseRelease(&field, Qt::LeftButton);
            break;
        case 2: {
            // Built by hand and sent directly, so it is delivered within the call and does not
            // depend on where the real pointer is.
            QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), field.mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&field, &move);
            break;
        }
        case 3: {
            // An angle delta of 120 is one notch of an ordinary wheel.
            QWheelEvent wheel(QPointF(3, 3), field.mapToGlobal(QPointF(3, 3)), QPoint(), QPoint(0, 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&field, &wheel);
            break;
        }
        }
        // Compared without another check, because the input itself has to end Away, not the next
        // poll.
        QCOMPARE(announced(w.spy), (QList<bool>{true, false}));
        // The clock started again with the input.
        FakeClock::advance(5 * minute - 1);
        // Without the restart the clock would stand at almost 13 minutes here and a third
        // announcement, true, would follow.
        w.detector.check();
        QCOMPARE(w.spy.size(), 2);
    }

    // Other events leave the clock alone.
    void otherEventsAreNotInput()
    {
        QLineEdit field;
        field.show();
        Watched w;
        FakeClock::advance(5 * minute);
        QTest::keyRelease(&field, Qt::Key_A);
        field.update();
        // Lets the pending repaint reach the field, so that paint events are covered as well as
        // the key release.
        QApplication::processEvents();
        w.detector.check();
        QCOMPARE(announced(w.spy), QList<bool>{true});
    }
};

QUILLOR_TEST_MAIN(TestIdleDetector)
#include "tst_idledetector.moc"
