// The feed: reading a feed document, fetching it and making it the current one.

#include "contacts/Banner.h"

#include "foundation/Settings.h"
#include "foundation/UserPaths.h"
#include "foundation/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrlQuery>

#include <climits>
#include <cmath>

namespace {
constexpr int defaultRefresh = 3600;
constexpr int maximumAds = 20;
constexpr int feedTimeout = 20000;

// A JSON number that is a whole number within the range of int.
std::optional<int> wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (!std::isfinite(d) || d != std::floor(d) || d < double(INT_MIN) || d > double(INT_MAX))
        return std::nullopt;
    return int(d);
}

// A valid address with one of the schemes and a host; else an empty one.
QUrl addressOf(const QJsonValue &value, std::initializer_list<const char *> schemes)
{
    if (!value.isString())
        return QUrl();
    const QUrl url(value.toString(), QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty())
        return QUrl();
    for (const char *scheme : schemes) {
        if (url.scheme() == QLatin1String(scheme))
            return url;
    }
    return QUrl();
}

QColor colourOf(const QJsonValue &value)
{
    if (!value.isString())
        return QColor();
    const QColor colour = QColor::fromString(value.toString());
    return colour.isValid() ? colour : QColor();
}

// Seconds until the feed is asked for again.
int refreshOf(const QJsonObject &root)
{
    const std::optional<int> seconds = wholeNumber(root.value(QLatin1String("refresh")));
    return seconds ? std::clamp(*seconds, 300, 86400) : defaultRefresh;
}

QString operatingSystem()
{
#if defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("linux");
#else
    return QSysInfo::kernelType();
#endif
}
}

QList<Banner::Ad> Banner::parseFeed(const QByteArray &data, int *refresh)
{
    QList<Ad> result;
    const QJsonObject root = QJsonDocument::fromJson(data).object();
    if (refresh)
        *refresh = refreshOf(root);

    const QJsonArray list = root.value(QLatin1String("ads")).toArray();
    for (const QJsonValue &element : list) {
        if (result.size() >= maximumAds)
            break;
        const QJsonObject item = element.toObject();
        Ad ad;
        ad.image = addressOf(item.value(QLatin1String("image")), {"https"});
        if (ad.image.isEmpty())
            continue;
        ad.darkImage = addressOf(item.value(QLatin1String("image_dark")), {"https"});
        ad.link = addressOf(item.value(QLatin1String("url")), {"https", "http"});
        ad.title = item.value(QLatin1String("title")).toString().left(200);
        ad.seconds = std::clamp(wholeNumber(item.value(QLatin1String("seconds"))).value_or(20), 5, 300);
        ad.background = colourOf(item.value(QLatin1String("background")));
        ad.darkBackground = colourOf(item.value(QLatin1String("background_dark")));
        const QJsonValue arrow = item.value(QLatin1String("arrow"));
        ad.arrow = arrow.isBool() ? arrow.toBool() : true;
        result.append(ad);
    }
    return result;
}

QString Banner::cacheFolder() const
{
    return UserPaths::cacheDirectory() + QStringLiteral("/banner");
}

QNetworkAccessManager *Banner::network()
{
    if (!manager)
        manager = new QNetworkAccessManager(this);
    return manager;
}

QNetworkReply *Banner::get(const QUrl &address, int timeout, qint64 limit)
{
    QNetworkRequest request(address);
    request.setTransferTimeout(timeout);
    // Bodies come as sent: Qt would unpack a compressed one ahead of the limit below.
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply *reply = network()->get(request);
    // The reply stops reading once it holds one byte more than allowed, and that byte
    // ends it: an endless or oversized body never piles up in memory.
    reply->setReadBufferSize(limit + 1);
    connect(reply, &QNetworkReply::readyRead, this, [reply, limit]() {
        if (reply->isRunning() && reply->bytesAvailable() > limit)
            reply->abort();
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [reply, limit](qint64 received, qint64 total) {
        if (reply->isRunning() && (received > limit || total > limit))
            reply->abort();
    });
    // The time-out above only notices silence: a server that sends a byte now and then
    // would hold the request open for ever. The whole transfer has a deadline as well.
    QTimer::singleShot(transferDeadline, reply, [reply]() {
        if (reply->isRunning())
            reply->abort();
    });
    return reply;
}

void Banner::fetch()
{
    fetched = true;
    Settings::setGroup(QStringLiteral("Settings"));
    QUrl address(Settings::readEntry(QStringLiteral("BannerUrl"), QString()), QUrl::TolerantMode);
    if (address.scheme() != QLatin1String("https"))
        return;

    QUrlQuery query(address);
    query.addQueryItem(QStringLiteral("lang"), Settings::readEntry(QStringLiteral("Language"), QStringLiteral("en")));
    query.addQueryItem(QStringLiteral("version"), QCoreApplication::applicationVersion());
    query.addQueryItem(QStringLiteral("os"), operatingSystem());
    query.addQueryItem(QStringLiteral("dark"), dark ? QStringLiteral("1") : QStringLiteral("0"));
    address.setQuery(query);

    QNetworkReply *reply = get(address, feedTimeout, feedLimit);
    connect(reply, &QNetworkReply::finished, this, [this, reply]() { feedArrived(reply); });
}

void Banner::feedArrived(QNetworkReply *reply)
{
    reply->deleteLater();
    const QByteArray data = reply->error() == QNetworkReply::NoError ? reply->read(feedLimit + 1) : QByteArray();
    if (reply->error() != QNetworkReply::NoError || data.size() > feedLimit) {
        refreshTimer->start(defaultRefresh * 1000);
        return;
    }
    // Only a JSON object is the server's word. Anything else that comes with success (a
    // captive portal's page, a packed body, an array, nesting deeper than the parser
    // takes) fails as a transport error does: the cached feed and its pictures stay.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        refreshTimer->start(defaultRefresh * 1000);
        return;
    }
    const int seconds = refreshOf(document.object());
    const QString folder = cacheFolder();
    QDir().mkpath(folder);
    // Kept only when written in full; the old cache stays otherwise.
    WholeFile::save(folder + QStringLiteral("/banner.json"), data);
    applyFeed(data);
    refreshTimer->start(seconds * 1000);
}

void Banner::applyFeed(const QByteArray &data)
{
    feed = data;
    ads = parseFeed(data, nullptr);
    slides = QList<Slide>(ads.size());
    retried.clear();
    if (shown >= 0)
        rotationTimer->stop();
    shown = -1;
    last = -1;

    QSet<QString> keep{QStringLiteral("banner.json")};
    for (int i = 0; i < ads.size(); ++i) {
        keep.insert(QFileInfo(cachePath(ads.at(i).image)).fileName());
        if (!ads.at(i).darkImage.isEmpty())
            keep.insert(QFileInfo(cachePath(ads.at(i).darkImage)).fileName());
        loadImage(i);
    }
    QDir folder(cacheFolder());
    const QStringList files = folder.entryList(QDir::Files);
    for (const QString &name : files) {
        if (!keep.contains(name))
            folder.remove(name);
    }

    if (!rotationTimer->isActive())
        next();
    update();
}
