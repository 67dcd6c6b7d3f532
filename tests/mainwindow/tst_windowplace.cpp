#include "support/PrivateXServer.h"
#include "support/TestMain.h"

#include "RecordingPrompter.h"
#include "TestSettings.h"
#include "mainwindow/MainWindow.h"

#include <QProcess>
#include <QStandardPaths>
#include <QWindow>

// The main window opens where it was left, under a window manager that frames it, on an
// X server of the test's own. Without a window manager on this machine there is no frame
// whose size could be lost, and the test is skipped.
class TestWindowPlace : public QObject
{
    Q_OBJECT

    QProcess windowManager;
    RecordingPrompter *prompter = nullptr;

    // Shown, and framed by the window manager.
    static bool framed(QWidget &window, int timeoutMs = 5000)
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window) && QTest::qWaitFor([&window]() {
            return !window.windowHandle()->frameMargins().isNull();
        }, timeoutMs);
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        QVERIFY2(!openbox.isEmpty(), "openbox is missing; scripts/install-deps installs it");
        windowManager.start(openbox, { QStringLiteral("--sm-disable") });
        QVERIFY(windowManager.waitForStarted());
        // A window mapped before the manager runs stays unframed: try with new ones.
        bool managed = false;
        for (int attempt = 0; attempt < 20 && !managed; ++attempt) {
            QWidget probe;
            managed = framed(probe, 500);
        }
        QVERIFY(managed);
        prompter = new RecordingPrompter;
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }

    void cleanupTestCase()
    {
        delete prompter;
        windowManager.terminate();
        windowManager.waitForFinished();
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
