#include "TelegramConnection.h"

#include "foundation/ArchiveLock.h"
#include "foundation/Settings.h"
#include "foundation/UserPaths.h"
#include "telegram/CodeBlocks.h"
#include "telegram/Prompter.h"
#include "telegram/QrCode.h"
#include "telegram/SessionFolder.h"
#include "telegram/TelegramConfig.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QSysInfo>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

const QString boxTitle = QStringLiteral("Quillor");

QString typeOf(const QJsonObject &object)
{
    return object.value(QLatin1String("@type")).toString();
}

QString digitsOf(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    return digits;
}

// Creates the folder when missing, readable by its owner only, and narrows an existing
// one to its owner: it holds a session's keys and messages.
void makeOwnerOnlyDirectory(const QString &path)
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ExeOwner;
    QDir dir;
    if (!dir.exists(path))
        dir.mkdir(path, ownerOnly);
    QFile::setPermissions(path, ownerOnly);
}

// Ends a client at once: TDLib's client is closed or logged out and its thread stopped.
// The object goes now, unless it is handing us an answer further up the call stack;
// then it goes with its deferred deletion.
void endNow(TdClient *old)
{
    if (!old)
        return;
    old->shutDown();
    if (old->isDispatching()) {
        old->setParent(nullptr);
        old->deleteLater();
    } else {
        delete old;
    }
}

}

qint64 jsonId(const QJsonValue &value)
{
    if (value.isString()) {
        bool ok = false;
        const qint64 id = value.toString().toLongLong(&ok, 10);
        return ok ? id : 0;
    }
    // TDLib writes ids of up to 53 bits as numbers; anything beyond 64 bits reads as 0.
    const double number = value.toDouble();
    return number > -9.2e18 && number < 9.2e18 ? static_cast<qint64>(number) : 0;
}

TelegramConnection::TelegramConnection(QObject *parent)
    : QObject(parent)
{
    Settings::setGroup(QStringLiteral("Settings"));
    showArchived = Settings::readEntry(QStringLiteral("ShowArchived"), QStringLiteral("no")) == QLatin1String("yes")
        && !ArchiveLock::isProtected();
    groupsTimer = new QTimer(this);
    groupsTimer->setSingleShot(true);
    groupsTimer->setInterval(150);
    connect(groupsTimer, &QTimer::timeout, this, &TelegramConnection::publishGroups);
}

TelegramConnection::~TelegramConnection()
{
    closeQr();
    endNow(retiring.data());
    endClientNow();
}

QString TelegramConnection::errorText(const QJsonObject &error)
{
    return QStringLiteral("%1 (%2)").arg(error.value(QLatin1String("message")).toString(),
                                          QString::number(error.value(QLatin1String("code")).toInt()));
}

void TelegramConnection::closeQr()
{
    if (!qrDialog)
        return;
    QDialog *dialog = qrDialog;
    qrDialog = nullptr;
    qrLabel = nullptr;
    disconnect(dialog, nullptr, this, nullptr);
    dialog->hide();
    dialog->deleteLater();
}

TdClient *TelegramConnection::detachClient()
{
    TdClient *old = client;
    client = nullptr;
    // Abandoned first: none of its callbacks or updates may act from here on, not even
    // those already queued for it.
    old->abandon();
    disconnect(old, nullptr, this, nullptr);
    return old;
}

void TelegramConnection::endClientNow()
{
    if (!client)
        return;
    TdClient *old = detachClient();
    old->logOutOnDestroy = !Settings::rememberSession();
    endNow(old);
}

void TelegramConnection::destroyClient()
{
    if (!client)
        return;
    TdClient *old = detachClient();
    old->logOutOnDestroy = !Settings::rememberSession();
    // We may be inside this client's own dispatch, so it goes later.
    endNow(retiring.data());
    retiring = old;
    old->deleteLater();
}

void TelegramConnection::sendRequest(const QJsonObject &request, TdClient::Callback callback)
{
    if (!client)
        return;
    if (!callback) {
        client->send(request);
        return;
    }
    const QPointer<TdClient> origin = client;
    client->send(request, [this, origin, callback](const QJsonObject &answer) {
        if (origin && origin == client)
            callback(answer);
    });
}

// ---------------------------------------------------------------------------------------
// Sign-in and sign-out

void TelegramConnection::start(bool qr)
{
    closeQr();
    // Never two clients: the retired one and the current one end before the next.
    endNow(retiring.data());
    endClientNow();

    QString error;
    const TelegramConfig config = TelegramConfig::load(&error);
    apiId = config.apiId;
    apiHash = config.apiHash;
    sessionDirectory = config.databaseDirectory;
    if (apiId <= 0 || apiHash.isEmpty()) {
        failLogin(error);
        return;
    }

    qrMode = qr;
    pendingSession.clear();
    if (qr) {
        phoneNumber.clear();
        sessionDirectory += QStringLiteral("/qr");
        QDir(sessionDirectory).removeRecursively();
    } else {
        Settings::setGroup(QStringLiteral("Settings"));
        phoneNumber = Settings::readEntry(QStringLiteral("Login"), QString())
                          .section(QLatin1Char(';'), 0, 0)
                          .trimmed();
        const QString digits = digitsOf(phoneNumber);
        if (digits.isEmpty()) {
            failLogin(tr("Enter your phone number to sign in."));
            return;
        }
        sessionDirectory += QLatin1Char('/') + digits;
    }

    signedIn = false;
    closing = false;
    myId = 0;
    publicName.clear();
    users.clear();
    contacts.clear();
    unreadCounts.clear();
    drafts.clear();
    groupChats.clear();
    supergroupStatus.clear();
    basicGroupStatus.clear();
    otherChats.clear();
    folders = QJsonArray();
    folderDetails.clear();
    lastMessageIds.clear();
    lastUnreadTotal = 0;
    lastUnreadChat.clear();
    unreadSummaryValid = false;
    groupsTimer->stop();

    client = new TdClient(this);
    connect(client, &TdClient::update, this, &TelegramConnection::onUpdate);
}

void TelegramConnection::endAttempt()
{
    destroyClient();
    closeQr();
    closing = true;
    signedIn = false;
    groupsTimer->stop();
}

void TelegramConnection::closeSession()
{
    endAttempt();
    Q_EMIT connected(false);
}

void TelegramConnection::failLogin(const QString &message)
{
    endAttempt();
    Prompter::current()->warning(boxTitle, message);
    Q_EMIT connected(false);
}

void TelegramConnection::cancelLogin()
{
    closeSession();
}

void TelegramConnection::onAuthorizationUpdate(const QJsonObject &update)
{
    onAuthorizationState(update.value(QLatin1String("authorization_state")).toObject());
}

void TelegramConnection::onAuthorizationState(const QJsonObject &state)
{
    const QString type = typeOf(state);
    if (type == QLatin1String("authorizationStateWaitTdlibParameters")) {
        const QString databaseDirectory = QFileInfo(sessionDirectory).path();
        UserPaths::createDataDirectory();
        QDir().mkpath(QFileInfo(databaseDirectory).path());
        makeOwnerOnlyDirectory(databaseDirectory);
        makeOwnerOnlyDirectory(sessionDirectory);
        QString language = QLocale::system().name();
        if (language.size() > 2)
            language.truncate(2);
        QString version = QCoreApplication::applicationVersion();
        if (version.isEmpty())
            version = QStringLiteral("1.0");
        const QJsonObject parameters{
            {QStringLiteral("@type"), QStringLiteral("setTdlibParameters")},
            {QStringLiteral("database_directory"), sessionDirectory},
            {QStringLiteral("use_file_database"), true},
            {QStringLiteral("use_chat_info_database"), true},
            {QStringLiteral("use_message_database"), true},
            {QStringLiteral("use_secret_chats"), false},
            {QStringLiteral("api_id"), apiId},
            {QStringLiteral("api_hash"), apiHash},
            {QStringLiteral("system_language_code"), language},
            {QStringLiteral("device_model"), QStringLiteral("quillor")},
            {QStringLiteral("system_version"), QSysInfo::prettyProductName()},
            {QStringLiteral("application_version"), version},
        };
        sendRequest(parameters, [this](const QJsonObject &answer) {
            if (isTdError(answer))
                failLogin(tr("Could not start the Telegram library:\n%1").arg(errorText(answer)));
        });
    } else if (type == QLatin1String("authorizationStateWaitPhoneNumber")) {
        if (qrMode) {
            sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("requestQrCodeAuthentication")},
                                    {QStringLiteral("other_user_ids"), QJsonArray()}},
                        [this](const QJsonObject &answer) {
                            if (isTdError(answer))
                                failLogin(tr("Could not start the QR code sign-in:\n%1").arg(errorText(answer)));
                        });
        } else {
            sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("setAuthenticationPhoneNumber")},
                                    {QStringLiteral("phone_number"), phoneNumber}},
                        [this](const QJsonObject &answer) {
                            if (isTdError(answer))
                                failLogin(tr("Telegram did not accept the phone number %1:\n%2")
                                              .arg(phoneNumber, errorText(answer)));
                        });
        }
    } else if (type == QLatin1String("authorizationStateWaitCode")) {
        askLater(&TelegramConnection::askCode, state);
    } else if (type == QLatin1String("authorizationStateWaitPassword")) {
        askLater(&TelegramConnection::askPassword, state);
    } else if (type == QLatin1String("authorizationStateWaitRegistration")) {
        failLogin(tr("The number %1 does not have a Telegram account. Create it first with the official Telegram app.")
                      .arg(phoneNumber));
    } else if (type == QLatin1String("authorizationStateWaitOtherDeviceConfirmation")) {
        showQr(state.value(QLatin1String("link")).toString());
    } else if (type == QLatin1String("authorizationStateWaitEmailAddress")
               || type == QLatin1String("authorizationStateWaitEmailCode")
               || type == QLatin1String("authorizationStateWaitPremiumPurchase")) {
        failLogin(tr("Telegram asks for a sign-in step that quillor does not support yet (%1).").arg(type));
    } else if (type == QLatin1String("authorizationStateReady")) {
        closeQr();
        if (qrMode)
            finishQrLogin();
        else
            loadContacts();
    } else if (type == QLatin1String("authorizationStateClosed")) {
        if (!pendingSession.isEmpty()) {
            const QString digits = pendingSession;
            pendingSession.clear();
            QTimer::singleShot(0, this, [this, digits] { adoptQrSession(digits); });
        } else if (!closing) {
            // A session ended that nobody asked to end.
            const bool wasSignedIn = signedIn;
            closing = true;
            destroyClient();
            signedIn = false;
            groupsTimer->stop();
            if (wasSignedIn)
                Prompter::current()->information(boxTitle, tr("Your Telegram session has been closed."));
            Q_EMIT connected(false);
        }
    }
}

void TelegramConnection::askLater(SignInStep ask, const QJsonObject &state)
{
    // The dialog opens once this update is handled, for the attempt it belongs to only.
    const QPointer<TdClient> origin = client;
    QTimer::singleShot(0, this, [this, origin, ask, state] {
        if (origin && origin == client)
            (this->*ask)(state);
    });
}

