/*
 * Builds the chats, groups, folders and statuses of a fake Telegram as TDLib-style JSON and
 * answers the requests that page through them. The builders feed richWorld, while readJson
 * replaces parts of a world from JSON. At run time announce, tell and the loadChats handler share
 * one table of what each client has been told, so loadChats leaves out chats already sent and a
 * group goes out before its first chat. installHandlers empties that table, and announce drops the
 * entry of the client it greets.
 */
#include "FakeChats.h"

#include "FakeRequest.h"
#include "FakeWorld.h"

#include <QSet>

#include <algorithm>

namespace {

QJsonObject typed(const char *type)
{
    return QJsonObject{{QStringLiteral("@type"), QLatin1String(type)}};
}

// Empty when the field is missing or not a string, so an absent object matches no type name.
QString typeOf(const QJsonObject &object)
{
    return object.value(QLatin1String("@type")).toString();
}

QJsonArray idArray(const QList<qint64> &ids)
{
    QJsonArray array;
    for (const qint64 id : ids)
        array.append(id);
    return array;
}

// The fields common to private, basic group and supergroup chats. Permissions and the last message
// are left to the callers, so a private chat carries no permissions field.
QJsonObject chat(qint64 id, const QJsonObject &type, const QString &title, const QJsonArray &positions,
                 int unreadCount)
{
    return QJsonObject{
        {QStringLiteral("@type"), QStringLiteral("chat")},
        {QStringLiteral("id"), id},
        {QStringLiteral("type"), type},
        {QStringLiteral("title"), title},
        {QStringLiteral("positions"), positions},
        {QStringLiteral("unread_count"), unreadCount},
        {QStringLiteral("last_read_inbox_message_id"), 0},
        {QStringLiteral("last_read_outbox_message_id"), 0},
        {QStringLiteral("unread_mention_count"), 0},
        {QStringLiteral("notification_settings"),
         QJsonObject{{QStringLiteral("@type"), QStringLiteral("chatNotificationSettings")},
                     {QStringLiteral("use_default_mute_for"), true},
                     {QStringLiteral("mute_for"), 0}}},
    };
}

// Sending messages, photos and link previews follow the argument; the other three rights are
// fixed.
QJsonObject permissions(bool canSendBasic)
{
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("chatPermissions")},
                       {QStringLiteral("can_send_basic_messages"), canSendBasic},
                       {QStringLiteral("can_send_photos"), canSendBasic},
                       {QStringLiteral("can_add_link_previews"), canSendBasic},
                       {QStringLiteral("can_change_info"), false},
                       {QStringLiteral("can_invite_users"), true},
                       {QStringLiteral("can_pin_messages"), false}};
}

// An incoming text message. Its date grows by one second per thousand of the id: 5000 gives
// 1700000005 and 7000 gives 1700000007, so a higher id is never older.
QJsonObject lastMessage(qint64 chatId, qint64 messageId, qint64 senderId)
{
    return QJsonObject{
        {QStringLiteral("@type"), QStringLiteral("message")},
        {QStringLiteral("id"), messageId},
        {QStringLiteral("chat_id"), chatId},
        {QStringLiteral("sender_id"), QJsonObject{{QStringLiteral("@type"), QStringLiteral("messageSenderUser")},
                                                  {QStringLiteral("user_id"), senderId}}},
        {QStringLiteral("is_outgoing"), false},
        {QStringLiteral("date"), 1700000000 + messageId / 1000},
        {QStringLiteral("content"),
         QJsonObject{{QStringLiteral("@type"), QStringLiteral("messageText")},
                     {QStringLiteral("text"), QJsonObject{{QStringLiteral("@type"), QStringLiteral("formattedText")},
                                                          {QStringLiteral("text"), QStringLiteral("Hello")},
                                                          {QStringLiteral("entities"), QJsonArray()}}}}},
    };
}

