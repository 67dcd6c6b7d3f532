#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

// Writes a file in full or not at all: the bytes go to a temporary file beside it that
// takes its place only when every byte and the final flush were written. A full disk or
// a file-size limit leaves the old file, or none, as it was. QSaveFile alone does not
// do this: its commit() reports success after a short write or a failed flush.
class WholeFile
{
public:
    // True when the file at path now holds exactly `data`; `mode` adds open flags
    // such as QIODevice::Text.
    static bool save(const QString &path, const QByteArray &data, QIODevice::OpenMode mode = {});
};
