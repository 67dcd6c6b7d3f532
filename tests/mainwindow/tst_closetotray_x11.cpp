#include "support/TestMain.h"

#include "CloseToTray.h"
#include "RecordingPrompter.h"
#include "TestSettings.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/TrayIcon.h"

// Without a system tray (no session bus, no tray on this X server): closing the
// window closes it, and the window is shown at every start, whatever was remembered.
class TestCloseWithoutTray : public QObject
{
    Q_OBJECT

private:
    RecordingPrompter *prompter = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        prompter = new RecordingPrompter;
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }

    void cleanupTestCase()
    {
        delete prompter;
    }

    void noTray()
    {
        MainWindow window;
        QVERIFY(!window.trayIcon()->isVisible());
        QVERIFY(!window.trayIcon()->systemTrayIcon()->isVisible());
        // No File > Close: it would hide the window for good.
        QVERIFY(!window.item(11));
        QVERIFY(window.item(12));
    }

    void closeCloses()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(CloseToTray::closeFromTitleBar(&window));
        QVERIFY(!window.isVisible());
        // The program ends shown, so it is remembered as shown.
        QCOMPARE(TestSettings::get(QStringLiteral("MainWindowVisible")), QStringLiteral("yes"));
    }

    // A window hidden in a tray at the last end comes back when no tray is there.
    void startsShown_data()
    {
        QTest::addColumn<bool>("wasVisible");
        QTest::newRow("was visible") << true;
        QTest::newRow("was hidden") << false;
    }

    void startsShown()
    {
        QFETCH(bool, wasVisible);
        CloseToTray::rememberVisible(wasVisible);
        MainWindow window;
        window.showAtStart();
        QVERIFY(window.isVisible());
        QCOMPARE(TestSettings::get(QStringLiteral("MainWindowVisible")), QStringLiteral("yes"));
    }
};

QUILLOR_TEST_MAIN(TestCloseWithoutTray)
#include "tst_closetotray_x11.moc"
