/*
 * Plays the message side of Telegram for tests: it builds TDLib-shaped JSON objects, keeps a
 * history per chat and a table of files, and answers requests about messages, drafts, chats and
 * downloads. Histories stay sorted by id, and the choice of new ids, paging and the last-message
 * lookup rest on that order. Request handlers change the request's world in place, while the
 * functions a test calls copy the fake's world, change the copy, store it back and then push
 * updates. A send or download either finishes inside its handler or is queued until settleSends or
 * finishDownload runs the same finishing code.
 */
#include "FakeMessages.h"

#include "FakeRequest.h"
#include "FakeTelegram.h"
#include "FakeWorld.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

// Server ids are multiples of this step, 1048576, as in TDLib. The gaps between them leave room
// for local ids: a message being sent after 1048576 gets 1048577 and still sorts before the next
// server id, 2097152.
const qint64 serverStep = 1 << 20;

QString typeOf(const QJsonObject &object)
{
    return object.value(QLatin1String("@type")).toString();
}

// TDLib's JSON writes 64-bit integers as strings and smaller ones as numbers, so both forms are
// read here. A missing, null or unreadable value gives 0, which callers treat as "not set".
qint64 idOf(const QJsonValue &value)
{
    return value.isString() ? value.toString().toLongLong() : value.toInteger();
}

// A history entry is enough to make a chat known, even an empty one, so a test can use a chat that
// has messages but no chat object. Otherwise the chat list is searched by id.
bool chatKnown(FakeWorld &world, qint64 chatId)
{
    if (world.messages.histories.contains(chatId))
        return true;
    return std::any_of(world.chats.cbegin(), world.chats.cend(),
                       [chatId](const QJsonObject &chat) { return idOf(chat.value(QLatin1String("id"))) == chatId; });
}

// Refuses a request about a chat the world does not have; true when it is known.
bool knownChat(FakeRequest &request)
{
    if (chatKnown(request.world(), idOf(request.value(QStringLiteral("chat_id")))))
        return true;
    // The refusal is sent from here, so a handler that gets false has to return without answering
    // again.
    request.error(400, QStringLiteral("Chat not found"));
    return false;
}

// Each field is inserted in turn after the type, so a key given twice keeps its last value. The
// result is only built here; pushing it is left to the caller.
QJsonObject update(const char *type, std::initializer_list<QPair<QString, QJsonValue>> fields)
{
    QJsonObject object{{QStringLiteral("@type"), QLatin1String(type)}};
    for (const auto &field : fields)
        object.insert(field.first, field.second);
    return object;
}

QJsonObject fileUpdate(const QJsonObject &file)
{
    return update("updateFile", {{QStringLiteral("file"), file}});
}

// Works on a copy of the file, so the caller must put the result back into the world's files for
// the new state to last. Other keys already in "local" are kept. The downloaded bytes count as one
// run from the start of the file, which is why size and prefix size get the same number.
QJsonObject withLocal(QJsonObject file, const QString &path, bool active, bool completed, qint64 downloaded)
{
    QJsonObject local = file.value(QLatin1String("local")).toObject();
    local.insert(QStringLiteral("@type"), QStringLiteral("localFile"));
    local.insert(QStringLiteral("path"), path);
    local.insert(QStringLiteral("is_downloading_active"), active);
    local.insert(QStringLiteral("is_downloading_completed"), completed);
    local.insert(QStringLiteral("downloaded_size"), downloaded);
    local.insert(QStringLiteral("downloaded_prefix_size"), downloaded);
    file.insert(QStringLiteral("local"), local);
    return file;
}

// Writes the file's bytes to its path and marks it complete; the updates that report it.
QList<QJsonObject> completeDownload(FakeMessages &messages, int fileId)
{
    // The path is read from the stored file object, so the downloadFile handler must have set it
    // before this runs.
    QJsonObject file = messages.files.value(fileId);
    const QString path = file.value(QLatin1String("local")).toObject().value(QLatin1String("path")).toString();
    const QByteArray content = messages.fileContents.value(fileId);
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.write(content);
    // Closing before the updates are returned flushes the bytes, so a client that opens the path
    // on hearing of completion can read the whole content.
    out.close();
    // The size reported as downloaded is that of the stored content, not the "size" field of the
    // file object, which may differ for files read from a world's JSON.
    const qint64 size = content.size();
    // An intermediate state for clients that show progress: 5 bytes of content are first reported
    // as 2 downloaded and still active, then as 5 and complete. Only the complete state is stored
    // in the world.
    const QJsonObject half = withLocal(file, path, true, false, size / 2);
    file = withLocal(file, path, false, true, size);
    messages.files.insert(fileId, file);
    return {fileUpdate(half), fileUpdate(file)};
}

