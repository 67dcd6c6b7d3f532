/*
 * Turns TDLib's JSON messages into display text, media descriptors and records sent out as
 * signals, and turns calls for chats, drafts, files and history into TDLib requests. Live updates
 * and history pages share the same helpers: messageText() gives the text, where empty means the
 * message is not shown, and messageMedia() describes what can be drawn. Chat ids travel as text in
 * the signals and as 64-bit numbers inside. New messages, confirmed sends and history pages raise
 * the greatest id known in lastMessageIds, which markRead() later reports as read. Sending and
 * loading history return silently without a client or a finished sign-in.
 */
#include "telegram/TelegramConnection.h"

#include "telegram/CodeBlocks.h"
#include "telegram/TelegramConnectionPrivate.h"

using namespace TelegramConnectionPrivate;

namespace {

// " " + the caption's text, or nothing when the content has no caption.
QString captionSuffix(const QJsonObject &content)
{
    // A missing key gives an undefined value, which toObject() and toString() turn into empty
    // ones, so content without a caption needs no test of its own.
    const QString caption = content.value(QLatin1String("caption")).toObject().value(QLatin1String("text")).toString();
    return caption.isEmpty() ? QString() : QLatin1Char(' ') + caption;
}

// The file's id under idKey, and its local path under pathKey once it is downloaded.
void fileFields(QJsonObject &descriptor, const QString &idKey, const QString &pathKey, const QJsonObject &file)
{
    // The id is written even before the file is on disk, so downloadFile() can be called with it.
    // The path key stays absent until the download completes, as a partial file cannot be drawn.
    descriptor.insert(idKey, file.value(QLatin1String("id")).toInt());
    const QJsonObject local = file.value(QLatin1String("local")).toObject();
    if (local.value(QLatin1String("is_downloading_completed")).toBool())
        descriptor.insert(pathKey, local.value(QLatin1String("path")).toString());
}

// A thumbnail in a format that can be drawn as a still picture.
bool isDisplayableThumbnail(const QJsonObject &thumbnail)
{
    // Without a thumbnail the format is an empty object, which matches none of the three names, so
    // the answer is false.
    const QString format = typeOf(thumbnail.value(QLatin1String("format")).toObject());
    return format == QLatin1String("thumbnailFormatJpeg") || format == QLatin1String("thumbnailFormatPng")
        || format == QLatin1String("thumbnailFormatWebp");
}

// The small preview that comes inside the message itself, as the encoded text TDLib sent, not
// decoded here. It is empty when the owner has none.
QString miniOf(const QJsonObject &owner)
{
    return owner.value(QLatin1String("minithumbnail")).toObject().value(QLatin1String("data")).toString();
}

}

// Gives the text shown for a message: the real text where there is one, otherwise a bracketed
// label. An empty result is a signal to the callers: onNewMessage(), onMessageContentUpdate() and
// fetchHistory() then leave the message out.
QString TelegramConnection::messageText(const QJsonObject &content)
{
    const QString type = typeOf(content);
    if (type == QLatin1String("messageText"))
        return CodeBlocks::fromEntities(content.value(QLatin1String("text")).toObject());
    if (type == QLatin1String("messageAnimatedEmoji") || type == QLatin1String("messageDice"))
        return content.value(QLatin1String("emoji")).toString();
    if (type == QLatin1String("messagePoll")) {
        // The question is read in both forms, as an object holding its text and as a plain string.
        const QJsonValue question = content.value(QLatin1String("poll")).toObject().value(QLatin1String("question"));
        const QString text = question.isObject() ? question.toObject().value(QLatin1String("text")).toString()
                                                 : question.toString();
        return tr("[Poll: %1]").arg(text);
    }
    if (type == QLatin1String("messagePhoto"))
        return tr("[Photo]") + captionSuffix(content);
    if (type == QLatin1String("messageVideo"))
        return tr("[Video]") + captionSuffix(content);
    if (type == QLatin1String("messageAnimation"))
        return tr("[GIF]") + captionSuffix(content);
    if (type == QLatin1String("messageSticker"))
        return tr("[Sticker %1]")
            .arg(content.value(QLatin1String("sticker")).toObject().value(QLatin1String("emoji")).toString());
    if (type == QLatin1String("messageVoiceNote"))
        return tr("[Voice message]");
    if (type == QLatin1String("messageVideoNote"))
        return tr("[Video message]");
    if (type == QLatin1String("messageAudio"))
        return tr("[Audio]") + captionSuffix(content);
    if (type == QLatin1String("messageDocument"))
        return tr("[File: %1]")
                   .arg(content.value(QLatin1String("document")).toObject().value(QLatin1String("file_name")).toString())
            + captionSuffix(content);
    if (type == QLatin1String("messageLocation") || type == QLatin1String("messageVenue"))
        return tr("[Location]");
    if (type == QLatin1String("messageContact"))
        return tr("[Contact]");
    if (type == QLatin1String("messageCall"))
        return tr("[Call]");
    // Service messages about the chat itself give no text, so they are never shown. The prefix
    // covers the whole family, such as messageChatAddMembers and messageChatDeletePhoto; a new
    // content type to be shown whose name starts this way must be tested before this line.
    if (type == QLatin1String("messageContactRegistered") || type == QLatin1String("messageScreenshotTaken")
        || type.startsWith(QLatin1String("messageChat")))
        return QString();
    // An unknown type still gets a label, so the reader learns that something arrived.
    return tr("[Message not supported]");
}

