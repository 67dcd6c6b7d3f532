/*
 * Builds the inputs of the banner tests in memory and puts them where the banner looks for cached
 * files. The picture and feed makers return bytes, which a test can serve over the network or pass
 * to the cache helpers. The cache folder is shared by all tests of a run, so a test that depends
 * on its content should clear it first.
 */
#include "BannerFixture.h"

#include "contacts/Banner.h"
#include "foundation/UserPaths.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QUrl>

namespace BannerFixture {
QString cacheFolder()
{
    return UserPaths::cacheDirectory() + QStringLiteral("/banner");
}

void clearCache()
{
    QDir(cacheFolder()).removeRecursively();
}

void writeCache(const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(cacheFolder());
    QFile file(cacheFolder() + QLatin1Char('/') + name);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing file and an empty one both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void cachePicture(const QString &address, const QByteArray &bytes)
{
    // The name is the hash of the encoded address, not of the text as typed. A space and %20
    // therefore lead to the same file. The encoding must match the one the banner hashes, or the
    // picture is not found.
    const QByteArray encoded = QUrl(address, QUrl::TolerantMode).toEncoded(QUrl::FullyEncoded);
    writeCache(QString::fromLatin1(QCryptographicHash::hash(encoded, QCryptographicHash::Sha1).toHex()), bytes);
}

QByteArray png(const QSize &size, const QColor &colour, const QColor &right)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // An invalid colour, the default, means no second half. For an odd width the right part gets
    // the extra pixel: 5 wide starts at 2 and covers 3. The painter is a temporary and has let go
    // of the image before it is saved.
    if (right.isValid())
        QPainter(&image).fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), right);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray gif(bool twoFrames)
{
    // Header, 1 x 1 screen with a two-colour table (white, black) and the looping
    // extension; frames of 10 ms, each one pixel: colour 0, then colour 1.
    static const unsigned char head[] = {
        'G', 'I', 'F', '8', '9', 'a', 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0xff, 0xff, 0xff, 0x00, 0x00, 0x00,
        0x21, 0xff, 0x0b, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 0x03, 0x01, 0x00, 0x00, 0x00};
    static const unsigned char white[] = {0x21, 0xf9, 0x04, 0x00, 0x01, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
                                          0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00};
    static const unsigned char black[] = {0x21, 0xf9, 0x04, 0x00, 0x01, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
                                          0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x4c, 0x01, 0x00};
    // The lengths are passed explicitly because the tables contain zero bytes, at which a plain C
    // string would end.
    QByteArray bytes(reinterpret_cast<const char *>(head), sizeof head);
    bytes.append(reinterpret_cast<const char *>(white), sizeof white);
    if (twoFrames)
        bytes.append(reinterpret_cast<const char *>(black), sizeof black);
    // The semicolon is the GIF trailer and has to follow the last frame.
    return bytes + ';';
}

QByteArray feed(const QStringList &images, const QString &extra, int refresh)
{
    // The texts are inserted as they are, so they must already be valid inside JSON. Images "a"
    // and "b" with refresh 5 give {"ads": [{"image": "a"}, {"image": "b"}], "refresh": 5}.
    QStringList ads;
    for (const QString &image : images)
        ads << QStringLiteral("{\"image\": \"%1\"%2}").arg(image, extra.isEmpty() ? QString() : QStringLiteral(", ") + extra);
    QString text = QStringLiteral("{\"ads\": [%1]").arg(ads.join(QStringLiteral(", ")));
    // Zero leaves the member out altogether.
    if (refresh)
        text += QStringLiteral(", \"refresh\": %1").arg(refresh);
    return (text + QLatin1Char('}')).toUtf8();
}

QTimer *timer(const Banner &banner, const char *name)
{
    // Looks among the banner's own children by object name; the result is null if none matches.
    return banner.findChild<QTimer *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}
}
