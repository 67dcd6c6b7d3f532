// Conversation windows opened from the contact list of a central view signed in to the
// fake Telegram: what the header shows comes from Telegram through the list, and what
// the user does in the window reaches Telegram through it.

#include "support/TestMain.h"

#include "HubWorld.h"
#include "chat/ChatWindow.h"
#include "chat/ChatWindowProbe.h"
#include "contacts/ContactList.h"
#include "faketd/FakeChats.h"
#include "foundation/DataDirectory.h"
#include "mainwindow/MainView.h"
#include "session/FakeAccount.h"
#include "support/TestSettings.h"

#include <QJsonDocument>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTranslator>

namespace {
using HubWorld::ben;

QString compact(const QJsonObject &object)
{
    // The compact form puts no space after a colon, so a search for "text":"later" matches
    // exactly, and characters beyond ASCII stay as they are instead of becoming escapes.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}
}

class TestHubSession : public QObject
{
    Q_OBJECT

    QTranslator english;
    std::unique_ptr<FakeAccount> account;
    // Declared after the account so that it is also destroyed before it, the order cleanup()
    // keeps.
    std::unique_ptr<MainView> view;

    // The chat's record once the list knows it.
    ContactList::User *user(qint64 chatId) const
    {
        const QString mail = QString::number(chatId);
        // The list fills while events are processed, so the lookup is repeated until it succeeds;
        // when the wait times out the result is null.
        if (!QTest::qWaitFor([&]() { return view->contactList->findUser(mail) != nullptr; }))
            return nullptr;
        return view->contactList->findUser(mail);
    }

private Q_SLOTS:
    void initTestCase()
    {
        TestSettings::put(QStringLiteral("Sounds"), QStringLiteral("no"));
        QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
        // The translator is a member because installTranslator() keeps only a pointer to it, which
        // must stay valid through all the tests.
        QVERIFY(english.load(QStringLiteral("translations/quillor_en"), dataDirectory()));
        QCoreApplication::installTranslator(&english);
    }

    void init()
    {
        // A new account for each test, so the requests a test looks up are not those of an earlier
        // one.
        account = std::make_unique<FakeAccount>(HubWorld::make());
        view = std::make_unique<MainView>();
        view->resize(300, 600);
        view->show();
        QVERIFY(account->signIn(*view));
    }

    void cleanup()
    {
        view.reset();
        account.reset();
    }

    void privateChat()
    {
        ChatWindow *window = view->contactList->openChat(user(ben));
        QCOMPARE(
            account->fake.waitForRequest(QStringLiteral("openChat")).value("chat_id").toInteger(),
            ben);
        QVERIFY(!account->fake.waitForRequest(QStringLiteral("getChatHistory")).isEmpty());
        // The subtitle is polled because its parts come from answers that may arrive after the
        // window has opened.
        QTRY_COMPARE(window->subtitle(), QStringLiteral("Online \u00b7 likes tea"));
    }

    void groupChat()
    {
        const qint64 chatId = HubWorld::weekend();
        ChatWindow *window = view->contactList->openChat(user(chatId));
        QTRY_COMPARE(window->subtitle(), QStringLiteral("6 members"));
        QCOMPARE(
            account->fake.waitForRequest(QStringLiteral("openChat")).value("chat_id").toInteger(),
            chatId);
        // Checked last: by now the subtitle is filled and openChat was seen, so a request for a
        // user's details made on opening would already be recorded.
        QVERIFY(account->fake.requests(QStringLiteral("getUserFullInfo")).isEmpty());
    }

    // Return sends through the connection; closing stores the draft and closes the chat.
    void sendingAndClosing()
    {
        ContactList::User *record = user(ben);
        QPointer<ChatWindow> window = view->contactList->openChat(record);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QPlainTextEdit *input = ChatWindowProbe(*window).input();

        QTest::keyClicks(input, QStringLiteral("hello :)"));
        QTest::keyClick(input, Qt::Key_Return);
        const QJsonObject sent = account->fake.waitForRequest(QStringLiteral("sendMessage"));
        QCOMPARE(sent.value("chat_id").toInteger(), ben);
        // The typed ":)" must leave as the single character U+1F642.
        QVERIFY(compact(sent).contains(QStringLiteral("\"text\":\"hello \U0001F642\"")));

        QTest::keyClicks(input, QStringLiteral("later"));
        window->close();
        const QJsonObject draft
            = account->fake.waitForRequest(QStringLiteral("setChatDraftMessage"));
        // The quotes enclose the whole value, so this also shows that sending emptied the input:
        // leftover text would give "hello :)later" and not match.
        QVERIFY(compact(draft).contains(QStringLiteral("\"text\":\"later\"")));
        QCOMPARE(
            account->fake.waitForRequest(QStringLiteral("closeChat")).value("chat_id").toInteger(),
            ben);
        // The record outlives its window and must have let go of it by now, while the window
        // object itself may be deleted later, hence the polling below.
        QVERIFY(!record->chat);
        QTRY_VERIFY(!window);
    }
};

QUILLOR_TEST_MAIN(TestHubSession)
#include "tst_hubsession.moc"
