/*
 * Writes the skin's skin.conf and closes it first, and stores its name as the current skin only
 * afterwards.
 */
#include "TestSkin.h"

#include "foundation/Settings.h"
#include "foundation/UserPaths.h"

#include <QDir>
#include <QFile>

void TestSkin::use(const QString &name, const QMap<QString, QString> &keys, const QString &theme)
{
    const QString folder = UserPaths::dataDirectory() + QStringLiteral("/skins/") + name;
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/skin.conf"));
    // Truncating drops the keys an earlier skin of the same name left behind; QMap then gives the
    // new ones in key order.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QByteArray text = "WindowTheme=" + theme.toUtf8() + '\n';
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            text += it.key().toUtf8() + '=' + it.value().toUtf8() + '\n';
        file.write(text);
    }
    file.close();
    Settings::setGroup(QStringLiteral("Settings"));
    Settings::setSkinName(name);
}
