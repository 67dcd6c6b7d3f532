/*
 * Switches starting at login on and off by writing or removing one file, and reads the state back
 * from whether that file exists. filePath and entryFor pick the macOS or the desktop-entry variant
 * at compile time. The functions behind them build both formats on any platform from their
 * arguments alone, and setEnabled is the one that touches the disk.
 */
#include "options/Autostart.h"

#include "foundation/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString Autostart::filePath()
{
#ifdef Q_OS_MACOS
    return launchAgentPath(QDir::homePath());
#else
    return desktopEntryPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
#endif
}

QByteArray Autostart::entryFor(const QString &program)
{
#ifdef Q_OS_MACOS
    return launchAgent(program);
#else
    return desktopEntry(program);
#endif
}

bool Autostart::isEnabled()
{
    return QFileInfo::exists(filePath());
}

bool Autostart::setEnabled(bool on)
{
    const QString path = filePath();
    // Removing a file that isn't there fails, yet the wanted state is reached, so that counts as
    // success too.
    if (!on)
        return QFile::remove(path) || !QFileInfo::exists(path);
    const QByteArray content = entryFor(QCoreApplication::applicationFilePath());
    // Tested before the folder is made or the file written: a program path that can't be expressed
    // leaves an existing entry as it was.
    if (content.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A file cut short by a failed write would still read as "on": all or nothing.
    return WholeFile::save(path, content);
}

bool Autostart::hasControlCharacter(const QString &text)
{
    // Both formats are line-based or XML text, where a line break in the path could end the value
    // early; such paths are refused, not escaped.
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

QString Autostart::launchAgentPath(const QString &home)
{
    return home + QStringLiteral("/Library/LaunchAgents/com.quillor.Quillor.plist");
}

QByteArray Autostart::launchAgent(const QString &program)
{
    if (program.isEmpty() || hasControlCharacter(program))
        return QByteArray();
    const QString text = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\"><dict>\n"
        "  <key>Label</key><string>com.quillor.Quillor</string>\n"
        "  <key>ProgramArguments</key><array><string>%1</string></array>\n"
        "  <key>RunAtLoad</key><true/>\n"
        "</dict></plist>\n");
    // Escaping turns & and < in the path into entities, so a folder named "A&B" is written as
    // "A&amp;B" and the XML stays well formed.
    return text.arg(program.toHtmlEscaped()).toUtf8();
}

QString Autostart::desktopEntryPath(const QString &configDirectory)
{
    return configDirectory + QStringLiteral("/autostart/quillor.desktop");
}

QString Autostart::execValue(const QString &program)
{
    // Quoted argument: a backslash before " ` $ and \ itself.
    QString quoted;
    quoted.reserve(program.size() + 8);
    quoted += QLatin1Char('"');
    for (const QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    // Then a literal % is doubled, so it is no field code, and every backslash is
    // doubled once more, the escape of the file's string values.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // Must follow the quoting, so that the backslashes added there are doubled as well. The path
    // /opt/a$b becomes "/opt/a\$b" and then "/opt/a\\$b"; a single backslash in the path ends up
    // as four.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return quoted;
}

QByteArray Autostart::desktopEntry(const QString &program)
{
    // An empty result is the sign of refusal that setEnabled looks for.
    if (program.isEmpty() || hasControlCharacter(program))
        return QByteArray();
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Quillor\n"
                          "Exec=%1\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(execValue(program))
        .toUtf8();
}