// Works on its own copy of the user and replaces the whole status object, so no field of an
// earlier status lingers.
QJsonObject withStatus(QJsonObject user, const QJsonObject &status)
{
    user.insert(QStringLiteral("status"), status);
    return user;
}

// What each client has been told about, so that loadChats pages on and every group
// comes before its first chat.
struct ClientChats
{
    QSet<qint64> chats;
    QSet<qint64> basicGroups;
    QSet<qint64> supergroups;
};

// Used only under the fake's lock, from its handlers.
QHash<int, ClientChats> &told()
{
    // Static, so the table outlives a single request and is shared by every fake in the process.
    static QHash<int, ClientChats> table;
    return table;
}

// Sends a chat to one client, after its group if the client has not heard of that group yet. A
// group the world does not hold is passed over and the chat still goes out. Whether the chat was
// told before is not checked here; loadChats does that when it collects its page.
void tell(FakeRequest &request, const QJsonObject &chatObject)
{
    // Adds an empty record on first contact. When loadChats calls, the record exists already, so
    // nothing is inserted and the handler's own reference into the hash stays good.
    ClientChats &known = told()[request.clientId()];
    const QJsonObject type = chatObject.value(QLatin1String("type")).toObject();
    const FakeWorld &world = request.world();
    // A missing key reads as 0, so a private chat has neither id and goes straight to
    // updateNewChat.
    const qint64 basicGroupId = type.value(QLatin1String("basic_group_id")).toInteger();
    const qint64 supergroupId = type.value(QLatin1String("supergroup_id")).toInteger();
    if (basicGroupId != 0 && world.basicGroups.contains(basicGroupId) && !known.basicGroups.contains(basicGroupId)) {
        known.basicGroups.insert(basicGroupId);
        request.update(QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateBasicGroup")},
                                   {QStringLiteral("basic_group"), world.basicGroups.value(basicGroupId)}});
    }
    if (supergroupId != 0 && world.supergroups.contains(supergroupId) && !known.supergroups.contains(supergroupId)) {
        known.supergroups.insert(supergroupId);
        request.update(QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateSupergroup")},
                                   {QStringLiteral("supergroup"), world.supergroups.value(supergroupId)}});
    }
    const qint64 chatId = chatObject.value(QLatin1String("id")).toInteger();
    known.chats.insert(chatId);
    // The draft last set comes with the chat, as from any other device.
    QJsonObject told = chatObject;
    // From here on told is the local copy of the chat and hides the function of that name. Only a
    // JSON object counts as a draft; otherwise nothing is added to the copy.
    const QJsonValue draft = world.messages.drafts.value(chatId);
    if (draft.isObject())
        told.insert(QStringLiteral("draft_message"), draft);
    request.update(QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateNewChat")}, {QStringLiteral("chat"), told}});
}

// The chat's order in a chat list; 0 when it is not in that list.
qint64 orderIn(const QJsonObject &chatObject, const QString &list)
{
    // The first position whose list type matches decides. Its order is text, and text that is no
    // number gives 0, which counts as not being in the list.
    const QJsonArray positions = chatObject.value(QLatin1String("positions")).toArray();
    for (const QJsonValue &value : positions) {
        const QJsonObject position = value.toObject();
        if (typeOf(position.value(QLatin1String("list")).toObject()) == list)
            return position.value(QLatin1String("order")).toString().toLongLong();
    }
    return 0;
}

}

// The order stays text because orderIn reads it with toString; a JSON number there would come out
// as 0 and hide the chat from loadChats.
QJsonObject FakeChats::position(const QString &list, const QString &order)
{
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("chatPosition")},
                       {QStringLiteral("list"), QJsonObject{{QStringLiteral("@type"), list}}},
                       {QStringLiteral("order"), order},
                       {QStringLiteral("is_pinned"), false}};
}

