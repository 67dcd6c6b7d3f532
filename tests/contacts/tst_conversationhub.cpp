// The contact list as the hub between conversation windows and the connection: opening,
// raising and closing windows, what a new message does to its window, the sound and the
// alerts, and the relays in both directions.

#include "support/TestMain.h"

#include "HubRecorder.h"
#include "chat/ChatWindow.h"
#include "chat/ChatWindowProbe.h"
#include "contacts/ContactList.h"
#include "contacts/Notification.h"
#include "contacts/NotificationEvents.h"
#include "foundation/DataDirectory.h"
#include "support/ModalScript.h"
#include "support/TestSettings.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSoundEffect>
#include <QStatusBar>
#include <QTranslator>

namespace {
const QString ben = QStringLiteral("1001");
const QString cleo = QStringLiteral("1002");
const QString friends = QStringLiteral("-1001");
const QString news = QStringLiteral("-1002");

// Players of the new-message sound alive now.
int messageSounds()
{
    int count = 0;
    for (QSoundEffect *effect :
        qApp->findChildren<QSoundEffect *>(QString(), Qt::FindDirectChildrenOnly))
        if (effect->source().fileName() == QLatin1String("type.wav"))
            ++count;
    return count;
}

void stopSounds()
{
    qDeleteAll(qApp->findChildren<QSoundEffect *>(QString(), Qt::FindDirectChildrenOnly));
}

// "none", "hidden", "minimised", "visible" (shown, not active) or "active".
QString stateOf(ChatWindow *window)
{
    if (!window)
        return QStringLiteral("none");
    if (!window->isVisible())
        return QStringLiteral("hidden");
    if (window->isMinimized())
        return QStringLiteral("minimised");
    return window->isActiveWindow() ? QStringLiteral("active") : QStringLiteral("visible");
}

QString alertTexts()
{
    QStringList texts;
    for (const Notification *alert : Notification::openAlerts())
        texts << alert->text();
    return texts.join(QLatin1Char('|'));
}
}

class TestConversationHub : public QObject
{
    Q_OBJECT

    QTranslator english;
    std::unique_ptr<ContactList> list;
    HubRecorder *recorder = nullptr;
    // Another top-level window, to take the activation from a conversation.
    std::unique_ptr<QWidget> elsewhere;

    // Ben (online) and Cleo (offline) are contacts; Friends is a group and News a
    // channel the account can only read.
    void fill()
    {
        list = std::make_unique<ContactList>();
        list->newUser(ben, QStringLiteral("Ben Example"), 0, 998);
        list->newUser(cleo, QStringLiteral("Cleo Sample"), 0, 998);
        list->changeStateUser(ben, 0, QString());
        list->telegramGroup(friends, QStringLiteral("Friends"));
        list->telegramGroup(news, QStringLiteral("News"));
        list->setChannel(news, true);
        list->setReadOnly(news, true);
        list->setNotify(true);
        recorder = new HubRecorder(list.get());
    }

    ChatWindow *windowOf(const QString &mail) const
    {
        const ContactList::User *user = list->findUser(mail);
        return user ? user->chat : nullptr;
    }

    // Puts the chat's window into a state of stateOf().
    bool prepare(const QString &mail, const QString &state)
    {
        if (state == QLatin1String("none"))
            return true;
        ContactList::User *user = list->findUser(mail);
        if (state == QLatin1String("hidden"))
            return list->createChat(user);
        ChatWindow *window = list->openChat(user);
        if (!QTest::qWaitForWindowActive(window))
            return false;
        if (state == QLatin1String("minimised")) {
            window->showMinimized();
            if (!QTest::qWaitFor([window]() { return window->isMinimized(); }))
                return false;
        }
        if (state != QLatin1String("active")) {
            // A window manager takes the activation from a minimised window; the
            // offscreen platform has to be told.
            elsewhere->show();
            elsewhere->activateWindow();
            return QTest::qWaitForWindowActive(elsewhere.get());
        }
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        TestSettings::put(QStringLiteral("Sounds"), QStringLiteral("no"));
        TestSettings::put(QStringLiteral("Notifications"), QStringLiteral("yes"));
        // The English plural forms of the window's header.
        QVERIFY(english.load(QStringLiteral("translations/quillor_en"), dataDirectory()));
        QCoreApplication::installTranslator(&english);
    }

