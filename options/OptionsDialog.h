#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class ThemePage;

// The program's settings dialog: General (language, start at login, automatic Away),
// Alerts (pop-up alerts, sounds), Privacy (the archived chats' password) and Themes.
//
// The language and the skin apply at once and Cancel restores them; alerts, sounds,
// Away and start at login are written on OK; the password buttons act at once.
// isOptionEnabled is defined with the settings (foundation/IsOptionEnabled.cpp), so
// code below the windows can call it.
class OptionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit OptionsDialog(QWidget *parent = nullptr);

    // True when the yes/no setting `key` of the group "Settings", lower-cased, is
    // "yes"; a missing key counts as defaultOn.
    static bool isOptionEnabled(const QString &key, bool defaultOn);

    // Whether the program starts at login (its start-up file exists).
    static bool autostartEnabled();
    static void setAutostart(bool on);

    // Write back the language or the skin a dialog opened with when the setting
    // differs now; true when they wrote.
    static bool restoreLanguage(const QString &language);
    static bool restoreSkin(const QString &skin);

    void setTexts();
    void refreshArchived();

    void accept() override;
    void reject() override;

Q_SIGNALS:
    void languageChanged();
    void themeChanged();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createGroups();
    void createPages();
    void languageChosen();
    void protect();
    void changePassword();
    void removePassword();

    QListWidget *pageList = nullptr;
    QStackedWidget *pageStack = nullptr;
    ThemePage *themePage = nullptr;
    QGroupBox *languageGroup = nullptr;
    QGroupBox *startupGroup = nullptr;
    QGroupBox *statusGroup = nullptr;
    QGroupBox *alertsGroup = nullptr;
    QGroupBox *soundsGroup = nullptr;
    QGroupBox *archivedGroup = nullptr;
    QComboBox *languageBox = nullptr;
    QCheckBox *startAtLoginBox = nullptr;
    QCheckBox *alertsBox = nullptr;
    QCheckBox *soundsBox = nullptr;
    QCheckBox *signInSoundBox = nullptr;
    QCheckBox *awayBox = nullptr;
    QSpinBox *awayMinutes = nullptr;
    QLabel *minutesLabel = nullptr;
    QLabel *archivedState = nullptr;
    QPushButton *protectButton = nullptr;
    QPushButton *changeButton = nullptr;
    QPushButton *removeButton = nullptr;
    QString languageAtOpening;
    QString skinAtOpening;
};
