#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reads small configuration files that a user, a downloaded skin or another program may
// have put in place: only regular files (also through links) and only up to a size
// cap. A FIFO, a device such as /dev/zero, a socket or a directory is never opened for
// reading in a way that could block, and an oversized file is never read whole; both
// count as absent, with a warning. Use it for every settings, skin and credentials file.
class BoundedFile
{
public:
    // 1 MB: far more than any settings, skin.conf or telegram.conf needs.
    static constexpr qint64 DefaultLimit = 1024 * 1024;

    // The whole content of the regular file at path. Empty (no value) when nothing is
    // there or it cannot be opened, and, with the warning of refused(), when it is not
    // a regular file or holds more than limit bytes.
    static std::optional<QByteArray> read(const QString &path, qint64 limit = DefaultLimit);

    // Whether something other than a regular file sits at path (a FIFO, device,
    // socket or directory, also behind a link); warns "quillor: se ignora <path>: no es
    // un archivo normal" when so. A missing path or a dangling link is not refused.
    static bool refused(const QString &path);
};
