/*
 * Lets the user change the settings on four pages, with three different moments at which a choice
 * takes effect. Language and theme apply at once, so the dialog remembers both at opening and
 * reject puts them back. The check boxes and the minutes are only read into widgets at the start
 * and written by accept. The archive password is changed directly through PasswordDialog and
 * ArchiveLock, and neither OK nor Cancel touches it. Settings has one current group shared by its
 * users, which is why selectGroup comes before the reads and writes here.
 */
#include "options/OptionsDialog.h"

#include "foundation/ArchiveLock.h"
#include "foundation/Language.h"
#include "foundation/Settings.h"
#include "mainwindow/PasswordDialog.h"
#include "options/Autostart.h"
#include "options/ThemePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
void selectGroup()
{
    Settings::setGroup(QStringLiteral("Settings"));
}

QString yesNo(bool on)
{
    // Check box states are stored as these words, not as numbers or true and false.
    return on ? QStringLiteral("yes") : QStringLiteral("no");
}

// A page of framed groups stacked from the top.
QWidget *page(std::initializer_list<QGroupBox *> groups)
{
    auto *widget = new QWidget;
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    // Adding a group to the layout also makes the page its parent, in place of the dialog it was
    // created under.
    for (QGroupBox *group : groups)
        layout->addWidget(group);
    layout->addStretch();
    return widget;
}
}

// The order matters: the opening values are read first because createGroups selects the language
// row from one of them, createPages places the groups that createGroups made, and setTexts writes
// into the widgets of both.
OptionsDialog::OptionsDialog(QWidget *parent) : QDialog(parent)
{
    setModal(true);
    selectGroup();
    // The fallback must be the same as in restoreLanguage. With no entry stored, both give "en",
    // so a plain Cancel writes nothing and announces nothing.
    languageAtOpening = Settings::readEntry(QStringLiteral("Language"), QStringLiteral("en"));
    skinAtOpening = Settings::skinName();
    createGroups();
    createPages();
    setTexts();
    setMinimumHeight(480);
}

