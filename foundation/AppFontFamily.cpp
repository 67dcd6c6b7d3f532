/*
 * Searches the font database once, in a static's initialiser, so a QGuiApplication must exist
 * before the first call.
 */
#include "AppFontFamily.h"

#include <QFontDatabase>

QString appFontFamily()
{
    static const QString family = [] {
        for (const char *name : { "Inter", "Noto Sans" }) {
            if (QFontDatabase::hasFamily(QLatin1String(name)))
                return QString::fromLatin1(name);
        }
        return QStringLiteral("DejaVu Sans");
    }();
    return family;
}