// Replaces the temporary message of a send with its final form and returns the updates that report
// it, for the caller to push. It is shared by the sendMessage handler, which finishes at once, and
// settleSends, which finishes later.
QList<QJsonObject> finishSend(FakeMessages &messages, qint64 chatId, qint64 temporaryId, bool sent)
{
    QList<QJsonObject> &history = messages.histories[chatId];
    const auto it = std::find_if(history.begin(), history.end(), [temporaryId](const QJsonObject &message) {
        return idOf(message.value(QLatin1String("id"))) == temporaryId;
    });
    // The message may have been removed while its send was waiting; then there is nothing to
    // finish and no update to report.
    if (it == history.end())
        return {};
    QJsonObject message = *it;
    // The copy has to be taken before this, since erasing invalidates the iterator. The final
    // message is appended again under its new id rather than changed in place, because other
    // messages may have come in after it and the history must stay in id order.
    history.erase(it);
    if (sent) {
        // The new id is greater than those left in the history, so appending keeps the order. With
        // 1048577 and 1048578 both waiting, the first becomes 2097152 and the second 3145728, so
        // messages settled in turn keep the order they were sent in.
        message.insert(QStringLiteral("id"), messages.nextServerId(chatId));
        // A message without a sending state is one that has been sent.
        message.remove(QStringLiteral("sending_state"));
        history.append(message);
        return {update("updateMessageSendSucceeded",
                       {{QStringLiteral("message"), message}, {QStringLiteral("old_message_id"), temporaryId}}),
                update("updateChatLastMessage", {{QStringLiteral("chat_id"), chatId},
                                                 {QStringLiteral("last_message"), message},
                                                 {QStringLiteral("positions"), QJsonArray()}})};
    }
    const QJsonObject error{{QStringLiteral("@type"), QStringLiteral("error")},
                            {QStringLiteral("code"), messages.sendErrorCode},
                            {QStringLiteral("message"), messages.sendErrorMessage}};
    // A message that failed gets a new local id.
    message.insert(QStringLiteral("id"), messages.lastId(chatId) + 1);
    // Replaces the pending state, so the failed message stays in the history and a later
    // getChatHistory returns it together with its error. The same error object goes into the
    // update below.
    message.insert(QStringLiteral("sending_state"),
                   QJsonObject{{QStringLiteral("@type"), QStringLiteral("messageSendingStateFailed")},
                               {QStringLiteral("error"), error},
                               {QStringLiteral("can_retry"), false}});
    history.append(message);
    return {update("updateMessageSendFailed", {{QStringLiteral("message"), message},
                                               {QStringLiteral("old_message_id"), temporaryId},
                                               {QStringLiteral("error"), error}})};
}

}

// ---------------------------------------------------------------------------------------
// TDLib objects

QJsonObject FakeMessages::userSender(qint64 userId)
{
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("messageSenderUser")},
                       {QStringLiteral("user_id"), userId}};
}

QJsonObject FakeMessages::chatSender(qint64 chatId)
{
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("messageSenderChat")},
                       {QStringLiteral("chat_id"), chatId}};
}

QJsonObject FakeMessages::textContent(const QString &text, const QJsonArray &entities)
{
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("messageText")},
                       {QStringLiteral("text"), QJsonObject{{QStringLiteral("@type"), QStringLiteral("formattedText")},
                                                            {QStringLiteral("text"), text},
                                                            {QStringLiteral("entities"), entities}}}};
}

// For content that is nothing but its type; the caller passes the full TDLib type name, and no
// other fields are added.
QJsonObject FakeMessages::serviceContent(const QString &type)
{
    return QJsonObject{{QStringLiteral("@type"), type}};
}

// The short form for a photo with a single size, always of type "x". Use the overload that takes a
// list of sizes when a test needs several sizes or a minithumbnail.
QJsonObject FakeMessages::photoContent(const QJsonObject &file, int width, int height, const QString &caption)
{
    const QJsonObject size{{QStringLiteral("@type"), QStringLiteral("photoSize")},
                           {QStringLiteral("type"), QStringLiteral("x")},
                           {QStringLiteral("photo"), file},
                           {QStringLiteral("width"), width},
                           {QStringLiteral("height"), height},
                           {QStringLiteral("progressive_sizes"), QJsonArray()}};
    return QJsonObject{
        {QStringLiteral("@type"), QStringLiteral("messagePhoto")},
        {QStringLiteral("photo"), QJsonObject{{QStringLiteral("@type"), QStringLiteral("photo")},
                                              {QStringLiteral("has_stickers"), false},
                                              {QStringLiteral("sizes"), QJsonArray{size}}}},
        {QStringLiteral("caption"), QJsonObject{{QStringLiteral("@type"), QStringLiteral("formattedText")},
                                                {QStringLiteral("text"), caption},
                                                {QStringLiteral("entities"), QJsonArray()}}},
        {QStringLiteral("has_spoiler"), false},
        {QStringLiteral("is_secret"), false},
    };
}

namespace {

QJsonObject formattedText(const QString &text)
{
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("formattedText")},
                       {QStringLiteral("text"), text},
                       {QStringLiteral("entities"), QJsonArray()}};
}