// The chat shares the id of its user: the private chat with user 1001 is chat 1001.
QJsonObject FakeChats::privateChat(qint64 userId, const QString &title, const QJsonArray &positions, int unreadCount)
{
    return chat(userId,
                QJsonObject{{QStringLiteral("@type"), QStringLiteral("chatTypePrivate")},
                            {QStringLiteral("user_id"), userId}},
                title, positions, unreadCount);
}

// The group id inside the type is what tell uses to find the group it has to send first.
QJsonObject FakeChats::basicGroupChat(qint64 basicGroupId, const QString &title, const QJsonArray &positions,
                                      int unreadCount)
{
    QJsonObject object = chat(basicGroupChatId(basicGroupId),
                              QJsonObject{{QStringLiteral("@type"), QStringLiteral("chatTypeBasicGroup")},
                                          {QStringLiteral("basic_group_id"), basicGroupId}},
                              title, positions, unreadCount);
    object.insert(QStringLiteral("permissions"), permissions(true));
    return object;
}

QJsonObject FakeChats::supergroupChat(qint64 supergroupId, const QString &title, bool isChannel,
                                      const QJsonArray &positions, int unreadCount)
{
    QJsonObject object = chat(supergroupChatId(supergroupId),
                              QJsonObject{{QStringLiteral("@type"), QStringLiteral("chatTypeSupergroup")},
                                          {QStringLiteral("supergroup_id"), supergroupId},
                                          {QStringLiteral("is_channel"), isChannel}},
                              title, positions, unreadCount);
    // TDLib gives channels the permissions of a chat nobody may write to.
    object.insert(QStringLiteral("permissions"), permissions(!isChannel));
    return object;
}

// Negated, so that group 2001 has chat -2001 and does not collide with the private chat of a user
// 2001.
qint64 FakeChats::basicGroupChatId(qint64 basicGroupId)
{
    return -basicGroupId;
}

// Moves supergroups far below the basic groups: 3001 becomes -1000000003001. With positive ids for
// users and small negative ones for basic groups, the three kinds stay apart as long as basic
// group ids are below 1000000000000.
qint64 FakeChats::supergroupChatId(qint64 supergroupId)
{
    return -1000000000000LL - supergroupId;
}

// Adds the fields that go with the given type. A type not named here, such as
// chatMemberStatusLeft, comes back with its @type alone.
QJsonObject FakeChats::memberStatus(const QString &type)
{
    QJsonObject status{{QStringLiteral("@type"), type}};
    if (type == QLatin1String("chatMemberStatusCreator")) {
        status.insert(QStringLiteral("is_anonymous"), false);
        status.insert(QStringLiteral("is_member"), true);
    } else if (type == QLatin1String("chatMemberStatusAdministrator")) {
        status.insert(QStringLiteral("can_be_edited"), false);
        status.insert(QStringLiteral("rights"),
                      QJsonObject{{QStringLiteral("@type"), QStringLiteral("chatAdministratorRights")},
                                  {QStringLiteral("can_manage_chat"), true},
                                  {QStringLiteral("can_post_messages"), true},
                                  {QStringLiteral("can_edit_messages"), true},
                                  {QStringLiteral("can_delete_messages"), true}});
    } else if (type == QLatin1String("chatMemberStatusRestricted")) {
        // A restricted member still belongs to the group but may send neither messages nor photos.
        status.insert(QStringLiteral("is_member"), true);
        status.insert(QStringLiteral("restricted_until_date"), 0);
        status.insert(QStringLiteral("permissions"), permissions(false));
    } else if (type == QLatin1String("chatMemberStatusMember")) {
        status.insert(QStringLiteral("member_until_date"), 0);
    } else if (type == QLatin1String("chatMemberStatusBanned")) {
        status.insert(QStringLiteral("banned_until_date"), 0);
    }
    return status;
}