// Describes the picture to draw for a photo, sticker, video or animation. The pair fileId and path
// names the still picture shown in the chat, and fullFileId with fullPath names the full photo or
// the clip. An empty object means there is nothing to draw, and messageMedia() relies on that.
QJsonObject TelegramConnection::mediaOf(const QJsonObject &content)
{
    const QString type = typeOf(content);
    // The caption key is set from the start, so this descriptor is never empty, even with an empty
    // caption. That is why the paths that give up return a new QJsonObject() instead.
    QJsonObject descriptor{
        {QStringLiteral("caption"),
         content.value(QLatin1String("caption")).toObject().value(QLatin1String("text")).toString()}};

    if (type == QLatin1String("messagePhoto")) {
        const QJsonObject photo = content.value(QLatin1String("photo")).toObject();
        const QJsonArray sizes = photo.value(QLatin1String("sizes")).toArray();
        if (sizes.isEmpty())
            return QJsonObject();
        QJsonObject full;
        QJsonObject display;
        int fullWidth = -1;
        int displayWidth = -1;
        for (const QJsonValue &value : sizes) {
            const QJsonObject size = value.toObject();
            const int width = size.value(QLatin1String("width")).toInt();
            const int height = size.value(QLatin1String("height")).toInt();
            // The full picture is the widest size. The comparison is strict, so of two equally
            // wide sizes the first one stays.
            if (full.isEmpty() || width > fullWidth) {
                full = size;
                fullWidth = width;
            }
            // The picture for the chat is the narrowest size whose longer side exceeds 429, which
            // avoids downloading more than needed. With 320x240, 800x600 and 1280x960, the first
            // is too small, the second is taken and the third is not narrower: display is 800x600
            // and full is 1280x960.
            if (qMax(width, height) > 429 && (display.isEmpty() || width < displayWidth)) {
                display = size;
                displayWidth = width;
            }
        }
        // When no size passes the limit, as with a lone 320x240, the widest one serves for both
        // uses.
        if (display.isEmpty())
            display = full;
        descriptor.insert(QStringLiteral("kind"), QStringLiteral("photo"));
        // These are the dimensions of the display size; those of the full picture go under their
        // own keys below.
        descriptor.insert(QStringLiteral("width"), display.value(QLatin1String("width")).toInt());
        descriptor.insert(QStringLiteral("height"), display.value(QLatin1String("height")).toInt());
        fileFields(descriptor, QStringLiteral("fileId"), QStringLiteral("path"),
                   display.value(QLatin1String("photo")).toObject());
        // Both pairs name the same file when one size was chosen for both uses.
        fileFields(descriptor, QStringLiteral("fullFileId"), QStringLiteral("fullPath"),
                   full.value(QLatin1String("photo")).toObject());
        descriptor.insert(QStringLiteral("fullWidth"), full.value(QLatin1String("width")).toInt());
        descriptor.insert(QStringLiteral("fullHeight"), full.value(QLatin1String("height")).toInt());
        descriptor.insert(QStringLiteral("mini"), miniOf(photo));
        return descriptor;
    }

    if (type == QLatin1String("messageSticker")) {
        const QJsonObject sticker = content.value(QLatin1String("sticker")).toObject();
        descriptor.insert(QStringLiteral("kind"), QStringLiteral("sticker"));
        descriptor.insert(QStringLiteral("width"), sticker.value(QLatin1String("width")).toInt());
        descriptor.insert(QStringLiteral("height"), sticker.value(QLatin1String("height")).toInt());
        // A WebP sticker is itself a still picture and is drawn directly. The other formats are
        // animated, so their thumbnail stands in for them, while width and height remain those of
        // the sticker.
        if (typeOf(sticker.value(QLatin1String("format")).toObject()) == QLatin1String("stickerFormatWebp")) {
            fileFields(descriptor, QStringLiteral("fileId"), QStringLiteral("path"),
                       sticker.value(QLatin1String("sticker")).toObject());
            return descriptor;
        }
        const QJsonObject thumbnail = sticker.value(QLatin1String("thumbnail")).toObject();
        if (!isDisplayableThumbnail(thumbnail))
            return QJsonObject();
        fileFields(descriptor, QStringLiteral("fileId"), QStringLiteral("path"),
                   thumbnail.value(QLatin1String("file")).toObject());
        return descriptor;
    }

    if (type == QLatin1String("messageVideo") || type == QLatin1String("messageAnimation")) {
        const bool video = type == QLatin1String("messageVideo");
        // The same word serves three times: as the field of the content, as the kind in the
        // descriptor, and as the field that holds the file inside the media object (video.video or
        // animation.animation).
        const QString key = video ? QStringLiteral("video") : QStringLiteral("animation");
        const QJsonObject media = content.value(key).toObject();
        const QJsonObject thumbnail = media.value(QLatin1String("thumbnail")).toObject();
        // Without a still picture there is nothing to draw before playing, so the message is left
        // with its text label alone.
        if (!isDisplayableThumbnail(thumbnail))
            return QJsonObject();
        descriptor.insert(QStringLiteral("kind"), key);
        descriptor.insert(QStringLiteral("play"), true);
        descriptor.insert(QStringLiteral("width"), media.value(QLatin1String("width")).toInt());
        descriptor.insert(QStringLiteral("height"), media.value(QLatin1String("height")).toInt());
        // The thumbnail is the picture in the chat and the clip itself is the full file, so the
        // clip can be fetched separately.
        fileFields(descriptor, QStringLiteral("fileId"), QStringLiteral("path"),
                   thumbnail.value(QLatin1String("file")).toObject());
        fileFields(descriptor, QStringLiteral("fullFileId"), QStringLiteral("fullPath"), media.value(key).toObject());
        descriptor.insert(QStringLiteral("mini"), miniOf(media));
        return descriptor;
    }

    // Nothing to draw: a truly empty descriptor, without even a caption.
    return QJsonObject();
}

