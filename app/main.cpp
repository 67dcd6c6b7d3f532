/*
 * Starts the application: it names itself, registers the bundled fonts, then builds the main
 * window and runs the event loop until exit.
 */
#include "foundation/DataDirectory.h"
#include "foundation/UserPaths.h"
#include "mainwindow/MainWindow.h"
#include "telegram/TdLibrary.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quillor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quillor"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.16"));
    TdLibrary::loadAtStartWhenAsked();

    const QDir fonts(dataPath(QStringLiteral("fonts")));
    const QStringList files =
        fonts.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDir::NoSort);
    for (const QString &file : files)
        QFontDatabase::addApplicationFont(fonts.filePath(file));

    // Like the font registration, this comes before the window is constructed, so nothing in its
    // constructor runs ahead of it.
    UserPaths::migrateOldDirectory();

    MainWindow window;
    window.showAtStart();
    return app.exec();
}
