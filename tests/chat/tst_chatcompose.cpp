// What the user does in a conversation window besides reading: sending, drafts, typing
// notices, the status line, nudges, bot commands, deleting a message and saving the
// conversation.

#include "support/TestMain.h"

#include "support/DialogAnswers.h"

#include "ChatFixture.h"
#include "ChatWindowProbe.h"
#include "FakeClock.h"
#include "FileSizeLimit.h"
#include "TestSettings.h"
#include "richtext/MessageView.h"
#include "support/ShownToolTip.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

namespace {
// The tests tell a private chat from a group by this id alone: conversationText() gives both
// windows the same title and expects different transcripts. The group id is the negative one.
const QString ben = QStringLiteral("1001");
const QString group = QStringLiteral("-1001234567890");
// A nudge travels as an ordinary message holding just this emoji. The tests expect it inside
// sendMessage, and in a private chat's transcript it becomes a sentence.
const QString nudgeMarker = QStringLiteral("\U0001F4F3");

// Builds one history entry by hand. The date is in seconds since 1970, and 0 stands for a message
// without a date, which the transcript test relies on.
ChatWindow::Message message(qint64 id, const QString &name, const QString &text, bool outgoing, qint64 date,
                            bool edited = false)
{
    ChatWindow::Message m;
    m.id = id;
    m.name = name;
    m.text = text;
    m.outgoing = outgoing;
    m.date = date;
    m.edited = edited;
    return m;
}

// Three commands chosen for their differences: two share the prefix "/st" but not its case, and
// "/Stats" has no description, so its row and its tool tip can be checked without one. The first
// description can be replaced for the tool tip test.
QJsonArray botCommands(const QString &startDescription = QStringLiteral("Start the bot"))
{
    auto record = [](const QString &command, const QString &description) {
        return QJsonObject{{QStringLiteral("command"), command}, {QStringLiteral("description"), description}};
    };
    return QJsonArray{record(QStringLiteral("/start"), startDescription), record(QStringLiteral("/Stats"), QString()),
                      record(QStringLiteral("/help"), QStringLiteral("Show help"))};
}

QStringList rows(QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Title, text, icon and buttons of a message box.
QStringList boxSeen(QWidget *modal)
{
    auto *box = qobject_cast<QMessageBox *>(modal);
    // Another kind of dialog yields its class name, so the comparison in the test fails with a
    // message that tells which dialog came up instead.
    if (!box)
        return {modal->metaObject()->className()};
    // The button set has to be exactly Ok. A box with Ok and something else reports "other
    // buttons".
    return {box->windowTitle(), box->text(), QString::number(box->icon()),
            box->standardButtons() == QMessageBox::Ok ? "Ok" : "other buttons"};
}

// What a file dialog offers: title, the file it suggests, its filters and mode.
QStringList fileDialogSeen(QWidget *modal)
{
    auto *dialog = qobject_cast<QFileDialog *>(modal);
    if (!dialog)
        return {modal->metaObject()->className()};
    // value(0) gives an empty string when no file is selected, so an unexpected dialog state ends
    // as a failed comparison and not as an out-of-range access.
    return QStringList({dialog->windowTitle(), dialog->selectedFiles().value(0)}) + dialog->nameFilters()
        + QStringList({dialog->acceptMode() == QFileDialog::AcceptSave ? "save" : "open"});
}

// Accepts the file dialog with this file chosen (replacing it without asking).
void chooseFile(QWidget *modal, const QString &path)
{
    if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
        // Has to be set before accepting. For a file that exists, the dialog would otherwise open
        // a second question about replacing it, and the test would wait there.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->selectFile(path);
        // QFileDialog makes accept() protected while QDialog has it public. As the method is
        // virtual, the call through the base class still runs the file dialog's own version.
        static_cast<QDialog *>(dialog)->accept(); // what the Save button does
    } else {
        // An unexpected dialog is closed all the same, so that the call which opened it returns
        // and the test can fail on its comparison.
        modal->close();
    }
}

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one, which would give an
    // empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    // By default a failed check here marks the test as failed but leaves only this helper; the
    // calling test goes on. The file is flushed and closed when the helper returns.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}
}

