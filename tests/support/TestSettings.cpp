/*
 * Both calls select the Settings group again before they touch a key, so a group chosen elsewhere
 * does not redirect them.
 */
#include "TestSettings.h"

#include "foundation/Settings.h"

void TestSettings::put(const QString &key, const QString &value)
{
    Settings::setGroup(QStringLiteral("Settings"));
    Settings::writeEntry(key, value);
}

QString TestSettings::get(const QString &key)
{
    Settings::setGroup(QStringLiteral("Settings"));
    return Settings::readEntry(key, QStringLiteral("<absent>"));
}
