#pragma once

#include <QByteArray>
#include <QString>

// Starting the program when the user logs in to the desktop. The state is the
// existence of one file: a launch agent on macOS, a desktop entry in the user's
// autostart folder elsewhere. Failures are silent; the file system keeps the truth.
class Autostart
{
public:
    // The file of this platform.
    static QString filePath();
    static bool isEnabled();
    // Writes the file for this program (creating its folder), or removes it. False
    // when that failed; a file that could not be written in full is not left behind.
    static bool setEnabled(bool on);

    // The file's content for `program`; empty when the path cannot be written into
    // it safely (a control character).
    static QByteArray entryFor(const QString &program);

    // The launch agent: ~/Library/LaunchAgents/com.quillor.Quillor.plist.
    static QString launchAgentPath(const QString &home);
    static QByteArray launchAgent(const QString &program);

    // The desktop entry: <config>/autostart/quillor.desktop.
    static QString desktopEntryPath(const QString &configDirectory);
    static QByteArray desktopEntry(const QString &program);
    // `program` as the value of an Exec key: one quoted argument, with the
    // characters the format reserves escaped.
    static QString execValue(const QString &program);

private:
    static bool hasControlCharacter(const QString &text);
};
