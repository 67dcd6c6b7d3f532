/*
 * Drives a chat window through its setters, menu items, keys and mouse, and checks the signals it
 * emits, the settings it stores, and the state and geometry of its widgets. Windows read the size
 * and always-on-top settings when constructed and write them on closing or toggling, so both are
 * reset before each test. SignalRecorder turns emitted signals into text such as "seen(1001)",
 * which lets a test compare arguments and order at once; tests often clear it after typing to drop
 * the signals of their own preparation. Tests that depend on visibility or native window state use
 * ChatFixture::shownWindow, others build the window without showing it.
 */
#include "support/TestMain.h"

#include "ChatFixture.h"
#include "ChatWindowProbe.h"
#include "TestSettings.h"
#include "richtext/MessageView.h"

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QWidgetAction>
#include <QWindow>

namespace {
// The leading minus sign is what sets the two kinds of chat apart in these tests: chatKinds
// expects the nudge for the first id and not for the second.
const QString ben = QStringLiteral("1001");
const QString group = QStringLiteral("-1001234567890");

// Marks every text of the ChatWindow context, so that a re-translation shows.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string tells Qt that this translator has no translation, so texts of other
        // contexts fall back to their source.
        if (qstrcmp(context, "ChatWindow") != 0)
            return QString();
        return QStringLiteral("~") + QString::fromUtf8(sourceText);
    }
    // A translator that has loaded no file counts as empty, and Qt sends no LanguageChange event
    // when an empty one is installed. Without this override languageChange() would see no
    // re-translation.
    bool isEmpty() const override { return false; }
};

// Flattens the menu bar into one list: each menu's title, then its items in order, with "-" for a
// separator. Every entry of the bar must have a menu.
QStringList menuTexts(QMenuBar *bar)
{
    QStringList texts;
    for (QAction *menu : bar->actions()) {
        texts << menu->text();
        for (QAction *item : menu->menu()->actions())
            texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    return texts;
}

// Looks one level deep and returns the first item whose text matches exactly, including the '&' of
// the mnemonic. Null means there is no such item, which chatKinds uses to check that the nudge is
// absent; the other callers use the result at once.
QAction *menuItem(QMenuBar *bar, const QString &text)
{
    for (QAction *menu : bar->actions()) {
        for (QAction *item : menu->menu()->actions()) {
            if (item->text() == text)
                return item;
        }
    }
    return nullptr;
}
}