QJsonObject TelegramConnection::messageMedia(const QJsonObject &message)
{
    QJsonObject descriptor = mediaOf(message.value(QLatin1String("content")).toObject());
    // Messages sent together share an album id, and 0 means the message belongs to none. It is
    // written as text because a 64-bit id may have more digits than a double can hold exactly. An
    // empty descriptor must stay empty, so it gets no album.
    const qint64 album = jsonId(message.value(QLatin1String("media_album_id")));
    if (!descriptor.isEmpty() && album != 0)
        descriptor.insert(QStringLiteral("album"), QString::number(album));
    return descriptor;
}

QString TelegramConnection::bioText(const QJsonObject &userFullInfo)
{
    // The bio may be an object with its text inside or a plain string, and both are read.
    // simplified() then folds line breaks and runs of spaces into single spaces, leaving one line.
    const QJsonValue bio = userFullInfo.value(QLatin1String("bio"));
    const QString text = bio.isObject() ? bio.toObject().value(QLatin1String("text")).toString() : bio.toString();
    return text.simplified();
}

QString TelegramConnection::usernameOf(const QJsonObject &user)
{
    // The first active username is used. at(0) on an empty array gives an undefined value, so a
    // user without usernames yields an empty string.
    return user.value(QLatin1String("usernames"))
        .toObject()
        .value(QLatin1String("active_usernames"))
        .toArray()
        .at(0)
        .toString();
}

