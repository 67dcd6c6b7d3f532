/*
 * Checks the settings from the text format up to the stored file: parsing, writing, lookup across
 * the user and system-wide files, yes/no options, file permissions and failed writes. The reader
 * and writer rows work on memory buffers and touch no shared state. The other tests share one
 * process-wide settings object and its current group, and run in the order they are declared.
 * Values stored by earlier tests turn up in the byte-for-byte check of syncWritesFile(), and the
 * last two tests destroy and rebuild the data directory, so moving a test or adding a stored key
 * can change later results.
 */
#include "support/TestMain.h"

#include "foundation/Settings.h"
#include "foundation/SettingsFormat.h"
#include "foundation/UserPaths.h"
#include "options/OptionsDialog.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {
// Gives the permission bits, or -1 when the path cannot be examined; as no mode is negative, a
// missing file fails any comparison with one.
int modeOf(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    // The mask removes the file type: a regular file's 0100600 becomes 0600.
    return int(info.st_mode & 07777);
}
}

// The settings object is one per process, so this program sets up one user file and
// one system-wide file before the first lookup and checks everything against them.
class TestSettings : public QObject
{
    Q_OBJECT

private:
    // Holds the system-wide file for as long as the test object lives, then is deleted with its
    // content.
    QTemporaryDir m_systemDir;

    // The file is closed when the helper returns, so its bytes are in place before the settings
    // code opens it.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

private Q_SLOTS:
    // Qt Test calls this before the other tests. Both files and the system-wide name must be in
    // place before load().
    void initTestCase()
    {
        QVERIFY(m_systemDir.isValid());
        // Opening a file for writing does not create its directory, so this comes before the first
        // writeFile().
        QVERIFY(UserPaths::createDataDirectory());
        QCOMPARE(
            Settings::fileName(), UserPaths::dataDirectory() + QStringLiteral("/quillor.conf"));
        // Each entry serves a later row: EmptyHere is present but empty, Twice appears twice, Both
        // is also in the system-wide file, and [settings] differs from [Settings] only in case.
        writeFile(Settings::fileName(),
            "# user file\n"
            "[Settings]\n"
            "Language=de\n"
            "EmptyHere=\n"
            "Twice=first\n"
            "Twice=second\n"
            "Both=user\n"
            "[settings]\n"
            "OtherCase=x\n");
        const QString system = m_systemDir.filePath(QStringLiteral("quillor.conf"));
        // SystemOnly and OptionNo are missing from the user file, so reading them shows the
        // fallback at work.
        writeFile(system,
            "[Settings]\n"
            "EmptyHere=system\n"
            "Both=system\n"
            "SystemOnly=preset\n"
            "OptionNo=no\n");
        Settings::setSystemFileName(system);
        Settings::load();
    }

    // Phone numbers, the archive password record and the API credentials: an older
    // version may have left them readable by others; the start narrows them.
    void loadNarrowsPermissions()
    {
        const QString credentials = UserPaths::configDirectory() + QStringLiteral("/telegram.conf");
        writeFile(credentials, "api_id = 1\n");
        // Sets the modes outright, because the mode of a newly created file depends on the
        // process's mask and might be narrow already.
        QVERIFY(::chmod(QFile::encodeName(credentials).constData(), 0644) == 0);
        QVERIFY(::chmod(QFile::encodeName(Settings::fileName()).constData(), 0644) == 0);
        QVERIFY(::chmod(QFile::encodeName(UserPaths::dataDirectory()).constData(), 0755) == 0);
        // A second load on files that exist already; the narrowing is expected from load() itself,
        // not from a write.
        Settings::load();
        QCOMPARE(modeOf(UserPaths::dataDirectory()), 0700);
        QCOMPARE(modeOf(Settings::fileName()), 0600);
        QCOMPARE(modeOf(credentials), 0600);
        QVERIFY(QFile::remove(credentials));
    }

    // Expected keys have the form group/key, or just the key before any group line. Values are
    // strings exactly as stored.
    void reader_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QVariantMap>("expected");

