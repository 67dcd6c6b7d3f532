/*
 * Checks where the program keeps its files, that those places are closed to other users, and how
 * files move there from two older folders. The tests work on real files under the home folder
 * given by TestEnvironment. Three locations, named "config", "legacy" and "data", are mapped to
 * paths by root(), emptied by clearAll() and read back by listing(). The migration test builds a
 * starting state from short strings, runs the move once and compares the listing, the folders left
 * over and the warnings with the row's expectations.
 */
#include "support/TestMain.h"

#include "foundation/UserPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {
// Global because a Qt message handler is a plain function with no place for context. It keeps its
// content between rows, so migrate() clears it before each run.
QStringList s_warnings;

// The permission bits of the path itself (a link is not followed); -1 when missing.
int modeOf(const QString &path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    // The mask drops the file type and keeps the special bits along with the nine rwx bits. A
    // folder's 040755 becomes 0755, and a stray setgid bit would still make a comparison fail.
    return int(info.st_mode & 07777);
}

// Unlike modeOf(), this follows a link, since chmod() changes the target.
bool setMode(const QString &path, int mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Messages of other types are dropped while this handler is installed.
    if (type == QtWarningMsg)
        s_warnings.append(message);
}
}

class TestUserPaths : public QObject
{
    Q_OBJECT

private:
    QString home() const { return TestEnvironment::home(); }
    // A name other than "config" or "legacy" gives the data folder.
    QString root(const QString &location) const
    {
        if (location == QLatin1String("config"))
            return home() + QStringLiteral("/.config/quillor");
        if (location == QLatin1String("legacy"))
            return home() + QStringLiteral("/.quillor");
        return home() + QStringLiteral("/.local/share/quillor");
    }

    void clearAll()
    {
        for (const char *location : { "config", "legacy", "data" }) {
            const QString path = root(QLatin1String(location));
            QFileInfo info(path);
            // A location may also be a plain file, as the "datafile" row of migrate_data() makes
            // it. Left in place, it would block the data folder in the rows and tests that follow.
            if (info.isDir())
                QDir(path).removeRecursively();
            else if (info.exists())
                QFile::remove(path);
        }
    }

    // Every file under the three folders as "location:relative path=content".
    QStringList listing() const
    {
        QStringList entries;
        for (const char *location : { "config", "legacy", "data" }) {
            const QString base = root(QLatin1String(location));
            // A location that is missing or is a file adds no entries. That is why the "datafile"
            // row expects nothing under "data".
            if (!QFileInfo(base).isDir())
                continue;
            // Only files are listed, hidden ones included. An empty folder leaves no trace here,
            // so migrate() checks separately whether the old folders still exist.
            QDirIterator it(base, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                QFile file(path);
                file.open(QIODevice::ReadOnly);
                entries.append(QLatin1String(location) + QLatin1Char(':')
                    + QDir(base).relativeFilePath(path) + QLatin1Char('=')
                    + QString::fromUtf8(file.readAll()));
            }
        }
        // Directory order is not defined, so the entries are sorted. Expected lists must be
        // written in the same order, with "config:" before "data:" before "legacy:".
        entries.sort();
        return entries;
    }

private Q_SLOTS:
    // Has to run before the tests that create folders, because it expects the data and cache
    // folders not to exist yet.
    void directories()
    {
        const QString data = home() + QStringLiteral("/.local/share/quillor");
        QCOMPARE(UserPaths::dataDirectory(), data);
        QCOMPARE(UserPaths::configDirectory(), data);
        QCOMPARE(UserPaths::cacheDirectory(), home() + QStringLiteral("/.cache/quillor"));
        // Asking creates nothing.
        QVERIFY(!QFileInfo::exists(data));
        QVERIFY(!QFileInfo::exists(UserPaths::cacheDirectory()));
    }