void OptionsDialog::createGroups()
{
    languageGroup = new QGroupBox(this);
    languageBox = new QComboBox(languageGroup);
    languageBox->setObjectName(QStringLiteral("languageBox"));
    for (const auto &language : Language::available())
        languageBox->addItem(language.second, language.first);
    // The rows show the language's name but carry its code as data, and the code is what the
    // setting holds. The match is exact, so a code in different case isn't found.
    const int row = languageBox->findData(languageAtOpening, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An unknown code shows the first language without changing the setting. This precedes the
    // connect below, since selecting a row afterwards would run languageChosen, which writes the
    // setting and emits languageChanged.
    languageBox->setCurrentIndex(row < 0 ? 0 : row);
    connect(languageBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &OptionsDialog::languageChosen);
    auto *languageLayout = new QHBoxLayout(languageGroup);
    languageLayout->addWidget(languageBox);
    languageLayout->addStretch();

    startupGroup = new QGroupBox(this);
    startAtLoginBox = new QCheckBox(startupGroup);
    startAtLoginBox->setObjectName(QStringLiteral("startAtLoginBox"));
    // Taken from the login entry itself, not from a stored setting, so it is right even if the
    // entry was removed outside the program.
    startAtLoginBox->setChecked(autostartEnabled());
    (new QVBoxLayout(startupGroup))->addWidget(startAtLoginBox);

    alertsGroup = new QGroupBox(this);
    alertsBox = new QCheckBox(alertsGroup);
    alertsBox->setObjectName(QStringLiteral("alertsBox"));
    alertsBox->setChecked(isOptionEnabled(QStringLiteral("Notifications"), true));
    (new QVBoxLayout(alertsGroup))->addWidget(alertsBox);

    soundsGroup = new QGroupBox(this);
    soundsBox = new QCheckBox(soundsGroup);
    soundsBox->setObjectName(QStringLiteral("soundsBox"));
    soundsBox->setChecked(isOptionEnabled(QStringLiteral("Sounds"), true));
    signInSoundBox = new QCheckBox(soundsGroup);
    signInSoundBox->setObjectName(QStringLiteral("signInSoundBox"));
    signInSoundBox->setChecked(isOptionEnabled(QStringLiteral("SoundSignIn"), true));
    // toggled reports changes only, so the starting state is set by hand. A disabled box keeps its
    // tick, and accept saves it, so turning sounds off and on again doesn't lose the choice.
    signInSoundBox->setEnabled(soundsBox->isChecked());
    connect(soundsBox, &QCheckBox::toggled, signInSoundBox, &QWidget::setEnabled);
    auto *soundsLayout = new QVBoxLayout(soundsGroup);
    soundsLayout->addWidget(soundsBox);
    auto *indent = new QHBoxLayout;
    indent->addSpacing(20);
    indent->addWidget(signInSoundBox);
    soundsLayout->addLayout(indent);

    statusGroup = new QGroupBox(this);
    awayBox = new QCheckBox(statusGroup);
    awayBox->setObjectName(QStringLiteral("awayBox"));
    awayMinutes = new QSpinBox(statusGroup);
    awayMinutes->setObjectName(QStringLiteral("awayMinutes"));
    awayMinutes->setRange(1, 120);
    selectGroup();
    bool isNumber = false;
    const int minutes = Settings::readEntry(QStringLiteral("AutoAwayMinutes"), QStringLiteral("5")).toInt(&isNumber, 10);
    // A missing entry gives 5 through the default above. A stored "500" becomes 120 and "0"
    // becomes 1; text that is no number gives 1.
    awayMinutes->setValue(isNumber ? qBound(1, minutes, 120) : 1);
    minutesLabel = new QLabel(statusGroup);
    awayBox->setChecked(isOptionEnabled(QStringLiteral("AutoAway"), true));
    // As with the sounds, the first state is set by hand and later ones follow the box. The number
    // remains and is saved even while the field is disabled.
    awayMinutes->setEnabled(awayBox->isChecked());
    connect(awayBox, &QCheckBox::toggled, awayMinutes, &QWidget::setEnabled);
    auto *statusLayout = new QHBoxLayout(statusGroup);
    statusLayout->addWidget(awayBox);
    statusLayout->addWidget(awayMinutes);
    statusLayout->addWidget(minutesLabel);
    statusLayout->addStretch();

    archivedGroup = new QGroupBox(this);
    archivedState = new QLabel(archivedGroup);
    archivedState->setObjectName(QStringLiteral("archivedState"));
    protectButton = new QPushButton(archivedGroup);
    protectButton->setObjectName(QStringLiteral("protectButton"));
    changeButton = new QPushButton(archivedGroup);
    changeButton->setObjectName(QStringLiteral("changeButton"));
    removeButton = new QPushButton(archivedGroup);
    removeButton->setObjectName(QStringLiteral("removeButton"));
    connect(protectButton, &QPushButton::clicked, this, &OptionsDialog::protect);
    connect(changeButton, &QPushButton::clicked, this, &OptionsDialog::changePassword);
    connect(removeButton, &QPushButton::clicked, this, &OptionsDialog::removePassword);
    auto *archivedLayout = new QHBoxLayout(archivedGroup);
    // The stretch gives the label the spare width, so the buttons stay at the right whichever of
    // them are visible.
    archivedLayout->addWidget(archivedState, 1);
    archivedLayout->addWidget(protectButton);
    archivedLayout->addWidget(changeButton);
    archivedLayout->addWidget(removeButton);
}

void OptionsDialog::createPages()
{
    themePage = new ThemePage(this);
    // Passed on as this dialog's own signal, so a listener hears of a chosen theme and of one
    // restored by reject in the same way.
    connect(themePage, &ThemePage::themeChanged, this, &OptionsDialog::themeChanged);

    pageStack = new QStackedWidget(this);
    pageStack->setObjectName(QStringLiteral("pageStack"));
    // The order of these four calls is the order of the rows in the list, and must match the names
    // in setTexts.
    pageStack->addWidget(page({languageGroup, startupGroup, statusGroup}));
    pageStack->addWidget(page({alertsGroup, soundsGroup}));
    pageStack->addWidget(page({archivedGroup}));
    pageStack->addWidget(themePage);

    pageList = new QListWidget(this);
    pageList->setObjectName(QStringLiteral("pageList"));
    // One row for each page, empty for now; setTexts names them, and does so again when the
    // language changes.
    for (int i = 0; i < pageStack->count(); ++i)
        pageList->addItem(QString());
    pageList->setFixedWidth(130);
    pageList->setSpacing(1);
    connect(pageList, &QListWidget::currentRowChanged, pageStack, &QStackedWidget::setCurrentIndex);
    // Done after the connect, so that choosing the first row also brings up the first page.
    pageList->setCurrentRow(0);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &OptionsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &OptionsDialog::reject);

    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(pageList);
    row->addWidget(pageStack, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row, 1);
    layout->addWidget(buttons);
}

// Holds all the texts that need translating, apart from the widgets' creation, so that changeEvent
// can run it again while the dialog is open. It must not run before the groups and pages exist.
void OptionsDialog::setTexts()
{
    setWindowTitle(tr("Options"));
    // One name per page in the order of the stack. The loop below runs over the rows, so a page
    // added in createPages needs its name here, or the index would pass the end of the array.
    const QString pages[] = {tr("General"), tr("Alerts"), tr("Privacy"), tr("Themes")};
    for (int i = 0; i < pageList->count(); ++i)
        pageList->item(i)->setText(pages[i]);
    languageGroup->setTitle(tr("Language"));
    startupGroup->setTitle(tr("Startup"));
    startAtLoginBox->setText(tr("&Start Quillor when I log in to the desktop"));
    alertsGroup->setTitle(tr("Pop-up alerts"));
    alertsBox->setText(tr("Show &pop-up alerts when contacts sign in or send a message"));
    soundsGroup->setTitle(tr("Sounds"));
    soundsBox->setText(tr("Play s&ounds"));
    signInSoundBox->setText(tr("Play a sound when a contact sig&ns in"));
    statusGroup->setTitle(tr("Status"));
    awayBox->setText(tr("Show me as \"&Away\" after"));
    minutesLabel->setText(tr("minutes of inactivity"));
    archivedGroup->setTitle(tr("Archived chats"));
    protectButton->setText(tr("Protect with a Pass&word..."));
    changeButton->setText(tr("&Change Password..."));
    removeButton->setText(tr("&Remove Password..."));
    // The state label depends on the language as well as on the lock, so it is renewed with the
    // rest.
    refreshArchived();
}

