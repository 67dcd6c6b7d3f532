#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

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

    // Skins. A key missing from the current skin's skin.conf is taken from the
    // default skin's; the colour and font readers treat the value "no" as missing.

    // The setting Skin reduced to its last path component; "default" when empty.
    static QString skinName();
    static void setSkinName(const QString &name);
    // The skin's folder in the resource directory, else in the per-user data
    // directory; empty when neither exists or the name is empty.
    static QString skinDirectory(const QString &name);
    // The raw value of `key` in the current skin, else in the default skin, else
    // defaultValue.
    static QString readEntrySkin(const QString &key, const QString &defaultValue);
    // The same for the named skin.
    static QString readEntryOfSkin(
        const QString &skin, const QString &key, const QString &defaultValue);
    // The value (or defaultText) parsed as a colour; "no" is text like any other and
    // gives black.
    static QColor readEntrySkinColor(const QString &key, const QString &defaultText);
    static QColor readEntrySkinColor(const QString &key, const char *defaultText)
    {
        return readEntrySkinColor(key, QString::fromUtf8(defaultText));
    }
    // The value parsed as a colour, or defaultColor when the key is missing or "no".
    static QColor readEntrySkinColor(const QString &key, const QColor &defaultColor);
    // Whether the key is set; its colour is then kept for tempColor().
    static bool readEntrySkinColor(const QString &key);
    static QColor tempColor();
    // The key's colour; when missing, defaultColor made light enough for a dark
    // background (lightness below 128), else defaultColor itself.
    static QColor readEntrySkinTextColor(
        const QString &key, const QColor &defaultColor, const QColor &background);
    // Whether the key holds a font; it is then kept for tempFont().
    static bool readEntrySkinFont(const QString &key);
    static QFont tempFont();
    // The current skin's file at relativePath when it is a regular file (anything else
    // there is passed over with a warning), else the default skin's path, whether or
    // not that exists.
    static QString readEntrySkinFile(const QString &relativePath);

    // "red,green,blue" in decimal; invalid when a component lies outside 0..255.
    static QColor parseSkinColor(const QString &text);
    // "family,points,weight,italic"; weights below 100 are on the old 0..99 scale. A
    // size outside MinSkinFontPoints..MaxSkinFontPoints is not taken: the font keeps
    // the toolkit's default size (a huge application font exhausts memory or crashes).
    static QFont parseSkinFont(const QString &text);
    static constexpr int MinSkinFontPoints = 4;
    static constexpr int MaxSkinFontPoints = 72;
    // A weight of the old 0..99 scale on the 100..900 scale; 100 and above unchanged.
    static int skinFontWeight(int weight);

    // The read-only system-wide settings file, "/usr/share/quillor/quillor.conf".
    static QString systemFileName();
    // Points the system-wide fallback at another file; for tests.
    static void setSystemFileName(const QString &path);

private:
    static QString currentSkinDirectory();
    static QString defaultSkinFile();

    static QString s_group;
    static QColor s_tempColor;
    static std::optional<QFont> s_tempFont;
    static void releaseTempFont();
};