void TelegramConnection::checkSignInStep(const QJsonObject &request, QLatin1String invalidError,
                                         const QString &retryText, SignInStep ask, const QJsonObject &state)
{
    const QPointer<TdClient> asked = client;
    sendRequest(request, [this, asked, invalidError, retryText, ask, state](const QJsonObject &answer) {
        if (!isTdError(answer))
            return;
        if (answer.value(QLatin1String("message")).toString() == invalidError) {
            Prompter::current()->warning(boxTitle, retryText);
            // The box's event loop may have ended this attempt or begun another.
            if (asked && asked == client)
                (this->*ask)(state);
        } else {
            failLogin(tr("Could not sign in:\n%1").arg(errorText(answer)));
        }
    });
}

void TelegramConnection::askCode(const QJsonObject &state)
{
    if (!client)
        return;
    const QPointer<TdClient> asked = client;
    const QString codeType = typeOf(state.value(QLatin1String("code_info")).toObject()
                                        .value(QLatin1String("type")).toObject());
    QString explanation;
    if (codeType == QLatin1String("authenticationCodeTypeTelegramMessage"))
        explanation = tr("Telegram has sent a code to the Telegram app on your other devices.");
    else if (codeType == QLatin1String("authenticationCodeTypeSms")
             || codeType == QLatin1String("authenticationCodeTypeSmsWord")
             || codeType == QLatin1String("authenticationCodeTypeSmsPhrase"))
        explanation = tr("Telegram has sent a code by SMS to %1.").arg(phoneNumber);
    else if (codeType == QLatin1String("authenticationCodeTypeCall"))
        explanation = tr("Telegram is calling %1 to tell you the code.").arg(phoneNumber);
    else
        explanation = tr("Telegram has sent you a sign-in code.");

    QString code;
    const bool ok = Prompter::current()->getText(tr("Sign in..."), explanation + QStringLiteral("\n\n") + tr("Code:"),
                                                 false, &code);
    // The attempt may have ended, or another begun, while the dialog was open.
    if (!client || client != asked)
        return;
    code = code.trimmed();
    if (!ok || code.isEmpty()) {
        cancelLogin();
        return;
    }
    checkSignInStep(QJsonObject{{QStringLiteral("@type"), QStringLiteral("checkAuthenticationCode")},
                                {QStringLiteral("code"), code}},
                    QLatin1String("PHONE_CODE_INVALID"), tr("The code is not correct. Try again."),
                    &TelegramConnection::askCode, state);
}

void TelegramConnection::askPassword(const QJsonObject &state)
{
    if (!client)
        return;
    const QPointer<TdClient> asked = client;
    QString label = tr("Your account has two-step verification. Enter your password.");
    const QString hint = state.value(QLatin1String("password_hint")).toString();
    if (!hint.isEmpty())
        label += QLatin1Char('\n') + tr("Hint: %1").arg(hint);

    QString password;
    const bool ok = Prompter::current()->getText(tr("Sign in..."), label, true, &password);
    if (!client || client != asked)
        return;
    if (!ok || password.isEmpty()) {
        cancelLogin();
        return;
    }
    checkSignInStep(QJsonObject{{QStringLiteral("@type"), QStringLiteral("checkAuthenticationPassword")},
                                {QStringLiteral("password"), password}},
                    QLatin1String("PASSWORD_HASH_INVALID"), tr("The password is not correct. Try again."),
                    &TelegramConnection::askPassword, state);
}

// ---------------------------------------------------------------------------------------
// Update dispatch

void TelegramConnection::onUpdate(QJsonObject update)
{
    using Handler = void (TelegramConnection::*)(const QJsonObject &);
    static const QHash<QString, Handler> handlers{
        {QStringLiteral("updateAuthorizationState"), &TelegramConnection::onAuthorizationUpdate},
        {QStringLiteral("updateUser"), &TelegramConnection::onUserUpdate},
        {QStringLiteral("updateUserStatus"), &TelegramConnection::onUserStatusUpdate},
        {QStringLiteral("updateNewMessage"), &TelegramConnection::onNewMessageUpdate},
        {QStringLiteral("updateChatFolders"), &TelegramConnection::onChatFoldersUpdate},
        {QStringLiteral("updateChatDraftMessage"), &TelegramConnection::onChatDraftUpdate},
        {QStringLiteral("updateNewChat"), &TelegramConnection::onNewChatUpdate},
        {QStringLiteral("updateChatReadInbox"), &TelegramConnection::onChatReadInboxUpdate},
        {QStringLiteral("updateChatPosition"), &TelegramConnection::onChatPositionUpdate},
        {QStringLiteral("updateChatTitle"), &TelegramConnection::onChatTitleUpdate},
        {QStringLiteral("updateChatNotificationSettings"), &TelegramConnection::onChatNotificationSettingsUpdate},
        {QStringLiteral("updateUserFullInfo"), &TelegramConnection::onUserFullInfoUpdate},
        {QStringLiteral("updateChatAction"), &TelegramConnection::onChatActionUpdate},
        {QStringLiteral("updateMessageContent"), &TelegramConnection::onMessageContentUpdate},
        {QStringLiteral("updateDeleteMessages"), &TelegramConnection::onDeleteMessagesUpdate},
        {QStringLiteral("updateMessageSendSucceeded"), &TelegramConnection::onMessageSendSucceededUpdate},
        {QStringLiteral("updateMessageSendFailed"), &TelegramConnection::onMessageSendFailedUpdate},
        {QStringLiteral("updateChatLastMessage"), &TelegramConnection::onChatLastMessageUpdate},
        {QStringLiteral("updateFile"), &TelegramConnection::onFileUpdate},
        {QStringLiteral("updateSupergroup"), &TelegramConnection::onSupergroupUpdate},
        {QStringLiteral("updateBasicGroup"), &TelegramConnection::onBasicGroupUpdate},
        {QStringLiteral("updateChatPermissions"), &TelegramConnection::onChatPermissionsUpdate},
        {QStringLiteral("updateChatOnlineMemberCount"), &TelegramConnection::onChatOnlineMemberCountUpdate},
    };
    const Handler handler = handlers.value(typeOf(update));
    if (handler)
        (this->*handler)(update);
}

QString TelegramConnection::myFirstName() const
{
    return users.value(myId).value(QLatin1String("first_name")).toString();
}

QString TelegramConnection::myLastName() const
{
    return users.value(myId).value(QLatin1String("last_name")).toString();
}

// ---------------------------------------------------------------------------------------
// QR-code sign-in

void TelegramConnection::showQr(const QString &link)
{
    if (!qrDialog) {
        auto *dialog = new QDialog;
        dialog->setWindowTitle(tr("Sign in with a QR code"));
        auto *layout = new QVBoxLayout(dialog);
        auto *explanation = new QLabel(
            tr("Open Telegram on your phone, go to Settings → Devices → Link Desktop Device and scan this code."),
            dialog);
        explanation->setWordWrap(true);
        explanation->setFixedWidth(306);
        layout->addWidget(explanation);
        auto *image = new QLabel(dialog);
        image->setAlignment(Qt::AlignCenter);
        layout->addWidget(image);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, dialog);
        layout->addWidget(buttons);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
        connect(dialog, &QDialog::rejected, this, &TelegramConnection::cancelLogin);
        qrDialog = dialog;
        qrLabel = image;
        dialog->show();
    }
    // The link signs the account in: it is only ever drawn, never written anywhere.
    qrLabel->setPixmap(QPixmap::fromImage(QrCode::image(link)));
    qrDialog->raise();
    qrDialog->activateWindow();
}

void TelegramConnection::finishQrLogin()
{
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("getMe")}}, [this](const QJsonObject &me) {
        if (isTdError(me)) {
            failLogin(tr("Could not sign in:\n%1").arg(errorText(me)));
            return;
        }
        const QString digits = digitsOf(me.value(QLatin1String("phone_number")).toString());
        qrMode = false;
        if (digits.isEmpty()) {
            // Without a number to name its folder the session stays where it is.
            loadContacts();
            return;
        }
        // The number becomes the first (most recent) of the sign-in numbers.
        Settings::setGroup(QStringLiteral("Settings"));
        QStringList numbers = Settings::readEntry(QStringLiteral("Login"), QString())
                                  .split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (qsizetype i = numbers.size() - 1; i >= 0; --i) {
            if (digitsOf(numbers.at(i)) == digits)
                numbers.removeAt(i);
        }
        numbers.prepend(QLatin1Char('+') + digits);
        Settings::writeEntry(QStringLiteral("Login"), numbers.join(QLatin1Char(';')));
        // The closed state that follows moves the session into the number's folder.
        pendingSession = digits;
        sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("close")}});
    });
}

void TelegramConnection::adoptQrSession(const QString &digits)
{
    // The attempt was ended, or a new one begun, while this step waited.
    if (closing || (client && !client->isClosed()))
        return;
    if (client) {
        // It reported its closed state: deleting it sends nothing and waits for nothing.
        endNow(detachClient());
    }
    const QString base = TelegramConfig::load().databaseDirectory;
    const QString target = base + QLatin1Char('/') + digits;
    // Only a number's ASCII digits name a folder.
    if (digits.isEmpty() || digitsOf(digits) != digits
        || !SessionFolder::replace(base + QStringLiteral("/qr"), target)) {
        failLogin(tr("Could not save the Telegram session in %1.").arg(target));
        return;
    }
    start(false);
}


QString TelegramConnection::userName(qint64 id) const
{
    const QJsonObject user = users.value(id);
    QString name = (user.value(QLatin1String("first_name")).toString() + QLatin1Char(' ')
                    + user.value(QLatin1String("last_name")).toString())
                       .trimmed();
    if (name.isEmpty())
        name = user.value(QLatin1String("phone_number")).toString();
    if (name.isEmpty())
        name = tr("User %1").arg(id);
    return name;
}


// ---------------------------------------------------------------------------------------
// Contact and chat management requests

namespace {

// A chat or user id from the contact list's decimal text; 0 when it is not a number.
qint64 idFromText(const QString &id)
{
    bool ok = false;
    const qint64 value = id.toLongLong(&ok, 10);
    return ok ? value : 0;
}

// A warning about a refused request. It waits for the answer's handling to return:
// the box runs a nested event loop, and the client that delivered the answer may be
// deleted meanwhile.
void warnAfterAnswer(QObject *context, const QString &text)
{
    QTimer::singleShot(0, context, [text] { Prompter::current()->warning(boxTitle, text); });
}

// TDLib versions that do not know a contact type answer with this error.
bool isUnknownClassError(const QJsonObject &answer)
{
    return answer.value(QLatin1String("code")).toInt() == 400
        && answer.value(QLatin1String("message")).toString().contains(QLatin1String("class"), Qt::CaseInsensitive);
}

}

QJsonObject userSender(const QString &id)
{
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("messageSenderUser")},
                       {QStringLiteral("user_id"), idFromText(id)}};
}

QJsonObject importContactsRequest(const QString &phone, const QString &name, const QString &lastName,
                                  const QString &contactType)
{
    const QJsonObject contact{{QStringLiteral("@type"), contactType},
                              {QStringLiteral("phone_number"), phone},
                              {QStringLiteral("first_name"), name},
                              {QStringLiteral("last_name"), lastName}};
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("importContacts")},
                       {QStringLiteral("contacts"), QJsonArray{contact}}};
}

