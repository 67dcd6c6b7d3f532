// The context menu of a contact-list entry with its confirmations, and the Send an
// Instant Message chooser.

#include "support/TestMain.h"

#include "ContactListProbe.h"
#include "HubRecorder.h"
#include "chat/ChatWindow.h"
#include "contacts/ContactList.h"
#include "support/ActionWithText.h"
#include "support/DialogAnswers.h"
#include "support/ModalScript.h"
#include "support/TestSettings.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>

namespace {
// The menu's items as their texts, a separator as "-".
QStringList itemTexts(const QMenu *menu)
{
    QStringList texts;
    // Separators are actions too, so they keep their place in the list. The text comes with its
    // mnemonic ampersand, which is why the tests spell items as "&Block" and not "Block".
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// The calls but the read marks an activated window sends of its own.
QStringList withoutReadMarks(const QStringList &calls)
{
    // The pattern matches the empty start of a string unless "markRead(" follows, so filter keeps
    // "block(1001,Ben Example)" and drops "markRead(1001)". The order of the remaining calls is
    // kept, and the tests compare it.
    return calls.filter(QRegularExpression(QStringLiteral("^(?!markRead\\()")));
}

// No modal dialog comes up within a short while.
bool noModalFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (QApplication::activeModalWidget())
            return false;
        // qWait runs the event loop, so queued work such as a zero timer gets its turn between two
        // looks. A plain sleep would never let a dialog appear.
        QTest::qWait(5);
    }
    return true;
}
}

// Tests the menu and the chooser on a list without a connection: commands are judged by the calls
// that reach the recorder, and questions by a ModalScript that answers them while they block the
// test. Each test gets a new window, list and recorder, so no state passes from one to the next.
class TestContactMenu : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> top;
    // Created by init with top as its parent. Cleanup resets only top, so neither this pointer nor
    // recorder may be used before the next init has assigned it.
    ContactList *list = nullptr;
    HubRecorder *recorder = nullptr;

    // Contacts: Ben (online), Cleo (away), Finn (blocked, offline), Al and al (offline);
    // chats: Friends (group), News (channel), Dev (a private chat shown as a group-chat
    // entry) and Kim, known only through a conversation.
    void fill()
    {
        list->newUser(QStringLiteral("1001"), QStringLiteral("Ben Example"), 0, 998);
        list->newUser(QStringLiteral("1002"), QStringLiteral("Cleo Sample"), 0, 998);
        list->newUser(QStringLiteral("1003"), QStringLiteral("Finn"), 0, 998);
        // A second call for the same id changes the entry instead of adding one. The name passed
        // here is empty, yet the tests still expect "Finn", with Unblock and Delete contact in its
        // menu: it stays a contact and keeps its name.
        list->newUser(QStringLiteral("1003"), QString(), 2, 0);
        list->newUser(QStringLiteral("1004"), QStringLiteral("Al"), 0, 998);
        // Differs from 1004 only in case, so the chooser test can show that "Al" and "al" are two
        // separate entries, both sorted before "Finn".
        list->newUser(QStringLiteral("1005"), QStringLiteral("al"), 0, 998);
        // State 0 is online and 1 is away; the chooser marks both as "(Online)". The contacts
        // given no state here count as offline and are listed by bare name.
        list->changeStateUser(QStringLiteral("1001"), 0, QString());
        list->changeStateUser(QStringLiteral("1002"), 1, QString());
        list->telegramGroup(QStringLiteral("-1001"), QStringLiteral("Friends"));
        list->telegramGroup(QStringLiteral("-1002"), QStringLiteral("News"));
        // The entry starts as a group like Friends; this flag is what turns its menu item from
        // "Leave group" into "Leave channel".
        list->setChannel(QStringLiteral("-1002"), true);
        // Same call as for a group but with a positive id, and the menu then offers "Delete
        // conversation" where a negative id gets a leave command.
        list->telegramGroup(QStringLiteral("1006"), QStringLiteral("Dev Other"));
        list->newUser(QStringLiteral("1007"), QStringLiteral("Kim"), 3, 0);
        // Switched on last, when the entries are in place. signOut goes the other way and switches
        // it off before it clears them.
        list->setNotify(true);
    }

    QMenu *menuFor(const QString &mail)
    {
        // The entry must exist under this id. The position is fixed because items() expects the
        // menu at exactly (40, 50).
        list->showMenu(list->findUser(mail), 40, 50);
        return ContactListProbe(*list).menu();
    }

    // Chooses the item of the entry's menu as a click does: the menu closes, the
    // command runs.
    void choose(const QString &mail, const QString &text)
    {
        QMenu *menu = menuFor(mail);
        QAction *action = actionWithText(menu, text);
        // Stops before the null action would be used, and prints the item text that was not found.
        // The text has to match with its ampersand.
        QVERIFY2(action, qPrintable(text));
        menu->hide();
        // For a command with a question this returns only after the box has been answered. A test
        // must therefore set up its ModalScript before it calls choose().
        action->trigger();
    }

    // Signs the list out as the central view does.
    void signOut()
    {
        list->setNotify(false);
        list->clearAll();
        list->initValues();
    }