        QTest::newRow("empty") << QByteArray() << QVariantMap();
        QTest::newRow("ungrouped and grouped") << QByteArray(
            "a=1\n[Settings]\nb=2\n") << QVariantMap { { "a", "1" }, { "Settings/b", "2" } };
        QTest::newRow("last occurrence wins")
            << QByteArray("[G]\nk=1\nk=2\n") << QVariantMap { { "G/k", "2" } };
        // Blanks are removed at the ends of the whole line, not around the =, so the key keeps its
        // trailing space and the value its leading one.
        QTest::newRow("spaces around = stay")
            << QByteArray("[G]\nkey = value\n") << QVariantMap { { "G/key ", " value" } };
        QTest::newRow("outer blanks, tabs and CR removed")
            << QByteArray("[G]\r\n \tkey=value \t\r\n") << QVariantMap { { "G/key", "value" } };
        QTest::newRow("CR inside a line removed")
            << QByteArray("[G]\nke\ry=va\rlue\n") << QVariantMap { { "G/key", "value" } };
        // The blanks before "# x=2" go first, so an indented comment is still a comment. A line
        // needs an = with something before it to count as an entry.
        QTest::newRow("comments and lines without key skipped") << QByteArray(
            "# c=1\n=novalue\nnoequals\n[G]\n  # x=2\nk=v\n") << QVariantMap { { "G/k", "v" } };
        // The first = separates key and value; later ones belong to the value.
        QTest::newRow("value keeps later =") << QByteArray("[G]\nurl=https://a/?x=1&y=2\n")
                                             << QVariantMap { { "G/url", "https://a/?x=1&y=2" } };
        QTest::newRow("group with spaces keeps them")
            << QByteArray("[ Settings ]\nk=v\n") << QVariantMap { { " Settings /k", "v" } };
        QTest::newRow("group name case matters")
            << QByteArray("[settings]\nk=v\n") << QVariantMap { { "settings/k", "v" } };
        QTest::newRow("empty brackets return to no group")
            << QByteArray("[G]\na=1\n[]\nb=2\n") << QVariantMap { { "G/a", "1" }, { "b", "2" } };
        // Neither line is a valid group line, and without an = neither is an entry. Both are
        // ignored and k stays in G.
        QTest::newRow("double brackets are no group line")
            << QByteArray("[G]\n[a[b]\n[a]b]\nk=v\n") << QVariantMap { { "G/k", "v" } };
        // The group check comes before the search for =, so this line opens the group x=y and does
        // not store a key named [x.
        QTest::newRow("bracketed text with = is still a group")
            << QByteArray("[x=y]\nk=v\n") << QVariantMap { { "x=y/k", "v" } };
        // This line does not end in a bracket, so it is read as an entry with the key [a]] in
        // group G.
        QTest::newRow("extra bracket makes a key line")
            << QByteArray("[G]\n[a]]=1\n") << QVariantMap { { "G/[a]]", "1" } };
        QTest::newRow("utf-8") << QByteArray("[G]\nname=Espa\xc3\xb1ol\n")
                               << QVariantMap { { "G/name", "Español" } };
        QTest::newRow("no final line feed")
            << QByteArray("[G]\nk=v") << QVariantMap { { "G/k", "v" } };
    }

    void reader()
    {
        QFETCH(QByteArray, content);
        QFETCH(QVariantMap, expected);
        QBuffer buffer(&content);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        // The map starts with a leftover entry that no row expects: read() has to replace the
        // content, not add to it.
        QSettings::SettingsMap map { { "stale", "x" } };
        QVERIFY(SettingsFormat::read(buffer, map));
        QCOMPARE(map, expected);
    }

    // In the last row, a written G/#c would read back as a comment, G/ sp would lose its space,
    // and G/[x with the value y] would give the line [x=y], a group line. The bracket inside a]b
    // does no harm, so that key stays.
    void writer_data()
    {
        QTest::addColumn<QVariantMap>("map");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("empty map writes nothing") << QVariantMap() << QByteArray();
        // Ungrouped keys have to come first, since after a group line they would be read as part
        // of that group. A blank line closes each block.
        QTest::newRow("ungrouped first, then sorted groups")
            << QVariantMap { { "Settings/Skin", "default" }, { "Settings/Language", "es" },
                   { "top", "1" }, { "Alpha/k", "v" } }
            << QByteArray("top=1\n\n[Alpha]\nk=v\n\n[Settings]\nLanguage=es\nSkin=default\n\n");
        // Order goes by character code: B is 0x42, a is 0x61 and b is 0x62.
        QTest::newRow("capitals sort before small letters") << QVariantMap { { "G/b", "1" },
            { "G/B", "2" }, { "G/a", "3" } } << QByteArray("[G]\nB=2\na=3\nb=1\n\n");
        // The group takes everything before the last slash, so [a/b] with c reads back as a/b/c.
        QTest::newRow("split at the last slash")
            << QVariantMap { { "a/b/c", "1" } } << QByteArray("[a/b]\nc=1\n\n");
        // The key "k " and the value " v=w" give "k = v=w", which the reader splits at the first =
        // into the same pair.
        QTest::newRow("values written as they are") << QVariantMap { { "G/k ", " v=w" },
            { "G/e", "" } } << QByteArray("[G]\ne=\nk = v=w\n\n");
        QTest::newRow("utf-8") << QVariantMap { { "G/n", "日本語" } }
                               << QByteArray("[G]\nn=\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\n\n");
        // Names only a hostile file holds: written, each would read back as another key.
        QTest::newRow("keys that would read back as others left out")
            << QVariantMap { { "[Settings/Skin", "evil" }, { "/lead", "1" }, { "tail/", "2" },
                   { "G/#c", "3" }, { "G/ sp", "4" }, { "G/[x", "y]" }, { "G/a]b", "5" },
                   { "G/ok", "6" } }
            << QByteArray("[G]\na]b=5\nok=6\n\n");
    }

    void writer()
    {
        QFETCH(QVariantMap, map);
        QFETCH(QByteArray, expected);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(SettingsFormat::write(buffer, map));
        QCOMPARE(bytes, expected);
    }

    // A buffer opened for reading refuses the write, and the writer has to pass that on as false.
    void writerReportsShortWrite()
    {
        QBuffer readOnly;
        QVERIFY(readOnly.open(QIODevice::ReadOnly));
        // Announced before the write that causes it; the test also fails if no such warning comes.
        // The pattern accepts either wording.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("not open for writing|ReadOnly")));
        QVERIFY(!SettingsFormat::write(readOnly, { { "k", "v" } }));
    }

    void rewriteDropsComments()
    {
        // Besides the comment, the blank line and the line without = are lost, and Alpha moves
        // ahead of Zeta because the output is sorted.
        const QByteArray hand = "# comment\nmain=3\n[Settings]\nZeta=1\n\nAlpha=2\nbroken line\n";
        QCOMPARE(SettingsFormat::serialize(SettingsFormat::parse(hand)),
            QByteArray("main=3\n\n[Settings]\nAlpha=2\nZeta=1\n\n"));
    }

    // The rows read the two files set up in initTestCase(): the user file first, then the
    // system-wide one, then the caller's default.
    void lookupOrder_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("defaultValue");
        QTest::addColumn<QString>("expected");

        QTest::newRow("user file") << "Language"
                                   << "en"
                                   << "de";
        QTest::newRow("user beats system") << "Both"
                                           << "d"
                                           << "user";
        // A key that is present but empty counts as found, so neither the system-wide value nor
        // the default is used.
        QTest::newRow("empty user value masks system") << "EmptyHere"
                                                       << "d"
                                                       << "";
        QTest::newRow("later duplicate wins") << "Twice"
                                              << "d"
                                              << "second";
        QTest::newRow("system-wide fallback") << "SystemOnly"
                                              << "d"
                                              << "preset";
        QTest::newRow("default") << "Nowhere"
                                 << "fallback"
                                 << "fallback";
        QTest::newRow("other group spelling not seen") << "OtherCase"
                                                       << "d"
                                                       << "d";
        QTest::newRow("keys are case-sensitive") << "language"
                                                 << "d"
                                                 << "d";
    }

    void lookupOrder()
    {
        QFETCH(QString, key);
        QFETCH(QString, defaultValue);
        QFETCH(QString, expected);
        // The group is shared state that other tests change, so it is set again for each row.
        Settings::setGroup(QStringLiteral("Settings"));
        QCOMPARE(Settings::readEntry(key, defaultValue), expected);
    }

    void groupAddressesKeys()
    {
        Settings::setGroup(QStringLiteral("settings"));
        QCOMPARE(Settings::readEntry(QStringLiteral("OtherCase"), QStringLiteral("d")),
            QStringLiteral("x"));
        // Puts back the group used by the other lookups.
        Settings::setGroup(QStringLiteral("Settings"));
    }

    // The stored column tells a missing key from an empty one: OptMissing1 takes its default,
    // while OptEmpty is off although its default is on. Each row has a key of its own because
    // stored values stay in the shared settings and later appear in the written file.
    void isOptionEnabled_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("defaultOn");
        QTest::addColumn<bool>("expected");

        QTest::newRow("missing, default on") << "OptMissing1" << false << "" << true << true;
        QTest::newRow("missing, default off") << "OptMissing2" << false << "" << false << false;
        QTest::newRow("yes") << "OptYes" << true << "yes" << true << true;
        // The default is off here, so true can come only from the stored value, whatever its case.
        QTest::newRow("YES") << "OptYesCaps" << true << "YES" << false << true;
        QTest::newRow("Yes") << "OptYesMixed" << true << "Yes" << true << true;
        QTest::newRow("no") << "OptNo" << true << "no" << true << false;
        QTest::newRow("empty") << "OptEmpty" << true << "" << true << false;
        QTest::newRow("true") << "OptTrue" << true << "true" << true << false;
        // The value is not trimmed before the comparison, so " yes" is not yes.
        QTest::newRow("leading space") << "OptSpace" << true << " yes" << true << false;
        QTest::newRow("system-wide no") << "OptionNo" << false << "" << true << false;
    }

    void isOptionEnabled()
    {
        QFETCH(QString, key);
        QFETCH(bool, stored);
        QFETCH(QString, value);
        QFETCH(bool, defaultOn);
        QFETCH(bool, expected);
        if (stored) {
            Settings::setGroup(QStringLiteral("Settings"));
            Settings::writeEntry(key, value);
        }
        // It sets the group itself.
        Settings::setGroup(QStringLiteral("Elsewhere"));
        QCOMPARE(OptionsDialog::isOptionEnabled(key, defaultOn), expected);
        // Reads without setting a group: finding Language shows that the call left the group at
        // Settings. The value is still de because syncWritesFile() has not run yet.
        QCOMPARE(Settings::readEntry(QStringLiteral("Language"), QString()), QStringLiteral("de"));
    }

    void rememberSession_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("expected");
        QTest::newRow("yes") << "yes" << true;
        QTest::newRow("YES lower-cased") << "YES" << true;
        QTest::newRow("no") << "no" << false;
        QTest::newRow("true") << "true" << false;
    }

    // Checks both directions: the stored text is read as a yes or no, then the opposite is set and
    // must be stored in lower case. The last row, "true", counts as no, so it leaves
    // SavePassword=yes, the value syncWritesFile() expects.
    void rememberSession()
    {
        QFETCH(QString, value);
        QFETCH(bool, expected);
        Settings::setGroup(QStringLiteral("Settings"));
        Settings::writeEntry(QStringLiteral("SavePassword"), value);
        QCOMPARE(Settings::rememberSession(), expected);
        Settings::setRememberSession(!expected);
        QCOMPARE(Settings::readEntry(QStringLiteral("SavePassword"), QString()),
            expected ? QStringLiteral("no") : QStringLiteral("yes"));
        QCOMPARE(Settings::rememberSession(), !expected);
    }

    // Runs last: writes the whole file and checks every byte of it.
    void syncWritesFile()
    {
        Settings::setGroup(QStringLiteral("Settings"));
        Settings::writeEntry(QStringLiteral("Language"), QStringLiteral("es_419"));
        Settings::writeEntry(QStringLiteral("Login"), QStringLiteral("+34600;+34700"));
        Settings::sync();
        QFile file(Settings::fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The expected text gathers what earlier tests stored. OptionNo and SystemOnly are absent
        // because system-wide values are not copied into the user file, and OptMissing1 because
        // reading with a default stores nothing. The comment is gone, and Twice keeps its second
        // value alone.
        QCOMPARE(file.readAll(),
            QByteArray("[Settings]\n"
                       "Both=user\n"
                       "EmptyHere=\n"
                       "Language=es_419\n"
                       "Login=+34600;+34700\n"
                       "OptEmpty=\n"
                       "OptNo=no\n"
                       "OptSpace= yes\n"
                       "OptTrue=true\n"
                       "OptYes=yes\n"
                       "OptYesCaps=YES\n"
                       "OptYesMixed=Yes\n"
                       "SavePassword=yes\n"
                       "Twice=second\n"
                       "\n"
                       "[settings]\n"
                       "OtherCase=x\n"
                       "\n"));
        // The system-wide file is left alone.
        QFile system(Settings::systemFileName());
        // Compares just the beginning, where EmptyHere would show a value carried over from the
        // user file.
        QVERIFY(system.open(QIODevice::ReadOnly));
        QVERIFY(system.readAll().startsWith("[Settings]\nEmptyHere=system\n"));
    }

    // Runs after the file was written: a file that cannot be written any more is
    // reported, and the values stay readable for the rest of the run.
    void failedWriteIsReported()
    {
        const QString directory = UserPaths::dataDirectory();
        // A plain file takes the directory's place, so the settings file cannot be created there.
        // Removing write permission would not stop a run as root.
        QVERIFY(QDir(directory).removeRecursively());
        QFile blocker(directory);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        Settings::setGroup(QStringLiteral("Settings"));
        Settings::writeEntry(QStringLiteral("Language"), QStringLiteral("fr"));
        // Has to be registered before sync(), which gives the warning.
        QTest::ignoreMessage(QtWarningMsg,
            qPrintable(QStringLiteral("quillor: no se pudo escribir ") + Settings::fileName()));
        Settings::sync();
        // The failed write must not have removed or replaced the blocking file.
        QVERIFY(QFileInfo(directory).isFile());
        QCOMPARE(Settings::readEntry(QStringLiteral("Language"), QString()), QStringLiteral("fr"));
        // Clears the path so that the next test can have the directory created again.
        QVERIFY(QFile::remove(directory));
    }

    // Runs last, on a file made anew: whatever the process's file mode mask, the
    // settings file is written for its owner only.
    void newFileOwnerOnly()
    {
        // With this mask a file created with the usual 0666 would end up as 0644, so a result of
        // 0600 has to come from the settings code.
        const mode_t previous = ::umask(022);
        // Relies on the test before, which removed the whole directory; a file still there could
        // pass on its old mode.
        QVERIFY(!QFileInfo::exists(Settings::fileName()));
        Settings::setGroup(QStringLiteral("Settings"));
        Settings::writeEntry(QStringLiteral("Login"), QStringLiteral("+34600"));
        // The directory is missing too at this point, so it has to be made again before the file
        // can be written.
        Settings::sync();
        ::umask(previous);
        QVERIFY(QFileInfo(Settings::fileName()).isFile());
        QCOMPARE(modeOf(Settings::fileName()), 0600);
    }
};

QUILLOR_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
