#include "PictureFile.h"

#include <QImageReader>

bool PictureFile::fits(QSize declared)
{
    return !declared.isValid() || qint64(declared.width()) * declared.height() * 4 <= LargestDecoded;
}

QPixmap PictureFile::read(const QString &path)
{
    QImageReader reader(path);
    if (!fits(reader.size()))
        return QPixmap();
    return QPixmap::fromImage(reader.read());
}
