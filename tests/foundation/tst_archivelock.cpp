/*
 * Tests the archive lock through the text it keeps in the settings: hand-made records are stored
 * and tried with passwords, and records made by ArchiveLock are read back and taken apart.
 * Settings is the state that the tests share. Its current group and its entries outlive a test
 * function, so each test sets up its own password record first, and a flag left by one data row is
 * still there for the next. A record is four pieces joined by "$": scheme tag, iteration count,
 * salt and key, the last two in base64.
 */
#include "support/TestMain.h"

#include "foundation/ArchiveLock.h"
#include "foundation/Settings.h"

namespace {
// Selects the group on each call, because the group is state inside Settings that other code may
// have moved since. An empty record stands for no password.
void store(const QString &record)
{
    Settings::setGroup(QStringLiteral("Settings"));
    Settings::writeEntry(QStringLiteral("ArchivedPassword"), record);
}

QString stored()
{
    Settings::setGroup(QStringLiteral("Settings"));
    return Settings::readEntry(QStringLiteral("ArchivedPassword"), QString());
}
}

class TestArchiveLock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before the first test, so that the entries written later are not replaced by a load.
    void initTestCase() { Settings::load(); }

    // The two expectations are separate: isProtected follows the scheme tag at the start of the
    // record, while matches needs the whole record to be well formed and the key to agree. A
    // damaged record with the right tag therefore stays locked and accepts no password, rather
    // than counting as unprotected.
    void storedRecords_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("matches");
        QTest::addColumn<bool>("isProtected");

        // Keys computed independently (PBKDF2-HMAC-SHA-256, 32 bytes).
        const QString rfc = QStringLiteral(
            "pbkdf2-sha256$1$c2FsdA==$VawEblbjCJ/sFpHCJUS2BflBhSFt3gRl5oudV8INrLw=");
        const QString thousand = QStringLiteral("pbkdf2-sha256$1000$MDEyMzQ1Njc4OWFiY2RlZg==$"
                                                "tiKWHy4FAGCWE8gn6GtKhaxD2OeeAUUWXFT/p1aaNl8=");
        QTest::newRow("known answer") << rfc << "passwd" << true << true;
        QTest::newRow("known answer, wrong password") << rfc << "passwe" << false << true;
        QTest::newRow("known answer, empty password") << rfc << "" << false << true;
        QTest::newRow("stored count of 1000 honoured") << thousand << "secret" << true << true;
        QTest::newRow("1000, capitals differ") << thousand << "Secret" << false << true;
        // An empty password is a password like any other: its record protects the archive and is
        // matched by the empty string.
        QTest::newRow("empty password record") << "pbkdf2-sha256$3$MDEyMzQ1Njc4OWFiY2RlZg==$"
                                                  "D1GO1w4GulOu2zmLlGU7uDJggpQBZKyTj0bGUOke8r0="
                                               << "" << true << true;
        QTest::newRow("utf-8 password") << "pbkdf2-sha256$2$MDEyMzQ1Njc4OWFiY2RlZg==$"
                                           "NtD8DyRKToJ75sJpQ/AXgWsAssq9hl85+uqAUCkQatE="
                                        << "contraseña" << true << true;
        // The same record as in the row above, tried with a plain n in place of ñ: letters are not
        // reduced to their base form before the key is derived.
        QTest::newRow("latin-1 bytes are not the password")
            << "pbkdf2-sha256$2$MDEyMzQ1Njc4OWFiY2RlZg==$NtD8DyRKToJ75sJpQ/"
               "AXgWsAssq9hl85+uqAUCkQatE="
            << "contrasena" << false << true;
        QTest::newRow("no record") << ""
                                   << "" << false << false;
        QTest::newRow("three pieces") << "pbkdf2-sha256$1000$MDEyMzQ1Njc4OWFiY2RlZg=="
                                      << "secret" << false << true;
        // The added "$" makes an empty fifth piece, so the first four are still correct and the
        // piece count alone refuses the record.
        QTest::newRow("five pieces") << thousand + QStringLiteral("$") << "secret" << false << true;
        // The copy is needed because replace() edits in place. Both "$" signs are part of the
        // search text, so the count piece is replaced and nothing inside the salt or key can be
        // hit.
        QTest::newRow("count 0") << QString(thousand).replace(
            QStringLiteral("$1000$"), QStringLiteral("$0$"))
                                 << "secret" << false << true;
        QTest::newRow("negative count")
            << QString(thousand).replace(QStringLiteral("$1000$"), QStringLiteral("$-1000$"))
            << "secret" << false << true;
        QTest::newRow("count not a number")
            << QString(thousand).replace(QStringLiteral("$1000$"), QStringLiteral("$abc$"))
            << "secret" << false << true;
        // 4294968296 is 2^32 + 1000. Cut down to 32 bits it would become 1000, the right count for
        // this key, and the password would match; the row passes only if overflow is refused.
        QTest::newRow("count beyond int")
            << QString(thousand).replace(QStringLiteral("$1000$"), QStringLiteral("$4294968296$"))
            << "secret" << false << true;
        // A correct key for 1,000,001 iterations: refused for its count, not its key.
        QTest::newRow("count above the cap")
            << "pbkdf2-sha256$1000001$MDEyMzQ1Njc4OWFiY2RlZg==$"
               "S9dF8KlZAeFDAqtWpp2gOqmL70uO2pIbe5kWd5JOYTA="
            << "secret" << false << true;
        // 2147483647 still fits an int, so parsing alone does not stop it. It has to be refused
        // before the key is derived, or this row would keep the test running for a very long time.
        QTest::newRow("count of hours")
            << QString(thousand).replace(QStringLiteral("$1000$"), QStringLiteral("$2147483647$"))
            << "secret" << false << true;
        QTest::newRow("empty salt")
            << "pbkdf2-sha256$1000$$tiKWHy4FAGCWE8gn6GtKhaxD2OeeAUUWXFT/p1aaNl8="
            << "secret" << false << true;
        QTest::newRow("empty key") << "pbkdf2-sha256$1000$MDEyMzQ1Njc4OWFiY2RlZg==$"
                                   << "secret" << false << true;
        // The key here is the first 16 bytes of the correct one, so a comparison limited to the
        // length of the stored key would accept it.
        QTest::newRow("16-byte key never matches")
            << "pbkdf2-sha256$1000$MDEyMzQ1Njc4OWFiY2RlZg==$tiKWHy4FAGCWE8gn6GtKhQ=="
            << "secret" << false << true;
        // The tag is compared with case, so this counts as an unknown scheme: neither matching nor
        // protected.
        QTest::newRow("tag in capitals") << QString(thousand).replace(
            QStringLiteral("pbkdf2-sha256"), QStringLiteral("PBKDF2-SHA256"))
                                         << "secret" << false << false;
        QTest::newRow("other scheme")
            << QString(thousand).replace(QStringLiteral("sha256"), QStringLiteral("sha1"))
            << "secret" << false << false;
        // The last base64 digit goes from 8 to 4, which turns the final byte from 0x5F into 0x5E.
        // One differing bit in the last place must be enough to refuse, so the comparison has to
        // reach the end of the key.
        QTest::newRow("last key byte changed") << "pbkdf2-sha256$1000$MDEyMzQ1Njc4OWFiY2RlZg==$"
                                                  "tiKWHy4FAGCWE8gn6GtKhaxD2OeeAUUWXFT/p1aaNl4="
                                               << "secret" << false << true;
    }

    void storedRecords()
    {
        QFETCH(QString, record);
        QFETCH(QString, password);
        QFETCH(bool, matches);
        QFETCH(bool, isProtected);
        store(record);
        QCOMPARE(ArchiveLock::check(password), matches);
        QCOMPARE(ArchiveLock::isProtected(), isProtected);
    }

    void newRecords()
    {
        ArchiveLock::setPassword(QStringLiteral("x"));
        const QString first = stored();
        // 13 characters of tag, 6 of count, 24 of base64 for a 16-byte salt, 44 for a 32-byte key
        // and 3 separators make 90.
        QCOMPARE(first.size(), 90);
        const QStringList pieces = first.split(QLatin1Char('$'));
        QCOMPARE(pieces.size(), 4);
        QCOMPARE(pieces[0], QStringLiteral("pbkdf2-sha256"));
        QCOMPARE(pieces[1], QStringLiteral("100000"));
        QCOMPARE(QByteArray::fromBase64(pieces[2].toLatin1()).size(), 16);
        QCOMPARE(QByteArray::fromBase64(pieces[3].toLatin1()).size(), 32);
        QVERIFY(ArchiveLock::isProtected());
        QVERIFY(ArchiveLock::check(QStringLiteral("x")));
        QVERIFY(!ArchiveLock::check(QStringLiteral("y")));

        // The same password set again must give another salt and so another record; equal
        // passwords cannot be recognised by comparing records.
        ArchiveLock::setPassword(QStringLiteral("x"));
        const QString second = stored();
        QVERIFY(second != first);
        QVERIFY(second.split(QLatin1Char('$'))[2] != pieces[2]);
        QVERIFY(ArchiveLock::check(QStringLiteral("x")));

        // Setting an empty password is not the same as removing the lock: the archive stays
        // protected and opens with the empty string, while a single space is refused.
        ArchiveLock::setPassword(QString());
        QVERIFY(ArchiveLock::isProtected());
        QVERIFY(ArchiveLock::check(QString()));
        QVERIFY(!ArchiveLock::check(QStringLiteral(" ")));

        // With the record gone even the empty password fails, so callers have to ask isProtected()
        // first instead of taking a failed check as a sign of protection.
        ArchiveLock::clear();
        QCOMPARE(stored(), QString());
        QVERIFY(!ArchiveLock::isProtected());
        QVERIFY(!ArchiveLock::check(QString()));
    }

    void asked_data()
    {
        QTest::addColumn<QString>("asked"); // "-": not stored
        QTest::addColumn<bool>("protect");
        QTest::addColumn<bool>("expected");
        // Relies on being the first row: "-" writes nothing and does not remove an entry, so after
        // the "yes" row the old value would still be found.
        QTest::newRow("nothing stored") << "-" << false << false;
        QTest::newRow("yes") << "yes" << false << true;
        QTest::newRow("YES is not yes") << "YES" << false << false;
        QTest::newRow("no") << "no" << false << false;
        // A stored password counts as having been asked, whatever the separate flag says.
        QTest::newRow("no, but protected") << "no" << true << true;
    }

    void asked()
    {
        QFETCH(QString, asked);
        QFETCH(bool, protect);
        QFETCH(bool, expected);
        store(protect ? QStringLiteral(
                  "pbkdf2-sha256$1$c2FsdA==$VawEblbjCJ/sFpHCJUS2BflBhSFt3gRl5oudV8INrLw=")
                      : QString());
        if (asked != QLatin1String("-")) {
            Settings::setGroup(QStringLiteral("Settings"));
            Settings::writeEntry(QStringLiteral("ArchivedAsked"), asked);
        }
        // Leaves another group selected, so the "yes" row passes only if askedBefore() selects the
        // group it needs itself.
        Settings::setGroup(QStringLiteral("Other"));
        QCOMPARE(ArchiveLock::askedBefore(), expected);
    }

    void setAsked()
    {
        // Removes any password record first; with one present askedBefore() would be true
        // regardless of the flag, and the last check below would fail.
        store(QString());
        ArchiveLock::setAsked(true);
        Settings::setGroup(QStringLiteral("Settings"));
        QCOMPARE(
            Settings::readEntry(QStringLiteral("ArchivedAsked"), QString()), QStringLiteral("yes"));
        QVERIFY(ArchiveLock::askedBefore());
        ArchiveLock::setAsked(false);
        Settings::setGroup(QStringLiteral("Settings"));
        QCOMPARE(
            Settings::readEntry(QStringLiteral("ArchivedAsked"), QString()), QStringLiteral("no"));
        QVERIFY(!ArchiveLock::askedBefore());
    }
};

QUILLOR_TEST_MAIN(TestArchiveLock)
#include "tst_archivelock.moc"
