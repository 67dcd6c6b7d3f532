/*
 * Finds the resource directory by testing the candidates for the default skin's file, and keeps
 * the answer in a static string that dataPath() builds on. A setDataDirectory() call made before
 * the first lookup fills that string, so no search takes place.
 */
#include "DataDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString &storedDataDirectory()
{
    static QString directory;
    return directory;
}
}

QStringList dataDirectoryCandidates()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    return { appDir, appDir + QStringLiteral("/../share/quillor"),
        appDir + QStringLiteral("/../Resources"), QStringLiteral("/usr/share/quillor") };
}

QString findDataDirectory(const QStringList &candidates)
{
    for (const QString &candidate : candidates) {
        if (QFileInfo(candidate + QStringLiteral("/skins/default/skin.conf")).isFile())
            return candidate;
    }
    qWarning("quillor: no se encuentra el directorio de skins");
    return QString();
}

QString dataDirectory()
{
    if (storedDataDirectory().isEmpty()) {
        const QString found = findDataDirectory(dataDirectoryCandidates());
        // Storing through setDataDirectory() folds the ".." of a candidate:
        // /opt/q/bin/../share/quillor becomes /opt/q/share/quillor.
        setDataDirectory(found.isEmpty() ? QCoreApplication::applicationDirPath() : found);
    }
    return storedDataDirectory();
}

void setDataDirectory(const QString &directory)
{
    storedDataDirectory() = QDir(directory).absolutePath();
}

QString dataPath(const QString &relativePath)
{
    return dataDirectory() + QLatin1Char('/') + relativePath;
}
