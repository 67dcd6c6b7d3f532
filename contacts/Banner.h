#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QSet>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <optional>

class QImage;
class QMovie;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// The featured-content strip, 60 pixels high, across the bottom of the main window.
// Ads of a JSON feed fetched over HTTPS take turns with the painted classic banner;
// the feed and its pictures are kept in the user's cache folder, so the last known
// ads show at once on the next start. No feed address is set by default: then no
// request is ever made and only the classic banner shows.
//
// Sources: Banner.cpp (construction, skin, rotation, mouse), BannerFeed.cpp (feed
// parsing, fetching and applying), BannerPictures.cpp (the picture cache and
// downloads), BannerPaint.cpp (painting).
class Banner : public QWidget
{
    Q_OBJECT
public:
    // One ad of the feed.
    struct Ad
    {
        QUrl image;            // https only; never empty
        QUrl darkImage;        // for dark skins; empty when none
        QUrl link;             // http or https; empty when none
        QString title;         // the tooltip, at most 200 UTF-16 code units
        int seconds = 20;      // time on show, 5 to 300
        QColor background;     // fill behind the picture; invalid when none
        QColor darkBackground; // the fill on dark skins; invalid when none
        bool arrow = true;     // draw the round next-arrow at the right end
    };

    // Largest accepted feed and picture, in bytes; larger ones are cut off while
    // they arrive.
    static constexpr qint64 feedLimit = 262144;
    static constexpr qint64 pictureLimit = 2097152;
    // Longest a feed or picture download may take in all, in milliseconds; a download
    // still running then fails like any other.
    static constexpr int defaultTransferDeadline = 60000;

    explicit Banner(QWidget *parent = nullptr);
    ~Banner() override;

    // Reads the skin's colours and images again.
    void loadSkin();
    // Asks the feed server for the feed, when the setting BannerUrl is an https address.
    void fetch();
    // The ads of a feed document; *refresh receives the seconds until the next fetch.
    static QList<Ad> parseFeed(const QByteArray &data, int *refresh);
    // Makes a feed document the current one and drops the cached pictures it no
    // longer names.
    void applyFeed(const QByteArray &data);
    // Advances the rotation: classic pause after an ad, else the next loaded ad.
    void next();
    // The refresh timer's step: fetches when shown, else on the next show.
    void refresh();
    // The index of the ad on show when its picture is loaded, else -1.
    int current() const;
    // The dark picture in dark mode when the ad has one, else the picture.
    QUrl imageOf(const Ad &ad) const;
    // Where the picture of an address is cached.
    QString cachePath(const QUrl &address) const;
    // Loads the picture of ad `index` from the cache, or downloads it.
    void loadImage(int index);
    void setDark(bool dark);
    // Shortens the deadline of the downloads started from now on (tests).
    void setTransferDeadline(int milliseconds) { transferDeadline = milliseconds; }
    void paintClassic(QPainter &painter);

    // The wallpaper as dark skins show it: light blue, transparent where it is white
    // or transparent.
    static QImage darkWallpaper(const QImage &wallpaper);

    const QList<Ad> &feedAds() const { return ads; }
    bool isDark() const { return dark; }
    // Whether the picture of ad `index` is loaded.
    bool slideLoaded(int index) const;
    // The running animation of ad `index`; none for a still picture.
    QMovie *animation(int index) const;
    // The size the picture of ad `index` is kept at (an animation's current frame);
    // invalid when it is not loaded.
    QSize pictureSize(int index) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Slide
    {
        QPixmap pixmap;                // a still picture
        std::shared_ptr<QMovie> movie; // a running animation of two frames or more
        bool loaded() const { return !pixmap.isNull() || movie != nullptr; }
    };
    // The fitted product name of the classic banner and where it is drawn.
    struct Title
    {
        QFont font;
        QPoint origin;
    };

    QString cacheFolder() const;
    QNetworkAccessManager *network();
    // A GET whose body is cut off as soon as more than `limit` bytes arrive.
    QNetworkReply *get(const QUrl &address, int timeout, qint64 limit);
    void feedArrived(QNetworkReply *reply);
    // Puts the picture into slide `index`; false when it decodes neither as an animation
    // nor as a still picture.
    bool showPicture(int index, const QByteArray &bytes);
    void download(int index, const QUrl &address, const QString &path);
    void pictureArrived(QNetworkReply *reply, int index, const QString &path, const QByteArray &requestFeed);
    void paintAd(QPainter &painter, int index);
    const Title &title();
    void showTip(const QString &text);

    QPixmap wallpaper;
    QPixmap logo;
    QColor backgroundColour{255, 255, 255};
    QColor textColour{4, 48, 160};
    bool dark = false;
    QNetworkAccessManager *manager = nullptr;
    int transferDeadline = defaultTransferDeadline;
    QTimer *rotationTimer = nullptr;
    QTimer *refreshTimer = nullptr;
    bool fetched = false;
    QByteArray feed;
    QList<Ad> ads;
    QList<Slide> slides;
    int shown = -1;
    int last = -1;
    // Addresses whose cached picture could not be decoded since the feed was applied;
    // each is downloaded again once at most.
    QSet<QUrl> retried;
    std::optional<Title> fittedTitle;
};
