/*
 * Runs ScreenArea against a fake desktop shell on the bus and follows the result into the alerts
 * that are placed by it. A test sets the shell's text and mode, moves the fake clock past the
 * cached answer's life, then asks for the primary screen's free area or opens an alert. The cache,
 * the clock and the open alerts outlive a single test, so new tests must take a fresh epoch before
 * they rely on a new query, and cleanup() closes the alerts.
 */
#include "support/TestMain.h"

#include "AlertFixture.h"
#include "support/FakeClock.h"
#include "contacts/Notification.h"
#include "contacts/ScreenArea.h"
#include "support/FakeDesktop.h"

#include <QElapsedTimer>

namespace {
// The comma expression calls useFixedScreens() while statics are initialised, before main()
// begins. The value itself is always true; initTestCase() merely reads it.
const bool screensChosen = (AlertFixture::useFixedScreens(), true);

// Far enough from the last test for the cached answer to have expired.
qint64 epoch = 0;
// Moves the fake clock on by 1000000 ms and returns the new time. The tests advance at most 10101
// ms from there, so the next epoch is always later than any answer's expiry. It must be called
// before the query it is meant to force.
qint64 freshEpoch()
{
    epoch += 1000000;
    FakeClock::set(epoch);
    return epoch;
}

QRect primaryFree()
{
    return ScreenArea::freeArea(QGuiApplication::primaryScreen());
}
}

