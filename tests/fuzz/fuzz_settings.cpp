// The settings file format: any bytes parse; writing the map and reading it again never
// invents a key or moves a value to another key, and every plain key (no brackets or
// "#", no slash at either end, no blank after the last slash) keeps its value.

#include "foundation/SettingsFormat.h"

#include <cstdlib>

namespace {

bool plain(const QString &key)
{
    const QString name = key.mid(key.lastIndexOf(QLatin1Char('/')) + 1);
    return !key.contains(QLatin1Char('[')) && !key.contains(QLatin1Char(']')) && !key.contains(QLatin1Char('#'))
        && !key.startsWith(QLatin1Char('/')) && !name.isEmpty() && !name.at(0).isSpace();
}

void fail(const char *what, const QString &key)
{
    qCritical("settings key \"%s\" %s on writing", qPrintable(key), what);
    std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    const QSettings::SettingsMap map = SettingsFormat::parse(content);
    const QSettings::SettingsMap again = SettingsFormat::parse(SettingsFormat::serialize(map));
    for (auto it = again.constBegin(); it != again.constEnd(); ++it) {
        if (map.value(it.key()) != it.value())
            fail("appeared or changed", it.key());
    }
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (plain(it.key()) && !again.contains(it.key()))
            fail("was lost", it.key());
    }
    return 0;
}
