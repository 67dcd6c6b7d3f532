/*
 * Fills a fake world in three passes that build on each other: users, then chats whose private
 * partners are taken from the user ids, then folders picked from the chat ids and contacts
 * gathered before. Chat kinds and list membership follow from the loop index, while statuses,
 * unread counts, muting and message ids come from one seeded generator. The order of the draws is
 * therefore part of the result: an added draw shifts the values after it.
 */
#include "FakeLargeWorld.h"

#include "FakeChats.h"

#include <QJsonArray>
#include <QRandomGenerator>

namespace {
const char *const statusTypes[] = {"userStatusOnline", "userStatusOffline", "userStatusRecently",
                                   "userStatusLastWeek"};

QJsonArray position(const QString &list, qint64 order)
{
    return QJsonArray{FakeChats::position(list, QString::number(order))};
}
}

QJsonObject FakeLargeWorld::randomStatus(QRandomGenerator &random)
{
    // The pointer comes from statusTypes itself, so comparing it with the array's entries below
    // works without comparing text. The bound must stay equal to the array's length.
    const char *type = statusTypes[random.bounded(4)];
    QJsonObject status{{QStringLiteral("@type"), QLatin1String(type)}};
    if (type == statusTypes[0])
        status.insert(QStringLiteral("expires"), 1700000000 + random.bounded(100000));
    else if (type == statusTypes[1])
        status.insert(QStringLiteral("was_online"), 1700000000 + random.bounded(100000));
    return status;
}

FakeWorld FakeLargeWorld::make(int users, int chats)
{
    QRandomGenerator random(4711);
    FakeWorld world = FakeWorld::defaultWorld();
    const QJsonObject me = world.me();
    world.users.clear();
    world.users.insert(world.myId, me);
    world.contacts.clear();
    world.chats.clear();
    for (int i = 0; i < users; ++i) {
        const qint64 id = firstUser + i;
        const bool contact = i % 5 < 2;
        QJsonObject user = FakeWorld::user(id, QStringLiteral("User%1").arg(i), QStringLiteral("Family%1").arg(i % 97),
                                           QStringLiteral("1555%1").arg(id), QStringLiteral("userStatusOffline"),
                                           contact);
        user.insert(QStringLiteral("status"), randomStatus(random));
        world.users.insert(id, user);
        if (contact)
            world.contacts.append(id);
    }

    const QJsonObject member = FakeChats::memberStatus(QStringLiteral("chatMemberStatusMember"));
    QList<qint64> chatIds;
    qint64 messageId = 1000;
    for (int i = 0; i < chats; ++i) {
        const QString list = i % 10 == 9 ? QStringLiteral("chatListArchive") : QStringLiteral("chatListMain");
        // Orders fall as i rises, which lists the chats in creation order: with 100 chats, chat 0
        // gets 1000100 and chat 99 gets 1000001.
        const QJsonArray positions = position(list, 1000000 + chats - i);
        const int unread = random.bounded(3) == 0 ? random.bounded(1, 20) : 0;
        QJsonObject chat;
        const int kind = i % 20;
        // Twenty chats in a row are ten private ones, four basic groups, three supergroups and
        // three channels. A private chat needs a user, so from i == users on its slot becomes a
        // basic group: with 5 users, chat 5 is group 10005.
        if (kind < 10 && i < users) {
            const qint64 userId = firstUser + i;
            chat = FakeChats::privateChat(userId, QStringLiteral("User%1").arg(userId - firstUser), positions, unread);
        } else if (kind < 14) {
            const qint64 groupId = 10000 + i;
            world.basicGroups.insert(groupId, FakeChats::basicGroup(groupId, 3 + i % 40, member));
            chat = FakeChats::basicGroupChat(groupId, QStringLiteral("Group %1").arg(i), positions, unread);
        } else {
            const qint64 supergroupId = 20000 + i;
            const bool channel = kind >= 17;
            world.supergroups.insert(supergroupId, FakeChats::supergroup(supergroupId, 50 + i, channel, member));
            chat = FakeChats::supergroupChat(supergroupId, QStringLiteral("Super %1").arg(i), channel, positions, unread);
        }
        if (random.bounded(5) == 0)
            chat.insert(QStringLiteral("notification_settings"),
                        QJsonObject{{QStringLiteral("@type"), QStringLiteral("chatNotificationSettings")},
                                    {QStringLiteral("mute_for"), 536870911}});
        messageId += random.bounded(1, 50);
        chat.insert(QStringLiteral("last_message"),
                    QJsonObject{{QStringLiteral("@type"), QStringLiteral("message")},
                                {QStringLiteral("id"), messageId},
                                {QStringLiteral("chat_id"), chat.value(QLatin1String("id"))}});
        // Read back from the built chat because folders refer to chat ids, which for groups differ
        // from groupId and supergroupId.
        chatIds.append(chat.value(QLatin1String("id")).toInteger());
        world.chats.append(chat);
    }

    for (int f = 0; f < folderCount; ++f) {
        QList<qint64> included;
        QList<qint64> pinned;
        QList<qint64> excluded;
        // The step is 20, so folder 0 includes chats 0, 20, 40 and folder 1 chats 1, 21, 41; no
        // chat is included by two folders.
        for (int i = f; i < chatIds.size(); i += folderCount * 2)
            included.append(chatIds.at(i));
        for (int i = 0; i < 5 && i < chatIds.size(); ++i)
            pinned.append(chatIds.at((f * 37 + i * 11) % chatIds.size()));
        // The size test also keeps the modulo from dividing by zero when there are no contacts.
        // With 40 contacts, folder index 1 starts at 53 % 40 = 13, then 20, then 27.
        for (int i = 0; i < 20 && i < world.contacts.size(); ++i)
            excluded.append(world.contacts.at((f * 53 + i * 7) % world.contacts.size()));
        world.folders.append(qMakePair(f + 2, FakeChats::folder(QStringLiteral("Folder %1").arg(f + 1), included,
                                                                excluded, pinned, f < 2)));
    }
    return world;
}
