#include "telegram/TelegramConnection.h"

#include "telegram/TelegramConnectionPrivate.h"

#include <algorithm>

using namespace TelegramConnectionPrivate;

namespace {

// The text of a TDLib draftMessage: its content when that is a text draft.
QString draftTextOf(const QJsonObject &draftMessage)
{
    const QJsonObject content = draftMessage.value(QLatin1String("content")).toObject();
    if (typeOf(content) != QLatin1String("draftMessageContentText"))
        return QString();
    return content.value(QLatin1String("text")).toObject().value(QLatin1String("text")).toString();
}

// A chat position puts the chat in its list when its order (a 64-bit number that TDLib
// writes as a string) is there and not 0.
bool positionInList(const QJsonObject &position)
{
    const QJsonValue order = position.value(QLatin1String("order"));
    return order.isString() && !order.toString().isEmpty() && order.toString() != QLatin1String("0");
}

bool muteSet(const QJsonObject &notificationSettings)
{
    return notificationSettings.value(QLatin1String("mute_for")).toDouble() > 0;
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
            scheduleGroups();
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
    const bool inList = positionInList(position);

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
    // Archiving moves a chat in or out of the unread total.
    publishUnread();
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
        const bool channel = groupKey == &GroupChat::supergroupId && groupChats.value(chatId).isChannel;
        if (count >= 1 && signedIn)
            Q_EMIT membersChanged(chatIdText(chatId), count, channel);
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
    // A phone's contact sync adds or removes thousands at once: the groups follow
    // once per burst.
    scheduleGroups();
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
        if (!positionInList(position))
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
