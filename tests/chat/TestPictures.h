#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>

class QTemporaryDir;

// Pictures made for the tests: one colour, in a file or as bytes.
class TestPictures
{
public:
    // An image of one colour encoded in the format ("PNG", "JPEG", "WEBP", "GIF").
    static QByteArray bytes(QSize size, const QColor &color, const char *format = "PNG");
    // The same written to name inside the folder; its path.
    static QString write(const QTemporaryDir &folder, const QString &name, QSize size, const QColor &color,
                         const char *format = "PNG");
    // Any bytes written to name inside the folder; its path.
    static QString writeBytes(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes);
    // A tiny JPEG of one colour in Base64, as a descriptor's "mini" text.
    static QString mini(const QColor &color);
    // The start of an MP4 file and of a GIF file, enough for their type to be known
    // by content.
    static QByteArray mp4();
    static QByteArray gif();
};
