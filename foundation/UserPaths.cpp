/*
 * Builds the per-user paths, keeps the data folder private to its owner and moves files in from
 * two older folders. migrateOldDirectory() hands each old folder to moveItems(), which creates the
 * data folder only once there is something to move. The permission helpers look at a path through
 * ownEntry() before they change its mode.
 */
#include "UserPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// The path's own status (a link is not followed); false when there is nothing.
bool ownEntry(const QString &path, struct stat *info)
{
    return ::lstat(QFile::encodeName(path).constData(), info) == 0 && info->st_uid == ::getuid();
}
}

QString UserPaths::dataDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/quillor");
}

QString UserPaths::configDirectory()
{
    return dataDirectory();
}

QString UserPaths::cacheDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/quillor");
}

void UserPaths::narrowDirectory(const QString &path)
{
    struct stat info;
    // lstat() reports a link as a link, so S_ISDIR fails for it and chmod(), which would follow
    // it, is not reached. Mode 0755 has group and other bits and becomes 0700; 0700 is left as it
    // is.
    if (ownEntry(path, &info) && S_ISDIR(info.st_mode) && (info.st_mode & 077) != 0)
        ::chmod(QFile::encodeName(path).constData(), 0700);
}

void UserPaths::restrictToOwner(const QString &file)
{
    struct stat info;
    // The mask only takes bits away: 0644 becomes 0600, while a read-only 0444 becomes 0400.
    if (ownEntry(file, &info) && S_ISREG(info.st_mode) && (info.st_mode & 077) != 0)
        ::chmod(QFile::encodeName(file).constData(), info.st_mode & 0600);
}

bool UserPaths::createDataDirectory()
{
    const QString path = dataDirectory();
    // isDir() follows links, so a link to a folder is accepted here, and narrowDirectory() leaves
    // its mode alone.
    if (QFileInfo(path).isDir()) {
        narrowDirectory(path);
        return true;
    }
    QDir parent = QFileInfo(path).dir();
    if (!parent.exists() && !QDir().mkpath(parent.path()))
        return false;
    // The mode is given at creation, so the folder is not open to others for a moment first.
    // Parents made by mkpath() get the default permissions.
    if (QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return true;
    // Another process may have made it in the meantime.
    return QFileInfo(path).isDir();
}

void UserPaths::moveItems(const QString &fromDirectory, const QStringList &names)
{
    for (const QString &name : names) {
        const QString source = fromDirectory + QLatin1Char('/') + name;
        const QString target = dataDirectory() + QLatin1Char('/') + name;
        // exists() on a dangling link is false; a link is still something to move.
        const QFileInfo sourceInfo(source);
        const QFileInfo targetInfo(target);
        if (!(sourceInfo.exists() || sourceInfo.isSymLink()))
            continue;
        if (targetInfo.exists() || targetInfo.isSymLink())
            continue;
        createDataDirectory();
        // A plain rename: files and folders move whole or stay where they are.
        if (!QDir().rename(source, target)) {
            qWarning("quillor: no se pudo mover %s a %s", QFile::encodeName(source).constData(),
                QFile::encodeName(target).constData());
        }
    }
}

void UserPaths::migrateOldDirectory()
{
    const QString oldConfig
        = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/quillor");
    // This folder goes first: a quillor.conf moved from here makes moveItems() skip the one in the
    // legacy folder.
    moveItems(oldConfig, { QStringLiteral("quillor.conf"), QStringLiteral("telegram.conf") });
    // Removes the folder only when it is empty.
    QDir().rmdir(oldConfig);

    const QString legacy = QDir::homePath() + QStringLiteral("/.quillor");
    if (!QFileInfo::exists(legacy))
        return;
    moveItems(legacy,
        { QStringLiteral("quillor.conf"), QStringLiteral("telegram.conf"), QStringLiteral("tdlib"),
            QStringLiteral("skins") });
    // rmdir() fails on a folder that still holds something, so items that were skipped or could
    // not be moved stay there and are tried again on the next call.
    QDir().rmdir(legacy);
}
