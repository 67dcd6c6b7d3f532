#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <memory>

#include "telegram/TdClient.h"

class QDialog;
class QLabel;
class QTimer;

// A TDLib id from a JSON string (base 10) or number, as a 64-bit integer; 0 otherwise.
qint64 jsonId(const QJsonValue &value);
// A JSON number as a 64-bit integer, truncated toward zero; 0 for anything else, and for
// a number that no 64-bit integer holds. Every number from TDLib that the code takes as
// an integer wider than an int goes through here.
qint64 jsonInteger(const QJsonValue &value);
// True when the array under key of a chatFolder object holds the chat id.
bool containsChatId(const QJsonObject &folder, const QString &key, qint64 chatId);
// The display name of a chatFolderInfo or chatFolder object.
QString folderName(const QJsonObject &folder);
// The setOption request for the "online" option.
QJsonObject onlineOptionRequest(bool online);
// {"@type": "messageSenderUser", "user_id": id}
QJsonObject userSender(const QString &id);
// An importContacts request for one contact of the given contact type.
QJsonObject importContactsRequest(const QString &phone, const QString &name, const QString &lastName,
                                  const QString &contactType);

// The program's model of the Telegram session and the only way the windows reach
// Telegram. Owns the TdClient of the current sign-in attempt.
class TelegramConnection : public QObject
{
    Q_OBJECT
public:
    // One private chat, basic group, supergroup or channel.
    struct GroupChat
    {
        QString title;
        bool muted = false;
        bool inMain = false;
        bool inArchive = false;
        bool isChannel = false;
        bool canSendBasic = true;
        qint64 supergroupId = 0;
        qint64 basicGroupId = 0;
    };

    explicit TelegramConnection(QObject *parent = nullptr);
    ~TelegramConnection() override;

    // Begins a sign-in attempt: by QR code when qr is true, else with the first phone
    // number of the setting Login. The outcome comes as connected().
    void start(bool qr);
    QString myFirstName() const;
    QString myLastName() const;

    // "%1 (%2)": the error's message and code.
    static QString errorText(const QJsonObject &error);

    // Conversions of TDLib objects into the texts and records the windows show.
    static QString bioText(const QJsonObject &userFullInfo);
    static QString messageText(const QJsonObject &content);
    static QJsonObject messageMedia(const QJsonObject &message);
    static QJsonObject mediaOf(const QJsonObject &content);
    static QString usernameOf(const QJsonObject &user);
    static QJsonArray commandList(const QJsonArray &botCommands, const QHash<qint64, QString> &usernames);

Q_SIGNALS:
    void connected(bool);
    void newPublicName(QString);
    void statusChanged(int);
    void newUser(QString id, QString name, uint list, uint group);
    void changeStateUser(QString id, uint status, QString name);
    void remStateUser(QString id, uint list);
    void addStateUser(QString id, QString name, uint list);
    void newMessage(QString id, QString title, QString name, QString text, bool outgoing, qlonglong msgId,
                    qlonglong date, bool notify, QJsonObject media);
    void history(QString id, QJsonArray messages);
    void olderHistory(QString id, QJsonArray messages);
    void draftChanged(QString id, QString text);
    void bioChanged(QString id, QString bio);
    void commandsChanged(QString id, QJsonArray commands);
    void membersChanged(QString id, int count, bool channel);
    void lastSeenChanged(QString id, QJsonObject status);
    void onlineMembersChanged(QString id, int count);
    void deleteOptions(QString id, qlonglong msgId, bool forSelf, bool forEveryone);
    void groupsChanged(QJsonArray groups, QJsonObject membership);
    void messageFailed(QString id, QString error);
    // A text sendMessage took was refused at once (after its messageFailed): it never
    // became a message, and `text` is the text as the slot received it.
    void messageRefused(QString id, QString text);
    void messageEdited(QString id, qlonglong msgId, QString text);
    void messagesDeleted(QString id, QJsonArray msgIds);
    void messageIdChanged(QString id, qlonglong before, qlonglong now);
    void unreadChanged(uint total, QString id, QString name);
    void typing(QString id, QString who, bool isTyping);
    void groupChat(QString id, QString title);
    void channelChat(QString id, bool isChannel);
    void groupChatUnread(QString id, uint total);
    void nameFailed(QString error);
    void contactImported(bool ok, QString message);
    void fileReady(int fileId, QString path);
    void chatReadOnly(QString id, bool readOnly);
    // A history load ended on an error answer: the records gathered before it came just
    // before as history (older false) or olderHistory (older true), so an empty or short
    // page followed by this notice does not mean the end of the history.
    void historyFailed(QString id, bool older, QString error);

public Q_SLOTS:
    void setStatus(int status);
    void setAway(bool away);
    void block(QString id, QString name);
    void unblock(QString id, QString name);
    void remUser(QString id);
    void deleteChat(QString id);
    void setShowArchived(bool on);
    void leaveChat(QString id);
    void closeSession();
    void sendMessage(QString id, QString text);
    void loadHistory(QString id);
    void loadOlderHistory(QString id, qlonglong fromId);
    void requestDraft(QString id);
    void requestBio(QString id);
    void requestGroupInfo(QString id);
    void requestDeleteOptions(QString id, qlonglong msgId);
    void deleteMessage(QString id, qlonglong msgId, bool revoke);
    void saveDraft(QString id, QString text);
    void chatOpened(QString id);
    void chatClosed(QString id);
    void markRead(QString id);
    void sendTyping(QString id, bool isTyping);
    void setName(QString name, QString lastName);
    void importContact(QString phone, QString name, QString lastName);
    void downloadFile(int fileId);

private Q_SLOTS:
    void onUpdate(QJsonObject update);

private:
    friend class TelegramConnectionProbe;

