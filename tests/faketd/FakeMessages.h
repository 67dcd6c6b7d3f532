#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class FakeRequest;
class FakeTelegram;

// The messages and files of the fake Telegram's world, the message requests it answers
// and the message updates a test makes it send.
//
// Message ids are TDLib's: a message the server knows has a multiple of 2^20 as id; a
// message being sent has a temporary id between those, replaced by a new server id once
// it is sent. Answers and updates look like TDLib's:
//   getChatHistory   newest first, starting at the newest message whose id is at most
//                    from_message_id (the newest message for 0), moved newer by a
//                    negative offset, at most `limit` (and historyPageLimit) messages
//   sendMessage      updateNewMessage and the answer with the message under a temporary
//                    id in the pending state; then, by sendOutcome, at once or at
//                    settleSends: updateMessageSendSucceeded (and updateChatLastMessage)
//                    or updateMessageSendFailed with the error. A text longer than
//                    textLengthMax is refused with 400 "Message is too long" and nothing
//                    else, as TDLib does past its option message_text_length_max
//   downloadFile     the file in its current state; a file not yet local is written
//                    into the client's database folder ("files" below it) and reported
//                    by updateFile, half done and then complete, at once or at
//                    finishDownload
//   viewMessages     reads the chat's inbox up to the newest message viewed: when the
//                    chat's unread count changes, updateChatReadInbox
//   createPrivateChat, openChat, closeChat, sendChatAction,
//   setChatDraftMessage (with its updateChatDraftMessage; the draft as TDLib keeps it, a
//                    draftMessage whose content is draftMessageContentText; one without
//                    text content removes the draft)
// An unknown chat is refused with 400 "Chat not found", an unknown file with 400
// "Invalid file identifier".
//
// In a world file (see FakeWorld): "histories": {"<chat id>": [TDLib message, ...]} oldest
// first, "files": [TDLib file, ...], and "message_text_length_max": the text length limit.
class FakeMessages
{
public:
    enum SendOutcome { SendSucceeds, SendFails, SendWaits };

    QHash<qint64, QList<QJsonObject>> histories; // TDLib messages per chat id, oldest first
    QHash<int, QJsonObject> files;               // TDLib file objects by id
    QHash<int, QByteArray> fileContents;         // what a finished download writes
    QHash<int, QString> fileExtensions;          // the extension of a downloaded file's name, if any
    QHash<qint64, QJsonValue> drafts;            // the last draft set per chat (null: none)
    SendOutcome sendOutcome = SendSucceeds;
    int sendErrorCode = 403;
    QString sendErrorMessage = QStringLiteral("CHAT_WRITE_FORBIDDEN");
    bool downloadsFinish = true;                 // false: downloads wait for finishDownload
    int historyPageLimit = 0;                    // at most this many messages per page; 0: no limit
    int textLengthMax = 4096;                    // longest text sent, in UTF-16 code units (QString's length)
    qint64 clock = 1700000000;                   // the date given to the next message the fake makes

    // Pending work of SendWaits and of downloads that wait.
    struct PendingSend
    {
        int clientId = 0;
        qint64 chatId = 0;
        qint64 temporaryId = 0;
    };
    QList<PendingSend> pendingSends;
    QList<QPair<int, int>> pendingDownloads; // client id, file id

