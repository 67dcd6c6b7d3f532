/*
 * Table-driven Qt tests feed Telegram-style JSON to static functions of TelegramConnection and
 * compare what comes back: the one-line summary of a message, the media descriptor, a bio, a
 * username and a bot command list. The helpers at the top build the larger messages, and the other
 * rows hold their JSON as raw text. For a test slot X, Qt Test first calls X_data to fill a table,
 * then runs X once per row, where QFETCH reads the columns by name. Expected JSON is parsed and
 * compacted before it is compared, so its layout in the source does not matter. The tests share no
 * state, so rows can be added or reordered freely.
 */
#include "support/TestMain.h"

#include "TestJson.h"
#include "telegram/TelegramConnection.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The completed flag follows from the path: file(3) is a known file that is not downloaded yet,
// and file(3, "/files/3.jpg") is a finished one. There is no way to get a path with an unfinished
// download here; partFile covers that case.
QJsonObject file(int id, const QString &path = QString())
{
    return QJsonObject{{"@type", "file"},
                       {"id", id},
                       {"local", QJsonObject{{"@type", "localFile"},
                                             {"path", path},
                                             {"is_downloading_completed", !path.isEmpty()}}}};
}

// A file whose download has begun but not finished: its path is not to be used yet.
QJsonObject partFile(int id)
{
    // The path is filled in although the completed flag is false, so code that only tests for a
    // non-empty path would leak "/tmp/partial" into the descriptor and fail the row on finished
    // downloads.
    return QJsonObject{{"@type", "file"},
                       {"id", id},
                       {"local", QJsonObject{{"@type", "localFile"},
                                             {"path", "/tmp/partial"},
                                             {"is_downloading_active", true},
                                             {"is_downloading_completed", false}}}};
}

// Every size gets the same type letter, so the expected choice between sizes can rest only on
// width, height and position in the array.
QJsonObject size(int width, int height, const QJsonObject &photoFile)
{
    return QJsonObject{{"@type", "photoSize"}, {"type", "x"}, {"width", width}, {"height", height},
                       {"photo", photoFile}};
}

// Builds a whole message, not just its content, because the album id sits beside the content. The
// caption object is always present, with empty text by default, while the minithumbnail and the
// album id are left out unless given.
QJsonObject photoMessage(const QJsonArray &sizes, const QString &caption = QString(), const QString &mini = QString(),
                         const QJsonValue &album = QJsonValue())
{
    QJsonObject photo{{"@type", "photo"}, {"sizes", sizes}};
    // This tests for null, not for empty: the album rows pass "" and so get a minithumbnail with
    // empty data, while rows that omit the argument get none. Both are expected to give "mini":"".
    if (!mini.isNull())
        photo.insert("minithumbnail", QJsonObject{{"@type", "minithumbnail"}, {"width", 4}, {"height", 3},
                                                  {"data", mini}});
    QJsonObject message{{"@type", "message"},
                        {"id", 1048576},
                        {"content", QJsonObject{{"@type", "messagePhoto"},
                                                {"photo", photo},
                                                {"caption", QJsonObject{{"@type", "formattedText"},
                                                                        {"text", caption}}}}}};
    // A default QJsonValue is null, which here means that the key is absent. The string "0" is not
    // null, so it does reach the code under test.
    if (!album.isUndefined() && !album.isNull())
        message.insert("media_album_id", album);
    return message;
}

// The fixed 90 by 60 differs from the dimensions used for stickers, videos and animations, so a
// descriptor that took its width and height from the thumbnail would fail.
QJsonObject thumbnail(const QString &format, const QJsonObject &thumbnailFile)
{
    return QJsonObject{{"@type", "thumbnail"}, {"format", QJsonObject{{"@type", format}}}, {"width", 90},
                       {"height", 60}, {"file", thumbnailFile}};
}

// Wraps any content in a message. Pass the album as a string or a number; null leaves the key out.
QJsonObject withContent(const QJsonObject &content, const QJsonValue &album = QJsonValue())
{
    QJsonObject message{{"@type", "message"}, {"id", 2097152}, {"content", content}};
    if (!album.isNull())
        message.insert("media_album_id", album);
    return message;
}

