#include "support/TestMain.h"

#include "EverythingWorld.h"
#include "SignInFixture.h"
#include "TestJson.h"
#include "faketd/FakeChats.h"
#include "faketd/FakeQr.h"
#include "foundation/Settings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <set>

namespace {

// The structure of a JSON value: its kind, and for objects the keys with the structure
// of each value; for arrays the structures of their elements.
QString shapeOf(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        QStringList keys = object.keys();
        keys.sort();
        QStringList parts;
        for (const QString &key : qAsConst(keys)) {
            if (key == QLatin1String("@extra") || key == QLatin1String("@client_id"))
                continue;
            parts.append(key == QLatin1String("@type") ? object.value(key).toString()
                                                       : key + QLatin1Char(':') + shapeOf(object.value(key)));
        }
        return QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    case QJsonValue::Array: {
        std::set<QString> elements;
        for (const QJsonValue &element : value.toArray())
            elements.insert(shapeOf(element));
        return QLatin1Char('[') + QStringList(elements.begin(), elements.end()).join(QLatin1Char('|')) + QLatin1Char(']');
    }
    case QJsonValue::Bool:
        return QStringLiteral("b");
    case QJsonValue::Double:
        return QStringLiteral("n");
    case QJsonValue::String:
        return QStringLiteral("s");
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Undefined:
        break;
    }
    return QString();
}

}

// Every kind of request the connection sends, made by driving it through each sign-in
// path and every slot against the fake Telegram. Run with QUILLOR_REQUEST_SHAPES set to a
// file name, it writes one request of each shape there: tst_requests_realtd hands them to
// the real TDLib.
class TestRequestShapes : public QObject
{
    Q_OBJECT

    QList<QJsonObject> sent;

    void keepRequests(const FakeTelegram &fake)
    {
        for (QJsonObject request : fake.requests()) {
            request.remove(QStringLiteral("@extra"));
            request.remove(QStringLiteral("@client_id"));
            sent.append(request);
        }
    }

    static void settle(SignInFixture &session)
    {
        QVERIFY(session.fake.waitUntilTaken());
        QTest::qWait(20);
        QVERIFY(session.fake.waitUntilTaken());
    }

private Q_SLOTS:
    // A phone sign-in with code and password, every slot, and the sign-out.
    void everySlot()
    {
        SignInFixture session(EverythingWorld::make());
        QSignalSpy connected(session.connection.get(), &TelegramConnection::connected);
        const FakeWorld world = session.fake.world();
        session.prompter.answer(world.code);
        session.prompter.answer(world.password);
        session.connection->start(false);
        QTRY_COMPARE(connected.size(), 1);
        QVERIFY(connected.first().first().toBool());
        settle(session);

        TelegramConnection &c = *session.connection;
        const QString ben = QStringLiteral("1001");
        const QString family = QString::number(FakeChats::basicGroupChatId(2001));
        const QString weekend = QString::number(FakeChats::supergroupChatId(3001));
        c.loadHistory(ben);
        c.loadHistory(family);
        settle(session);
        c.loadOlderHistory(ben, 2 << 20);
        c.chatOpened(ben);
        c.markRead(ben);
        c.sendTyping(ben, true);
        c.sendTyping(ben, false);
        c.downloadFile(1);
        c.sendMessage(ben, QStringLiteral("see `x`\n```cpp\nint y;\n```"));
        c.sendMessage(family, QStringLiteral("plain"));
        c.saveDraft(ben, QStringLiteral("half"));
        c.saveDraft(ben, QString());
        c.chatClosed(ben);
        c.importContact(QStringLiteral("+1 555 0111"), QStringLiteral("Gus"), QStringLiteral("S"));
        c.setName(QStringLiteral("Ada"), QStringLiteral("Lovelace"));
        c.requestBio(QString::number(EverythingWorld::bot));
        c.requestGroupInfo(weekend);
        c.requestGroupInfo(family);
        c.block(QStringLiteral("1002"), QString());
        c.unblock(QStringLiteral("1002"), QString());
        c.requestDeleteOptions(ben, 2 << 20);
        c.deleteMessage(ben, 2 << 20, true);
        c.leaveChat(QString::number(FakeChats::basicGroupChatId(2002)));
        c.deleteChat(QString::number(FakeChats::supergroupChatId(3005)));
        c.remUser(QStringLiteral("1006"));
        c.setAway(true);
        c.setStatus(3);
        settle(session);
        Settings::setRememberSession(false);
        c.closeSession();
        QTRY_VERIFY(!session.probe->retiring());
        keepRequests(session.fake);
    }

    // A QR-code sign-in: its request, and the close that moves the session.
    void qrSignIn()
    {
        FakeWorld world = EverythingWorld::make();
        world.password.clear();
        SignInFixture session(world);
        QSignalSpy connected(session.connection.get(), &TelegramConnection::connected);
        session.connection->start(true);
        const int qrClient = session.fake.lastClientId();
        QTRY_VERIFY(!FakeQr::currentLink(qrClient).isEmpty());
        QTRY_COMPARE(session.fake.authorizationState(qrClient),
                     QStringLiteral("authorizationStateWaitOtherDeviceConfirmation"));
        QVERIFY(FakeQr::scan(session.fake, qrClient, FakeQr::currentLink(qrClient)));
        QTRY_COMPARE(connected.size(), 1);
        QVERIFY(connected.first().first().toBool());
        keepRequests(session.fake);
    }

    // The requests above are every kind the connection sends. A new kind belongs in
    // the scenarios and here, so that the real TDLib sees it too.
    void everyKindIsCovered()
    {
        std::set<QString> types;
        for (const QJsonObject &request : qAsConst(sent))
            types.insert(request.value(QLatin1String("@type")).toString());
        const QStringList expected{
            "checkAuthenticationCode", "checkAuthenticationPassword", "close", "closeChat", "createPrivateChat",
            "deleteChatHistory", "deleteMessages", "downloadFile", "getBasicGroupFullInfo", "getBlockedMessageSenders",
            "getChatFolder", "getChatHistory", "getContacts", "getMe", "getMessageProperties", "getOption",
            "getSupergroupFullInfo", "getUser", "getUserFullInfo", "importContacts", "leaveChat", "loadChats", "logOut",
            "openChat", "removeContacts", "requestQrCodeAuthentication", "sendChatAction", "sendMessage",
            "setAuthenticationPhoneNumber", "setChatDraftMessage", "setLogVerbosityLevel", "setMessageSenderBlockList",
            "setName", "setOption", "setTdlibParameters", "viewMessages"};
        QCOMPARE(QStringList(types.begin(), types.end()), expected);
    }

    // One request of each shape, written where QUILLOR_REQUEST_SHAPES says (else into
    // the test's own home), and read back whole.
    void writeShapes()
    {
        QString path = qEnvironmentVariable("QUILLOR_REQUEST_SHAPES");
        if (path.isEmpty())
            path = TestEnvironment::home() + QStringLiteral("/request-shapes.json");
        std::set<QString> seen;
        QJsonArray shapes;
        for (const QJsonObject &request : qAsConst(sent)) {
            if (seen.insert(shapeOf(request)).second)
                shapes.append(request);
        }
        // Kinds with more than one shape: a draft and its removal, blocking and unblocking,
        // plain and formatted messages.
        QVERIFY(shapes.size() > 36);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write(TestJson::compact(shapes)) > 0);
        file.close();
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(TestJson::compact(QJsonDocument::fromJson(file.readAll()).array()), TestJson::compact(shapes));
    }
};

QUILLOR_TEST_MAIN(TestRequestShapes)
#include "tst_requestshapes.moc"
