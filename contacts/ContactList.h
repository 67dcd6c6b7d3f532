#pragma once

#include "richtext/TextControl.h"

#include <QColor>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <memory>
#include <vector>

class ChatWindow;
class QMenu;
class QScrollBar;

// The contact list below the own-status header: the unread line, the group chats,
// channels and other chats, and the contacts split into Online and Not Online. It
// paints everything itself and is also the hub between the conversation windows and
// the Telegram connection.
//
// Sources by concern: ContactList.cpp (construction, skin, language),
// ContactListModel.cpp (records, rows and the connection's slots), ContactListOrder.cpp
// (group and member order, header counts), ContactListPaint.cpp, ContactListInput.cpp,
// ContactListHub.cpp (conversation windows and relays), ContactListMenu.cpp.
class ContactList : public QWidget
{
    Q_OBJECT
public:
    struct UserLink;

    // One record per chat id the connection announced.
    struct User
    {
        QString mail; // the chat id; group chats and channels begin with "-"
        QString name;
        ChatWindow *chat = nullptr; // the open conversation window, owned
        bool blocked = false;
        bool inList = false;
        bool groupChat = false;
        bool readOnly = false;
        bool isChannel = false;
        unsigned groupUnread = 0;
        unsigned status = 2; // 0 online, 1 away, 2 offline
        int index = 0;       // the record's place in creation order
        // Every row of this user in every group, so that a change of this user
        // touches its own rows only.
        std::vector<UserLink *> links;
    };

    // One row of one user in one group.
    struct UserLink
    {
        TextControl control;
        User *user = nullptr;
    };

    struct Group
    {
        TextControl header;
        QString name;
        bool expanded = true;
        int shownCount = 0;
        unsigned id = 0;
        // Rows join at the front, so a double-ended queue.
        std::deque<std::unique_ptr<UserLink>> members;
    };

    // One laid-out line of the last paint: the unread line (entry 0), a group header
    // (group set) or a user row (link set), with its place. Only the items in view are
    // placed and painted; those out of view keep their old geometry.
    struct Row
    {
        TextControl *item = nullptr;
        Group *group = nullptr;
        UserLink *link = nullptr;
        int top = 0;
        int height = 0;
    };

    explicit ContactList(QWidget *parent = nullptr);
    ~ContactList() override;

    // Reset for the signed-out state. clearAll empties the model; initValues makes
    // the Online and Not Online groups on an empty model.
    void initValues();
    void clearAll();
    void sortGroups();
    void sortUsers();
    void setNotify(bool on);
    bool notifyEnabled() const { return notify; }
    void loadSkin();
    void activate(bool on);
    void chooseContact();

    User *findUser(const QString &mail) const;
    Group *findGroup(unsigned id) const;
    int groupCount() const { return int(groups.size()); }
    void collapse(Group *group, bool expanded);
    void setTextMail(int total);
    void scheduleSort();

    // The conversation hub and the context menu.
    ChatWindow *createChat(User *user);
    ChatWindow *openChat(User *user);
    void showMenu(User *user, int x, int y);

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
    void messageRefused(QString mail, QString text);
    void messageEdited(QString mail, qint64 id, QString text);
    void messagesDeleted(QString mail, QJsonArray ids);
    void messageIdChanged(QString mail, qint64 before, qint64 now);
    void closeChat(QString mail);
    void fileReady(int fileId, QString path);
    // From TelegramConnection::historyFailed: an older page that could not be loaded
    // lets its window page again.
    void historyFailed(QString mail, bool older, QString error);

protected:
    // Tool tips: the whole text of a row cut short.
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class ContactListProbe;

    // Model.
    void addToGroup(User *user, Group *group);
    void refreshNameUser(User *user);
    QString setTextUser(const User *user) const;
    void sortUsersGroups(Group *group);
    // The header counts of the group (and, for Online, of Not Online) from its rows.
    void countGroup(Group *group);
    // Rows came or went: the counts are taken again at the next paint.
    void scheduleCount();
    static bool swapUsers(const UserLink *a, const UserLink *b);
    // Drops the selection (its item loses the selected look) and the rows of the
    // last paint; run before rows are destroyed.
    void forgetRows();
    // The loading timer's wake-up: a repaint once the five seconds are over, else the
    // timer again for the time left (a coarse timer may wake a little early).
    void loadingTimeout();
    void setUpHeader(Group *group) const;
    // Groups whose rows the list draws: 994 to 999.
    static bool isDrawn(unsigned groupId);

    // Hub and menu.
    ChatWindow *windowOf(const QString &mail) const;
    // Calls the method on the chat's open window, if any.
    template <typename... Params, typename... Args>
    void toWindow(const QString &mail, void (ChatWindow::*method)(Params...), Args &&...args) const;
    // The record of the chat id while the list is still signed in; null otherwise.
    User *stillThere(const QString &mail) const;
    // A Yes/No question over the main window, No by default; true for Yes.
    bool confirm(const QString &title, const QString &text);

    // View.
    void updateScroll();
    void resetScroll();
    void paintOnlineList(QPainter *p);
    void paintHeader(QPainter *p, Group *group, int &y);
    void paintRow(QPainter *p, UserLink *link, int &y);
    // Enters a laid-out item in rows; places and paints it when it is in view.
    void layOut(QPainter *p, const Row &row, int x, int maxWidth, QPixmap *icon);
    QPixmap *userIcon(User *user);
    void paintEmptyHint(QPainter *p);
    void paintCorners(QPainter *p);
    int rowAt(int y) const;
    int selectedRow() const;
    void selectRow(int i);
    void ensureVisible(int i);
    void activateRow(int i);
    bool loading() const;
    QString emptyHintText() const;
    int scrollBarWidth() const;
    void setHand(bool hand);

    // Model state.
    std::vector<std::unique_ptr<User>> users;
    QHash<QString, User *> usersById;
    std::vector<std::unique_ptr<Group>> groups;
    bool sortPending = false;
    bool countPending = false;
    unsigned unreadTotal = 0;
    QString unreadMail;
    QString unreadName;
    TextControl *selected = nullptr;
    bool notify = false;
    // A new row starts as a copy of this one: font, colour, padding and look set.
    TextControl rowTemplate;

    // View state.
    TextControl mailLine;
    QColor background;
    QColor border;
    QColor contactColor = QColor(0, 0, 0);
    QColor groupColor = QColor(10, 36, 106);
    QColor unreadColor = QColor(0, 0, 128);
    QPixmap mailImage;
    QPixmap blockedImage;
    QPixmap awayImage;
    QPixmap onlineImage;
    QPixmap offlineImage;
    QPixmap groupChatImage;
    QPixmap arrowUp;
    QPixmap arrowDown;
    QPixmap wallpaper;
    std::vector<Row> rows;
    // Item heights of the paint in progress: every header shares one font, every row
    // another.
    int headerHeight = 0;
    int rowHeight = 0;
    int firstRow = 0;
    int rowCount = 0;
    int pageRows = 0;
    bool scrollBarHidden = true;
    int wheelRest = 0;
    bool focusedLook = false;
    bool handCursor = false;
    // MonotonicClock's time of the last setNotify(true); -1 before.
    qint64 loadStarted = -1;
    // Repaints the empty list once loading is over.
    QTimer loadingTimer;
    QRect hintLinkRect;
    QScrollBar *scrollBar = nullptr;

    // Context menu.
    QPointer<QMenu> menu;
    User *menuUser = nullptr;
};
