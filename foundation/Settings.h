#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The per-user settings file with the system-wide file behind it, and the skin
// configuration lookups. Static functions only.
class Settings
{
public:
    // Sets the group under which readEntry and writeEntry address their keys.
    static void setGroup(const QString &group);
    // group/key from the user's file (an empty value counts as present), else from
    // the system-wide file, else defaultValue.
    static QString readEntry(const QString &key, const QString &defaultValue);
    // Stores value under group/key in the user's file; the file is written later, on
    // sync() or at exit. The system-wide file is never written.
    static void writeEntry(const QString &key, const QString &value);

    // UserPaths::configDirectory() + "/quillor.conf".
    static QString fileName();
    // Creates the configuration directory and the settings object.
    static void load();
    // As load(), then writes pending changes to the file now.
    static void sync();

    // The sign-in form's "remember me" choice (key SavePassword, current group).
    static bool rememberSession();
    static void setRememberSession(bool remember);

    // The read-only system-wide settings file, "/usr/share/quillor/quillor.conf".
    static QString systemFileName();
    // Points the system-wide fallback at another file; for tests.
    static void setSystemFileName(const QString &path);

private:
    static QString s_group;
};
