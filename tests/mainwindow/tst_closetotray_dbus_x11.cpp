#include "support/TestMain.h"

#include "CloseToTray.h"
#include "RecordingPrompter.h"
#include "TestSettings.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/TrayIcon.h"
#include "support/FakeDesktop.h"

#include <QAction>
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

    // The tray there at the start goes away while the program runs (the watcher quits):
    // a window hidden in it with File > Close shows again, and closing the window no
    // longer hides it where nothing could bring it back.
    void hiddenWindowComesBack()
    {
        QVERIFY(desktop.start({QStringLiteral("watcher")}));
        CloseToTray::rememberVisible(true);
        MainWindow window;
        window.showAtStart();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!desktop.trayItems().isEmpty());
        window.item(11)->trigger();
        QVERIFY(window.isHidden());

        desktop.stop();
        QTRY_VERIFY(window.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.trayIcon()->isVisible());
        // Without a tray there is nothing to close into.
        QVERIFY(!window.item(11)->isVisible());
    }

    // The tray goes while the window is shown: the title bar's close button closes it
    // as without a tray, and the program ends with its last window.
    void closeWithoutTheTray()
    {
        QVERIFY(desktop.start({QStringLiteral("watcher")}));
        CloseToTray::rememberVisible(true);
        QGuiApplication::setQuitOnLastWindowClosed(false);
        // Another window stays open, so that this test's close does not end the test.
        QWidget other;
        other.show();
        MainWindow window;
        window.showAtStart();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!desktop.trayItems().isEmpty());
        QVERIFY(window.trayIcon()->isVisible());

        desktop.stop();
        // Decided when closing, whether or not the news of the tray has come yet.
        QVERIFY(!window.trayIcon()->isVisible());
        QVERIFY(CloseToTray::closeFromTitleBar(&window));
        QVERIFY(!window.isVisible());
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    }

    // The tray comes back: closing hides the window into it again.
    void trayBack()
    {
        QVERIFY(desktop.start({QStringLiteral("watcher")}));
        CloseToTray::rememberVisible(true);
        QGuiApplication::setQuitOnLastWindowClosed(false);
        MainWindow window;
        window.showAtStart();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        desktop.stop();
        QTRY_VERIFY(!window.item(11)->isVisible());
        QVERIFY(desktop.start({QStringLiteral("watcher")}));
        QTRY_VERIFY(window.item(11)->isVisible());
        QTRY_VERIFY(!desktop.trayItems().isEmpty());
        QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
        QVERIFY(!CloseToTray::closeFromTitleBar(&window));
        QVERIFY(window.isHidden());
    }
};

QUILLOR_TEST_MAIN(TestCloseToTray)
#include "tst_closetotray_dbus_x11.moc"