// Active and not upgraded whatever the status: group 2002 of richWorld has been left, yet it still
// counts as active.
QJsonObject FakeChats::basicGroup(qint64 id, int memberCount, const QJsonObject &status)
{
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("basicGroup")},
                       {QStringLiteral("id"), id},
                       {QStringLiteral("member_count"), memberCount},
                       {QStringLiteral("status"), status},
                       {QStringLiteral("is_active"), true},
                       {QStringLiteral("upgraded_to_supergroup_id"), 0}};
}

// The flag isChannel should match the one given to supergroupChat for the same id, since the group
// and its chat are built apart.
QJsonObject FakeChats::supergroup(qint64 id, int memberCount, bool isChannel, const QJsonObject &status)
{
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("supergroup")},
                       {QStringLiteral("id"), id},
                       {QStringLiteral("date"), 1600000000},
                       {QStringLiteral("status"), status},
                       {QStringLiteral("member_count"), memberCount},
                       {QStringLiteral("is_channel"), isChannel},
                       {QStringLiteral("is_broadcast_group"), false},
                       {QStringLiteral("is_forum"), false},
                       {QStringLiteral("sign_messages"), false},
                       {QStringLiteral("join_to_send_messages"), false}};
}

// Chats enter through the id lists and, if asked for, the contacts rule; the other rules are off.
// This is the full form that getChatFolder returns, while folderInfo makes the short one for
// updateChatFolders.
QJsonObject FakeChats::folder(const QString &name, const QList<qint64> &included, const QList<qint64> &excluded,
                              const QList<qint64> &pinned, bool includeContacts)
{
    return QJsonObject{
        {QStringLiteral("@type"), QStringLiteral("chatFolder")},
        {QStringLiteral("name"),
         QJsonObject{{QStringLiteral("@type"), QStringLiteral("chatFolderName")},
                     {QStringLiteral("text"), QJsonObject{{QStringLiteral("@type"), QStringLiteral("formattedText")},
                                                          {QStringLiteral("text"), name},
                                                          {QStringLiteral("entities"), QJsonArray()}}},
                     {QStringLiteral("animate_custom_emoji"), false}}},
        {QStringLiteral("icon"), QJsonObject{{QStringLiteral("@type"), QStringLiteral("chatFolderIcon")},
                                             {QStringLiteral("name"), QStringLiteral("Custom")}}},
        {QStringLiteral("color_id"), -1},
        {QStringLiteral("is_shareable"), false},
        {QStringLiteral("pinned_chat_ids"), idArray(pinned)},
        {QStringLiteral("included_chat_ids"), idArray(included)},
        {QStringLiteral("excluded_chat_ids"), idArray(excluded)},
        {QStringLiteral("exclude_muted"), false},
        {QStringLiteral("exclude_read"), false},
        {QStringLiteral("exclude_archived"), false},
        {QStringLiteral("include_contacts"), includeContacts},
        {QStringLiteral("include_non_contacts"), false},
        {QStringLiteral("include_bots"), false},
        {QStringLiteral("include_groups"), false},
        {QStringLiteral("include_channels"), false},
    };
}

// Name and icon come from the folder, so the announced list agrees with getChatFolder. If a folder
// read from JSON lacks one of them, the info lacks that key too, because QJsonObject does not
// store an undefined value.
QJsonObject FakeChats::folderInfo(int id, const QJsonObject &folder)
{
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("chatFolderInfo")},
                       {QStringLiteral("id"), id},
                       {QStringLiteral("name"), folder.value(QLatin1String("name"))},
                       {QStringLiteral("icon"), folder.value(QLatin1String("icon"))},
                       {QStringLiteral("color_id"), -1},
                       {QStringLiteral("is_shareable"), false},
                       {QStringLiteral("has_my_invite_links"), false}};
}

