#include "BoundedFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
void warnNotRegular(const QString &path)
{
    qWarning("quillor: se ignora %s: no es un archivo normal", QFile::encodeName(path).constData());
}

void warnTooLarge(const QString &path, qint64 limit)
{
    qWarning("quillor: se ignora %s: ocupa más de %lld bytes", QFile::encodeName(path).constData(),
        static_cast<long long>(limit));
}
}

bool BoundedFile::refused(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    if (S_ISREG(info.st_mode))
        return false;
    warnNotRegular(path);
    return true;
}

std::optional<QByteArray> BoundedFile::read(const QString &path, qint64 limit)
{
    // Non-blocking, so that opening a FIFO without a writer returns at once; the
    // descriptor is checked before a byte is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A FIFO opened for reading never fails, so what fails here is a missing or
        // unreadable file, or a device that refuses to open: only the last is worth a word.
        if (errno != ENOENT && errno != EACCES && errno != ENOTDIR)
            refused(path);
        return std::nullopt;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        warnNotRegular(path);
        return std::nullopt;
    }
    if (info.st_size > limit) {
        ::close(fd);
        warnTooLarge(path, limit);
        return std::nullopt;
    }
    // The size may change while reading: stop one byte past the cap.
    QByteArray content;
    content.resize(static_cast<qsizetype>(info.st_size) + 1);
    qsizetype used = 0;
    for (;;) {
        if (used == content.size()) {
            if (used > limit)
                break;
            content.resize(std::min<qsizetype>(content.size() * 2, limit + 1));
        }
        const ssize_t got = ::read(fd, content.data() + used, static_cast<size_t>(content.size() - used));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        used += got;
    }
    ::close(fd);
    if (used > limit) {
        warnTooLarge(path, limit);
        return std::nullopt;
    }
    content.truncate(used);
    return content;
}
