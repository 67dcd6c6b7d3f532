// A channel the user cannot write in, with a draft kept from before and text copied
// elsewhere, on an X server of the test's own: the edit items and their keys change
// nothing in its hidden input, and neither a typing notice nor a draft goes out for it.

#include "support/PrivateXServer.h"

#include "HubWorld.h"
#include "chat/ChatWindow.h"
#include "chat/ChatWindowProbe.h"
#include "contacts/ContactList.h"
#include "faketd/FakeChats.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MainWindow.h"
#include "session/FakeAccount.h"

#include <QClipboard>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWindow>

#include <memory>

namespace {
constexpr qint64 newsSupergroup = 1987654321;

qint64 news()
{
    return FakeChats::supergroupChatId(newsSupergroup);
}

QJsonObject draftOf(const QString &text)
{
    return QJsonObject { { "@type", "draftMessage" }, { "date", 1700000000 },
        { "content",
            QJsonObject { { "@type", "draftMessageContentText" },
                { "text", QJsonObject { { "@type", "formattedText" }, { "text", text }, { "entities", QJsonArray() } } } } },
        { "effect_id", "0" } };
}

// The hub's world with a channel the account only reads, and a draft kept there.
FakeWorld world()
{
    FakeWorld world = HubWorld::make();
    world.chats.append(FakeChats::supergroupChat(newsSupergroup, QStringLiteral("Daily news"), true,
        { FakeChats::position(QStringLiteral("chatListMain"), QStringLiteral("200")) }));
    world.supergroups.insert(newsSupergroup,
        FakeChats::supergroup(newsSupergroup, 900, true, FakeChats::memberStatus(QStringLiteral("chatMemberStatusMember"))));
    world.management.supergroupInfo.insert(newsSupergroup, FakeManagement::supergroupFullInfo(900));
    world.messages.drafts.insert(news(), draftOf(QStringLiteral("kept draft")));
    return world;
}

// Requests of the type that name the channel.
int forNews(const FakeTelegram &fake, const QString &type)
{
    int count = 0;
    for (const QJsonObject &request : fake.requests(type))
        count += request.value(QLatin1String("chat_id")).toInteger() == news();
    return count;
}

QString storedDraft(const FakeTelegram &fake)
{
    return fake.world()
        .messages.drafts.value(news())
        .toObject()
        .value(QLatin1String("content"))
        .toObject()
        .value(QLatin1String("text"))
        .toObject()
        .value(QLatin1String("text"))
        .toString();
}

struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
}

Q_DECLARE_METATYPE(QList<Key>)

class TestReadOnlyEdit : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeAccount> account;
    std::unique_ptr<MainWindow> window;

private Q_SLOTS:
    void initTestCase()
    {
        HubWorld::prepareProgram();
        // Copied elsewhere, as the user does: selected in another program's line and
        // copied with Ctrl+C.
        QLineEdit elsewhere(QStringLiteral("pasted secret"));
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        QTest::keyClick(elsewhere.windowHandle(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(elsewhere.windowHandle(), Qt::Key_C, Qt::ControlModifier);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("pasted secret"));

        account = std::make_unique<FakeAccount>(world());
        window = std::make_unique<MainWindow>();
        window->show();
        QVERIFY(account->signIn(*window->centralView()));
        const QString id = QString::number(news());
        ContactList *list = window->centralView()->contactList;
        QTRY_VERIFY(list->findUser(id) && list->findUser(id)->readOnly);
    }

    // A row that failed half-way leaves its window open: the next one starts afresh.
    void cleanup()
    {
        while (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *chat = qobject_cast<ChatWindow *>(widget); chat && chat->isVisible())
                chat->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    void cleanupTestCase()
    {
        window.reset();
        account.reset();
    }

    void editItems_data()
    {
        QTest::addColumn<QList<Key>>("keys");
        const Key paste { Qt::Key_V, Qt::ControlModifier };
        const Key selectAll { Qt::Key_A, Qt::ControlModifier };
        const Key editMenu { Qt::Key_E, Qt::AltModifier };
        const Key undo { Qt::Key_Z, Qt::ControlModifier };
        QTest::newRow("Ctrl+V") << QList<Key> { paste };
        QTest::newRow("Edit > Paste") << QList<Key> { editMenu, { Qt::Key_P, Qt::NoModifier } };
        QTest::newRow("Ctrl+X") << QList<Key> { selectAll, { Qt::Key_X, Qt::ControlModifier } };
        QTest::newRow("Edit > Delete") << QList<Key> { selectAll, editMenu, { Qt::Key_D, Qt::NoModifier } };
        QTest::newRow("Ctrl+Z") << QList<Key> { paste, undo };
        QTest::newRow("Ctrl+Shift+Z") << QList<Key> { paste, undo, { Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier } };
    }

    void editItems()
    {
        QFETCH(QList<Key>, keys);
        FakeTelegram &fake = account->fake;
        const int typingBefore = forNews(fake, QStringLiteral("sendChatAction"));
        const int draftsBefore = forNews(fake, QStringLiteral("setChatDraftMessage"));

        ContactList *list = window->centralView()->contactList;
        QPointer<ChatWindow> chat = list->openChat(list->findUser(QString::number(news())));
        QVERIFY(QTest::qWaitForWindowActive(chat));
        ChatWindowProbe probe(*chat);
        QVERIFY(probe.readOnlyLabel() && probe.readOnlyLabel()->isVisible());
        QVERIFY(!probe.input()->isVisible());
        // The draft kept from before stays where it is, out of the hidden input.
        QCOMPARE(probe.input()->toPlainText(), QString());

        for (const Key &key : keys) {
            QTest::keyClick(chat->windowHandle(), key.key, key.modifiers);
            QCOMPARE(probe.input()->toPlainText(), QString());
        }
        // A menu left open over a disabled item closes first, then the menu bar lets go
        // of the keys, then the window closes.
        if (QWidget *menu = QApplication::activePopupWidget())
            QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        for (int press = 0; press < 3 && chat && chat->isVisible(); ++press)
            QTest::keyClick(chat->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!chat);

        QCOMPARE(forNews(fake, QStringLiteral("sendChatAction")), typingBefore);
        QCOMPARE(forNews(fake, QStringLiteral("setChatDraftMessage")), draftsBefore);
        QCOMPARE(storedDraft(fake), QStringLiteral("kept draft"));
    }
};

QUILLOR_TEST_MAIN_PRIVATE_X(TestReadOnlyEdit)
#include "tst_readonlyedit.moc"