    // Client hand-off and shared helpers.
    void closeQr();
    // Takes the current client out of use: none of its callbacks or updates acts any more.
    TdClient *detachClient();
    // Ends the current client at once; destroyClient() when it may be dispatching.
    void endClientNow();
    void destroyClient();
    // Sends through the current client; the callback runs only while that client is
    // still the current one.
    void sendRequest(const QJsonObject &request, TdClient::Callback callback = {});

    // Sign-in and sign-out.
    // Ends the attempt or session: the client goes, the QR dialog closes.
    void endAttempt();
    void failLogin(const QString &message);
    void cancelLogin();
    void onAuthorizationUpdate(const QJsonObject &update);
    void onAuthorizationState(const QJsonObject &state);
    using SignInStep = void (TelegramConnection::*)(const QJsonObject &);
    // Runs the step once the current update is handled, if its client is still current.
    void askLater(SignInStep ask, const QJsonObject &state);
    // The dialog of a step: its input as text, false when it was cancelled.
    bool promptSignIn(SignInStep step, const QString &label, bool masked, QString *text);
    bool promptIsOpen(SignInStep step) const;
    // Sends the typed code or password; invalidError asks again after a warning.
    void checkSignInStep(const QJsonObject &request, QLatin1String invalidError, const QString &retryText,
                         SignInStep ask, const QJsonObject &state);
    void askCode(const QJsonObject &state);
    void askPassword(const QJsonObject &state);

    // QR-code sign-in.
    void showQr(const QString &link);
    void finishQrLogin();
    void adoptQrSession(const QString &digits);

    // Update handlers and queries of the chat model.
    void onUserUpdate(const QJsonObject &update);
    void onUserStatusUpdate(const QJsonObject &update);
    void onChatFoldersUpdate(const QJsonObject &update);
    void onChatDraftUpdate(const QJsonObject &update);
    void onNewChatUpdate(const QJsonObject &update);
    void onChatReadInboxUpdate(const QJsonObject &update);
    void onChatPositionUpdate(const QJsonObject &update);
    void onChatTitleUpdate(const QJsonObject &update);
    void onChatNotificationSettingsUpdate(const QJsonObject &update);
    void onUserFullInfoUpdate(const QJsonObject &update);
    void onSupergroupUpdate(const QJsonObject &update);
    void onBasicGroupUpdate(const QJsonObject &update);
    // The chats of one supergroup or basic group after its update: send rights and,
    // when count is at least 1, the member count.
    void publishGroupChats(qint64 GroupChat::*groupKey, qint64 groupId, int count);
    void onChatPermissionsUpdate(const QJsonObject &update);
    void onChatOnlineMemberCountUpdate(const QJsonObject &update);
    QString userName(qint64 id) const;
    bool isOtherChat(qint64 id) const;
    QString privateChatTitle(qint64 id) const;
    void addContact(qint64 id);
    // newUser and changeStateUser for one contact.
    void showContact(qint64 id);
    unsigned userStatus(qint64 id) const;
    QJsonObject seenStatus(qint64 id) const;
    static void readPositions(GroupChat &record, const QJsonArray &positions);
    bool isArchived(qint64 id) const;
    bool isGroupChat(qint64 id) const;
    bool canSend(qint64 chatId) const;
    bool isDeletedUser(qint64 id) const;
    static unsigned mapStatus(const QJsonObject &status);