void TelegramConnection::importContact(QString phone, QString name, QString lastName)
{
    if (!client || !signedIn)
        return;
    sendRequest(importContactsRequest(phone, name, lastName, QStringLiteral("importedContact")),
                [this, phone, name, lastName](const QJsonObject &answer) {
                    if (!(isTdError(answer) && isUnknownClassError(answer))) {
                        finishImport(name, answer);
                        return;
                    }
                    // An older TDLib: once more with the contact type it knows.
                    if (!client)
                        return;
                    sendRequest(importContactsRequest(phone, name, lastName, QStringLiteral("contact")),
                                [this, name](const QJsonObject &retried) { finishImport(name, retried); });
                });
}

void TelegramConnection::finishImport(const QString &firstName, const QJsonObject &answer)
{
    if (isTdError(answer)) {
        Q_EMIT contactImported(false, tr("Could not add the contact:\n%1").arg(errorText(answer)));
        return;
    }
    const QJsonArray ids = answer.value(QLatin1String("user_ids")).toArray();
    if (!ids.isEmpty() && jsonId(ids.first()) != 0) {
        Q_EMIT contactImported(true, QString());
        return;
    }
    Q_EMIT contactImported(false, tr("%1 does not have a Telegram account with that number.").arg(firstName));
}

void TelegramConnection::setName(QString name, QString lastName)
{
    if (!client || !signedIn)
        return;
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("setName")},
                            {QStringLiteral("first_name"), name},
                            {QStringLiteral("last_name"), lastName}},
                [this](const QJsonObject &answer) {
                    // The new name itself comes with the user update.
                    if (isTdError(answer))
                        Q_EMIT nameFailed(errorText(answer));
                });
}

void TelegramConnection::requestBio(QString id)
{
    const qint64 userId = idFromText(id);
    if (!client || userId <= 0 || !signedIn)
        return;
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("getUserFullInfo")},
                            {QStringLiteral("user_id"), userId}},
                [this, id, userId](const QJsonObject &answer) {
                    if (isTdError(answer))
                        return;
                    Q_EMIT bioChanged(id, bioText(answer));
                    const QJsonArray commands = answer.value(QLatin1String("bot_info"))
                                                    .toObject()
                                                    .value(QLatin1String("commands"))
                                                    .toArray();
                    if (commands.isEmpty())
                        return;
                    // A private chat has one bot: its commands need no "@" suffix.
                    const QJsonArray botCommands{QJsonObject{{QStringLiteral("bot_user_id"), userId},
                                                             {QStringLiteral("commands"), commands}}};
                    Q_EMIT commandsChanged(id, commandList(botCommands, QHash<qint64, QString>()));
                });
}

void TelegramConnection::requestGroupInfo(QString id)
{
    if (!client || !signedIn)
        return;
    const auto group = groupChats.constFind(idFromText(id));
    if (group == groupChats.cend())
        return;
    QJsonObject request;
    if (group->supergroupId != 0) {
        request = QJsonObject{{QStringLiteral("@type"), QStringLiteral("getSupergroupFullInfo")},
                              {QStringLiteral("supergroup_id"), group->supergroupId}};
    } else if (group->basicGroupId != 0) {
        request = QJsonObject{{QStringLiteral("@type"), QStringLiteral("getBasicGroupFullInfo")},
                              {QStringLiteral("basic_group_id"), group->basicGroupId}};
    } else {
        return;
    }
    const bool isChannel = group->isChannel;
    sendRequest(request, [this, id, isChannel](const QJsonObject &answer) {
        if (isTdError(answer))
            return;
        const int count = answer.contains(QLatin1String("member_count"))
            ? answer.value(QLatin1String("member_count")).toInt()
            : int(answer.value(QLatin1String("members")).toArray().size());
        if (count > 0)
            Q_EMIT membersChanged(id, count, isChannel);

        const QJsonArray botCommands = answer.value(QLatin1String("bot_commands")).toArray();
        if (botCommands.isEmpty() || !client)
            return;
        // The bots' user names tell their commands apart; unknown bots are asked for
        // first, and the last of those answers publishes.
        const auto pending = std::make_shared<int>(0);
        for (const QJsonValue &value : botCommands) {
            const qint64 botId = jsonId(value.toObject().value(QLatin1String("bot_user_id")));
            if (users.contains(botId))
                continue;
            ++*pending;
            sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("getUser")},
                                    {QStringLiteral("user_id"), botId}},
                        [this, botId, pending, id, botCommands](const QJsonObject &user) {
                            if (!isTdError(user))
                                users.insert(botId, user);
                            if (--*pending == 0)
                                publishBotCommands(id, botCommands);
                        });
        }
        if (*pending == 0)
            publishBotCommands(id, botCommands);
    });
}

void TelegramConnection::publishBotCommands(const QString &chatId, const QJsonArray &botCommands)
{
    QHash<qint64, QString> usernames;
    for (const QJsonValue &value : botCommands) {
        const qint64 botId = jsonId(value.toObject().value(QLatin1String("bot_user_id")));
        usernames.insert(botId, usernameOf(users.value(botId)));
    }
    Q_EMIT commandsChanged(chatId, commandList(botCommands, usernames));
}

void TelegramConnection::block(QString id, QString)
{
    if (!client)
        return;
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("setMessageSenderBlockList")},
                            {QStringLiteral("sender_id"), userSender(id)},
                            {QStringLiteral("block_list"), QJsonObject{{QStringLiteral("@type"), QStringLiteral("blockListMain")}}}},
                [this, id](const QJsonObject &answer) {
                    if (isTdError(answer))
                        warnAfterAnswer(this, tr("Could not block the contact:\n%1").arg(errorText(answer)));
                    else
                        Q_EMIT addStateUser(id, QString(), 2);
                });
}

void TelegramConnection::unblock(QString id, QString)
{
    if (!client)
        return;
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("setMessageSenderBlockList")},
                            {QStringLiteral("sender_id"), userSender(id)},
                            {QStringLiteral("block_list"), QJsonValue(QJsonValue::Null)}},
                [this, id](const QJsonObject &answer) {
                    if (isTdError(answer))
                        warnAfterAnswer(this, tr("Could not unblock the contact:\n%1").arg(errorText(answer)));
                    else
                        Q_EMIT remStateUser(id, 2);
                });
}

void TelegramConnection::leaveChat(QString id)
{
    if (!client)
        return;
    const qint64 chatId = idFromText(id);
    const bool isChannel = groupChats.value(chatId).isChannel;
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("leaveChat")}, {QStringLiteral("chat_id"), chatId}},
                [this, isChannel](const QJsonObject &answer) {
                    if (!isTdError(answer))
                        return;
                    warnAfterAnswer(this, isChannel
                                              ? tr("Could not leave the channel:\n%1").arg(errorText(answer))
                                              : tr("Could not leave the group:\n%1").arg(errorText(answer)));
                });
}

void TelegramConnection::requestDeleteOptions(QString id, qlonglong msgId)
{
    if (!client || !signedIn)
        return;
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("getMessageProperties")},
                            {QStringLiteral("chat_id"), idFromText(id)},
                            {QStringLiteral("message_id"), msgId}},
                [this, id, msgId](const QJsonObject &answer) {
                    const bool failed = isTdError(answer);
                    const bool forSelf =
                        !failed && answer.value(QLatin1String("can_be_deleted_only_for_self")).toBool();
                    const bool forEveryone =
                        !failed && answer.value(QLatin1String("can_be_deleted_for_all_users")).toBool();
                    Q_EMIT deleteOptions(id, msgId, forSelf, forEveryone);
                });
}

void TelegramConnection::deleteMessage(QString id, qlonglong msgId, bool revoke)
{
    if (!client || !signedIn)
        return;
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("deleteMessages")},
                            {QStringLiteral("chat_id"), idFromText(id)},
                            {QStringLiteral("message_ids"), QJsonArray{msgId}},
                            {QStringLiteral("revoke"), revoke}},
                [this](const QJsonObject &answer) {
                    // Success shows as the deletion update.
                    if (isTdError(answer))
                        warnAfterAnswer(this, tr("Could not delete the message:\n%1").arg(errorText(answer)));
                });
}

void TelegramConnection::deleteChat(QString id)
{
    if (!client)
        return;
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("deleteChatHistory")},
                            {QStringLiteral("chat_id"), idFromText(id)},
                            {QStringLiteral("remove_from_chat_list"), true},
                            {QStringLiteral("revoke"), false}},
                [this](const QJsonObject &answer) {
                    if (isTdError(answer))
                        warnAfterAnswer(this, tr("Could not delete the conversation:\n%1").arg(errorText(answer)));
                });
}

void TelegramConnection::remUser(QString id)
{
    if (!client)
        return;
    const qint64 userId = idFromText(id);
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("removeContacts")},
                            {QStringLiteral("user_ids"), QJsonArray{userId}}},
                [this, id, userId](const QJsonObject &answer) {
                    if (isTdError(answer)) {
                        warnAfterAnswer(this, tr("Could not delete the contact:\n%1").arg(errorText(answer)));
                        return;
                    }
                    if (contacts.remove(userId))
                        Q_EMIT remStateUser(id, 0);
                });
}

// ---------------------------------------------------------------------------------------
// Chat model

