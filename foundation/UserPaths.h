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
    // Creates dataDirectory() when missing, with its missing parents; the folder itself
    // is made readable by its owner only, since it holds credentials and sessions.
    // True when the folder exists afterwards.
    static bool createDataDirectory();
    // Moves the settings and credentials of the older per-user folders into
    // dataDirectory(). Never overwrites, never deletes anything but empty old folders.
    static void migrateOldDirectory();

private:
    static void moveItems(const QString &fromDirectory, const QStringList &names);
};
