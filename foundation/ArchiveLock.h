#pragma once

#include <QString>

// The password of the archived chats, kept as a salted PBKDF2-HMAC-SHA-256 record
// "pbkdf2-sha256$<iterations>$<salt>$<key>" in the setting ArchivedPassword.
class ArchiveLock
{
public:
    // New records carry 100000 iterations. A hand-edited count above this cap would
    // freeze the window for as long as the derivation runs (10 million: 18 s), so such
    // a record counts as malformed.
    static constexpr int MaxIterations = 1000000;

    // Whether a record is stored.
    static bool isProtected();
    // Whether `password` matches the stored record; false for any malformed record,
    // including one whose iteration count lies outside 1..MaxIterations.
    static bool check(const QString &password);
    // Stores a new record with a fresh salt; the empty password is accepted.
    static void setPassword(const QString &password);
    // Removes the password.
    static void clear();
    // Whether the user declined the offer to set a password, or has one.
    static bool askedBefore();
    static void setAsked(bool asked);

private:
    // The record of `password` with this salt and iteration count.
    static QString makeRecord(const QString &password, const QByteArray &salt, int iterations);
};
