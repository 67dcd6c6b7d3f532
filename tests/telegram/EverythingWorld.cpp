/*
 * Builds one large world in a single pass: it starts from the rich contact list, then adds the
 * password, two users, messages in three chats and the full information of users and groups. Files
 * and thumbnails are made before the messages because the contents embed their JSON objects.
 * Several contents share the same file or preview, so changing one of those changes each message
 * that uses it.
 */
#include "EverythingWorld.h"

#include "faketd/FakeChats.h"
#include "faketd/FakeManagement.h"

#include <QJsonArray>

FakeWorld EverythingWorld::make()
{
    FakeWorld world = FakeChats::richWorld();
    world.password = QStringLiteral("secret");
    world.passwordHint = QStringLiteral("the usual");
    // The id is both the map key and part of the user object, so the two must stay equal; the same
    // holds for the stranger.
    world.users.insert(bot, FakeManagement::bot(bot, QStringLiteral("Helper"), QStringLiteral("helperbot")));
    world.users.insert(stranger, FakeWorld::user(stranger, QStringLiteral("Gus"), QStringLiteral("Stranger"),
                                                 QStringLiteral("15550111"), QStringLiteral("userStatusOffline"), false));
    // A reference, not a copy: what is added through it ends up in the world that is returned. The
    // same goes for management below.
    FakeMessages &messages = world.messages;
    // TDLib numbers server messages in multiples of 2^20, so step (1048576) and 2 * step are the
    // first two such numbers.
    const qint64 step = 1 << 20;
    // TDLib counts offset and length in UTF-16 units. 0 and 4 cover the whole of "x++;", the text
    // sent with this entity, so the length has to follow if that text changes.
    const QJsonArray preCode{QJsonObject{
        {QStringLiteral("@type"), QStringLiteral("textEntity")},
        {QStringLiteral("offset"), 0},
        {QStringLiteral("length"), 4},
        {QStringLiteral("type"), QJsonObject{{QStringLiteral("@type"), QStringLiteral("textEntityTypePreCode")},
                                             {QStringLiteral("language"), QStringLiteral("cpp")}}}}};
    const QJsonObject photo = messages.addFile("picture");
    messages.add(FakeMessages::message(1001, step, FakeMessages::userSender(1001),
                                       FakeMessages::textContent(QStringLiteral("x++;"), preCode), 0, false));
    // The one message added here with 1000 as its sender and true as its last argument; the others
    // pass false.
    messages.add(FakeMessages::message(1001, 2 * step, FakeMessages::userSender(1000),
                                       FakeMessages::photoContent(photo, 800, 600, QStringLiteral("Look")), 0, true));
    // Media of every kind the conversation window shows, one pair as an album.
    const QJsonObject mini = FakeMessages::minithumbnail("tiny jpeg", 40, 30);
    const QJsonObject small = messages.addFile("small");
    const QJsonObject large = messages.addFile("large");
    const QJsonObject preview = messages.addFile("preview");
    const QJsonObject clip = messages.addFile("clip", QStringLiteral("mp4"));
    const QJsonObject webp = messages.addFile("webp");
    const QJsonObject tgs = messages.addFile("tgs");
    // Two sizes of one picture in the same 4:3 shape, the smaller first.
    const QJsonArray sizes{FakeMessages::photoSize(QStringLiteral("m"), small, 320, 240),
                           FakeMessages::photoSize(QStringLiteral("y"), large, 1280, 960)};
    // 320 by 180 has the 16:9 shape of both the 1280 by 720 video and the 480 by 270 animation
    // that share it.
    const QJsonObject jpegThumbnail
        = FakeMessages::thumbnail(QStringLiteral("thumbnailFormatJpeg"), preview, 320, 180);
    // The list mixes contents with and without previews: the video has a thumbnail and a
    // minithumbnail, the animation an empty object in place of the second, and just the later
    // sticker is given a thumbnail.
    const QList<QJsonObject> media{
        FakeMessages::photoContent(sizes, mini, QStringLiteral("Sizes")),
        FakeMessages::videoContent(clip, 1280, 720, jpegThumbnail, mini, QStringLiteral("Clip")),
        FakeMessages::animationContent(clip, 480, 270, jpegThumbnail, QJsonObject()),
        FakeMessages::stickerContent(webp, 512, 512, QStringLiteral("stickerFormatWebp")),
        FakeMessages::stickerContent(tgs, 512, 512, QStringLiteral("stickerFormatTgs"),
                                     FakeMessages::thumbnail(QStringLiteral("thumbnailFormatWebp"), webp, 128, 128)),
    };
    for (const QJsonObject &content : media)
        messages.add(FakeMessages::message(1001, 0, FakeMessages::userSender(1001), content, 0, false));
    // Telegram joins messages into an album by their common album number, so both must carry 4242.
    for (int i = 0; i < 2; ++i) {
        messages.add(FakeMessages::inAlbum(FakeMessages::message(1001, 0, FakeMessages::userSender(1001),
                                                                 FakeMessages::photoContent(sizes, mini), 0, false),
                                           4242));
    }
    // TDLib makes the chat id of a basic group by negating the group's id, so this is the chat of
    // group 2001, whose information is inserted below.
    messages.add(FakeMessages::message(-2001, step, FakeMessages::userSender(1001),
                                       FakeMessages::serviceContent(QStringLiteral("messageChatAddMembers")), 0, false));
    // The sender is the chat itself rather than a user, so code that reads senders meets both
    // kinds.
    messages.add(FakeMessages::message(FakeChats::supergroupChatId(3002), step,
                                       FakeMessages::chatSender(FakeChats::supergroupChatId(3002)),
                                       FakeMessages::textContent(QStringLiteral("News")), 0, false));
    FakeManagement &management = world.management;
    management.userInfo.insert(1001, FakeManagement::userFullInfo(QStringLiteral("Loves tea")));
    management.userInfo.insert(
        bot, FakeManagement::userFullInfo(QStringLiteral("I help"),
                                          QJsonArray{FakeManagement::botCommand(QStringLiteral("start"),
                                                                                QStringLiteral("Begin"))}));
    // The key is the plain supergroup id, not the chat id that supergroupChatId() makes from it.
    management.supergroupInfo.insert(
        3001, FakeManagement::supergroupFullInfo(
                  250, QJsonArray{FakeManagement::botCommands(
                           bot, QJsonArray{FakeManagement::botCommand(QStringLiteral("help"),
                                                                      QStringLiteral("Show the help"))})}));
    management.basicGroupInfo.insert(2001, FakeManagement::basicGroupFullInfo({1000, 1001, 1002}));
    return world;
}
