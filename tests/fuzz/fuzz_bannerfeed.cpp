// The banner's feed document, as a feed server could send it: every ad read keeps the
// limits the banner relies on, and names a picture file inside the cache folder.

#include "FuzzEnvironment.h"
#include "contacts/Banner.h"

#include <QFileInfo>

#include <cstdlib>

namespace {

// Made once and kept for all inputs; the work registered with atEnd deletes it while the
// application object still exists.
Banner *banner = nullptr;

void check(bool sound, const char *what)
{
    if (!sound) {
        // Critical messages are printed even when logging is quiet, so the broken rule is named
        // before the abort.
        qCritical("banner feed: %s", what);
        std::abort();
    }
}

}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzEnvironment::start();
    banner = new Banner;
    FuzzEnvironment::atEnd([] { delete banner; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Lies outside the accepted range, so parseFeed has to set it even for an empty or malformed
    // feed.
    int refresh = -1;
    const QList<Banner::Ad> ads
        = Banner::parseFeed(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)), &refresh);
    check(refresh >= 300 && refresh <= 86400, "refresh out of range");
    check(ads.size() <= 20, "too many ads");
    // The folder comes from cachePath itself, for a plain address, and serves as the measure for
    // the addresses in the feed.
    const QString folder = QFileInfo(banner->cachePath(QUrl(QStringLiteral("https://example.org/a.png")))).path();
    for (const Banner::Ad &ad : ads) {
        check(ad.image.isValid() && ad.image.scheme() == QLatin1String("https") && !ad.image.host().isEmpty(),
              "picture address");
        check(ad.darkImage.isEmpty() || ad.darkImage.scheme() == QLatin1String("https"), "dark picture address");
        check(ad.link.isEmpty() || ad.link.scheme() == QLatin1String("https") || ad.link.scheme() == QLatin1String("http"),
              "link address");
        check(ad.title.size() <= 200, "title length");
        check(ad.seconds >= 5 && ad.seconds <= 300, "seconds");
        for (const QUrl &address : {ad.image, ad.darkImage}) {
            if (!address.isEmpty())
                check(QFileInfo(banner->cachePath(address)).path() == folder, "picture outside the cache");
        }
        // The result is not used; the call is made so that a fault inside it shows up.
        banner->imageOf(ad);
    }
    return 0;
}
