#include "TelegramConnection.h"

#include "foundation/ArchiveLock.h"
#include "foundation/Settings.h"
#include "foundation/UserPaths.h"
#include "telegram/Prompter.h"
#include "telegram/TelegramConfig.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QSysInfo>
#include <QTimer>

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
    if (client) {
        TdClient *old = client;
        client = nullptr;
        old->abandon();
        disconnect(old, nullptr, this, nullptr);
        old->logOutOnDestroy = !Settings::rememberSession();
        endNow(old);
    }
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

void TelegramConnection::destroyClient()
{
    if (!client)
        return;
    TdClient *old = client;
    client = nullptr;
    // Abandoned first: none of its callbacks or updates may act from here on, not even
    // those already queued for it.
    old->abandon();
    disconnect(old, nullptr, this, nullptr);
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
    if (client) {
        TdClient *old = client;
        client = nullptr;
        old->abandon();
        disconnect(old, nullptr, this, nullptr);
        old->logOutOnDestroy = !Settings::rememberSession();
        endNow(old);
    }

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

    client = new TdClient(this);
    connect(client, &TdClient::update, this, &TelegramConnection::onUpdate);
}

void TelegramConnection::closeSession()
{
    destroyClient();
    closeQr();
    closing = true;
    signedIn = false;
    groupsTimer->stop();
    Q_EMIT connected(false);
}

void TelegramConnection::failLogin(const QString &message)
{
    destroyClient();
    closeQr();
    closing = true;
    signedIn = false;
    groupsTimer->stop();
    Prompter::current()->warning(boxTitle, message);
    Q_EMIT connected(false);
}

void TelegramConnection::cancelLogin()
{
    destroyClient();
    closeQr();
    closing = true;
    signedIn = false;
    groupsTimer->stop();
    Q_EMIT connected(false);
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
        QTimer::singleShot(0, this, [this, state] { askCode(state); });
    } else if (type == QLatin1String("authorizationStateWaitPassword")) {
        QTimer::singleShot(0, this, [this, state] { askPassword(state); });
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
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("checkAuthenticationCode")},
                            {QStringLiteral("code"), code}},
                [this, state](const QJsonObject &answer) {
                    if (!isTdError(answer))
                        return;
                    if (answer.value(QLatin1String("message")).toString() == QLatin1String("PHONE_CODE_INVALID")) {
                        Prompter::current()->warning(boxTitle, tr("The code is not correct. Try again."));
                        askCode(state);
                    } else {
                        failLogin(tr("Could not sign in:\n%1").arg(errorText(answer)));
                    }
                });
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
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("checkAuthenticationPassword")},
                            {QStringLiteral("password"), password}},
                [this, state](const QJsonObject &answer) {
                    if (!isTdError(answer))
                        return;
                    if (answer.value(QLatin1String("message")).toString() == QLatin1String("PASSWORD_HASH_INVALID")) {
                        Prompter::current()->warning(boxTitle, tr("The password is not correct. Try again."));
                        askPassword(state);
                    } else {
                        failLogin(tr("Could not sign in:\n%1").arg(errorText(answer)));
                    }
                });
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
// Filled in with the chat model, publishing, messaging, management and QR sign-in.

void TelegramConnection::showQr(const QString &) {}
void TelegramConnection::finishQrLogin() {}
void TelegramConnection::adoptQrSession(const QString &) {}
void TelegramConnection::loadContacts() {}
void TelegramConnection::publishGroups() {}

void TelegramConnection::onUserUpdate(const QJsonObject &) {}
void TelegramConnection::onUserStatusUpdate(const QJsonObject &) {}
void TelegramConnection::onChatFoldersUpdate(const QJsonObject &) {}
void TelegramConnection::onChatDraftUpdate(const QJsonObject &) {}
void TelegramConnection::onNewChatUpdate(const QJsonObject &) {}
void TelegramConnection::onChatReadInboxUpdate(const QJsonObject &) {}
void TelegramConnection::onChatPositionUpdate(const QJsonObject &) {}
void TelegramConnection::onChatTitleUpdate(const QJsonObject &) {}
void TelegramConnection::onChatNotificationSettingsUpdate(const QJsonObject &) {}
void TelegramConnection::onUserFullInfoUpdate(const QJsonObject &) {}
void TelegramConnection::onSupergroupUpdate(const QJsonObject &) {}
void TelegramConnection::onBasicGroupUpdate(const QJsonObject &) {}
void TelegramConnection::onChatPermissionsUpdate(const QJsonObject &) {}
void TelegramConnection::onChatOnlineMemberCountUpdate(const QJsonObject &) {}
void TelegramConnection::onNewMessageUpdate(const QJsonObject &) {}
void TelegramConnection::onChatActionUpdate(const QJsonObject &) {}
void TelegramConnection::onMessageContentUpdate(const QJsonObject &) {}
void TelegramConnection::onDeleteMessagesUpdate(const QJsonObject &) {}
void TelegramConnection::onMessageSendSucceededUpdate(const QJsonObject &) {}
void TelegramConnection::onChatLastMessageUpdate(const QJsonObject &) {}
void TelegramConnection::onFileUpdate(const QJsonObject &) {}

void TelegramConnection::setStatus(int) {}
void TelegramConnection::setAway(bool) {}
void TelegramConnection::block(QString, QString) {}
void TelegramConnection::unblock(QString, QString) {}
void TelegramConnection::remUser(QString) {}
void TelegramConnection::deleteChat(QString) {}
void TelegramConnection::setShowArchived(bool) {}
void TelegramConnection::leaveChat(QString) {}
void TelegramConnection::sendMessage(QString, QString) {}
void TelegramConnection::loadHistory(QString) {}
void TelegramConnection::loadOlderHistory(QString, qlonglong) {}
void TelegramConnection::requestDraft(QString) {}
void TelegramConnection::requestBio(QString) {}
void TelegramConnection::requestGroupInfo(QString) {}
void TelegramConnection::requestDeleteOptions(QString, qlonglong) {}
void TelegramConnection::deleteMessage(QString, qlonglong, bool) {}
void TelegramConnection::saveDraft(QString, QString) {}
void TelegramConnection::chatOpened(QString) {}
void TelegramConnection::chatClosed(QString) {}
void TelegramConnection::markRead(QString) {}
void TelegramConnection::sendTyping(QString, bool) {}
void TelegramConnection::setName(QString, QString) {}
void TelegramConnection::importContact(QString, QString, QString) {}
void TelegramConnection::downloadFile(int) {}
