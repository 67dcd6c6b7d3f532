// The ads' pictures: the cache folder and the downloads.

#include "contacts/Banner.h"

#include "foundation/UserPaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMovie>
#include <QNetworkReply>
#include <QSaveFile>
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

    if (QFileInfo::exists(path)) {
        auto movie = std::make_shared<QMovie>(path);
        QPixmap pixmap;
        if (movie->isValid() && movie->frameCount() >= 2) {
            connect(movie.get(), &QMovie::frameChanged, this, [this, index]() {
                if (current() == index)
                    update();
            });
            movie->start();
        } else {
            movie.reset();
            pixmap.load(path);
        }
        if (movie || !pixmap.isNull()) {
            slides[index] = Slide{pixmap, movie};
            if (!rotationTimer->isActive())
                next();
            return;
        }
        QFile::remove(path);
        // A picture that does not decode is fetched again once per applied feed.
        if (retried.contains(address))
            return;
        retried.insert(address);
    }
    download(index, address, path);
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(data);
    if (file.commit())
        loadImage(index);
}
