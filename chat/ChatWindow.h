#pragma once

#include <QColor>
#include <QDate>
#include <QElapsedTimer>
#include <QFont>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>

class ImageViewer;
class MessageView;
class QAction;
class QCursor;
class QDateTime;
class QLabel;
class QListWidget;
class QMenuBar;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolButton;

// The window of one conversation: its own menu bar, a painted header naming the
// chat, the conversation text, a toolbar strip with the emoticon and nudge buttons,
// the input box with its Send button, the bot-command list and a status bar.
//
// The window never talks to the Telegram connection: every request leaves as one of
// its signals and every answer arrives through one of its setters, both relayed by
// the contact list. `mail` is the chat id; ids of groups and channels begin with '-'.
//
// Sources by concern: ChatWindow.cpp (frame: construction, menus, picker, texts,
// skin, layout, events), ChatWindowHeader.cpp (painting, status words),
// ChatWindowHistory.cpp (message list, paging, dates), ChatWindowMedia.cpp
// (rendering, pictures, downloads), ChatWindowCompose.cpp (sending, drafts, typing,
// nudges, commands, deletion, transcripts).
class ChatWindow : public QWidget
{
    Q_OBJECT
public:
    // One shown message.
    struct Message
    {
        qint64 id = 0; // 0: no id known, never matched by id
        QString name;
        QString text;
        bool outgoing = false;
        bool edited = false;
        qint64 date = 0; // seconds since 1970; 0 or less: unknown
        QJsonObject media;
    };

    ChatWindow(QString mail, QString title, QWidget *parent = nullptr);
    ~ChatWindow() override;

    // Frame.
    void setReadOnly(bool on);
    void loadSkin();
    // The session ends: the draft is saved while the session can still take it, the
    // dialogs over the window are dismissed, and the window leaves the screen with every
    // window of its own. Whoever ends it deletes it once those dialogs' loops returned.
    void retire();

    // Header data.
    void setContactStatus(unsigned int status);
    void setContactInfo(QString bio);
    void setMembers(int count, bool channel);
    void setOnlineMembers(int count);
    void setLastSeen(QJsonObject status);

    // Composing and conversation actions.
    void setDraft(QString text);
    void setTyping(bool on, QString who);
    void setCommands(QJsonArray commands);
    void setDeleteOptions(qint64 messageId, bool forSelf, bool forEveryone);
    void showError(QString error);
    // A text sent from here was refused at once: what the user typed for it goes back
    // into the input, unless something was typed since.
    void messageRefused(QString text);

    // Message list.
    void addMessage(QString name, QString text, bool outgoing, qint64 id, qint64 date, QJsonObject media);
    void setHistory(QJsonArray records);
    void addOlderHistory(QJsonArray records);
    // An older page could not be loaded: paging may be tried again.
    void olderHistoryFailed();
    void editMessage(qint64 id, QString text);
    void deleteMessages(QJsonArray ids);
    void renumberMessage(qint64 oldId, qint64 newId);

    // Media.
    void fileReady(int fileId, QString path);

    // The header's second line: members and online count of a group, or status (or
    // last-seen words) and bio of a private chat.
    QString subtitle() const;
    // Last-seen words for a user status object (or {"@type": "bot"}) as seen at `now`.
    static QString lastSeenText(const QJsonObject &status, const QDateTime &now);

Q_SIGNALS:
    void closeChat(QString mail);
    void sendMessage(QString mail, QString text);
    void seen(QString mail);
    void userTyping(QString mail, bool on);
    void requestOlder(QString mail, qint64 fromId);
    void draft(QString mail, QString text);
    void requestFile(int fileId);
    void optionsRequested(QWidget *over);
    void requestDeleteOptions(QString mail, qint64 messageId);
    void deleteMessage(QString mail, qint64 messageId, bool revoke);

public Q_SLOTS:
    void send();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class ChatWindowProbe;

    // Frame (ChatWindow.cpp).
    void createMenu();
    void createEmoticons();
    void setTexts();
    void styleReadOnlyLabel();
    void showWindow();
    void placeCommandList();
    void updateCopyAction();
    // The edit items as the input stands, after a change made with its signals blocked.
    void syncEditActions();
    void setAlwaysOnTop(bool on);
    // True when window row y lies on the strip that resizes the input box.
    bool inSplitter(int y) const;
    int statusHeight() const;
    static QCursor splitterCursor();

    // Header (ChatWindowHeader.cpp).
    void drawBox(QPainter *painter, int left, int top, int right, int bottom);
    void minuteTick();

    // Message list (ChatWindowHistory.cpp).
    void requestMoreHistory();
    void olderHistoryTimedOut();
    void paintAll();
    void redraw();
    int albumEnd(int index) const;
    void checkDatesLocale();
    QDate localDay(qint64 seconds);
    QString dateText(qint64 seconds, bool dayOnly);