namespace {

QString chatIdText(qint64 id)
{
    return QString::number(id);
}

// The ids of a model table in ascending order: what goes out once per chat leaves in
// the same order on every run, whatever the hash order.
template <typename Table>
QList<qint64> ascendingIds(const Table &table)
{
    QList<qint64> ids;
    ids.reserve(table.size());
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        ids.append(it.key());
    std::sort(ids.begin(), ids.end());
    return ids;
}

QList<qint64> ascendingIds(const QSet<qint64> &set)
{
    QList<qint64> ids(set.cbegin(), set.cend());
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool recordShown(const TelegramConnection::GroupChat &record, bool showArchived)
{
    return record.inMain || (record.inArchive && showArchived);
}

bool recordArchived(const TelegramConnection::GroupChat &record)
{
    return record.inArchive && !record.inMain;
}

// Whether a chat's unread messages count in the total: not a muted group, not a
// channel, not archived.
bool unreadCounted(const QHash<qint64, TelegramConnection::GroupChat> &groupChats,
                   const QHash<qint64, TelegramConnection::GroupChat> &otherChats, qint64 chatId)
{
    const auto group = groupChats.constFind(chatId);
    if (group != groupChats.cend())
        return !group->muted && !group->isChannel && !recordArchived(*group);
    const auto other = otherChats.constFind(chatId);
    return other == otherChats.cend() || !recordArchived(*other);
}

QString draftTextOf(const QJsonObject &draftMessage)
{
    return draftMessage.value(QLatin1String("input_message_text"))
        .toObject()
        .value(QLatin1String("text"))
        .toObject()
        .value(QLatin1String("text"))
        .toString();
}

bool muteSet(const QJsonObject &notificationSettings)
{
    return notificationSettings.value(QLatin1String("mute_for")).toDouble() > 0;
}

QJsonObject typedObject(const QString &type)
{
    return QJsonObject{{QStringLiteral("@type"), type}};
}

}

void TelegramConnection::onUserUpdate(const QJsonObject &update)
{
    const QJsonObject user = update.value(QLatin1String("user")).toObject();
    const qint64 id = jsonId(user.value(QLatin1String("id")));
    users.insert(id, user);
    if (id == myId) {
        const QString name = userName(id);
        if (name != publicName) {
            publicName = name;
            Q_EMIT newPublicName(publicName);
        }
        return;
    }
    if (!signedIn)
        return;
    const QString text = chatIdText(id);
    if (isOtherChat(id))
        Q_EMIT groupChat(text, privateChatTitle(id));
    if (user.value(QLatin1String("is_contact")).toBool()) {
        if (contacts.contains(id))
            Q_EMIT changeStateUser(text, userStatus(id), userName(id));
        else
            addContact(id);
    } else if (contacts.remove(id)) {
        Q_EMIT remStateUser(text, 0);
        if (isOtherChat(id)) {
            Q_EMIT groupChat(text, privateChatTitle(id));
            publishGroups();
        }
    }
}

void TelegramConnection::onUserStatusUpdate(const QJsonObject &update)
{
    const qint64 id = jsonId(update.value(QLatin1String("user_id")));
    const QJsonValue status = update.value(QLatin1String("status"));
    const auto user = users.find(id);
    const bool known = user != users.end();
    if (known)
        user->insert(QStringLiteral("status"), status);
    if (!signedIn)
        return;
    // What userStatus() and seenStatus() read back: the status just stored, or none
    // for a user without a stored object.
    const QJsonObject stored = known ? status.toObject() : QJsonObject();
    const bool bot = known
        && typeOf(user->value(QLatin1String("type")).toObject()) == QLatin1String("userTypeBot");
    const QString text = chatIdText(id);
    if (contacts.contains(id))
        Q_EMIT changeStateUser(text, mapStatus(stored), QString());
    Q_EMIT lastSeenChanged(text, bot ? typedObject(QStringLiteral("bot")) : stored);
}

void TelegramConnection::onUserFullInfoUpdate(const QJsonObject &update)
{
    if (!signedIn)
        return;
    const qint64 id = jsonId(update.value(QLatin1String("user_id")));
    if (!contacts.contains(id))
        return;
    const QString text = chatIdText(id);
    const QJsonObject info = update.value(QLatin1String("user_full_info")).toObject();
    Q_EMIT bioChanged(text, bioText(info));
    const QJsonValue blockList = info.value(QLatin1String("block_list"));
    if (blockList.isObject() && typeOf(blockList.toObject()) == QLatin1String("blockListMain"))
        Q_EMIT addStateUser(text, QString(), 2);
    else
        Q_EMIT remStateUser(text, 2);
}

void TelegramConnection::onNewChatUpdate(const QJsonObject &update)
{
    const QJsonObject chat = update.value(QLatin1String("chat")).toObject();
    const qint64 id = jsonId(chat.value(QLatin1String("id")));
    const QString draft = draftTextOf(chat.value(QLatin1String("draft_message")).toObject());
    if (!draft.isEmpty())
        drafts.insert(id, draft);

    const QJsonObject type = chat.value(QLatin1String("type")).toObject();
    const QString kind = typeOf(type);
    const bool supergroup = kind == QLatin1String("chatTypeSupergroup");
    const bool isChannel = supergroup && type.value(QLatin1String("is_channel")).toBool();
    const bool isGroup = kind == QLatin1String("chatTypeBasicGroup") || (supergroup && !isChannel);
    const bool isPrivate = kind == QLatin1String("chatTypePrivate");
    if (!isChannel && !isGroup && !isPrivate)
        return;

    const qint64 lastId = jsonId(chat.value(QLatin1String("last_message")).toObject().value(QLatin1String("id")));
    if (lastId != 0)
        lastMessageIds.insert(id, qMax(lastMessageIds.value(id), lastId));

    const bool countedBefore = unreadCounted(groupChats, otherChats, id);
    const QString title = chat.value(QLatin1String("title")).toString();
    const QJsonArray positions = chat.value(QLatin1String("positions")).toArray();
    if (isPrivate) {
        const bool wasShown = isOtherChat(id);
        GroupChat &record = otherChats[id];
        record.title = title;
        readPositions(record, positions);
        updateOtherChat(id, wasShown);
    } else {
        const auto existing = groupChats.constFind(id);
        const bool wasShown = existing != groupChats.cend() && recordShown(*existing, showArchived);
        GroupChat &record = groupChats[id];
        record.isChannel = isChannel;
        record.supergroupId = jsonId(type.value(QLatin1String("supergroup_id")));
        record.basicGroupId = jsonId(type.value(QLatin1String("basic_group_id")));
        const QJsonValue permissions = chat.value(QLatin1String("permissions"));
        record.canSendBasic = permissions.isObject()
            ? permissions.toObject().value(QLatin1String("can_send_basic_messages")).toBool()
            : true;
        record.title = title;
        record.muted = muteSet(chat.value(QLatin1String("notification_settings")).toObject());
        readPositions(record, positions);
        updateGroupChat(id, wasShown);
    }
    recountUnread(id, countedBefore);
    setUnread(id, chat.value(QLatin1String("unread_count")).toInt());
}

void TelegramConnection::onChatReadInboxUpdate(const QJsonObject &update)
{
    setUnread(jsonId(update.value(QLatin1String("chat_id"))), update.value(QLatin1String("unread_count")).toInt());
}

void TelegramConnection::onChatPositionUpdate(const QJsonObject &update)
{
    const qint64 id = jsonId(update.value(QLatin1String("chat_id")));
    const QJsonObject position = update.value(QLatin1String("position")).toObject();
    const QString list = typeOf(position.value(QLatin1String("list")).toObject());
    const bool main = list == QLatin1String("chatListMain");
    if (!main && list != QLatin1String("chatListArchive"))
        return;
    const bool inList = position.value(QLatin1String("order")).toString() != QLatin1String("0");

    const bool countedBefore = unreadCounted(groupChats, otherChats, id);
    const auto other = otherChats.find(id);
    if (other != otherChats.end()) {
        const bool wasShown = isOtherChat(id);
        (main ? other->inMain : other->inArchive) = inList;
        updateOtherChat(id, wasShown);
    } else {
        const auto group = groupChats.find(id);
        if (group == groupChats.end())
            return;
        const bool wasShown = recordShown(*group, showArchived);
        (main ? group->inMain : group->inArchive) = inList;
        updateGroupChat(id, wasShown);
    }
    recountUnread(id, countedBefore);
    scheduleGroups();
}

void TelegramConnection::onChatTitleUpdate(const QJsonObject &update)
{
    const qint64 id = jsonId(update.value(QLatin1String("chat_id")));
    const QString title = update.value(QLatin1String("title")).toString();
    const auto other = otherChats.find(id);
    if (other != otherChats.end()) {
        other->title = title;
        if (signedIn && isOtherChat(id))
            Q_EMIT groupChat(chatIdText(id), privateChatTitle(id));
        return;
    }
    const auto group = groupChats.find(id);
    if (group == groupChats.end())
        return;
    group->title = title;
    updateGroupChat(id, recordShown(*group, showArchived));
}

void TelegramConnection::onChatNotificationSettingsUpdate(const QJsonObject &update)
{
    const auto group = groupChats.find(jsonId(update.value(QLatin1String("chat_id"))));
    if (group == groupChats.end())
        return;
    const qint64 id = group.key();
    const bool countedBefore = unreadCounted(groupChats, otherChats, id);
    group->muted = muteSet(update.value(QLatin1String("notification_settings")).toObject());
    recountUnread(id, countedBefore);
    publishUnread();
}

void TelegramConnection::onChatPermissionsUpdate(const QJsonObject &update)
{
    const qint64 id = jsonId(update.value(QLatin1String("chat_id")));
    const auto group = groupChats.find(id);
    if (group == groupChats.end())
        return;
    group->canSendBasic = update.value(QLatin1String("permissions"))
                              .toObject()
                              .value(QLatin1String("can_send_basic_messages"))
                              .toBool();
    publishCanSend(id);
}

void TelegramConnection::onSupergroupUpdate(const QJsonObject &update)
{
    const QJsonObject group = update.value(QLatin1String("supergroup")).toObject();
    const qint64 groupId = jsonId(group.value(QLatin1String("id")));
    supergroupStatus.insert(groupId, group.value(QLatin1String("status")).toObject());
    publishGroupChats(&GroupChat::supergroupId, groupId, group.value(QLatin1String("member_count")).toInt());
}

void TelegramConnection::onBasicGroupUpdate(const QJsonObject &update)
{
    const QJsonObject group = update.value(QLatin1String("basic_group")).toObject();
    const qint64 groupId = jsonId(group.value(QLatin1String("id")));
    basicGroupStatus.insert(groupId, group.value(QLatin1String("status")).toObject());
    publishGroupChats(&GroupChat::basicGroupId, groupId, group.value(QLatin1String("member_count")).toInt());
}

void TelegramConnection::publishGroupChats(qint64 GroupChat::*groupKey, qint64 groupId, int count)
{
    QList<qint64> chats;
    for (auto it = groupChats.cbegin(); it != groupChats.cend(); ++it) {
        if ((*it).*groupKey == groupId)
            chats.append(it.key());
    }
    std::sort(chats.begin(), chats.end());
    for (const qint64 chatId : qAsConst(chats)) {
        publishCanSend(chatId);
        // A basic group's chat is never a channel.
        if (count >= 1 && signedIn)
            Q_EMIT membersChanged(chatIdText(chatId), count, groupChats.value(chatId).isChannel);
    }
}

void TelegramConnection::onChatOnlineMemberCountUpdate(const QJsonObject &update)
{
    const qint64 id = jsonId(update.value(QLatin1String("chat_id")));
    if (signedIn && groupChats.contains(id))
        Q_EMIT onlineMembersChanged(chatIdText(id), update.value(QLatin1String("online_member_count")).toInt());
}

void TelegramConnection::onChatFoldersUpdate(const QJsonObject &update)
{
    folders = update.value(QLatin1String("chat_folders")).toArray();
    if (signedIn)
        loadFolders();
}

void TelegramConnection::onChatDraftUpdate(const QJsonObject &update)
{
    const qint64 id = jsonId(update.value(QLatin1String("chat_id")));
    const QString text = draftTextOf(update.value(QLatin1String("draft_message")).toObject());
    if (text == drafts.value(id))
        return;
    drafts.insert(id, text);
    if (signedIn)
        Q_EMIT draftChanged(chatIdText(id), text);
}

void TelegramConnection::addContact(qint64 id)
{
    contacts.insert(id);
    showContact(id);
    publishGroups();
}

void TelegramConnection::showContact(qint64 id)
{
    const QString text = chatIdText(id);
    const QString name = userName(id);
    Q_EMIT newUser(text, name, 0, 998);
    Q_EMIT changeStateUser(text, userStatus(id), name);
}

QString TelegramConnection::privateChatTitle(qint64 id) const
{
    const QString title = otherChats.value(id).title.trimmed();
    if (!title.isEmpty())
        return title;
    return isDeletedUser(id) ? tr("Deleted account") : userName(id);
}

bool TelegramConnection::isOtherChat(qint64 id) const
{
    const auto record = otherChats.constFind(id);
    return record != otherChats.cend() && recordShown(*record, showArchived) && !contacts.contains(id) && id != myId;
}

bool TelegramConnection::isGroupChat(qint64 id) const
{
    return groupChats.contains(id);
}

bool TelegramConnection::isArchived(qint64 id) const
{
    const auto other = otherChats.constFind(id);
    if (other != otherChats.cend())
        return recordArchived(*other);
    const auto group = groupChats.constFind(id);
    return group != groupChats.cend() && recordArchived(*group);
}

bool TelegramConnection::isDeletedUser(qint64 id) const
{
    return typeOf(users.value(id).value(QLatin1String("type")).toObject()) == QLatin1String("userTypeDeleted");
}

unsigned TelegramConnection::userStatus(qint64 id) const
{
    return mapStatus(users.value(id).value(QLatin1String("status")).toObject());
}

unsigned TelegramConnection::mapStatus(const QJsonObject &status)
{
    const QString type = typeOf(status);
    if (type == QLatin1String("userStatusOnline"))
        return 0;
    if (type == QLatin1String("userStatusRecently"))
        return 1;
    return 2;
}

QJsonObject TelegramConnection::seenStatus(qint64 id) const
{
    const QJsonObject user = users.value(id);
    if (typeOf(user.value(QLatin1String("type")).toObject()) == QLatin1String("userTypeBot"))
        return typedObject(QStringLiteral("bot"));
    return user.value(QLatin1String("status")).toObject();
}

void TelegramConnection::readPositions(GroupChat &record, const QJsonArray &positions)
{
    record.inMain = false;
    record.inArchive = false;
    for (const QJsonValue &value : positions) {
        const QJsonObject position = value.toObject();
        if (position.value(QLatin1String("order")).toString() == QLatin1String("0"))
            continue;
        const QString list = typeOf(position.value(QLatin1String("list")).toObject());
        if (list == QLatin1String("chatListMain"))
            record.inMain = true;
        else if (list == QLatin1String("chatListArchive"))
            record.inArchive = true;
    }
}

bool TelegramConnection::canSend(qint64 chatId) const
{
    const auto found = groupChats.constFind(chatId);
    if (found == groupChats.cend())
        return true;
    const GroupChat &record = *found;
    const QJsonObject status = record.supergroupId != 0 ? supergroupStatus.value(record.supergroupId)
                                                        : basicGroupStatus.value(record.basicGroupId);
    const QString kind = typeOf(status);
    if (kind == QLatin1String("chatMemberStatusCreator"))
        return status.value(QLatin1String("is_member")).toBool(true);
    if (kind == QLatin1String("chatMemberStatusAdministrator")) {
        if (!record.isChannel)
            return true;
        return status.value(QLatin1String("rights")).toObject().value(QLatin1String("can_post_messages")).toBool();
    }
    if (kind == QLatin1String("chatMemberStatusRestricted")) {
        if (record.isChannel || !status.value(QLatin1String("is_member")).toBool())
            return false;
        return status.value(QLatin1String("permissions"))
            .toObject()
            .value(QLatin1String("can_send_basic_messages"))
            .toBool();
    }
    if (kind == QLatin1String("chatMemberStatusLeft") || kind == QLatin1String("chatMemberStatusBanned"))
        return false;
    return !record.isChannel && record.canSendBasic;
}

// ---------------------------------------------------------------------------------------
// Contact-list publishing

namespace {

// One chat folder's lists, read once for a whole publication.
struct FolderIndex
{
    int groupId = 0;
    QSet<qint64> excluded;
    QSet<qint64> included;
    bool includeContacts = false;
};

void addIds(QSet<qint64> &ids, const QJsonObject &folder, const char *key)
{
    const QJsonArray list = folder.value(QLatin1String(key)).toArray();
    for (const QJsonValue &value : list)
        ids.insert(jsonId(value));
}

FolderIndex indexFolder(int folderId, const QJsonObject &details)
{
    FolderIndex index;
    index.groupId = folderId + 1000;
    addIds(index.excluded, details, "excluded_chat_ids");
    addIds(index.included, details, "pinned_chat_ids");
    addIds(index.included, details, "included_chat_ids");
    index.includeContacts = details.value(QLatin1String("include_contacts")).toBool();
    return index;
}

QJsonObject groupRecord(int id, const QString &name)
{
    return QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("nombre"), name}};
}