// Online, offline and recent statuses each get one extra field; others, such as userStatusLastWeek
// and userStatusEmpty, get none. The time wasOnline matters for userStatusOffline alone.
QJsonObject FakeChats::statusUpdate(qint64 userId, const QString &statusType, qint64 wasOnline)
{
    QJsonObject status{{QStringLiteral("@type"), statusType}};
    if (statusType == QLatin1String("userStatusOnline"))
        status.insert(QStringLiteral("expires"), 1700000300);
    else if (statusType == QLatin1String("userStatusOffline"))
        status.insert(QStringLiteral("was_online"), wasOnline);
    else if (statusType == QLatin1String("userStatusRecently"))
        status.insert(QStringLiteral("by_my_privacy_settings"), false);
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateUserStatus")},
                       {QStringLiteral("user_id"), userId},
                       {QStringLiteral("status"), status}};
}

// Leaves the given number of messages unread and the ones before them read, first in the world and
// then by an update to the client, so a request made after the update finds the same numbers. The
// count must not be negative, or the index computed below would lie past the end of the history.
void FakeChats::readInbox(FakeTelegram &fake, int clientId, qint64 chatId, int unread)
{
    // A copy; the changes below count only once setWorld hands it back.
    FakeWorld world = fake.world();
    const QList<QJsonObject> history = world.messages.histories.value(chatId);
    // Index of the newest read message, with the history taken as oldest first. Five messages with
    // two unread give 5 - 1 - 2 = 2, the third message. With all five unread, or with an empty
    // history, the index is negative and the last read id becomes 0.
    const qsizetype read = history.size() - 1 - unread;
    // The way through QVariant also reads an id written as a string, for which toInteger would
    // give 0.
    const qint64 lastRead = read >= 0 ? history.at(read).value(QLatin1String("id")).toVariant().toLongLong() : 0;
    for (QJsonObject &chat : world.chats) {
        if (chat.value(QLatin1String("id")).toVariant().toLongLong() != chatId)
            continue;
        chat.insert(QStringLiteral("unread_count"), unread);
        chat.insert(QStringLiteral("last_read_inbox_message_id"), lastRead);
    }
    // For a chat id the world does not hold, the chats are handed back unchanged, yet the update
    // is still sent.
    fake.setWorld(world);
    fake.push(clientId, QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateChatReadInbox")},
                                    {QStringLiteral("chat_id"), chatId},
                                    {QStringLiteral("last_read_inbox_message_id"), lastRead},
                                    {QStringLiteral("unread_count"), unread}});
}

