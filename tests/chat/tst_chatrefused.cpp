// Texts sent from Ben's conversation window, signed in to the fake Telegram. A text the
// server refuses at once (longer than the 4096 characters it takes) never becomes a
// message: the window gives it back into the input as it was typed, quietly, unless
// something was typed since. A message that fails once it exists stays in the
// conversation and leaves the input alone.

#include "support/TestMain.h"

#include "ChatConversation.h"
#include "ChatFixture.h"
#include "ChatWindowProbe.h"
#include "faketd/FakeMessages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>

namespace {
// The head followed by numbered words, cut to `length` characters.
QString longText(const QString &head, int length)
{
    QString text = head;
    for (int word = 1; text.size() < length; ++word)
        text += QStringLiteral("word%1 ").arg(word);
    text.truncate(length - 1);
    return text + QLatin1Char('.');
}

// Requests of the type that name Ben's chat.
int forBen(const FakeTelegram &fake, const QString &type)
{
    int count = 0;
    for (const QJsonObject &request : fake.requests(type))
        count += request.value(QLatin1String("chat_id")).toInteger() == ChatConversation::ben;
    return count;
}
}

class TestChatRefused : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(ChatFixture::useEnglish());
    }

    void sending_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("typedSince");
        QTest::addColumn<bool>("failsLater");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("added");

        const QString letter = longText(QStringLiteral("Dear Ben, "), 4600);
        const QString smiling = longText(QStringLiteral("Dear Ben :) "), 4600);
        const QString smilingSent = longText(QStringLiteral("Dear Ben \U0001F642 "), 4600);
        const QString tooLong = QStringLiteral("Message is too long (400)");
        QTest::newRow("too long, Return") << letter << letter << "Return" << QString() << false << letter << tooLong << 0;
        QTest::newRow("too long, Send button")
            << letter << letter << "Send" << QString() << false << letter << tooLong << 0;
        QTest::newRow("too long, with an emoticon code")
            << smiling << smilingSent << "Return" << QString() << false << smiling << tooLong << 0;
        QTest::newRow("too long, text typed since kept")
            << letter << letter << "Send" << QStringLiteral("P.S. :)") << false << QStringLiteral("P.S. :)")
            << tooLong << 0;
        QTest::newRow("failing once it is a message")
            << QStringLiteral("see you :)") << QStringLiteral("see you \U0001F642") << "Return" << QString() << true
            << QString() << QStringLiteral("CHAT_WRITE_FORBIDDEN (403)") << 1;
    }

    void sending()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        QFETCH(QString, how);
        QFETCH(QString, typedSince);
        QFETCH(bool, failsLater);
        QFETCH(QString, shown);
        QFETCH(QString, error);
        QFETCH(int, added);

        FakeWorld world = FakeWorld::defaultWorld();
        if (failsLater)
            world.messages.sendOutcome = FakeMessages::SendWaits;
        ChatConversation conversation(world);
        QVERIFY(conversation.open());
        FakeTelegram &fake = conversation.fake;
        ChatWindow *window = conversation.window();
        ChatWindowProbe probe = conversation.probe();
        QVERIFY(!fake.waitForRequest(QStringLiteral("getChatHistory")).isEmpty());
        QVERIFY(QTest::qWaitForWindowActive(window));
        const qsizetype shownBefore = probe.messages().size();

        // Pasted, as a long text is.
        QGuiApplication::clipboard()->setText(typed);
        QTest::keyClick(probe.input(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(probe.input()->toPlainText(), typed);
        // The answer waits, so that the user can type before it comes.
        fake.hold(QStringLiteral("sendMessage"));
        if (how == QLatin1String("Return"))
            QTest::keyClick(probe.input(), Qt::Key_Return);
        else
            QTest::mouseClick(probe.sendButton(), Qt::LeftButton);
        QCOMPARE(probe.input()->toPlainText(), QString());
        const QJsonObject request = fake.waitForRequest(QStringLiteral("sendMessage"));
        QCOMPARE(request.value("input_message_content").toObject().value("text").toObject().value("text").toString(),
                 sent);
        QTest::keyClicks(probe.input(), typedSince);

        QSignalSpy typing(window, &ChatWindow::userTyping);
        QSignalSpy drafts(window, &ChatWindow::draft);
        const bool draftDue = probe.draftTimer()->isActive();
        const int typingRequests = forBen(fake, QStringLiteral("sendChatAction"));
        const int draftRequests = forBen(fake, QStringLiteral("setChatDraftMessage"));
        fake.release(QStringLiteral("sendMessage"));
        if (failsLater) {
            QTRY_COMPARE(probe.messages().size(), shownBefore + 1);
            FakeMessages::settleSends(fake, false);
        }
        QTRY_COMPARE(probe.statusBar()->currentMessage(), QStringLiteral("The message could not be sent: ") + error);

        QCOMPARE(probe.input()->toPlainText(), shown);
        QVERIFY(probe.input()->textCursor().atEnd());
        QCOMPARE(probe.messages().size(), shownBefore + added);
        // Nothing went out for the text given back, and nothing is due for it.
        QCOMPARE(typing.size(), 0);
        QCOMPARE(drafts.size(), 0);
        QCOMPARE(probe.draftTimer()->isActive(), draftDue);
        QCOMPARE(forBen(fake, QStringLiteral("sendChatAction")), typingRequests);
        QCOMPARE(forBen(fake, QStringLiteral("setChatDraftMessage")), draftRequests);
    }
};

QUILLOR_TEST_MAIN(TestChatRefused)
#include "tst_chatrefused.moc"