    // Message updates.
    void onNewMessageUpdate(const QJsonObject &update);
    void onChatActionUpdate(const QJsonObject &update);
    void onMessageContentUpdate(const QJsonObject &update);
    void onDeleteMessagesUpdate(const QJsonObject &update);
    void onMessageSendSucceededUpdate(const QJsonObject &update);
    void onMessageSendFailedUpdate(const QJsonObject &update);
    void onChatLastMessageUpdate(const QJsonObject &update);
    void onFileUpdate(const QJsonObject &update);
    void onNewMessage(const QJsonObject &message);
    QString senderName(const QJsonObject &message) const;

    // Contact-list publishing.
    void publishGroups();
    void loadFolders();
    void updateOtherChat(qint64 chatId, bool wasShown);
    void updateGroupChat(qint64 chatId, bool wasShown);
    // The signals that show one chat in the contact list.
    void showGroupChat(qint64 chatId, const GroupChat &record);
    void showOtherChat(qint64 chatId);
    void setUnread(qint64 chatId, int count);
    void scheduleGroups();
    void publishUnread();
    QJsonArray foldersOf(qint64 userId) const;
    void publishCanSend(qint64 chatId);

    // Contacts loading after sign-in.
    void loadContacts();
    void publishContacts();
    void loadChats(const QString &listType, int pass);
    // One page of blocked senders; pass counts the pages asked before, seen holds the
    // senders they brought.
    void loadBlocked(int offset, int pass, const std::shared_ptr<QSet<qint64>> &seen);

    // History paging and contact management.
    void fetchHistory(qint64 chatId, qint64 fromMessageId, QJsonArray gathered, int attempt, bool older);
    void finishImport(const QString &firstName, const QJsonObject &answer);
    void publishBotCommands(const QString &chatId, const QJsonArray &botCommands);

    TdClient *client = nullptr;
    qint64 apiId = 0;
    QString apiHash;
    QString sessionDirectory;
    QString phoneNumber;
    QString publicName;
    qint64 myId = 0;
    bool signedIn = false;
    bool closing = false;
    bool qrMode = false;
    int ownStatus = 0;
    bool autoAway = false;
    QString pendingSession;
    QDialog *qrDialog = nullptr;
    QLabel *qrLabel = nullptr;
    QHash<qint64, QJsonObject> users;
    QSet<qint64> contacts;
    QHash<qint64, int> unreadCounts;
    QHash<qint64, QString> drafts;
    QHash<qint64, GroupChat> groupChats;
    bool showArchived = false;
    QHash<qint64, QJsonObject> supergroupStatus;
    QHash<qint64, QJsonObject> basicGroupStatus;
    QHash<qint64, GroupChat> otherChats;
    QTimer *groupsTimer = nullptr;
    QJsonArray folders;
    QHash<int, QJsonObject> folderDetails;
    QHash<qint64, qint64> lastMessageIds;
    int lastUnreadTotal = 0;
    QString lastUnreadChat;
    // The code or password dialog that is open, so that a repeated state opens no second
    // one; null while none is.
    SignInStep promptOpen = nullptr;
    // The current attempt reached authorizationStateReady.
    bool readySeen = false;

    // A client given up by failLogin, cancelLogin, closeSession or destroyClient that
    // waits for its deferred deletion; start() deletes it before making the next one.
    QPointer<TdClient> retiring;

    // The unread total and newest counted chat as last counted, kept up to date by
    // setUnread; counted again when anything else they depend on may have changed.
    // unreadSummaryIds is a shallow copy of lastMessageIds taken then: once that table
    // is written it no longer shares its data with the copy.
    bool unreadSummaryValid = false;
    qint64 unreadSummaryTotal = 0;
    qint64 unreadSummaryChat = 0; // 0: no chat counted
    qint64 unreadSummaryMessage = 0;
    QHash<qint64, qint64> unreadSummaryIds;
    // One chat's counted unread messages went from before to after (0: none, or the
    // chat is not counted); the summary follows without a count where it can.
    void adjustUnreadSummary(qint64 chatId, int before, int after);
    // adjustUnreadSummary after a change that may have made the chat counted or not.
    void recountUnread(qint64 chatId, bool countedBefore);
};
