#include "TelegramConnection.h"

#include "foundation/ArchiveLock.h"
#include "foundation/Settings.h"
#include "telegram/TelegramConnectionPrivate.h"

#include <QTimer>

#include <limits>

using namespace TelegramConnectionPrivate;

qint64 jsonInteger(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    // A whole number kept as an integer reads back exactly, beyond a double's 53 bits.
    constexpr qint64 notWhole = std::numeric_limits<qint64>::min();
    const qint64 whole = value.toInteger(notWhole);
    if (whole != notWhole)
        return whole;
    // Converting a double that no qint64 holds is undefined; NaN fails both tests.
    const double number = value.toDouble();
    const double limit = 9223372036854775808.0; // 2^63
    return number >= -limit && number < limit ? static_cast<qint64>(number) : 0;
}

qint64 jsonId(const QJsonValue &value)
{
    if (value.isString()) {
        bool ok = false;
        const qint64 id = value.toString().toLongLong(&ok, 10);
        return ok ? id : 0;
    }
    // TDLib writes ids of up to 53 bits as numbers.
    return jsonInteger(value);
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
    // Each handler with the id its update is about, as a path of keys: an update whose
    // id is missing or 0 names nothing and would meet unrelated records.
    struct Route
    {
        Handler handler = nullptr;
        const char *object = nullptr; // the object holding the id; null: the update itself
        const char *id = nullptr;     // null: no id to check
    };
    static const QHash<QString, Route> routes{
        {QStringLiteral("updateAuthorizationState"), {&TelegramConnection::onAuthorizationUpdate}},
        {QStringLiteral("updateUser"), {&TelegramConnection::onUserUpdate, "user", "id"}},
        {QStringLiteral("updateUserStatus"), {&TelegramConnection::onUserStatusUpdate, nullptr, "user_id"}},
        {QStringLiteral("updateNewMessage"), {&TelegramConnection::onNewMessageUpdate, "message", "chat_id"}},
        {QStringLiteral("updateChatFolders"), {&TelegramConnection::onChatFoldersUpdate}},
        {QStringLiteral("updateChatDraftMessage"), {&TelegramConnection::onChatDraftUpdate, nullptr, "chat_id"}},
        {QStringLiteral("updateNewChat"), {&TelegramConnection::onNewChatUpdate, "chat", "id"}},
        {QStringLiteral("updateChatReadInbox"), {&TelegramConnection::onChatReadInboxUpdate, nullptr, "chat_id"}},
        {QStringLiteral("updateChatPosition"), {&TelegramConnection::onChatPositionUpdate, nullptr, "chat_id"}},
        {QStringLiteral("updateChatTitle"), {&TelegramConnection::onChatTitleUpdate, nullptr, "chat_id"}},
        {QStringLiteral("updateChatNotificationSettings"),
         {&TelegramConnection::onChatNotificationSettingsUpdate, nullptr, "chat_id"}},
        {QStringLiteral("updateUserFullInfo"), {&TelegramConnection::onUserFullInfoUpdate, nullptr, "user_id"}},
        {QStringLiteral("updateChatAction"), {&TelegramConnection::onChatActionUpdate, nullptr, "chat_id"}},
        {QStringLiteral("updateMessageContent"), {&TelegramConnection::onMessageContentUpdate, nullptr, "chat_id"}},
        {QStringLiteral("updateDeleteMessages"), {&TelegramConnection::onDeleteMessagesUpdate, nullptr, "chat_id"}},
        {QStringLiteral("updateMessageSendSucceeded"),
         {&TelegramConnection::onMessageSendSucceededUpdate, "message", "chat_id"}},
        {QStringLiteral("updateMessageSendFailed"),
         {&TelegramConnection::onMessageSendFailedUpdate, "message", "chat_id"}},
        {QStringLiteral("updateChatLastMessage"), {&TelegramConnection::onChatLastMessageUpdate, nullptr, "chat_id"}},
        {QStringLiteral("updateFile"), {&TelegramConnection::onFileUpdate, "file", "id"}},
        {QStringLiteral("updateSupergroup"), {&TelegramConnection::onSupergroupUpdate, "supergroup", "id"}},
        {QStringLiteral("updateBasicGroup"), {&TelegramConnection::onBasicGroupUpdate, "basic_group", "id"}},
        {QStringLiteral("updateChatPermissions"), {&TelegramConnection::onChatPermissionsUpdate, nullptr, "chat_id"}},
        {QStringLiteral("updateChatOnlineMemberCount"),
         {&TelegramConnection::onChatOnlineMemberCountUpdate, nullptr, "chat_id"}},
    };
    const QString type = typeOf(update);
    const Route route = routes.value(type);
    if (!route.handler)
        return;
    if (route.id) {
        const QJsonObject holder =
            route.object ? update.value(QLatin1String(route.object)).toObject() : update;
        if (jsonId(holder.value(QLatin1String(route.id))) == 0) {
            qDebug("TelegramConnection: %s sin id; ignorado", qPrintable(type));
            return;
        }
    }
    (this->*route.handler)(update);
}

QString TelegramConnection::myFirstName() const
{
    return users.value(myId).value(QLatin1String("first_name")).toString();
}

QString TelegramConnection::myLastName() const
{
    return users.value(myId).value(QLatin1String("last_name")).toString();
}
