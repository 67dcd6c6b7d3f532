// A downloaded skin's skin.conf: the file is the current skin's, read through the
// program's colour, text-colour and font readers and the window-theme lookup, for every
// key it holds (up to a dozen) and the keys the windows read.

#include "FuzzEnvironment.h"
#include "foundation/Settings.h"
#include "foundation/SkinFile.h"
#include "foundation/UserPaths.h"
#include "foundation/WindowTheme.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontInfo>

#include <cstdlib>

namespace {

QString skinFile()
{
    return UserPaths::dataDirectory() + QStringLiteral("/skins/fuzz/skin.conf");
}

void check(bool sound, const char *what, const QString &key)
{
    if (!sound) {
        qCritical("skin key %s: %s", qPrintable(key), what);
        std::abort();
    }
}

void readKey(const QString &key)
{
    const QColor fallback(10, 20, 30);
    const QColor color = Settings::readEntrySkinColor(key, fallback);
    check(!color.isValid() || color.spec() == QColor::Rgb, "colour not RGB", key);
    Settings::readEntrySkinColor(key, "1,72,178");
    if (Settings::readEntrySkinColor(key))
        Settings::tempColor();
    for (const QColor &background : {QColor(Qt::black), QColor(Qt::white), QColor()})
        Settings::readEntrySkinTextColor(key, fallback, background);
    if (Settings::readEntrySkinFont(key)) {
        const QFont font = Settings::tempFont();
        const int points = font.pointSize();
        check(points == QFont().pointSize()
                  || (points >= Settings::MinSkinFontPoints && points <= Settings::MaxSkinFontPoints),
              "font size out of range", key);
        QFontInfo(font).pointSize();
    }
    Settings::readEntrySkinFile(key);
}

}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzEnvironment::start();
    Settings::load();
    QDir().mkpath(QFileInfo(skinFile()).path());
    Settings::setSkinName(QStringLiteral("fuzz"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    QFile file(skinFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        std::abort();
    // A new time for every input: the skin cache reads a file again when its time changes.
    static qint64 stamp = 1000000000;
    file.setFileTime(QDateTime::fromSecsSinceEpoch(++stamp), QFileDevice::FileModificationTime);
    file.close();

    WindowTheme::of(QStringLiteral("fuzz"));
    const SkinFile::Table table = SkinFile::table(skinFile());
    int keys = 0;
    for (auto it = table.constBegin(); it != table.constEnd() && keys < 12; ++it, ++keys)
        readKey(it.key());
    for (const char *key : {"BorderColor", "ContactTextColor", "WGeneralFont", "ChatBackGroundColor"})
        readKey(QString::fromLatin1(key));
    return 0;
}
