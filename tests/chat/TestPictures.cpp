/*
 * Makes image data in memory and writes it to files. write() and mini() take their data from
 * bytes(), and all file output goes through writeBytes(). Failures only warn: the data or path is
 * returned regardless, so a test meets the problem when it uses the picture.
 */
#include "TestPictures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

QByteArray TestPictures::bytes(QSize size, const QColor &color, const char *format)
{
    // This format has no alpha channel, so a translucent colour comes out opaque.
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        qWarning("TestPictures: cannot write %s", format);
    return data;
}

QString TestPictures::write(const QTemporaryDir &folder, const QString &name, QSize size, const QColor &color,
                            const char *format)
{
    return writeBytes(folder, name, bytes(size, color, format));
}

QString TestPictures::writeBytes(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    // write() returns -1 or a smaller count on failure, so a partial write is reported too. The
    // file is flushed and closed when it goes out of scope.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qWarning("TestPictures: cannot write %s", qPrintable(path));
    return path;
}

QString TestPictures::mini(const QColor &color)
{
    return QString::fromLatin1(bytes(QSize(8, 6), color, "JPEG").toBase64());
}

QByteArray TestPictures::mp4()
{
    // An "ftyp" box of brand isom, then an empty "mdat" box.
    QByteArray data = QByteArray::fromHex("000000186674797069736f6d0000020069736f6d69736f32");
    data += QByteArray::fromHex("0000000866726565");
    data += QByteArray::fromHex("000000086d646174");
    return data;
}

QByteArray TestPictures::gif()
{
    // One transparent pixel.
    return QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");
}
