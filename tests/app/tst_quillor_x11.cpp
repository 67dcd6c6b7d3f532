#include "support/TestMain.h"

#include "QuillorProcess.h"
#include "X11Windows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

// The program itself: the built quillor binary, started on the scripted fake Telegram
// with a remembered login, reaches the signed-in window on its own and ends cleanly
// when its window is closed from the title bar. Runs on the X server of scripts/test,
// which has no tray, and without a session bus, so closing the window ends the program.
namespace {
int modeOf(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
}

class TestQuillor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void remembersLoginAndEndsCleanly()
    {
        QVERIFY2(QFileInfo(QuillorProcess::program()).isExecutable(), qPrintable(QuillorProcess::program()));
        QVERIFY2(QFileInfo::exists(QuillorProcess::fakeLibrary()), qPrintable(QuillorProcess::fakeLibrary()));
        X11Windows x11;
        QVERIFY(x11.ok());

        QuillorProcess quillor;
        QVERIFY(quillor.isValid());
        QVERIFY(quillor.rememberFakeLogin());
        const QString data = quillor.data();
        quillor.environment.insert(QStringLiteral("QUILLOR_TDJSON"), QuillorProcess::fakeLibrary());
        QVERIFY(quillor.start());
        auto output = [&quillor]() { return quillor.output(); };

        xcb_window_t window = 0;
        const bool shown = QTest::qWaitFor([&]() { return (window = x11.mainWindowOf(quillor.pid())) != 0; }, 20000);
        QVERIFY2(shown, qPrintable(QStringLiteral("no window:\n") + output()));
        // Signed in, the window's minimum is 300 x 560; at the sign-in form it is wider.
        const bool signedIn = QTest::qWaitFor([&]() { return x11.minimumSize(window) == QSize(300, 560); }, 20000);
        QVERIFY2(signedIn, qPrintable(QStringLiteral("minimum size %1 x %2:\n")
                                          .arg(x11.minimumSize(window).width())
                                          .arg(x11.minimumSize(window).height()) +
                                      output()));
        // The fake came as the library QUILLOR_TDJSON names; TDLib was never opened.
        QVERIFY2(!quillor.mapped(QStringLiteral("libfaketdjson")).isEmpty(), qPrintable(output()));
        QVERIFY2(quillor.mapped(QStringLiteral("libtdjson")).isEmpty(),
                 qPrintable(quillor.mapped(QStringLiteral("libtdjson")).join(QLatin1Char('\n'))));
        // The folder with the settings and credentials was narrowed at the start.
        QCOMPARE(modeOf(data), 0700);
        QCOMPARE(modeOf(data + QStringLiteral("/telegram.conf")), 0600);

        x11.close(window);
        const bool ended = quillor.waitForEnd(20000);
        const QString log = output();
        QVERIFY2(ended, qPrintable(QStringLiteral("still running after the close:\n") + log));
        QVERIFY2(quillor.endedCleanly(), qPrintable(quillor.exitText() + QLatin1Char('\n') + log));

        // Ended signed in: the next start signs in by itself. The settings were written
        // at the end, for the owner only.
        const QString settings = readFile(data + QStringLiteral("/quillor.conf"));
        QVERIFY2(settings.contains(QStringLiteral("\nWasConnected=yes\n")), qPrintable(settings));
        QVERIFY2(settings.contains(QStringLiteral("\nMainWindowGeometry=")), qPrintable(settings));
        QVERIFY2(settings.contains(QStringLiteral("\nLogin=+15550100\n")), qPrintable(settings));
        QCOMPARE(modeOf(data + QStringLiteral("/quillor.conf")), 0600);
    }
};

QUILLOR_TEST_MAIN(TestQuillor)
#include "tst_quillor_x11.moc"