// The fields that video and animation objects share; "minithumbnail" and "thumbnail"
// only when given.
QJsonObject playable(const char *type, const QJsonObject &file, int width, int height, const QJsonObject &thumbnail,
                     const QJsonObject &minithumbnail, const QString &mimeType)
{
    // The type name serves twice, as "@type" and as the key that holds the file: for "video" the
    // file is found under "video", for "animation" under "animation". The duration is the same for
    // every object built here.
    QJsonObject media{{QStringLiteral("@type"), QLatin1String(type)},
                      {QStringLiteral("duration"), 3},
                      {QStringLiteral("width"), width},
                      {QStringLiteral("height"), height},
                      {QStringLiteral("file_name"), QString()},
                      {QStringLiteral("mime_type"), mimeType},
                      {QStringLiteral("has_stickers"), false},
                      {QLatin1String(type), file}};
    // TDLib leaves out optional objects that are absent, so an empty one is omitted here instead
    // of being sent as an object without a type.
    if (!thumbnail.isEmpty())
        media.insert(QStringLiteral("thumbnail"), thumbnail);
    if (!minithumbnail.isEmpty())
        media.insert(QStringLiteral("minithumbnail"), minithumbnail);
    return media;
}

}

QJsonObject FakeMessages::photoSize(const QString &type, const QJsonObject &file, int width, int height)
{
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("photoSize")},
                       {QStringLiteral("type"), type},
                       {QStringLiteral("photo"), file},
                       {QStringLiteral("width"), width},
                       {QStringLiteral("height"), height},
                       {QStringLiteral("progressive_sizes"), QJsonArray()}};
}

// TDLib's JSON carries bytes as base64, so the picture itself travels inside the object and needs
// no download. Base64 is plain ASCII, which makes the Latin-1 conversion lossless.
QJsonObject FakeMessages::minithumbnail(const QByteArray &jpeg, int width, int height)
{
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("minithumbnail")},
                       {QStringLiteral("width"), width},
                       {QStringLiteral("height"), height},
                       {QStringLiteral("data"), QString::fromLatin1(jpeg.toBase64())}};
}

QJsonObject FakeMessages::photoContent(const QJsonArray &sizes, const QJsonObject &minithumbnail,
                                       const QString &caption)
{
    QJsonObject photo{{QStringLiteral("@type"), QStringLiteral("photo")},
                      {QStringLiteral("has_stickers"), false},
                      {QStringLiteral("sizes"), sizes}};
    if (!minithumbnail.isEmpty())
        photo.insert(QStringLiteral("minithumbnail"), minithumbnail);
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("messagePhoto")},
                       {QStringLiteral("photo"), photo},
                       {QStringLiteral("caption"), formattedText(caption)},
                       {QStringLiteral("show_caption_above_media"), false},
                       {QStringLiteral("has_spoiler"), false},
                       {QStringLiteral("is_secret"), false}};
}

// The format is a TDLib type name, such as "thumbnailFormatJpeg", and is wrapped in an object
// because TDLib models it as a class of its own rather than a string.
QJsonObject FakeMessages::thumbnail(const QString &format, const QJsonObject &file, int width, int height)
{
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("thumbnail")},
                       {QStringLiteral("format"), QJsonObject{{QStringLiteral("@type"), format}}},
                       {QStringLiteral("width"), width},
                       {QStringLiteral("height"), height},
                       {QStringLiteral("file"), file}};
}

QJsonObject FakeMessages::videoContent(const QJsonObject &file, int width, int height, const QJsonObject &thumbnail,
                                       const QJsonObject &minithumbnail, const QString &caption)
{
    QJsonObject video = playable("video", file, width, height, thumbnail, minithumbnail, QStringLiteral("video/mp4"));
    // Streaming support belongs to videos alone, so it is added after the fields shared with
    // animations are in place.
    video.insert(QStringLiteral("supports_streaming"), true);
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("messageVideo")},
                       {QStringLiteral("video"), video},
                       {QStringLiteral("alternative_videos"), QJsonArray()},
                       {QStringLiteral("storyboards"), QJsonArray()},
                       {QStringLiteral("start_timestamp"), 0},
                       {QStringLiteral("caption"), formattedText(caption)},
                       {QStringLiteral("show_caption_above_media"), false},
                       {QStringLiteral("has_spoiler"), false},
                       {QStringLiteral("is_secret"), false}};
}

QJsonObject FakeMessages::animationContent(const QJsonObject &file, int width, int height,
                                           const QJsonObject &thumbnail, const QJsonObject &minithumbnail,
                                           const QString &caption)
{
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("messageAnimation")},
                       {QStringLiteral("animation"), playable("animation", file, width, height, thumbnail,
                                                              minithumbnail, QStringLiteral("video/mp4"))},
                       {QStringLiteral("caption"), formattedText(caption)},
                       {QStringLiteral("show_caption_above_media"), false},
                       {QStringLiteral("has_spoiler"), false},
                       {QStringLiteral("is_secret"), false}};
}