// The sticker and its thumbnail take separate files, so giving them different ids lets a row show
// by fileId alone which one was picked.
QJsonObject sticker(const QString &format, const QJsonObject &thumb, const QJsonObject &stickerFile)
{
    QJsonObject object{{"@type", "sticker"}, {"width", 512}, {"height", 480}, {"emoji", "x"},
                       {"format", QJsonObject{{"@type", format}}}, {"sticker", stickerFile}};
    // An empty object stands for "no thumbnail" and leaves the key out altogether.
    if (!thumb.isEmpty())
        object.insert("thumbnail", thumb);
    return withContent(QJsonObject{{"@type", "messageSticker"}, {"sticker", object}});
}

// Builds a video or animation message. The kind is used as the type of the media object, as the
// key of its file and as the key of the media within the content, so it must be exactly "video" or
// "animation".
QJsonObject moving(const QString &kind, const QJsonObject &thumb, const QJsonObject &mediaFile,
                   const QString &caption = QString(), const QString &mini = QString())
{
    QJsonObject media{{"@type", kind}, {"width", 1280}, {"height", 720}, {"duration", 3}, {kind, mediaFile}};
    if (!thumb.isEmpty())
        media.insert("thumbnail", thumb);
    // Unlike in photoMessage, an empty string is enough to leave the minithumbnail out.
    if (!mini.isEmpty())
        media.insert("minithumbnail", QJsonObject{{"@type", "minithumbnail"}, {"data", mini}});
    // Anything other than "video" becomes an animation message, so a misspelt kind would not be
    // noticed here.
    const QString type = kind == QLatin1String("video") ? QStringLiteral("messageVideo")
                                                        : QStringLiteral("messageAnimation");
    return withContent(QJsonObject{{"@type", type},
                                   {kind, media},
                                   {"caption", QJsonObject{{"@type", "formattedText"}, {"text", caption}}}});
}

// File ids rise with the width, so an expected fileId of 3 reads directly as "the 800 wide size
// was chosen".
const QJsonArray fourSizes{size(90, 90, file(1)), size(320, 320, file(2)), size(800, 800, file(3)),
                           size(1280, 1280, file(4))};

}