// The class is defined in a source file and uses Q_OBJECT, so the moc output has to be included
// after it at the end.
class TestChatCompose : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The tests compare literal English texts of dialogs, dates and status lines, so the
        // language has to be settled before the first window is made.
        QVERIFY(ChatFixture::useEnglish());
        TestSettings::put(QStringLiteral("Sounds"), QStringLiteral("no"));
    }

    // Qt Test runs this after each test function and each data row, also after a failed check. A
    // failed QCOMPARE leaves the test at once, so the clock, the size limit and a waiting dialog
    // handler are undone here and not at the end of the tests.
    void cleanup()
    {
        ChatFixture::stopWaitingForModals();
        FakeClock::remove();
        FileSizeLimit::lift();
    }

    void sending_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("smile in spaces") << QStringLiteral("  :)  ") << QStringList({"sendMessage(1001,\U0001F642)"});
        // The same code appears twice: inside the address it has to survive, since changing it
        // would break the link, and after the blank it becomes an emoji.
        QTest::newRow("code in a link kept") << QStringLiteral("see http://x.io/:P :P")
                                             << QStringList({"sendMessage(1001,see http://x.io/:P \U0001F61B)"});
        QTest::newRow("codes without emoji") << QStringLiteral("(}) (M) (%)")
                                             << QStringList({"sendMessage(1001,(}) (M) (%))"});
        // White space alone counts as nothing to send, so no call at all is expected.
        QTest::newRow("blank") << QStringLiteral("  \n\t ") << QStringList();
    }
    // Send: the trimmed text with its codes turned into emoji; the input empties without
    // a typing notice, a draft or a command list.
    void sending()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, sent);
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        probe.input()->setPlainText(typed);
        // Puts an error in the status line beforehand, so that the empty status line checked after
        // sending shows that the send cleared it.
        window->showError(QStringLiteral("earlier failure"));
        // Attached after the text is set, so what the input reports for that change is not
        // recorded. The calls compared below are those of send() alone, and a stray typing notice
        // or draft would fail the test.
        SignalRecorder recorder(window.get());

        window->send();
        QCOMPARE(recorder.calls, sent);
        if (sent.isEmpty()) {
            // A refused blank text is left as typed, neither trimmed nor cleared.
            QCOMPARE(probe.input()->toPlainText(), typed);
            return;
        }
        QCOMPARE(probe.input()->toPlainText(), QString());
        QVERIFY(!probe.draftTimer()->isActive());
        QVERIFY(probe.commandList()->isHidden());
        QCOMPARE(probe.statusBar()->currentMessage(), QString());
    }

    // After a click on Send the keyboard is in the input again: the next message is
    // typed there, not into the button.
    void sendButtonLeavesTheKeyboardInTheInput()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        SignalRecorder recorder(window.get());
        QTest::keyClicks(probe.input(), QStringLiteral("first"));
        QTest::mouseClick(probe.sendButton(), Qt::LeftButton);
        // The keys go to whatever widget has the focus, as real typing would. If the button had
        // kept it, "next" would not arrive in the input.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("next"));
        // Compared by name because typing also produces typing notices, which are beside the point
        // here.
        QCOMPARE(recorder.named(QStringLiteral("sendMessage")), QStringList({"sendMessage(1001,first)"}));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(probe.input()));
        QCOMPARE(probe.input()->toPlainText(), QStringLiteral("next"));
    }

    // "Typing" goes out at most every four seconds while the user types; emptying the
    // input withdraws it once; sending withdraws nothing.
    void outgoingTypingNotices()
    {
        // The clock is replaced before the window exists, so the window takes its times from it
        // from the start and the intervals below are exact to the millisecond.
        FakeClock::install(1000000);
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        SignalRecorder recorder(window.get());

        // A key every 100 ms for ten seconds: at 0, 4.1 s and 8.2 s.
        for (int i = 0; i <= 100; ++i) {
            QTest::keyClick(probe.input(), Qt::Key_A);
            FakeClock::advance(100);
        }
        QCOMPARE(recorder.named(QStringLiteral("userTyping")),
                 QStringList({"userTyping(1001,true)", "userTyping(1001,true)", "userTyping(1001,true)"}));

        recorder.calls.clear();
        probe.input()->selectAll();
        // Delete empties the input and withdraws the notice. The Backspace after it finds nothing
        // to remove, so no second withdrawal may follow.
        QTest::keyClick(probe.input(), Qt::Key_Delete);
        QTest::keyClick(probe.input(), Qt::Key_Backspace);
        QCOMPARE(recorder.named(QStringLiteral("userTyping")), QStringList({"userTyping(1001,false)"}));

        recorder.calls.clear();
        // The clock stands 1900 ms after the last notice, less than the interval, yet "h" sends
        // one at once: withdrawing a notice also ends its wait. "i" comes at the same moment and
        // sends none.
        QTest::keyClicks(probe.input(), QStringLiteral("hi"));
        QTest::keyClick(probe.input(), Qt::Key_Return);
        QCOMPARE(recorder.calls, QStringList({"userTyping(1001,true)", "sendMessage(1001,hi)"}));
        // The next text starts a new notice at once; one is renewed only after 4000 ms.
        recorder.calls.clear();
        // "x" sends a notice although no time has passed since the one for "hi", because sending a
        // message ends the wait too. "y" at exactly 4000 ms is still too early, and "z" one
        // millisecond later sends the second.
        QTest::keyClicks(probe.input(), QStringLiteral("x"));
        FakeClock::advance(4000);
        QTest::keyClicks(probe.input(), QStringLiteral("y"));
        FakeClock::advance(1);
        QTest::keyClicks(probe.input(), QStringLiteral("z"));
        QCOMPARE(recorder.named(QStringLiteral("userTyping")),
                 QStringList({"userTyping(1001,true)", "userTyping(1001,true)"}));
    }

    // The draft is stored two seconds after the last change, also when emptied.
    void draftsStored()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        SignalRecorder recorder(window.get());
        QTest::keyClicks(probe.input(), QStringLiteral(" see you :) "));
        QVERIFY(probe.draftTimer()->isActive());
        QCOMPARE(probe.draftTimer()->interval(), 2000);
        QVERIFY(probe.draftTimer()->isSingleShot());
        // Emits the timer's signal by name, which runs the connected code immediately, so the test
        // needs no real two seconds. The signal is private to QTimer and cannot be emitted
        // directly.
        QMetaObject::invokeMethod(probe.draftTimer(), "timeout");
        probe.input()->clear();
        QVERIFY(probe.draftTimer()->isActive());
        QMetaObject::invokeMethod(probe.draftTimer(), "timeout");
        // A draft is prepared like a message: the outer blanks go and the code becomes an emoji.
        // Emptying the input is reported too, as a draft with empty text, so the stored one does
        // not outlive it.
        QCOMPARE(recorder.named(QStringLiteral("draft")),
                 QStringList({"draft(1001,see you \U0001F642)", "draft(1001,)"}));
    }

    // White space alone counts as an empty input and gives way to the draft, while real text wins
    // over it. In a read-only chat the draft is dropped.
    void draftRestored_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty input") << false << QString() << QStringLiteral("/start later");
        QTest::newRow("blank input") << false << QStringLiteral("  ") << QStringLiteral("/start later");
        QTest::newRow("user already typing") << false << QStringLiteral("mine") << QStringLiteral("mine");
        QTest::newRow("read-only chat") << true << QString() << QString();
    }
    // A stored draft fills an empty input quietly: no notice, no draft, no command list.
    void draftRestored()
    {
        QFETCH(bool, readOnly);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        window->setCommands(botCommands());
        window->setReadOnly(readOnly);
        probe.input()->setPlainText(typed);
        // Setting the text counts as a change and can start the draft timer. It is stopped here so
        // that an active timer further down could only come from setDraft().
        probe.draftTimer()->stop();
        SignalRecorder recorder(window.get());

        window->setDraft(QStringLiteral("/start later"));
        // An empty expectation means that the input keeps what it had. That is the read-only row,
        // where nothing was typed either.
        QCOMPARE(probe.input()->toPlainText(), shown.isEmpty() ? typed : shown);
        QCOMPARE(recorder.calls, QStringList());
        QVERIFY(!probe.draftTimer()->isActive());
        QVERIFY(probe.commandList()->isHidden());
        // The draft has 12 characters, so position 12 is the end of the text, where the user can
        // go on typing.
        if (shown == QStringLiteral("/start later"))
            QCOMPARE(probe.input()->textCursor().position(), 12);
    }

    // The texts in "sends" go out in this order. "refused" holds the texts as they come back, with
    // emoji in place of codes, and "shown" holds what the input has to contain after each of them.
    void refusedText_data()
    {
        QTest::addColumn<QStringList>("sends");
        QTest::addColumn<QString>("typedSince");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QStringList>("shown");

        const QString smile = QStringLiteral("\U0001F642");
        QTest::newRow("as typed, codes and all")
            << QStringList{"see you :)"} << QString() << false << QStringList{"see you " + smile}
            << QStringList{"see you :)"};
        // The first two sends both go out as the same emoji. Its first refusal brings back ":)",
        // the later of the two, and its second the emoji typed before it, so a refusal uses up the
        // send it was matched with.
        QTest::newRow("the latest send of the same text first")
            << QStringList{smile, ":)", "(Y)"} << QString() << false << QStringList{smile, smile}
            << QStringList{":)", smile};
        // No remembered send matches this text, so there is no typed form to restore. It is shown
        // unchanged, and its ":)" is not converted.
        QTest::newRow("a text not sent from here as it came")
            << QStringList{"hello"} << QString() << false << QStringList{"from elsewhere :)"}
            << QStringList{"from elsewhere :)"};
        QTest::newRow("a command, without the command list")
            << QStringList{"/start now"} << QString() << false << QStringList{"/start now"}
            << QStringList{"/start now"};
        QTest::newRow("text typed since is kept")
            << QStringList{"hello :)"} << QStringLiteral("and more") << false << QStringList{"hello " + smile}
            << QStringList{"and more"};
        QTest::newRow("blanks typed since are replaced")
            << QStringList{"hello :)"} << QStringLiteral("  ") << false << QStringList{"hello " + smile}
            << QStringList{"hello :)"};
        // "<nudge>" is not typed: refusedText() calls sendNudge() for it. The emoji of a refused
        // nudge was never text of the user's, so the input stays empty.
        QTest::newRow("a nudge gives nothing back") << QStringList{"<nudge>"} << QString() << false
                                                    << QStringList{nudgeMarker} << QStringList{QString()};
        QTest::newRow("read-only chat takes nothing")
            << QStringList{"hello"} << QString() << true << QStringList{"hello"} << QStringList{QString()};
        QStringList many;
        // The loop makes 21 sends, numbered 0 to 20, one more than is remembered. Number 0 has
        // been pushed out and comes back with its emoji, while 1, now the oldest, and 20, the
        // newest, come back with the typed code.
        for (int i = 0; i <= 20; ++i)
            many << QStringLiteral(":) %1").arg(i);
        QTest::newRow("twenty sends remembered")
            << many << QString() << false << QStringList{smile + " 0", smile + " 1", smile + " 20"}
            << QStringList{smile + " 0", ":) 1", ":) 20"};
    }
    // A text refused at once fills the empty input quietly with what was typed for it,
    // the cursor at its end; each refusal is read after the one before was taken away.
    void refusedText()
    {
        QFETCH(QStringList, sends);
        QFETCH(QString, typedSince);
        QFETCH(bool, readOnly);
        QFETCH(QStringList, refused);
        QFETCH(QStringList, shown);
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        window->setCommands(botCommands());
        for (const QString &text : sends) {
            if (text == QLatin1String("<nudge>")) {
                probe.sendNudge();
            } else {
                probe.input()->setPlainText(text);
                QTest::keyClick(probe.input(), Qt::Key_Return);
            }
        }
        // Each send has to leave the input empty, or a later refusal would meet leftover text and
        // be taken for the case where the user is typing.
        QCOMPARE(probe.input()->toPlainText(), QString());
        // Switched on after the sends, so the row covers a chat that became read-only between a
        // send and its refusal.
        window->setReadOnly(readOnly);
        QTest::keyClicks(probe.input(), typedSince);
        // The typing above starts the draft timer. Once it is stopped, the checks in the loop can
        // show that a refusal does not start it.
        probe.draftTimer()->stop();
        // The reason for the failure is shown before the text is handed back. The loop checks that
        // this message is still there after each refusal, so filling the input must not clear the
        // status line as sending does.
        window->showError(QStringLiteral("Message is too long (400)"));
        SignalRecorder recorder(window.get());

        for (qsizetype i = 0; i < refused.size(); ++i) {
            window->messageRefused(refused.at(i));
            QCOMPARE(probe.input()->toPlainText(), shown.at(i));
            QVERIFY(probe.input()->textCursor().atEnd());
            QCOMPARE(recorder.calls, QStringList());
            QVERIFY(!probe.draftTimer()->isActive());
            QVERIFY(probe.commandList()->isHidden());
            QCOMPARE(probe.statusBar()->currentMessage(),
                     QStringLiteral("The message could not be sent: Message is too long (400)"));
            // Empties the input without its signals, so the window does not take this for the user
            // deleting text. A withdrawn notice or a restarted draft timer would otherwise fail
            // the next round. The blocker lasts until the end of the round.
            const QSignalBlocker blocker(probe.input());
            probe.input()->clear();
        }
    }

    // The status line: a typing notice over the resting text; errors until replaced.
    void statusLine()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        QStatusBar *status = probe.statusBar();

        window->showError(QStringLiteral("Too Many Requests: retry after 5"));
        QCOMPARE(status->currentMessage(),
                 QStringLiteral("The message could not be sent: Too Many Requests: retry after 5"));
        // Goes back to the resting text, which is still empty in a new window, so the error
        // disappears.
        probe.refreshStatus();
        QCOMPARE(status->currentMessage(), QString());

        probe.setStatusText(QStringLiteral("Last message received at 09:05 on 04/03/2024."));
        window->setTyping(true, QStringLiteral("Ann"));
        QCOMPARE(status->currentMessage(), QStringLiteral("Ann is typing a message."));
        QVERIFY(probe.typingTimer()->isActive());
        QCOMPARE(probe.typingTimer()->interval(), 7000);
        // Without a sender's name the notice falls back to the title of the window.
        window->setTyping(true, QString());
        QCOMPARE(status->currentMessage(), QStringLiteral("Ben Example is typing a message."));
        // The end of typing stops the timer as well as restoring the resting text, so a late
        // timeout cannot act on a notice that is already gone.
        window->setTyping(false, QStringLiteral("Ann"));
        QVERIFY(!probe.typingTimer()->isActive());
        QCOMPARE(status->currentMessage(), QStringLiteral("Last message received at 09:05 on 04/03/2024."));

        window->setTyping(true, QStringLiteral("Ann"));
        // Calls the handler directly in place of waiting seven seconds. It has to leave the same
        // state as an explicit end of typing: timer stopped, resting text shown.
        probe.typingTimedOut();
        QVERIFY(!probe.typingTimer()->isActive());
        QCOMPARE(status->currentMessage(), QStringLiteral("Last message received at 09:05 on 04/03/2024."));
    }

    // One nudge per ten seconds; a refused one does not restart the wait.
    void nudgeRateGuard()
    {
        FakeClock::install(50000);
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        SignalRecorder recorder(window.get());
        // Moves the focus away from the input first, so the later check proves that sending a
        // nudge brings it back.
        probe.view()->setFocus();

        probe.sendNudge();
        QCOMPARE(recorder.calls, QStringList({"sendMessage(1001," + nudgeMarker + ")"}));
        QVERIFY(probe.shaking());
        QVERIFY(probe.input()->hasFocus());

        // One millisecond short of the ten seconds: the nudge is refused with a status text and
        // nothing is sent.
        FakeClock::advance(9999);
        probe.sendNudge();
        QCOMPARE(recorder.calls.size(), 1);
        QCOMPARE(probe.statusBar()->currentMessage(), QStringLiteral("You can't send nudges so often."));

        // Now exactly 10000 ms after the first nudge, which is enough. Had the refused attempt
        // restarted the wait, only one millisecond would have passed and this nudge would be
        // refused too.
        FakeClock::advance(1);
        probe.sendNudge();
        QCOMPARE(recorder.calls.size(), 2);
        // Still shaking from the first: one shake at a time.
        QCOMPARE(window->findChildren<QWidget *>(QStringLiteral("shakeOverlay")).size(), 1);
    }

    // The shake moves a snapshot of the window over it through thirteen places, then
    // takes it away.
    void shakeSteps()
    {
        // The fixed size lets the overlay, the label and the picture be compared with exact
        // rectangles.
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"), QSize(420, 380));
        ChatWindowProbe probe(*window);
        probe.shake();
        QVERIFY(probe.shaking());
        auto *overlay = window->findChild<QWidget *>(QStringLiteral("shakeOverlay"));
        QVERIFY(overlay);
        QVERIFY(overlay->isVisible());
        QVERIFY(overlay->autoFillBackground());
        QCOMPARE(overlay->geometry(), QRect(0, 0, 420, 380));
        auto *snapshot = overlay->findChild<QLabel *>();
        QVERIFY(snapshot);
        QCOMPARE(snapshot->geometry(), QRect(0, 0, 420, 380));
        // A pixmap reports its size in device pixels, which equals the window's size at a device
        // pixel ratio of 1.
        QCOMPARE(snapshot->pixmap().size(), QSize(420, 380));
        auto *timer = overlay->findChild<QTimer *>();
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 35);
        // From here on the steps are triggered by hand, so the real timer cannot add one between
        // two checks.
        timer->stop();

        // The places swing from side to side with shrinking width, from 7 pixels to 2, and end at
        // the origin, so the snapshot lies exactly over the window before it is removed.
        const QList<QPoint> places = {{-7, 2}, {7, -2}, {-6, 1}, {6, -1}, {-5, 2}, {5, -2}, {-4, 1},
                                      {4, -1}, {-3, 0}, {3, 0},  {-2, 1}, {2, -1}, {0, 0}};
        for (const QPoint &place : places) {
            QMetaObject::invokeMethod(timer, "timeout");
            QCOMPARE(snapshot->pos(), place);
            QVERIFY(probe.shaking());
        }
        // The pointer turns null when the overlay is destroyed. The fourteenth tick ends the
        // shake: shaking() turns false at once, but the widget itself is deleted later through a
        // posted event.
        QPointer<QWidget> gone(overlay);
        QMetaObject::invokeMethod(timer, "timeout");
        QVERIFY(!probe.shaking());
        // No event loop runs at this point, so the deferred deletion has to be delivered
        // explicitly before the pointer can be checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!gone);
    }

    void noShakeUnseen_data()
    {
        QTest::addColumn<bool>("minimised");
        QTest::newRow("hidden") << false;
        QTest::newRow("minimised") << true;
    }
    void noShakeUnseen()
    {
        QFETCH(bool, minimised);
        // Made directly and not through shownWindow(), so in the first row it has never been
        // shown. There is nothing on screen to take a snapshot of, and no overlay may be created.
        ChatWindow window(ben, QStringLiteral("Ben Example"));
        if (minimised)
            window.showMinimized();
        ChatWindowProbe probe(window);
        probe.shake();
        QVERIFY(!probe.shaking());
        QVERIFY(!window.findChild<QWidget *>(QStringLiteral("shakeOverlay")));
    }

    void commandMatches_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        // A row shows the command, then a long dash and the description. "/Stats" has none and is
        // shown without the dash.
        const QStringList st = {QStringLiteral("/start  \u2014  Start the bot"), QStringLiteral("/Stats")};
        QTest::newRow("/st") << QStringLiteral("/st") << st;
        QTest::newRow("/ST") << QStringLiteral("/ST") << st;
        QTest::newRow("/") << QStringLiteral("/")
                           << QStringList({st.at(0), st.at(1), QStringLiteral("/help  \u2014  Show help")});
        // The list helps with the command word only. It goes away as soon as a blank or a line
        // break follows, even though "/st" alone would match.
        QTest::newRow("argument") << QStringLiteral("/st x") << QStringList();
        QTest::newRow("line break") << QStringLiteral("/st\n") << QStringList();
        QTest::newRow("no slash") << QStringLiteral("st") << QStringList();
        // The whole typed text has to be the beginning of a command: "/stop" shares "/st" with two
        // of them but starts neither.
        QTest::newRow("no match") << QStringLiteral("/stop") << QStringList();
    }
    void commandMatches()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Quiz Bot"));
        ChatWindowProbe probe(*window);
        window->setCommands(botCommands());
        probe.input()->setPlainText(typed);
        QListWidget *list = probe.commandList();
        QCOMPARE(list->isVisible(), !shown.isEmpty());
        if (shown.isEmpty())
            return;
        QCOMPARE(rows(list), shown);
        // The first match is chosen from the start, so Tab and Return work without an arrow key
        // being pressed.
        QCOMPARE(list->currentRow(), 0);
        // The bare command is kept beside the display text, so it can be used without cutting the
        // description off the row again.
        QCOMPARE(list->item(1)->data(Qt::UserRole).toString(), QStringLiteral("/Stats"));
        QCOMPARE(list->item(1)->toolTip(), QString());
        // bottom() is the last pixel row inside the list. At y - 2 it leaves the row y - 1 free,
        // so there is a gap of one pixel above the input.
        QCOMPARE(list->geometry().bottom(), probe.input()->y() - 2);
    }

    // Commands arriving while the user types a command show at once.
    void commandsArriveWhileTyping()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Quiz Bot"));
        ChatWindowProbe probe(*window);
        QTest::keyClicks(probe.input(), QStringLiteral("/he"));
        // No commands are known yet, so there is nothing to show. setCommands() then has to look
        // at the text already typed, since no further key is pressed.
        QVERIFY(probe.commandList()->isHidden());
        window->setCommands(botCommands());
        QCOMPARE(rows(probe.commandList()), QStringList({QStringLiteral("/help  \u2014  Show help")}));
        QVERIFY(probe.commandList()->isVisible());
    }

    // Tab completes; Return and a click send the chosen command.
    void commandChosen()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Quiz Bot"));
        ChatWindowProbe probe(*window);
        SignalRecorder recorder(window.get());
        window->setCommands(botCommands());
        QPlainTextEdit *input = probe.input();
        QListWidget *list = probe.commandList();

        QTest::keyClicks(input, QStringLiteral("/st"));
        QTest::keyClick(input, Qt::Key_Tab);
        // Tab takes the first match and adds a blank, ready for an argument. That makes 7
        // characters, with the cursor after the blank. The blank also ends the command word, so
        // the list closes.
        QCOMPARE(input->toPlainText(), QStringLiteral("/start "));
        QCOMPARE(input->textCursor().position(), 7);
        QVERIFY(list->isHidden());
        QVERIFY(input->hasFocus());
        QCOMPARE(recorder.named(QStringLiteral("sendMessage")), QStringList());

        input->clear();
        QTest::keyClicks(input, QStringLiteral("/s"));
        // Down is pressed in the input, yet it moves the choice in the list from "/start" to
        // "/Stats". The command goes out in the bot's own spelling, not as the "/s" that was
        // typed.
        QTest::keyClick(input, Qt::Key_Down);
        QTest::keyClick(input, Qt::Key_Return);
        QCOMPARE(recorder.named(QStringLiteral("sendMessage")), QStringList({"sendMessage(1001,/Stats)"}));
        QCOMPARE(input->toPlainText(), QString());
        QVERIFY(list->isHidden());

        QTest::keyClicks(input, QStringLiteral("/"));
        // The lone slash lists all three commands, so index 2 is "/help". visualItemRect() is
        // relative to the viewport, which is why the click is sent there and not to the list.
        const QRect third = list->visualItemRect(list->item(2));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
        QCOMPARE(recorder.named(QStringLiteral("sendMessage")).last(), QStringLiteral("sendMessage(1001,/help)"));
        QVERIFY(list->isHidden());
    }

    // "%1" stands for the path of a picture that the test creates, since its folder is not known
    // until the test runs.
    void commandToolTipPlain_data()
    {
        QTest::addColumn<QString>("description");
        QTest::newRow("picture tag") << QStringLiteral("<img src=\"%1\"> Start the bot");
        QTest::newRow("markup") << QStringLiteral("<b>Start</b> <a href=\"https://x.io\">now</a>");
        QTest::newRow("ampersand") << QStringLiteral("Q&A, &amp; more");
        // The text goes through "%s" because addRow() takes a format string, and a percent sign in
        // the text would otherwise be read as part of the format.
        for (const QString &text : ShownToolTip::hostileTexts())
            QTest::addRow("%s", qPrintable(text)) << text;
    }
    // A bot's description is shown as written: no markup, no picture read from disk.
    void commandToolTipPlain()
    {
        QFETCH(QString, description);
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("local.png"));
        // The picture really exists, so if the tag were treated as markup it could be loaded and
        // would show up in the check.
        QImage(300, 300, QImage::Format_RGB32).save(picture);
        // Only texts with the placeholder go through arg(), which prints a warning when there is
        // nothing to replace.
        if (description.contains(QStringLiteral("%1")))
            description = description.arg(picture);

        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Quiz Bot"));
        ChatWindowProbe probe(*window);
        window->setCommands(botCommands(description));
        probe.input()->setPlainText(QStringLiteral("/start"));
        QListWidgetItem *item = probe.commandList()->item(0);
        // The list row shows the description unchanged. The tool tip is checked by what it
        // displays, so its own string may be escaped.
        QCOMPARE(item->text(), QStringLiteral("/start  \u2014  ") + description);
        const ShownToolTip shown = ShownToolTip::of(item->toolTip());
        QCOMPARE(shown.text, description);
        QVERIFY(!shown.hasPicture);
    }

    // If both kinds of deletion are allowed, a ticked check box lets the user decide, and its
    // state becomes the last argument of deleteMessage. If one is allowed, there is no check box:
    // a sentence says who is affected, and the argument follows from that.
    void deleteDialog_data()
    {
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("forSelf");
        QTest::addColumn<bool>("forEveryone");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("checkBox");
        QTest::addColumn<QString>("informative");
        QTest::addColumn<QStringList>("emitted");
        const QStringList forAll = {"deleteMessage(1001,42,true)"};
        const QStringList forMe = {"deleteMessage(1001,42,false)"};
        QTest::newRow("both, private") << ben << "Ben Example" << true << true << "delete"
                                       << "Also delete for Ben Example" << "" << forAll;
        QTest::newRow("both, unchecked") << ben << "Ben Example" << true << true << "uncheck, delete"
                                         << "Also delete for Ben Example" << "" << forMe;
        QTest::newRow("both, group") << group << "Weekend plans" << true << true << "delete"
                                     << "Also delete for everyone" << ""
                                     << QStringList({"deleteMessage(-1001234567890,42,true)"});
        // A name with '&' stays as written, without a mnemonic.
        QTest::newRow("ampersand in the name") << ben << "Q&A Bot" << true << true << "delete"
                                               << "Also delete for Q&&A Bot" << "" << forAll;
        QTest::newRow("only for everyone") << ben << "Ben Example" << false << true << "delete" << ""
                                           << "It will be deleted for everyone." << forAll;
        QTest::newRow("only for me") << ben << "Ben Example" << true << false << "delete" << ""
                                     << "It will only be deleted for you." << forMe;
        QTest::newRow("cancelled") << ben << "Ben Example" << true << true << "cancel"
                                   << "Also delete for Ben Example" << "" << QStringList();
        QTest::newRow("escape") << ben << "Ben Example" << false << true << "escape" << ""
                                << "It will be deleted for everyone." << QStringList();
    }
    void deleteDialog()
    {
        QFETCH(QString, mail);
        QFETCH(QString, title);
        QFETCH(bool, forSelf);
        QFETCH(bool, forEveryone);
        QFETCH(QString, answer);
        QFETCH(QString, checkBox);
        QFETCH(QString, informative);
        QFETCH(QStringList, emitted);
        auto window = ChatFixture::shownWindow(mail, title);
        SignalRecorder recorder(window.get());

        // Read while it is open, checked once it is closed.
        QStringList seen;
        // Has to be set up first, because setDeleteOptions() returns only after its box is closed.
        // For the same reason the handler may refer to local variables of the test.
        ChatFixture::onModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box) {
                modal->close();
                return;
            }
            QAbstractButton *erase = nullptr;
            // The delete button is found by its role, as it is not one of the standard buttons.
            // Its text is compared later.
            for (QAbstractButton *button : box->buttons()) {
                if (box->buttonRole(button) == QMessageBox::DestructiveRole)
                    erase = button;
            }
            QCheckBox *check = box->checkBox();
            // The values are collected as strings because a failed check in here would leave only
            // the handler, with the box still open. Missing parts become empty strings, so the
            // list keeps its length and the comparison shows which one differs.
            seen << box->windowTitle() << box->text() << box->informativeText()
                 << QString::number(box->icon()) << (box->parentWidget() == window.get() ? "window" : "other")
                 << (erase ? erase->text() : QString()) << QString::number(box->buttonRole(erase))
                 << (box->button(QMessageBox::Cancel) ? "Cancel" : "")
                 << (box->defaultButton() && box->defaultButton() == box->button(QMessageBox::Cancel) ? "Cancel default"
                                                                                                       : "")
                 << (check ? check->text() : QString())
                 << (check && check->isChecked() ? "checked" : "")
                 << (check ? QKeySequence::mnemonic(check->text()).toString() : QString());
            // "uncheck, delete" matches both this condition and the next, so the box is unticked
            // before the button is clicked. With plain "delete" it keeps its ticked state.
            if (check && answer.startsWith(QStringLiteral("uncheck")))
                check->setChecked(false);
            // If the delete button is missing, the last branch presses Escape even for "delete",
            // so the box still gets an answer.
            if (erase && answer.endsWith(QStringLiteral("delete")))
                erase->click();
            else if (answer == QStringLiteral("cancel"))
                box->button(QMessageBox::Cancel)->click();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });
        window->setDeleteOptions(42, forSelf, forEveryone);
        // The last, empty entry is the check box's shortcut. In "Q&&A Bot" the doubled sign
        // displays one "&" and makes no shortcut, whereas a single one would give Alt+A.
        QCOMPARE(seen, QStringList({"Delete message", "Delete this message?", informative,
                                    QString::number(QMessageBox::Question), "window", "&Delete",
                                    QString::number(QMessageBox::DestructiveRole), "Cancel", "Cancel default", checkBox,
                                    checkBox.isEmpty() ? "" : "checked", ""}));
        QCOMPARE(recorder.calls, emitted);
    }

    // Enter in the question keeps the message.
    void enterKeepsTheMessage()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        SignalRecorder recorder(window.get());
        bool answered = false;
        ChatFixture::onModal([&](QWidget *modal) {
            DialogAnswers::pressEnter(modal);
            // Notes whether Enter alone closed the question. If it did not, the box is closed here
            // so that the test can go on and fail below. Without this flag, the empty list of
            // calls would also fit a key that had no effect.
            answered = !modal->isVisible();
            if (!answered)
                modal->close();
        });
        window->setDeleteOptions(42, true, true);
        QVERIFY(answered);
        QCOMPARE(recorder.calls, QStringList());
    }

    // With neither kind of deletion allowed there is nothing to ask: a plain notice with Ok
    // appears, and no deletion is requested.
    void cannotDelete()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        SignalRecorder recorder(window.get());
        QStringList seen;
        ChatFixture::onModal([&](QWidget *modal) {
            seen = boxSeen(modal);
            modal->close();
        });
        window->setDeleteOptions(42, false, false);
        QCOMPARE(seen, QStringList({"Delete message", "This message can no longer be deleted.",
                                    QString::number(QMessageBox::Information), "Ok"}));
        QCOMPARE(recorder.calls, QStringList());
    }

    void conversationText_data()
    {
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QString>("text");
        // The two expectations differ only in the nudges: a private chat spells them out as
        // sentences, while a group shows the emoji as ordinary message text.
        QTest::newRow("private") << ben
                                 << QStringLiteral("Conversation with Ben Example\n"
                                                   "\n"
                                                   "Monday, 4 March 2024\n"
                                                   "[09:05] Ben Example: Hello\n"
                                                   "[09:07] Me: line one\n"
                                                   "    line two (edited)\n"
                                                   "\n"
                                                   "Tuesday, 5 March 2024\n"
                                                   "[23:59] Ben Example has sent you a nudge.\n"
                                                   "Me: no date\n"
                                                   "[23:59] You have sent a nudge.\n"
                                                   "\n"
                                                   "Wednesday, 6 March 2024\n"
                                                   "[00:00] Ben Example: next day\n");
        QTest::newRow("group") << group
                               << QStringLiteral("Conversation with Ben Example\n"
                                                 "\n"
                                                 "Monday, 4 March 2024\n"
                                                 "[09:05] Ben Example: Hello\n"
                                                 "[09:07] Me: line one\n"
                                                 "    line two (edited)\n"
                                                 "\n"
                                                 "Tuesday, 5 March 2024\n"
                                                 "[23:59] Ben Example: \U0001F4F3\n"
                                                 "Me: no date\n"
                                                 "[23:59] Me: \U0001F4F3\uFE0F\n"
                                                 "\n"
                                                 "Wednesday, 6 March 2024\n"
                                                 "[00:00] Ben Example: next day\n");
    }
    // The transcript: day headers, time stamps, nudges in private chats, continuation
    // lines and edits; an undated message neither has a stamp nor starts a day.
    void conversationText()
    {
        QFETCH(QString, mail);
        QFETCH(QString, text);
        ChatWindow window(mail, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(window);
        // Counted in UTC, 1709543100 is 4 March 2024, 09:05. The first nudge falls on 5 March at
        // 23:59:00, the second at 23:59:30, and the last message on 6 March at 00:00:10, so a day
        // begins between two messages 40 seconds apart. The second nudge carries a variation
        // selector after the emoji and still has to count as a nudge.
        probe.messages() = {
            message(1, "Ben Example", "Hello", false, 1709543100),
            message(2, "Me", "line one\nline two", true, 1709543220, true),
            message(3, "Ben Example", nudgeMarker, false, 1709683140),
            message(0, "Me", "no date", true, 0),
            message(4, "Me", nudgeMarker + QChar(0xFE0F), true, 1709683170),
            message(5, "Ben Example", "next day", false, 1709683210),
        };
        // The undated message stands between two of 5 March. No second header for that day follows
        // it, so it must not disturb the day that the next message is compared with.
        QCOMPARE(probe.conversationText(), text);
    }

    // The file dialog suggests a name without the characters file names cannot hold.
    void saveSuggestion()
    {
        // The folder has to exist for this expectation, and another test removes it, so it is
        // created here whatever ran before.
        QDir::home().mkpath(QStringLiteral("Documents"));
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("A/B \\ c: *d? \"e\" <f> |g"));
        ChatWindowProbe probe(*window);
        QStringList seen;
        ChatFixture::onModal([&](QWidget *modal) {
            seen = fileDialogSeen(modal);
            modal->close();
        });
        probe.saveConversation();
        QCOMPARE(seen, QStringList({"Save Conversation",
                                    QDir::homePath() + "/Documents/Conversation with AB  c d e f g "
                                        + QDate::currentDate().toString(Qt::ISODate) + ".txt",
                                    "Text files (*.txt)", "save"}));
        // Closing the dialog without choosing a file must leave nothing behind in the folder.
        QCOMPARE(QDir(QDir::homePath() + QStringLiteral("/Documents")).entryList(QDir::Files), QStringList());
    }

    // Without a documents folder the file is suggested in the home folder, not in the
    // folder the program was started from.
    void saveSuggestionWithoutDocuments()
    {
        QDir(QDir::homePath() + QStringLiteral("/Documents")).removeRecursively();
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben"));
        ChatWindowProbe probe(*window);
        QStringList seen;
        QString folder;
        ChatFixture::onModal([&](QWidget *modal) {
            seen = fileDialogSeen(modal);
            // The dialog's folder is read as well as the suggested path, because it decides where
            // the user starts browsing.
            if (auto *dialog = qobject_cast<QFileDialog *>(modal))
                folder = dialog->directory().absolutePath();
            modal->close();
        });
        probe.saveConversation();
        // Put back before the comparisons, since a failed one would leave the test here and the
        // folder would stay missing for whatever runs next.
        QDir::home().mkpath(QStringLiteral("Documents"));
        QCOMPARE(seen.value(1), QDir::homePath() + "/Conversation with Ben "
                                    + QDate::currentDate().toString(Qt::ISODate) + ".txt");
        QCOMPARE(folder, QDir::homePath());
    }

    // The chosen file receives the transcript in UTF-8, replacing an older one.
    void saveWrites()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("talk.txt"));
        // The old file has 5000 bytes, far more than the new transcript, so anything left of it
        // would show as a tail of "o".
        writeFile(path, QByteArray(5000, 'o'));
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Zoë"));
        ChatWindowProbe probe(*window);
        probe.messages() = {message(1, "Zoë", "¿Qué tal? \U0001F642", false, 1709543100)};
        ChatFixture::onModal([&](QWidget *modal) { chooseFile(modal, path); });
        probe.saveConversation();
        // Compared as raw bytes, so the encoding itself is checked: "ë" has to be the two bytes C3
        // AB and the emoji four bytes. There is no byte order mark at the start.
        QCOMPARE(fileContents(path), QByteArray("Conversation with Zo\xc3\xab\n\nMonday, 4 March 2024\n"
                                                "[09:05] Zo\xc3\xab: \xc2\xbfQu\xc3\xa9 tal? \xf0\x9f\x99\x82\n"));
        // No helper file of the saving may remain beside the transcript.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("talk.txt")}));
    }

    void saveFails_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("old");
        // Bytes of message text in the transcript, and the room left on the disk (0: no limit).
        // Up to Qt's file buffer (16 KiB) a short write shows at the flush; beyond it, in the
        // count that the write returns.
        QTest::addColumn<int>("text");
        QTest::addColumn<int>("limit");
        // 8000 bytes of text fit in the 16 KiB buffer, so the shortage shows at the flush. The
        // rows with 100000 bytes exceed it and meet the limit of 50000 while writing.
        QTest::newRow("disk full, old file kept") << "talk.txt" << QByteArray("old transcript\n") << 8000 << 1024;
        QTest::newRow("disk full, nothing left behind") << "talk.txt" << QByteArray() << 8000 << 1024;
        QTest::newRow("disk full past the buffer, old file kept")
            << "talk.txt" << QByteArray("old transcript\n") << 100000 << 50000;
        QTest::newRow("disk full past the buffer, nothing left behind")
            << "talk.txt" << QByteArray() << 100000 << 50000;
        // Needs no limit: the folder "gone" is never created, so the file cannot even be opened.
        QTest::newRow("missing folder") << "gone/talk.txt" << QByteArray() << 8000 << 0;
    }
    // A transcript that cannot be written in full says so, and whatever file was there
    // stays as it was.
    void saveFails()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, old);
        QFETCH(int, text);
        QFETCH(int, limit);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        if (!old.isEmpty())
            writeFile(path, old);
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        // 200 messages share the text evenly: 8000 gives lines of 40 characters, 100000 lines of
        // 500. Names, times and the header come on top, so the transcript is larger than the
        // number in the row.
        const QString line(text / 200, QLatin1Char('x'));
        for (int i = 0; i < 200; ++i)
            probe.messages().append(message(i + 1, "Ben Example", line, false, 1709543100));

        QStringList warning;
        // Two dialogs follow each other within one call. The outer handler answers the file dialog
        // and, before doing so, sets up the inner one for the warning, because accepting leads
        // straight to it.
        ChatFixture::onModal([&](QWidget *modal) {
            ChatFixture::onModal([&](QWidget *modal) {
                // Lifted as soon as the warning is up, since the failed write is over by then and
                // nothing later should run under the limit.
                FileSizeLimit::lift();
                warning = boxSeen(modal);
                modal->close();
            });
            // Set just before the file is chosen, so that writing the old file and opening the
            // dialog are not affected by it.
            if (limit > 0)
                FileSizeLimit::set(limit);
            chooseFile(modal, path);
        });
        probe.saveConversation();
        // Needed if no warning appeared: the inner handler has then not run and the limit would
        // still be in force.
        FileSizeLimit::lift();
        QCOMPARE(warning, QStringList({"Save Conversation", "The conversation could not be saved.",
                                       QString::number(QMessageBox::Warning), "Ok"}));
        QCOMPARE(fileContents(path), old.isEmpty() ? QByteArray("<missing>") : old);
        // Hidden files are included, so a partly written temporary file whose name starts with a
        // dot would be found too.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 old.isEmpty() ? QStringList() : QStringList({name}));
    }

    void windowGoesWhileDialogOpen_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("delete question") << "delete question";
        QTest::newRow("cannot delete") << "cannot delete";
        QTest::newRow("save dialog") << "save dialog";
        QTest::newRow("save warning") << "save warning";
    }
    // The session ends while a dialog of the window is open: every window goes at once.
    // Nothing crashes and nothing more is asked of Telegram.
    void windowGoesWhileDialogOpen()
    {
        QFETCH(QString, dialog);
        QTemporaryDir dir;
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        // The spy is an object of its own and keeps its count after the window is destroyed, so it
        // can still be read at the end.
        QSignalSpy deletions(window.get(), &ChatWindow::deleteMessage);
        // Destroys the window while one of its methods is still waiting for the dialog. When that
        // wait ends, the method continues without its object, so it must notice this and return
        // without touching a member.
        auto endSession = [&](QWidget *) { window.reset(); };
        if (dialog == QStringLiteral("save warning")) {
            // The warning is the second dialog, so the window has to survive the first. Choosing a
            // file in a folder that does not exist makes the saving fail and brings the warning
            // up, and only then does the session end.
            ChatFixture::onModal([&](QWidget *modal) {
                ChatFixture::onModal(endSession);
                chooseFile(modal, dir.filePath(QStringLiteral("gone/talk.txt")));
            });
        } else {
            ChatFixture::onModal(endSession);
        }

        if (dialog == QStringLiteral("delete question"))
            window->setDeleteOptions(42, true, true);
        else if (dialog == QStringLiteral("cannot delete"))
            window->setDeleteOptions(42, false, false);
        else
            ChatWindowProbe(*window).saveConversation();
        // An empty pointer proves that the handler ran. Without this check, a dialog that never
        // opened would pass the remaining two.
        QVERIFY(!window);
        QCOMPARE(deletions.size(), 0);
        // The dialog has to go with its window; one left behind would block input to the windows
        // of the tests that follow.
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QUILLOR_TEST_MAIN(TestChatCompose)
#include "tst_chatcompose.moc"