QJsonObject FakeMessages::stickerContent(const QJsonObject &file, int width, int height, const QString &format,
                                         const QJsonObject &thumbnail, const QString &emoji)
{
    // The sticker id is derived from the file id, so different files give different stickers and
    // the same file gives the same one: file 5 becomes sticker "9000005". Both ids are strings
    // because TDLib's are 64-bit. Every sticker built here belongs to the same set.
    const int id = file.value(QLatin1String("id")).toInt();
    QJsonObject sticker{{QStringLiteral("@type"), QStringLiteral("sticker")},
                        {QStringLiteral("id"), QString::number(9000000 + id)},
                        {QStringLiteral("set_id"), QStringLiteral("77")},
                        {QStringLiteral("width"), width},
                        {QStringLiteral("height"), height},
                        {QStringLiteral("emoji"), emoji},
                        {QStringLiteral("format"), QJsonObject{{QStringLiteral("@type"), format}}},
                        {QStringLiteral("full_type"),
                         QJsonObject{{QStringLiteral("@type"), QStringLiteral("stickerFullTypeRegular")}}},
                        {QStringLiteral("sticker"), file}};
    if (!thumbnail.isEmpty())
        sticker.insert(QStringLiteral("thumbnail"), thumbnail);
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("messageSticker")},
                       {QStringLiteral("sticker"), sticker},
                       {QStringLiteral("is_premium"), false}};
}

// Messages belong to one album when they carry the same album id, so call this with one number for
// each of them. The number is written as a string, like the "0" that message() uses for no album.
// The caller's message is unchanged; use the returned one.
QJsonObject FakeMessages::inAlbum(QJsonObject message, qint64 albumId)
{
    message.insert(QStringLiteral("media_album_id"), QString::number(albumId));
    return message;
}

// Only builds the object; add() puts it into a history. An id or date of 0 is a request for add()
// to choose one, so a caller that does not use add() has to give real values.
QJsonObject FakeMessages::message(qint64 chatId, qint64 id, const QJsonObject &sender, const QJsonObject &content,
                                  qint64 date, bool outgoing)
{
    return QJsonObject{
        {QStringLiteral("@type"), QStringLiteral("message")},
        {QStringLiteral("id"), id},
        {QStringLiteral("sender_id"), sender},
        {QStringLiteral("chat_id"), chatId},
        {QStringLiteral("is_outgoing"), outgoing},
        {QStringLiteral("is_pinned"), false},
        {QStringLiteral("date"), date},
        {QStringLiteral("edit_date"), 0},
        {QStringLiteral("media_album_id"), QStringLiteral("0")},
        {QStringLiteral("content"), content},
    };
}

// A file that is fully on the server and not at all on the client: the upload is complete, the
// local path is empty and nothing is downloaded. The remote ids are derived from the file id, so
// they are stable from run to run.
QJsonObject FakeMessages::remoteFile(int id, int size)
{
    const QJsonObject file{
        {QStringLiteral("@type"), QStringLiteral("file")},
        {QStringLiteral("id"), id},
        {QStringLiteral("size"), size},
        {QStringLiteral("expected_size"), size},
        {QStringLiteral("remote"), QJsonObject{{QStringLiteral("@type"), QStringLiteral("remoteFile")},
                                               {QStringLiteral("id"), QStringLiteral("remote-%1").arg(id)},
                                               {QStringLiteral("unique_id"), QStringLiteral("unique-%1").arg(id)},
                                               {QStringLiteral("is_uploading_completed"), true},
                                               {QStringLiteral("uploaded_size"), size}}},
    };
    return withLocal(file, QString(), false, false, 0);
}

// ---------------------------------------------------------------------------------------
// The world's messages

QJsonObject FakeMessages::add(QJsonObject message)
{
    const qint64 chatId = idOf(message.value(QLatin1String("chat_id")));
    // Must come before the place in the history is looked up, since that depends on the id. A
    // message with its own id keeps it, even when the id lies before existing ones.
    if (idOf(message.value(QLatin1String("id"))) == 0)
        message.insert(QStringLiteral("id"), nextServerId(chatId));
    // The clock moves on only when a date has to be made up, so undated messages get rising dates
    // in the order they are added.
    if (idOf(message.value(QLatin1String("date"))) == 0)
        message.insert(QStringLiteral("date"), clock++);
    // Kept in id order without sorting the whole history again: a message goes after
    // every one whose id is not greater, which is at the end in the usual case.
    QList<QJsonObject> &history = histories[chatId];
    const qint64 id = idOf(message.value(QLatin1String("id")));
    // A binary search, valid only while the history is in id order. With 1048576 and 3145728
    // present, 2097152 goes between them. An id that is already there does not replace the old
    // message: the new one is placed right after it and both stay.
    const auto place = std::upper_bound(history.begin(), history.end(), id, [](qint64 id, const QJsonObject &other) {
        return id < idOf(other.value(QLatin1String("id")));
    });
    history.insert(place, message);
    // Carries the chosen id and date, which the message the caller passed in does not have.
    return message;
}

qint64 FakeMessages::lastId(qint64 chatId) const
{
    // Histories are in id order: the last message has the greatest.
    const auto history = histories.constFind(chatId);
    // An unknown chat and an empty history both give 0. The lookup with constFind adds no entry,
    // which matters because an entry alone would make the chat known.
    if (history == histories.cend() || history->isEmpty())
        return 0;
    // Negative ids count as 0, so the ids derived from this value are positive.
    return qMax<qint64>(0, idOf(history->constLast().value(QLatin1String("id"))));
}

// The next multiple of the step strictly above the last id: an empty chat gives 1048576, a last id
// of 1048576 gives 2097152, and so does a local 1048577. Nothing is reserved, so a second call
// before the message is stored returns the same id.
qint64 FakeMessages::nextServerId(qint64 chatId) const
{
    return (lastId(chatId) / serverStep + 1) * serverStep;
}

