#include "support/TestMain.h"

#include "TestSettings.h"
#include "mainwindow/IdleDetector.h"
#include "support/FakeClock.h"
#include "support/FakeDesktop.h"

#include <QLineEdit>
#include <QSignalSpy>

// The idle detector against a fake Mutter idle monitor on a private session bus.
class TestIdleDetectorBus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestSettings::put(QStringLiteral("AutoAwayMinutes"), QStringLiteral("5"));
        TestSettings::put(QStringLiteral("AutoAway"), QStringLiteral("yes"));
        FakeClock::install(1000000);
    }

    void cleanup()
    {
        FakeClock::remove();
    }

    // The monitor's idle time decides; the program's own input clock does not.
    void monitorAnswers_data()
    {
        QTest::addColumn<quint64>("idle");
        QTest::addColumn<bool>("away");
        QTest::newRow("400000 ms") << quint64(400000) << true;
        QTest::newRow("exactly five minutes") << quint64(300000) << true;
        QTest::newRow("just short") << quint64(299999) << false;
        QTest::newRow("beyond 63 bits") << quint64(18446744073709551615ULL) << true;
    }

    void monitorAnswers()
    {
        QFETCH(quint64, idle);
        QFETCH(bool, away);
        FakeDesktop desktop;
        QVERIFY(desktop.start({QStringLiteral("mutter")}));
        desktop.setIdle(idle);
        IdleDetector detector;
        QSignalSpy spy(&detector, &IdleDetector::away);
        detector.setActive(true);
        detector.check();
        // The answer usually comes through the event loop, but a quick one may
        // already be there when the call returns.
        QTRY_COMPARE(detector.idleSource(), int(IdleDetector::DesktopMonitor));
        QCOMPARE(spy.size(), away ? 1 : 0);
        QCOMPARE(desktop.idleCalls(), 1);
    }

    // Back from Away at the next poll that sees a short idle time; input to the
    // program's own windows does not decide while the monitor answers.
    void awayAndBack()
    {
        FakeDesktop desktop;
        QVERIFY(desktop.start({QStringLiteral("mutter")}));
        QLineEdit field;
        field.show();
        desktop.setIdle(400000);
        IdleDetector detector;
        QSignalSpy spy(&detector, &IdleDetector::away);
        detector.setActive(true);
        detector.check();
        QTRY_COMPARE(spy.size(), 1);
        QTest::keyClick(&field, Qt::Key_A);
        QCOMPARE(spy.size(), 1);
        desktop.setIdle(1200);
        detector.check();
        QTRY_COMPARE(spy.size(), 2);
        QCOMPARE(spy.at(0).first().toBool(), true);
        QCOMPARE(spy.at(1).first().toBool(), false);
    }

    // A monitor that fails, or none at all: the input clock answers instead.
    void monitorFails_data()
    {
        QTest::addColumn<bool>("running");
        QTest::newRow("error reply") << true;
        QTest::newRow("no such service") << false;
    }

    void monitorFails()
    {
        QFETCH(bool, running);
        FakeDesktop desktop;
        QVERIFY(desktop.start(running ? QStringList{QStringLiteral("mutter")} : QStringList{}));
        desktop.setIdle(400000, true);
        QLineEdit field;
        field.show();
        IdleDetector detector;
        QSignalSpy spy(&detector, &IdleDetector::away);
        detector.setActive(true);
        FakeClock::advance(60000);
        detector.check();
        QTRY_COMPARE(detector.idleSource(), int(IdleDetector::InputClock));
        QVERIFY(spy.isEmpty());
        FakeClock::advance(240000);
        detector.check();
        QTRY_COMPARE(spy.size(), 1);
        QTest::keyClick(&field, Qt::Key_A);
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(1).first().toBool(), false);
    }
};

QUILLOR_TEST_MAIN(TestIdleDetectorBus)
#include "tst_idledetector_dbus.moc"
