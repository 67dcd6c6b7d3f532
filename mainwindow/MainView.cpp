/*
 * Switches one widget between the sign-in screen and the signed-in pair of status bar and contact
 * list, and wires all three to the Telegram connection. A sign-in request from the login view puts
 * it in status 1 and starts the connection. The answer comes back through onConnected(), which
 * swaps the visible children or resets everything. The signedIn flag set there decides whether
 * resizing lays out the list and whether painting draws the frame. Sign-out and a failed sign-in
 * share endSession(), and the destructor takes the children down in a fixed order because
 * conversation windows still need the connection.
 */
#include "mainwindow/MainView.h"

#include "contacts/ContactList.h"
#include "contacts/Notification.h"
#include "foundation/ModalRun.h"
#include "foundation/PlainMessageBox.h"
#include "foundation/Settings.h"
#include "foundation/ShadedFrame.h"
#include "mainwindow/IdleDetector.h"
#include "mainwindow/LoginView.h"
#include "mainwindow/MyStatus.h"
#include "telegram/TelegramConnection.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
// A warning titled "Quillor" over the view. The text comes from outside (Telegram's
// errors, names typed by the user), so it is always shown as plain text.
void warn(QWidget *parent, const QString &text)
{
    runPlainMessageBox(parent, QMessageBox::Warning, QStringLiteral("Quillor"), text, QMessageBox::Ok);
}
}

