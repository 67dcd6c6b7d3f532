#include "support/GuardedRun.h"
#include "support/TestMain.h"

#include "SkinFixture.h"
#include "foundation/BoundedFile.h"
#include "foundation/Settings.h"
#include "foundation/SkinFile.h"
#include "foundation/UserPaths.h"
#include "foundation/WindowTheme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

// Settings, skin.conf and the settings file of the whole system are files that others
// may put in place: a FIFO must not block the program, a link to a device must not
// be read without end, and a huge file must not be read whole. Each case runs in a
// child process with a time limit and a memory cap, so a regression fails instead of
// hanging the suite or filling the machine's memory.
namespace {
const QByteArray twoMegabytes = QByteArray("K=1\n") + QByteArray(2 * 1024 * 1024, '#');

// Puts the kind of thing named at path: "fifo", "zero" (a link to /dev/zero),
// "directory", "huge" (a regular file of 2 MB) or "regular" (the given content).
void make(const QString &kind, const QString &path, const QByteArray &content = QByteArray())
{
    QDir().mkpath(QFileInfo(path).path());
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (kind == QLatin1String("directory")) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(kind == QLatin1String("huge") ? twoMegabytes : content);
    }
}

void expectWarning(const QString &kind)
{
    if (kind == QLatin1String("huge"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^quillor: se ignora .*: ocupa más de 1048576 bytes$")));
    else
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^quillor: se ignora .*: no es un archivo normal$")));
}

void kinds()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("link to /dev/zero") << "zero";
    QTest::newRow("directory") << "directory";
    QTest::newRow("2 MB") << "huge";
}
}

class TestHostileFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boundedRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("warning"); // "": none

        QTest::newRow("regular") << "regular" << qint64(10) << true << "";
        QTest::newRow("exactly the limit") << "regular" << qint64(9) << true << "";
        QTest::newRow("one byte over") << "regular" << qint64(8) << false << "ocupa más de 8 bytes";
        QTest::newRow("missing") << "missing" << qint64(10) << false << "";
        QTest::newRow("dangling link") << "dangling" << qint64(10) << false << "";
        QTest::newRow("link to a regular file") << "link" << qint64(10) << true << "";
        QTest::newRow("fifo") << "fifo" << qint64(10) << false << "no es un archivo normal";
        QTest::newRow("link to /dev/zero") << "zero" << qint64(10) << false << "no es un archivo normal";
        QTest::newRow("directory") << "directory" << qint64(10) << false << "no es un archivo normal";
    }

    void boundedRead()
    {
        if (!GuardedRun::inChild())
            return GuardedRun::verify();
        QFETCH(QString, kind);
        QFETCH(qint64, limit);
        QFETCH(bool, read);
        QFETCH(QString, warning);

        const QString path = TestEnvironment::home() + QStringLiteral("/case/file");
        const QString target = TestEnvironment::home() + QStringLiteral("/case/target");
        if (kind == QLatin1String("link") || kind == QLatin1String("dangling")) {
            QDir().mkpath(QFileInfo(path).path());
            if (kind == QLatin1String("link"))
                make(QStringLiteral("regular"), target, "K=1\nL=22\n");
            QVERIFY(QFile::link(target, path));
        } else if (kind != QLatin1String("missing")) {
            make(kind, path, "K=1\nL=22\n");
        }
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("quillor: se ignora %1: %2").arg(path, warning)));
        const std::optional<QByteArray> content = BoundedFile::read(path, limit);
        QCOMPARE(content.has_value(), read);
        if (read)
            QCOMPARE(*content, QByteArray("K=1\nL=22\n"));
    }

    void skinConf_data() { kinds(); }

    // A skin's skin.conf reads as empty, and every key then comes from the default skin.
    void skinConf()
    {
        if (!GuardedRun::inChild())
            return GuardedRun::verify();
        QFETCH(QString, kind);
        SkinFixture skins("BorderColor=1,72,178\n");
        const QString folder = skins.addUserSkin(QStringLiteral("hostile"), "BorderColor=9,9,9\n");
        QFile::remove(folder + QStringLiteral("/skin.conf"));
        make(kind, folder + QStringLiteral("/skin.conf"));
        SkinFixture::choose(QStringLiteral("hostile"));
        expectWarning(kind);
        QCOMPARE(SkinFile::table(folder + QStringLiteral("/skin.conf")), SkinFile::Table());
        QCOMPARE(Settings::readEntrySkinColor(QStringLiteral("BorderColor"), QColor(Qt::red)), QColor(1, 72, 178));
        // The table is cached: no second warning for the same file.
        QCOMPARE(Settings::readEntrySkin(QStringLiteral("BorderColor"), QString()), QStringLiteral("1,72,178"));
    }

    void windowTheme_data() { kinds(); }

    void windowTheme()
    {
        if (!GuardedRun::inChild())
            return GuardedRun::verify();
        QFETCH(QString, kind);
        SkinFixture skins;
        const QString folder = skins.addUserSkin(QStringLiteral("hostile"), "WindowTheme=xp\n");
        QFile::remove(folder + QStringLiteral("/skin.conf"));
        make(kind, folder + QStringLiteral("/skin.conf"));
        expectWarning(kind);
        QCOMPARE(WindowTheme::of(QStringLiteral("hostile")), QStringLiteral("skin"));
    }

    void settingsFile_data() { kinds(); }

    // The user's settings file: read as absent, and left as it is.
    void settingsFile()
    {
        if (!GuardedRun::inChild())
            return GuardedRun::verify();
        QFETCH(QString, kind);
        QVERIFY(UserPaths::createDataDirectory());
        make(kind, Settings::fileName());
        expectWarning(kind);
        Settings::load();
        Settings::setGroup(QStringLiteral("Settings"));
        QCOMPARE(Settings::readEntry(QStringLiteral("K"), QStringLiteral("absent")), QStringLiteral("absent"));
        // Nothing is written near a device link: run as root, a write could replace it.
        if (kind == QLatin1String("fifo") || kind == QLatin1String("directory")) {
            Settings::writeEntry(QStringLiteral("Language"), QStringLiteral("de"));
            QCOMPARE(Settings::readEntry(QStringLiteral("Language"), QString()), QStringLiteral("de"));
            // Kept in memory for the run; the thing at the file's place is not replaced.
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("quillor: no se pudo escribir ") + Settings::fileName()));
            Settings::sync();
            const QFileInfo after(Settings::fileName());
            QCOMPARE(after.isFile(), false);
            QCOMPARE(after.exists() || after.isSymLink(), true);
        }
    }

    void systemWideFile_data() { kinds(); }

    void systemWideFile()
    {
        if (!GuardedRun::inChild())
            return GuardedRun::verify();
        QFETCH(QString, kind);
        const QString system = TestEnvironment::home() + QStringLiteral("/system/quillor.conf");
        make(kind, system);
        Settings::setSystemFileName(system);
        Settings::load();
        Settings::setGroup(QStringLiteral("Settings"));
        expectWarning(kind);
        QCOMPARE(Settings::readEntry(QStringLiteral("K"), QStringLiteral("absent")), QStringLiteral("absent"));
    }
};

QUILLOR_TEST_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