    // Rendering and media (ChatWindowMedia.cpp).
    void paintMessage(const Message &m, qint64 previousDate, const QList<Message> &album);
    // A single picture's thumbnail size and its key in the picture cache.
    static QSize thumbnailSize(const QJsonObject &media);
    static QString thumbnailKey(const QJsonObject &media, QSize size);
    // A collage's key in the picture cache; its tiles into *rects.
    static QString collageKey(const QList<Message> &album, QList<QRect> *rects);
    QPixmap mediaPixmap(const QJsonObject &media);
    QPixmap mediaSource(const QJsonObject &media);
    QPixmap cachedPixmap(const QString &key, const std::function<QPixmap()> &factory);
    void requestDownload(const QJsonObject &media);
    QPixmap collagePixmap(const QList<Message> &album, QList<QRect> *rects);
    QPixmap paintCollage(const QList<Message> &album, const QList<QRect> &rects);
    void openMedia(const QString &key, QPoint at);
    // Hands a downloaded video or animation to the desktop, when it is one.
    void openExternally(const QString &path);

    // Decoding ahead (ChatWindowDecoding.cpp): the picture files a full re-render is
    // about to draw and the cache lacks, decoded side by side on the thread pool.
    // `runs` are the messages drawn as one: [first, end) of a single message or an album.
    void decodeAhead(const QList<QPair<int, int>> &runs);

    // Composing (ChatWindowCompose.cpp).
    void saveDraft();
    void inputChanged();
    void typingTimedOut();
    void refreshStatus();
    void sendNudge();
    void shake();
    void refreshCommandList();
    void chooseCommand(bool send);
    void saveConversation();
    QString conversationText() const;

    // Frame members.
    QString mail;
    QString title;
    MessageView *view = nullptr;
    QPlainTextEdit *input = nullptr;
    QPushButton *sendButton = nullptr;
    QToolButton *emoticonButton = nullptr;
    QToolButton *nudgeButton = nullptr;
    QListWidget *commandList = nullptr;
    QJsonArray commands;
    QLabel *readOnlyLabel = nullptr;
    bool readOnly = false;
    QMenuBar *menuBar = nullptr;
    QStatusBar *statusBar = nullptr;
    QToolButton *newMessagesButton = nullptr;
    // Every menu and item with its untranslated text, in creation order.
    QList<QPair<QAction *, const char *>> translatable;
    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;
    QAction *cutAction = nullptr;
    QAction *copyAction = nullptr;
    QAction *deleteAction = nullptr;
    int inputHeight = 59;
    int preferredInputHeight = 59;
    QColor borderColor;
    QColor chatBackground;
    QColor chatTextColor;
    QColor nameColor;
    QColor toolbarColor;
    bool inputHasSelection = false;
    bool viewHasSelection = false;
    bool dragging = false;
    bool resizeCursorShown = false;

    // Header members.
    unsigned int contactStatus = unsigned(-1);
    QString bio;
    int memberCount = -1;
    int onlineCount = 0;
    bool isChannel = false;
    QJsonObject lastSeen;
    QTimer *minuteTimer = nullptr;

    // Composing members.
    bool typing = false;
    QString typingName;
    QTimer *typingTimer = nullptr;
    // MonotonicClock times; -1 while none is in force.
    qint64 lastTypingSent = -1;
    QTimer *draftTimer = nullptr;
    qint64 lastNudge = -1;
    // The latest texts sent, oldest first, each as it left (emoticon codes turned into
    // emojis) and as it was typed.
    QList<QPair<QString, QString>> sentTexts;
    bool shaking = false;
    QString statusText;

    // Message list members.
    QList<Message> messages;
    bool loadingOlder = false;
    bool historyComplete = false;
    QElapsedTimer olderClock;
    QTimer *olderRetryTimer = nullptr;
    // Ends the wait for an older page whose answer never comes.
    QTimer *olderGuardTimer = nullptr;
    QTimer *redrawTimer = nullptr;
    QString datesLocale;
    QHash<qint64, QDate> dayCache;
    QHash<qint64, QString> dateTextCache;

    // Rendering and media members.
    QHash<QString, QPixmap> pixmapCache;
    QSet<QString> usedPixmapKeys;
    // Per shown collage ("album:" + first message id): each tile with its message id.
    QHash<QString, QList<QPair<QRect, qint64>>> albumTiles;
    QSet<int> requestedFiles;
    QSet<int> awaitedFiles;
    // Collage sources decoded ahead, by path, for the full re-render under way.
    QHash<QString, QPixmap> decodedSources;
    ImageViewer *viewer = nullptr;
    // The fonts of the view's text and code lines, made on first use.
    QFont lineFont;
    QFont codeLineFont;
};
