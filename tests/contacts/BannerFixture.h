#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>

class Banner;
class QTimer;

// Helpers shared by the banner tests.
namespace BannerFixture {
// The banner's cache folder, "<cache>/quillor/banner".
QString cacheFolder();
// Removes the cache folder with everything in it.
void clearCache();
// Writes bytes to a file of the cache folder, creating the folder.
void writeCache(const QString &name, const QByteArray &bytes);
QByteArray readFile(const QString &path);
// Caches a picture for an address under its SHA-1 name, so that no download is needed.
void cachePicture(const QString &address, const QByteArray &bytes);
// A PNG of one colour; with `right`, its right half in that colour.
QByteArray png(const QSize &size, const QColor &colour, const QColor &right = QColor());
// A GIF of 1 x 1 pixel: one white frame, or a white and a black one.
QByteArray gif(bool twoFrames);
// A feed whose ads have these pictures, each with the given extra JSON members.
QByteArray feed(const QStringList &images, const QString &extra = QString(), int refresh = 0);
// The banner's rotation ("rotation") or refresh ("refresh") timer.
QTimer *timer(const Banner &banner, const char *name);
}