// Flattens the commands of all the bots of a chat into one list, in the order they came. The
// usernames are looked up by bot id and may be incomplete.
QJsonArray TelegramConnection::commandList(const QJsonArray &botCommands, const QHash<qint64, QString> &usernames)
{
    // With two or more bots a bare command would not say which one it is for. So /start of a bot
    // called helper becomes /start@helper, while a lone bot keeps /start. A bot whose username is
    // not known keeps the bare form too.
    const bool severalBots = botCommands.size() >= 2;
    QJsonArray records;
    for (const QJsonValue &botValue : botCommands) {
        const QJsonObject bot = botValue.toObject();
        const QString username = usernames.value(jsonId(bot.value(QLatin1String("bot_user_id"))));
        for (const QJsonValue &commandValue : bot.value(QLatin1String("commands")).toArray()) {
            const QJsonObject command = commandValue.toObject();
            QString name = QLatin1Char('/') + command.value(QLatin1String("command")).toString();
            if (severalBots && !username.isEmpty())
                name += QLatin1Char('@') + username;
            records.append(QJsonObject{{QStringLiteral("command"), name},
                                       {QStringLiteral("description"),
                                        command.value(QLatin1String("description")).toString()}});
        }
    }
    return records;
}

// ---------------------------------------------------------------------------------------
// Message updates

namespace {

// The greatest message id known for a chat never decreases.
void raiseLastMessageId(QHash<qint64, qint64> &lastIds, qint64 chatId, qint64 messageId)
{
    // An unknown chat counts as 0, so its first positive id is stored. History is read backwards,
    // and this test keeps its older ids from replacing the newest: after 900, an 850 changes
    // nothing.
    if (messageId > lastIds.value(chatId, 0))
        lastIds.insert(chatId, messageId);
}

}

void TelegramConnection::onNewMessageUpdate(const QJsonObject &update)
{
    const QJsonObject message = update.value(QLatin1String("message")).toObject();
    // The id is recorded before looking at signedIn, so that messages arriving while the sign-in
    // is still finishing count for markRead().
    raiseLastMessageId(lastMessageIds, jsonId(message.value(QLatin1String("chat_id"))),
                       jsonId(message.value(QLatin1String("id"))));
    if (signedIn)
        onNewMessage(message);
}

void TelegramConnection::onNewMessage(const QJsonObject &message)
{
    const qint64 chatId = jsonId(message.value(QLatin1String("chat_id")));
    const bool group = groupChats.contains(chatId);
    // A known group passes whoever the sender is. Otherwise only private chats pass: TDLib gives
    // them the positive id of the other user, and groups negative ones. The chat with oneself and
    // messages not sent by a user are left out.
    if (!group
        && (chatId <= 0 || chatId == myId
            || typeOf(message.value(QLatin1String("sender_id")).toObject()) != QLatin1String("messageSenderUser")))
        return;
    const QString text = messageText(message.value(QLatin1String("content")).toObject());
    if (text.isEmpty())
        return;
    QString title;
    bool notify = true;
    if (group) {
        // The chat is known to be in the hash by now, so operator[] cannot insert an empty record.
        const GroupChat &record = groupChats[chatId];
        title = record.title;
        // Muted groups and channels still emit their message; only the notify flag changes.
        notify = !record.muted && !record.isChannel;
    } else {
        // In a private chat the chat id is also the user id, so it can be looked up as a user. The
        // title is the other person even when the message is outgoing.
        title = userName(chatId);
    }
    const qint64 date = jsonInteger(message.value(QLatin1String("date")));
    Q_EMIT newMessage(QString::number(chatId), title, senderName(message), text,
                      message.value(QLatin1String("is_outgoing")).toBool(), jsonId(message.value(QLatin1String("id"))),
                      date, notify, messageMedia(message));
}

QString TelegramConnection::senderName(const QJsonObject &message) const
{
    // Outgoing messages are answered first, with the account's own name, whatever identity they
    // were sent under.
    if (message.value(QLatin1String("is_outgoing")).toBool())
        return publicName;
    const QJsonObject sender = message.value(QLatin1String("sender_id")).toObject();
    if (typeOf(sender) == QLatin1String("messageSenderUser"))
        return userName(jsonId(sender.value(QLatin1String("user_id"))));
    // A message may be sent in the name of a chat, as by a channel or an anonymous administrator.
    // Its title is known only when that chat is among the groups.
    const auto chat = groupChats.constFind(jsonId(sender.value(QLatin1String("chat_id"))));
    if (chat != groupChats.constEnd())
        return chat->title;
    return tr("Anonymous");
}