QJsonObject FakeMessages::addFile(const QByteArray &content, const QString &extension)
{
    // Takes the smallest free id from 1 up, so files a world's JSON has already defined are not
    // overwritten: with 1, 2 and 4 taken, the new file is 3.
    int id = 1;
    while (files.contains(id))
        ++id;
    const QJsonObject file = remoteFile(id, int(content.size()));
    files.insert(id, file);
    fileContents.insert(id, content);
    // The downloadFile handler looks the extension up with an empty default, so a missing entry
    // means a file name without one.
    if (!extension.isEmpty())
        fileExtensions.insert(id, extension);
    return file;
}

// Adds to what the world already holds instead of replacing it. Histories are an object keyed by
// chat id, and files are a list of TDLib file objects.
void FakeMessages::readJson(const QJsonObject &world)
{
    const QJsonObject chats = world.value(QLatin1String("histories")).toObject();
    for (auto it = chats.constBegin(); it != chats.constEnd(); ++it) {
        for (const QJsonValue &value : it.value().toArray()) {
            QJsonObject message = value.toObject();
            // The key decides which chat a message belongs to, over a chat_id written in the
            // message itself. Going through add() then sorts the messages, whatever order the JSON
            // lists them in, and fills in missing ids and dates.
            message.insert(QStringLiteral("chat_id"), it.key().toLongLong());
            add(message);
        }
    }
    for (const QJsonValue &value : world.value(QLatin1String("files")).toArray()) {
        const QJsonObject file = value.toObject();
        const int id = file.value(QLatin1String("id")).toInt();
        files.insert(id, file);
        // The JSON gives no bytes, so each file gets a short text that names it: file 7 contains
        // "fake file 7". A test can tell from the downloaded content which file it received.
        fileContents.insert(id, QStringLiteral("fake file %1").arg(id).toUtf8());
    }
    // Without a number here the limit keeps the value it had.
    if (world.value(QLatin1String("message_text_length_max")).isDouble())
        textLengthMax = world.value(QLatin1String("message_text_length_max")).toInt();
}

// ---------------------------------------------------------------------------------------
// Requests

