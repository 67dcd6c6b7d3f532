// Decoding ahead: a history with many pictures spends most of its first render decoding
// their files, one after another. The files the render is about to need are decoded
// side by side on the thread pool first; a single picture's thumbnail is made there too
// and put in the picture cache, a collage's sources wait in decodedSources. Whatever does
// not decode here is left to the render, which tries again and falls back as usual.

#include "chat/ChatWindow.h"

#include "foundation/PictureFile.h"

#include <QImageReader>
#include <QSet>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>

namespace {

struct Decoding
{
    QString path;
    // The thumbnail to make, and its cache key; no key for a collage's source.
    QSize size;
    QString key;
    // The most bytes the decoded picture may take here.
    qint64 limit = 0;
    QImage image;
};

// Runs on a thread of the pool: touches nothing but the job.
void decode(Decoding &job)
{
    QImageReader reader(job.path);
    const QSize declared = reader.size();
    if (declared.isEmpty() || qint64(declared.width()) * declared.height() * 4 > job.limit)
        return;
    const QImage image = reader.read();
    job.image = job.key.isEmpty() || image.isNull()
        ? image
        : image.scaled(job.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}

void ChatWindow::decodeAhead(const QList<QPair<int, int>> &runs)
{
    // Side by side, the pictures being decoded take no more than one picture at the limit
    // does one at a time; larger ones are left to the render.
    const qint64 limit = PictureFile::LargestDecoded / std::max(1, QThreadPool::globalInstance()->maxThreadCount());
    QList<Decoding> jobs;
    QSet<QString> queued;
    for (const auto &[first, end] : runs) {
        if (end - first >= 2) {
            QList<QRect> rects;
            const QList<Message> album = messages.mid(first, end - first);
            if (pixmapCache.contains(collageKey(album, &rects)))
                continue;
            for (const Message &m : album) {
                const QString path = m.media.value(QLatin1String("path")).toString();
                if (!path.isEmpty() && !queued.contains(path)) {
                    queued.insert(path);
                    jobs.append({path, QSize(), QString(), limit, QImage()});
                }
            }
            continue;
        }
        const QJsonObject &media = messages.at(first).media;
        const QString path = media.value(QLatin1String("path")).toString();
        if (path.isEmpty())
            continue;
        const QSize size = thumbnailSize(media);
        const QString key = thumbnailKey(media, size);
        if (!pixmapCache.contains(key) && !queued.contains(key)) {
            queued.insert(key);
            jobs.append({path, size, key, limit, QImage()});
        }
    }
    // One picture gains nothing from the pool.
    if (jobs.size() < 2)
        return;
    QtConcurrent::blockingMap(jobs, decode);
    for (Decoding &job : jobs) {
        if (job.image.isNull())
            continue;
        QPixmap picture = QPixmap::fromImage(std::move(job.image));
        if (job.key.isEmpty())
            decodedSources.insert(job.path, picture);
        else
            pixmapCache.insert(job.key, picture);
    }
}
