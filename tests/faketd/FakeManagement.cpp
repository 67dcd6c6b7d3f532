/*
 * Answers the requests that change or describe contacts, users, groups, chats and messages,
 * working directly on the world that the request carries. The handlers capture nothing, so what
 * one request changes is seen by the next through that shared world. Lookups that fail answer the
 * request themselves and return nullptr, which tells the handler to stop. Handlers that change
 * something check first, then alter the world, then answer, and send their updates last. The
 * builders make the TDLib objects that worlds store and these handlers hand out.
 */
#include "FakeManagement.h"

#include "FakeRequest.h"
#include "FakeWorld.h"

#include <algorithm>

namespace {

// An object without "@type" gives an empty string, so comparisons with a type name fail without a
// separate check.
QString typeOf(const QJsonObject &object)
{
    return object.value(QLatin1String("@type")).toString();
}

// TDLib's JSON writes 64-bit integers as strings and smaller ones as numbers. Both forms of an id
// come out equal here, and a value that is neither gives 0.
qint64 idOf(const QJsonValue &value)
{
    return value.isString() ? value.toString().toLongLong() : value.toInteger();
}

QJsonObject typed(const char *type)
{
    return QJsonObject{{QStringLiteral("@type"), QLatin1String(type)}};
}

QJsonObject userUpdate(const QJsonObject &user)
{
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateUser")}, {QStringLiteral("user"), user}};
}

// The world's chat of that id; nullptr (and the request refused) when there is none.
QJsonObject *knownChat(FakeRequest &request)
{
    // The returned pointer leads into the world's own list, so callers edit the chat in place; it
    // holds until chats are added or removed. On nullptr the error is already sent, and the caller
    // must return without answering again.
    const qint64 chatId = idOf(request.value(QStringLiteral("chat_id")));
    QList<QJsonObject> &chats = request.world().chats;
    const auto it = std::find_if(chats.begin(), chats.end(), [chatId](const QJsonObject &chat) {
        return idOf(chat.value(QLatin1String("id"))) == chatId;
    });
    if (it != chats.end())
        return &*it;
    request.error(400, QStringLiteral("Chat not found"));
    return nullptr;
}

// The chat leaves every chat list it was in.
void dropPositions(FakeRequest &request, QJsonObject &chat)
{
    const qint64 chatId = idOf(chat.value(QLatin1String("id")));
    for (const QJsonValue &value : chat.value(QLatin1String("positions")).toArray()) {
        QJsonObject position = value.toObject();
        // In TDLib an order of 0 means that the chat is no longer in that list. The rest of the
        // position is kept, since its "list" tells the client which list the chat left.
        position.insert(QStringLiteral("order"), QStringLiteral("0"));
        request.update(QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateChatPosition")},
                                   {QStringLiteral("chat_id"), chatId},
                                   {QStringLiteral("position"), position}});
    }
    // Emptied after the loop has announced the old positions. A second call for the same chat then
    // finds none and sends no updates.
    chat.insert(QStringLiteral("positions"), QJsonArray());
}

// The user of the request's "user_id" or sender; nullptr (and the request refused) when
// the world has none.
QJsonObject *knownUser(FakeRequest &request, qint64 userId)
{
    FakeWorld &world = request.world();
    // Looked up with find, as operator[] would add an empty user for an unknown id. The pointer
    // leads to the stored user, and on nullptr the caller must not answer again.
    const auto it = world.users.find(userId);
    if (it != world.users.end())
        return &*it;
    request.error(400, QStringLiteral("User not found"));
    return nullptr;
}

// What may be done with one message: delete it for the account alone, or for everybody in the
// chat. getMessageProperties reports these flags and deleteMessages enforces them.
struct Deletion
{
    bool forSelf = false;
    bool forEveryone = false;
};

