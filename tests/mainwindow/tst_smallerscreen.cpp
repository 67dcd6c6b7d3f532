#include "support/PrivateXServer.h"
#include "support/TestMain.h"

#include "RecordingPrompter.h"
#include "TestSettings.h"
#include "WindowManager.h"
#include "chat/ChatWindow.h"
#include "mainwindow/MainWindow.h"

#include <QDataStream>
#include <QScreen>
#include <QWindow>

namespace {
// What the main window kept of its place, in the form QWidget::saveGeometry() writes
// (version 3): the window and its frame, on a screen of the given width.
QString keptPlace(const QRect &window, const QMargins &frame, int screenWidth)
{
    QByteArray record;
    QDataStream stream(&record, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_0);
    stream << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << window.marginsAdded(frame) << window << qint32(0)
           << quint8(0) << quint8(0) << qint32(screenWidth) << window;
    return QString::fromLatin1(record.toBase64());
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
}

// The program last ran on a larger screen; now the screen is 1024 x 768, under a
// window manager that frames the windows. The main window and a conversation window
// open inside the screen, frame and all.
class TestSmallerScreen : public QObject
{
    Q_OBJECT

    WindowManager windowManager;
    RecordingPrompter *prompter = nullptr;

    static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 768));
        QVERIFY(windowManager.start());
        prompter = new RecordingPrompter;
        QGuiApplication::setQuitOnLastWindowClosed(false);
        TestSettings::put(QStringLiteral("AlwaysOnTop"), QStringLiteral("false"));
    }

    void cleanupTestCase()
    {
        delete prompter;
        windowManager.stop();
    }

    void mainWindow_data()
    {
        QTest::addColumn<QString>("geometry");
        QTest::addColumn<QString>("older");
        QTest::addColumn<QSize>("size");
        // As the program kept it at 1280 x 1024 under this window manager: 400 x 560
        // where it first opened there, in the middle of that screen.
        QTest::newRow("middle of the larger screen")
            << "AdnQywADAAAAAAG3AAAA2wAAA0gAAAMjAAABuAAAAO8AAANHAAADHgAAAAAAAAAABQAAAAG4AAAA7wAAA0cAAAMe" << ""
            << QSize(400, 560);
        QTest::newRow("taller than this screen")
            << keptPlace(QRect(60, 40, 420, 930), QMargins(1, 20, 1, 5), 1280) << "" << QSize(420, -1);
        QTest::newRow("beyond the right edge")
            << keptPlace(QRect(900, 100, 400, 600), QMargins(1, 20, 1, 5), 1280) << "" << QSize(400, 600);
        QTest::newRow("older record") << "" << "700,400,400,700" << QSize(400, 700);
    }

    void mainWindow()
    {
        QFETCH(QString, geometry);
        QFETCH(QString, older);
        QFETCH(QSize, size);
        TestSettings::put(QStringLiteral("MainWindowGeometry"), geometry);
        TestSettings::put(QStringLiteral("MainWindow"), older);
        TestSettings::put(QStringLiteral("MainWindowVisible"), QStringLiteral("yes"));
        MainWindow window;
        window.showAtStart();
        QVERIFY(WindowManager::framed(window));
        QTRY_VERIFY2(available().contains(window.frameGeometry()),
                     qPrintable(describe(window.frameGeometry()) + QStringLiteral(" outside ") + describe(available())));
        // What fits keeps its size; a taller window gets the screen's height.
        QCOMPARE(window.width(), size.width());
        if (size.height() > 0)
            QCOMPARE(window.height(), size.height());
        else
            QVERIFY(window.frameGeometry().height() >= available().height() - 2);
    }

    // A conversation window of a size kept from a larger screen, opened beside the
    // framed main window.
    void conversationWindow()
    {
        TestSettings::put(QStringLiteral("MainWindowGeometry"), QString());
        TestSettings::put(QStringLiteral("MainWindow"), QString());
        MainWindow window;
        QVERIFY(WindowManager::framed(window));
        TestSettings::put(QStringLiteral("ChatSize"), QStringLiteral("1200,1000"));
        ChatWindow chat(QStringLiteral("1001"), QStringLiteral("Ben Example"));
        QVERIFY(WindowManager::framed(chat));
        QTRY_VERIFY2(available().contains(chat.frameGeometry()),
                     qPrintable(describe(chat.frameGeometry()) + QStringLiteral(" outside ") + describe(available())));
        // It uses what room there is.
        QVERIFY(chat.frameGeometry().width() >= available().width() - 2);
        QVERIFY(chat.frameGeometry().height() >= available().height() - 2);
    }
};

QUILLOR_TEST_MAIN_PRIVATE_X_SIZED(TestSmallerScreen, 1024, 768)
#include "tst_smallerscreen.moc"
