// The ads' pictures: the cache folder and the downloads.

#include "contacts/Banner.h"

#include "foundation/BoundedFile.h"
#include "foundation/UserPaths.h"
#include "foundation/WholeFile.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMovie>
#include <QNetworkReply>
#include <QTimer>

namespace {
constexpr int pictureTimeout = 30000;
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
    // The animation reads its frames from these bytes, never from the file again.
    auto movie = std::make_shared<QMovie>();
    auto *device = new QBuffer(movie.get());
    device->setData(bytes);
    movie->setDevice(device);
    QPixmap pixmap;
    if (movie->isValid() && movie->frameCount() >= 2) {
        connect(movie.get(), &QMovie::frameChanged, this, [this, index]() {
            if (current() == index)
                update();
        });
        movie->start();
    } else {
        movie.reset();
        pixmap.loadFromData(bytes);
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