    void init()
    {
        elsewhere = std::make_unique<QWidget>();
        elsewhere->resize(100, 100);
        fill();
    }

    void cleanup()
    {
        list.reset();
        elsewhere.reset();
        Notification::closeAll();
        stopSounds();
        TestSettings::put(QStringLiteral("Sounds"), QStringLiteral("no"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The opening requests, in order; the read-only flag and the status reach the window
    // after the draft request, during which a stored draft arrives.
    void createChat_data()
    {
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("private chat") << ben
                                      << QStringList { "chatOpened(1001)", "requestHistory(1001)",
                                             "requestDraft(1001)", "requestBio(1001)" }
                                      << "Online" << false;
        QTest::newRow("group") << friends
                               << QStringList { "chatOpened(-1001)", "requestHistory(-1001)",
                                      "requestDraft(-1001)", "requestBio(-1001)",
                                      "requestGroupInfo(-1001)" }
                               << "" << false;
        QTest::newRow("read-only channel")
            << news
            << QStringList { "chatOpened(-1002)", "requestHistory(-1002)", "requestDraft(-1002)",
                   "requestBio(-1002)", "requestGroupInfo(-1002)" }
            << "" << true;
    }

    void createChat()
    {
        QFETCH(QString, mail);
        QFETCH(QStringList, calls);
        QFETCH(QString, subtitle);
        QFETCH(bool, readOnly);

        // What the window holds while each request goes out.
        QStringList seen;
        auto look = [&](const QString &what) {
            ChatWindow *window = windowOf(mail);
            QLabel *label = window ? ChatWindowProbe(*window).readOnlyLabel() : nullptr;
            seen << what + QLatin1Char(':') + (label && !label->isHidden() ? "read-only" : "open");
        };
        connect(
            list.get(), &ContactList::requestDraft, this, [&]() { look(QStringLiteral("draft")); });
        connect(list.get(), &ContactList::requestBio, this, [&]() { look(QStringLiteral("bio")); });

        ChatWindow *window = list->createChat(list->findUser(mail));
        QVERIFY(window);
        QCOMPARE(windowOf(mail), window);
        QCOMPARE(recorder->calls, calls);
        // Read-only before the stored draft is asked for: a chat the user cannot write
        // in takes none.
        const QString state = readOnly ? QStringLiteral("read-only") : QStringLiteral("open");
        QCOMPARE(seen, (QStringList { QStringLiteral("draft:") + state, QStringLiteral("bio:") + state }));
        QVERIFY(!window->isVisible());
        QCOMPARE(window->subtitle(), subtitle);
    }

    // Every request of a window leaves as the list's signal of the same arguments.
    void windowRequests()
    {
        ChatWindow *window = list->createChat(list->findUser(ben));
        recorder->calls.clear();
        Q_EMIT window->sendMessage(ben, QStringLiteral("hi"));
        Q_EMIT window->seen(ben);
        Q_EMIT window->userTyping(ben, true);
        Q_EMIT window->requestOlder(ben, 4194304);
        Q_EMIT window->draft(ben, QStringLiteral("later"));
        Q_EMIT window->requestFile(17);
        Q_EMIT window->optionsRequested(window);
        Q_EMIT window->requestDeleteOptions(ben, 1048576);
        Q_EMIT window->deleteMessage(ben, 1048576, true);
        QCOMPARE(recorder->calls,
            (QStringList { "sendMessage(1001,hi)", "markRead(1001)", "userTyping(1001,true)",
                "requestOlder(1001,4194304)", "draft(1001,later)", "requestFile(17)",
                "optionsRequested(window)", "requestDeleteOptions(1001,1048576)",
                "deleteMessage(1001,1048576,true)" }));
    }

    // Closing a window tells the connection once and ends the window after its own
    // close handling; opening the chat again makes a new window with every request.
    void closing()
    {
        QPointer<ChatWindow> window = list->openChat(list->findUser(ben));
        QVERIFY(QTest::qWaitForWindowActive(window));
        recorder->calls.clear();
        QVERIFY(window->close());
        QVERIFY(window);
        QVERIFY(!windowOf(ben));
        QCOMPARE(recorder->named("chatClosed"), QStringList { "chatClosed(1001)" });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);

        // A chat without a window, and one the list does not know: nothing.
        recorder->calls.clear();
        list->closeChat(ben);
        list->closeChat(QStringLiteral("777"));
        QCOMPARE(recorder->calls, QStringList());

        ChatWindow *again = list->openChat(list->findUser(ben));
        QVERIFY(again);
        QCOMPARE(recorder->named("chatOpened"), QStringList { "chatOpened(1001)" });
        QCOMPARE(recorder->named("requestBio"), QStringList { "requestBio(1001)" });
    }

    // Opening a chat whose window is open raises and activates that window.
    void openingAgain()
    {
        ChatWindow *window = list->openChat(list->findUser(ben));
        QVERIFY(QTest::qWaitForWindowActive(window));
        elsewhere->show();
        elsewhere->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(elsewhere.get()));
        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());
        recorder->calls.clear();

        QCOMPARE(list->openChat(list->findUser(ben)), window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(!window->isMinimized());
        // Only the activated window's read mark.
        QCOMPARE(recorder->calls, QStringList { "markRead(1001)" });
    }

    // A click on an alert opens its chat; an id the list does not know opens nothing.
    void alertClick()
    {
        Q_EMIT NotificationEvents::instance()->openConversation(QStringLiteral("777"));
        QCOMPARE(recorder->calls, QStringList());
        Q_EMIT NotificationEvents::instance()->openConversation(cleo);
        QVERIFY(windowOf(cleo));
        QVERIFY(QTest::qWaitForWindowActive(windowOf(cleo)));
        QCOMPARE(recorder->named("chatOpened"), QStringList { "chatOpened(1002)" });
    }

    void newMessage_data()
    {
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("outgoing");
        QTest::addColumn<bool>("notify");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("markRead");
        QTest::addColumn<int>("sounds");
        QTest::addColumn<QString>("alerts");

        const QString nudge = QStringLiteral("\U0001F4F3");
        const QString hi = QStringLiteral("hi");
        const QString benName = QStringLiteral("Ben Example");
        const QString says = QStringLiteral("Ben Example says:\nhi");
        // Private chat, ordinary text.
        QTest::newRow("active window")
            << ben << benName << benName << hi << false << true << "active"
            << "active" << 1 << 0 << "";
        QTest::newRow("visible window")
            << ben << benName << benName << hi << false << true << "visible"
            << "visible" << 0 << 1 << says;
        QTest::newRow("minimised window")
            << ben << benName << benName << hi << false << true << "minimised"
            << "minimised" << 0 << 1 << says;
        QTest::newRow("hidden window")
            << ben << benName << benName << hi << false << true << "hidden"
            << "minimised" << 0 << 1 << says;
        QTest::newRow("no window") << ben << benName << benName << hi << false << true << "none"
                                   << "minimised" << 0 << 1 << says;
        QTest::newRow("no window, no alert wanted")
            << ben << benName << benName << hi << false << false << "none"
            << "none" << 0 << 0 << "";
        QTest::newRow("hidden window, no alert wanted")
            << ben << benName << benName << hi << false << false << "hidden"
            << "minimised" << 0 << 0 << "";
        QTest::newRow("active window, no alert wanted")
            << ben << benName << benName << hi << false << false << "active"
            << "active" << 1 << 0 << "";
        // Fenced code is shown without its fences in the alert.
        QTest::newRow("code") << ben << benName << benName << "```\nint x;\n```" << false << true
                              << "visible"
                              << "visible" << 0 << 1 << "Ben Example says:\nint x;";

        // Sent from here or another device.
        QTest::newRow("outgoing, no window")
            << ben << benName << "Ada Test" << hi << true << true << "none"
            << "none" << 0 << 0 << "";
        QTest::newRow("outgoing, visible window")
            << ben << benName << "Ada Test" << hi << true << true << "visible"
            << "visible" << 0 << 0 << "";

        // A group names sender and group; a "%1" in a name stays as it is.
        QTest::newRow("group") << friends << "Friends"
                               << "Alice" << hi << false << true << "none"
                               << "minimised" << 0 << 1 << "Alice (Friends) says:\nhi";
        QTest::newRow("group, name with a marker")
            << friends << "Friends"
            << "Eve%1" << hi << false << true << "visible"
            << "visible" << 0 << 1 << "Eve%1 (Friends) says:\nhi";
        QTest::newRow("muted group without a window") << friends << "Friends"
                                                      << "Alice" << hi << false << false << "none"
                                                      << "none" << 0 << 0 << "";

        // Nudges come to the front without taking the focus; in a group the marker is text.
        QTest::newRow("nudge, no window")
            << ben << benName << benName << nudge << false << true << "none"
            << "visible" << 0 << 0 << "Ben Example\nhas sent you a nudge.";
        QTest::newRow("nudge, minimised window")
            << ben << benName << benName << nudge << false << true << "minimised"
            << "visible" << 0 << 0 << "Ben Example\nhas sent you a nudge.";
        QTest::newRow("nudge, minimised, no alert wanted")
            << ben << benName << benName << nudge << false << false << "minimised"
            << "visible" << 0 << 0 << "";
        QTest::newRow("nudge, active window")
            << ben << benName << benName << nudge << false << true << "active"
            << "active" << 1 << 0 << "";
        QTest::newRow("nudge in a group")
            << friends << "Friends"
            << "Alice" << nudge << false << true << "none"
            << "minimised" << 0 << 1 << QStringLiteral("Alice (Friends) says:\n") + nudge;
    }

    void newMessage()
    {
        QFETCH(QString, mail);
        QFETCH(QString, title);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, outgoing);
        QFETCH(bool, notify);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, markRead);
        QFETCH(int, sounds);
        QFETCH(QString, alerts);

