#pragma once

#include <QFont>
#include <QPalette>
#include <QString>

#include <optional>

// The window theme that a skin names ("none", "classic", "xp", "macos" or "skin")
// turned into the application's widget style, style sheet, palette and font.
class WindowTheme
{
public:
    // "none" for the skin "default"; else the first valid "WindowTheme=" line of the
    // skin's own skin.conf; "skin" when there is none.
    static QString of(const QString &skin);
    // The theme of the current skin.
    static QString current();
    // Whether the current theme wants another style than the one running, which only
    // a restart can bring.
    static bool needsRestart();
    // Applies the current skin's theme to the whole application. The defaults are the
    // palette and font the application had at start; the skin values are built from
    // the skin's palette and font keys.
    static void apply(const QPalette &defaultPalette, const QFont &defaultFont,
        const QPalette &skinPalette, const std::optional<QFont> &skinFont);

    // The widget style a theme asks for, lower-case.
    static QString styleForTheme(const QString &theme);
    static QPalette classicPalette();
    static QPalette xpPalette();
    // The small font of the "classic" and "xp" themes.
    static QFont classicFont();
    // The "xp" style sheet with the paths of its images filled in.
    static QString xpStyleSheet();

private:
    static QString &startupStyle();
    static QString &appliedStyle();
};