// Builds the children first, then the signal wiring, and loads the skin last because loadSkin()
// calls into the login view, the status bar and the list.
MainView::MainView(QWidget *parent) : QWidget(parent)
{
    // Qt does not erase the background of an opaque widget before painting, so paintEvent() has to
    // fill the whole area on every call, signed in or not.
    setAttribute(Qt::WA_OpaquePaintEvent);

    // The login view is the one child shown at the start; the status bar and the list stay hidden
    // until onConnected(true) lays them out.
    loginView = new LoginView(this);
    loginView->move(0, 0);
    loginView->show();
    myStatus = new MyStatus(this);
    // These positions belong with the sizes in showContactList(): the status bar starts at y 8 and
    // is at most 37 high, so it ends at 45, exactly where the list begins. Change one and the
    // other has to follow.
    myStatus->move(3, 8);
    myStatus->hide();
    contactList = new ContactList(this);
    contactList->move(3, 45);
    contactList->hide();
    connection = new TelegramConnection(this);

    TelegramConnection *c = connection;
    ContactList *list = contactList;
    // The wiring runs both ways: connection signals update the list and the status bar, and their
    // requests go back to the connection. Qt drops a connection as soon as either end is
    // destroyed, so during teardown nothing is delivered to an object already deleted.
    connect(c, &TelegramConnection::connected, this, &MainView::onConnected);                       // 1
    connect(c, &TelegramConnection::newPublicName, myStatus, &MyStatus::setName);                   // 2
    connect(c, &TelegramConnection::statusChanged, myStatus, &MyStatus::showStatus);                // 3
    connect(c, &TelegramConnection::newUser, list, &ContactList::newUser);                          // 4
    connect(c, &TelegramConnection::changeStateUser, list, &ContactList::changeStateUser);          // 5
    connect(c, &TelegramConnection::remStateUser, list, &ContactList::remStateUser);                // 6
    connect(c, &TelegramConnection::addStateUser, list, &ContactList::addStateUser);                // 7
    connect(myStatus, &MyStatus::setStatus, c, &TelegramConnection::setStatus);                     // 8
    connect(list, &ContactList::block, c, &TelegramConnection::block);                              // 9
    connect(list, &ContactList::unblock, c, &TelegramConnection::unblock);                          // 10
    connect(list, &ContactList::remUser, c, &TelegramConnection::remUser);                          // 11
    connect(list, &ContactList::deleteChat, c, &TelegramConnection::deleteChat);                    // 12
    connect(list, &ContactList::addContactRequested, this, &MainView::addContactDialog);            // 13
    connect(list, &ContactList::optionsRequested, this, &MainView::optionsRequested);               // 14
    connect(list, &ContactList::leaveChat, c, &TelegramConnection::leaveChat);                      // 15
    connect(c, &TelegramConnection::chatReadOnly, list, &ContactList::setReadOnly);                 // 16
    connect(loginView, &LoginView::connectRequested, this, &MainView::connectToTelegram);           // 17
    connect(loginView, &LoginView::connectQrRequested, this, &MainView::connectWithQr);             // 18
    connect(this, &MainView::loadLanguage, loginView, &LoginView::loadLanguage);                    // 19
    connect(this, &MainView::loadLanguage, myStatus, &MyStatus::loadLanguage);                      // 20
    connect(this, &MainView::loadLanguage, list, &ContactList::loadLanguage);                       // 21
    connect(c, &TelegramConnection::newMessage, list, &ContactList::newMessage);                    // 22
    connect(list, &ContactList::requestFile, c, &TelegramConnection::downloadFile);                 // 23
    connect(c, &TelegramConnection::fileReady, list, &ContactList::fileReady);                      // 24
    connect(c, &TelegramConnection::messageFailed, list, &ContactList::messageFailed);              // 25
    connect(c, &TelegramConnection::messageEdited, list, &ContactList::messageEdited);              // 26
    connect(c, &TelegramConnection::messagesDeleted, list, &ContactList::messagesDeleted);          // 27
    connect(c, &TelegramConnection::messageIdChanged, list, &ContactList::messageIdChanged);        // 28
    connect(list, &ContactList::sendMessage, c, &TelegramConnection::sendMessage);                  // 29
    connect(list, &ContactList::requestHistory, c, &TelegramConnection::loadHistory);               // 30
    connect(c, &TelegramConnection::history, list, &ContactList::history);                          // 31
    connect(c, &TelegramConnection::olderHistory, list, &ContactList::olderHistory);                // 32
    connect(list, &ContactList::requestOlder, c, &TelegramConnection::loadOlderHistory);            // 33
    connect(list, &ContactList::requestDraft, c, &TelegramConnection::requestDraft);                // 34
    connect(list, &ContactList::requestBio, c, &TelegramConnection::requestBio);                    // 35
    connect(c, &TelegramConnection::bioChanged, list, &ContactList::bioChanged);                    // 36
    connect(list, &ContactList::requestGroupInfo, c, &TelegramConnection::requestGroupInfo);        // 37
    connect(c, &TelegramConnection::membersChanged, list, &ContactList::membersChanged);            // 38
    connect(c, &TelegramConnection::lastSeenChanged, list, &ContactList::lastSeenChanged);          // 39
    connect(c, &TelegramConnection::onlineMembersChanged, list, &ContactList::onlineMembersChanged); // 40
    connect(c, &TelegramConnection::commandsChanged, list, &ContactList::commandsChanged);          // 41
    connect(list, &ContactList::requestDeleteOptions, c, &TelegramConnection::requestDeleteOptions); // 42
    connect(c, &TelegramConnection::deleteOptions, list, &ContactList::deleteOptions);              // 43
    connect(list, &ContactList::deleteMessage, c, &TelegramConnection::deleteMessage);              // 44
    connect(list, &ContactList::draft, c, &TelegramConnection::saveDraft);                          // 45
    connect(c, &TelegramConnection::draftChanged, list, &ContactList::draftChanged);                // 46
    connect(c, &TelegramConnection::groupsChanged, list, &ContactList::regroup);                    // 47
    connect(c, &TelegramConnection::groupChat, list, &ContactList::telegramGroup);                  // 48
    connect(c, &TelegramConnection::channelChat, list, &ContactList::setChannel);                   // 49
    connect(c, &TelegramConnection::groupChatUnread, list, &ContactList::groupUnread);              // 50
    connect(c, &TelegramConnection::unreadChanged, list, &ContactList::unreadChanged);              // 51
    connect(list, &ContactList::chatOpened, c, &TelegramConnection::chatOpened);                    // 52
    connect(list, &ContactList::chatClosed, c, &TelegramConnection::chatClosed);                    // 53
    connect(list, &ContactList::markRead, c, &TelegramConnection::markRead);                        // 54
    // Only a failed import is reported here; success shows no message. Passing this as the context
    // object ends the connection together with the view, so the lambda cannot run on a destroyed
    // one.
    connect(c, &TelegramConnection::contactImported, this, [this](bool ok, const QString &message) { // 55
        if (!ok)
            warn(this, message);
    });
    connect(myStatus, &MyStatus::personalSettings, this, &MainView::personalSettingsDialog);        // 56
    connect(c, &TelegramConnection::nameFailed, this, [this](const QString &error) {                // 57
        warn(this, tr("Your name could not be changed:\n%1").arg(error));
    });

    idleDetector = new IdleDetector(this);
    connect(idleDetector, &IdleDetector::away, c, &TelegramConnection::setAway);                    // 58
    IdleDetector *idle = idleDetector;
    // Idle detection runs only in session status 3, which onConnected(true) announces. Status 1
    // while signing in and 0 after a failure both switch it off, so setAway() is not driven by the
    // detector at those times.
    connect(this, &MainView::sessionChanged, idle, [idle](int status) { idle->setActive(status == 3); }); // 59
    connect(c, &TelegramConnection::typing, list, &ContactList::typing);                            // 60
    connect(list, &ContactList::userTyping, c, &TelegramConnection::sendTyping);                    // 61
    connect(c, &TelegramConnection::historyFailed, list, &ContactList::historyFailed);              // 62
    connect(c, &TelegramConnection::messageRefused, list, &ContactList::messageRefused);            // 63

    loadSkin();
}