// The chats that one loadFolders round asked about, and the answers so far; shared by
// the round's callbacks and gone with the last of them.
struct FolderBatch
{
    int pending = 0;
    QHash<int, QJsonObject> details;
};

}

bool containsChatId(const QJsonObject &folder, const QString &key, qint64 chatId)
{
    const QJsonValue list = folder.value(key);
    if (!list.isArray())
        return false;
    const QJsonArray ids = list.toArray();
    for (const QJsonValue &value : ids) {
        if (jsonId(value) == chatId)
            return true;
    }
    return false;
}

QString folderName(const QJsonObject &folder)
{
    const QJsonValue name = folder.value(QLatin1String("name"));
    if (name.isObject())
        return name.toObject().value(QLatin1String("text")).toObject().value(QLatin1String("text")).toString();
    if (name.isString())
        return name.toString();
    return folder.value(QLatin1String("title")).toString();
}

QJsonObject onlineOptionRequest(bool online)
{
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("setOption")},
                       {QStringLiteral("name"), QStringLiteral("online")},
                       {QStringLiteral("value"), QJsonObject{{QStringLiteral("@type"), QStringLiteral("optionValueBoolean")},
                                                             {QStringLiteral("value"), online}}}};
}

QJsonArray TelegramConnection::foldersOf(qint64 userId) const
{
    QJsonArray groups;
    for (const QJsonValue &value : folders) {
        const int folderId = value.toObject().value(QLatin1String("id")).toInt();
        const auto details = folderDetails.constFind(folderId);
        if (details == folderDetails.cend())
            continue;
        if (containsChatId(*details, QStringLiteral("excluded_chat_ids"), userId))
            continue;
        if (containsChatId(*details, QStringLiteral("pinned_chat_ids"), userId)
            || containsChatId(*details, QStringLiteral("included_chat_ids"), userId)
            || details->value(QLatin1String("include_contacts")).toBool())
            groups.append(folderId + 1000);
    }
    return groups;
}

void TelegramConnection::publishGroups()
{
    if (contacts.isEmpty() && !signedIn)
        return;
    QJsonArray groups;
    // Membership entries are gathered first and inserted in key order, which the JSON
    // object keeps anyway: appending is far cheaper than inserting in the middle.
    QList<QPair<QString, QJsonArray>> members;
    members.reserve(contacts.size() + groupChats.size() + otherChats.size());

    QList<FolderIndex> known;
    for (const QJsonValue &value : qAsConst(folders)) {
        const QJsonObject folder = value.toObject();
        const int folderId = folder.value(QLatin1String("id")).toInt();
        const auto details = folderDetails.constFind(folderId);
        if (details == folderDetails.cend())
            continue;
        QString name = folderName(*details);
        if (name.isEmpty())
            name = folderName(folder);
        groups.append(groupRecord(folderId + 1000, name));
        known.append(indexFolder(folderId, *details));
    }

    // Equal to foldersOf() for every contact, with each folder read only once.
    bool contactWithoutFolder = false;
    for (const qint64 id : qAsConst(contacts)) {
        QJsonArray in;
        for (const FolderIndex &folder : qAsConst(known)) {
            if (folder.excluded.contains(id))
                continue;
            if (folder.included.contains(id) || folder.includeContacts)
                in.append(folder.groupId);
        }
        if (in.isEmpty()) {
            in.append(0);
            contactWithoutFolder = true;
        }
        members.append(qMakePair(chatIdText(id), in));
    }
    if (known.isEmpty())
        groups.append(groupRecord(0, tr("Contacts")));
    else if (contactWithoutFolder)
        groups.append(groupRecord(0, tr("Other contacts")));

    bool anyGroup = false;
    bool anyChannel = false;
    bool anyOther = false;
    bool anyArchived = false;
    for (auto it = groupChats.cbegin(); it != groupChats.cend(); ++it) {
        if (!recordShown(*it, showArchived))
            continue;
        int groupId = 997;
        if (recordArchived(*it)) {
            groupId = 994;
            anyArchived = true;
        } else if (it->isChannel) {
            groupId = 995;
            anyChannel = true;
        } else {
            anyGroup = true;
        }
        members.append(qMakePair(chatIdText(it.key()), QJsonArray{groupId}));
    }
    if (anyGroup)
        groups.append(groupRecord(997, tr("Group chats")));
    if (anyChannel)
        groups.append(groupRecord(995, tr("Channels")));

    for (auto it = otherChats.cbegin(); it != otherChats.cend(); ++it) {
        if (!isOtherChat(it.key()))
            continue;
        int groupId = 996;
        if (recordArchived(*it)) {
            groupId = 994;
            anyArchived = true;
        } else {
            anyOther = true;
        }
        members.append(qMakePair(chatIdText(it.key()), QJsonArray{groupId}));
    }
    if (anyOther)
        groups.append(groupRecord(996, tr("Other chats")));
    if (anyArchived)
        groups.append(groupRecord(994, tr("Archived chats")));

    std::sort(members.begin(), members.end(),
              [](const QPair<QString, QJsonArray> &a, const QPair<QString, QJsonArray> &b) { return a.first < b.first; });
    QJsonObject membership;
    for (const auto &member : qAsConst(members))
        membership.insert(member.first, member.second);
    Q_EMIT groupsChanged(groups, membership);
}

void TelegramConnection::scheduleGroups()
{
    // Before sign-in the first publication shows everything at once, and after a
    // session ends nothing may reach the windows any more.
    if (!signedIn)
        return;
    groupsTimer->start();
}

void TelegramConnection::loadFolders()
{
    if (!client)
        return;
    if (folders.isEmpty()) {
        folderDetails.clear();
        publishGroups();
        return;
    }
    const auto batch = std::make_shared<FolderBatch>();
    batch->pending = folders.size();
    for (const QJsonValue &value : qAsConst(folders)) {
        const int folderId = value.toObject().value(QLatin1String("id")).toInt();
        sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("getChatFolder")},
                                {QStringLiteral("chat_folder_id"), folderId}},
                    [this, batch, folderId](const QJsonObject &answer) {
                        if (!isTdError(answer))
                            batch->details.insert(folderId, answer);
                        if (--batch->pending == 0) {
                            folderDetails = batch->details;
                            publishGroups();
                        }
                    });
    }
}

void TelegramConnection::updateGroupChat(qint64 chatId, bool wasShown)
{
    if (!signedIn)
        return;
    const GroupChat record = groupChats.value(chatId);
    const bool shownNow = recordShown(record, showArchived);
    const QString text = chatIdText(chatId);
    if (shownNow) {
        showGroupChat(chatId, record);
    } else if (wasShown) {
        Q_EMIT remStateUser(text, 0);
    }
    if (wasShown != shownNow)
        scheduleGroups();
}

void TelegramConnection::showGroupChat(qint64 chatId, const GroupChat &record)
{
    const QString text = chatIdText(chatId);
    Q_EMIT groupChat(text, record.title);
    Q_EMIT channelChat(text, record.isChannel);
    Q_EMIT chatReadOnly(text, !canSend(chatId));
}

void TelegramConnection::showOtherChat(qint64 chatId)
{
    const QString text = chatIdText(chatId);
    Q_EMIT groupChat(text, privateChatTitle(chatId));
    Q_EMIT chatReadOnly(text, isDeletedUser(chatId));
}

void TelegramConnection::updateOtherChat(qint64 chatId, bool wasShown)
{
    if (!signedIn)
        return;
    const bool shownNow = isOtherChat(chatId);
    const QString text = chatIdText(chatId);
    if (shownNow) {
        showOtherChat(chatId);
    } else if (wasShown) {
        Q_EMIT remStateUser(text, 0);
    }
    if (wasShown != shownNow)
        scheduleGroups();
}