// Qt Test finds the tests through the meta-object: each private slot is a test, and a slot ending
// in _data only supplies rows. A new test therefore has to be declared in this slots section.
class TestMessageText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rows hold only the content object. A bare string literal streamed into a row becomes a
    // QString, so the JSON column needs its explicit QByteArray to match the declared column type.
    void messageText_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("summary");

        // Offset 6 and length 3 select "f()" in "look: f()". The fence has to start on a line of
        // its own, so a newline is put before it, and the space after the colon stays.
        QTest::newRow("text with a code block")
            << QByteArray(R"j({"@type":"messageText","text":{"@type":"formattedText","text":"look: f()",
                "entities":[{"@type":"textEntity","offset":6,"length":3,
                             "type":{"@type":"textEntityTypePreCode","language":"c"}}]}})j")
            << "look: \n```c\nf()\n```";
        QTest::newRow("plain text") << QByteArray(R"j({"@type":"messageText","text":{"text":"hi there"}})j")
                                    << "hi there";
        QTest::newRow("animated emoji")
            << QByteArray(R"j({"@type":"messageAnimatedEmoji","emoji":"🎉","animated_emoji":{}})j") << "🎉";
        QTest::newRow("dice") << QByteArray(R"j({"@type":"messageDice","emoji":"🎲","value":4})j") << "🎲";
        QTest::newRow("poll, question as text")
            << QByteArray(R"j({"@type":"messagePoll","poll":{"question":"Lunch?"}})j") << "[Poll: Lunch?]";
        // The question may be a string or a formatted text object. The %1 must come out as typed:
        // if the text were inserted and arg() called again on the result, it would be taken for a
        // placeholder.
        QTest::newRow("poll, question as formatted text")
            << QByteArray(R"j({"@type":"messagePoll","poll":{"question":{"@type":"formattedText","text":"Tea %1?"}}})j")
            << "[Poll: Tea %1?]";
        // Without a caption the label stands alone, with no trailing space. The animation row
        // below expects the same for a caption whose text is empty.
        QTest::newRow("photo without caption") << QByteArray(R"j({"@type":"messagePhoto","photo":{}})j") << "[Photo]";
        QTest::newRow("photo with caption")
            << QByteArray(R"j({"@type":"messagePhoto","caption":{"text":"at the beach"}})j") << "[Photo] at the beach";
        // The entity would mark "a" as preformatted, as in a text message, but a caption is used
        // as bare text.
        QTest::newRow("caption entities are not converted")
            << QByteArray(R"j({"@type":"messagePhoto","caption":{"text":"a b","entities":[{"offset":0,"length":1,
                "type":{"@type":"textEntityTypePre"}}]}})j")
            << "[Photo] a b";
        QTest::newRow("video with caption")
            << QByteArray(R"j({"@type":"messageVideo","caption":{"text":"clip"}})j") << "[Video] clip";
        QTest::newRow("animation") << QByteArray(R"j({"@type":"messageAnimation","caption":{"text":""}})j") << "[GIF]";
        QTest::newRow("sticker") << QByteArray(R"j({"@type":"messageSticker","sticker":{"emoji":"😀"}})j")
                                 << "[Sticker 😀]";
        // The space inside the brackets is expected to stay even when there is no emoji to follow
        // it.
        QTest::newRow("sticker with an empty emoji")
            << QByteArray(R"j({"@type":"messageSticker","sticker":{"emoji":""}})j") << "[Sticker ]";
        QTest::newRow("voice note ignores its caption")
            << QByteArray(R"j({"@type":"messageVoiceNote","caption":{"text":"listen"}})j") << "[Voice message]";
        QTest::newRow("video note") << QByteArray(R"j({"@type":"messageVideoNote"})j") << "[Video message]";
        QTest::newRow("audio with caption")
            << QByteArray(R"j({"@type":"messageAudio","caption":{"text":"song"}})j") << "[Audio] song";
        // The file name contains %1 and a caption follows it, so this row catches the caption
        // being substituted into the name.
        QTest::newRow("document with name and caption")
            << QByteArray(R"j({"@type":"messageDocument","document":{"file_name":"a %1.pdf"},
                "caption":{"text":"read"}})j")
            << "[File: a %1.pdf] read";
        QTest::newRow("document without a name")
            << QByteArray(R"j({"@type":"messageDocument","document":{}})j") << "[File: ]";
        QTest::newRow("location") << QByteArray(R"j({"@type":"messageLocation"})j") << "[Location]";
        QTest::newRow("venue") << QByteArray(R"j({"@type":"messageVenue"})j") << "[Location]";
        QTest::newRow("contact") << QByteArray(R"j({"@type":"messageContact"})j") << "[Contact]";
        QTest::newRow("call") << QByteArray(R"j({"@type":"messageCall"})j") << "[Call]";
        // Service messages such as this one and the next three give an empty summary, which
        // differs from the "[Message not supported]" given for unknown types.
        QTest::newRow("contact registered") << QByteArray(R"j({"@type":"messageContactRegistered"})j") << "";
        QTest::newRow("screenshot taken") << QByteArray(R"j({"@type":"messageScreenshotTaken"})j") << "";
        QTest::newRow("members added") << QByteArray(R"j({"@type":"messageChatAddMembers"})j") << "";
        QTest::newRow("title changed") << QByteArray(R"j({"@type":"messageChatChangeTitle","title":"x"})j") << "";
        // With a capital M the type no longer counts as a service message and falls through to the
        // unsupported text.
        QTest::newRow("service prefix is case-sensitive")
            << QByteArray(R"j({"@type":"MessageChatAddMembers"})j") << "[Message not supported]";
        QTest::newRow("game") << QByteArray(R"j({"@type":"messageGame"})j") << "[Message not supported]";
        QTest::newRow("no type") << QByteArray("{}") << "[Message not supported]";
    }

    void messageText()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, summary);
        QCOMPARE(TelegramConnection::messageText(TestJson::parse(content)), summary);
    }

    // An expected "{}" means that there is nothing to show. Keys for paths and albums are expected
    // only when there is a value, whereas photos, videos and animations carry caption and mini
    // even when these are empty.
    void messageMedia_data()
    {
        QTest::addColumn<QJsonObject>("message");
        QTest::addColumn<QByteArray>("descriptor");

        // Of the widths 90, 320, 800 and 1280, the first two stay below 430, so 800 (file 3) is
        // shown and 1280 (file 4) is the full size.
        QTest::newRow("photo: narrowest size of at least 430 shown, widest kept as full size")
            << photoMessage(fourSizes, "hi", "AAA")
            << QByteArray(R"j({"caption":"hi","kind":"photo","width":800,"height":800,"fileId":3,"fullFileId":4,
                "fullWidth":1280,"fullHeight":1280,"mini":"AAA"})j");
        QTest::newRow("photo: no size reaches 430, the widest is both")
            << photoMessage(QJsonArray{size(90, 90, file(1)), size(320, 240, file(2))})
            << QByteArray(R"j({"caption":"","kind":"photo","width":320,"height":240,"fileId":2,"fullFileId":2,
                "fullWidth":320,"fullHeight":240,"mini":""})j");
        // A size qualifies by its larger side, but the qualifying ones are ranked by width.
        // 429x100 fails, 100x430 and 1000x90 pass, and the narrower of those, file 2, is shown;
        // file 3 is the widest.
        QTest::newRow("photo: the larger side counts, 429 is too small")
            << photoMessage(QJsonArray{size(429, 100, file(1)), size(100, 430, file(2)), size(1000, 90, file(3))})
            << QByteArray(R"j({"caption":"","kind":"photo","width":100,"height":430,"fileId":2,"fullFileId":3,
                "fullWidth":1000,"fullHeight":90,"mini":""})j");
        // Both searches must keep the earlier size on a tie. A comparison that also accepts equal
        // widths would give file 6 for one of them.
        QTest::newRow("photo: the first of equal widths wins")
            << photoMessage(QJsonArray{size(800, 600, file(5)), size(800, 601, file(6))})
            << QByteArray(R"j({"caption":"","kind":"photo","width":800,"height":600,"fileId":5,"fullFileId":5,
                "fullWidth":800,"fullHeight":600,"mini":""})j");
        QTest::newRow("photo: sizes in any order")
            << photoMessage(QJsonArray{size(1280, 1280, file(4)), size(800, 800, file(3)), size(90, 90, file(1))})
            << QByteArray(R"j({"caption":"","kind":"photo","width":800,"height":800,"fileId":3,"fullFileId":4,
                "fullWidth":1280,"fullHeight":1280,"mini":""})j");
        // File 4 still contributes its id and dimensions, but no fullPath, because its download is
        // unfinished.
        QTest::newRow("photo: paths only for finished downloads")
            << photoMessage(QJsonArray{size(800, 800, file(3, "/files/3.jpg")), size(1280, 1280, partFile(4))})
            << QByteArray(R"j({"caption":"","kind":"photo","width":800,"height":800,"fileId":3,"path":"/files/3.jpg",
                "fullFileId":4,"fullWidth":1280,"fullHeight":1280,"mini":""})j");
        // This id is above 2^53, where a double can no longer hold every integer, so it has to
        // stay text all the way through.
        QTest::newRow("photo in an album, id as text")
            << photoMessage(QJsonArray{size(640, 480, file(9))}, "", "", "13579246801357924")
            << QByteArray(R"j({"caption":"","kind":"photo","width":640,"height":480,"fileId":9,"fullFileId":9,
                "fullWidth":640,"fullHeight":480,"mini":"","album":"13579246801357924"})j");
        // A numeric id is turned into text, so that the descriptor has one type for albums.
        QTest::newRow("photo in an album, id as number")
            << photoMessage(QJsonArray{size(640, 480, file(9))}, "", "", 42)
            << QByteArray(R"j({"caption":"","kind":"photo","width":640,"height":480,"fileId":9,"fullFileId":9,
                "fullWidth":640,"fullHeight":480,"mini":"","album":"42"})j");
        QTest::newRow("album id 0 is no album")
            << photoMessage(QJsonArray{size(640, 480, file(9))}, "", "", "0")
            << QByteArray(R"j({"caption":"","kind":"photo","width":640,"height":480,"fileId":9,"fullFileId":9,
                "fullWidth":640,"fullHeight":480,"mini":""})j");
        // Without sizes the whole descriptor is dropped; a caption or album id alone must not make
        // it look like media.
        QTest::newRow("photo without sizes is empty, caption and album too")
            << photoMessage(QJsonArray(), "caption", "AAA", "77") << QByteArray("{}");
        // What counts is that the array is not empty. The number 1 converts to an empty object,
        // whose missing fields all read as 0.
        QTest::newRow("photo sizes that are not objects give a photo of size 0")
            << photoMessage(QJsonArray{1})
            << QByteArray(R"j({"caption":"","kind":"photo","width":0,"height":0,"fileId":0,"fullFileId":0,
                "fullWidth":0,"fullHeight":0,"mini":""})j");

        QTest::newRow("WEBP sticker shows the sticker file")
            << sticker("stickerFormatWebp", thumbnail("thumbnailFormatWebp", file(70)), file(7, "/files/s.webp"))
            << QByteArray(R"j({"caption":"","kind":"sticker","width":512,"height":480,"fileId":7,
                "path":"/files/s.webp"})j");
        // The id of the sticker file, 8, appears nowhere in the result: the thumbnail replaces it,
        // while width and height still come from the sticker.
        QTest::newRow("TGS sticker shows its JPEG thumbnail")
            << sticker("stickerFormatTgs", thumbnail("thumbnailFormatJpeg", file(71)), file(8))
            << QByteArray(R"j({"caption":"","kind":"sticker","width":512,"height":480,"fileId":71})j");
        QTest::newRow("WEBM sticker shows its PNG thumbnail")
            << sticker("stickerFormatWebm", thumbnail("thumbnailFormatPng", file(72, "/files/t.png")), file(8))
            << QByteArray(R"j({"caption":"","kind":"sticker","width":512,"height":480,"fileId":72,
                "path":"/files/t.png"})j");
        // A thumbnail that is not a still image is no substitute, and there is no falling back to
        // the sticker file either.
        QTest::newRow("TGS sticker with a TGS thumbnail is empty")
            << sticker("stickerFormatTgs", thumbnail("thumbnailFormatTgs", file(73)), file(8)) << QByteArray("{}");
        QTest::newRow("WEBM sticker without thumbnail is empty")
            << sticker("stickerFormatWebm", QJsonObject(), file(8)) << QByteArray("{}");

        // fileId and path describe the still thumbnail, while fullFileId and fullPath describe the
        // video itself.
        QTest::newRow("video with a JPEG thumbnail")
            << moving("video", thumbnail("thumbnailFormatJpeg", file(11, "/files/t.jpg")), file(12), "clip", "BBB")
            << QByteArray(R"j({"caption":"clip","kind":"video","play":true,"width":1280,"height":720,"fileId":11,
                "path":"/files/t.jpg","fullFileId":12,"mini":"BBB"})j");
        // The two downloads are independent: here the video is finished and its thumbnail is not,
        // so fullPath appears without path.
        QTest::newRow("downloaded video has its full path")
            << moving("video", thumbnail("thumbnailFormatWebp", file(11)), file(12, "/files/v.mp4"))
            << QByteArray(R"j({"caption":"","kind":"video","play":true,"width":1280,"height":720,"fileId":11,
                "fullFileId":12,"fullPath":"/files/v.mp4","mini":""})j");
        QTest::newRow("video with an MPEG4 thumbnail is empty")
            << moving("video", thumbnail("thumbnailFormatMpeg4", file(11)), file(12), "clip") << QByteArray("{}");
        QTest::newRow("video without thumbnail is empty")
            << moving("video", QJsonObject(), file(12), "clip") << QByteArray("{}");
        QTest::newRow("animation with a PNG thumbnail")
            << moving("animation", thumbnail("thumbnailFormatPng", file(21)), file(22))
            << QByteArray(R"j({"caption":"","kind":"animation","play":true,"width":1280,"height":720,"fileId":21,
                "fullFileId":22,"mini":""})j");
        // GIF is refused as a thumbnail format even for an animation, just like WEBM and MPEG4.
        QTest::newRow("animation with a GIF thumbnail is empty")
            << moving("animation", thumbnail("thumbnailFormatGif", file(21)), file(22)) << QByteArray("{}");
        QTest::newRow("animation with a WEBM thumbnail is empty")
            << moving("animation", thumbnail("thumbnailFormatWebm", file(21)), file(22)) << QByteArray("{}");

        // The message has an album id, yet the result stays empty: the album is added only to a
        // descriptor that has media.
        QTest::newRow("text has no media")
            << withContent(TestJson::parse(R"j({"@type":"messageText","text":{"text":"hi"}})j"), "5") << QByteArray("{}");
        QTest::newRow("document with a caption in an album has no media")
            << withContent(TestJson::parse(R"j({"@type":"messageDocument","caption":{"text":"doc"}})j"), "5")
            << QByteArray("{}");
        QTest::newRow("no content") << QJsonObject{{"media_album_id", "5"}} << QByteArray("{}");
    }

    void messageMedia()
    {
        QFETCH(QJsonObject, message);
        QFETCH(QByteArray, descriptor);
        const QJsonObject media = TelegramConnection::messageMedia(message);
        // QJsonObject keeps its keys sorted, so the order in which a row lists them has no effect.
        QCOMPARE(TestJson::compact(media), TestJson::compact(TestJson::parse(descriptor)));
        // The content alone gives the same descriptor without the album.
        QJsonObject withoutAlbum = media;
        // Removing a missing key does nothing, so this check also holds for rows without an album
        // and for those that expect "{}".
        withoutAlbum.remove("album");
        QCOMPARE(TestJson::compact(TelegramConnection::mediaOf(message.value("content").toObject())), TestJson::compact(withoutAlbum));
    }

    // The bio may be a formatted text object or a plain string. In both, each run of spaces, tabs
    // and newlines becomes one space and the ends are trimmed.
    void bioText_data()
    {
        QTest::addColumn<QByteArray>("fullInfo");
        QTest::addColumn<QString>("bio");
        QTest::newRow("formatted text on one line")
            << QByteArray(R"j({"bio":{"@type":"formattedText","text":"  Hello\n\nworld  twice \t"}})j")
            << "Hello world twice";
        QTest::newRow("plain string") << QByteArray(R"j({"bio":"Painter,\n  Lisbon"})j") << "Painter, Lisbon";
        QTest::newRow("none") << QByteArray("{}") << "";
    }

    void bioText()
    {
        QFETCH(QByteArray, fullInfo);
        QFETCH(QString, bio);
        QCOMPARE(TelegramConnection::bioText(TestJson::parse(fullInfo)), bio);
    }

    void usernameOf_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QString>("username");
        QTest::newRow("first active username")
            << QByteArray(R"j({"usernames":{"active_usernames":["first","second"],"editable_username":"e"}})j")
            << "first";
        // The editable username "e" is no fallback: only the active list counts.
        QTest::newRow("no active username")
            << QByteArray(R"j({"usernames":{"active_usernames":[],"editable_username":"e"}})j") << "";
        QTest::newRow("no usernames") << QByteArray(R"j({"first_name":"Ann"})j") << "";
    }

    void usernameOf()
    {
        QFETCH(QByteArray, user);
        QFETCH(QString, username);
        QCOMPARE(TelegramConnection::usernameOf(TestJson::parse(user)), username);
    }

    void commandList_data()
    {
        QTest::addColumn<QByteArray>("botCommands"); // {"list": [...]}
        QTest::addColumn<QByteArray>("records");     // {"list": [...]}

        // The second bot id is text while the others are numbers. It must still match the integer
        // key 502 in the username table, or "/help" would lose its suffix.
        const QByteArray two = R"j({"list":[
            {"@type":"botCommands","bot_user_id":501,"commands":[
                {"@type":"botCommand","command":"start","description":"Begin"},
                {"@type":"botCommand","command":"stop","description":""}]},
            {"@type":"botCommands","bot_user_id":"502","commands":[
                {"@type":"botCommand","command":"help","description":"Say how"}]},
            {"@type":"botCommands","bot_user_id":503,"commands":[
                {"@type":"botCommand","command":"quiz","description":"Ask"}]}]})j";
        // The table does know bot 501 as "alphabot", but with a single bot the command is
        // unambiguous and stays "/start".
        QTest::newRow("one bot never gets its username")
            << QByteArray(R"j({"list":[{"bot_user_id":501,"commands":[{"command":"start","description":"Begin"}]}]})j")
            << QByteArray(R"j({"list":[{"command":"/start","description":"Begin"}]})j");
        // Bots and their commands keep their order, and an empty description is kept. Bot 503 has
        // an empty username, so its command is "/quiz" and not "/quiz@".
        QTest::newRow("several bots: usernames where known")
            << two
            << QByteArray(R"j({"list":[{"command":"/start@alphabot","description":"Begin"},
                {"command":"/stop@alphabot","description":""},{"command":"/help@betabot","description":"Say how"},
                {"command":"/quiz","description":"Ask"}]})j");
        QTest::newRow("no bots") << QByteArray(R"j({"list":[]})j") << QByteArray(R"j({"list":[]})j");
    }

    void commandList()
    {
        QFETCH(QByteArray, botCommands);
        QFETCH(QByteArray, records);
        // The same table serves all rows, so a row that needs another bot name has to extend it
        // without disturbing ids 501 to 503.
        const QHash<qint64, QString> usernames{{501, "alphabot"}, {502, "betabot"}, {503, ""}};
        // The rows wrap their arrays in an object under "list"; the array is unwrapped here and
        // the result wrapped again for the comparison.
        const QJsonArray result = TelegramConnection::commandList(TestJson::parse(botCommands).value("list").toArray(), usernames);
        QCOMPARE(TestJson::compact(QJsonObject{{"list", result}}), TestJson::compact(TestJson::parse(records)));
    }
};

// As the Q_OBJECT class is declared in a .cpp file, the moc output has to be included after it, or
// the class would have no meta-object code to link against.
QUILLOR_TEST_MAIN(TestMessageText)
#include "tst_messagetext.moc"
