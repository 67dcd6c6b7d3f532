#pragma once

#include <QMap>
#include <QString>

// Writes a skin of the given keys into the per-user skins folder and makes it the
// current skin, with the window theme given ("none" switches no style).
class TestSkin
{
public:
    static void use(const QString &name, const QMap<QString, QString> &keys,
                    const QString &theme = QStringLiteral("none"));
};