class TestScreenAreaBus : public QObject
{
    Q_OBJECT

private:
    FakeDesktop desktop;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(screensChosen);
        // Alerts are opened and closed between tests; closing the last one must not ask the
        // application to quit.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(desktop.start({QStringLiteral("plasma")}));
        FakeClock::install(0);
    }

    void cleanupTestCase()
    {
        FakeClock::remove();
    }

    void cleanup()
    {
        // Open alerts are kept in a list shared by all tests, and later tests compare its exact
        // size. Pending deletions are flushed after the closing, so none reaches into the next
        // test.
        Notification::closeAll();
        AlertFixture::flushDeletes();
    }

    void sendsTheScript()
    {
        desktop.setPanels(QStringLiteral("bottom 44 0 0 1920 1080\n"));
        const ScreenArea::Panels panels = ScreenArea::plasmaPanels();
        QVERIFY(panels.has_value());
        QCOMPARE(panels->size(), 1);
        QCOMPARE(panels->first().edge, Qt::BottomEdge);
        QCOMPARE(panels->first().thickness, 44);
        const QString script = desktop.lastScript();
        QCOMPARE(script.size(), 169);
        // The script must contain a backslash followed by an n, not a line break: the shell's
        // script engine turns the pair into one. The printed order, location, height and then the
        // screen's x, y, width and height, is the field order parsePanels() reads.
        QCOMPARE(script,
                 QStringLiteral("panels().forEach(function(p) {  var g = screenGeometry(p.screen);  print(p.location + "
                                "' ' + p.height + ' ' + g.x + ' ' + g.y + ' ' + g.width + ' ' + g.height + '") +
                     QLatin1Char('\\') + QStringLiteral("n');});"));
    }

    // How the shell answers -> the primary screen's free area.
    void answers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QRect>("free");
        QTest::newRow("bottom panel") << "bottom 44 0 0 1920 1080\n" << "answer" << QRect(QPoint(0, 0), QPoint(1919, 1035));
        QTest::newRow("panels on both screens") << "top 30 0 0 1920 1080\nleft 50 0 0 1920 1080\nbottom 90 1920 0 1280 1024"
                                                << "answer" << QRect(QPoint(50, 30), QPoint(1919, 1079));
        QTest::newRow("no panels") << "" << "answer" << QRect(QPoint(0, 0), QPoint(1919, 1079));
        // The text names a 44-row panel, which would give 1035. The expected 1031 shows that an
        // error or a late reply counts as no answer, and its text is not used.
        QTest::newRow("error") << "bottom 44 0 0 1920 1080" << "error" << QRect(QPoint(0, 0), QPoint(1919, 1031));
        QTest::newRow("too late") << "bottom 44 0 0 1920 1080" << "late" << QRect(QPoint(0, 0), QPoint(1919, 1031));
    }

    void answers()
    {
        QFETCH(QString, text);
        QFETCH(QString, mode);
        QFETCH(QRect, free);
        desktop.setPanels(text, mode);
        freshEpoch();
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(primaryFree(), free);
        // Whatever the answer, the query gives up after 300 ms.
        QVERIFY(clock.elapsed() < 900);
    }

    // One query serves five seconds; a failed one as well.
    void cache_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("answer") << "answer";
        QTest::newRow("error") << "error";
    }

    void cache()
    {
        QFETCH(QString, mode);
        desktop.setPanels(QStringLiteral("bottom 44 0 0 1920 1080"), mode);
        const qint64 start = freshEpoch();
        // The fake desktop's counter runs on across tests, so only differences from this value
        // mean anything.
        const int before = desktop.panelCalls();
        primaryFree();
        QCOMPARE(desktop.panelCalls(), before + 1);
        FakeClock::set(start + 4000);
        primaryFree();
        // An age of exactly 5000 ms is still served from the cache.
        FakeClock::set(start + 5000);
        const QRect cached = primaryFree();
        QCOMPARE(desktop.panelCalls(), before + 1);
        // The panel goes away; the cached answer still stands until it expires.
        desktop.setPanels(QString());
        QCOMPARE(primaryFree(), cached);
        FakeClock::set(start + 5100);
        // The second query gets the empty answer, so the whole screen is free, in the "error" row
        // too: a failure is not kept beyond its five seconds.
        QCOMPARE(primaryFree(), QRect(QPoint(0, 0), QPoint(1919, 1079)));
        QCOMPARE(desktop.panelCalls(), before + 2);
        // The life is counted from the latest query: 5100 + 5000 = 10100 is its last valid moment,
        // and 10101 asks again.
        FakeClock::set(start + 10100);
        primaryFree();
        QCOMPARE(desktop.panelCalls(), before + 2);
        FakeClock::set(start + 10101);
        primaryFree();
        QCOMPARE(desktop.panelCalls(), before + 3);
    }

    // An alert needs its full height between the free area's top and 7 rows above
    // its bottom: 127 rows between top and bottom fit one alert, 126 none.
    void firstAlertFits_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("shown");
        QTest::newRow("127 rows") << 952 << true;
        QTest::newRow("126 rows") << 953 << false;
    }

    void firstAlertFits()
    {
        QFETCH(int, top);
        QFETCH(bool, shown);
        desktop.setPanels(QStringLiteral("top %1 0 0 1920 1080").arg(top));
        freshEpoch();
        Notification::login(QStringLiteral("1"), QStringLiteral("Ann"));
        QCOMPARE(Notification::openAlerts().size(), shown ? 1 : 0);
        if (!shown)
            return;
        Notification *alert = Notification::openAlerts().first();
        // The anchor lies 15 columns and 7 rows inside the free area's bottom right corner: 1919 -
        // 15 = 1904 and 1079 - 7 = 1072. At its full 120 rows the alert starts at 1072 - 120 =
        // 952, exactly where the top panel ends.
        QCOMPARE(alert->anchor(), QPoint(1904, 1072));
        alert->place(120);
        QCOMPARE(alert->geometry(), QRect(1756, 952, 148, 120));
        QCOMPARE(Notification::freeSlot(), 0);
    }

    // The anchor is taken once: a panel appearing later moves no open alert, only
    // the next one.
    void anchorIsFixed()
    {
        desktop.setPanels(QString());
        const qint64 start = freshEpoch();
        Notification::login(QStringLiteral("1"), QStringLiteral("Ann"));
        desktop.setPanels(QStringLiteral("bottom 100 0 0 1920 1080\nright 20 0 0 1920 1080"));
        // After 6000 ms the first answer has expired, so the second alert is placed by the new
        // panels. The free area then ends at 1899, 979, which puts the anchor at 1884, 972.
        FakeClock::set(start + 6000);
        Notification::login(QStringLiteral("2"), QStringLiteral("Bob"));
        const QList<Notification *> &open = Notification::openAlerts();
        QCOMPARE(open.size(), 2);
        QCOMPARE(open.at(0)->anchor(), QPoint(1904, 1072));
        QCOMPARE(open.at(1)->anchor(), QPoint(1884, 972));
        open.at(0)->step();
        // The anchor is the point just outside the alert, so the inclusive edges are one less than
        // 1904 and 1072.
        QCOMPARE(open.at(0)->geometry().bottom(), 1071);
        QCOMPARE(open.at(0)->geometry().right(), 1903);
    }
};

QUILLOR_TEST_MAIN(TestScreenAreaBus)
#include "tst_screenarea_dbus.moc"
