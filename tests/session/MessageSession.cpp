/*
 * Builds a world with group chats and signs a connection in to it, then writes that world's data
 * into the connection's model through `probe`. Tests that call signIn() thus start from known
 * users and chats, whatever order the sign-in updates came in. Additions to the world belong
 * before the session is constructed or signed in.
 */
#include "MessageSession.h"


#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

FakeWorld MessageSession::world()
{
    FakeWorld world = FakeWorld::defaultWorld();
    world.users.insert(dev, FakeWorld::user(dev, QStringLiteral("Dev"), QStringLiteral("Other"), QString(),
                                            QStringLiteral("userStatusOffline"), false));
    world.chats.append(groupChat(group, QStringLiteral("Weekend plans"), false, false));
    world.chats.append(groupChat(quietGroup, QStringLiteral("Quiet club"), false, true));
    world.chats.append(groupChat(channel, QStringLiteral("Daily news"), true, false));
    return world;
}

QJsonObject MessageSession::groupChat(qint64 chatId, const QString &title, bool isChannel, bool muted)
{
    // The supergroup id is the chat id without its sign and the 1000000000000 offset:
    // -1001234567890 gives 1234567890. A muted chat gets the largest 32-bit value for mute_for,
    // and signIn() reads anything above 0 as muted.
    return QJsonObject{
        {QStringLiteral("@type"), QStringLiteral("chat")},
        {QStringLiteral("id"), chatId},
        {QStringLiteral("type"), QJsonObject{{QStringLiteral("@type"), QStringLiteral("chatTypeSupergroup")},
                                             {QStringLiteral("supergroup_id"), -chatId - 1000000000000},
                                             {QStringLiteral("is_channel"), isChannel}}},
        {QStringLiteral("title"), title},
        {QStringLiteral("positions"), QJsonArray()},
        {QStringLiteral("unread_count"), 0},
        {QStringLiteral("notification_settings"),
         QJsonObject{{QStringLiteral("@type"), QStringLiteral("chatNotificationSettings")},
                     {QStringLiteral("mute_for"), muted ? 2147483647 : 0}}},
    };
}

MessageSession::MessageSession(const FakeWorld &world)
    : SignInFixture(world)
{
}

bool MessageSession::signIn()
{
    // The spy must exist before start(), or a signal sent early would be missed and the second
    // wait would time out.
    QSignalSpy connected(connection.get(), &TelegramConnection::connected);
    start();
    if (!QTest::qWaitFor([&] { return fake.authorizationState(clientId) == QLatin1String("authorizationStateReady"); }))
        return false;
    // Signed in once the account's contacts are loaded and published.
    if (!QTest::qWaitFor([&] { return !connected.isEmpty(); }) || !connected.first().first().toBool()
        || !probe->signedIn())
        return false;
    // Updates still on their way are taken and processed first; arriving later, they could
    // overwrite the values set below.
    fake.waitUntilTaken();
    QCoreApplication::processEvents();

    // The model as the tests expect it, whatever the updates of the sign-in brought.
    const FakeWorld world = fake.world();
    probe->myId() = world.myId;
    probe->publicName() = QStringLiteral("Ada Test");
    for (auto it = world.users.cbegin(); it != world.users.cend(); ++it)
        probe->users().insert(it.key(), it.value());
    for (const QJsonObject &chat : world.chats) {
        const QJsonObject type = chat.value(QLatin1String("type")).toObject();
        // Only supergroup chats, channels included, have a record in groupChats; other chats in
        // the world are passed over.
        if (type.value(QLatin1String("@type")).toString() != QLatin1String("chatTypeSupergroup"))
            continue;
        TelegramConnection::GroupChat &record = probe->groupChats()[chat.value(QLatin1String("id")).toInteger()];
        record.title = chat.value(QLatin1String("title")).toString();
        record.isChannel = type.value(QLatin1String("is_channel")).toBool();
        record.muted = chat.value(QLatin1String("notification_settings"))
                           .toObject()
                           .value(QLatin1String("mute_for"))
                           .toInt()
            > 0;
        record.supergroupId = type.value(QLatin1String("supergroup_id")).toInteger();
    }
    return true;
}