void TelegramConnection::onChatActionUpdate(const QJsonObject &update)
{
    const qint64 chatId = jsonId(update.value(QLatin1String("chat_id")));
    const qint64 userId = jsonId(update.value(QLatin1String("sender_id")).toObject().value(QLatin1String("user_id")));
    // A sender that is a chat has no user id to name, and the account's own typing on another
    // device is not announced.
    if (userId == 0 || !signedIn || userId == myId)
        return;
    // Either the private chat with that very user or a known group; anything else is dropped.
    if (!(chatId > 0 && chatId == userId) && !groupChats.contains(chatId))
        return;
    // Every other action, cancelling included, is emitted as not typing.
    const bool isTyping =
        typeOf(update.value(QLatin1String("action")).toObject()) == QLatin1String("chatActionTyping");
    Q_EMIT typing(QString::number(chatId), userName(userId), isTyping);
}

void TelegramConnection::onMessageContentUpdate(const QJsonObject &update)
{
    if (!signedIn)
        return;
    const qint64 chatId = jsonId(update.value(QLatin1String("chat_id")));
    // Positive ids, the private chats, pass without a lookup; the rest must be known groups.
    if (chatId <= 0 && !groupChats.contains(chatId))
        return;
    const QString text = messageText(update.value(QLatin1String("new_content")).toObject());
    // Content without text to show emits no edit, just as it would not have been shown as a new
    // message.
    if (!text.isEmpty())
        Q_EMIT messageEdited(QString::number(chatId), jsonId(update.value(QLatin1String("message_id"))), text);
}

void TelegramConnection::onDeleteMessagesUpdate(const QJsonObject &update)
{
    // TDLib also sends this update when it merely unloads messages from its memory. Those still
    // exist, and treating them as deleted would remove them from view.
    if (!signedIn || !update.value(QLatin1String("is_permanent")).toBool()
        || update.value(QLatin1String("from_cache")).toBool())
        return;
    Q_EMIT messagesDeleted(QString::number(jsonId(update.value(QLatin1String("chat_id")))),
                           update.value(QLatin1String("message_ids")).toArray());
}

void TelegramConnection::onMessageSendSucceededUpdate(const QJsonObject &update)
{
    const QJsonObject message = update.value(QLatin1String("message")).toObject();
    const qint64 chatId = jsonId(message.value(QLatin1String("chat_id")));
    const qint64 newId = jsonId(message.value(QLatin1String("id")));
    // A message being sent has a temporary id, and the server's id replaces it here. The new one
    // is recorded even before the sign-in is done; the signal lets whoever holds the old id change
    // it.
    raiseLastMessageId(lastMessageIds, chatId, newId);
    if (signedIn)
        Q_EMIT messageIdChanged(QString::number(chatId), jsonId(update.value(QLatin1String("old_message_id"))), newId);
}

// TDLib took the message but could not deliver it: told like a refused send.
void TelegramConnection::onMessageSendFailedUpdate(const QJsonObject &update)
{
    if (!signedIn)
        return;
    const QJsonObject message = update.value(QLatin1String("message")).toObject();
    QJsonObject error = update.value(QLatin1String("error")).toObject();
    if (error.isEmpty()) {
        // Older TDLib versions sent the error as two fields.
        error = QJsonObject{{QStringLiteral("@type"), QStringLiteral("error")},
                            {QStringLiteral("code"), update.value(QLatin1String("error_code")).toInt()},
                            {QStringLiteral("message"), update.value(QLatin1String("error_message")).toString()}};
    }
    // Only the reason goes out here. The text is handed back by messageRefused, which belongs to
    // the answers in sendMessage().
    Q_EMIT messageFailed(QString::number(jsonId(message.value(QLatin1String("chat_id")))), errorText(error));
}

void TelegramConnection::onChatLastMessageUpdate(const QJsonObject &update)
{
    // A chat left without messages has no last message and reads as 0. The id already known is
    // then kept.
    const qint64 lastId = jsonId(update.value(QLatin1String("last_message")).toObject().value(QLatin1String("id")));
    if (lastId != 0)
        raiseLastMessageId(lastMessageIds, jsonId(update.value(QLatin1String("chat_id"))), lastId);
}

