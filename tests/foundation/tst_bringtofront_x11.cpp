#include "support/TestMain.h"

#include "foundation/BringToFront.h"

#include <QWidget>

class TestBringToFront : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void restore_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("activate");
        QTest::addColumn<int>("after"); // without the active flag

        const int min = Qt::WindowMinimized;
        const int max = Qt::WindowMaximized;
        const int full = Qt::WindowFullScreen;
        QTest::newRow("minimised") << min << false << int(Qt::WindowNoState);
        QTest::newRow("minimised, activate") << min << true << int(Qt::WindowNoState);
        QTest::newRow("maximised and minimised") << (min | max) << false << max;
        QTest::newRow("maximised and minimised, activate") << (min | max) << true << max;
        QTest::newRow("full screen and minimised") << (min | full) << false << full;
        QTest::newRow("maximised stays") << max << false << max;
        QTest::newRow("normal stays") << int(Qt::WindowNoState) << true << int(Qt::WindowNoState);
    }

    void restore()
    {
        QFETCH(int, before);
        QFETCH(bool, activate);
        QFETCH(int, after);

        QWidget other;
        other.setWindowTitle(QStringLiteral("other"));
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));

        QWidget window;
        window.resize(200, 100);
        window.setWindowState(Qt::WindowStates(before));
        if (!(before & Qt::WindowMinimized))
            window.show();
        QApplication::processEvents();
        other.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &other);

        bringToFront(&window, activate);

        QVERIFY(window.isVisible());
        QVERIFY(!window.isMinimized());
        QCOMPARE(int(window.windowState() & ~Qt::WindowActive), after);
        if (activate) {
            QTRY_COMPARE(QApplication::activeWindow(), &window);
        } else {
            QVERIFY(!(window.windowState() & Qt::WindowActive));
            // Give a wrongly queued activation every chance to happen.
            QTest::qWait(50);
            QCOMPARE(QApplication::activeWindow(), &other);
        }
    }
};

QUILLOR_TEST_MAIN(TestBringToFront)
#include "tst_bringtofront_x11.moc"