// Replaces the users, contacts, blocked ids, chats and folders of the default world and adds
// groups to it. Each group chat needs an entry of the same id in basicGroups or supergroups, or
// tell would send the chat without its group.
FakeWorld FakeChats::richWorld()
{
    FakeWorld world = FakeWorld::defaultWorld();
    // Takes only the status part of the update, so the users here have the same status fields as
    // those in later updates.
    auto status = [](qint64 id, const char *type) {
        return statusUpdate(id, QLatin1String(type)).value(QLatin1String("status")).toObject();
    };
    auto addUser = [&](qint64 id, const char *first, const char *last, const char *phone, const char *statusType,
                       bool contact) {
        // Whatever status FakeWorld::user puts in, withStatus has the last word.
        world.users.insert(id, withStatus(FakeWorld::user(id, QLatin1String(first), QLatin1String(last),
                                                          QLatin1String(phone), QLatin1String(statusType), contact),
                                          status(id, statusType)));
    };
    world.users.clear();
    addUser(1000, "Ada", "Test", "15550100", "userStatusOnline", false);
    // Contacts.
    addUser(1001, "Ben", "Example", "15550101", "userStatusOnline", true);
    addUser(1002, "Cleo", "Sample", "15550102", "userStatusOffline", true);
    addUser(1004, "Eve", "Recent", "15550104", "userStatusRecently", true);
    // This contact and the next have no chat below; one lacks a last name, the other has nothing
    // but a phone number.
    addUser(1005, "Finn", "", "15550105", "userStatusLastWeek", true);
    addUser(1006, "", "", "15550106", "userStatusOffline", true);
    // Others.
    addUser(1003, "Dev", "Other", "", "userStatusOffline", false);
    addUser(1007, "Hana", "Archive", "", "userStatusRecently", false);
    addUser(1008, "", "", "", "userStatusEmpty", false);
    // This is a copy, so the changed user has to be inserted again to take the place of the first.
    QJsonObject deleted = world.users.value(1008);
    deleted.insert(QStringLiteral("type"), typed("userTypeDeleted"));
    world.users.insert(1008, deleted);
    addUser(1009, "Helper", "Bot", "", "userStatusEmpty", false);
    QJsonObject bot = world.users.value(1009);
    bot.insert(QStringLiteral("type"), typed("userTypeBot"));
    world.users.insert(1009, bot);
    addUser(1010, "Ivan", "Spam", "", "userStatusOffline", false);
    // The same ids that were added with contact set to true; the two have to be kept in step.
    world.contacts = {1001, 1002, 1004, 1005, 1006};
    // One of the two is a contact and the other is not, and neither has a chat.
    world.blocked = {1005, 1010};

    const QString main = QStringLiteral("chatListMain");
    const QString archive = QStringLiteral("chatListArchive");
    // Gives a single position, so each chat below is either in the main list or in the archive.
    auto in = [](const QString &list, const char *order) { return QJsonArray{position(list, QLatin1String(order))}; };

    QJsonObject ben = privateChat(1001, QStringLiteral("Ben Example"), in(main, "900"), 2);
    ben.insert(QStringLiteral("last_message"), lastMessage(1001, 5000, 1001));
    QJsonObject dev = privateChat(1003, QStringLiteral("Dev Other"), in(main, "800"), 3);
    dev.insert(QStringLiteral("last_message"), lastMessage(1003, 7000, 1003));
    QJsonObject family = basicGroupChat(2001, QStringLiteral("Family"), in(main, "700"), 4);
    family.insert(QStringLiteral("last_message"), lastMessage(-2001, 6000, 1001));
    QJsonObject weekend = supergroupChat(3001, QStringLiteral("Weekend plans"), false, in(main, "650"), 7);
    // Replaces the default settings that chat() put in, which makes this the one chat here with a
    // mute value of its own.
    weekend.insert(QStringLiteral("notification_settings"),
                   QJsonObject{{QStringLiteral("@type"), QStringLiteral("chatNotificationSettings")},
                               {QStringLiteral("use_default_mute_for"), false},
                               {QStringLiteral("mute_for"), 536870911}});
    weekend.insert(QStringLiteral("last_message"), lastMessage(supergroupChatId(3001), 9000, 1002));

    // The listing does not follow the order values, so loadChats has to sort. A first page of
    // three from the main list is Ben Example, Dev Other and Family, although Cleo Sample stands
    // second here.
    world.chats = {
        ben,
        privateChat(1002, QStringLiteral("Cleo Sample"), in(main, "600")),
        privateChat(1004, QStringLiteral("Eve Recent"), in(archive, "100")),
        dev,
        privateChat(1007, QStringLiteral("Hana Archive"), in(archive, "300"), 2),
        privateChat(1008, QString(), in(main, "500")),
        privateChat(1009, QStringLiteral("Helper Bot"), in(main, "400")),
        family,
        basicGroupChat(2002, QStringLiteral("Old class"), in(main, "350")),
        weekend,
        supergroupChat(3002, QStringLiteral("Daily News"), true, in(main, "550"), 10),
        supergroupChat(3003, QStringLiteral("My Channel"), true, in(main, "540")),
        supergroupChat(3004, QStringLiteral("Archived News"), true, in(archive, "200"), 5),
        supergroupChat(3005, QStringLiteral("Quiet corner"), false, in(main, "530")),
    };
    world.basicGroups.insert(2001, basicGroup(2001, 5, memberStatus(QStringLiteral("chatMemberStatusMember"))));
    // A group that was left but whose chat is still in the main list.
    world.basicGroups.insert(2002, basicGroup(2002, 30, memberStatus(QStringLiteral("chatMemberStatusLeft"))));
    const QJsonObject member = memberStatus(QStringLiteral("chatMemberStatusMember"));
    world.supergroups.insert(3001, supergroup(3001, 250, false, member));
    world.supergroups.insert(3002, supergroup(3002, 12000, true, member));
    // The chat of this channel has no sending permissions, like that of any channel here, so the
    // creator status is what sets it apart from the channels merely followed.
    world.supergroups.insert(3003, supergroup(3003, 40, true, memberStatus(QStringLiteral("chatMemberStatusCreator"))));
    world.supergroups.insert(3004, supergroup(3004, 800, true, member));
    // The reverse case: the chat permits writing, and the restriction sits in the member status
    // alone.
    world.supergroups.insert(3005,
                             supergroup(3005, 90, false, memberStatus(QStringLiteral("chatMemberStatusRestricted"))));

    // Folder 2 lists its chats by id, with 1002 pinned but not repeated among the included ones.
    // Folder 3 takes in the contacts, less 1002 and 1006.
    world.folders = {
        qMakePair(2, folder(QStringLiteral("Work"), {1001, supergroupChatId(3001)}, {}, {1002})),
        qMakePair(3, folder(QStringLiteral("Friends"), {}, {1002, 1006}, {}, true)),
    };
    return world;
}

