#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

// The contact list below the own-status header: groups of contacts and chats, and
// the hub between the conversation windows and the Telegram connection.
//
// This is the list's outer shape: its complete Qt interface, through which the
// central view wires it to the connection, and the signed-out reset of its groups.
// Rows, painting, conversation windows and alerts come with the list itself.
class ContactList : public QWidget
{
    Q_OBJECT
public:
    struct Group
    {
        QString name;
        unsigned id = 0;
        bool expanded = true;
    };

    explicit ContactList(QWidget *parent = nullptr);
    ~ContactList() override;

    // Reset for the signed-out state. clearAll empties the model; initValues makes
    // the Online and Not Online groups. Both may run any number of times in a row.
    void initValues();
    void clearAll();
    void sortGroups();
    void sortUsers();
    void setNotify(bool on);
    bool notifyEnabled() const { return notify; }
    void loadSkin();
    void activate(bool on);
    void chooseContact();

    Group *findGroup(unsigned id) const;
    int groupCount() const { return int(groups.size()); }

Q_SIGNALS:
    void block(QString, QString);
    void unblock(QString, QString);
    void remUser(QString);
    void deleteChat(QString mail);
    void addContactRequested();
    void leaveChat(QString mail);
    void sendMessage(QString mail, QString text);
    void requestHistory(QString mail);
    void requestOlder(QString mail, qint64 fromId);
    void requestDraft(QString mail);
    void requestBio(QString mail);
    void requestGroupInfo(QString mail);
    void requestDeleteOptions(QString mail, qint64 messageId);
    void deleteMessage(QString mail, qint64 messageId, bool revoke);
    void requestFile(int fileId);
    void optionsRequested(QWidget *over);
    void draft(QString mail, QString text);
    void chatOpened(QString mail);
    void chatClosed(QString mail);
    void markRead(QString mail);
    void userTyping(QString mail, bool on);

private Q_SLOTS:
    void scrollChange(int);

public Q_SLOTS:
    void insertGroup(QString, uint);
    void newUser(QString, QString, uint, uint);
    void changeStateUser(QString, uint, QString);
    void onAction(int);
    void remStateUser(QString mail, uint list);
    void addStateUser(QString mail, QString name, uint list);
    void loadLanguage();
    void newMessage(QString mail, QString title, QString name, QString text, bool outgoing, qint64 id,
                    qint64 date, bool notify, QJsonObject media = QJsonObject());
    void olderHistory(QString mail, QJsonArray messages);
    void telegramGroup(QString mail, QString title);
    void setChannel(QString mail, bool isChannel);
    void groupUnread(QString mail, uint total);
    void setReadOnly(QString mail, bool readOnly);
    void history(QString mail, QJsonArray messages);
    void draftChanged(QString mail, QString text);
    void bioChanged(QString mail, QString bio);
    void commandsChanged(QString mail, QJsonArray commands);
    void membersChanged(QString mail, int count, bool channel);
    void lastSeenChanged(QString mail, QJsonObject status);
    void onlineMembersChanged(QString mail, int count);
    void deleteOptions(QString mail, qint64 messageId, bool forSelf, bool forEveryone);
    void regroup(QJsonArray groups, QJsonObject membership);
    void unreadChanged(uint total, QString mail, QString name);
    void typing(QString mail, QString who, bool isTyping);
    void openConversation(QString mail);
    void messageFailed(QString mail, QString error);
    void messageEdited(QString mail, qint64 id, QString text);
    void messagesDeleted(QString mail, QJsonArray ids);
    void messageIdChanged(QString mail, qint64 before, qint64 now);
    void closeChat(QString mail);
    void fileReady(int fileId, QString path);

private:
    std::vector<std::unique_ptr<Group>> groups;
    bool notify = false;
    bool active = false;
};
