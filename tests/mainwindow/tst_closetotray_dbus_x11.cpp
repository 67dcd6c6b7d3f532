#include "support/TestMain.h"

#include "CloseToTray.h"
#include "RecordingPrompter.h"
#include "TestSettings.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/TrayIcon.h"
#include "support/FakeDesktop.h"

#include <QMenu>

// With a system tray: a status-notifier watcher runs on the private bus, so the
// toolkit reports a tray on this X server and our icon registers with it.
class TestCloseToTray : public QObject
{
    Q_OBJECT

private:
    RecordingPrompter *prompter = nullptr;
    FakeDesktop desktop;

private Q_SLOTS:
    void initTestCase()
    {
        // Before anything asks whether there is a tray: the toolkit asks only once.
        QVERIFY(desktop.start({QStringLiteral("watcher")}));
        prompter = new RecordingPrompter;
        QGuiApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(QSystemTrayIcon::isSystemTrayAvailable());
    }

    void cleanupTestCase()
    {
        delete prompter;
    }

    void iconStandsInTheTray()
    {
        MainWindow window;
        QVERIFY(window.trayIcon()->isVisible());
        QVERIFY(window.item(11));
        QTRY_VERIFY(!desktop.trayItems().isEmpty());
        QCOMPARE(window.trayIcon()->systemTrayIcon()->toolTip(), QStringLiteral("Quillor\nNot signed in"));
    }

    // Closing only hides the window while the icon can bring it back; the hidden
    // state is remembered for the next start.
    void closeHidesIntoTheTray()
    {
        CloseToTray::rememberVisible(true);
        MainWindow window;
        window.showAtStart();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!CloseToTray::closeFromTitleBar(&window));
        QVERIFY(window.isHidden());
        QCOMPARE(TestSettings::get(QStringLiteral("MainWindowVisible")), QStringLiteral("no"));
        // File > Close does the same.
        window.show();
        window.item(11)->trigger();
        QVERIFY(window.isHidden());
        // And the icon's Open brings it back.
        window.trayIcon()->contextMenu()->actions().first()->trigger();
        QVERIFY(window.isVisible());
    }

    void startsInTheTray()
    {
        CloseToTray::rememberVisible(false);
        MainWindow window;
        window.showAtStart();
        QVERIFY(window.isHidden());
        CloseToTray::rememberVisible(true);
        MainWindow shown;
        shown.showAtStart();
        QVERIFY(shown.isVisible());
    }

    // The icon gone (hidden here), the tray no longer counts: the window closes and
    // a start shows it even though it was hidden at the last end.
    void iconGone()
    {
        CloseToTray::rememberVisible(false);
        MainWindow window;
        window.trayIcon()->systemTrayIcon()->hide();
        QVERIFY(!window.trayIcon()->isVisible());
        window.showAtStart();
        QVERIFY(window.isVisible());
        QVERIFY(CloseToTray::closeFromTitleBar(&window));
        QVERIFY(!window.isVisible());
    }
};

QUILLOR_TEST_MAIN(TestCloseToTray)
#include "tst_closetotray_dbus_x11.moc"
