/*
 * Alternates a classic banner with the ads of a feed. next() drives the rotation: it is the
 * rotation timer's slot and starts that single-shot timer again for whatever it puts on show.
 * `shown` is the ad's index, or -1 for the classic banner, and `last` remembers where to resume;
 * the same index serves `ads` and `slides`. The refresh timer leads to a fetch, which waits for
 * the next show event while the banner is hidden.
 */
#include "contacts/Banner.h"

#include "foundation/BoundedFile.h"
#include "foundation/DataDirectory.h"
#include "foundation/PlainToolTip.h"
#include "foundation/Settings.h"
#include "mainwindow/MainWindow.h"

#include <QDesktopServices>
#include <QImage>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QTimer>

namespace {
// The classic banner stays this long between two ads.
constexpr int classicPause = 15000;

QString websiteHost()
{
    return QUrl(MainWindow::website()).host();
}
}

Banner::Banner(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
    showTip(websiteHost());

    rotationTimer = new QTimer(this);
    rotationTimer->setObjectName(QStringLiteral("rotation"));
    rotationTimer->setSingleShot(true);
    connect(rotationTimer, &QTimer::timeout, this, &Banner::next);
    refreshTimer = new QTimer(this);
    refreshTimer->setObjectName(QStringLiteral("refresh"));
    refreshTimer->setSingleShot(true);
    connect(refreshTimer, &QTimer::timeout, this, &Banner::refresh);

    // Before the cached feed is applied, so that `dark` is already settled when its pictures are
    // chosen. There are no ads yet, so setDark has none to load.
    loadSkin();

    // The classic banner first, even when cached ads are ready.
    rotationTimer->start(classicPause);
    // Read like any file others may put in place: a FIFO or device there never blocks.
    if (const std::optional<QByteArray> cached = BoundedFile::read(cacheFolder() + QStringLiteral("/banner.json"),
                                                                   feedLimit))
        applyFeed(*cached);
}

Banner::~Banner()
{
    rotationTimer->stop();
    refreshTimer->stop();
}

void Banner::loadSkin()
{
    backgroundColour = Settings::readEntrySkinColor(QStringLiteral("BannerBackGroundColor"), QColor(255, 255, 255));
    textColour = Settings::readEntrySkinTextColor(QStringLiteral("BannerTextColor"), QColor(4, 48, 160),
                                                  backgroundColour);
    // Lightness runs from 0 to 255. This must come before the wallpaper is read, which depends on
    // `dark`.
    setDark(backgroundColour.lightness() < 128);

    logo = QPixmap(Settings::readEntrySkinFile(QStringLiteral("linux.png")));
    QImage image(dataPath(QStringLiteral("skins/default/wallpaper.png")));
    if (dark && !image.isNull())
        image = darkWallpaper(image);
    wallpaper = QPixmap::fromImage(image);
    update();
}

// Turns each pixel's distance from white into the opacity of one light blue.
QImage Banner::darkWallpaper(const QImage &wallpaper)
{
    // Taken as seen on white, as the picture was drawn: its transparent ground is white.
    QImage image(wallpaper.size(), QImage::Format_ARGB32);
    // ARGB32 holds plain, not premultiplied, 32-bit pixels, so the loop below can read and write
    // them as QRgb.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.drawImage(0, 0, wallpaper);
    }
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const int darkest = std::min({qRed(p), qGreen(p), qBlue(p)});
            // The darkest channel sets the opacity: 255 gives 0, 240 gives 15 * 255 / 31 = 123,
            // and 224 or less is fully opaque.
            line[x] = qRgba(165, 195, 240, std::min(255, (255 - darkest) * 255 / 31));
        }
    }
    return image;
}

void Banner::setDark(bool on)
{
    if (on == dark)
        return;
    dark = on;
    for (int i = 0; i < ads.size(); ++i) {
        // Other ads use the same picture in both modes and keep their slide.
        if (!ads.at(i).darkImage.isEmpty())
            loadImage(i);
    }
    update();
}

void Banner::refresh()
{
    if (isVisible())
        fetch();
    else
        fetched = false;
}

void Banner::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!fetched)
        fetch();
}

int Banner::current() const
{
    return slideLoaded(shown) ? shown : -1;
}

bool Banner::slideLoaded(int index) const
{
    // The range check lets callers pass -1, or an index the list no longer has.
    return index >= 0 && index < slides.size() && slides.at(index).loaded();
}

QMovie *Banner::animation(int index) const
{
    return index >= 0 && index < slides.size() ? slides.at(index).movie.get() : nullptr;
}

QSize Banner::pictureSize(int index) const
{
    if (!slideLoaded(index))
        return QSize();
    const Slide &slide = slides.at(index);
    return slide.movie ? slide.movie->currentPixmap().size() : slide.pixmap.size();
}

void Banner::next()
{
    rotationTimer->stop();
    const int n = int(slides.size());
    bool anyLoaded = false;
    for (const Slide &slide : std::as_const(slides))
        anyLoaded = anyLoaded || slide.loaded();

    // After an ad the classic banner takes a turn, but only if some ad can follow it. With none
    // loaded, control falls through to the end, where the timer stays stopped until next() is
    // called again.
    if (shown >= 0 && anyLoaded) {
        last = shown;
        shown = -1;
        showTip(websiteHost());
        rotationTimer->start(classicPause);
        update();
        return;
    }
    for (int k = 1; k <= n; ++k) {
        // Searches onward from the last ad and wraps round. With three ads, last = -1 starts at 0
        // and last = 2 also gives 0. k reaches n, so a lone ad finds itself again, and the
        // remainder brings a `last` from a longer list back into range.
        const int c = ((last + k) % n + n) % n;
        if (!slides.at(c).loaded())
            continue;
        shown = c;
        const Ad &ad = ads.at(c);
        if (!ad.title.isEmpty())
            showTip(ad.title);
        else if (!ad.link.isEmpty())
            showTip(ad.link.host());
        else
            showTip(websiteHost());
        rotationTimer->start(ad.seconds * 1000);
        update();
        return;
    }
    shown = -1;
    showTip(websiteHost());
    update();
}

void Banner::showTip(const QString &text)
{
    // Titles and hosts come from the feed.
    setToolTip(PlainToolTip::forWidget(text));
}

void Banner::mouseReleaseEvent(QMouseEvent *event)
{
    // A release arrives here even when the pointer has left the banner since the press; such a
    // click is dropped.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    // current(), not `shown`: an ad whose picture is not loaded must not receive the click, which
    // then opens the website.
    const int c = current();
    if (c >= 0 && !ads.at(c).link.isEmpty())
        QDesktopServices::openUrl(ads.at(c).link);
    else
        QDesktopServices::openUrl(QUrl(MainWindow::website()));
}