// Replaces only the parts whose key is present with the right type. An absent key leaves that part
// as it was, while an empty array clears it. The isArray checks make this difference, since
// toArray gives an empty array in both cases.
void FakeChats::readJson(FakeWorld &world, const QJsonObject &json)
{
    // An entry that is not an object becomes an empty one, which the group loops then file under
    // id 0.
    auto objects = [&json](const char *key) {
        QList<QJsonObject> list;
        for (const QJsonValue &value : json.value(QLatin1String(key)).toArray())
            list.append(value.toObject());
        return list;
    };
    if (json.value(QLatin1String("basic_groups")).isArray()) {
        world.basicGroups.clear();
        for (const QJsonObject &group : objects("basic_groups"))
            world.basicGroups.insert(group.value(QLatin1String("id")).toInteger(), group);
    }
    if (json.value(QLatin1String("supergroups")).isArray()) {
        world.supergroups.clear();
        for (const QJsonObject &group : objects("supergroups"))
            world.supergroups.insert(group.value(QLatin1String("id")).toInteger(), group);
    }
    if (json.value(QLatin1String("folders")).isArray()) {
        world.folders.clear();
        // Folders keep the order of the JSON, and a repeated id stays in the list twice;
        // getChatFolder then answers with the first.
        for (const QJsonObject &entry : objects("folders"))
            world.folders.append(qMakePair(entry.value(QLatin1String("id")).toInt(),
                                           entry.value(QLatin1String("folder")).toObject()));
    }
    if (json.value(QLatin1String("blocked")).isArray()) {
        world.blocked.clear();
        // An entry that is not a whole number becomes 0.
        for (const QJsonValue &value : json.value(QLatin1String("blocked")).toArray())
            world.blocked.append(value.toInteger());
    }
    if (json.value(QLatin1String("chats_at_start")).isBool())
        world.chatsAtStart = json.value(QLatin1String("chats_at_start")).toBool();
}

// Sends a client its folders and then, if chatsAtStart is set, all chats in the order of the
// world. Those chats count as told, so a loadChats that follows finds nothing left and answers
// 404.
void FakeChats::announce(FakeRequest &request)
{
    const FakeWorld &world = request.world();
    // Without this, a client starting again under the same id would be taken to know its chats
    // already, and loadChats would hold them back.
    told().remove(request.clientId());
    QJsonArray infos;
    for (const auto &entry : world.folders)
        infos.append(folderInfo(entry.first, entry.second));
    request.update(QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateChatFolders")},
                               {QStringLiteral("chat_folders"), infos},
                               {QStringLiteral("main_chat_list_position"), 0},
                               {QStringLiteral("are_tags_enabled"), false}});
    if (!world.chatsAtStart)
        return;
    for (const QJsonObject &chatObject : world.chats)
        tell(request, chatObject);
}

