/*
 * Checks the size a picture declares before its pixels are decoded, for files and for bytes alike.
 */
#include "PictureFile.h"

#include <QBuffer>
#include <QImageReader>

bool PictureFile::fits(QSize declared)
{
    // Widened before multiplying, as an int could overflow. At four bytes a pixel, 4096 x 4096
    // gives exactly the limit and passes.
    return !declared.isValid() || qint64(declared.width()) * declared.height() * 4 <= LargestDecoded;
}

namespace {
QPixmap decoded(QImageReader &reader)
{
    if (!PictureFile::fits(reader.size()))
        return QPixmap();
    return QPixmap::fromImage(reader.read());
}
}

QPixmap PictureFile::read(const QString &path)
{
    QImageReader reader(path);
    return decoded(reader);
}

QPixmap PictureFile::fromData(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return decoded(reader);
}