void FakeMessages::installHandlers(QHash<QString, std::function<void(FakeRequest &)>> &handlers)
{
    // These requests change nothing in the world; they only check the chat, so that a client using
    // a wrong chat id notices.
    for (const char *type : {"openChat", "closeChat", "sendChatAction"}) {
        handlers.insert(QLatin1String(type), [](FakeRequest &request) {
            if (knownChat(request))
                request.ok();
        });
    }

    // Viewing messages reads the chat's inbox up to the newest of them, as TDLib does: the
    // incoming messages after it stay unread.
    handlers.insert(QStringLiteral("viewMessages"), [](FakeRequest &request) {
        if (!knownChat(request))
            return;
        request.ok();
        const qint64 chatId = idOf(request.value(QStringLiteral("chat_id")));
        // An empty list of ids leaves this at 0, and then every incoming message with a positive
        // id counts as unread.
        qint64 newest = 0;
        for (const QJsonValue &id : request.value(QStringLiteral("message_ids")).toArray())
            newest = std::max(newest, idOf(id));
        // Counted afresh from the history rather than subtracted from the old number, so viewing
        // the same messages twice gives the same result. With incoming messages 10, 20 and 30,
        // viewing 10 and 20 leaves one unread. One's own messages do not count.
        int unread = 0;
        for (const QJsonObject &message : request.world().messages.histories.value(chatId))
            if (idOf(message.value(QLatin1String("id"))) > newest && !message.value(QLatin1String("is_outgoing")).toBool())
                ++unread;
        for (QJsonObject &chat : request.world().chats) {
            // No update is sent when the count stays the same. A chat known only by its history
            // has no object in this list, so viewing it is answered without an update.
            if (idOf(chat.value(QLatin1String("id"))) != chatId
                || chat.value(QLatin1String("unread_count")).toInt() == unread)
                continue;
            chat.insert(QStringLiteral("unread_count"), unread);
            chat.insert(QStringLiteral("last_read_inbox_message_id"), newest);
            request.update(update("updateChatReadInbox", {{QStringLiteral("chat_id"), chatId},
                                                          {QStringLiteral("last_read_inbox_message_id"), newest},
                                                          {QStringLiteral("unread_count"), unread}}));
        }
    });

    handlers.insert(QStringLiteral("setChatDraftMessage"), [](FakeRequest &request) {
        if (!knownChat(request))
            return;
        const qint64 chatId = idOf(request.value(QStringLiteral("chat_id")));
        FakeMessages &messages = request.world().messages;
        // As TDLib keeps it: the fields it knows, dated; a draft without text content is
        // no draft.
        const QJsonObject sent = request.value(QStringLiteral("draft_message")).toObject();
        const QJsonObject content = sent.value(QLatin1String("content")).toObject();
        // Null stands for "no draft", which is also what a request without a draft_message ends up
        // with.
        QJsonValue draft(QJsonValue::Null);
        // Only an empty string counts as no text; a draft of spaces is kept. The clock below moves
        // on only for a draft that is kept.
        if (typeOf(content) == QLatin1String("draftMessageContentText")
            && !content.value(QLatin1String("text")).toObject().value(QLatin1String("text")).toString().isEmpty()) {
            draft = QJsonObject{{QStringLiteral("@type"), QStringLiteral("draftMessage")},
                                {QStringLiteral("date"), messages.clock++},
                                {QStringLiteral("content"), content},
                                {QStringLiteral("effect_id"), QStringLiteral("0")}};
        }
        // A cleared draft is stored as null too, so it overwrites an earlier one, and the update
        // tells the client of the clearing in the same way as of a new draft.
        messages.drafts.insert(chatId, draft);
        request.ok();
        request.update(update("updateChatDraftMessage", {{QStringLiteral("chat_id"), chatId},
                                                         {QStringLiteral("draft_message"), draft},
                                                         {QStringLiteral("positions"), QJsonArray()}}));
    });

    handlers.insert(QStringLiteral("createPrivateChat"), [](FakeRequest &request) {
        FakeWorld &world = request.world();
        const qint64 userId = idOf(request.value(QStringLiteral("user_id")));
        if (!world.users.contains(userId)) {
            request.error(400, QStringLiteral("User not found"));
            return;
        }
        // A private chat has the id of its user, so an existing one is found by that id. It is
        // returned as it stands and without updateNewChat, which makes repeated requests harmless.
        for (const QJsonObject &chat : qAsConst(world.chats)) {
            if (idOf(chat.value(QLatin1String("id"))) == userId) {
                request.reply(chat);
                return;
            }
        }
        const QJsonObject user = world.users.value(userId);
        // The title is trimmed because either name may be missing: a first name "Ann" without a
        // last name would otherwise give "Ann " with a trailing space.
        QJsonObject chat = FakeWorld::privateChat(userId,
                                                  (user.value(QLatin1String("first_name")).toString() + QLatin1Char(' ')
                                                   + user.value(QLatin1String("last_name")).toString())
                                                      .trimmed(),
                                                  QStringLiteral("0"));
        // Without positions the new chat is in no chat list yet.
        chat.insert(QStringLiteral("positions"), QJsonArray());
        world.chats.append(chat);
        // Sent before the reply, as TDLib does, so the client knows the chat by the time its
        // request is answered.
        request.update(update("updateNewChat", {{QStringLiteral("chat"), chat}}));
        request.reply(chat);
    });

    handlers.insert(QStringLiteral("getChatHistory"), [](FakeRequest &request) {
        if (!knownChat(request))
            return;
        const FakeMessages &messages = request.world().messages;
        const int limit = request.value(QStringLiteral("limit")).toInt();
        const int offset = request.value(QStringLiteral("offset")).toInt();
        if (limit <= 0) {
            request.error(400, QStringLiteral("Parameter limit must be positive"));
            return;
        }
        // The offset asks for messages newer than the starting one, and the page must still reach
        // back to it: a limit of 10 allows offsets from -9 to 0.
        if (offset > 0 || offset <= -limit) {
            request.error(400, QStringLiteral("Parameter offset must be non-positive and greater than -limit"));
            return;
        }
        const QList<QJsonObject> history = messages.histories.value(idOf(request.value(QStringLiteral("chat_id"))));
        const qint64 from = idOf(request.value(QStringLiteral("from_message_id")));
        // Index of the newest message at or before from, then newer by the offset.
        qsizetype start = history.size() - 1;
        // From message 0 means from the newest, so the scan is skipped. The id need not exist in
        // the history: the scan stops at the nearest older message, or at -1 when every message is
        // newer.
        if (from != 0) {
            while (start >= 0 && idOf(history.at(start).value(QLatin1String("id"))) > from)
                --start;
        }
        // The offset is negative, so subtracting it moves towards newer messages, capped at the
        // newest. With ids 10 to 50 in tens, from 30, offset -1 and limit 3, the index goes from 2
        // to 3 and the page is 40, 30, 20.
        start = qMin(start - offset, history.size() - 1);
        int count = limit;
        // Lets a test have pages shorter than the limit asked for, as TDLib may return them, so a
        // client cannot take a short page for the end of the history. Zero or less turns this off.
        if (messages.historyPageLimit > 0)
            count = qMin(count, messages.historyPageLimit);
        QJsonArray page;
        // Runs from newer to older, the reverse of the stored order. An empty history, or a start
        // of -1, gives an empty page rather than an error.
        for (qsizetype i = start; i >= 0 && page.size() < count; --i)
            page.append(history.at(i));
        request.reply(QJsonObject{{QStringLiteral("@type"), QStringLiteral("messages")},
                                  {QStringLiteral("total_count"), page.size()},
                                  {QStringLiteral("messages"), page}});
    });

    handlers.insert(QStringLiteral("sendMessage"), [](FakeRequest &request) {
        if (!knownChat(request))
            return;
        const QJsonObject input = request.value(QStringLiteral("input_message_content")).toObject();
        if (typeOf(input) != QLatin1String("inputMessageText")) {
            request.error(400, QStringLiteral("Unsupported message content"));
            return;
        }
        FakeWorld &world = request.world();
        FakeMessages &messages = world.messages;
        // The length is in UTF-16 units, so an emoji outside the basic plane counts as two. A text
        // of exactly the maximum length is accepted.
        if (input.value(QLatin1String("text")).toObject().value(QLatin1String("text")).toString().size()
            > messages.textLengthMax) {
            request.error(400, QStringLiteral("Message is too long"));
            return;
        }
        const qint64 chatId = idOf(request.value(QStringLiteral("chat_id")));
        QJsonObject content = textContent(QString());
        // Takes over the whole formatted text of the request, entities included, in place of the
        // empty one. Other fields of the input content do not reach the message.
        content.insert(QStringLiteral("text"), input.value(QLatin1String("text")));
        // One above the last id is a local id between two server steps, for example 1048577 after
        // 1048576. It puts the message at the end of the history until finishSend gives it a final
        // id.
        QJsonObject message = FakeMessages::message(chatId, messages.lastId(chatId) + 1, userSender(world.myId),
                                                    content, messages.clock++, true);
        message.insert(QStringLiteral("sending_state"),
                       QJsonObject{{QStringLiteral("@type"), QStringLiteral("messageSendingStatePending")},
                                   {QStringLiteral("sending_id"), 0}});
        messages.add(message);
        const qint64 temporaryId = idOf(message.value(QLatin1String("id")));
        // The order matters to a client: it first learns of the temporary message, then gets it as
        // the reply, and only then hears the outcome, which refers back to it by old_message_id.
        request.update(update("updateNewMessage", {{QStringLiteral("message"), message}}));
        request.reply(message);
        if (messages.sendOutcome == SendWaits) {
            // The client is remembered along with the message because settleSends runs outside of
            // any request and has to know where to push the outcome.
            messages.pendingSends.append(PendingSend{request.clientId(), chatId, temporaryId});
            return;
        }
        for (const QJsonObject &object : finishSend(messages, chatId, temporaryId, messages.sendOutcome == SendSucceeds))
            request.update(object);
    });

    handlers.insert(QStringLiteral("downloadFile"), [](FakeRequest &request) {
        FakeMessages &messages = request.world().messages;
        const int fileId = request.value(QStringLiteral("file_id")).toInt();
        const int priority = request.value(QStringLiteral("priority")).toInt();
        if (!messages.files.contains(fileId)) {
            request.error(400, QStringLiteral("Invalid file identifier"));
            return;
        }
        if (priority < 1 || priority > 32) {
            request.error(400, QStringLiteral("Download priority must be between 1 and 32"));
            return;
        }
        QJsonObject file = messages.files.value(fileId);
        // A finished download is answered from the stored state: the file is not written again and
        // no updates follow.
        if (file.value(QLatin1String("local")).toObject().value(QLatin1String("is_downloading_completed")).toBool()) {
            request.reply(file);
            return;
        }
        // Files go below the client's database directory when it has one, otherwise into a folder
        // under the system's temporary path. The name comes from the file id and the extension,
        // such as file_7.jpg, so downloading a file twice uses the same path.
        QString folder = request.databaseDirectory();
        folder = folder.isEmpty() ? QDir::tempPath() + QStringLiteral("/quillor-faketd-files")
                                  : folder + QStringLiteral("/files");
        QDir().mkpath(folder);
        const QString extension = messages.fileExtensions.value(fileId);
        file = withLocal(file,
                         folder + QStringLiteral("/file_%1").arg(fileId)
                             + (extension.isEmpty() ? QString() : QLatin1Char('.') + extension),
                         true, false, 0);
        // Stored before anything else happens, since completeDownload takes the path from here,
        // either right below or later from finishDownload. The reply shows the download as active
        // with 0 bytes.
        messages.files.insert(fileId, file);
        request.reply(file);
        if (!messages.downloadsFinish) {
            // A file asked for several times while it waits is queued once per request;
            // finishDownload then serves all of those entries together.
            messages.pendingDownloads.append(qMakePair(request.clientId(), fileId));
            return;
        }
        for (const QJsonObject &object : completeDownload(messages, fileId))
            request.update(object);
    });
}

