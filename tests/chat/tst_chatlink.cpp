// A conversation window wired to a signed-in connection on the fake Telegram, the way
// the contact list will wire it: what the header shows comes from Telegram, and what
// the user does in the window reaches Telegram.

#include "support/TestMain.h"

#include "ChatFixture.h"
#include "ChatLink.h"
#include "ChatWindowProbe.h"
#include "telegram/MessageSession.h"
#include "telegram/TestJson.h"

#include <QPlainTextEdit>

class TestChatLink : public QObject
{
    Q_OBJECT

    static QString text(qint64 id) { return QString::number(id); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(ChatFixture::useEnglish()); }

    void opening()
    {
        FakeWorld world = MessageSession::world();
        world.management.userInfo.insert(MessageSession::ben, FakeManagement::userFullInfo(QStringLiteral("likes\ntea")));
        MessageSession session(world);
        QVERIFY(session.signIn());

        ChatLink link(session.connection.get(), text(MessageSession::ben), QStringLiteral("Ben Example"), false, 0);
        QCOMPARE(session.fake.waitForRequest(QStringLiteral("openChat")).value("chat_id").toInteger(),
                 MessageSession::ben);
        QVERIFY(!session.fake.waitForRequest(QStringLiteral("getChatHistory")).isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return link.window()->subtitle() == QStringLiteral("Online \u00b7 likes tea"); }));
    }

    void groupHeader()
    {
        FakeWorld world = MessageSession::world();
        world.management.supergroupInfo.insert(-MessageSession::group - 1000000000000,
                                               FakeManagement::supergroupFullInfo(6));
        MessageSession session(world);
        QVERIFY(session.signIn());

        ChatLink link(session.connection.get(), text(MessageSession::group), QStringLiteral("Weekend plans"), false, 2);
        QVERIFY(QTest::qWaitFor([&] { return link.window()->subtitle() == QStringLiteral("6 members"); }));
        QVERIFY(session.fake.requests(QStringLiteral("getUserFullInfo")).isEmpty());
    }

    // Return sends through the connection; closing stores the draft and closes the chat.
    void sendingAndClosing()
    {
        MessageSession session;
        QVERIFY(session.signIn());
        ChatLink link(session.connection.get(), text(MessageSession::ben), QStringLiteral("Ben Example"), false, 0);
        ChatWindow *window = link.window();
        window->show();
        QPlainTextEdit *input = ChatWindowProbe(*window).input();

        QTest::keyClicks(input, QStringLiteral("hello :)"));
        QTest::keyClick(input, Qt::Key_Return);
        // Only the texts are checked here; where the requests carry them is the connection's business.
        const QJsonObject sent = session.fake.waitForRequest(QStringLiteral("sendMessage"));
        QVERIFY(TestJson::compact(sent).contains("\"text\":\"hello \U0001F642\""));

        QTest::keyClicks(input, QStringLiteral("later"));
        window->close();
        const QJsonObject draft = session.fake.waitForRequest(QStringLiteral("setChatDraftMessage"));
        QVERIFY(TestJson::compact(draft).contains("\"text\":\"later\""));
        QCOMPARE(session.fake.waitForRequest(QStringLiteral("closeChat")).value("chat_id").toInteger(),
                 MessageSession::ben);
        QVERIFY(!link.window());
    }
};

QUILLOR_TEST_MAIN(TestChatLink)
#include "tst_chatlink.moc"