void TelegramConnection::onFileUpdate(const QJsonObject &update)
{
    const QJsonObject file = update.value(QLatin1String("file")).toObject();
    const QJsonObject local = file.value(QLatin1String("local")).toObject();
    // TDLib sends this update during the download as well; progress is ignored and only a complete
    // file is announced. downloadFile() passes its answer through here too.
    if (local.value(QLatin1String("is_downloading_completed")).toBool())
        Q_EMIT fileReady(file.value(QLatin1String("id")).toInt(), local.value(QLatin1String("path")).toString());
}

// ---------------------------------------------------------------------------------------
// Messaging and history requests

namespace {

// The common start of the chat requests; callers add their own fields before sending.
QJsonObject chatRequest(const char *type, qint64 chatId)
{
    return QJsonObject{{QStringLiteral("@type"), QLatin1String(type)}, {QStringLiteral("chat_id"), chatId}};
}

// Asks TDLib for the private chat with a user, which must be known to it before messages are sent
// or read there. With force false TDLib may go to the network to get the chat right.
QJsonObject privateChatRequest(qint64 userId)
{
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("createPrivateChat")},
                       {QStringLiteral("user_id"), userId},
                       {QStringLiteral("force"), false}};
}

// Serves both as the limit of each request and as the number of messages fetchHistory() tries to
// gather before delivering.
const int historyPageSize = 20;
// Attempts count from 0 and the test is "at most 4", so attempt 4 can still start attempt 5: six
// requests at the most.
const int lastHistoryAttempt = 4;
const int downloadPriority = 16;

// The paging state of one history load, carried from page to page.
struct HistoryRequest
{
    qint64 chatId = 0;
    // 0 starts at the newest message of the chat.
    qint64 fromMessageId = 0;
    QJsonArray gathered; // newest first
    int attempt = 0;
    // Chooses the signal that delivers the result: olderHistory when true, history when false.
    bool older = false;
};

QJsonArray oldestFirst(const QJsonArray &newestFirst)
{
    QJsonArray result;
    // The index must be signed: an empty array starts it at -1 and the loop does not run.
    for (qsizetype i = newestFirst.size() - 1; i >= 0; --i)
        result.append(newestFirst.at(i));
    return result;
}

}

void TelegramConnection::chatOpened(QString id)
{
    if (client && signedIn)
        sendRequest(chatRequest("openChat", idFromText(id)));
}

void TelegramConnection::chatClosed(QString id)
{
    if (client && signedIn)
        sendRequest(chatRequest("closeChat", idFromText(id)));
}

void TelegramConnection::sendTyping(QString id, bool isTyping)
{
    if (!client || !signedIn)
        return;
    QJsonObject request = chatRequest("sendChatAction", idFromText(id));
    request.insert(QStringLiteral("action"),
                   QJsonObject{{QStringLiteral("@type"),
                                isTyping ? QStringLiteral("chatActionTyping") : QStringLiteral("chatActionCancel")}});
    sendRequest(request);
}

void TelegramConnection::markRead(QString id)
{
    if (!client || !signedIn)
        return;
    const qint64 chat = idFromText(id);
    // The greatest id is enough, since TDLib counts the messages before it as read too. With no
    // message known there is nothing to report.
    const qint64 last = lastMessageIds.value(chat, 0);
    if (last == 0)
        return;
    QJsonObject request = chatRequest("viewMessages", chat);
    request.insert(QStringLiteral("message_ids"), QJsonArray{last});
    // Makes the view count even if TDLib does not hold the chat as open.
    request.insert(QStringLiteral("force_read"), true);
    sendRequest(request);
}

void TelegramConnection::downloadFile(int fileId)
{
    // Only the client is required here, not a finished sign-in. Id 0 is what a descriptor carries
    // when the message had no file.
    if (!client || fileId == 0)
        return;
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("downloadFile")},
                            {QStringLiteral("file_id"), fileId},
                            {QStringLiteral("priority"), downloadPriority},
                            {QStringLiteral("offset"), 0},
                            {QStringLiteral("limit"), 0},
                            {QStringLiteral("synchronous"), false}},
                [this](const QJsonObject &answer) {
                    if (!isTdError(answer))
                        onFileUpdate(QJsonObject{{QStringLiteral("file"), answer}});
                });
}

