/*
 * Builds the signed-in account's data by adding to the default fake world, and sets the
 * program-wide settings the tests rely on. The two parts do not depend on each other.
 */
#include "HubWorld.h"

#include "faketd/FakeChats.h"
#include "support/TestSettings.h"

#include <QGuiApplication>

qint64 HubWorld::weekend()
{
    return FakeChats::supergroupChatId(weekendSupergroup);
}

FakeWorld HubWorld::make()
{
    FakeWorld world = FakeWorld::defaultWorld();
    world.management.userInfo.insert(
        ben, FakeManagement::userFullInfo(QStringLiteral("likes\ntea")));
    // The group needs three entries under one supergroup id: the chat, the supergroup and its full
    // info. The member count, 6, stands in the last two and has to agree.
    world.chats.append(FakeChats::supergroupChat(weekendSupergroup, QStringLiteral("Weekend plans"),
        false, { FakeChats::position(QStringLiteral("chatListMain"), QStringLiteral("300")) }));
    world.supergroups.insert(weekendSupergroup,
        FakeChats::supergroup(weekendSupergroup, 6, false,
            FakeChats::memberStatus(QStringLiteral("chatMemberStatusMember"))));
    world.management.supergroupInfo.insert(
        weekendSupergroup, FakeManagement::supergroupFullInfo(6));
    return world;
}

void HubWorld::prepareProgram()
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    TestSettings::put(QStringLiteral("Sounds"), QStringLiteral("no"));
    TestSettings::put(QStringLiteral("Language"), QStringLiteral("en"));
    TestSettings::put(QStringLiteral("ShowOffline"), QStringLiteral("yes"));
}
