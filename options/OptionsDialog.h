#pragma once

#include <QDialog>
#include <QString>

// The options dialog. isOptionEnabled is defined with the settings
// (foundation/IsOptionEnabled.cpp), so code below the windows can call it.
//
// Outer shape only for now: the main window opens it modally and follows its
// language and theme signals; the pages come with the dialog itself.
class OptionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit OptionsDialog(QWidget *parent = nullptr);

    // True when the yes/no setting `key` of the group "Settings", lower-cased, is
    // "yes"; a missing key counts as defaultOn.
    static bool isOptionEnabled(const QString &key, bool defaultOn);

Q_SIGNALS:
    void languageChanged();
    void themeChanged();
};
