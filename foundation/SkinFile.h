#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// The key=value table of a skin.conf file, and the process-wide cache that reads a
// file again once its modification time changes.
class SkinFile
{
public:
    using Table = QHash<QString, QString>;

    // Lines with "=" after the first character and not starting with "#"; key and
    // value exactly as written; the first occurrence of a key wins.
    static Table parse(const QByteArray &content);
    // The table of the file at `path` (empty when it is missing or unreadable, not a
    // regular file, or larger than BoundedFile::DefaultLimit), from the cache
    // while the file's modification time is the one seen when it was read.
    static Table table(const QString &path);
};