void TelegramConnection::sendMessage(QString id, QString text)
{
    if (!client || !signedIn)
        return;
    const qint64 chat = idFromText(id);
    // TDLib clears its own copy of the draft with the message.
    drafts.remove(chat);

    // Captures by value because it runs after this method has returned, once the private chat is
    // known. The signals repeat the id the caller gave, so the caller can match them.
    auto sendToChat = [this, id, text](qint64 chatId) {
        QJsonObject request = chatRequest("sendMessage", chatId);
        request.insert(QStringLiteral("input_message_content"),
                       QJsonObject{{QStringLiteral("@type"), QStringLiteral("inputMessageText")},
                                   {QStringLiteral("text"), CodeBlocks::toFormattedText(text)},
                                   {QStringLiteral("clear_draft"), true}});
        sendRequest(request, [this, id, text](const QJsonObject &answer) {
            if (isTdError(answer)) {
                // The first signal tells the reason and the second gives back the text, so that it
                // need not be lost.
                Q_EMIT messageFailed(id, errorText(answer));
                Q_EMIT messageRefused(id, text);
            }
        });
    };

    // Groups are already known to TDLib and are sent to at once. Any other id is taken as a user,
    // whose private chat is obtained first; its answer gives the chat id to send to.
    if (groupChats.contains(chat)) {
        sendToChat(chat);
        return;
    }
    sendRequest(privateChatRequest(chat), [this, id, text, sendToChat](const QJsonObject &answer) {
        if (isTdError(answer)) {
            Q_EMIT messageFailed(id, errorText(answer));
            Q_EMIT messageRefused(id, text);
            return;
        }
        sendToChat(jsonId(answer.value(QLatin1String("id"))));
    });
}

void TelegramConnection::loadHistory(QString id)
{
    if (!client || !signedIn)
        return;
    const qint64 chat = idFromText(id);
    if (groupChats.contains(chat)) {
        // Starts at message 0, the newest, with nothing gathered and attempt 0.
        fetchHistory(chat, 0, QJsonArray(), 0, false);
        return;
    }
    sendRequest(privateChatRequest(chat), [this](const QJsonObject &answer) {
        if (!isTdError(answer))
            fetchHistory(jsonId(answer.value(QLatin1String("id"))), 0, QJsonArray(), 0, false);
    });
}

void TelegramConnection::loadOlderHistory(QString id, qlonglong fromId)
{
    // Continues backwards from fromId, which is itself left out of the result. The id is used
    // directly as the chat, without asking for the private chat again.
    if (client && signedIn)
        fetchHistory(idFromText(id), fromId, QJsonArray(), 0, true);
}