// ---------------------------------------------------------------------------------------
// Updates a test sends

QJsonObject FakeMessages::deliver(FakeTelegram &fake, int clientId, QJsonObject message)
{
    // This is a copy: nothing below reaches the fake until setWorld stores it.
    FakeWorld world = fake.world();
    message = world.messages.add(message);
    // Stored before the updates are pushed, so a client that asks for the history in response to
    // them finds the message there.
    fake.setWorld(world);
    fake.push(clientId, update("updateNewMessage", {{QStringLiteral("message"), message}}));
    fake.push(clientId, update("updateChatLastMessage", {{QStringLiteral("chat_id"), message.value(QLatin1String("chat_id"))},
                                                         {QStringLiteral("last_message"), message},
                                                         {QStringLiteral("positions"), QJsonArray()}}));
    return message;
}

// An incoming message made of a single emoji, in the private chat whose id is the user's. Its id
// of 0 lets add() choose the next server id, and a date of 0 takes the clock.
QJsonObject FakeMessages::nudge(FakeTelegram &fake, int clientId, qint64 userId, qint64 date)
{
    return deliver(fake, clientId,
                   message(userId, 0, userSender(userId), textContent(QStringLiteral("\U0001F4F3")), date, false));
}

void FakeMessages::edit(FakeTelegram &fake, int clientId, qint64 chatId, qint64 messageId, const QJsonObject &content)
{
    FakeWorld world = fake.world();
    // The same date goes into the stored message and into the update, so a later getChatHistory
    // agrees with what the client was told.
    const qint64 date = world.messages.clock++;
    for (QJsonObject &message : world.messages.histories[chatId]) {
        if (idOf(message.value(QLatin1String("id"))) == messageId) {
            message.insert(QStringLiteral("content"), content);
            message.insert(QStringLiteral("edit_date"), date);
        }
    }
    fake.setWorld(world);
    // An edit reaches the client as two updates, first the new content and then the edit date.
    // Both are pushed even when the history has no such message, which lets a test report edits of
    // messages the world does not hold.
    fake.push(clientId, update("updateMessageContent", {{QStringLiteral("chat_id"), chatId},
                                                        {QStringLiteral("message_id"), messageId},
                                                        {QStringLiteral("new_content"), content}}));
    fake.push(clientId, update("updateMessageEdited", {{QStringLiteral("chat_id"), chatId},
                                                       {QStringLiteral("message_id"), messageId},
                                                       {QStringLiteral("edit_date"), date}}));
}

