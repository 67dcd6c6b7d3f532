// One conversation as a user lives it, signed in to the fake Telegram: open a chat from
// the contact list, read back through its history, watch the other side type, answer
// and correct itself, send a text and a nudge, delete the text, leave a draft and find
// it again after signing in anew.

#include "support/TestMain.h"

#include "ChatConversation.h"
#include "ChatFixture.h"
#include "ViewLines.h"
#include "session/MessageSession.h"
#include "support/TestSettings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QJsonDocument>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

namespace {
const qint64 ben = MessageSession::ben;
const QString nudgeMarker = QStringLiteral("\U0001F4F3");
const QString yes = QStringLiteral("yes \U0001F642");

// Ben's chat with thirty messages, one a minute, every third one ours.
FakeWorld worldWithHistory()
{
    FakeWorld world = MessageSession::world();
    for (int i = 1; i <= 30; ++i) {
        const bool ours = i % 3 == 0;
        world.messages.add(FakeMessages::message(
            ben, 0, FakeMessages::userSender(ours ? MessageSession::me : ben),
            FakeMessages::textContent(QStringLiteral("message %1").arg(i)), 1709543100 + 60 * i, ours));
    }
    return world;
}

QAction *menuAction(QMenu *menu, const QString &text)
{
    for (QAction *item : menu->actions()) {
        if (item->text() == text)
            return item;
    }
    return nullptr;
}

QAction *menuItem(QMenuBar *bar, const QString &text)
{
    for (QAction *menu : bar->actions()) {
        if (QAction *item = menuAction(menu->menu(), text))
            return item;
    }
    return nullptr;
}

QAbstractButton *buttonWithText(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

QStringList texts(const QList<ChatWindow::Message> &messages)
{
    QStringList all;
    for (const ChatWindow::Message &m : messages)
        all << m.text;
    return all;
}

// The text a request carries, wherever in the request it stands.
bool carries(const QJsonObject &request, const QString &text)
{
    return QJsonDocument(request).toJson(QJsonDocument::Compact).contains("\"text\":\"" + text.toUtf8() + "\"");
}
}

class TestChatFlow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(ChatFixture::useEnglish());
        TestSettings::put(QStringLiteral("Sounds"), QStringLiteral("no"));
    }

    void conversation()
    {
        // Opening the chat shows its newest twenty messages.
        ChatConversation conversation(worldWithHistory());
        QVERIFY(conversation.open());
        FakeTelegram &fake = conversation.fake;
        ChatWindow *window = conversation.window();
        ChatWindowProbe probe = conversation.probe();
        QVERIFY(QTest::qWaitFor([&] { return probe.messages().size() == 20; }));
        QCOMPARE(probe.messages().first().text, QStringLiteral("message 11"));
        QCOMPARE(probe.messages().last().text, QStringLiteral("message 30"));
        QVERIFY(ViewLines::describe(probe.view()).contains(QStringLiteral("text: message 30")));

        // Earlier messages, asked for from the menu, come before them.
        menuItem(probe.menuBar(), QStringLiteral("Show &Earlier Messages"))->trigger();
        QCOMPARE(probe.statusBar()->currentMessage(), QStringLiteral("Loading earlier messages..."));
        QVERIFY(QTest::qWaitFor([&] { return probe.messages().size() == 30; }));
        QCOMPARE(probe.messages().first().text, QStringLiteral("message 1"));
        QCOMPARE(probe.statusBar()->currentMessage(), QString());
        QVERIFY(ViewLines::describe(probe.view()).contains(QStringLiteral("text: message 1")));

        // Ben types, then answers; the answer ends the typing notice.
        FakeMessages::act(fake, fake.lastClientId(), ben, FakeMessages::userSender(ben),
                          QStringLiteral("chatActionTyping"));
        QVERIFY(QTest::qWaitFor([&] {
            return probe.statusBar()->currentMessage() == QStringLiteral("Ben Example is typing a message.");
        }));
        const QJsonObject answer = FakeMessages::deliver(
            fake, fake.lastClientId(),
            FakeMessages::message(ben, 0, FakeMessages::userSender(ben),
                                  FakeMessages::textContent(QStringLiteral("tea at five?")), 0, false));
        const qint64 answerId = answer.value(QStringLiteral("id")).toInteger();
        QVERIFY(QTest::qWaitFor([&] { return probe.messages().last().text == QStringLiteral("tea at five?"); }));
        QVERIFY(probe.statusBar()->currentMessage().startsWith(QStringLiteral("Last message received at ")));

        // Ben corrects himself.
        FakeMessages::edit(fake, fake.lastClientId(), ben, answerId,
                           FakeMessages::textContent(QStringLiteral("tea at six?")));
        QVERIFY(QTest::qWaitFor([&] { return probe.messages().last().text == QStringLiteral("tea at six?"); }));
        QVERIFY(probe.messages().last().edited);
        QVERIFY(QTest::qWaitFor([&] {
            return ViewLines::describe(probe.view()).contains(QStringLiteral("text: tea at six? (edited)"));
        }));

        // A text goes out with its emoticon as emoji and comes back into the conversation.
        QTest::keyClicks(probe.input(), QStringLiteral("yes :)"));
        QTest::keyClick(probe.input(), Qt::Key_Return);
        QVERIFY(carries(fake.waitForRequest(QStringLiteral("sendMessage")), yes));
        QVERIFY(QTest::qWaitFor([&] { return probe.messages().last().text == yes; }));
        QVERIFY(probe.messages().last().outgoing);
        QCOMPARE(probe.input()->toPlainText(), QString());

        // A nudge goes out and shakes the window.
        probe.nudgeButton()->click();
        QVERIFY(carries(fake.waitForRequest(QStringLiteral("sendMessage")), nudgeMarker));
        QVERIFY(probe.shaking());
        QVERIFY(QTest::qWaitFor([&] { return probe.messages().last().text == nudgeMarker; }));

        // The text we sent is deleted for both of us from its line's menu in the view.
        const qint64 yesId = probe.messages().at(probe.messages().size() - 2).id;
        QVERIFY(QTest::qWaitFor([&] { return ViewLines::rowTop(probe.view(), yesId) >= 0; }));
        QString question;
        ChatFixture::onModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            question = box ? box->text() + QStringLiteral(" / ") + box->checkBox()->text() : QString();
            if (box)
                buttonWithText(box, QStringLiteral("&Delete"))->click();
            else
                modal->close();
        });
        QTimer::singleShot(0, [] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                if (QAction *erase = menuAction(menu, QStringLiteral("&Delete Message...")))
                    erase->trigger();
                menu->close();
            }
        });
        const QPoint at(40, ViewLines::rowTop(probe.view(), yesId) + 2);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, probe.view()->mapToGlobal(at));
        QCoreApplication::sendEvent(probe.view(), &click);
        QVERIFY(QTest::qWaitFor([&] { return !texts(probe.messages()).contains(yes); }));
        QCOMPARE(question, QStringLiteral("Delete this message? / Also delete for Ben Example"));
        const QJsonObject deletion = fake.waitForRequest(QStringLiteral("deleteMessages"));
        QCOMPARE(deletion.value(QStringLiteral("message_ids")).toArray(), QJsonArray({yesId}));
        QVERIFY(deletion.value(QStringLiteral("revoke")).toBool());
        QVERIFY(ViewLines::ofMessage(probe.view(), yesId).isEmpty());

        // A half-written text stays behind as the chat's draft when the window closes...
        QTest::keyClicks(probe.input(), QStringLiteral("see you :)"));
        window->close();
        QVERIFY(carries(fake.waitForRequest(QStringLiteral("setChatDraftMessage")), QStringLiteral("see you \U0001F642")));
        QVERIFY(QTest::qWaitFor([&] { return !conversation.window(); }));

        // ...and is there again when the chat opens after signing out and in again.
        conversation.view->closeSession();
        QVERIFY(QTest::qWaitFor([&] { return !conversation.view->isSignedIn(); }));
        QVERIFY(conversation.account.signIn(*conversation.view));
        QVERIFY(conversation.openBen());
        QPlainTextEdit *input = conversation.probe().input();
        QCOMPARE(input->toPlainText(), QStringLiteral("see you \U0001F642"));
        QCOMPARE(input->textCursor().position(), 10);
    }
};

QUILLOR_TEST_MAIN(TestChatFlow)
#include "tst_chatflow.moc"
