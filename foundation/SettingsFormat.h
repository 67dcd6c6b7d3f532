#pragma once

#include <QByteArray>
#include <QSettings>

class QIODevice;

// The program's own settings file format: "[group]" lines, "key=value" lines and
// "#" comments, registered with QSettings under the extension "conf".
class SettingsFormat
{
public:
    // The registered format; registered on the first call.
    static QSettings::Format format();

    // Reader and writer as QSettings calls them.
    static bool read(QIODevice &device, QSettings::SettingsMap &map);
    static bool write(QIODevice &device, const QSettings::SettingsMap &map);

    // The same rules on plain bytes.
    static QSettings::SettingsMap parse(const QByteArray &content);
    static QByteArray serialize(const QSettings::SettingsMap &map);
};