void TelegramConnection::publishCanSend(qint64 chatId)
{
    if (!signedIn)
        return;
    const auto record = groupChats.constFind(chatId);
    if (record != groupChats.cend() && recordShown(*record, showArchived))
        Q_EMIT chatReadOnly(chatIdText(chatId), !canSend(chatId));
}

void TelegramConnection::setUnread(qint64 chatId, int count)
{
    if (chatId == myId)
        return;
    const bool group = groupChats.contains(chatId);
    if (chatId <= 0 && !group)
        return;
    const int stored = unreadCounts.value(chatId);
    if ((group || isOtherChat(chatId)) && signedIn && count != stored)
        Q_EMIT groupChatUnread(chatIdText(chatId), count < 0 ? 0u : uint(count));
    if (unreadCounted(groupChats, otherChats, chatId))
        adjustUnreadSummary(chatId, stored, count > 0 ? count : 0);
    if (count > 0)
        unreadCounts.insert(chatId, count);
    else
        unreadCounts.remove(chatId);
    publishUnread();
}

void TelegramConnection::adjustUnreadSummary(qint64 chatId, int before, int after)
{
    if (!unreadSummaryValid || before == after)
        return;
    unreadSummaryTotal += after - before;
    if (after > 0) {
        const qint64 last = lastMessageIds.value(chatId);
        if (unreadSummaryChat == 0 || last > unreadSummaryMessage
            || (last == unreadSummaryMessage && chatId < unreadSummaryChat)) {
            unreadSummaryChat = chatId;
            unreadSummaryMessage = last;
        }
    } else if (chatId == unreadSummaryChat) {
        // The newest counted chat left: only a count finds the next one.
        unreadSummaryValid = false;
    }
}

void TelegramConnection::recountUnread(qint64 chatId, bool countedBefore)
{
    const int stored = unreadCounts.value(chatId);
    adjustUnreadSummary(chatId, countedBefore ? stored : 0, unreadCounted(groupChats, otherChats, chatId) ? stored : 0);
}

void TelegramConnection::publishUnread()
{
    if (!signedIn)
        return;
    // The summary holds while only setUnread changed the counts since it was taken and
    // no newest message id moved (any write to that table unshares it from our copy).
    if (!unreadSummaryValid || !lastMessageIds.isSharedWith(unreadSummaryIds)) {
        qint64 total = 0;
        qint64 newest = 0;
        qint64 newestMessage = 0;
        for (auto it = unreadCounts.cbegin(); it != unreadCounts.cend(); ++it) {
            const qint64 chatId = it.key();
            if (!unreadCounted(groupChats, otherChats, chatId))
                continue;
            total += it.value();
            const qint64 last = lastMessageIds.value(chatId);
            // The greatest last message id; between equals the smaller chat id, so the
            // same chat is named on every run.
            if (newest == 0 || last > newestMessage || (last == newestMessage && chatId < newest)) {
                newest = chatId;
                newestMessage = last;
            }
        }
        unreadSummaryTotal = total;
        unreadSummaryChat = newest;
        unreadSummaryMessage = newestMessage;
        unreadSummaryIds = lastMessageIds;
        unreadSummaryValid = true;
    }
    const int total = int(unreadSummaryTotal);
    const QString text = unreadSummaryChat != 0 ? chatIdText(unreadSummaryChat) : QString();
    if (total == lastUnreadTotal && text == lastUnreadChat)
        return;
    lastUnreadTotal = total;
    lastUnreadChat = text;
    QString name;
    if (unreadSummaryChat != 0) {
        const auto group = groupChats.constFind(unreadSummaryChat);
        name = group != groupChats.cend() ? group->title : userName(unreadSummaryChat);
    }
    Q_EMIT unreadChanged(uint(total), text, name);
}

void TelegramConnection::setShowArchived(bool on)
{
    if (on == showArchived)
        return;
    showArchived = on;
    if (!signedIn)
        return;
    for (const qint64 id : ascendingIds(groupChats)) {
        if (!recordArchived(groupChats.value(id)))
            continue;
        if (on) {
            updateGroupChat(id, false);
            Q_EMIT groupChatUnread(chatIdText(id), uint(unreadCounts.value(id)));
        } else {
            Q_EMIT remStateUser(chatIdText(id), 0);
        }
    }
    for (const qint64 id : ascendingIds(otherChats)) {
        if (!recordArchived(otherChats.value(id)) || contacts.contains(id) || id == myId)
            continue;
        if (on) {
            updateOtherChat(id, false);
            Q_EMIT groupChatUnread(chatIdText(id), uint(unreadCounts.value(id)));
        } else {
            Q_EMIT remStateUser(chatIdText(id), 0);
        }
    }
    publishGroups();
}

void TelegramConnection::setStatus(int status)
{
    ownStatus = status == 2 || status == 3 ? 3 : 0;
    autoAway = false;
    if (client)
        sendRequest(onlineOptionRequest(ownStatus == 0));
    Q_EMIT statusChanged(ownStatus);
}

void TelegramConnection::setAway(bool away)
{
    if (!client || !signedIn || ownStatus != 0 || away == autoAway)
        return;
    autoAway = away;
    sendRequest(onlineOptionRequest(!away));
    Q_EMIT statusChanged(away ? 1 : 0);
}

// ---------------------------------------------------------------------------------------
// Contacts loading after sign-in

void TelegramConnection::loadContacts()
{
    sendRequest(typedObject(QStringLiteral("getMe")), [this](const QJsonObject &me) {
        if (isTdError(me)) {
            failLogin(tr("Could not sign in:\n%1").arg(errorText(me)));
            return;
        }
        myId = jsonId(me.value(QLatin1String("id")));
        users.insert(myId, me);
        publicName = userName(myId);
        Q_EMIT newPublicName(publicName);
        sendRequest(typedObject(QStringLiteral("getContacts")), [this](const QJsonObject &answer) {
            if (isTdError(answer)) {
                failLogin(tr("Could not load your contacts:\n%1").arg(errorText(answer)));
                return;
            }
            const QJsonArray ids = answer.value(QLatin1String("user_ids")).toArray();
            for (const QJsonValue &value : ids)
                contacts.insert(jsonId(value));
            if (contacts.isEmpty()) {
                publishContacts();
                return;
            }
            // Answers still to come, shared by the callbacks of this round.
            const auto pending = std::make_shared<int>(int(contacts.size()));
            for (const qint64 id : ascendingIds(contacts)) {
                sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("getUser")},
                                        {QStringLiteral("user_id"), id}},
                            [this, id, pending](const QJsonObject &user) {
                                if (!isTdError(user))
                                    users.insert(id, user);
                                if (--*pending == 0)
                                    publishContacts();
                            });
            }
        });
    });
}

void TelegramConnection::publishContacts()
{
    for (const qint64 id : ascendingIds(contacts))
        showContact(id);
    for (const qint64 id : ascendingIds(groupChats)) {
        const GroupChat record = groupChats.value(id);
        if (!recordShown(record, showArchived))
            continue;
        showGroupChat(id, record);
        Q_EMIT groupChatUnread(chatIdText(id), uint(unreadCounts.value(id)));
    }
    for (const qint64 id : ascendingIds(otherChats)) {
        if (!isOtherChat(id))
            continue;
        showOtherChat(id);
        Q_EMIT groupChatUnread(chatIdText(id), uint(unreadCounts.value(id)));
    }
    publishGroups();
    signedIn = true;
    Settings::setGroup(QStringLiteral("Settings"));
    setStatus(Settings::readEntry(QStringLiteral("SignInStatus"), QStringLiteral("online")) == QLatin1String("hidden")
                  ? 3
                  : 0);
    Q_EMIT connected(true);
    publishUnread();
    loadChats(QStringLiteral("chatListMain"), 0);
    loadChats(QStringLiteral("chatListArchive"), 0);
    loadBlocked(0);
    loadFolders();
}

void TelegramConnection::loadChats(const QString &listType, int pass)
{
    if (pass >= 10 || !client)
        return;
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("loadChats")},
                            {QStringLiteral("chat_list"), typedObject(listType)},
                            {QStringLiteral("limit"), 100}},
                [this, listType, pass](const QJsonObject &answer) {
                    if (!isTdError(answer))
                        loadChats(listType, pass + 1);
                });
}

void TelegramConnection::loadBlocked(int offset)
{
    if (!client)
        return;
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("getBlockedMessageSenders")},
                            {QStringLiteral("block_list"), typedObject(QStringLiteral("blockListMain"))},
                            {QStringLiteral("offset"), offset},
                            {QStringLiteral("limit"), 100}},
                [this, offset](const QJsonObject &answer) {
                    if (isTdError(answer))
                        return;
                    const QJsonArray senders = answer.value(QLatin1String("senders")).toArray();
                    for (const QJsonValue &value : senders) {
                        const QJsonObject sender = value.toObject();
                        if (typeOf(sender) != QLatin1String("messageSenderUser"))
                            continue;
                        const qint64 id = jsonId(sender.value(QLatin1String("user_id")));
                        if (contacts.contains(id))
                            Q_EMIT addStateUser(chatIdText(id), QString(), 2);
                    }
                    const int count = int(senders.size());
                    if (count > 0 && offset + count < answer.value(QLatin1String("total_count")).toInt())
                        loadBlocked(offset + count);
                });
}

// ---------------------------------------------------------------------------------------
// Message text and media conversion

namespace {

// " " + the caption's text, or nothing when the content has no caption.
QString captionSuffix(const QJsonObject &content)
{
    const QString caption = content.value(QLatin1String("caption")).toObject().value(QLatin1String("text")).toString();
    return caption.isEmpty() ? QString() : QLatin1Char(' ') + caption;
}

// The file's id under idKey, and its local path under pathKey once it is downloaded.
void fileFields(QJsonObject &descriptor, const QString &idKey, const QString &pathKey, const QJsonObject &file)
{
    descriptor.insert(idKey, file.value(QLatin1String("id")).toInt());
    const QJsonObject local = file.value(QLatin1String("local")).toObject();
    if (local.value(QLatin1String("is_downloading_completed")).toBool())
        descriptor.insert(pathKey, local.value(QLatin1String("path")).toString());
}

// A thumbnail in a format that can be drawn as a still picture.
bool isDisplayableThumbnail(const QJsonObject &thumbnail)
{
    const QString format = typeOf(thumbnail.value(QLatin1String("format")).toObject());
    return format == QLatin1String("thumbnailFormatJpeg") || format == QLatin1String("thumbnailFormatPng")
        || format == QLatin1String("thumbnailFormatWebp");
}

QString miniOf(const QJsonObject &owner)
{
    return owner.value(QLatin1String("minithumbnail")).toObject().value(QLatin1String("data")).toString();
}

}

