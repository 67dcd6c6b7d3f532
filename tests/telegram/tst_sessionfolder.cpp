/*
 * Checks how one session folder takes the place of another, including refused renames and
 * leftovers of a move that was cut short. Each row of replace_data() says which of three folders
 * exist beforehand, which rename fails and which session the target and the source hold
 * afterwards. replace() builds those folders in a temporary directory, installs a rename function
 * that records its calls and can refuse one, then reads the folders back. The rename function is
 * static state of SessionFolder, so cleanup() takes it out again after each row.
 */
#include "support/TestMain.h"

#include "telegram/SessionFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A folder holding one file that names the session.
void makeSession(const QString &folder, const QString &name)
{
    // Creates the session folder itself along with its db subfolder, so callers need no mkpath of
    // their own.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/db")));
    QFile file(folder + QStringLiteral("/db/session"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(name.toUtf8());
}

// The session a folder holds; empty when the folder is missing.
QString sessionIn(const QString &folder)
{
    // A missing folder and a folder without a readable session file give different results, so a
    // half-moved folder cannot match a row that expects an empty string.
    if (!QFileInfo::exists(folder))
        return QString();
    QFile file(folder + QStringLiteral("/db/session"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("(unreadable)");
    return QString::fromUtf8(file.readAll());
}

}

class TestSessionFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each row. The installed function refers to locals of replace(), so it must not
    // stay in place once that row has returned.
    void cleanup()
    {
        SessionFolder::setRename(nullptr);
    }

    void replace_data()
    {
        QTest::addColumn<bool>("newExists");
        QTest::addColumn<QString>("old");   // the session in the target folder; empty: none
        QTest::addColumn<QString>("aside"); // the session in target.old; empty: none
        QTest::addColumn<QString>("failing"); // the rename that fails: "aside", "into place" or none
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QString>("target"); // afterwards
        QTest::addColumn<QString>("source");

        QTest::newRow("no old folder") << true << "" << "" << "" << true << "new" << "";
        QTest::newRow("old folder replaced") << true << "old" << "" << "" << true << "new" << "";
        // The target is moved aside, the second rename is refused, and the rename back goes
        // through: the target holds "old" again and the source keeps "new".
        QTest::newRow("new one cannot move, old one comes back")
            << true << "old" << "" << "into place" << false << "old" << "new";
        QTest::newRow("new one cannot move, no old one") << true << "" << "" << "into place" << false << "" << "new";
        QTest::newRow("old one cannot move aside") << true << "old" << "" << "aside" << false << "old" << "new";
        QTest::newRow("left over from a finished move") << true << "old" << "older" << "" << true << "new" << "";
        // The state between the two renames of a move: no target, only target.old. A successful
        // move then leaves the new session and no target.old.
        QTest::newRow("old one left aside by a cut move") << true << "" << "old" << "" << true << "new" << "";
        // With the new folder stuck, the session has to be recovered from target.old, although
        // this run did not move it there.
        QTest::newRow("old one left aside, new one cannot move")
            << true << "" << "old" << "into place" << false << "old" << "new";
        QTest::newRow("no new folder") << false << "old" << "" << "" << false << "old" << "";
    }

    void replace()
    {
        QFETCH(bool, newExists);
        QFETCH(QString, old);
        QFETCH(QString, aside);
        QFETCH(QString, failing);
        QFETCH(bool, moved);
        QFETCH(QString, target);
        QFETCH(QString, source);

        QTemporaryDir base;
        QVERIFY(base.isValid());
        const QString from = base.filePath(QStringLiteral("qr"));
        const QString to = base.filePath(QStringLiteral("15550100"));
        const QString asidePath = to + QStringLiteral(".old");
        if (newExists)
            makeSession(from, QStringLiteral("new"));
        if (!old.isEmpty())
            makeSession(to, old);
        if (!aside.isEmpty())
            makeSession(asidePath, aside);

        QStringList renames;
        SessionFolder::setRename([&](const QString &a, const QString &b) {
            renames.append(QFileInfo(a).fileName() + QStringLiteral(" -> ") + QFileInfo(b).fileName());
            // The move aside is recognised by its destination and the move into place by its
            // source, so a rename from target.old back to the target matches neither and is
            // carried out.
            if (failing == QLatin1String("aside") && b == asidePath)
                return false;
            if (failing == QLatin1String("into place") && a == from)
                return false;
            return QDir().rename(a, b);
        });

        QCOMPARE(SessionFolder::replace(from, to), moved);
        QCOMPARE(sessionIn(to), target);
        QCOMPARE(sessionIn(from), source);
        // No outcome may leave target.old behind. The recorded renames are printed on failure,
        // since they show which step was missed.
        QVERIFY2(!QFileInfo::exists(asidePath), qPrintable(renames.join(QStringLiteral(", "))));
        // The old folder is moved aside, not removed, before the new one moves in.
        if (newExists && !old.isEmpty() && aside.isEmpty())
            QCOMPARE(renames.first(), QStringLiteral("15550100 -> 15550100.old"));
    }
};

QUILLOR_TEST_MAIN(TestSessionFolder)
#include "tst_sessionfolder.moc"