void FakeMessages::remove(FakeTelegram &fake, int clientId, qint64 chatId, const QList<qint64> &messageIds,
                          bool permanent, bool fromCache)
{
    QJsonArray ids;
    for (const qint64 id : messageIds)
        ids.append(id);
    // TDLib also reports messages that were only dropped from its cache. Those are not deleted, so
    // the history stays as it is and getChatHistory still returns them; from_cache is passed on
    // and has no effect here.
    if (permanent) {
        FakeWorld world = fake.world();
        QList<QJsonObject> &history = world.messages.histories[chatId];
        history.erase(std::remove_if(history.begin(), history.end(),
                                     [&messageIds](const QJsonObject &message) {
                                         return messageIds.contains(idOf(message.value(QLatin1String("id"))));
                                     }),
                      history.end());
        fake.setWorld(world);
    }
    // Lists the ids as the caller gave them, whether or not the history contained them.
    fake.push(clientId, update("updateDeleteMessages", {{QStringLiteral("chat_id"), chatId},
                                                        {QStringLiteral("message_ids"), ids},
                                                        {QStringLiteral("is_permanent"), permanent},
                                                        {QStringLiteral("from_cache"), fromCache}}));
}

void FakeMessages::act(FakeTelegram &fake, int clientId, qint64 chatId, const QJsonObject &sender,
                       const QString &action)
{
    // Actions are passing events, so they are pushed without a trace in the world. The action is a
    // TDLib type name, such as "chatActionTyping", and ends when a test sends "chatActionCancel".
    fake.push(clientId, update("updateChatAction", {{QStringLiteral("chat_id"), chatId},
                                                    {QStringLiteral("sender_id"), sender},
                                                    {QStringLiteral("action"),
                                                     QJsonObject{{QStringLiteral("@type"), action}}}}));
}

// Gives every waiting send the same outcome, taken from the argument and not from sendOutcome.
// With nothing waiting, no update is pushed.
void FakeMessages::settleSends(FakeTelegram &fake, bool sent)
{
    FakeWorld world = fake.world();
    const QList<PendingSend> pending = world.messages.pendingSends;
    world.messages.pendingSends.clear();
    // The updates are collected first and pushed after the world is stored, so a client hearing of
    // one outcome already finds the others settled in the history. Each goes to the client that
    // sent the message.
    QList<QPair<int, QJsonObject>> updates;
    for (const PendingSend &send : pending) {
        for (const QJsonObject &object : finishSend(world.messages, send.chatId, send.temporaryId, sent))
            updates.append(qMakePair(send.clientId, object));
    }
    fake.setWorld(world);
    for (const auto &item : qAsConst(updates))
        fake.push(item.first, item.second);
}

void FakeMessages::finishDownload(FakeTelegram &fake, int fileId)
{
    FakeWorld world = fake.world();
    QList<int> clients;
    // Goes backwards so that taking an entry out does not shift the ones still to be checked.
    // Prepending restores the order in which the clients asked.
    for (qsizetype i = world.messages.pendingDownloads.size() - 1; i >= 0; --i) {
        if (world.messages.pendingDownloads.at(i).second == fileId)
            clients.prepend(world.messages.pendingDownloads.takeAt(i).first);
    }
    // If nobody is waiting for this file, the fake's world is left untouched and no file is
    // written.
    if (clients.isEmpty())
        return;
    // Run once however many clients are waiting: the file is written a single time and each of
    // them gets the same two updates.
    const QList<QJsonObject> updates = completeDownload(world.messages, fileId);
    fake.setWorld(world);
    for (const int clientId : qAsConst(clients)) {
        for (const QJsonObject &object : updates)
            fake.push(clientId, object);
    }
}
