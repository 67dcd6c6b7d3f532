#pragma once

#include <QDialog>
#include <QString>

// The options dialog. isOptionEnabled is defined with the settings
// (foundation/IsOptionEnabled.cpp), so code below the windows can call it.
class OptionsDialog : public QDialog
{
    Q_OBJECT

public:
    // True when the yes/no setting `key` of the group "Settings", lower-cased, is
    // "yes"; a missing key counts as defaultOn.
    static bool isOptionEnabled(const QString &key, bool defaultOn);
};
