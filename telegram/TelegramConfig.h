#pragma once

#include <QString>

// The Telegram API credentials of the program and the folder that holds one TDLib
// database folder per account. Read anew at every sign-in.
class TelegramConfig
{
public:
    qint64 apiId = 0;          // 0 or less: missing
    QString apiHash;           // empty: missing
    QString databaseDirectory; // <per-user data directory>/tdlib

    // <per-user configuration directory>/telegram.conf
    static QString configPath();
    // Reads the credentials file; when it cannot be opened, or is not a regular file
    // of at most 1 MB (BoundedFile), the pair fixed at build time applies. When the
    // result lacks a credential and error is given, *error gets the text that names
    // the file.
    static TelegramConfig load(QString *error = nullptr);
    // The pair fixed at build time (empty unless the build set one).
    static TelegramConfig builtIn();
};