// The rule depends on the kind of chat and on who sent the message. In a private chat both ways
// are open; in a basic group another member's message can be deleted for oneself but not for
// everyone; in the remaining kinds, such as supergroups, there is no deletion for oneself and just
// own messages can go for everyone.
Deletion deletionOf(const QJsonObject &chat, const QJsonObject &message)
{
    const QJsonObject type = chat.value(QLatin1String("type")).toObject();
    const QString kind = typeOf(type);
    const bool own = message.value(QLatin1String("is_outgoing")).toBool();
    if (kind == QLatin1String("chatTypePrivate"))
        return Deletion{true, true};
    if (kind == QLatin1String("chatTypeBasicGroup"))
        return Deletion{true, own};
    return Deletion{false, own};
}

const QJsonObject *findMessage(FakeWorld &world, qint64 chatId, qint64 messageId)
{
    // constFind leaves the world as it is when the chat has no history. The result points into the
    // stored list, so it must not be used after messages are added to or erased from that history.
    const auto history = world.messages.histories.constFind(chatId);
    if (history == world.messages.histories.cend())
        return nullptr;
    const auto it = std::find_if(history->cbegin(), history->cend(), [messageId](const QJsonObject &message) {
        return idOf(message.value(QLatin1String("id"))) == messageId;
    });
    return it == history->cend() ? nullptr : &*it;
}

}

// ---------------------------------------------------------------------------------------
// TDLib objects

QJsonObject FakeManagement::userFullInfo(const QString &bio, const QJsonArray &botCommands)
{
    QJsonObject info{{QStringLiteral("@type"), QStringLiteral("userFullInfo")},
                     {QStringLiteral("bio"), QJsonObject{{QStringLiteral("@type"), QStringLiteral("formattedText")},
                                                         {QStringLiteral("text"), bio},
                                                         {QStringLiteral("entities"), QJsonArray()}}},
                     {QStringLiteral("can_be_called"), true}};
    // The "bot_info" key is left out altogether when there are no commands, so an ordinary user's
    // info does not look like a bot's.
    if (!botCommands.isEmpty())
        info.insert(QStringLiteral("bot_info"),
                    QJsonObject{{QStringLiteral("@type"), QStringLiteral("botInfo")},
                                {QStringLiteral("short_description"), QString()},
                                {QStringLiteral("commands"), botCommands}});
    return info;
}

QJsonObject FakeManagement::botCommand(const QString &command, const QString &description)
{
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("botCommand")},
                       {QStringLiteral("command"), command},
                       {QStringLiteral("description"), description}};
}

// Groups can hold several bots, so their full infos list one such object per bot, each naming the
// bot its commands belong to. A bot's own userFullInfo takes the plain botCommand objects instead.
QJsonObject FakeManagement::botCommands(qint64 botUserId, const QJsonArray &commands)
{
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("botCommands")},
                       {QStringLiteral("bot_user_id"), botUserId},
                       {QStringLiteral("commands"), commands}};
}

QJsonObject FakeManagement::supergroupFullInfo(int memberCount, const QJsonArray &botCommands)
{
    // The member count is stored as given and is not tied to the count in the world's supergroup
    // object; a world that needs them to agree must pass the same number to both.
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("supergroupFullInfo")},
                       {QStringLiteral("description"), QString()},
                       {QStringLiteral("member_count"), memberCount},
                       {QStringLiteral("administrator_count"), 1},
                       {QStringLiteral("bot_commands"), botCommands}};
}

// The members keep the order of memberIds, and each gets the plain member status, so no creator or
// administrator appears among them.
QJsonObject FakeManagement::basicGroupFullInfo(const QList<qint64> &memberIds, const QJsonArray &botCommands)
{
    QJsonArray members;
    for (const qint64 id : memberIds) {
        members.append(QJsonObject{
            {QStringLiteral("@type"), QStringLiteral("chatMember")},
            {QStringLiteral("member_id"), QJsonObject{{QStringLiteral("@type"), QStringLiteral("messageSenderUser")},
                                                      {QStringLiteral("user_id"), id}}},
            {QStringLiteral("status"), typed("chatMemberStatusMember")}});
    }
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("basicGroupFullInfo")},
                       {QStringLiteral("description"), QString()},
                       {QStringLiteral("members"), members},
                       {QStringLiteral("bot_commands"), botCommands}};
}