// The children are deleted by hand, although they have this view as parent, because the order
// matters. A deleted QObject removes itself from its parent's child list, so the base destructor
// does not delete it twice.
MainView::~MainView()
{
    delete loginView;
    loginView = nullptr;
    // The conversation windows go while the connection can still store their drafts.
    contactList->clearAll();
    // The connection goes before the list, and its signals go with it, so no late update can reach
    // a list that is being destroyed.
    delete connection;
    connection = nullptr;
    delete contactList;
    contactList = nullptr;
    delete myStatus;
    myStatus = nullptr;
}

QSize MainView::loginMinimumSize() const
{
    return loginView->minimumSizeHint();
}

// Status 1 is set and announced before start(). If the connection answered at once, doing it
// afterwards would overwrite the result set by onConnected().
void MainView::connectToTelegram()
{
    loginView->setStatus(1);
    Q_EMIT sessionChanged(1);
    connection->start(false);
}

// Same steps as connectToTelegram(), but start(true) asks for the QR sign-in instead of the phone
// number one.
void MainView::connectWithQr()
{
    loginView->setStatus(1);
    Q_EMIT sessionChanged(1);
    connection->start(true);
}

// Signs in without the user only if four conditions hold: the last sign-in attempt succeeded, the
// session is remembered, automatic sign-in is not turned off, and a login is stored. If one fails,
// it returns quietly and the form stays as it is.
void MainView::autoConnect()
{
    Settings::setGroup(QStringLiteral("Settings"));
    // A missing entry counts as "no", so a first run does not try to connect.
    if (Settings::readEntry(QStringLiteral("WasConnected"), QStringLiteral("no")).toLower() != QLatin1String("yes"))
        return;
    if (!Settings::rememberSession())
        return;
    // The settings group is shared state behind static calls, so it is selected again; the reads
    // below then don't depend on which group rememberSession() leaves current.
    Settings::setGroup(QStringLiteral("Settings"));
    // Here a missing entry counts as "yes", the opposite default of WasConnected.
    if (Settings::readEntry(QStringLiteral("AutoSignIn"), QStringLiteral("yes")) != QLatin1String("yes"))
        return;
    // Login holds fields separated by semicolons and only the first one matters here: "a;b"
    // passes, while ";b" or an empty entry stops the sign-in.
    if (Settings::readEntry(QStringLiteral("Login"), QString()).section(QLatin1Char(';'), 0, 0).isEmpty())
        return;
    connectToTelegram();
}

// The signed-out reset shared by a failed sign-in and a sign-out.
void MainView::endSession()
{
    Notification::closeAll();
    // From here resizeEvent() no longer lays out the list and paintEvent() leaves out the frame.
    signedIn = false;
    contactList->setNotify(false);
    contactList->clearAll();
    contactList->initValues();
}

