/*
 * Keeps the archive password as a salted PBKDF2 record in the settings and checks entered
 * passwords against it. setPassword and check share one derivation, and the salt and iteration
 * count stored in the record let check repeat it. A separate yes/no entry backs askedBefore. Each
 * settings access selects its group first, because the group is state shared through Settings.
 */
#include "ArchiveLock.h"

#include "Settings.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace {
// Applies to new records only, since check uses the count stored in the record. It must stay
// within MaxIterations, or check would refuse what setPassword writes.
const int newIterations = 100000;
const int keyLength = 32;

QString storedRecord()
{
    Settings::setGroup(QStringLiteral("Settings"));
    return Settings::readEntry(QStringLiteral("ArchivedPassword"), QString());
}

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, keyLength);
}
}

bool ArchiveLock::isProtected()
{
    return storedRecord().startsWith(QLatin1String("pbkdf2-sha256$"));
}

QString ArchiveLock::makeRecord(const QString &password, const QByteArray &salt, int iterations)
{
    // Base64 text contains no '$', so check can split the record into exactly four pieces.
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()),
            QString::fromLatin1(derive(password, salt, iterations).toBase64()));
}

bool ArchiveLock::check(const QString &password)
{
    const QStringList pieces = storedRecord().split(QLatin1Char('$'));
    if (pieces.size() != 4 || pieces[0] != QLatin1String("pbkdf2-sha256"))
        return false;
    const int iterations = pieces[1].toInt();
    const QByteArray salt = QByteArray::fromBase64(pieces[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(pieces[3].toLatin1());
    // The stored count is bounded before use, because the work of the derivation grows with it.
    if (iterations <= 0 || iterations > MaxIterations || salt.isEmpty() || expected.isEmpty())
        return false;
    const QByteArray actual = derive(password, salt, iterations);
    // The loop below indexes both arrays by the length of actual, so the lengths have to match
    // first.
    if (actual.size() != expected.size())
        return false;
    // Looks at every byte, whatever the first difference.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < actual.size(); ++i)
        difference |= static_cast<unsigned char>(actual[i] ^ expected[i]);
    return difference == 0;
}

void ArchiveLock::setPassword(const QString &password)
{
    // Four 32-bit words give 16 random salt bytes, so setting the same password twice gives
    // different records.
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    const QByteArray salt(reinterpret_cast<const char *>(words), sizeof(words));
    const QString record = makeRecord(password, salt, newIterations);
    Settings::setGroup(QStringLiteral("Settings"));
    Settings::writeEntry(QStringLiteral("ArchivedPassword"), record);
}

void ArchiveLock::clear()
{
    Settings::setGroup(QStringLiteral("Settings"));
    Settings::writeEntry(QStringLiteral("ArchivedPassword"), QString());
}

bool ArchiveLock::askedBefore()
{
    Settings::setGroup(QStringLiteral("Settings"));
    if (Settings::readEntry(QStringLiteral("ArchivedAsked"), QStringLiteral("no"))
        == QLatin1String("yes"))
        return true;
    // An existing password counts as asked, even when the entry says no.
    return isProtected();
}

void ArchiveLock::setAsked(bool asked)
{
    Settings::setGroup(QStringLiteral("Settings"));
    Settings::writeEntry(
        QStringLiteral("ArchivedAsked"), asked ? QStringLiteral("yes") : QStringLiteral("no"));
}
