#include "EverythingWorld.h"

#include "faketd/FakeChats.h"
#include "faketd/FakeManagement.h"

#include <QJsonArray>

FakeWorld EverythingWorld::make()
{
    FakeWorld world = FakeChats::richWorld();
    world.password = QStringLiteral("secret");
    world.passwordHint = QStringLiteral("the usual");
    world.users.insert(bot, FakeManagement::bot(bot, QStringLiteral("Helper"), QStringLiteral("helperbot")));
    world.users.insert(stranger, FakeWorld::user(stranger, QStringLiteral("Gus"), QStringLiteral("Stranger"),
                                                 QStringLiteral("15550111"), QStringLiteral("userStatusOffline"), false));
    FakeMessages &messages = world.messages;
    const qint64 step = 1 << 20;
    const QJsonArray preCode{QJsonObject{
        {QStringLiteral("@type"), QStringLiteral("textEntity")},
        {QStringLiteral("offset"), 0},
        {QStringLiteral("length"), 4},
        {QStringLiteral("type"), QJsonObject{{QStringLiteral("@type"), QStringLiteral("textEntityTypePreCode")},
                                             {QStringLiteral("language"), QStringLiteral("cpp")}}}}};
    const QJsonObject photo = messages.addFile("picture");
    messages.add(FakeMessages::message(1001, step, FakeMessages::userSender(1001),
                                       FakeMessages::textContent(QStringLiteral("x++;"), preCode), 0, false));
    messages.add(FakeMessages::message(1001, 2 * step, FakeMessages::userSender(1000),
                                       FakeMessages::photoContent(photo, 800, 600, QStringLiteral("Look")), 0, true));
    messages.add(FakeMessages::message(-2001, step, FakeMessages::userSender(1001),
                                       FakeMessages::serviceContent(QStringLiteral("messageChatAddMembers")), 0, false));
    messages.add(FakeMessages::message(FakeChats::supergroupChatId(3002), step,
                                       FakeMessages::chatSender(FakeChats::supergroupChatId(3002)),
                                       FakeMessages::textContent(QStringLiteral("News")), 0, false));
    FakeManagement &management = world.management;
    management.userInfo.insert(1001, FakeManagement::userFullInfo(QStringLiteral("Loves tea")));
    management.userInfo.insert(
        bot, FakeManagement::userFullInfo(QStringLiteral("I help"),
                                          QJsonArray{FakeManagement::botCommand(QStringLiteral("start"),
                                                                                QStringLiteral("Begin"))}));
    management.supergroupInfo.insert(
        3001, FakeManagement::supergroupFullInfo(
                  250, QJsonArray{FakeManagement::botCommands(
                           bot, QJsonArray{FakeManagement::botCommand(QStringLiteral("help"),
                                                                      QStringLiteral("Show the help"))})}));
    management.basicGroupInfo.insert(2001, FakeManagement::basicGroupFullInfo({1000, 1001, 1002}));
    return world;
}