    void createDataDirectoryOwnerOnly()
    {
        clearAll();
        // With the parent gone too, createDataDirectory() has to make the whole chain of folders
        // and not only the last one.
        QDir(home() + QStringLiteral("/.local")).removeRecursively();
        QVERIFY(UserPaths::createDataDirectory());
        const QFileInfo info(UserPaths::dataDirectory());
        QVERIFY(info.isDir());
        QCOMPARE(int(info.permissions()
                     & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                         | QFile::WriteOther | QFile::ExeOther)),
            0);
        // Without the execute bit the owner could not enter the folder either.
        QVERIFY(info.permissions().testFlag(QFile::ExeOwner));
        // A second call finds it and succeeds.
        QVERIFY(UserPaths::createDataDirectory());
        clearAll();
    }

    void existingFolderNarrowed_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("readable by all") << 0755 << 0700;
        QTest::newRow("writable by all") << 0777 << 0700;
        QTest::newRow("group only") << 0750 << 0700;
        QTest::newRow("already owner only") << 0700 << 0700;
    }

    // A folder made by an older version or by hand holds the settings and credentials;
    // it is narrowed to its owner whenever the program makes sure it exists.
    void existingFolderNarrowed()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        clearAll();
        QVERIFY(QDir().mkpath(UserPaths::dataDirectory()));
        QVERIFY(setMode(UserPaths::dataDirectory(), before));
        // Confirms the starting mode, so that a row cannot pass merely because setMode() had no
        // effect.
        QCOMPARE(modeOf(UserPaths::dataDirectory()), before);
        QVERIFY(UserPaths::createDataDirectory());
        QCOMPARE(modeOf(UserPaths::dataDirectory()), after);
        clearAll();
    }

    void restrictToOwner_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after"); // of the file, or of a link's target
        QTest::newRow("readable by all") << "file" << 0644 << 0600;
        QTest::newRow("writable by all") << "file" << 0666 << 0600;
        QTest::newRow("group read") << "file" << 0640 << 0600;
        QTest::newRow("owner only") << "file" << 0600 << 0600;
        // The group and other bits are taken away and nothing is added: 0444 becomes 0400, not
        // 0600.
        QTest::newRow("read-only stays read-only") << "file" << 0444 << 0400;
        QTest::newRow("a link's target is left alone") << "link" << 0644 << 0644;
        QTest::newRow("a folder is left alone") << "folder" << 0755 << 0755;
    }

    void restrictToOwner()
    {
        QFETCH(QString, kind);
        QFETCH(int, before);
        QFETCH(int, after);
        clearAll();
        QVERIFY(UserPaths::createDataDirectory());
        const QString path = UserPaths::dataDirectory() + QStringLiteral("/telegram.conf");
        const QString target = home() + QStringLiteral("/elsewhere.conf");
        // The target lies outside the three folders, so clearAll() does not reach it. A failed
        // check returns early and skips the removal at the end, hence this one at the start.
        QFile::remove(target);
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile file(kind == QLatin1String("link") ? target : path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            if (kind == QLatin1String("link"))
                QVERIFY(QFile::link(target, path));
        }
        // For a link the mode is set and read on the target, because that is what must stay
        // unchanged. restrictToOwner() itself is still given the link's path.
        const QString checked = kind == QLatin1String("link") ? target : path;
        QVERIFY(setMode(checked, before));
        UserPaths::restrictToOwner(path);
        QCOMPARE(modeOf(checked), after);
        QFile::remove(target);
        clearAll();
    }

    // An entry in "before" is a location and a relative path, and the file made for it contains
    // the name of its location. An expected "data:quillor.conf=config" thus says both where the
    // file is now and which old folder it came from.
    void migrate_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<bool>("configFolderLeft");
        QTest::addColumn<bool>("legacyFolderLeft");
        QTest::addColumn<int>("warnings");

        QTest::newRow("old config folder moves and goes")
            << QStringList { "config:quillor.conf", "config:telegram.conf" }
            << QStringList { "data:quillor.conf=config", "data:telegram.conf=config" } << false
            << false << 0;
        // The config copy takes the place in the data folder first; the legacy copy then finds it
        // taken and stays, and its folder with it.
        QTest::newRow("both old places: config copy wins, legacy stays")
            << QStringList { "config:quillor.conf", "legacy:quillor.conf" }
            << QStringList { "data:quillor.conf=config", "legacy:quillor.conf=legacy" } << false
            << true << 0;
        // Each file is decided on its own: quillor.conf stays because its target exists, while
        // telegram.conf beside it still moves.
        QTest::newRow("existing target is kept, nothing moves")
            << QStringList { "config:quillor.conf", "data:quillor.conf", "config:telegram.conf" }
            << QStringList { "config:quillor.conf=config", "data:quillor.conf=data",
                   "data:telegram.conf=config" }
            << true << false << 0;
        QTest::newRow("empty old config folder removed")
            << QStringList { "config:" } << QStringList {} << false << false << 0;
        QTest::newRow("legacy folders move whole")
            << QStringList { "legacy:telegram.conf", "legacy:tdlib/34600/db.sqlite",
                   "legacy:tdlib/34600/files/a.jpg", "legacy:skins/blue/skin.conf" }
            << QStringList { "data:skins/blue/skin.conf=legacy",
                   "data:tdlib/34600/db.sqlite=legacy", "data:tdlib/34600/files/a.jpg=legacy",
                   "data:telegram.conf=legacy" }
            << false << false << 0;
        QTest::newRow("unknown legacy files stay with their folder")
            << QStringList { "legacy:quillor.conf", "legacy:notes.txt" }
            << QStringList { "data:quillor.conf=legacy", "legacy:notes.txt=legacy" } << false
            << true << 0;
        QTest::newRow("existing tdlib folder is not merged")
            << QStringList { "legacy:tdlib/old/db", "data:tdlib/new/db" }
            << QStringList { "data:tdlib/new/db=data", "legacy:tdlib/old/db=legacy" } << false
            << true << 0;
        // A tdlib folder moves out of the legacy folder but not out of the config one, where only
        // the known file names are taken.
        QTest::newRow("other names in the old config folder stay")
            << QStringList { "config:tdlib/x", "config:quillor.conf" }
            << QStringList { "config:tdlib/x=config", "data:quillor.conf=config" } << true << false
            << 0;
        // Two items cannot move, one from each old folder, so two warnings are expected and both
        // sources stay intact.
        QTest::newRow("move failure leaves everything, warns per item")
            << QStringList { "datafile", "config:quillor.conf", "legacy:tdlib/db" }
            << QStringList { "config:quillor.conf=config", "legacy:tdlib/db=legacy" } << true
            << true << 2;
    }

    void migrate()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(bool, configFolderLeft);
        QFETCH(bool, legacyFolderLeft);
        QFETCH(int, warnings);

        clearAll();
        for (const QString &entry : before) {
            if (entry == QLatin1String("datafile")) {
                // The data folder's place is taken by a file: nothing can move there.
                QDir().mkpath(QFileInfo(root(QStringLiteral("data"))).path());
                QFile file(root(QStringLiteral("data")));
                QVERIFY(file.open(QIODevice::WriteOnly));
                continue;
            }
            const QString location = entry.section(QLatin1Char(':'), 0, 0);
            const QString name = entry.section(QLatin1Char(':'), 1);
            const QString path = root(location) + QLatin1Char('/') + name;
            // For "config:" the name is empty and the path ends in a slash, so its parent part is
            // the folder itself. The folder is created here and the loop goes on without making a
            // file.
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            if (name.isEmpty())
                continue;
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file is closed at the end of the loop body, so its content is on disk before the
            // migration starts.
            file.write(location.toUtf8());
        }

        s_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
        UserPaths::migrateOldDirectory();
        // Restored before the first check, because a failing check returns at once and would leave
        // the collecting handler installed for later tests.
        qInstallMessageHandler(previous);

        QCOMPARE(listing(), after);
        QCOMPARE(QFileInfo::exists(root(QStringLiteral("config"))), configFolderLeft);
        QCOMPARE(QFileInfo::exists(root(QStringLiteral("legacy"))), legacyFolderLeft);
        QCOMPARE(s_warnings.size(), warnings);
        // Each warning must name a path in one of the old folders, that is, the item that failed
        // to move. Their order is not checked.
        for (const QString &warning : std::as_const(s_warnings))
            QVERIFY2(warning.startsWith(QStringLiteral("quillor: no se pudo mover ")
                         + root(QStringLiteral("config")))
                    || warning.startsWith(QStringLiteral("quillor: no se pudo mover ")
                        + root(QStringLiteral("legacy"))),
                qPrintable(warning));
        clearAll();
    }

    void movedDataFolderIsOwnerOnly()
    {
        clearAll();
        QDir().mkpath(root(QStringLiteral("config")));
        QFile file(root(QStringLiteral("config")) + QStringLiteral("/telegram.conf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // clearAll() removed the data folder and createDataDirectory() is not called here, so the
        // permissions checked below are those the migration gives the folder.
        UserPaths::migrateOldDirectory();
        const QFileInfo info(UserPaths::dataDirectory());
        QVERIFY(info.isDir());
        QCOMPARE(int(info.permissions() & (QFile::ReadOther | QFile::ReadGroup)), 0);
        clearAll();
    }
};

QUILLOR_TEST_MAIN(TestUserPaths)
#include "tst_userpaths.moc"