// Each test builds its own window, so apart from the stored settings, the clipboard and the
// pointer no state passes from one to the next.
class TestChatWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test and every data row. The empty size gives the default of 400 x 360,
    // and "no" keeps a toggle in an earlier test from changing the flags of later windows.
    void init()
    {
        TestSettings::put(QStringLiteral("ChatSize"), QString());
        TestSettings::put(QStringLiteral("ChatAlwaysOnTop"), QStringLiteral("no"));
    }

    // The contact list connects by these names; their order is the class's interface.
    void qtInterfaceInOrder()
    {
        const QMetaObject &meta = ChatWindow::staticMetaObject;
        QStringList methods;
        // Starting at methodOffset() leaves out what QWidget and QObject declare, so only the
        // class's own signals and slots are listed.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod m = meta.method(i);
            QStringList names;
            for (const QByteArray &name : m.parameterNames())
                names << QString::fromLatin1(name);
            // Anything that is not a signal is written as "slot". The signature is the normalized
            // one, in which const QString & becomes QString. The names come last, so send(), which
            // has none, ends in a space.
            methods << QStringLiteral("%1 %2 %3")
                           .arg(m.methodType() == QMetaMethod::Signal ? "signal" : "slot",
                                QString::fromLatin1(m.methodSignature()), names.join(QLatin1Char(',')));
        }
        const QStringList expected {
            "signal closeChat(QString) mail",
            "signal sendMessage(QString,QString) mail,text",
            "signal seen(QString) mail",
            "signal userTyping(QString,bool) mail,on",
            "signal requestOlder(QString,qlonglong) mail,fromId",
            "signal draft(QString,QString) mail,text",
            "signal requestFile(int) fileId",
            "signal optionsRequested(QWidget*) over",
            "signal requestDeleteOptions(QString,qlonglong) mail,messageId",
            "signal deleteMessage(QString,qlonglong,bool) mail,messageId,revoke",
            "slot send() ",
        };
        // The whole list is compared, so a new signal or slot, a renamed parameter or a changed
        // order fails here. A default argument would too, since moc adds a second entry for the
        // shorter call.
        QCOMPARE(methods, expected);
    }

    void constructedHidden()
    {
        ChatWindow window(ben, QStringLiteral("Ben Example"));
        QVERIFY(window.isHidden());
        QVERIFY(window.isWindow());
        // The height of 251 is just enough for the "smallest" row of layout_data: 20 for the menu
        // bar, 43 down to the view, 70 for the view, 37 for the toolbar strip, 59 for the input
        // area and 22 for the status bar.
        QCOMPARE(window.minimumSize(), QSize(132, 251));
        QCOMPARE(window.windowTitle(), QStringLiteral("Ben Example - Conversation"));
        QVERIFY(!window.windowIcon().isNull());
        // The attribute is a promise to Qt that the window paints all its pixels itself; Qt does
        // not erase the background first.
        QVERIFY(window.testAttribute(Qt::WA_OpaquePaintEvent));
        // Without tracking, moves with no button pressed would not reach the window, and the
        // resize cursor of the splitter could not appear.
        QVERIFY(window.hasMouseTracking());
        ChatWindowProbe probe(window);
        QCOMPARE(probe.sendButton()->text(), QStringLiteral("&Send"));
        QCOMPARE(probe.input()->frameShape(), QFrame::NoFrame);
        QCOMPARE(probe.input()->font().pointSize(), 10);
        QVERIFY(probe.commandList()->isHidden());
        // The list must not take the focus: typing goes on in the input while the list is open.
        QCOMPARE(probe.commandList()->focusPolicy(), Qt::NoFocus);
        QCOMPARE(probe.inputHeight(), 59);
        QCOMPARE(probe.preferredInputHeight(), 59);
    }

    // Outside text in the title: '&' is no mnemonic in a title, "[*]" is no placeholder.
    void titleShownAsWritten()
    {
        auto window = ChatFixture::shownWindow(group, QStringLiteral("Tom & Jerry [*] fans"));
        // Reads the native window's title, after Qt has handled "[*]", since windowTitle() would
        // return the text as it was set. The handle exists because the window has been shown.
        QCOMPARE(window->windowHandle()->title(), QStringLiteral("Tom & Jerry [*] fans - Conversation"));
    }

    void storedSize_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QSize>("size");
        QTest::newRow("empty") << "" << QSize(400, 360);
        // One bad part rejects the whole value: the height of 500 is not kept, and both sides fall
        // back to the default.
        QTest::newRow("width below 200") << "199,500" << QSize(400, 360);
        QTest::newRow("one number") << "500" << QSize(400, 360);
        QTest::newRow("not numbers") << "a,b" << QSize(400, 360);
        QTest::newRow("three numbers") << "300,300,300" << QSize(400, 360);
        QTest::newRow("empty part") << "300," << QSize(400, 360);
        // 2147483648 is one more than the largest 32-bit int, so the conversion fails and the
        // default applies.
        QTest::newRow("beyond int") << "300,2147483648" << QSize(400, 360);
        // 200 is accepted for both parts, but the minimum height of the window then raises 200 to
        // 251.
        QTest::newRow("smallest") << "200,200" << QSize(200, 251);
        QTest::newRow("ordinary") << "640,480" << QSize(640, 480);
    }
    void storedSize()
    {
        QFETCH(QString, stored);
        QFETCH(QSize, size);
        // The setting has to be in place before the constructor runs, as the window takes its size
        // there.
        TestSettings::put(QStringLiteral("ChatSize"), stored);
        ChatWindow window(ben, QStringLiteral("Ben"));
        QCOMPARE(window.size(), size);
    }

    // Closing stores the size and the draft, then reports the close; the window hides.
    void closeStoresSizeAndDraft()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben"), QSize(450, 380));
        SignalRecorder recorder(window.get());
        ChatWindowProbe(*window).input()->setPlainText(QStringLiteral("  see you :)  "));
        // Filling the input may itself emit signals; they are dropped so that only those of the
        // close remain.
        recorder.calls.clear();
        window->close();
        // The draft goes out trimmed and with ":)" turned into its emoji, and it comes before
        // closeChat. The comparison also rules out any further recorded signal.
        QCOMPARE(recorder.calls,
                 QStringList({QStringLiteral("draft(1001,see you \U0001F642)"), QStringLiteral("closeChat(1001)")}));
        QCOMPARE(TestSettings::get(QStringLiteral("ChatSize")), QStringLiteral("450,380"));
        QVERIFY(!window->isVisible());
    }

    // Signing out deletes open windows without a Close event: nothing is stored or sent.
    void deletedQuietly()
    {
        // Differs from the window's 450 x 380 on purpose: if the destructor stored the size, the
        // last check would see it.
        TestSettings::put(QStringLiteral("ChatSize"), QStringLiteral("500,500"));
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben"), QSize(450, 380));
        ChatWindowProbe probe(*window);
        // From here on the window is brought into a state with much to tear down: text, a
        // selection, an open command list and a read-only label. None of this may lead to a signal
        // while the children are destroyed.
        QTest::keyClicks(probe.input(), QStringLiteral("unsent"));
        probe.input()->selectAll();
        emit probe.view()->copyAvailable(true);
        probe.commandList()->addItem(QStringLiteral("/start"));
        probe.commandList()->show();
        window->setReadOnly(true);
        QStringList calls;
        // Serves as the context of the connections and outlives the window, so the lambdas are
        // still connected while the destructor runs. They are connected after the typing, so calls
        // starts out empty.
        QObject watcher;
        connect(window.get(), &ChatWindow::draft, &watcher, [&] { calls << QStringLiteral("draft"); });
        connect(window.get(), &ChatWindow::closeChat, &watcher, [&] { calls << QStringLiteral("closeChat"); });
        connect(window.get(), &ChatWindow::userTyping, &watcher, [&] { calls << QStringLiteral("userTyping"); });
        // Destroys the window while it is still visible, without calling close().
        window.reset();
        QCOMPARE(calls, QStringList());
        QCOMPARE(TestSettings::get(QStringLiteral("ChatSize")), QStringLiteral("500,500"));
    }

    void activationReportsSeen()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben"));
        SignalRecorder recorder(window.get());
        // The event is sent by hand, so the result does not depend on the window system giving the
        // window the focus. The recorder is made after showing, which keeps an activation at that
        // time out of the list.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(window.get(), &activate);
        QCOMPARE(recorder.calls, QStringList({QStringLiteral("seen(1001)")}));
    }

    void chatKinds_data()
    {
        QTest::addColumn<QString>("mail");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("nudgeItem");
        QTest::addColumn<bool>("nudgeButton");
        QTest::addColumn<bool>("writing");
        QTest::newRow("private") << ben << false << true << true << true;
        QTest::newRow("group") << group << false << false << false << true;
        // The nudge's menu item depends on the kind of chat alone, its button on being able to
        // write as well. This row separates the two: the item stays, the button goes.
        QTest::newRow("read-only private") << ben << true << true << false << false;
        QTest::newRow("read-only group") << group << true << false << false << false;
    }
    void chatKinds()
    {
        QFETCH(QString, mail);
        QFETCH(bool, readOnly);
        QFETCH(bool, nudgeItem);
        QFETCH(bool, nudgeButton);
        QFETCH(bool, writing);
        auto window = ChatFixture::shownWindow(mail, QStringLiteral("Chat"));
        window->setReadOnly(readOnly);
        ChatWindowProbe probe(*window);

        QAction *nudge = menuItem(probe.menuBar(), QStringLiteral("Send a &Nudge"));
        // In a group the item is missing from the menu altogether, not just disabled.
        QCOMPARE(nudge != nullptr, nudgeItem);
        if (nudge)
            QVERIFY(nudge->isEnabled());
        QCOMPARE(probe.nudgeButton()->isVisible(), nudgeButton);
        QCOMPARE(probe.input()->isVisible(), writing);
        QCOMPARE(probe.sendButton()->isVisible(), writing);
        QCOMPARE(probe.emoticonButton()->isVisible(), writing);
        QCOMPARE(probe.readOnlyLabel() != nullptr, readOnly);
        if (readOnly) {
            QLabel *label = probe.readOnlyLabel();
            QVERIFY(label->isVisible());
            QCOMPARE(label->text(), QStringLiteral("You don't have permission to send messages here."));
            // The label takes the place of both the input and the send button: 394 pixels wide in
            // a 400-pixel window, with 3 left free on each side. The input keeps its position
            // while hidden, so its y still serves as the reference.
            QCOMPARE(label->geometry(), QRect(3, probe.input()->y(), 400 - 6, probe.inputHeight() - 6));
        }
        QVERIFY(!probe.newMessagesButton()->isVisible());
    }

    // The label is made once and hidden again when the chat becomes writable.
    void readOnlyLabelKept()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben"));
        ChatWindowProbe probe(*window);
        window->setReadOnly(true);
        QLabel *label = probe.readOnlyLabel();
        QVERIFY(label);
        window->setReadOnly(false);
        QCOMPARE(probe.readOnlyLabel(), label);
        QVERIFY(!label->isVisible());
        QVERIFY(probe.input()->isVisible());
        QVERIFY(probe.nudgeButton()->isVisible());
        window->setReadOnly(true);
        QCOMPARE(probe.readOnlyLabel(), label);
        QVERIFY(label->isVisible());
    }

    void menus()
    {
        ChatWindow window(ben, QStringLiteral("Ben"));
        ChatWindowProbe probe(window);
        const QStringList expected {
            "&File", "&Save Conversation As...", "-", "&Close",
            "&Edit", "&Undo", "&Redo", "-", "Cu&t", "&Copy", "&Paste", "&Delete", "-", "Select &All",
            "&Actions", "Send a &Nudge", "Insert an &Emoticon...",
            "&Tools", "Always o&n Top", "Show &Earlier Messages", "-", "&Options...",
        };
        QCOMPARE(menuTexts(probe.menuBar()), expected);

        const QList<QKeySequence> close = menuItem(probe.menuBar(), QStringLiteral("&Close"))->shortcuts();
        // Close has at least two shortcuts, so the full list is searched; shortcut() would return
        // only the first.
        QVERIFY(close.contains(QKeySequence(Qt::Key_Escape)));
        QVERIFY(close.contains(QKeySequence(Qt::CTRL | Qt::Key_W)));
        QCOMPARE(menuItem(probe.menuBar(), QStringLiteral("&Save Conversation As..."))->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_S));
        QVERIFY(menuItem(probe.menuBar(), QStringLiteral("&Delete"))->shortcut().isEmpty());
        // With an empty input, no selection and nothing typed yet, there is nothing for any of
        // these to act on.
        for (const char *item : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Delete"})
            QVERIFY2(!menuItem(probe.menuBar(), QString::fromLatin1(item))->isEnabled(), item);
        // Paste is expected to be enabled without the test putting anything on the clipboard.
        QVERIFY(menuItem(probe.menuBar(), QStringLiteral("&Paste"))->isEnabled());
    }

    // Copy follows a selection in either the input or the view; Cut and Delete only the input's.
    void editItemsFollowSelections()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben"));
        ChatWindowProbe probe(*window);
        QAction *copy = menuItem(probe.menuBar(), QStringLiteral("&Copy"));
        QAction *cut = menuItem(probe.menuBar(), QStringLiteral("Cu&t"));
        QAction *undo = menuItem(probe.menuBar(), QStringLiteral("&Undo"));

        QTest::keyClicks(probe.input(), QStringLiteral("hello"));
        QVERIFY(undo->isEnabled());
        probe.input()->selectAll();
        QVERIFY(copy->isEnabled());
        QVERIFY(cut->isEnabled());

        // Emitting the signal stands in for a selection in the view, which holds no messages here.
        // The window has to remember it: once the input's selection is gone, Copy stays on because
        // of the view alone.
        emit probe.view()->copyAvailable(true);
        QTextCursor cursor = probe.input()->textCursor();
        cursor.clearSelection();
        // textCursor() returns a copy, so clearing its selection has no effect on the input until
        // it is set again.
        probe.input()->setTextCursor(cursor);
        QVERIFY(!cut->isEnabled());
        QVERIFY(copy->isEnabled());
        // Now neither side has a selection, and only then does Copy go off.
        emit probe.view()->copyAvailable(false);
        QVERIFY(!copy->isEnabled());

        probe.input()->selectAll();
        // Delete removes the input's selection, here all of the text.
        menuItem(probe.menuBar(), QStringLiteral("&Delete"))->trigger();
        QCOMPARE(probe.input()->toPlainText(), QString());
    }

    // Sending, or putting a stored draft in, changes the input with its signals blocked:
    // its edit items follow it all the same, and Copy goes to a selection of the view.
    void editItemsAfterQuietChanges_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("sent");
        QTest::newRow("sent") << QStringLiteral("hello") << true;
        // The two blanks matter: setDraft puts the stored text in although the input is not
        // strictly empty.
        QTest::newRow("draft put in") << QStringLiteral("  ") << false;
    }

    void editItemsAfterQuietChanges()
    {
        QFETCH(QString, typed);
        QFETCH(bool, sent);
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben"));
        ChatWindowProbe probe(*window);
        // Gives the view some text, which the copy further down can select.
        window->setHistory(QJsonArray{QJsonObject{{"id", 1}, {"nombre", "Ben"}, {"texto", "from the view"}}});
        QTest::keyClicks(probe.input(), typed);
        // Leaves Cut, Copy and Delete enabled before the change. If the window relied on the
        // blocked signals, they would stay on with nothing selected.
        probe.input()->selectAll();
        if (sent)
            QTest::keyClick(probe.input(), Qt::Key_Return);
        else
            window->setDraft(QStringLiteral("later"));
        QCOMPARE(probe.input()->toPlainText(), sent ? QString() : QStringLiteral("later"));
        // Undo and Redo are off as well, so the text that was sent or replaced cannot be brought
        // back by Undo.
        for (const char *item : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Delete"})
            QVERIFY2(!menuItem(probe.menuBar(), QString::fromLatin1(item))->isEnabled(), item);

        // Emptied first, so that text left by an earlier copy cannot make the check below pass.
        QGuiApplication::clipboard()->clear();
        probe.view()->selectAll();
        QAction *copy = menuItem(probe.menuBar(), QStringLiteral("&Copy"));
        QVERIFY(copy->isEnabled());
        copy->trigger();
        // The message prints what was on the clipboard when the check fails.
        QVERIFY2(QGuiApplication::clipboard()->text().contains(QStringLiteral("from the view")),
                 qPrintable(QGuiApplication::clipboard()->text()));
    }

    // "Insert an Emoticon..." opens the picker where there is an input to put it in.
    void insertEmoticonItem_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("writable") << false;
        QTest::newRow("read-only") << true;
    }

    void insertEmoticonItem()
    {
        QFETCH(bool, readOnly);
        auto window = ChatFixture::shownWindow(group, QStringLiteral("Weekend plans"));
        ChatWindowProbe probe(*window);
        window->setReadOnly(readOnly);
        QWidget *popup = nullptr;
        // Set up before the item is triggered, because the open menu may keep trigger() from
        // returning. The timer then fires while the picker is open, notes which popup it is and
        // closes it, which lets the test go on.
        QTimer::singleShot(100, window.get(), [&popup] {
            popup = QApplication::activePopupWidget();
            if (popup)
                popup->close();
        });
        menuItem(probe.menuBar(), QStringLiteral("Insert an &Emoticon..."))->trigger();
        // In the read-only case no popup opens, so the test has to wait past the timer's 100 ms;
        // otherwise popup would be null simply because nobody had looked yet.
        QTest::qWait(150);
        QCOMPARE(popup, readOnly ? nullptr : static_cast<QWidget *>(probe.emoticonButton()->menu()));
    }

    // The picker holds the pointer while it is open. Once it closes, the emoticon button
    // is not drawn as under the pointer when the pointer is elsewhere, even when the
    // window system never told it that the pointer left.
    void emoticonButtonAfterPicker()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben"));
        ChatWindowProbe probe(*window);
        QToolButton *button = probe.emoticonButton();
        // Puts the pointer over the conversation, well away from the button in the toolbar strip.
        QCursor::setPos(window->mapToGlobal(QPoint(200, 100)));
        // Sets by hand the state that remains when the button never receives its leave event.
        button->setAttribute(Qt::WA_UnderMouse, true);
        // showMenu() does not return until the menu is closed, so the click on the first emoticon
        // has to be scheduled beforehand and runs while the picker is open.
        QTimer::singleShot(50, window.get(), [] {
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->findChildren<QToolButton *>().value(0)->click();
        });
        button->showMenu();
        QCOMPARE(probe.input()->toPlainText(), QStringLiteral(":)"));
        // The flag may be cleared only after the event loop has run, so the check is repeated
        // until it holds or times out.
        QTRY_VERIFY(!button->underMouse());
    }

    void requestsLeaveAsSignals()
    {
        ChatWindow window(ben, QStringLiteral("Ben"));
        SignalRecorder recorder(&window);
        ChatWindowProbe probe(window);
        // Emitted as if the user had asked the view to delete message 42. The window adds its
        // chat's id and passes the request on; it deletes nothing itself.
        emit probe.view()->deleteRequested(42);
        menuItem(probe.menuBar(), QStringLiteral("&Options..."))->trigger();
        QCOMPARE(recorder.calls, QStringList({QStringLiteral("requestDeleteOptions(1001,42)"),
                                              QStringLiteral("optionsRequested(window)")}));
    }

    void keys_data()
    {
        // The key and modifiers are stored as int and turned back into Qt types in keys().
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("sends");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false;
        QTest::newRow("Shift+keypad Enter") << int(Qt::Key_Enter) << int(Qt::ShiftModifier | Qt::KeypadModifier)
                                            << false;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, sends);
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben"));
        SignalRecorder recorder(window.get());
        QPlainTextEdit *input = ChatWindowProbe(*window).input();
        QTest::keyClicks(input, QStringLiteral("hi"));
        // Typing "hi" emits signals of its own, so the record is emptied before the key under
        // test.
        recorder.calls.clear();
        QTest::keyClick(input, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (sends) {
            QCOMPARE(recorder.named(QStringLiteral("sendMessage")), QStringList({QStringLiteral("sendMessage(1001,hi)")}));
            QCOMPARE(input->toPlainText(), QString());
        } else {
            QCOMPARE(recorder.named(QStringLiteral("sendMessage")), QStringList());
            // Whether the editor stores the break as a new paragraph or as a line separator,
            // toPlainText() returns it as "\n".
            QCOMPARE(input->toPlainText(), QStringLiteral("hi\n"));
        }
        // Sending a message leaves the window open.
        QVERIFY(window->isVisible());
    }

    // Escape hides an open command list first; the next one closes the window.
    void escapeHidesCommandListFirst()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben"));
        SignalRecorder recorder(window.get());
        ChatWindowProbe probe(*window);
        // The list is filled and shown directly, so no command has to be set or typed.
        probe.commandList()->addItems({QStringLiteral("/start"), QStringLiteral("/stats")});
        probe.commandList()->show();
        QTest::keyClick(probe.input(), Qt::Key_Escape);
        QVERIFY(probe.commandList()->isHidden());
        QVERIFY(window->isVisible());
        // The first Escape must be used up by the list: it is also a shortcut of the Close item,
        // and closing here would lose the window while a command is being chosen.
        QCOMPARE(recorder.named(QStringLiteral("closeChat")), QStringList());
        QTest::keyClick(probe.input(), Qt::Key_Escape);
        // Exactly one closeChat, from the second Escape.
        QCOMPARE(recorder.named(QStringLiteral("closeChat")), QStringList({QStringLiteral("closeChat(1001)")}));
        QVERIFY(!window->isVisible());
    }

    void arrowsCycleCommandList()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben"));
        ChatWindowProbe probe(*window);
        QListWidget *list = probe.commandList();
        list->addItems({QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c")});
        list->setCurrentRow(0);
        list->show();
        QList<int> rows;
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}) {
            QTest::keyClick(probe.input(), key);
            rows << list->currentRow();
        }
        // Starting at row 0, Up wraps to the last row, 2, and then goes to 1; three times Down
        // gives 2, wraps to 0, and ends at 1.
        QCOMPARE(rows, QList<int>({2, 1, 2, 0, 1}));
        // With the list open, Tab must not reach the input as a character.
        QTest::keyClick(probe.input(), Qt::Key_Tab);
        QVERIFY(!probe.input()->toPlainText().contains(QLatin1Char('\t')));
    }

    // Sizes with the real menu-bar height M (20 offscreen) and the 22-pixel status bar.
    void layout_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("preferred");
        QTest::addColumn<int>("inputArea");
        // With a menu bar of 20 pixels the view gets the window height less the input area less
        // 122, which is 20 + 43 above the view and 37 + 22 outside the input area below it. A
        // preferred 250 in a window of 400 would leave 28, so the input area shrinks to 400 - 122
        // - 90 = 188.
        QTest::addColumn<int>("viewHeight");
        // The view would get less than 90 pixels: the input gives way.
        QTest::newRow("400, tall input") << 400 << 250 << 188 << 90;
        // The 59-pixel floor wins over the 90-pixel view.
        QTest::newRow("smallest") << 251 << 59 << 59 << 70;
        // 600 - 122 - 250 = 228, well over 90, so the preferred height is used in full.
        QTest::newRow("room for both") << 600 << 250 << 250 << 228;
        // A preferred height of 20 is raised to 59, and the view gets the rest: 500 - 122 - 59 =
        // 319.
        QTest::newRow("input below the floor") << 500 << 20 << 59 << 319;
    }
    void layout()
    {
        QFETCH(int, height);
        QFETCH(int, preferred);
        QFETCH(int, inputArea);
        QFETCH(int, viewHeight);
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben"), QSize(300, height));
        ChatWindowProbe probe(*window);
        const int M = probe.menuBar()->sizeHint().height();
        // The view heights in the table hold only for this menu-bar height. Checking it first
        // makes a different style or font fail here and not as a puzzling view height.
        QCOMPARE(M, 20);
        probe.setPreferredInputHeight(preferred);
        // Applies the preferred height; inputHeight() then returns what is really used, which can
        // be more or less.
        probe.layout();
        QCOMPARE(probe.inputHeight(), inputArea);

        const int W = 300;
        const int I = inputArea;
        // Top of the input box, 3 pixels below the top of its area. For a height of 400 and an
        // area of 188 that is 400 - 22 - 188 + 3 = 193.
        const int Y = height - 22 - I + 3;
        QCOMPARE(probe.menuBar()->geometry(), QRect(0, 0, W, M));
        QCOMPARE(probe.statusBar()->geometry(), QRect(0, height - 22, W, 22));
        QCOMPARE(probe.view()->geometry(), QRect(3, M + 43, W - 6, viewHeight));
        // Input and send button share one row: at a width of 300 the input covers 3 to 238, the
        // button starts at 242 and ends 3 pixels before the right edge.
        QCOMPARE(probe.input()->geometry(), QRect(3, Y, W - 64, I - 6));
        QCOMPARE(probe.sendButton()->geometry(), QRect(W - 58, Y, 55, I - 6));
        // The buttons stand in the strip above the input area, 29 pixels square and 2 pixels
        // apart: 8 + 29 + 2 = 39. They move with the input area, so dragging the splitter takes
        // them along.
        QCOMPARE(probe.emoticonButton()->geometry(), QRect(8, height - 22 - I - 33, 29, 29));
        QCOMPARE(probe.nudgeButton()->geometry(), QRect(39, height - 22 - I - 33, 29, 29));
    }

    // At most six rows, ending two pixels above the input box.
    void commandListPlaced()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben"), QSize(300, 400));
        ChatWindowProbe probe(*window);
        QListWidget *list = probe.commandList();
        for (int i = 0; i < 8; ++i)
            list->addItem(QStringLiteral("/command%1").arg(i));
        list->show();
        // Only the width changes. The resize makes the window lay out again while the list is
        // visible, and the list follows to 320 - 6 = 314 pixels.
        window->resize(320, 400);
        // Six of the eight rows, plus the frame at top and bottom; the others are reached by
        // scrolling.
        const int h = 6 * list->sizeHintForRow(0) + 2 * list->frameWidth();
        QCOMPARE(list->geometry(), QRect(3, probe.input()->y() - h - 1, 314, h));
        // QRect::bottom() is the last row inside the rectangle: (y - h - 1) + h - 1 = y - 2.
        QCOMPARE(list->geometry().bottom(), probe.input()->y() - 2);
    }

    // The band is the two lower rows of the line above the input and the row below them.
    void splitter()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben"), QSize(300, 400));
        ChatWindowProbe probe(*window);
        // 319 here. The events below go straight to the window, whatever child lies at that point.
        const int line = 400 - 22 - 59; // top row of the line above the input
        QTest::mouseMove(window.get(), QPoint(150, line));
        QVERIFY(!probe.resizeCursorShown());
        QTest::mouseMove(window.get(), QPoint(150, line + 1));
        QVERIFY(probe.resizeCursorShown());
        // The hot spot is the middle of the 9 x 21 picture, so the cursor sits centred on the
        // pointer.
        QCOMPARE(window->cursor().hotSpot(), QPoint(4, 10));
        QCOMPARE(window->cursor().pixmap().size(), QSize(9, 21));

        QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(150, line + 2));
        QVERIFY(probe.dragging());
        QTest::mouseMove(window.get(), QPoint(150, 200));
        // The height is measured from the pointer to the top of the status bar, 178. Where in the
        // band the button was pressed makes no difference: the press was at row 321, two below the
        // line's top.
        QCOMPARE(probe.preferredInputHeight(), 400 - 22 - 200);
        // At this height the view still has 400 - 122 - 178 = 100 pixels, so the preferred value
        // is not cut down.
        QCOMPARE(probe.inputHeight(), 178);
        QCOMPARE(probe.input()->y(), 200 + 3);
        QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 200));
        QVERIFY(!probe.dragging());
        // The line now starts at row 200, the band below it.
        QTest::mouseMove(window.get(), QPoint(150, 202));
        QVERIFY(probe.resizeCursorShown());
        QTest::mouseMove(window.get(), QPoint(150, 190)); // on the toolbar strip
        QVERIFY(!probe.resizeCursorShown());
        // A standard cursor shape reports 0,0, so this shows that the picture cursor has been
        // taken off again.
        QCOMPARE(window->cursor().hotSpot(), QPoint(0, 0));
    }

    void emoticonPicker_data()
    {
        // Entries fill the grid in rows of eight: entry 37 is in row 37 / 8 = 4, column 37 % 8 =
        // 5. The last one, 46, is in row 5, column 6.
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("first") << 0 << ":)" << 0 << 0;
        QTest::newRow("tenth") << 9 << ":$" << 1 << 1;
        QTest::newRow("bowwow") << 37 << "(&)" << 4 << 5;
        QTest::newRow("last") << 46 << "(%)" << 5 << 6;
    }
    void emoticonPicker()
    {
        QFETCH(int, entry);
        QFETCH(QString, code);
        QFETCH(int, row);
        QFETCH(int, column);
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben"));
        ChatWindowProbe probe(*window);
        QToolButton *button = probe.emoticonButton();
        // With InstantPopup a plain click opens the menu, with no delay and no separate arrow.
        QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
        QCOMPARE(button->toolTip(), QStringLiteral("Emoticons"));
        // The menu holds a single action whose widget carries the grid. value(0) gives null for an
        // empty menu, which the cast passes on to the check below.
        auto *action = qobject_cast<QWidgetAction *>(button->menu()->actions().value(0));
        QVERIFY(action);
        auto *grid = qobject_cast<QGridLayout *>(action->defaultWidget()->layout());
        QVERIFY(grid);
        QCOMPARE(grid->count(), 47);
        QCOMPARE(grid->spacing(), 1);
        QCOMPARE(grid->contentsMargins(), QMargins(3, 3, 3, 3));
        int r = -1, c = -1, rs = 0, cs = 0;
        grid->getItemPosition(entry, &r, &c, &rs, &cs);
        // getItemPosition() returns the row first, while a point has x first, hence the swapped
        // order; one comparison covers both.
        QCOMPARE(QPoint(c, r), QPoint(column, row));
        auto *pick = qobject_cast<QToolButton *>(grid->itemAt(entry)->widget());
        QCOMPARE(pick->toolTip(), code);
        QCOMPARE(pick->iconSize(), QSize(19, 19));
        QVERIFY(!pick->icon().isNull());

        QTest::keyClicks(probe.input(), QStringLiteral("ab"));
        // Moves the cursor between the two letters, which shows that the code goes in at the
        // cursor and is not added at the end.
        QTest::keyClick(probe.input(), Qt::Key_Left);
        pick->click();
        QCOMPARE(probe.input()->toPlainText(), QStringLiteral("a") + code + QStringLiteral("b"));
    }

    void alwaysOnTopStored()
    {
        TestSettings::put(QStringLiteral("ChatAlwaysOnTop"), QStringLiteral("yes"));
        ChatWindow window(ben, QStringLiteral("Ben"));
        QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(menuItem(ChatWindowProbe(window).menuBar(), QStringLiteral("Always o&n Top"))->isChecked());

        // Only the exact lower-case "yes" turns the option on; any capital makes it count as off.
        TestSettings::put(QStringLiteral("ChatAlwaysOnTop"), QStringLiteral("Yes"));
        ChatWindow other(ben, QStringLiteral("Ben"));
        QVERIFY(!(other.windowFlags() & Qt::WindowStaysOnTopHint));
    }

    // Changing the flags hides a window; a visible one is shown again.
    void alwaysOnTopToggled()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben"));
        QAction *item = menuItem(ChatWindowProbe(*window).menuBar(), QStringLiteral("Always o&n Top"));
        item->trigger();
        QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(window->isVisible());
        // The choice is stored when the item is toggled, not when the window closes, so the next
        // window opened already follows it.
        QCOMPARE(TestSettings::get(QStringLiteral("ChatAlwaysOnTop")), QStringLiteral("yes"));
        item->trigger();
        QVERIFY(!(window->windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(window->isVisible());
        QCOMPARE(TestSettings::get(QStringLiteral("ChatAlwaysOnTop")), QStringLiteral("no"));
    }

    void newMessagesButton()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben"));
        ChatWindowProbe probe(*window);
        QToolButton *button = probe.newMessagesButton();
        QCOMPARE(button->parentWidget(), probe.statusBar());
        QCOMPARE(button->text(), QStringLiteral("New messages ↓"));
        QVERIFY(!button->isVisible());
        // Shown by hand, in place of a message that arrives while the user reads further up.
        button->show();
        // scrolled(false) leaves the button alone; scrolled(true) hides it, as does a click on it.
        emit probe.view()->scrolled(false);
        QVERIFY(button->isVisible());
        emit probe.view()->scrolled(true);
        QVERIFY(!button->isVisible());
        button->show();
        button->click();
        QVERIFY(!button->isVisible());
    }

    void languageChange()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben"));
        // The label is created on first use, so the chat must be read-only before the language
        // changes for its text to be checked as well.
        window->setReadOnly(true);
        ChatWindowProbe probe(*window);
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Qt posts the LanguageChange event to the windows instead of delivering it at once, so
        // the events have to be processed before the texts are read.
        QCoreApplication::processEvents();
        QCOMPARE(menuTexts(probe.menuBar()).mid(0, 4),
                 QStringList({"~&File", "~&Save Conversation As...", "-", "~&Close"}));
        QCOMPARE(probe.sendButton()->text(), QStringLiteral("~&Send"));
        // The mark stands before the name because the whole pattern is translated first and the
        // name is put in afterwards; the name itself is not translated.
        QCOMPARE(window->windowTitle(), QStringLiteral("~Ben - Conversation"));
        QCOMPARE(probe.newMessagesButton()->text(), QStringLiteral("~New messages ↓"));
        QCOMPARE(probe.emoticonButton()->toolTip(), QStringLiteral("~Emoticons"));
        QCOMPARE(probe.nudgeButton()->toolTip(), QStringLiteral("~Send a nudge"));
        QCOMPARE(probe.readOnlyLabel()->text(), QStringLiteral("~You don't have permission to send messages here."));
        // Removing the translator sends another language change, so the window must also find its
        // way back to the source texts.
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::processEvents();
        QCOMPARE(probe.sendButton()->text(), QStringLiteral("&Send"));
    }
};

QUILLOR_TEST_MAIN(TestChatWindow)
#include "tst_chatwindow.moc"