void OptionsDialog::refreshArchived()
{
    // Asked anew at each call, not remembered, so the label and buttons are right after a password
    // dialog however it ended. Either Protect is visible, or Change and Remove are.
    const bool locked = ArchiveLock::isProtected();
    archivedState->setText(locked ? tr("Protected with a password.") : tr("Not protected."));
    protectButton->setVisible(!locked);
    changeButton->setVisible(locked);
    removeButton->setVisible(locked);
}

// The dialog's minimum height is its own, so its layout no longer bounds its width:
// each time the layout is redone (texts, a language, the password buttons), the width
// follows what the widest page needs.
bool OptionsDialog::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // There is no layout until createPages installs it, and events can arrive before that.
    if (event->type() == QEvent::LayoutRequest && layout())
        setMinimumWidth(layout()->totalMinimumSize().width());
    return handled;
}

void OptionsDialog::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed, so a language picked in this
    // dialog also changes the dialog's own texts.
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    QWidget::changeEvent(event);
}

void OptionsDialog::languageChosen()
{
    selectGroup();
    // Stored before the signal, so a listener that reads the setting finds the new language.
    // reject can still take it back.
    Settings::writeEntry(QStringLiteral("Language"), languageBox->currentData().toString());
    Q_EMIT languageChanged();
}

// The password dialogs run their own event loop, in which a session change may delete
// the conversation window under this dialog, and this dialog with it.
void OptionsDialog::protect()
{
    const QPointer<OptionsDialog> self = this;
    PasswordDialog::chooseNew(this);
    // After the call a member may be used only if the guard is still set. The answer of chooseNew
    // isn't needed, since refreshArchived asks ArchiveLock.
    if (self)
        refreshArchived();
}

void OptionsDialog::changePassword()
{
    const QPointer<OptionsDialog> self = this;
    // The guard is tested after verify, whose event loop may have deleted this dialog; the new
    // password is then not asked for. chooseNew runs a loop of its own, hence the second test
    // below.
    if (PasswordDialog::verify(this, tr("Change password")) && self)
        PasswordDialog::chooseNew(this);
    if (self)
        refreshArchived();
}

void OptionsDialog::removePassword()
{
    const QPointer<OptionsDialog> self = this;
    // The lock is cleared only after the right password, and only while this dialog still exists.
    // A wrong or cancelled one leaves it in place.
    if (PasswordDialog::verify(this, tr("Remove password")) && self)
        ArchiveLock::clear();
    if (self)
        refreshArchived();
}

// Writes the choices that waited for OK. Language and theme are missing because they were stored
// when picked, and the password because it was never held back.
void OptionsDialog::accept()
{
    selectGroup();
    Settings::writeEntry(QStringLiteral("Notifications"), yesNo(alertsBox->isChecked()));
    Settings::writeEntry(QStringLiteral("Sounds"), yesNo(soundsBox->isChecked()));
    Settings::writeEntry(QStringLiteral("SoundSignIn"), yesNo(signInSoundBox->isChecked()));
    Settings::writeEntry(QStringLiteral("AutoAway"), yesNo(awayBox->isChecked()));
    Settings::writeEntry(QStringLiteral("AutoAwayMinutes"), QString::number(awayMinutes->value()));
    // Compared with the state at this moment, not at opening; if they agree, the login entry isn't
    // rewritten.
    if (startAtLoginBox->isChecked() != autostartEnabled())
        setAutostart(startAtLoginBox->isChecked());
    QDialog::accept();
}

// Esc and closing the window lead here as well as Cancel, so they undo the same things. The
// signals go out only if something was put back, and after it was stored, so listeners read the
// old values again.
void OptionsDialog::reject()
{
    if (restoreLanguage(languageAtOpening))
        Q_EMIT languageChanged();
    if (restoreSkin(skinAtOpening))
        Q_EMIT themeChanged();
    QDialog::reject();
}

bool OptionsDialog::restoreLanguage(const QString &language)
{
    selectGroup();
    // True means that the setting really changed. A user who tried other languages and returned to
    // the first causes no write and no signal.
    if (Settings::readEntry(QStringLiteral("Language"), QStringLiteral("en")) == language)
        return false;
    Settings::writeEntry(QStringLiteral("Language"), language);
    return true;
}

bool OptionsDialog::restoreSkin(const QString &skin)
{
    selectGroup();
    // The same rule as for the language: an unchanged skin gives false, so themeChanged isn't
    // emitted and nothing is reloaded on its account.
    if (Settings::skinName() == skin)
        return false;
    Settings::setSkinName(skin);
    return true;
}

bool OptionsDialog::autostartEnabled()
{
    return Autostart::isEnabled();
}

void OptionsDialog::setAutostart(bool on)
{
    Autostart::setEnabled(on);
}
