#pragma once

#include <QString>

// The per-user directories. Nothing is stored: every call asks the platform's
// standard locations again.
class UserPaths
{
public:
    // Generic data location + "/quillor": settings, credentials, TDLib databases and
    // the user's skins. Not created by this call.
    static QString dataDirectory();
    // The same folder as dataDirectory(): settings and credentials live there.
    static QString configDirectory();
    // Generic cache location + "/quillor". Not created by this call.
    static QString cacheDirectory();
    // Creates dataDirectory() when missing, with its missing parents. The folder itself
    // is made, or narrowed when it exists, to its owner only (0700), since it holds
    // settings, credentials and sessions. True when the folder exists afterwards.
    static bool createDataDirectory();
    // Narrows a file to owner read and write (0600) when it is a regular file of this
    // user that others may read; links and anything else are left alone.
    static void restrictToOwner(const QString &file);
    // Moves the settings and credentials of the older per-user folders into
    // dataDirectory(). Never overwrites, never deletes anything but empty old folders.
    static void migrateOldDirectory();

private:
    static void narrowDirectory(const QString &path);
    static void moveItems(const QString &fromDirectory, const QStringList &names);
};
