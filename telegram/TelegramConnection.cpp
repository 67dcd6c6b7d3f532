#include "TelegramConnection.h"

#include "foundation/ArchiveLock.h"
#include "foundation/Settings.h"
#include "telegram/TelegramConnectionPrivate.h"

#include <QTimer>

using namespace TelegramConnectionPrivate;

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
