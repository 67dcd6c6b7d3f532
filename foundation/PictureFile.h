#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QSize>
#include <QString>

// Pictures that come from outside (a message's thumbnails and photos, the banner's ads)
// are decoded only when they take at most 64 MB once decoded (4096 x 4096 pixels): a
// file of a few kilobytes can hold a picture of gigabytes, and the toolkit's own limit
// lets 256 MB through. A picture over the limit reads as one that does not decode.
class PictureFile
{
public:
    static constexpr qint64 LargestDecoded = 64 * 1024 * 1024;

    // Whether a picture of the size it declares may be decoded; an unknown size may, the
    // toolkit's limit then being the bound.
    static bool fits(QSize declared);
    // The picture in the file; null when it does not decode or is over the limit.
    static QPixmap read(const QString &path);
    // The same for a picture's bytes.
    static QPixmap fromData(const QByteArray &bytes);
};