QString TelegramConnection::messageText(const QJsonObject &content)
{
    const QString type = typeOf(content);
    if (type == QLatin1String("messageText"))
        return CodeBlocks::fromEntities(content.value(QLatin1String("text")).toObject());
    if (type == QLatin1String("messageAnimatedEmoji") || type == QLatin1String("messageDice"))
        return content.value(QLatin1String("emoji")).toString();
    if (type == QLatin1String("messagePoll")) {
        const QJsonValue question = content.value(QLatin1String("poll")).toObject().value(QLatin1String("question"));
        const QString text = question.isObject() ? question.toObject().value(QLatin1String("text")).toString()
                                                 : question.toString();
        return tr("[Poll: %1]").arg(text);
    }
    if (type == QLatin1String("messagePhoto"))
        return tr("[Photo]") + captionSuffix(content);
    if (type == QLatin1String("messageVideo"))
        return tr("[Video]") + captionSuffix(content);
    if (type == QLatin1String("messageAnimation"))
        return tr("[GIF]") + captionSuffix(content);
    if (type == QLatin1String("messageSticker"))
        return tr("[Sticker %1]")
            .arg(content.value(QLatin1String("sticker")).toObject().value(QLatin1String("emoji")).toString());
    if (type == QLatin1String("messageVoiceNote"))
        return tr("[Voice message]");
    if (type == QLatin1String("messageVideoNote"))
        return tr("[Video message]");
    if (type == QLatin1String("messageAudio"))
        return tr("[Audio]") + captionSuffix(content);
    if (type == QLatin1String("messageDocument"))
        return tr("[File: %1]")
                   .arg(content.value(QLatin1String("document")).toObject().value(QLatin1String("file_name")).toString())
            + captionSuffix(content);
    if (type == QLatin1String("messageLocation") || type == QLatin1String("messageVenue"))
        return tr("[Location]");
    if (type == QLatin1String("messageContact"))
        return tr("[Contact]");
    if (type == QLatin1String("messageCall"))
        return tr("[Call]");
    if (type == QLatin1String("messageContactRegistered") || type == QLatin1String("messageScreenshotTaken")
        || type.startsWith(QLatin1String("messageChat")))
        return QString();
    return tr("[Message not supported]");
}

QJsonObject TelegramConnection::mediaOf(const QJsonObject &content)
{
    const QString type = typeOf(content);
    QJsonObject descriptor{
        {QStringLiteral("caption"),
         content.value(QLatin1String("caption")).toObject().value(QLatin1String("text")).toString()}};

    if (type == QLatin1String("messagePhoto")) {
        const QJsonObject photo = content.value(QLatin1String("photo")).toObject();
        const QJsonArray sizes = photo.value(QLatin1String("sizes")).toArray();
        if (sizes.isEmpty())
            return QJsonObject();
        QJsonObject full;
        QJsonObject display;
        int fullWidth = -1;
        int displayWidth = -1;
        for (const QJsonValue &value : sizes) {
            const QJsonObject size = value.toObject();
            const int width = size.value(QLatin1String("width")).toInt();
            const int height = size.value(QLatin1String("height")).toInt();
            if (full.isEmpty() || width > fullWidth) {
                full = size;
                fullWidth = width;
            }
            if (qMax(width, height) > 429 && (display.isEmpty() || width < displayWidth)) {
                display = size;
                displayWidth = width;
            }
        }
        if (display.isEmpty())
            display = full;
        descriptor.insert(QStringLiteral("kind"), QStringLiteral("photo"));
        descriptor.insert(QStringLiteral("width"), display.value(QLatin1String("width")).toInt());
        descriptor.insert(QStringLiteral("height"), display.value(QLatin1String("height")).toInt());
        fileFields(descriptor, QStringLiteral("fileId"), QStringLiteral("path"),
                   display.value(QLatin1String("photo")).toObject());
        fileFields(descriptor, QStringLiteral("fullFileId"), QStringLiteral("fullPath"),
                   full.value(QLatin1String("photo")).toObject());
        descriptor.insert(QStringLiteral("fullWidth"), full.value(QLatin1String("width")).toInt());
        descriptor.insert(QStringLiteral("fullHeight"), full.value(QLatin1String("height")).toInt());
        descriptor.insert(QStringLiteral("mini"), miniOf(photo));
        return descriptor;
    }

    if (type == QLatin1String("messageSticker")) {
        const QJsonObject sticker = content.value(QLatin1String("sticker")).toObject();
        descriptor.insert(QStringLiteral("kind"), QStringLiteral("sticker"));
        descriptor.insert(QStringLiteral("width"), sticker.value(QLatin1String("width")).toInt());
        descriptor.insert(QStringLiteral("height"), sticker.value(QLatin1String("height")).toInt());
        if (typeOf(sticker.value(QLatin1String("format")).toObject()) == QLatin1String("stickerFormatWebp")) {
            fileFields(descriptor, QStringLiteral("fileId"), QStringLiteral("path"),
                       sticker.value(QLatin1String("sticker")).toObject());
            return descriptor;
        }
        const QJsonObject thumbnail = sticker.value(QLatin1String("thumbnail")).toObject();
        if (!isDisplayableThumbnail(thumbnail))
            return QJsonObject();
        fileFields(descriptor, QStringLiteral("fileId"), QStringLiteral("path"),
                   thumbnail.value(QLatin1String("file")).toObject());
        return descriptor;
    }

    if (type == QLatin1String("messageVideo") || type == QLatin1String("messageAnimation")) {
        const bool video = type == QLatin1String("messageVideo");
        const QString key = video ? QStringLiteral("video") : QStringLiteral("animation");
        const QJsonObject media = content.value(key).toObject();
        const QJsonObject thumbnail = media.value(QLatin1String("thumbnail")).toObject();
        if (!isDisplayableThumbnail(thumbnail))
            return QJsonObject();
        descriptor.insert(QStringLiteral("kind"), key);
        descriptor.insert(QStringLiteral("play"), true);
        descriptor.insert(QStringLiteral("width"), media.value(QLatin1String("width")).toInt());
        descriptor.insert(QStringLiteral("height"), media.value(QLatin1String("height")).toInt());
        fileFields(descriptor, QStringLiteral("fileId"), QStringLiteral("path"),
                   thumbnail.value(QLatin1String("file")).toObject());
        fileFields(descriptor, QStringLiteral("fullFileId"), QStringLiteral("fullPath"), media.value(key).toObject());
        descriptor.insert(QStringLiteral("mini"), miniOf(media));
        return descriptor;
    }

    // Nothing to draw: a truly empty descriptor, without even a caption.
    return QJsonObject();
}

QJsonObject TelegramConnection::messageMedia(const QJsonObject &message)
{
    QJsonObject descriptor = mediaOf(message.value(QLatin1String("content")).toObject());
    const qint64 album = jsonId(message.value(QLatin1String("media_album_id")));
    if (!descriptor.isEmpty() && album != 0)
        descriptor.insert(QStringLiteral("album"), QString::number(album));
    return descriptor;
}

QString TelegramConnection::bioText(const QJsonObject &userFullInfo)
{
    const QJsonValue bio = userFullInfo.value(QLatin1String("bio"));
    const QString text = bio.isObject() ? bio.toObject().value(QLatin1String("text")).toString() : bio.toString();
    return text.simplified();
}

QString TelegramConnection::usernameOf(const QJsonObject &user)
{
    return user.value(QLatin1String("usernames"))
        .toObject()
        .value(QLatin1String("active_usernames"))
        .toArray()
        .at(0)
        .toString();
}

QJsonArray TelegramConnection::commandList(const QJsonArray &botCommands, const QHash<qint64, QString> &usernames)
{
    const bool severalBots = botCommands.size() >= 2;
    QJsonArray records;
    for (const QJsonValue &botValue : botCommands) {
        const QJsonObject bot = botValue.toObject();
        const QString username = usernames.value(jsonId(bot.value(QLatin1String("bot_user_id"))));
        for (const QJsonValue &commandValue : bot.value(QLatin1String("commands")).toArray()) {
            const QJsonObject command = commandValue.toObject();
            QString name = QLatin1Char('/') + command.value(QLatin1String("command")).toString();
            if (severalBots && !username.isEmpty())
                name += QLatin1Char('@') + username;
            records.append(QJsonObject{{QStringLiteral("command"), name},
                                       {QStringLiteral("description"),
                                        command.value(QLatin1String("description")).toString()}});
        }
    }
    return records;
}

// ---------------------------------------------------------------------------------------
// Message updates

namespace {

// The greatest message id known for a chat never decreases.
void raiseLastMessageId(QHash<qint64, qint64> &lastIds, qint64 chatId, qint64 messageId)
{
    if (messageId > lastIds.value(chatId, 0))
        lastIds.insert(chatId, messageId);
}

}

void TelegramConnection::onNewMessageUpdate(const QJsonObject &update)
{
    const QJsonObject message = update.value(QLatin1String("message")).toObject();
    raiseLastMessageId(lastMessageIds, jsonId(message.value(QLatin1String("chat_id"))),
                       jsonId(message.value(QLatin1String("id"))));
    if (signedIn)
        onNewMessage(message);
}

void TelegramConnection::onNewMessage(const QJsonObject &message)
{
    const qint64 chatId = jsonId(message.value(QLatin1String("chat_id")));
    const bool group = groupChats.contains(chatId);
    if (!group
        && (chatId <= 0 || chatId == myId
            || typeOf(message.value(QLatin1String("sender_id")).toObject()) != QLatin1String("messageSenderUser")))
        return;
    const QString text = messageText(message.value(QLatin1String("content")).toObject());
    if (text.isEmpty())
        return;
    QString title;
    bool notify = true;
    if (group) {
        const GroupChat &record = groupChats[chatId];
        title = record.title;
        notify = !record.muted && !record.isChannel;
    } else {
        title = userName(chatId);
    }
    const qint64 date = static_cast<qint64>(message.value(QLatin1String("date")).toDouble());
    Q_EMIT newMessage(QString::number(chatId), title, senderName(message), text,
                      message.value(QLatin1String("is_outgoing")).toBool(), jsonId(message.value(QLatin1String("id"))),
                      date, notify, messageMedia(message));
}

QString TelegramConnection::senderName(const QJsonObject &message) const
{
    if (message.value(QLatin1String("is_outgoing")).toBool())
        return publicName;
    const QJsonObject sender = message.value(QLatin1String("sender_id")).toObject();
    if (typeOf(sender) == QLatin1String("messageSenderUser"))
        return userName(jsonId(sender.value(QLatin1String("user_id"))));
    const auto chat = groupChats.constFind(jsonId(sender.value(QLatin1String("chat_id"))));
    if (chat != groupChats.constEnd())
        return chat->title;
    return tr("Anonymous");
}

void TelegramConnection::onChatActionUpdate(const QJsonObject &update)
{
    const qint64 chatId = jsonId(update.value(QLatin1String("chat_id")));
    const qint64 userId = jsonId(update.value(QLatin1String("sender_id")).toObject().value(QLatin1String("user_id")));
    if (userId == 0 || !signedIn || userId == myId)
        return;
    if (!(chatId > 0 && chatId == userId) && !groupChats.contains(chatId))
        return;
    const bool isTyping =
        typeOf(update.value(QLatin1String("action")).toObject()) == QLatin1String("chatActionTyping");
    Q_EMIT typing(QString::number(chatId), userName(userId), isTyping);
}

void TelegramConnection::onMessageContentUpdate(const QJsonObject &update)
{
    if (!signedIn)
        return;
    const qint64 chatId = jsonId(update.value(QLatin1String("chat_id")));
    if (chatId <= 0 && !groupChats.contains(chatId))
        return;
    const QString text = messageText(update.value(QLatin1String("new_content")).toObject());
    if (!text.isEmpty())
        Q_EMIT messageEdited(QString::number(chatId), jsonId(update.value(QLatin1String("message_id"))), text);
}

