#include "WholeFile.h"

#include <QSaveFile>

bool WholeFile::save(const QString &path, const QByteArray &data, QIODevice::OpenMode mode)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | mode))
        return false;
    // The written count and the flush are the only places a short write shows.
    if (file.write(data) != data.size() || !file.flush()) {
        // Never put in place; the temporary file goes with the object.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
