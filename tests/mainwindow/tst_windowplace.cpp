#include "support/PrivateXServer.h"
#include "support/TestMain.h"

#include "RecordingPrompter.h"
#include "TestSettings.h"
#include "WindowManager.h"
#include "mainwindow/MainWindow.h"

// The main window opens where it was left, under a window manager that frames it, on an
// X server of the test's own.
class TestWindowPlace : public QObject
{
    Q_OBJECT

    WindowManager windowManager;
    RecordingPrompter *prompter = nullptr;

    static bool framed(QWidget &window) { return WindowManager::framed(window); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(windowManager.start());
        prompter = new RecordingPrompter;
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }

    void cleanupTestCase()
    {
        delete prompter;
        windowManager.stop();
    }

    // The stay-on-top flag is set before the window first shows: the restored place
    // keeps its frame, so the window does not creep down by its title bar at each start.
    void reopensInPlace_data()
    {
        QTest::addColumn<QString>("onTop");
        QTest::newRow("normal") << "false";
        QTest::newRow("always on top") << "true";
    }

    void reopensInPlace()
    {
        QFETCH(QString, onTop);
        TestSettings::put(QStringLiteral("AlwaysOnTop"), onTop);
        TestSettings::put(QStringLiteral("MainWindowGeometry"), QString());
        QPoint left;
        {
            MainWindow first;
            first.move(200, 150);
            QVERIFY(framed(first));
            left = first.pos();
        }
        for (int start = 0; start < 2; ++start) {
            MainWindow again;
            QVERIFY(framed(again));
            QCOMPARE(again.pos(), left);
            QCOMPARE(bool(again.windowFlags() & Qt::WindowStaysOnTopHint), onTop == QLatin1String("true"));
        }
    }
};

QUILLOR_TEST_MAIN_PRIVATE_X(TestWindowPlace)
#include "tst_windowplace.moc"
