// The ads' pictures: the cache folder and the downloads.

#include "contacts/Banner.h"

#include "foundation/BoundedFile.h"
#include "foundation/PictureFile.h"
#include "foundation/UserPaths.h"
#include "foundation/WholeFile.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMovie>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
constexpr int pictureTimeout = 30000;
// The strip's height; pictures are drawn that high.
constexpr int stripHeight = 60;

// The size a picture is kept at: as it is, or scaled down, its shape kept, to the strip's
// height at the resolution of the screen or twice the strip's, whichever is more, and
// to no more than 32 such heights across.
QSize keptSize(QSize picture, qreal ratio)
{
    const int high = int(std::ceil(stripHeight * std::max<qreal>(2, ratio)));
    if (picture.width() <= 32 * high && picture.height() <= high)
        return picture;
    return picture.scaled(32 * high, high, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}
}

QUrl Banner::imageOf(const Ad &ad) const
{
    return dark && !ad.darkImage.isEmpty() ? ad.darkImage : ad.image;
}

QString Banner::cachePath(const QUrl &address) const
{
    const QByteArray name =
        QCryptographicHash::hash(address.toEncoded(QUrl::FullyEncoded), QCryptographicHash::Sha1).toHex();
    return cacheFolder() + QLatin1Char('/') + QString::fromLatin1(name);
}

void Banner::loadImage(int index)
{
    if (index < 0 || index >= ads.size())
        return;
    const QUrl address = imageOf(ads.at(index));
    const QString path = cachePath(address);

    // Only a regular file of at most the size of a download is read; anything else at
    // that place (a FIFO, a device, a larger file) counts as a picture that does not decode.
    const std::optional<QByteArray> cached = BoundedFile::read(path, pictureLimit);
    if (cached && showPicture(index, *cached))
        return;
    if (cached || QFileInfo::exists(path)) {
        QFile::remove(path);
        // A picture that does not decode is fetched again once per applied feed.
        if (retried.contains(address))
            return;
        retried.insert(address);
    }
    download(index, address, path);
}

bool Banner::showPicture(int index, const QByteArray &bytes)
{
    // What the picture says of its size, before anything is decoded.
    QBuffer header;
    header.setData(bytes);
    header.open(QIODevice::ReadOnly);
    const QSize declared = QImageReader(&header).size();
    if (!PictureFile::fits(declared))
        return false;
    const QSize kept = declared.isValid() ? keptSize(declared, devicePixelRatioF()) : QSize();

    // The animation reads its frames from these bytes, never from the file again.
    auto movie = std::make_shared<QMovie>();
    auto *device = new QBuffer(movie.get());
    device->setData(bytes);
    movie->setDevice(device);
    QPixmap pixmap;
    if (movie->isValid() && movie->frameCount() >= 2) {
        if (kept != declared)
            movie->setScaledSize(kept);
        connect(movie.get(), &QMovie::frameChanged, this, [this, index]() {
            if (current() == index)
                update();
        });
        movie->start();
    } else {
        movie.reset();
        QBuffer still;
        still.setData(bytes);
        still.open(QIODevice::ReadOnly);
        QImageReader reader(&still);
        if (kept != declared)
            reader.setScaledSize(kept);
        pixmap = QPixmap::fromImage(reader.read());
    }
    if (!movie && pixmap.isNull())
        return false;
    slides[index] = Slide{pixmap, movie};
    if (!rotationTimer->isActive())
        next();
    return true;
}

void Banner::download(int index, const QUrl &address, const QString &path)
{
    QNetworkReply *reply = get(address, pictureTimeout, pictureLimit);
    const QByteArray requestFeed = feed;
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, index, path, requestFeed]() { pictureArrived(reply, index, path, requestFeed); });
}

void Banner::pictureArrived(QNetworkReply *reply, int index, const QString &path, const QByteArray &requestFeed)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError)
        return;
    // A picture of an older feed: its index may name another ad now.
    if (feed != requestFeed)
        return;
    const QByteArray data = reply->read(pictureLimit + 1);
    if (data.size() > pictureLimit)
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (WholeFile::save(path, data))
        loadImage(index);
}
