/*
 * Reads a theme word from a skin's configuration and turns it into the widget style, style sheet,
 * palette and font of the whole application. apply() gets the word from current(), asks
 * styleForTheme() for the matching style, and then sets style, sheet, palette and font in that
 * order. Two function-local statics carry state between calls: the style found at start and the
 * style installed last. needsRestart() compares the second with what the current skin wants, so
 * its answer describes the running program only once apply() has run for that skin.
 */
#include "WindowTheme.h"

#include "BoundedFile.h"
#include "DataDirectory.h"
#include "Settings.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>

namespace {
// Rules are scoped to descendants of QDialog, apart from those for menus and tooltips, so other
// windows keep the plain style. %check, %up and %down are placeholders that xpStyleSheet()
// replaces with image paths. The default button has a thicker border and less padding so that it
// keeps the size of its neighbours: 1 + 3 equals 2 + 2 vertically, and 1 + 14 equals 2 + 13
// horizontally.
const char *const xpSheetTemplate = R"sheet(
QDialog QPushButton {
  color: black; border: 1px solid #003c74; border-radius: 3px; padding: 3px 14px; min-height: 17px;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:0.85 #f0f0ea, stop:1 #d6d0c5);
}
QDialog QPushButton:hover {
  border-color: #c38b1b;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffcf2, stop:0.85 #fbe9c5, stop:1 #f5c962);
}
QDialog QPushButton:pressed {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e5e4dd, stop:1 #f2f1ea);
}
QDialog QPushButton:default { border: 2px solid #5a85d6; padding: 2px 13px; }
QDialog QPushButton:default:hover { border-color: #e5a01a; }
QDialog QPushButton:disabled { color: #aca899; border-color: #c9c7ba; background: #f5f4ea; }

QDialog QLineEdit, QDialog QSpinBox, QDialog QComboBox {
  background: white; color: black; border: 1px solid #7f9db9; padding: 2px 4px;
  selection-background-color: #316ac5; selection-color: white;
}
QDialog QLineEdit:disabled, QDialog QSpinBox:disabled, QDialog QComboBox:disabled {
  background: #f5f4ea; color: #aca899; border-color: #c9c7ba;
}
QDialog QComboBox { padding-right: 20px; }
QDialog QComboBox::drop-down, QDialog QSpinBox::up-button, QDialog QSpinBox::down-button {
  border: 1px solid #b6cdfc; border-radius: 2px;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e1eafe, stop:1 #b6cdfc);
}
QDialog QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: top right; width: 16px; margin: 1px; }
QDialog QComboBox::down-arrow, QDialog QSpinBox::down-arrow { image: url(%down); width: 8px; height: 5px; }
QDialog QSpinBox::up-arrow { image: url(%up); width: 8px; height: 5px; }
QDialog QSpinBox { padding-right: 18px; }
QDialog QSpinBox::up-button { subcontrol-origin: border; subcontrol-position: top right; width: 15px; margin: 1px 1px 0 0; }
QDialog QSpinBox::down-button { subcontrol-origin: border; subcontrol-position: bottom right; width: 15px; margin: 0 1px 1px 0; }
QDialog QComboBox QAbstractItemView {
  border: 1px solid black; background: white; selection-background-color: #316ac5; selection-color: white;
}

QDialog QCheckBox, QDialog QRadioButton { spacing: 6px; color: black; }
QDialog QCheckBox::indicator, QDialog QRadioButton::indicator {
  width: 11px; height: 11px; border: 1px solid #1c5180;
  background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #dcdcd7, stop:1 #ffffff);
}
QDialog QRadioButton::indicator { border-radius: 6px; }
QDialog QCheckBox::indicator:hover, QDialog QRadioButton::indicator:hover { border-color: #f8b33b; }
QDialog QCheckBox::indicator:checked { image: url(%check); }
QDialog QRadioButton::indicator:checked {
  background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.4, fy:0.4,
                              stop:0 #5ed05e, stop:0.45 #21a121, stop:0.55 #ffffff, stop:1 #e8e8e2);
}
QDialog QCheckBox::indicator:disabled, QDialog QRadioButton::indicator:disabled { border-color: #cac8bb; background: #f5f4ea; }

QDialog QGroupBox {
  border: 1px solid #d0d0bf; border-radius: 4px; margin-top: 16px; padding: 8px 6px 6px 6px;
}
QDialog QGroupBox::title {
  subcontrol-origin: margin; subcontrol-position: top left; left: 8px; padding: 0 3px; color: #0046d5;
}

QDialog QListWidget { background: white; border: 1px solid #7f9db9; outline: 0; }
QDialog QListWidget::item:selected { background: #316ac5; color: white; }

QDialog QTabWidget::pane { border: 1px solid #919b9c; background: #fcfcfe; top: -1px; }
QDialog QTabBar::tab {
  border: 1px solid #919b9c; border-bottom: none; border-top-left-radius: 3px; border-top-right-radius: 3px;
  padding: 3px 9px; margin-right: 1px; color: black;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #ecebe6);
}
QDialog QTabBar::tab:selected { background: #fcfcfe; border-top: 2px solid #e68b2c; }
QDialog QTabBar::tab:!selected { margin-top: 2px; }

QMenu { background: white; border: 1px solid #aca899; padding: 2px; }
QMenu::item { padding: 3px 20px 3px 20px; color: black; }
QMenu::item:selected { background: #316ac5; color: white; }
QMenu::item:disabled { color: #aca899; }
QMenu::separator { height: 1px; background: #aca899; margin: 3px 1px; }

QToolTip { background: #ffffe1; color: black; border: 1px solid black; padding: 1px 3px; }
)sheet";

// The comparison is exact and case-sensitive, so the caller lower-cases and trims the value first.
bool isTheme(const QString &value)
{
    static const QStringList themes { QStringLiteral("none"), QStringLiteral("classic"),
        QStringLiteral("xp"), QStringLiteral("macos"), QStringLiteral("skin") };
    return themes.contains(value);
}
}

QString WindowTheme::of(const QString &skin)
{
    if (skin == QLatin1String("default"))
        return QStringLiteral("none");
    // A skin without a directory has no configuration to read. It still counts as a skin with its
    // own palette, unlike "default", which leaves the desktop's look alone.
    const QString directory = Settings::skinDirectory(skin);
    if (directory.isEmpty())
        return QStringLiteral("skin");
    const std::optional<QByteArray> content = BoundedFile::read(directory + QStringLiteral("/skin.conf"));
    if (!content)
        return QStringLiteral("skin");
    const QStringList lines = QString::fromUtf8(*content).split(QLatin1Char('\n'));
    const QLatin1String prefix("WindowTheme=");
    // The key must stand at the very start of a line and in this spelling. An unknown value does
    // not end the search: with "WindowTheme=foo" followed by "WindowTheme= XP", the second line
    // wins and gives "xp". Trimming also removes the carriage return of a file with Windows line
    // ends.
    for (const QString &line : lines) {
        if (!line.startsWith(prefix))
            continue;
        const QString value = line.mid(prefix.size()).trimmed().toLower();
        if (isTheme(value))
            return value;
    }
    return QStringLiteral("skin");
}

QString WindowTheme::current()
{
    return of(Settings::skinName());
}

// The static is filled on the first call, so that call has to come while the application exists
// and before another style is installed. apply() ensures this, because its test of appliedStyle()
// runs ahead of setStyle().
QString &WindowTheme::startupStyle()
{
    static QString style = QApplication::style()->name().toLower();
    return style;
}

// Returns a reference so that apply() can record a newly installed style. Until then it equals the
// startup style, which means nothing has been replaced yet.
QString &WindowTheme::appliedStyle()
{
    static QString style;
    if (style.isEmpty())
        style = startupStyle();
    return style;
}

// "none" and "macos" share the last line and keep the style the program started with. The names
// are lower-case because both statics hold lower-cased names and are compared with these as plain
// strings.
QString WindowTheme::styleForTheme(const QString &theme)
{
    if (theme == QLatin1String("classic"))
        return QStringLiteral("windows");
    if (theme == QLatin1String("xp") || theme == QLatin1String("skin"))
        return QStringLiteral("fusion");
    return startupStyle();
}

// True, for example, when the program started with "breeze", a "classic" skin installed "windows",
// and the user then picks a skin with theme "none": apply() does not put "breeze" back. Going from
// "classic" to "xp" needs no restart, as "fusion" can be installed while running, unless it was
// the startup style.
bool WindowTheme::needsRestart()
{
    return appliedStyle() != styleForTheme(current());
}

QPalette WindowTheme::classicPalette()
{
    QPalette palette;
    const QColor face(0xd4, 0xd0, 0xc8);
    const QColor grey(0x80, 0x80, 0x80);
    const struct
    {
        QPalette::ColorRole role;
        QColor color;
    } roles[] = {
        { QPalette::Window, face },
        { QPalette::WindowText, Qt::black },
        { QPalette::Base, Qt::white },
        { QPalette::AlternateBase, QColor(0xf4, 0xf3, 0xee) },
        { QPalette::Text, Qt::black },
        { QPalette::Button, face },
        { QPalette::ButtonText, Qt::black },
        { QPalette::Highlight, QColor(0x0a, 0x24, 0x6a) },
        { QPalette::HighlightedText, Qt::white },
        { QPalette::ToolTipBase, QColor(0xff, 0xff, 0xe1) },
        { QPalette::ToolTipText, Qt::black },
        { QPalette::Link, QColor(0x00, 0x00, 0xff) },
        { QPalette::Light, Qt::white },
        { QPalette::Midlight, face },
        { QPalette::Mid, grey },
        { QPalette::Dark, grey },
        { QPalette::Shadow, QColor(0x40, 0x40, 0x40) },
        { QPalette::PlaceholderText, grey },
    };
    // Fills the active, inactive and disabled groups alike. The disabled text roles are overridden
    // afterwards; in the other order this loop would paint disabled text black again.
    for (const auto &entry : roles)
        palette.setColor(QPalette::All, entry.role, entry.color);
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role, grey);
    return palette;
}

// Starts from the classic palette and changes only what differs, so white fields, black text and
// the tooltip colours carry over. A change to classicPalette() in those roles therefore shows here
// too. The highlight and the disabled text match #316ac5 and #aca899 in the style sheet; keep the
// pairs in step.
QPalette WindowTheme::xpPalette()
{
    QPalette palette = classicPalette();
    const QColor face(0xec, 0xe9, 0xd8);
    const QColor edge(0xac, 0xa8, 0x99);
    palette.setColor(QPalette::All, QPalette::Window, face);
    palette.setColor(QPalette::All, QPalette::Button, face);
    palette.setColor(QPalette::All, QPalette::Midlight, QColor(0xf5, 0xf4, 0xea));
    palette.setColor(QPalette::All, QPalette::Mid, edge);
    palette.setColor(QPalette::All, QPalette::Dark, edge);
    palette.setColor(QPalette::All, QPalette::Shadow, QColor(0x71, 0x6f, 0x64));
    palette.setColor(QPalette::All, QPalette::Highlight, QColor(0x31, 0x6a, 0xc5));
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role, edge);
    return palette;
}

// Takes the first installed family in order of preference, so Tahoma at 8 points wins over Verdana
// at 9 when both exist. With none of them installed, the application's present family is used at 9
// points.
QFont WindowTheme::classicFont()
{
    const QStringList families = QFontDatabase::families();
    const struct
    {
        const char *family;
        int points;
    } choices[] = { { "Tahoma", 8 }, { "Verdana", 9 }, { "DejaVu Sans", 9 }, { "Noto Sans", 9 } };
    for (const auto &choice : choices) {
        const QString family = QString::fromLatin1(choice.family);
        if (families.contains(family))
            return QFont(family, choice.points);
    }
    QFont font = QApplication::font();
    font.setPointSize(9);
    return font;
}

QString WindowTheme::xpStyleSheet()
{
    QString sheet = QString::fromLatin1(xpSheetTemplate);
    sheet.replace(QLatin1String("%check"), dataPath(QStringLiteral("skins/default/check-xp.svg")));
    sheet.replace(QLatin1String("%up"), dataPath(QStringLiteral("skins/default/spin-up.svg")));
    sheet.replace(QLatin1String("%down"), dataPath(QStringLiteral("skins/default/spin-down.svg")));
    return sheet;
}

void WindowTheme::apply(const QPalette &defaultPalette, const QFont &defaultFont,
    const QPalette &skinPalette, const std::optional<QFont> &skinFont)
{
    const QString theme = current();
    const QString wanted = styleForTheme(theme);

    // The style goes first: installing one resets the palette.
    if (wanted != appliedStyle() && wanted != startupStyle()) {
        // create() returns null for a style that Qt does not offer. The recorded style then stays
        // as it was, and needsRestart() keeps answering true. On success the application takes
        // ownership of the style object.
        if (QStyle *style = QStyleFactory::create(wanted)) {
            QApplication::setStyle(style);
            appliedStyle() = style->name().toLower();
        }
    }

    const QString sheet = theme == QLatin1String("xp") ? xpStyleSheet() : QString();
    // Setting a sheet makes Qt restyle the existing widgets, so an unchanged one is not set again.
    // Themes other than "xp" compare with an empty sheet, which removes the one "xp" left behind.
    if (qApp->styleSheet() != sheet)
        qApp->setStyleSheet(sheet);

    // Each branch sets both palette and font, so nothing of the previous theme survives a switch.
    // "macos" ends in the last branch together with "none".
    if (theme == QLatin1String("classic")) {
        QApplication::setPalette(classicPalette());
        QApplication::setFont(classicFont());
    } else if (theme == QLatin1String("xp")) {
        QApplication::setPalette(xpPalette());
        QApplication::setFont(classicFont());
    } else if (theme == QLatin1String("skin")) {
        QApplication::setPalette(skinPalette);
        // A skin may come without a font of its own; the font from program start then applies.
        QApplication::setFont(skinFont ? *skinFont : defaultFont);
    } else {
        QApplication::setPalette(defaultPalette);
        QApplication::setFont(defaultFont);
    }
}
