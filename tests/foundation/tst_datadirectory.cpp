/*
 * Checks how the program finds its resource directory and builds paths below it. The search walks
 * a list of candidates in order and takes the first that holds skins/default/skin.conf. The
 * directory in use is shared by the whole process: the first test needs the one found at start,
 * and the last test replaces it without putting it back, so the order of the test functions
 * matters.
 */
#include "support/TestMain.h"

#include "foundation/DataDirectory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class TestDataDirectory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs first: the program's own resource directory is found from the test binary's
    // folder through ../share/quillor.
    void resolvesInstalledData()
    {
        // absolutePath() also removes the "..", which is why the expected text has none:
        // dataDirectory() gives a cleaned path, unlike the raw candidates below.
        const QString expected
            = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/quillor"))
                  .absolutePath();
        QCOMPARE(dataDirectory(), expected);
        QVERIFY(!expected.contains(QStringLiteral("..")));
        QVERIFY(QFile::exists(dataPath(QStringLiteral("skins/default/skin.conf"))));
    }

    void candidatesInOrder()
    {
        const QString app = QCoreApplication::applicationDirPath();
        // The order is the priority: the program's own folder comes before the installed ones and
        // the system-wide path last. The entries are kept as written, ".." included.
        const QStringList expected { app, app + QStringLiteral("/../share/quillor"),
            app + QStringLiteral("/../Resources"), QStringLiteral("/usr/share/quillor") };
        QCOMPARE(dataDirectoryCandidates(), expected);
    }

    // A folder the program is started from, holding a skin of its own, replaces
    // nothing: the search never looks at the current directory.
    void currentDirectoryIgnored()
    {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        QVERIFY(QDir().mkpath(temp.filePath(QStringLiteral("skins/default"))));
        // Makes the folder a valid resource directory, so it would be chosen if the current
        // directory were ever searched.
        QFile marker(temp.filePath(QStringLiteral("skins/default/skin.conf")));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.write("LoginTitleColor=255,0,0\n");
        marker.close();
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(temp.path()));
        const QString found = findDataDirectory(dataDirectoryCandidates());
        // Restored before the result is compared, because a failing QCOMPARE leaves the function
        // at once and the process would stay in a folder that is about to be deleted.
        QVERIFY(QDir::setCurrent(before));
        QCOMPARE(found, QCoreApplication::applicationDirPath() + QStringLiteral("/../share/quillor"));
    }

    void search_data()
    {
        // expected is the index of the candidate to be found, or -1 when none qualifies.
        QTest::addColumn<QStringList>("layout");
        QTest::addColumn<int>("expected");

        // One entry per candidate: "marker" holds skins/default/skin.conf, "folder" only
        // skins/default, "empty" nothing.
        QTest::newRow("first candidate wins over later ones")
            << QStringList { "marker", "marker", "marker" } << 0;
        QTest::newRow("skipped without marker") << QStringList { "empty", "empty", "marker" } << 2;
        QTest::newRow("folder without skin.conf passed over")
            << QStringList { "folder", "marker" } << 1;
        QTest::newRow("none qualifies") << QStringList { "folder", "empty" } << -1;
    }

    void search()
    {
        QFETCH(QStringList, layout);
        QFETCH(int, expected);
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        QStringList candidates;
        for (int i = 0; i < layout.size(); ++i) {
            const QString candidate = temp.filePath(QString::number(i));
            QVERIFY(QDir().mkpath(candidate));
            // "folder" and "marker" both get the directory; only "marker" gets the file as well.
            // Every candidate itself exists, so existence alone must not be enough.
            if (layout[i] != QLatin1String("empty"))
                QVERIFY(QDir().mkpath(candidate + QStringLiteral("/skins/default")));
            if (layout[i] == QLatin1String("marker")) {
                QFile file(candidate + QStringLiteral("/skins/default/skin.conf"));
                // Opening for writing creates an empty file, which is enough: the search looks for
                // the file, not at its content.
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
            candidates.append(candidate);
        }
        // Has to be announced before the call. QtTest also fails the row if the warning does not
        // come, so this checks that a failed search is reported as well as giving an empty string.
        if (expected < 0)
            QTest::ignoreMessage(QtWarningMsg, "quillor: no se encuentra el directorio de skins");
        QCOMPARE(findDataDirectory(candidates), expected < 0 ? QString() : candidates[expected]);
    }

    void dataPathJoinsText_data()
    {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("expected");
        QTest::newRow("system-wide") << "/usr/share/quillor"
                                     << "skins/default/skin.conf"
                                     << "/usr/share/quillor/skins/default/skin.conf";
        QTest::newRow("stored cleaned") << "/opt/q/bin/../share/./quillor/"
                                        << "fonts"
                                        << "/opt/q/share/quillor/fonts";
        // The slash stays, so the result can serve as a prefix for a file name.
        QTest::newRow("empty relative keeps slash") << "/usr/share/quillor"
                                                    << ""
                                                    << "/usr/share/quillor/";
        // Only the directory is cleaned, when it is set; the relative part is appended as text, so
        // its ".." survives.
        QTest::newRow("relative not cleaned") << "/d"
                                              << "a/../b"
                                              << "/d/a/../b";
    }

    void dataPathJoinsText()
    {
        QFETCH(QString, directory);
        QFETCH(QString, relative);
        QFETCH(QString, expected);
        // Replaces the directory for the rest of the process. A test added after this one would no
        // longer find the installed data.
        setDataDirectory(directory);
        QCOMPARE(dataDirectory(), QDir(directory).absolutePath());
        QCOMPARE(dataPath(relative), expected);
    }
};

QUILLOR_TEST_MAIN(TestDataDirectory)
#include "tst_datadirectory.moc"
