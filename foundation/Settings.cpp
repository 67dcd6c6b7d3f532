#include "Settings.h"

#include "SettingsFormat.h"
#include "UserPaths.h"

#include <QFile>
#include <QSettings>

QString Settings::s_group = QStringLiteral("Settings");

namespace {
QString &systemFile()
{
    static QString path = QStringLiteral("/usr/share/quillor/quillor.conf");
    return path;
}

// The one settings object of the process, on the user's file.
QSettings &userSettings()
{
    static QSettings settings(Settings::fileName(), SettingsFormat::format());
    return settings;
}
}

void Settings::setGroup(const QString &group)
{
    s_group = group;
}

QString Settings::readEntry(const QString &key, const QString &defaultValue)
{
    const QString fullKey = s_group + QLatin1Char('/') + key;
    QSettings &settings = userSettings();
    if (settings.contains(fullKey))
        return settings.value(fullKey).toString();
    QSettings systemWide(systemFile(), SettingsFormat::format());
    return systemWide.value(fullKey, defaultValue).toString();
}

void Settings::writeEntry(const QString &key, const QString &value)
{
    userSettings().setValue(s_group + QLatin1Char('/') + key, value);
}

QString Settings::fileName()
{
    return UserPaths::configDirectory() + QStringLiteral("/quillor.conf");
}

void Settings::load()
{
    UserPaths::createDataDirectory();
    userSettings();
}

void Settings::sync()
{
    UserPaths::createDataDirectory();
    QSettings &settings = userSettings();
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning("quillor: no se pudo escribir %s", QFile::encodeName(fileName()).constData());
}

bool Settings::rememberSession()
{
    return readEntry(QStringLiteral("SavePassword"), QStringLiteral("no")).toLower()
        == QLatin1String("yes");
}

void Settings::setRememberSession(bool remember)
{
    writeEntry(QStringLiteral("SavePassword"), remember ? QStringLiteral("yes") : QStringLiteral("no"));
}

QString Settings::systemFileName()
{
    return systemFile();
}

void Settings::setSystemFileName(const QString &path)
{
    systemFile() = path;
}