void TelegramConnection::onDeleteMessagesUpdate(const QJsonObject &update)
{
    if (!signedIn || !update.value(QLatin1String("is_permanent")).toBool()
        || update.value(QLatin1String("from_cache")).toBool())
        return;
    Q_EMIT messagesDeleted(QString::number(jsonId(update.value(QLatin1String("chat_id")))),
                           update.value(QLatin1String("message_ids")).toArray());
}

void TelegramConnection::onMessageSendSucceededUpdate(const QJsonObject &update)
{
    const QJsonObject message = update.value(QLatin1String("message")).toObject();
    const qint64 chatId = jsonId(message.value(QLatin1String("chat_id")));
    const qint64 newId = jsonId(message.value(QLatin1String("id")));
    raiseLastMessageId(lastMessageIds, chatId, newId);
    if (signedIn)
        Q_EMIT messageIdChanged(QString::number(chatId), jsonId(update.value(QLatin1String("old_message_id"))), newId);
}

// TDLib took the message but could not deliver it: told like a refused send.
void TelegramConnection::onMessageSendFailedUpdate(const QJsonObject &update)
{
    if (!signedIn)
        return;
    const QJsonObject message = update.value(QLatin1String("message")).toObject();
    QJsonObject error = update.value(QLatin1String("error")).toObject();
    if (error.isEmpty()) {
        // Older TDLib versions sent the error as two fields.
        error = QJsonObject{{QStringLiteral("@type"), QStringLiteral("error")},
                            {QStringLiteral("code"), update.value(QLatin1String("error_code")).toInt()},
                            {QStringLiteral("message"), update.value(QLatin1String("error_message")).toString()}};
    }
    Q_EMIT messageFailed(QString::number(jsonId(message.value(QLatin1String("chat_id")))), errorText(error));
}

void TelegramConnection::onChatLastMessageUpdate(const QJsonObject &update)
{
    const qint64 lastId = jsonId(update.value(QLatin1String("last_message")).toObject().value(QLatin1String("id")));
    if (lastId != 0)
        raiseLastMessageId(lastMessageIds, jsonId(update.value(QLatin1String("chat_id"))), lastId);
}

void TelegramConnection::onFileUpdate(const QJsonObject &update)
{
    const QJsonObject file = update.value(QLatin1String("file")).toObject();
    const QJsonObject local = file.value(QLatin1String("local")).toObject();
    if (local.value(QLatin1String("is_downloading_completed")).toBool())
        Q_EMIT fileReady(file.value(QLatin1String("id")).toInt(), local.value(QLatin1String("path")).toString());
}

// ---------------------------------------------------------------------------------------
// Messaging and history requests

namespace {

QJsonObject chatRequest(const char *type, qint64 chatId)
{
    return QJsonObject{{QStringLiteral("@type"), QLatin1String(type)}, {QStringLiteral("chat_id"), chatId}};
}

QJsonObject privateChatRequest(qint64 userId)
{
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("createPrivateChat")},
                       {QStringLiteral("user_id"), userId},
                       {QStringLiteral("force"), false}};
}

const int historyPageSize = 20;
const int lastHistoryAttempt = 4;
const int downloadPriority = 16;

// The paging state of one history load, carried from page to page.
struct HistoryRequest
{
    qint64 chatId = 0;
    qint64 fromMessageId = 0;
    QJsonArray gathered; // newest first
    int attempt = 0;
    bool older = false;
};

QJsonArray oldestFirst(const QJsonArray &newestFirst)
{
    QJsonArray result;
    for (qsizetype i = newestFirst.size() - 1; i >= 0; --i)
        result.append(newestFirst.at(i));
    return result;
}

}

void TelegramConnection::chatOpened(QString id)
{
    if (client && signedIn)
        sendRequest(chatRequest("openChat", idFromText(id)));
}

void TelegramConnection::chatClosed(QString id)
{
    if (client && signedIn)
        sendRequest(chatRequest("closeChat", idFromText(id)));
}

void TelegramConnection::sendTyping(QString id, bool isTyping)
{
    if (!client || !signedIn)
        return;
    QJsonObject request = chatRequest("sendChatAction", idFromText(id));
    request.insert(QStringLiteral("action"),
                   QJsonObject{{QStringLiteral("@type"),
                                isTyping ? QStringLiteral("chatActionTyping") : QStringLiteral("chatActionCancel")}});
    sendRequest(request);
}

void TelegramConnection::markRead(QString id)
{
    if (!client || !signedIn)
        return;
    const qint64 chat = idFromText(id);
    const qint64 last = lastMessageIds.value(chat, 0);
    if (last == 0)
        return;
    QJsonObject request = chatRequest("viewMessages", chat);
    request.insert(QStringLiteral("message_ids"), QJsonArray{last});
    request.insert(QStringLiteral("force_read"), true);
    sendRequest(request);
}

void TelegramConnection::downloadFile(int fileId)
{
    if (!client || fileId == 0)
        return;
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("downloadFile")},
                            {QStringLiteral("file_id"), fileId},
                            {QStringLiteral("priority"), downloadPriority},
                            {QStringLiteral("offset"), 0},
                            {QStringLiteral("limit"), 0},
                            {QStringLiteral("synchronous"), false}},
                [this](const QJsonObject &answer) {
                    if (!isTdError(answer))
                        onFileUpdate(QJsonObject{{QStringLiteral("file"), answer}});
                });
}

void TelegramConnection::sendMessage(QString id, QString text)
{
    if (!client || !signedIn)
        return;
    const qint64 chat = idFromText(id);
    // TDLib clears its own copy of the draft with the message.
    drafts.remove(chat);

    auto sendToChat = [this, id, text](qint64 chatId) {
        QJsonObject request = chatRequest("sendMessage", chatId);
        request.insert(QStringLiteral("input_message_content"),
                       QJsonObject{{QStringLiteral("@type"), QStringLiteral("inputMessageText")},
                                   {QStringLiteral("text"), CodeBlocks::toFormattedText(text)},
                                   {QStringLiteral("clear_draft"), true}});
        sendRequest(request, [this, id](const QJsonObject &answer) {
            if (isTdError(answer))
                Q_EMIT messageFailed(id, errorText(answer));
        });
    };

    if (groupChats.contains(chat)) {
        sendToChat(chat);
        return;
    }
    sendRequest(privateChatRequest(chat), [this, id, sendToChat](const QJsonObject &answer) {
        if (isTdError(answer)) {
            Q_EMIT messageFailed(id, errorText(answer));
            return;
        }
        sendToChat(jsonId(answer.value(QLatin1String("id"))));
    });
}

void TelegramConnection::loadHistory(QString id)
{
    if (!client || !signedIn)
        return;
    const qint64 chat = idFromText(id);
    if (groupChats.contains(chat)) {
        fetchHistory(chat, 0, QJsonArray(), 0, false);
        return;
    }
    sendRequest(privateChatRequest(chat), [this](const QJsonObject &answer) {
        if (!isTdError(answer))
            fetchHistory(jsonId(answer.value(QLatin1String("id"))), 0, QJsonArray(), 0, false);
    });
}

void TelegramConnection::loadOlderHistory(QString id, qlonglong fromId)
{
    if (client && signedIn)
        fetchHistory(idFromText(id), fromId, QJsonArray(), 0, true);
}

void TelegramConnection::fetchHistory(qint64 chatId, qint64 fromMessageId, QJsonArray gathered, int attempt,
                                      bool older)
{
    if (!client)
        return;
    HistoryRequest state;
    state.chatId = chatId;
    state.fromMessageId = fromMessageId;
    state.gathered = gathered;
    state.attempt = attempt;
    state.older = older;

    const QJsonObject request{{QStringLiteral("@type"), QStringLiteral("getChatHistory")},
                              {QStringLiteral("chat_id"), chatId},
                              {QStringLiteral("from_message_id"), fromMessageId},
                              {QStringLiteral("offset"), 0},
                              {QStringLiteral("limit"), historyPageSize},
                              {QStringLiteral("only_local"), false}};
    sendRequest(request, [this, state](const QJsonObject &answer) {
        const QString chatText = QString::number(state.chatId);
        auto deliver = [this, &chatText, &state](const QJsonArray &newestFirst) {
            if (state.older)
                Q_EMIT olderHistory(chatText, oldestFirst(newestFirst));
            else
                Q_EMIT history(chatText, oldestFirst(newestFirst));
        };

        if (isTdError(answer)) {
            // The window is not left waiting: what was gathered comes as usual, and
            // the notice that follows tells it that more history may exist.
            deliver(state.gathered);
            Q_EMIT historyFailed(chatText, state.older, errorText(answer));
            return;
        }

        const bool group = groupChats.contains(state.chatId);
        const QJsonArray messages = answer.value(QLatin1String("messages")).toArray();
        QJsonArray gathered = state.gathered;
        qint64 next = state.fromMessageId;
        int read = 0;
        for (const QJsonValue &value : messages) {
            // TDLib may leave holes in the array as null.
            if (!value.isObject())
                continue;
            const QJsonObject message = value.toObject();
            const qint64 messageId = jsonId(message.value(QLatin1String("id")));
            if (messageId == state.fromMessageId)
                continue;
            raiseLastMessageId(lastMessageIds, state.chatId, messageId);
            ++read;
            const bool candidate = group
                || typeOf(message.value(QLatin1String("sender_id")).toObject()) == QLatin1String("messageSenderUser");
            if (candidate) {
                const QString text = messageText(message.value(QLatin1String("content")).toObject());
                if (!text.isEmpty()) {
                    gathered.append(QJsonObject{
                        {QStringLiteral("id"), messageId},
                        {QStringLiteral("nombre"), senderName(message)},
                        {QStringLiteral("texto"), text},
                        {QStringLiteral("saliente"), message.value(QLatin1String("is_outgoing")).toBool()},
                        {QStringLiteral("editado"), message.value(QLatin1String("edit_date")).toInt() > 0},
                        {QStringLiteral("fecha"), message.value(QLatin1String("date")).toDouble()},
                        {QStringLiteral("media"), messageMedia(message)},
                    });
                }
            }
            next = messageId;
        }

        if (!messages.isEmpty() && read > 0 && gathered.size() < historyPageSize
            && state.attempt <= lastHistoryAttempt) {
            fetchHistory(state.chatId, next, gathered, state.attempt + 1, state.older);
            return;
        }
        deliver(gathered);
    });
}

void TelegramConnection::requestDraft(QString id)
{
    const QString text = drafts.value(idFromText(id));
    if (!text.isEmpty())
        Q_EMIT draftChanged(id, text);
}

void TelegramConnection::saveDraft(QString id, QString text)
{
    if (!client || !signedIn)
        return;
    const qint64 chat = idFromText(id);
    if (drafts.value(chat) == text)
        return;
    drafts.insert(chat, text);
    QJsonObject request = chatRequest("setChatDraftMessage", chat);
    if (text.isEmpty()) {
        request.insert(QStringLiteral("draft_message"), QJsonValue(QJsonValue::Null));
    } else {
        request.insert(QStringLiteral("draft_message"),
                       QJsonObject{{QStringLiteral("@type"), QStringLiteral("draftMessage")},
                                   {QStringLiteral("input_message_text"),
                                    QJsonObject{{QStringLiteral("@type"), QStringLiteral("inputMessageText")},
                                                {QStringLiteral("text"),
                                                 QJsonObject{{QStringLiteral("@type"), QStringLiteral("formattedText")},
                                                             {QStringLiteral("text"), text}}}}}});
    }
    sendRequest(request);
}