// Handles both outcomes of a sign-in. The false branch also works when no session was ever up,
// since endSession() only clears and resets.
void MainView::onConnected(bool ok)
{
    Q_EMIT sessionChanged(ok ? 3 : 0);
    Settings::setGroup(QStringLiteral("Settings"));
    // autoConnect() reads this on a later start, so a failed sign-in is not repeated
    // automatically.
    Settings::writeEntry(QStringLiteral("WasConnected"), ok ? QStringLiteral("yes") : QStringLiteral("no"));
    if (ok) {
        signedIn = true;
        // Resizes made on the login screen were not passed on to the list, so it is laid out now
        // for the current size.
        showContactList();
        contactList->sortGroups();
        contactList->sortUsers();
        contactList->setNotify(true);
        // Hidden before its status changes, so the user does not see the login view switch to the
        // status 2 screen on the way to the contact list.
        loginView->hide();
        loginView->setStatus(2);
    } else {
        endSession();
        contactList->hide();
        myStatus->hide();
        loginView->show();
        // Status 0 brings the form back, so the user can try again.
        loginView->setStatus(0);
    }
    update();
}

// Clears the session and shows the signing-out screen before telling the connection to close.
// endSession() has to come first, because closing conversation windows may still store drafts
// through the open connection. The screen stays at status 2 until a connected(false) reaches
// onConnected().
void MainView::closeSession()
{
    endSession();
    loginView->setStatus(2);
    loginView->show();
    contactList->hide();
    myStatus->hide();
    update();
    connection->closeSession();
}

void MainView::signIn()
{
    loginView->signIn();
}

// Sends nothing itself; it hands over to the list, which lets the user choose a contact first.
void MainView::sendMessage()
{
    contactList->chooseContact();
}

// Reads the two colours used by paintEvent(), then passes the reload on to the children. Without a
// skin entry, the background falls back to the palette's base colour and the border to the RGB
// value given here.
void MainView::loadSkin()
{
    background = Settings::readEntrySkinColor(QStringLiteral("BackGroundColor"),
                                              QGuiApplication::palette().color(QPalette::Base));
    border = Settings::readEntrySkinColor(QStringLiteral("BorderColor"), QStringLiteral("1,72,178"));
    loginView->loadSkin();
    myStatus->loadSkin();
    contactList->loadSkin();
    update();
}

void MainView::resizeEvent(QResizeEvent *)
{
    // showContactList() also makes its widgets visible, so calling it while signed out would bring
    // up the list over the login screen. The login view is resized in both cases, so it fits
    // whenever it is shown again.
    if (signedIn)
        showContactList();
    loginView->resize(size());
}

// Lays out both widgets with a 3 pixel margin left, right and below. At 200 by 400, the status bar
// is 194 by 37 and ends at y 45; the list is 194 by 352 and ends at y 397. Each is visible only
// while its computed height is above zero: at height 48 the list is hidden, at 30 the status bar
// shrinks to 14, and at 16 it is hidden too.
void MainView::showContactList()
{
    const int W = width();
    const int H = height();
    contactList->setVisible(H > 48);
    contactList->resize(W - 6, H - 48);
    myStatus->setVisible(H > 16);
    myStatus->resize(W - 6, std::min(H, 53) - 16);
}

void MainView::paintEvent(QPaintEvent *)
{
    const int W = width();
    const int H = height();
    QPainter p(this);
    p.fillRect(0, 0, W, H, background);
    if (!signedIn)
        return;

    ShadedFrame(border, background).paint(&p, rect());
}

