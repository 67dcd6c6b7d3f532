/*
 * Turns skin.conf text into a hash of keys and values and keeps one parsed table per path for the
 * life of the process. table() compares the file's modification time with the cached one and goes
 * through BoundedFile and parse() only when they differ. The cache is static and has no lock, so
 * calls belong on one thread.
 */
#include "SkinFile.h"

#include "BoundedFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringList>

SkinFile::Table SkinFile::parse(const QByteArray &content)
{
    Table table;
    const QStringList lines = QString::fromUtf8(content).split(QLatin1Char('\n'));
    for (QString line : lines) {
        line.remove(QLatin1Char('\r'));
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = line.left(equals);
        if (!table.contains(key))
            table.insert(key, line.mid(equals + 1));
    }
    return table;
}

SkinFile::Table SkinFile::table(const QString &path)
{
    struct Entry
    {
        QDateTime modified;
        Table table;
    };
    static QHash<QString, Entry> cache;

    const QFileInfo info(path);
    // A missing file has an invalid time, and two invalid times compare equal, so its empty table
    // is served from the cache until the file appears.
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
    const auto cached = cache.constFind(path);
    if (cached != cache.constEnd() && cached->modified == modified)
        return cached->table;

    Table table;
    // Skins are downloaded folders: a FIFO, a device or a huge file reads as empty.
    if (const std::optional<QByteArray> content = BoundedFile::read(path))
        table = parse(*content);
    cache.insert(path, Entry { modified, table });
    return table;
}