void FakeChats::installHandlers(QHash<QString, FakeTelegram::Handler> &handlers)
{
    // The table would otherwise carry over from an earlier fake in the same process, where the
    // same client ids may have been used.
    told().clear();

    // Each call sends the next chats of one list. The request has no offset: the chats already
    // told to the client mark how far it has come, and a 404 tells it that the list is finished.
    handlers.insert(QStringLiteral("loadChats"), [](FakeRequest &request) {
        const QString list = typeOf(request.value(QStringLiteral("chat_list")).toObject());
        const int limit = request.value(QStringLiteral("limit")).toInt();
        if (limit <= 0) {
            request.error(400, QStringLiteral("Parameter limit must be positive"));
            return;
        }
        // This refers to the live record, which tell extends, so the page is collected in full
        // before the first chat is sent.
        const ClientChats &known = told()[request.clientId()];
        QList<QPair<qint64, QJsonObject>> page;
        for (const QJsonObject &chatObject : request.world().chats) {
            const qint64 order = orderIn(chatObject, list);
            if (order != 0 && !known.chats.contains(chatObject.value(QLatin1String("id")).toInteger()))
                page.append(qMakePair(order, chatObject));
        }
        if (page.isEmpty()) {
            request.error(404, QStringLiteral("Not Found"));
            return;
        }
        // Highest order first; the sort is stable, so chats of equal order stay as the world lists
        // them.
        std::stable_sort(page.begin(), page.end(),
                         [](const auto &a, const auto &b) { return a.first > b.first; });
        // Chats beyond the limit are not marked as told and come up again in the next call. The
        // eleven main chats of richWorld with a limit of 5 go out as 5, 5 and 1, and the fourth
        // call gets the 404.
        for (int i = 0; i < page.size() && i < limit; ++i)
            tell(request, page.at(i).second);
        request.ok();
    });

    // Gives the whole folder, of which updateChatFolders carried only the short info. A missing
    // chat_folder_id is looked up as 0.
    handlers.insert(QStringLiteral("getChatFolder"), [](FakeRequest &request) {
        const int id = request.value(QStringLiteral("chat_folder_id")).toInt();
        for (const auto &entry : request.world().folders) {
            if (entry.first == id) {
                request.reply(entry.second);
                return;
            }
        }
        request.error(400, QStringLiteral("Chat folder not found"));
    });

    handlers.insert(QStringLiteral("getBlockedMessageSenders"), [](FakeRequest &request) {
        const int offset = request.value(QStringLiteral("offset")).toInt();
        const int limit = request.value(QStringLiteral("limit")).toInt();
        if (offset < 0 || limit <= 0) {
            request.error(400, QStringLiteral("Parameter offset must be non-negative and limit positive"));
            return;
        }
        const bool main = typeOf(request.value(QStringLiteral("block_list")).toObject())
            == QLatin1String("blockListMain");
        // Any other block list is answered as empty, with a total of 0, and not as an error.
        const QList<qint64> blocked = main ? request.world().blocked : QList<qint64>();
        QJsonArray senders;
        // An offset past the end gives an empty page. With 1005 and 1010 blocked, offset 1 and
        // limit 5 return 1010 alone and offset 2 returns nobody; total_count is 2 both times,
        // because it counts the whole list and not the page.
        for (const qint64 id : blocked.mid(offset, limit))
            senders.append(QJsonObject{{QStringLiteral("@type"), QStringLiteral("messageSenderUser")},
                                       {QStringLiteral("user_id"), id}});
        request.reply(QJsonObject{{QStringLiteral("@type"), QStringLiteral("messageSenders")},
                                  {QStringLiteral("total_count"), blocked.size()},
                                  {QStringLiteral("senders"), senders}});
    });
}