private Q_SLOTS:
    void initTestCase() { TestSettings::put(QStringLiteral("Sounds"), QStringLiteral("no")); }

    void init()
    {
        top = std::make_unique<QWidget>();
        top->resize(300, 500);
        list = new ContactList(top.get());
        list->resize(300, 500);
        top->show();
        fill();
        // Created after fill(), so the calls made while filling are not recorded and a test can
        // compare against an empty list without clearing it first.
        recorder = new HubRecorder(list);
    }

    void cleanup()
    {
        top.reset();
        // Objects released with deleteLater() wait for an event loop that does not run between
        // tests. Sending their deferred deletes now, for all receivers, destroys them before the
        // next init builds a new list.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void items_data()
    {
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("contact") << "1001"
                                 << QStringList { "Send an Instant &Message", "-", "&Block",
                                        "&Delete contact" };
        // Finn is offline as well as blocked; only the block item differs from an ordinary
        // contact's menu.
        QTest::newRow("blocked contact")
            << "1003"
            << QStringList { "Send an Instant &Message", "-", "&Unblock", "&Delete contact" };
        QTest::newRow("group") << "-1001"
                               << QStringList { "Send an Instant &Message", "-", "&Leave group" };
        QTest::newRow("channel") << "-1002"
                                 << QStringList { "Send an Instant &Message", "-",
                                        "&Leave channel" };
        QTest::newRow("other chat")
            << "1006" << QStringList { "Send an Instant &Message", "-", "&Delete conversation" };
    }

    void items()
    {
        QFETCH(QString, mail);
        QFETCH(QStringList, texts);
        QMenu *menu = menuFor(mail);
        QVERIFY(menu);
        QCOMPARE(menu->parent(), list);
        QCOMPARE(itemTexts(menu), texts);
        QCOMPARE(menu->pos(), QPoint(40, 50));
        for (const QAction *action : menu->actions())
            QVERIFY(action->isEnabled() && !action->isCheckable() && action->icon().isNull());

        // A new menu replaces the old one.
        QPointer<QMenu> old = menu;
        QVERIFY(menuFor(QStringLiteral("1002")) != old);
        // A QPointer becomes null when its object is destroyed. There is no wait before this
        // check, so the old menu has to be deleted by the time the new one is shown; a deferred
        // delete would fail here.
        QVERIFY(!old);
    }

    // Commands without a question act at once.
    void directCommands_data()
    {
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("block") << "1001"
                               << "&Block" << QStringList { "block(1001,Ben Example)" };
        QTest::newRow("unblock") << "1003"
                                 << "&Unblock" << QStringList { "unblock(1003,Finn)" };
        // Deleting a contact asks nothing, unlike deleting a conversation, so it belongs with the
        // direct commands.
        QTest::newRow("delete contact") << "1002"
                                        << "&Delete contact" << QStringList { "remUser(1002)" };
        // Opening a conversation announces it first and then asks for history, draft, bio and
        // group details. The comparison covers the order as well as the set.
        QTest::newRow("send a message")
            << "-1001"
            << "Send an Instant &Message"
            << QStringList { "chatOpened(-1001)", "requestHistory(-1001)", "requestDraft(-1001)",
                   "requestBio(-1001)", "requestGroupInfo(-1001)" };
    }

    void directCommands()
    {
        QFETCH(QString, mail);
        QFETCH(QString, text);
        QFETCH(QStringList, calls);
        choose(mail, text);
        QVERIFY(noModalFor(50));
        QCOMPARE(withoutReadMarks(recorder->calls), calls);
        if (text.startsWith(QLatin1String("Send"))) {
            // The window must be active before the record is cleared, otherwise calls from its
            // first opening could arrive late and be taken for calls of the second.
            QVERIFY(QTest::qWaitForWindowActive(list->findUser(mail)->chat));
            // Again with the window open: it is raised (and reads the chat as it
            // becomes active), nothing is asked again.
            recorder->calls.clear();
            choose(mail, text);
            QCOMPARE(withoutReadMarks(recorder->calls), QStringList());
        }
    }

    // Unknown codes do nothing; without a menu nothing at all happens.
    void otherCodes()
    {
        // Opens a menu first, so that there is an entry to act on and only the unknown code can be
        // the reason that nothing happens.
        menuFor(QStringLiteral("1001"));
        list->onAction(6);
        list->onAction(-1);
        QCOMPARE(recorder->calls, QStringList());
        signOut();
        list->onAction(0);
        QCOMPARE(recorder->calls, QStringList());
    }

    // The questions: their title and text (names as plain text), Yes acts, No or
    // closing the box does nothing, and an open window closes before the request.
    void confirmations_data()
    {
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("calls");
        // The name holds tags and an ampersand. The question must carry them unchanged, and as
        // plain text the box shows them literally instead of in bold.
        const QString deleteText
            = QStringLiteral("Delete the conversation with <b>Dev</b> & co?\n"
                             "Its messages will be deleted for you on all your devices.");
        QTest::newRow("delete, yes") << "1006"
                                     << "<b>Dev</b> & co"
                                     << "&Delete conversation"
                                     << "yes"
                                     << "Delete conversation" << deleteText
                                     << QStringList { "chatClosed(1006)", "deleteChat(1006)" };
        QTest::newRow("delete, no") << "1006"
                                    << "<b>Dev</b> & co"
                                    << "&Delete conversation"
                                    << "no"
                                    << "Delete conversation" << deleteText << QStringList();
        QTest::newRow("delete, closed") << "1006"
                                        << "<b>Dev</b> & co"
                                        << "&Delete conversation"
                                        << "close"
                                        << "Delete conversation" << deleteText << QStringList();
        // The name contains a placeholder of its own. If the question were built so that a later
        // arg() call ran over the inserted name, "%1" would be replaced and the text would no
        // longer match.
        QTest::newRow("leave group") << "-1001"
                                     << "Friends %1"
                                     << "&Leave group"
                                     << "yes"
                                     << "Leave group"
                                     << "Leave the group Friends %1?"
                                     << QStringList { "chatClosed(-1001)", "leaveChat(-1001)" };
        QTest::newRow("leave channel") << "-1002"
                                       << "<i>News</i>"
                                       << "&Leave channel"
                                       << "yes"
                                       << "Leave channel"
                                       << "Leave the channel <i>News</i>?"
                                       << QStringList { "chatClosed(-1002)", "leaveChat(-1002)" };
        QTest::newRow("leave channel, no") << "-1002"
                                           << "<i>News</i>"
                                           << "&Leave channel"
                                           << "no"
                                           << "Leave channel"
                                           << "Leave the channel <i>News</i>?" << QStringList();
    }

    void confirmations()
    {
        QFETCH(QString, mail);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, answer);
        QFETCH(QString, title);
        QFETCH(QString, question);
        QFETCH(QStringList, calls);

        // Renames the existing entry to the row's name. What kind of chat it is stays: -1002 still
        // has to offer "Leave channel" afterwards.
        list->telegramGroup(mail, name);
        QPointer<ChatWindow> window = list->openChat(list->findUser(mail));
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Drops the calls made by opening the window, so that what follows belongs to the menu
        // command alone.
        recorder->calls.clear();

        QString seenTitle, seenText;
        // Starts at a value other than the expected one, so the later check passes only if the
        // script really read PlainText from the box.
        Qt::TextFormat format = Qt::AutoText;
        QWidget *parent = nullptr;
        ModalScript script;
        // The title, text, format and parent are copied out because they are compared after
        // choose() returns, when the box may no longer exist.
        script.then<QMessageBox>([&](QMessageBox *box) {
            seenTitle = box->windowTitle();
            seenText = box->text();
            format = box->textFormat();
            parent = box->parentWidget();
            QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            // A QMessageBox accepts close() only if it has a button to stand for Escape. With Yes
            // and No that is No, so closing gives the same answer as declining.
            if (answer == QLatin1String("close"))
                box->close();
            else
                box->button(answer == QLatin1String("yes") ? QMessageBox::Yes : QMessageBox::No)
                    ->click();
        });
        choose(mail, text);
        QVERIFY(script.done());
        QCOMPARE(seenTitle, title);
        QCOMPARE(seenText, question);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(parent, top.get());
        // Keeps only the closing and the request, in order: "chatClosed(1006)" must come before
        // "deleteChat(1006)". Read marks from windows changing focus do not disturb the result.
        QCOMPARE(recorder->calls.filter(
                     QRegularExpression(QStringLiteral("^(chatClosed|deleteChat|leaveChat)\\("))),
            calls);
        // An empty expectation means the question was declined. Then the entry still has its
        // window and it is visible; after Yes the entry has none, and the window is destroyed or
        // hidden.
        QCOMPARE(bool(list->findUser(mail)->chat), calls.isEmpty());
        QCOMPARE(window && window->isVisible(), calls.isEmpty());
    }

    // Enter on a question that leaves or deletes answers No: nothing is sent and the
    // conversation stays open.
    void enterSaysNo_data()
    {
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QString>("text");
        QTest::newRow("delete conversation") << "1006" << "&Delete conversation";
        QTest::newRow("leave group") << "-1001" << "&Leave group";
        QTest::newRow("leave channel") << "-1002" << "&Leave channel";
    }

    void enterSaysNo()
    {
        QFETCH(QString, mail);
        QFETCH(QString, text);
        QPointer<ChatWindow> window = list->openChat(list->findUser(mail));
        QVERIFY(QTest::qWaitForWindowActive(window));
        recorder->calls.clear();
        QString pressed;
        ModalScript script;
        script.then<QMessageBox>([&](QMessageBox *box) {
            DialogAnswers::pressEnter(box);
            // Enter did not close the box. It is clicked away so that choose() can return and the
            // test fails instead of hanging; pressed stays empty and does not equal "No".
            if (box->isVisible()) {
                box->button(QMessageBox::Yes)->click();
                return;
            }
            pressed = box->standardButton(box->clickedButton()) == QMessageBox::No ? "No" : "other";
        });
        choose(mail, text);
        QVERIFY(script.done());
        QCOMPARE(pressed, QStringLiteral("No"));
        QCOMPARE(withoutReadMarks(recorder->calls), QStringList());
        QVERIFY(window && window->isVisible());
    }

    // The session ends while the question is open: the record is gone, and Yes then
    // does nothing at all.
    void sessionEndsDuringQuestion()
    {
        ModalScript script;
        script.then<QMessageBox>([&](QMessageBox *box) {
            // Runs while choose() is still inside the question, so the entry the menu was opened
            // for disappears before the answer arrives. The command must not rely on a pointer it
            // took before asking.
            signOut();
            box->button(QMessageBox::Yes)->click();
        });
        choose(QStringLiteral("-1001"), QStringLiteral("&Leave group"));
        QVERIFY(script.done());
        QCOMPARE(recorder->calls, QStringList());
        QVERIFY(!ContactListProbe(*list).menu());
    }

    void chooser_data()
    {
        QTest::addColumn<QString>("choose");
        QTest::addColumn<QString>("opened");
        // Online and away first, then offline, each by name regardless of case; group
        // chats and chats known only through a conversation are left out.
        QTest::newRow("first") << "Ben Example (Online)"
                               << "1001";
        QTest::newRow("away") << "Cleo Sample (Online)"
                              << "1002";
        QTest::newRow("offline") << "Finn"
                                 << "1003";
        // An empty choice makes the script reject the dialog, and an empty id means that no
        // conversation may open.
        QTest::newRow("cancel") << ""
                                << "";
    }

    void chooser()
    {
        QFETCH(QString, choose);
        QFETCH(QString, opened);
        QStringList items;
        QString title, label, current;
        // Starts as true so that the check for a fixed list cannot pass unless the dialog was
        // actually read.
        bool editable = true;
        ModalScript script;
        script.then<QInputDialog>([&](QInputDialog *dialog) {
            items = dialog->comboBoxItems();
            title = dialog->windowTitle();
            label = dialog->labelText();
            current = dialog->textValue();
            editable = dialog->isComboBoxEditable();
            if (choose.isEmpty()) {
                dialog->reject();
            } else {
                dialog->setTextValue(choose);
                dialog->accept();
            }
        });
        list->chooseContact();
        QVERIFY(script.done());
        // The full list also proves who is missing: Friends, News, Dev Other and Kim are in the
        // world but not here. Cleo is away and still comes before the offline names.
        QCOMPARE(items,
            (QStringList { "Ben Example (Online)", "Cleo Sample (Online)", "Al", "al", "Finn" }));
        QCOMPARE(title, QStringLiteral("Send an Instant Message"));
        QCOMPARE(label, QStringLiteral("Choose the contact:"));
        QCOMPARE(current, QStringLiteral("Ben Example (Online)"));
        QVERIFY(!editable);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(recorder->named("chatOpened"),
            opened.isEmpty() ? QStringList()
                             : QStringList { QStringLiteral("chatOpened(%1)").arg(opened) });
        if (!opened.isEmpty())
            QVERIFY(QTest::qWaitForWindowActive(list->findUser(opened)->chat));
    }

    // Two contacts listed alike: choosing the text opens the first of them; a contact
    // with its window open gets that window raised, not a second one.
    void chooserSameNames()
    {
        // Added after 1004 under the identical name, which puts two equal texts into the chooser.
        list->newUser(QStringLiteral("1008"), QStringLiteral("Al"), 0, 998);
        ChatWindow *open = list->openChat(list->findUser(QStringLiteral("1004")));
        recorder->calls.clear();
        ModalScript script;
        script.then<QInputDialog>([&](QInputDialog *dialog) {
            // The count respects case, so the entry "al" is not included and the two are 1004 and
            // 1008.
            QCOMPARE(dialog->comboBoxItems().count(QStringLiteral("Al")), 2);
            dialog->setTextValue(QStringLiteral("Al"));
            dialog->accept();
        });
        list->chooseContact();
        QVERIFY(script.done());
        // No "chatOpened" may appear: 1004 already has its window, and opening 1008 by mistake
        // would be recorded here.
        QCOMPARE(withoutReadMarks(recorder->calls), QStringList());
        QVERIFY(QTest::qWaitForWindowActive(open));
        QVERIFY(!list->findUser(QStringLiteral("1008"))->chat);
    }

    // With no contacts (only group chats, or nothing) no dialog opens.
    void chooserWithoutContacts()
    {
        // Removes the contacts that init put in, leaving a signed-out list to which only a group
        // is added.
        signOut();
        list->telegramGroup(QStringLiteral("-1001"), QStringLiteral("Friends"));
        list->setNotify(true);
        // The call is made from the event loop, which first runs inside the wait of noModalFor(),
        // so the chooser is asked for while that function is watching.
        QTimer::singleShot(0, list, [this]() { list->chooseContact(); });
        QVERIFY(noModalFor(100));
        QCOMPARE(recorder->calls, QStringList());
    }

    // The session ends while the chooser is open: nothing opens.
    void sessionEndsDuringChooser()
    {
        ModalScript script;
        script.then<QInputDialog>([&](QInputDialog *dialog) {
            // The texts in the open dialog outlive the contacts they came from. "Finn" can still
            // be accepted, but it must be looked up in the list as it is now, where nobody is
            // left.
            signOut();
            dialog->setTextValue(QStringLiteral("Finn"));
            dialog->accept();
        });
        list->chooseContact();
        QVERIFY(script.done());
        QCOMPARE(recorder->calls, QStringList());
    }
};

QUILLOR_TEST_MAIN(TestContactMenu)
#include "tst_contactmenu.moc"
