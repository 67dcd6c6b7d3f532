// The options dialog's yes/no reader lives with the settings, so that everything
// below the windows can use it without the dialog itself.
#include "options/OptionsDialog.h"

#include "foundation/Settings.h"

bool OptionsDialog::isOptionEnabled(const QString &key, bool defaultOn)
{
    Settings::setGroup(QStringLiteral("Settings"));
    const QString value
        = Settings::readEntry(key, defaultOn ? QStringLiteral("yes") : QStringLiteral("no"));
    return value.toLower() == QLatin1String("yes");
}
