/*
 * Reads and writes the program's settings and looks up the values of skins. A setting comes from
 * the user's file, then the system-wide file, then the caller's default; a skin value comes from
 * the current skin, then the default skin, then the caller's default. Setting keys depend on a
 * shared current group, so setGroup() has to come before the access. Skin colours and fonts are
 * parsed from comma-separated text, and some readers leave their result in a static that the
 * caller fetches right afterwards.
 */
#include "Settings.h"

#include "AppFontFamily.h"
#include "BoundedFile.h"
#include "DataDirectory.h"
#include "SettingsFormat.h"
#include "SkinFile.h"
#include "UserPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSettings>

#include <algorithm>
#include <optional>

// Put before each setting key: group "Settings" and key "Skin" make "Settings/Skin". It stays as
// the last setGroup() left it, whoever made that call.
QString Settings::s_group = QStringLiteral("Settings");
// Carries the colour from the bool overload of readEntrySkinColor() to tempColor(); the next
// successful read overwrites it.
QColor Settings::s_tempColor;
std::optional<QFont> Settings::s_tempFont;

namespace {
QString &systemFile()
{
    static QString path = QStringLiteral("/usr/share/quillor/quillor.conf");
    return path;
}

// Marks an absent skin entry. A skin that writes "no" itself is treated the same way, and so can
// switch an entry off.
const QString &noValue()
{
    static const QString no = QStringLiteral("no");
    return no;
}

// A path that can be neither read nor created: a settings object on it keeps its
// values in memory only, and its writes fail (and are reported by sync()).
QString unreachablePath()
{
    return QStringLiteral("/dev/null/quillor.conf");
}

// The one settings object of the process, on the user's file. The toolkit would open a
// FIFO or device there and wait for ever, so anything but a regular file is left alone
// and the settings live in memory for this run.
QSettings &userSettings()
{
    // Built on the first call, so the path and the check of the file are settled then for the
    // whole run.
    static QSettings settings(
        BoundedFile::refused(Settings::fileName()) ? unreachablePath() : Settings::fileName(),
        SettingsFormat::format());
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
    // Tested with contains() so that an entry the user left empty still wins over the system-wide
    // one.
    if (settings.contains(fullKey))
        return settings.value(fullKey).toString();
    if (BoundedFile::refused(systemFile()))
        return defaultValue;
    // Opened anew for each lookup that gets this far, so a path given to setSystemFileName()
    // counts from the next one.
    QSettings systemWide(systemFile(), SettingsFormat::format());
    return systemWide.value(fullKey, defaultValue).toString();
}

void Settings::writeEntry(const QString &key, const QString &value)
{
    // Writes go to the user's settings alone; the system-wide file is only read.
    userSettings().setValue(s_group + QLatin1Char('/') + key, value);
}

QString Settings::fileName()
{
    return UserPaths::configDirectory() + QStringLiteral("/quillor.conf");
}

void Settings::load()
{
    UserPaths::createDataDirectory();
    // Phone numbers, the archive password record and the API credentials: owner only,
    // also when an older version or the user left them readable by others.
    UserPaths::restrictToOwner(fileName());
    UserPaths::restrictToOwner(UserPaths::configDirectory() + QStringLiteral("/telegram.conf"));
    // Comes after the permissions are tightened, so that the first opening of the file finds them
    // in place.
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
    writeEntry(
        QStringLiteral("SavePassword"), remember ? QStringLiteral("yes") : QStringLiteral("no"));
}

QString Settings::systemFileName()
{
    return systemFile();
}

void Settings::setSystemFileName(const QString &path)
{
    systemFile() = path;
}

QString Settings::skinName()
{
    const QString stored = readEntry(QStringLiteral("Skin"), QStringLiteral("default"));
    // Keeps the last path component: "skins/dark/" gives "dark". An empty value or "/" leaves
    // nothing and falls back to "default".
    const QString name = QFileInfo(QDir::cleanPath(stored)).fileName();
    return name.isEmpty() ? QStringLiteral("default") : name;
}

void Settings::setSkinName(const QString &name)
{
    writeEntry(QStringLiteral("Skin"), name);
}

QString Settings::skinDirectory(const QString &name)
{
    if (name.isEmpty())
        return QString();
    // An installed skin comes before one of the same name in the user's data directory.
    const QString candidates[] = { dataPath(QStringLiteral("skins")) + QLatin1Char('/') + name,
        UserPaths::dataDirectory() + QStringLiteral("/skins/") + name };
    for (const QString &candidate : candidates) {
        const QFileInfo info(candidate);
        if (info.isDir())
            return info.absoluteFilePath();
    }
    return QString();
}

QString Settings::currentSkinDirectory()
{
    const QString directory = skinDirectory(skinName());
    return directory.isEmpty() ? dataPath(QStringLiteral("skins/default")) : directory;
}

QString Settings::defaultSkinFile()
{
    return dataPath(QStringLiteral("skins/default/skin.conf"));
}

QString Settings::readEntrySkin(const QString &key, const QString &defaultValue)
{
    const SkinFile::Table current
        = SkinFile::table(currentSkinDirectory() + QStringLiteral("/skin.conf"));
    const auto found = current.constFind(key);
    // A key present in the skin wins even when its value is empty.
    if (found != current.constEnd())
        return *found;
    return SkinFile::table(defaultSkinFile()).value(key, defaultValue);
}

QString Settings::readEntryOfSkin(
    const QString &skin, const QString &key, const QString &defaultValue)
{
    // An unknown skin skips its own table and goes straight to the default skin, not to the
    // current one.
    const QString directory = skinDirectory(skin);
    if (!directory.isEmpty()) {
        const SkinFile::Table own = SkinFile::table(directory + QStringLiteral("/skin.conf"));
        const auto found = own.constFind(key);
        if (found != own.constEnd())
            return *found;
    }
    return SkinFile::table(defaultSkinFile()).value(key, defaultValue);
}

QColor Settings::parseSkinColor(const QString &text)
{
    const QStringList fields = text.split(QLatin1Char(','));
    // Missing or non-numeric fields stay 0 and extra ones are ignored: "255" gives pure red.
    int component[3] = { 0, 0, 0 };
    for (int i = 0; i < 3 && i < fields.size(); ++i)
        component[i] = fields[i].toInt();
    for (int value : component) {
        // One component out of range makes the whole colour invalid; nothing is clamped.
        if (value < 0 || value > 255)
            return QColor();
    }
    return QColor(component[0], component[1], component[2]);
}

// Translates weights on Qt 5's scale of 0 to 99 to the 100 to 900 scale of Qt 6. The tests run
// from the heaviest band down, so the first match decides: 75 gives 700, 63 gives 600 and 50 gives
// 400.
int Settings::skinFontWeight(int weight)
{
    // Already on the newer scale.
    if (weight >= 100)
        return weight;
    if (weight > 86)
        return 900;
    if (weight > 80)
        return 800;
    if (weight > 74)
        return 700;
    if (weight > 62)
        return 600;
    if (weight > 56)
        return 500;
    if (weight >= 50)
        return 400;
    if (weight >= 25)
        return 300;
    return 100;
}

QFont Settings::parseSkinFont(const QString &text)
{
    // The order is family, size, weight, italic. Missing fields read as empty and so as 0, which
    // makes a missing weight the thinnest, 100.
    const QStringList fields = text.split(QLatin1Char(','));
    QString family = fields.value(0);
    if (!QFontDatabase::hasFamily(family))
        family = appFontFamily();
    int size = fields.value(1).toInt();
    // A size of 0 leaves the choice to QFont's own default.
    if (size < MinSkinFontPoints || size > MaxSkinFontPoints)
        size = 0;
    const int weight = skinFontWeight(fields.value(2).toInt());
    const bool italic = fields.value(3).toInt() != 0;
    return QFont(family, size, weight, italic);
}

QColor Settings::readEntrySkinColor(const QString &key, const QString &defaultText)
{
    return parseSkinColor(readEntrySkin(key, defaultText));
}

QColor Settings::readEntrySkinColor(const QString &key, const QColor &defaultColor)
{
    const QString value = readEntrySkin(key, noValue());
    // Only an absent entry or "no" takes the default; "300,0,0" gives an invalid colour instead.
    return value == noValue() ? defaultColor : parseSkinColor(value);
}

// The result tells whether the skin has the entry. After false, tempColor() still holds the colour
// of an earlier read, so callers use it only after true.
bool Settings::readEntrySkinColor(const QString &key)
{
    const QString value = readEntrySkin(key, noValue());
    if (value == noValue())
        return false;
    s_tempColor = parseSkinColor(value);
    return true;
}

QColor Settings::tempColor()
{
    return s_tempColor;
}

QColor Settings::readEntrySkinTextColor(
    const QString &key, const QColor &defaultColor, const QColor &background)
{
    const QString value = readEntrySkin(key, noValue());
    if (value != noValue())
        return parseSkinColor(value);
    // The default is meant for a light background. On a dark one its lightness is mirrored, with
    // 185 as the floor, while hue and saturation stay: 40 becomes 215, and 200 becomes 185 rather
    // than 55.
    if (background.lightness() < 128) {
        return QColor::fromHsl(defaultColor.hslHue(), defaultColor.hslSaturation(),
            std::max(255 - defaultColor.lightness(), 185))
            .toRgb();
    }
    return defaultColor;
}

bool Settings::readEntrySkinFont(const QString &key)
{
    const QString value = readEntrySkin(key, noValue());
    if (value == noValue())
        return false;
    // The font goes before the application does, not with the other statics.
    if (!s_tempFont.has_value())
        qAddPostRoutine(releaseTempFont);
    // From here on the optional holds a value, so later calls do not register the cleanup again.
    s_tempFont = parseSkinFont(value);
    return true;
}

void Settings::releaseTempFont()
{
    s_tempFont.reset();
}

QFont Settings::tempFont()
{
    // Before the first successful read, and after the cleanup, this is the application's default
    // font.
    return s_tempFont.has_value() ? *s_tempFont : QFont();
}

QString Settings::readEntrySkinFile(const QString &relativePath)
{
    const QString own = currentSkinDirectory() + QLatin1Char('/') + relativePath;
    // Only a regular file: a FIFO in a downloaded skin would block whoever loads it.
    if (QFileInfo::exists(own) && !BoundedFile::refused(own))
        return own;
    // The fallback path is returned without a check, so the caller must cope with a file that is
    // absent there too.
    return dataPath(QStringLiteral("skins/default")) + QLatin1Char('/') + relativePath;
}