// Asks for a phone number and a name, then passes them to the connection. The outcome arrives
// later through contactImported, after the dialog has gone.
void MainView::addContactDialog()
{
    auto *dialog = new QDialog(window());
    dialog->setObjectName(QStringLiteral("addContactDialog"));
    dialog->setWindowTitle(tr("Add a Contact"));
    auto *label = new QLabel(
        tr("Enter the phone number of the person you want to add, with the country code (for example +34 600 123 456)."),
        dialog);
    label->setWordWrap(true);
    auto *phone = new QLineEdit(dialog);
    phone->setObjectName(QStringLiteral("phone"));
    auto *first = new QLineEdit(dialog);
    first->setObjectName(QStringLiteral("firstName"));
    auto *last = new QLineEdit(dialog);
    last->setObjectName(QStringLiteral("lastName"));
    auto *formLayout = new QFormLayout;
    formLayout->addRow(tr("&Phone number:"), phone);
    formLayout->addRow(tr("&First name:"), first);
    formLayout->addRow(tr("&Last name:"), last);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    // OK needs at least six digits and a first name that isn't blank. Only digits count: "+34 600"
    // has five and keeps OK disabled, "+34 600 1" has six and enables it. The stripping works on a
    // copy, so the field keeps what was typed.
    auto validate = [phone, first, buttons]() {
        QString digits = phone->text();
        digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        buttons->button(QDialogButtonBox::Ok)
            ->setEnabled(digits.size() >= 6 && !first->text().trimmed().isEmpty());
    };
    // Run once by hand because textChanged has not fired yet; with both fields empty, OK starts
    // disabled.
    validate();
    connect(phone, &QLineEdit::textChanged, dialog, validate);
    connect(first, &QLineEdit::textChanged, dialog, validate);

    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(label);
    layout->addLayout(formLayout);
    layout->addWidget(buttons);
    dialog->resize(340, dialog->sizeHint().height());

    // A false return means leaving at once, without touching the dialog or any member. Whether the
    // user accepted is read from result() afterwards, not from this return value.
    if (!ModalRun::exec(dialog, this))
        return;
    // The number is sent as typed apart from outer spaces, with any plus sign and inner spaces
    // kept. The last name may be empty.
    if (dialog->result() == QDialog::Accepted)
        connection->importContact(phone->text().trimmed(), first->text().trimmed(), last->text().trimmed());
    // The line edits are children of the dialog, so it can be deleted only after their texts have
    // been read.
    delete dialog;
}

// Edits the user's own name, starting from what the connection currently holds. A refusal comes
// back separately through nameFailed.
void MainView::personalSettingsDialog()
{
    const QString oldFirst = connection->myFirstName();
    const QString oldLast = connection->myLastName();

    auto *dialog = new QDialog(window());
    dialog->setObjectName(QStringLiteral("changeNameDialog"));
    dialog->setWindowTitle(tr("Change My Name"));
    auto *label = new QLabel(tr("This is the name your Telegram contacts see."), dialog);
    label->setWordWrap(true);
    auto *first = new QLineEdit(oldFirst, dialog);
    first->setObjectName(QStringLiteral("firstName"));
    // The limit counts UTF-16 units, so a character outside the basic plane, such as many emoji,
    // uses two of the 64.
    first->setMaxLength(64);
    auto *last = new QLineEdit(oldLast, dialog);
    last->setObjectName(QStringLiteral("lastName"));
    last->setMaxLength(64);
    auto *formLayout = new QFormLayout;
    formLayout->addRow(tr("&First name:"), first);
    formLayout->addRow(tr("&Last name:"), last);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Every edit checks the first name again: text made only of spaces trims to nothing and
    // disables OK. The last name is left unchecked because it may be empty.
    connect(first, &QLineEdit::textChanged, dialog, [first, buttons]() {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(!first->text().trimmed().isEmpty());
    });

    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(label);
    layout->addLayout(formLayout);
    layout->addWidget(buttons);
    dialog->resize(320, dialog->sizeHint().height());

    if (!ModalRun::exec(dialog, this))
        return;
    if (dialog->result() == QDialog::Accepted) {
        const QString newFirst = first->text().trimmed();
        const QString newLast = last->text().trimmed();
        // Compared with the connection's present name, not the one read at the start, since it may
        // have changed while the dialog was open. Both sides of the input are trimmed first, so
        // turning "Ann" into "Ann " sends no request.
        if (newFirst != connection->myFirstName() || newLast != connection->myLastName())
            connection->setName(newFirst, newLast);
    }
    delete dialog;
}