    // TDLib objects.
    static QJsonObject userSender(qint64 userId);
    static QJsonObject chatSender(qint64 chatId);
    static QJsonObject textContent(const QString &text, const QJsonArray &entities = QJsonArray());
    static QJsonObject serviceContent(const QString &type);
    // A photo of one size whose picture is the file.
    static QJsonObject photoContent(const QJsonObject &file, int width, int height, const QString &caption = QString());
    // One size of a photo: its type letter ("m", "x", "y", ...), file and size.
    static QJsonObject photoSize(const QString &type, const QJsonObject &file, int width, int height);
    // The tiny preview TDLib sends inline with photos, videos and animations (a JPEG).
    static QJsonObject minithumbnail(const QByteArray &jpeg, int width, int height);
    // A photo of several sizes, with its minithumbnail unless that is empty.
    static QJsonObject photoContent(const QJsonArray &sizes, const QJsonObject &minithumbnail,
                                    const QString &caption = QString());
    // A thumbnail in the format of that "@type" ("thumbnailFormatJpeg", "thumbnailFormatWebp", ...).
    static QJsonObject thumbnail(const QString &format, const QJsonObject &file, int width, int height);
    // A video, and an animation (GIF), of the sender's declared size, with a thumbnail and a
    // minithumbnail unless those are empty.
    static QJsonObject videoContent(const QJsonObject &file, int width, int height, const QJsonObject &thumbnail,
                                    const QJsonObject &minithumbnail, const QString &caption = QString());
    static QJsonObject animationContent(const QJsonObject &file, int width, int height, const QJsonObject &thumbnail,
                                        const QJsonObject &minithumbnail, const QString &caption = QString());
    // A sticker of the format of that "@type": "stickerFormatWebp", or an animated
    // "stickerFormatTgs" or "stickerFormatWebm" one, with a thumbnail unless that is empty.
    static QJsonObject stickerContent(const QJsonObject &file, int width, int height, const QString &format,
                                      const QJsonObject &thumbnail = QJsonObject(),
                                      const QString &emoji = QStringLiteral("\U0001F642"));
    // The message as one of an album sent together.
    static QJsonObject inAlbum(QJsonObject message, qint64 albumId);
    static QJsonObject message(qint64 chatId, qint64 id, const QJsonObject &sender, const QJsonObject &content,
                               qint64 date, bool outgoing);
    // A file known to the server and not downloaded.
    static QJsonObject remoteFile(int id, int size);

    // Appends a message to its chat's history; id 0 takes the chat's next server id, date 0
    // the clock. Returns the message as stored.
    QJsonObject add(QJsonObject message);
    qint64 lastId(qint64 chatId) const;
    // The next server id of the chat: above every id it holds.
    qint64 nextServerId(qint64 chatId) const;
    // A new remote file with the bytes its download writes, into a file of that
    // extension ("mp4") when one is given.
    QJsonObject addFile(const QByteArray &content, const QString &extension = QString());

    // Adds what the "histories" and "files" keys of a world file hold, and takes its
    // "message_text_length_max".
    void readJson(const QJsonObject &world);

    static void installHandlers(QHash<QString, std::function<void(FakeRequest &)>> &handlers);

    // Updates sent to a client of the fake, as when others act. Each also changes the world.
    // Someone else's message arrives (updateNewMessage, updateChatLastMessage).
    static QJsonObject deliver(FakeTelegram &fake, int clientId, QJsonObject message);
    // The user nudges the account: a private message whose text is the nudge marker (U+1F4F3),
    // delivered as above; date 0 takes the clock.
    static QJsonObject nudge(FakeTelegram &fake, int clientId, qint64 userId, qint64 date = 0);
    // A message's content is replaced (updateMessageContent, updateMessageEdited).
    static void edit(FakeTelegram &fake, int clientId, qint64 chatId, qint64 messageId, const QJsonObject &content);
    // Messages are deleted (updateDeleteMessages); they leave the history when permanent.
    static void remove(FakeTelegram &fake, int clientId, qint64 chatId, const QList<qint64> &messageIds,
                       bool permanent = true, bool fromCache = false);
    // A chat action such as "chatActionTyping" or "chatActionCancel" (updateChatAction).
    static void act(FakeTelegram &fake, int clientId, qint64 chatId, const QJsonObject &sender, const QString &action);
    // Ends every waiting send, sent or failed.
    static void settleSends(FakeTelegram &fake, bool sent);
    // Ends every waiting download of the file.
    static void finishDownload(FakeTelegram &fake, int fileId);
};