// Loads history page by page: each answer adds its messages and, if they are too few, calls this
// method again with the state so far. TDLib may return short pages, and some messages are not
// shown, so one page is often not enough. The result goes out once, through deliver().
void TelegramConnection::fetchHistory(qint64 chatId, qint64 fromMessageId, QJsonArray gathered, int attempt,
                                      bool older)
{
    if (!client)
        return;
    HistoryRequest state;
    state.chatId = chatId;
    state.fromMessageId = fromMessageId;
    state.gathered = gathered;
    state.attempt = attempt;
    state.older = older;

    const QJsonObject request{{QStringLiteral("@type"), QStringLiteral("getChatHistory")},
                              {QStringLiteral("chat_id"), chatId},
                              {QStringLiteral("from_message_id"), fromMessageId},
                              {QStringLiteral("offset"), 0},
                              {QStringLiteral("limit"), historyPageSize},
                              {QStringLiteral("only_local"), false}};
    sendRequest(request, [this, state](const QJsonObject &answer) {
        const QString chatText = QString::number(state.chatId);
        // It may hold references because it is used only inside this answer, while chatText and
        // state are alive.
        auto deliver = [this, &chatText, &state](const QJsonArray &newestFirst) {
            if (state.older)
                Q_EMIT olderHistory(chatText, oldestFirst(newestFirst));
            else
                Q_EMIT history(chatText, oldestFirst(newestFirst));
        };

        if (isTdError(answer)) {
            // The window is not left waiting: what was gathered comes as usual, and
            // the notice that follows tells it that more history may exist.
            deliver(state.gathered);
            Q_EMIT historyFailed(chatText, state.older, errorText(answer));
            return;
        }

        const bool group = groupChats.contains(state.chatId);
        const QJsonArray messages = answer.value(QLatin1String("messages")).toArray();
        QJsonArray gathered = state.gathered;
        qint64 next = state.fromMessageId;
        int read = 0;
        for (const QJsonValue &value : messages) {
            // TDLib may leave holes in the array as null.
            if (!value.isObject())
                continue;
            const QJsonObject message = value.toObject();
            const qint64 messageId = jsonId(message.value(QLatin1String("id")));
            // A page may begin with the message it was asked from, which was already taken.
            // Skipping it avoids a duplicate, and leaving it out of the count lets a page holding
            // nothing else end the loading.
            if (messageId == state.fromMessageId)
                continue;
            raiseLastMessageId(lastMessageIds, state.chatId, messageId);
            // Counts messages that will not be shown as well, so a page full of service messages
            // does not look like the end of the history.
            ++read;
            // The same rule as onNewMessage(): in a private chat only messages sent by a user are
            // taken.
            const bool candidate = group
                || typeOf(message.value(QLatin1String("sender_id")).toObject()) == QLatin1String("messageSenderUser");
            if (candidate) {
                const QString text = messageText(message.value(QLatin1String("content")).toObject());
                if (!text.isEmpty()) {
                    // These keys are the format of the history and olderHistory signals, so
                    // renaming one changes what their receivers get. An edit date of 0 means the
                    // message was never edited.
                    gathered.append(QJsonObject{
                        {QStringLiteral("id"), messageId},
                        {QStringLiteral("nombre"), senderName(message)},
                        {QStringLiteral("texto"), text},
                        {QStringLiteral("saliente"), message.value(QLatin1String("is_outgoing")).toBool()},
                        {QStringLiteral("editado"), message.value(QLatin1String("edit_date")).toInt() > 0},
                        {QStringLiteral("fecha"), jsonInteger(message.value(QLatin1String("date")))},
                        {QStringLiteral("media"), messageMedia(message)},
                    });
                }
            }
            // Moves on for messages left out too. Pages run from newest to oldest, so this ends as
            // the oldest id read, where the next page starts.
            next = messageId;
        }

        // Goes on while the page brought something new, fewer than 20 are gathered and attempts
        // remain. If a page of 20 holds 8 service messages, 12 are gathered and another is asked
        // for; its 20 may make 32, and all are delivered.
        if (!messages.isEmpty() && read > 0 && gathered.size() < historyPageSize
            && state.attempt <= lastHistoryAttempt) {
            fetchHistory(state.chatId, next, gathered, state.attempt + 1, state.older);
            return;
        }
        // An empty result is delivered too, so the receiver learns that the loading ended.
        deliver(gathered);
    });
}

void TelegramConnection::requestDraft(QString id)
{
    // Answered from memory, without asking TDLib. A chat without a draft emits nothing.
    const QString text = drafts.value(idFromText(id));
    if (!text.isEmpty())
        Q_EMIT draftChanged(id, text);
}

void TelegramConnection::saveDraft(QString id, QString text)
{
    if (!client || !signedIn)
        return;
    const qint64 chat = idFromText(id);
    // An unknown chat counts as an empty draft. So saving an empty text just after sendMessage()
    // removed the entry sends nothing.
    if (drafts.value(chat) == text)
        return;
    // Stored before the request and without waiting for its answer, so the next call compares with
    // the latest text.
    drafts.insert(chat, text);
    QJsonObject request = chatRequest("setChatDraftMessage", chat);
    if (text.isEmpty()) {
        // A null draft is how TDLib is told to remove it.
        request.insert(QStringLiteral("draft_message"), QJsonValue(QJsonValue::Null));
    } else {
        // Plain text: code fences stay as typed.
        const QJsonObject formatted{{QStringLiteral("@type"), QStringLiteral("formattedText")},
                                    {QStringLiteral("text"), text}};
        request.insert(QStringLiteral("draft_message"),
                       QJsonObject{{QStringLiteral("@type"), QStringLiteral("draftMessage")},
                                   {QStringLiteral("content"),
                                    QJsonObject{{QStringLiteral("@type"), QStringLiteral("draftMessageContentText")},
                                                {QStringLiteral("text"), formatted}}}});
    }
    sendRequest(request);
}