QJsonObject FakeManagement::bot(qint64 id, const QString &name, const QString &username)
{
    // Starts as an ordinary user without last name or phone number. Inserting "type" afterwards
    // replaces any value already under that key, which is what turns the user into a bot.
    QJsonObject user = FakeWorld::user(id, name, QString(), QString(), QStringLiteral("userStatusEmpty"), false);
    user.insert(QStringLiteral("type"), QJsonObject{{QStringLiteral("@type"), QStringLiteral("userTypeBot")},
                                                    {QStringLiteral("can_join_groups"), true}});
    user.insert(QStringLiteral("usernames"),
                QJsonObject{{QStringLiteral("@type"), QStringLiteral("usernames")},
                            {QStringLiteral("active_usernames"), QJsonArray{username}},
                            {QStringLiteral("disabled_usernames"), QJsonArray()},
                            {QStringLiteral("editable_username"), username}});
    return user;
}

// ---------------------------------------------------------------------------------------
// Requests

void FakeManagement::installHandlers(QHash<QString, std::function<void(FakeRequest &)>> &handlers)
{
    handlers.insert(QStringLiteral("importContacts"), [](FakeRequest &request) {
        FakeWorld &world = request.world();
        const QJsonArray contacts = request.value(QStringLiteral("contacts")).toArray();
        // The types of the whole list are checked before anything is changed, so one unknown class
        // refuses the request and leaves the world untouched. "importedContact" passes just in
        // worlds that set knowsImportedContact; "contact" passes in any world.
        for (const QJsonValue &value : contacts) {
            const QString type = typeOf(value.toObject());
            const bool known = type == QLatin1String("contact")
                || (type == QLatin1String("importedContact") && world.management.knowsImportedContact);
            if (!known) {
                request.error(400, QStringLiteral("Failed to parse JSON object as TDLib request: Unknown class \"%1\"")
                                       .arg(type));
                return;
            }
        }
        QJsonArray ids;
        QJsonArray importers;
        QList<QJsonObject> changed;
        for (const QJsonValue &value : contacts) {
            const QJsonObject contact = value.toObject();
            const QString digits = FakeWorld::digitsOf(contact.value(QLatin1String("phone_number")).toString());
            qint64 found = 0;
            // The digits test ends the search at once for a contact without a number; otherwise it
            // would match the first user who has no phone number, such as a bot. The account
            // itself is passed over, and the first user with equal digits wins.
            for (auto it = world.users.begin(); it != world.users.end() && !digits.isEmpty(); ++it) {
                if (it.key() != world.myId
                    && FakeWorld::digitsOf(it->value(QLatin1String("phone_number")).toString()) == digits) {
                    found = it.key();
                    // The entry is edited in place, so the names given by the contact replace the
                    // user's former ones. No user is added or removed here, which keeps the
                    // iterator valid.
                    it->insert(QStringLiteral("is_contact"), true);
                    it->insert(QStringLiteral("first_name"), contact.value(QLatin1String("first_name")));
                    it->insert(QStringLiteral("last_name"), contact.value(QLatin1String("last_name")));
                    if (!world.contacts.contains(found))
                        world.contacts.append(found);
                    changed.append(*it);
                    break;
                }
            }
            // Appended for unmatched contacts too, with 0, so that user_ids stays parallel to the
            // request: if the second of three contacts is unknown, the answer is like [100000, 0,
            // 100001].
            ids.append(found);
            importers.append(0);
        }
        request.reply(QJsonObject{{QStringLiteral("@type"), QStringLiteral("importedContacts")},
                                  {QStringLiteral("user_ids"), ids},
                                  {QStringLiteral("importer_count"), importers}});
        // The updates go out after the reply and carry copies taken when each user was changed. A
        // user matched by two contacts is therefore announced twice, the second time with the
        // later names.
        for (const QJsonObject &user : qAsConst(changed))
            request.update(userUpdate(user));
    });

    handlers.insert(QStringLiteral("removeContacts"), [](FakeRequest &request) {
        FakeWorld &world = request.world();
        QList<QJsonObject> changed;
        for (const QJsonValue &value : request.value(QStringLiteral("user_ids")).toArray()) {
            const qint64 id = idOf(value);
            // removeAll returns how many entries it removed; 0 means the id was no contact, or
            // came earlier in the same request, and it is skipped without an update. The lookup
            // below relies on contacts having an entry in users, since operator[] would otherwise
            // create an empty one.
            if (!world.contacts.removeAll(id))
                continue;
            QJsonObject &user = world.users[id];
            user.insert(QStringLiteral("is_contact"), false);
            user.insert(QStringLiteral("is_mutual_contact"), false);
            changed.append(user);
        }
        request.ok();
        for (const QJsonObject &user : qAsConst(changed))
            request.update(userUpdate(user));
    });

    handlers.insert(QStringLiteral("setName"), [](FakeRequest &request) {
        FakeWorld &world = request.world();
        const QString first = request.value(QStringLiteral("first_name")).toString().trimmed();
        // Tested after trimming, so a name of blanks is refused like an empty one and the stored
        // name stays. The last name may be empty, which clears it.
        if (first.isEmpty()) {
            request.error(400, QStringLiteral("FIRSTNAME_INVALID"));
            return;
        }
        QJsonObject &me = world.users[world.myId];
        me.insert(QStringLiteral("first_name"), first);
        me.insert(QStringLiteral("last_name"), request.value(QStringLiteral("last_name")).toString().trimmed());
        request.ok();
        request.update(userUpdate(me));
    });

    handlers.insert(QStringLiteral("setMessageSenderBlockList"), [](FakeRequest &request) {
        const QJsonObject sender = request.value(QStringLiteral("sender_id")).toObject();
        const qint64 id = idOf(sender.value(QLatin1String("user_id")));
        if (typeOf(sender) != QLatin1String("messageSenderUser") || !knownUser(request, id))
            return;
        QList<qint64> &blocked = request.world().blocked;
        const QJsonValue list = request.value(QStringLiteral("block_list"));
        // A JSON null lifts the block, blockListMain sets it, and another type is refused with the
        // list unchanged. Blocking twice keeps a single entry, and unblocking a user who was not
        // blocked still succeeds.
        if (list.isNull()) {
            blocked.removeAll(id);
        } else if (typeOf(list.toObject()) == QLatin1String("blockListMain")) {
            if (!blocked.contains(id))
                blocked.append(id);
        } else {
            request.error(400, QStringLiteral("Block list must be non-empty"));
            return;
        }
        request.ok();
    });

    handlers.insert(QStringLiteral("getUserFullInfo"), [](FakeRequest &request) {
        const qint64 id = idOf(request.value(QStringLiteral("user_id")));
        // An existing user without stored info gets one with an empty bio, built for this answer
        // and not saved in the world. An id missing from users was already refused by knownUser.
        if (knownUser(request, id))
            request.reply(request.world().management.userInfo.value(id, userFullInfo(QString())));
    });

    handlers.insert(QStringLiteral("getSupergroupFullInfo"), [](FakeRequest &request) {
        const auto &info = request.world().management.supergroupInfo;
        const qint64 id = idOf(request.value(QStringLiteral("supergroup_id")));
        // What counts is an entry in supergroupInfo: a supergroup that has a chat but no full info
        // there is refused as not found. The basic group handler below works the same way with
        // basicGroupInfo.
        if (info.contains(id))
            request.reply(info.value(id));
        else
            request.error(400, QStringLiteral("Supergroup not found"));
    });

    handlers.insert(QStringLiteral("getBasicGroupFullInfo"), [](FakeRequest &request) {
        const auto &info = request.world().management.basicGroupInfo;
        const qint64 id = idOf(request.value(QStringLiteral("basic_group_id")));
        if (info.contains(id))
            request.reply(info.value(id));
        else
            request.error(400, QStringLiteral("Basic group not found"));
    });

    handlers.insert(QStringLiteral("leaveChat"), [](FakeRequest &request) {
        QJsonObject *chat = knownChat(request);
        if (!chat)
            return;
        if (typeOf(chat->value(QLatin1String("type")).toObject()) == QLatin1String("chatTypePrivate")) {
            request.error(400, QStringLiteral("Can't leave a private chat"));
            return;
        }
        // Leaving takes the chat out of its lists but not out of the world's chats, so later
        // requests with its id still find it.
        request.ok();
        dropPositions(request, *chat);
    });

    handlers.insert(QStringLiteral("deleteChatHistory"), [](FakeRequest &request) {
        QJsonObject *chat = knownChat(request);
        if (!chat)
            return;
        // Removes the whole history at once, which does nothing if the chat has none. The chat
        // itself keeps its place in the lists unless the request also asks for its removal from
        // them.
        request.world().messages.histories.remove(idOf(chat->value(QLatin1String("id"))));
        request.ok();
        if (request.value(QStringLiteral("remove_from_chat_list")).toBool())
            dropPositions(request, *chat);
    });

    handlers.insert(QStringLiteral("getMessageProperties"), [](FakeRequest &request) {
        const QJsonObject *chat = knownChat(request);
        if (!chat)
            return;
        const QJsonObject *message = findMessage(request.world(), idOf(chat->value(QLatin1String("id"))),
                                                 idOf(request.value(QStringLiteral("message_id"))));
        if (!message) {
            request.error(404, QStringLiteral("Message not found"));
            return;
        }
        // Uses the same rule as deleteMessages, so what is reported here agrees with what a
        // deletion will accept as long as the message and its chat stay the same.
        const Deletion deletion = deletionOf(*chat, *message);
        request.reply(QJsonObject{{QStringLiteral("@type"), QStringLiteral("messageProperties")},
                                  {QStringLiteral("can_be_deleted_only_for_self"), deletion.forSelf},
                                  {QStringLiteral("can_be_deleted_for_all_users"), deletion.forEveryone},
                                  {QStringLiteral("can_be_edited"), message->value(QLatin1String("is_outgoing"))}});
    });

    handlers.insert(QStringLiteral("deleteMessages"), [](FakeRequest &request) {
        const QJsonObject *chat = knownChat(request);
        if (!chat)
            return;
        FakeWorld &world = request.world();
        const qint64 chatId = idOf(chat->value(QLatin1String("id")));
        const bool revoke = request.value(QStringLiteral("revoke")).toBool();
        QList<qint64> doomed;
        // This loop just checks and collects; nothing is erased until every message found has
        // passed. One forbidden message thus refuses the whole request, even if those before it
        // could be deleted.
        for (const QJsonValue &value : request.value(QStringLiteral("message_ids")).toArray()) {
            const qint64 id = idOf(value);
            const QJsonObject *message = findMessage(world, chatId, id);
            if (!message)
                continue; // TDLib passes over messages it does not have
            const Deletion deletion = deletionOf(*chat, *message);
            // The revoke flag picks which permission counts. For another member's message in a
            // basic group, revoke = false passes and revoke = true is refused; for an own message
            // in a supergroup it is the other way round.
            if (revoke ? !deletion.forEveryone : !deletion.forSelf) {
                request.error(400, QStringLiteral("MESSAGE_DELETE_FORBIDDEN"));
                return;
            }
            doomed.append(id);
        }
        // Taken after the checks because erasing invalidates the pointers that findMessage
        // returned; from here on the messages are known by id alone.
        QList<QJsonObject> &history = world.messages.histories[chatId];
        QJsonArray ids;
        for (const qint64 id : qAsConst(doomed)) {
            history.erase(std::remove_if(history.begin(), history.end(),
                                         [id](const QJsonObject &message) {
                                             return idOf(message.value(QLatin1String("id"))) == id;
                                         }),
                          history.end());
            ids.append(id);
        }
        request.ok();
        // When none of the ids was found the request still succeeds, but no update is sent, as
        // nothing has changed. Otherwise the update lists the ids erased and leaves out those
        // passed over.
        if (!ids.isEmpty())
            request.update(QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateDeleteMessages")},
                                       {QStringLiteral("chat_id"), chatId},
                                       {QStringLiteral("message_ids"), ids},
                                       {QStringLiteral("is_permanent"), true},
                                       {QStringLiteral("from_cache"), false}});
    });
}