        QVERIFY(prepare(mail, before));
        QCOMPARE(stateOf(windowOf(mail)), before);
        TestSettings::put(QStringLiteral("Sounds"), QStringLiteral("yes"));
        recorder->calls.clear();

        list->newMessage(mail, title, name, text, outgoing, 1048576, 1700000000, notify);
        QCOMPARE(stateOf(windowOf(mail)), after);
        QCOMPARE(recorder->named("markRead").size(), markRead);
        QCOMPARE(messageSounds(), sounds);
        QCOMPARE(alertTexts(), alerts);
        // A window made for the message sent every opening request.
        QCOMPARE(recorder->named("chatOpened").size(),
            before == QLatin1String("none") && after != before ? 1 : 0);
    }

    // A chat the list does not know becomes a record in no list, named by the chat,
    // when its message wants an alert; otherwise nothing happens.
    void unknownChat()
    {
        list->newMessage(QStringLiteral("-1005"), QStringLiteral("Strangers"),
            QStringLiteral("Dana"), QStringLiteral("quiet"), false, 1048576, 1700000000, false);
        QVERIFY(!list->findUser(QStringLiteral("-1005")));
        QCOMPARE(recorder->calls, QStringList());

        list->newMessage(QStringLiteral("-1005"), QStringLiteral("Strangers"),
            QStringLiteral("Dana"), QStringLiteral("hello"), false, 2097152, 1700000001, true);
        const ContactList::User *user = list->findUser(QStringLiteral("-1005"));
        QVERIFY(user);
        QCOMPARE(user->name, QStringLiteral("Strangers"));
        QVERIFY(!user->inList);
        QCOMPARE(stateOf(user->chat), QStringLiteral("minimised"));
        QCOMPARE(alertTexts(), QStringLiteral("Dana (Strangers) says:\nhello"));

        // An empty id makes no record.
        list->newMessage(QString(), QStringLiteral("Nobody"), QStringLiteral("Nobody"),
            QStringLiteral("x"), false, 3145728, 1700000002, true);
        QVERIFY(!list->findUser(QString()));
    }

    // Answers reach the open window of their chat; those for a chat without a window
    // or unknown to the list are dropped.
    void answers()
    {
        ChatWindow *benWindow = list->createChat(list->findUser(ben));
        ChatWindow *groupWindow = list->createChat(list->findUser(friends));
        list->bioChanged(ben, QStringLiteral("likes tea"));
        list->membersChanged(friends, 6, false);
        list->onlineMembersChanged(friends, 2);
        list->bioChanged(cleo, QStringLiteral("not shown"));
        list->bioChanged(QStringLiteral("777"), QStringLiteral("not shown"));
        list->membersChanged(news, 9, true);
        QCOMPARE(benWindow->subtitle(), QStringLiteral("Online \u00b7 likes tea"));
        QCOMPARE(groupWindow->subtitle(), QStringLiteral("6 members, 2 online"));

        // The status goes to the window; the read-only flag is kept for a window to come.
        list->changeStateUser(ben, 1, QString());
        QCOMPARE(benWindow->subtitle(), QStringLiteral("Away \u00b7 likes tea"));
        list->setReadOnly(cleo, true);
        ChatWindow *cleoWindow = list->createChat(list->findUser(cleo));
        QVERIFY(ChatWindowProbe(*cleoWindow).readOnlyLabel());
        QVERIFY(!ChatWindowProbe(*cleoWindow).readOnlyLabel()->isHidden());
        list->setReadOnly(cleo, false);
        QVERIFY(ChatWindowProbe(*cleoWindow).readOnlyLabel()->isHidden());
    }

    // The message answers reach the open window of their chat; a window that is the
    // active one reads the history it gets.
    void messageAnswers()
    {
        auto record = [](qint64 id, const char *text, const QJsonObject &media = QJsonObject()) {
            return QJsonObject { { "id", id }, { "nombre", "Ben Example" }, { "texto", text },
                { "saliente", false }, { "editado", false }, { "fecha", 1700000000 + id / 1048576 },
                { "media", media } };
        };
        const QJsonObject photo { { "kind", "photo" }, { "fileId", 7 }, { "width", 40 },
            { "height", 30 } };
        ChatWindow *window = list->createChat(list->findUser(ben));
        ChatWindow *other = list->createChat(list->findUser(friends));
        ChatWindowProbe probe(*window);
        auto shown = [&probe]() {
            QStringList texts;
            for (const ChatWindow::Message &m : probe.messages())
                texts << QString::number(m.id / 1048576) + QLatin1Char(' ') + m.text;
            return texts;
        };
        recorder->calls.clear();

        list->history(ben, { record(2 * 1048576, "two"), record(3 * 1048576, "three", photo) });
        list->history(cleo, { record(1048576, "not shown") });
        QCOMPARE(shown(), (QStringList { "2 two", "3 three" }));
        list->olderHistory(ben, { record(1048576, "one") });
        list->messageEdited(ben, 2 * 1048576, QStringLiteral("two!"));
        list->messageIdChanged(ben, 3 * 1048576, 4 * 1048576);
        list->messagesDeleted(ben, { 1048576 });
        list->messagesDeleted(friends, { 2 * 1048576 });
        QCOMPARE(shown(), (QStringList { "2 two!", "4 three" }));
        QCOMPARE(recorder->named("markRead"), QStringList());

        // A file reaches every window that shows it.
        list->history(friends, { record(5 * 1048576, "five", photo) });
        list->fileReady(7, QStringLiteral("/tmp/seven.jpg"));
        QCOMPARE(probe.messages().last().media.value("path").toString(),
            QStringLiteral("/tmp/seven.jpg"));
        QCOMPARE(ChatWindowProbe(*other).messages().last().media.value("path").toString(),
            QStringLiteral("/tmp/seven.jpg"));

        // A failed older page lets the window page again; a failed newest page does not
        // concern paging.
        probe.forgetLastOlderRequest();
        probe.requestMoreHistory();
        QVERIFY(probe.loadingOlder());
        list->historyFailed(ben, false, QStringLiteral("Timeout"));
        list->historyFailed(cleo, true, QStringLiteral("Timeout"));
        QVERIFY(probe.loadingOlder());
        list->historyFailed(ben, true, QStringLiteral("Timeout"));
        QVERIFY(!probe.loadingOlder());
        QVERIFY(!probe.historyComplete());

        // The active window reads what it gets.
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        recorder->calls.clear();
        list->history(ben, { record(6 * 1048576, "six") });
        QCOMPARE(recorder->calls, QStringList { "markRead(1001)" });
    }

    // A draft the connection has at hand arrives while the window is being made; the
    // composing answers reach the window's input and status line.
    void composingAnswers()
    {
        connect(list.get(), &ContactList::requestDraft, this,
            [this](QString mail) { list->draftChanged(mail, QStringLiteral("stored text")); });
        ChatWindow *window = list->createChat(list->findUser(ben));
        ChatWindowProbe probe(*window);
        QCOMPARE(probe.input()->toPlainText(), QStringLiteral("stored text"));

        list->typing(ben, QStringLiteral("Ben"), true);
        QCOMPARE(probe.statusBar()->currentMessage(), QStringLiteral("Ben is typing a message."));
        list->typing(cleo, QStringLiteral("Cleo"), true);
        list->typing(ben, QStringLiteral("Ben"), false);
        QCOMPARE(probe.statusBar()->currentMessage(), QString());
        list->messageFailed(ben, QStringLiteral("CHAT_WRITE_FORBIDDEN"));
        QCOMPARE(probe.statusBar()->currentMessage(),
            QStringLiteral("The message could not be sent: CHAT_WRITE_FORBIDDEN"));

        // A bot's commands reach its window's completion list, and no other window's.
        window->show();
        probe.input()->clear();
        QTest::keyClicks(probe.input(), QStringLiteral("/he"));
        const QJsonArray commands { QJsonObject { { "command", "/help" },
            { "description", "Show help" } } };
        list->commandsChanged(cleo, commands);
        QVERIFY(probe.commandList()->isHidden());
        list->commandsChanged(ben, commands);
        QVERIFY(probe.commandList()->isVisible());
        QCOMPARE(probe.commandList()->count(), 1);
        QCOMPARE(probe.commandList()->item(0)->text(), QStringLiteral("/help  \u2014  Show help"));
        probe.input()->clear();

        // The delete options open the window's question over the window.
        QString question;
        ModalScript script;
        script.then<QMessageBox>([&](QMessageBox *box) {
            question = box->text();
            QCOMPARE(box->parentWidget(), window);
            box->reject();
        });
        list->deleteOptions(cleo, 1048576, true, false);
        list->deleteOptions(ben, 1048576, true, false);
        QVERIFY(script.done());
        QCOMPARE(question, QStringLiteral("Delete this message?"));
    }

    // A text refused at once goes back to the input of its chat's window as it was
    // typed, and the list asks nothing for it; a chat without a window gets none.
    void refusedText()
    {
        ChatWindow *window = list->createChat(list->findUser(ben));
        ChatWindow *other = list->createChat(list->findUser(friends));
        ChatWindowProbe probe(*window);
        probe.input()->setPlainText(QStringLiteral("see you :)"));
        window->send();
        QCOMPARE(recorder->named("sendMessage"), QStringList { "sendMessage(1001,see you \U0001F642)" });
        QCOMPARE(probe.input()->toPlainText(), QString());
        recorder->calls.clear();

        list->messageRefused(cleo, QStringLiteral("see you \U0001F642"));
        list->messageRefused(QStringLiteral("777"), QStringLiteral("see you \U0001F642"));
        QVERIFY(!windowOf(cleo));
        QCOMPARE(probe.input()->toPlainText(), QString());
        list->messageRefused(ben, QStringLiteral("see you \U0001F642"));
        QCOMPARE(probe.input()->toPlainText(), QStringLiteral("see you :)"));
        QCOMPARE(ChatWindowProbe(*other).input()->toPlainText(), QString());
        QCOMPARE(recorder->calls, QStringList());
    }

    // Signing out ends every window at once and tells the connection nothing.
    void clearAll()
    {
        QPointer<ChatWindow> a = list->openChat(list->findUser(ben));
        QPointer<ChatWindow> b = list->openChat(list->findUser(friends));
        recorder->calls.clear();
        list->setNotify(false);
        list->clearAll();
        list->initValues();
        QVERIFY(!a);
        QVERIFY(!b);
        QCOMPARE(recorder->named("chatClosed"), QStringList());
        QVERIFY(!list->findUser(ben));
    }
};

QUILLOR_TEST_MAIN(TestConversationHub)
#include "tst_conversationhub.moc"
