/*
 * Holds two things against a table of TDLib's classes: the objects a scripted Telegram sends out,
 * and the field paths the client code reads. The table is loaded once in initTestCase, and the
 * tests after it only ask it questions. A Driver sends numbered requests to the shared
 * FakeTelegram, which records requests and emitted objects; emittedProblems then pairs answers
 * with requests and gathers what the schema objects to. For this the order is reset, setWorld,
 * setRecording, and only then the first request. Both checks are also given wrong input and must
 * answer with the exact problem text.
 */
#include "support/TestMain.h"

#include "EverythingWorld.h"
#include "TdSchema.h"
#include "TestJson.h"
#include "faketd/FakeChats.h"
#include "faketd/FakeQr.h"
#include "faketd/FakeTelegram.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

// The fake Telegram and the code against TDLib's own schema.
//
// The schema comes from the generated types of @prebuilt-tdlib/types 0.1008065.0, made
// from TDLib 1.8.65; the program links TDLib 1.8.67. Where the two differ the real
// library wins: each known difference is written into the schema below before any check
// (overrideField), and tst_requests_realtd asks the real 1.8.67 about every field of
// every request the connection sends. For the classes that TDLib also takes as input
// (drafts, formatted text, entities, permissions and the like) no field of 1.8.65 is
// missing from 1.8.67.
class TestTdSchema : public QObject
{
    Q_OBJECT

    TdSchema schema;

    // The fake of this test as a TDLib client would drive it, without a connection.
    struct Driver
    {
        // A reference, so a Driver is made as Driver{fake} and its other members keep their
        // defaults. Until signIn or the test sets client, requests would go out for client 0.
        FakeTelegram &fake;
        int client = 0;
        // Grows by one with each request and is not set back when client changes, so one Driver
        // never uses a number twice. signIn takes 1 to 4, so the first password sent after it
        // carries 5.
        qint64 extra = 1;

        // The request is taken by value: the number goes into a copy, and the caller's object
        // stays as it was. An "@extra" already in it would be replaced.
        void send(QJsonObject request)
        {
            request.insert(QStringLiteral("@extra"), extra++);
            // The bytes belong to a temporary that lives until this statement ends, so the pointer
            // is good for the length of the call only.
            fake.send(client, QJsonDocument(request).toJson(QJsonDocument::Compact).constData());
        }
        // For requests fixed at compile time. Those with a value known only at run time, such as a
        // folder or a file id, are built as a QJsonObject for the other overload.
        void send(const char *json) { send(TestJson::parse(json)); }
        // A new client brought to the ready state with the world's account.
        void signIn(const QString &folder)
        {
            // Comes first because send() addresses whatever client holds. Nothing is verified in
            // signIn; its callers compare the authorization state afterwards. No password is sent
            // either, so in a world that has one the caller must send checkAuthenticationPassword
            // next.
            client = fake.createClientId();
            // TDLib answers this option before it has its parameters, so the record also holds an
            // answer given at the very start of a client's life.
            send(R"({"@type":"getOption","name":"version"})");
            QJsonObject parameters = TestJson::parse(
                R"({"@type":"setTdlibParameters","use_file_database":true,"use_chat_info_database":true,
                    "use_message_database":true,"use_secret_chats":false,"api_id":12345678,
                    "api_hash":"0123456789abcdef0123456789abcdef","system_language_code":"en",
                    "device_model":"quillor","system_version":"Debian","application_version":"1.0.16"})");
            // The folder differs between clients and runs, so it is added to the fixed parameters
            // here.
            parameters.insert(QStringLiteral("database_directory"), folder);
            send(parameters);
            // The phone number, and the code below, are read from the fake's current world, so the
            // same steps work for the built world and for the one from the example file. The
            // number has to go first: TDLib takes a code only once it waits for one.
            send(QJsonObject{{QStringLiteral("@type"), QStringLiteral("setAuthenticationPhoneNumber")},
                             {QStringLiteral("phone_number"), fake.world().phoneNumber}});
            send(QJsonObject{{QStringLiteral("@type"), QStringLiteral("checkAuthenticationCode")},
                             {QStringLiteral("code"), fake.world().code}});
        }
    };

    // Every object the fake produced since recording began, checked; and each answer of
    // the class TDLib answers its request with.
    QStringList emittedProblems() const
    {
        // First collects the type of each numbered request, then goes through the emitted objects
        // and looks up which request each answer belongs to. It reads the record as it stands, so
        // it is called after the last request of a test.
        const FakeTelegram &fake = FakeTelegram::instance();
        // Keyed by client and number together, since "@extra" is chosen by the sender and is only
        // meaningful within one client.
        QHash<QPair<qint64, qint64>, QString> requestTypes;
        for (const QJsonObject &request : fake.requests()) {
            // Without "@extra" an answer could not be traced back to its request, so such requests
            // are left out. Driver numbers each of its own.
            if (request.contains(QLatin1String("@extra")))
                requestTypes.insert(qMakePair(request.value(QLatin1String("@client_id")).toInteger(),
                                              request.value(QLatin1String("@extra")).toInteger()),
                                    request.value(QLatin1String("@type")).toString());
        }
        QStringList problems;
        for (const QJsonObject &object : fake.emitted()) {
            // Stays empty for updates, which answer nothing, and for errors, which may answer any
            // request. An empty class means that the object may be of any known class; its fields
            // are checked all the same.
            QString expected;
            if (object.contains(QLatin1String("@extra"))
                && object.value(QLatin1String("@type")).toString() != QLatin1String("error")) {
                // A pair that matches no request gives an empty name here rather than a failure.
                const QString request = requestTypes.value(qMakePair(object.value(QLatin1String("@client_id")).toInteger(),
                                                                     object.value(QLatin1String("@extra")).toInteger()));
                // The class depends on the request: getMe is due a User, so an "ok" sent for it
                // becomes the problem "ok: a ok where a User is due".
                expected = schema.resultOf(request);
                // No result class means the schema has no such request. The answer is still
                // checked below, then without a class to hold it to.
                if (expected.isEmpty())
                    problems.append(QStringLiteral("an answer to %1, which TDLib does not know").arg(request));
            }
            // The path in a problem starts at the emitted object's own class, so the text tells
            // which update or answer is wrong without the object being printed.
            problems += schema.check(object, expected);
        }
        // Problems name classes and fields, not ids, so one mistake repeated in many chats gives
        // the same text many times. One copy is kept; differing array indexes, as in positions[0]
        // and positions[1], remain separate lines.
        problems.removeDuplicates();
        return problems;
    }

    // Each problem on a line of its own: the test's message is cut short.
    static bool noProblems(const QStringList &problems)
    {
        // The text goes through "%s", so a percent sign inside a problem is printed and not taken
        // for a format.
        for (const QString &problem : problems)
            qWarning("%s", qPrintable(problem));
        // Returned rather than verified here: QVERIFY leaves only the function it stands in, so a
        // check in this helper would not end the calling test.
        return problems.isEmpty();
    }

private Q_SLOTS:
    // Qt Test runs this before the other tests and skips them if it fails, so none of them meets
    // an empty schema.
    void initTestCase()
    {
        QString error;
        QVERIFY2(schema.load(TdSchema::typesFile(), &error), qPrintable(error));
        // Ties the checks to one version of the types. A file of another version stops the run
        // here, before anything is judged by it.
        QCOMPARE(schema.version(), QStringLiteral("1.8.65"));
        // The differences of the linked TDLib 1.8.67 from these types, for the classes
        // and fields the program uses, are written here with overrideField; none is known.
        // Every field of 1.8.65's types of the classes TDLib also takes as input (drafts,
        // formatted text, entities, permissions, member statuses, ...) was found known to
        // 1.8.67, and tst_requests_realtd holds every request to it.
    }

    // The check itself finds drift: each object is wrong in one way.
    void checkFindsWrongObjects_data()
    {
        // The columns are the JSON to check, the class it is due to be (empty for any) and the
        // whole text of the one problem expected.
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("problem");
        // The path runs down to the field that does not exist, and the text after the colon names
        // the class that lacks it. What lies below the unknown field adds no second problem.
        QTest::newRow("draft text of older TDLib")
            << QByteArray(R"({"@type":"updateChatDraftMessage","chat_id":5,"draft_message":{"@type":"draftMessage",
                "input_message_text":{"@type":"inputMessageText","text":{"@type":"formattedText","text":"hi"}}}})")
            << QString() << QStringLiteral("updateChatDraftMessage.draft_message.input_message_text: draftMessage has no field input_message_text");
        // TDLib's JSON writes 64-bit integers as strings, because a JSON number read as a double
        // is exact only up to 2^53. So "order":5 is wrong where "order":"5" would be right, while
        // chat_id is rightly a number.
        QTest::newRow("numeric order")
            << QByteArray(R"({"@type":"updateChatPosition","chat_id":5,"position":{"@type":"chatPosition",
                "list":{"@type":"chatListMain"},"order":5,"is_pinned":false}})")
            << QString() << QStringLiteral("updateChatPosition.position.order: a number where a string is due (string)");
        // An unknown class has no fields to compare with, so its "id" is not reported and the
        // class name is the only problem.
        QTest::newRow("unknown class")
            << QByteArray(R"({"@type":"updateNewChat","chat":{"@type":"chatRoom","id":5}})") << QString()
            << QStringLiteral("updateNewChat.chat: unknown class chatRoom");
        // chatListMain is a class TDLib has, as the row with the numeric order uses it; the fault
        // is only that it is not one of the kinds of ChatType.
        QTest::newRow("class of another type")
            << QByteArray(R"({"@type":"chat","id":5,"type":{"@type":"chatListMain"}})") << QString()
            << QStringLiteral("chat.type: a chatListMain where a ChatType is due");
        // Array elements are counted from 0 in the path. The order here is rightly a string, which
        // leaves the missing "@type" as the single fault.
        QTest::newRow("no type") << QByteArray(R"({"@type":"chat","id":5,"positions":[{"order":"1"}]})") << QString()
                                 << QStringLiteral("chat.positions[0]: an object without \"@type\"");
        // Whether null is allowed depends on the field: a draft_message may be null, as
        // checkTakesRightObjects shows, but a status may not.
        QTest::newRow("null that may not be null")
            << QByteArray(R"({"@type":"user","id":5,"status":null})") << QString()
            << QStringLiteral("user.status: null where a UserStatus is due");
        // The only row with an expected class. The object is a correct "ok" in itself and its
        // "@extra" is allowed on the outermost object; it is wrong only as an answer.
        QTest::newRow("answer of another class")
            << QByteArray(R"({"@type":"ok","@extra":3})") << QStringLiteral("User")
            << QStringLiteral("ok: a ok where a User is due");
        // "@extra" and "@client_id" belong to the envelope around an object, so they pass at the
        // top level and are a problem in any object further in.
        QTest::newRow("envelope key inside") << QByteArray(R"({"@type":"chat","type":{"@type":"chatTypePrivate","@extra":1}})")
                                             << QString() << QStringLiteral("chat.type.@extra: not a key of TDLib's objects");
    }
    void checkFindsWrongObjects()
    {
        QFETCH(QByteArray, object);
        QFETCH(QString, expected);
        QFETCH(QString, problem);
        // The whole list is compared, so a row fails on a second problem or on other wording, and
        // not only when nothing is found.
        QCOMPARE(schema.check(TestJson::parse(object), expected), QStringList{problem});
    }

    void checkTakesRightObjects()
    {
        // Covers what must pass: "@client_id" on the outermost object, empty arrays, a 64-bit
        // effect_id as a string, and text nested through several classes. Fields left out of an
        // object are not a problem.
        const QJsonObject draft = TestJson::parse(
            R"({"@type":"updateChatDraftMessage","chat_id":5,"@client_id":1,"positions":[],
                "draft_message":{"@type":"draftMessage","date":1700000000,"effect_id":"0",
                "content":{"@type":"draftMessageContentText","text":{"@type":"formattedText","text":"hi",
                "entities":[]}}}})");
        QCOMPARE(schema.check(draft), QStringList());
        // TDLib reports a removed draft as null, so null has to pass for this field.
        const QJsonObject removed = TestJson::parse(R"({"@type":"updateChatDraftMessage","chat_id":5,"draft_message":null})");
        QCOMPARE(schema.check(removed), QStringList());
    }

    // Every object the fake sends in a sign-in by code and password, the chat lists,
    // folders and blocked senders, every message and management request, the updates of
    // others' actions, a QR-code sign-in, and closing and logging out.
    void fakeObjectsFollowTheSchema()
    {
        // The instance is shared by the tests of this program, so each test that uses it resets it
        // before giving it a world of its own.
        FakeTelegram &fake = FakeTelegram::instance();
        fake.reset();
        FakeWorld world = EverythingWorld::make();
        // False for this client and true for the second one below, so the record covers chats
        // asked for with loadChats as well as chats that come without it.
        world.chatsAtStart = false;
        fake.setWorld(world);
        // Has to be on before signIn: an answer can be judged only if its request was recorded
        // too.
        fake.setRecording(true);
        const QString folder = TestEnvironment::home() + QStringLiteral("/schema");
        // Clears what an earlier run left, so both clients start with database folders that do not
        // exist yet.
        QDir(folder).removeRecursively();

        // Only the reference is given; client stays 0 until signIn creates one.
        Driver td{fake};
        td.signIn(folder + QStringLiteral("/phone"));
        // The refused try puts an error on record in the middle of a sign-in, and the right
        // password after it must still be accepted.
        td.send(R"({"@type":"checkAuthenticationPassword","password":"wrong"})");
        td.send(R"({"@type":"checkAuthenticationPassword","password":"secret"})");
        // The requests below need a signed-in client. If the sign-in stopped early, the test ends
        // here and not with a list of errors that follow the schema perfectly well.
        QCOMPARE(fake.authorizationState(td.client), QStringLiteral("authorizationStateReady"));
        // Sent strictly in order, and the order matters: message 2097152 has its properties asked
        // before it is deleted, a draft is set before it is removed, and leaving and deleting
        // chats come last. Answers are not compared here one by one. An error, as for an id that
        // is not in the world, is as good as a result, because emittedProblems only asks whether
        // each object has the right form.
        for (const char *request : {
                 R"({"@type":"getMe"})", R"({"@type":"getContacts"})", R"({"@type":"getUser","user_id":1001})",
                 R"({"@type":"getUser","user_id":4040})",
                 R"({"@type":"loadChats","chat_list":{"@type":"chatListMain"},"limit":5})",
                 R"({"@type":"loadChats","chat_list":{"@type":"chatListMain"},"limit":100})",
                 R"({"@type":"loadChats","chat_list":{"@type":"chatListArchive"},"limit":100})",
                 R"({"@type":"loadChats","chat_list":{"@type":"chatListMain"},"limit":100})",
                 R"({"@type":"getChatFolder","chat_folder_id":2})", R"({"@type":"getChatFolder","chat_folder_id":9})",
                 R"({"@type":"getBlockedMessageSenders","block_list":{"@type":"blockListMain"},"offset":0,"limit":1})",
                 R"({"@type":"setOption","name":"online","value":{"@type":"optionValueBoolean","value":true}})",
                 R"({"@type":"getOption","name":"unknown"})",
                 // Messages.
                 R"({"@type":"openChat","chat_id":1001})", R"({"@type":"closeChat","chat_id":1001})",
                 R"({"@type":"openChat","chat_id":77})",
                 R"({"@type":"viewMessages","chat_id":1001,"message_ids":[1048576],"force_read":true})",
                 R"({"@type":"sendChatAction","chat_id":1001,"action":{"@type":"chatActionTyping"}})",
                 R"({"@type":"setChatDraftMessage","chat_id":1001,"draft_message":{"@type":"draftMessage",
                     "content":{"@type":"draftMessageContentText","text":{"@type":"formattedText","text":"hi"}}}})",
                 R"({"@type":"setChatDraftMessage","chat_id":1001,"draft_message":null})",
                 R"({"@type":"createPrivateChat","user_id":1001,"force":false})",
                 R"({"@type":"createPrivateChat","user_id":1011,"force":false})",
                 R"({"@type":"getChatHistory","chat_id":1001,"from_message_id":0,"offset":0,"limit":20,"only_local":false})",
                 R"({"@type":"getChatHistory","chat_id":-1000000003002,"from_message_id":0,"offset":0,"limit":20,"only_local":false})",
                 R"({"@type":"sendMessage","chat_id":1001,"input_message_content":{"@type":"inputMessageText",
                     "text":{"@type":"formattedText","text":"x","entities":[{"@type":"textEntity","offset":0,
                     "length":1,"type":{"@type":"textEntityTypeCode"}}]},"clear_draft":true}})",
                 R"({"@type":"downloadFile","file_id":1,"priority":16,"offset":0,"limit":0,"synchronous":false})",
                 R"({"@type":"downloadFile","file_id":1,"priority":16,"offset":0,"limit":0,"synchronous":false})",
                 // Contacts and chats.
                 R"({"@type":"importContacts","contacts":[{"@type":"importedContact","phone_number":"+1 555 0111",
                     "first_name":"Gus","last_name":"S"},{"@type":"importedContact","phone_number":"999",
                     "first_name":"Nobody","last_name":""}]})",
                 R"({"@type":"removeContacts","user_ids":[1011]})",
                 R"({"@type":"setName","first_name":"Ada","last_name":"Lovelace"})",
                 R"({"@type":"setMessageSenderBlockList","sender_id":{"@type":"messageSenderUser","user_id":1002},
                     "block_list":{"@type":"blockListMain"}})",
                 R"({"@type":"setMessageSenderBlockList","sender_id":{"@type":"messageSenderUser","user_id":1002},
                     "block_list":null})",
                 R"({"@type":"getUserFullInfo","user_id":1001})", R"({"@type":"getUserFullInfo","user_id":1020})",
                 R"({"@type":"getUserFullInfo","user_id":1002})",
                 R"({"@type":"getSupergroupFullInfo","supergroup_id":3001})",
                 R"({"@type":"getBasicGroupFullInfo","basic_group_id":2001})",
                 R"({"@type":"getMessageProperties","chat_id":1001,"message_id":2097152})",
                 R"({"@type":"deleteMessages","chat_id":1001,"message_ids":[2097152],"revoke":true})",
                 R"({"@type":"leaveChat","chat_id":-2002})",
                 R"({"@type":"deleteChatHistory","chat_id":-1000000003005,"remove_from_chat_list":true,"revoke":false})",
             })
            td.send(request);
        // A send that fails, one that waits, a download that waits.
        FakeWorld changed = fake.world();
        // The world was copied from the fake after the requests above, so what they changed is
        // kept. Editing the first world and setting it again would undo that.
        changed.messages.sendOutcome = FakeMessages::SendFails;
        fake.setWorld(changed);
        td.send(R"({"@type":"sendMessage","chat_id":-2001,"input_message_content":{"@type":"inputMessageText",
            "text":{"@type":"formattedText","text":"no"},"clear_draft":true}})");
        // Taken afresh, since the failed send may itself have changed the fake's world.
        changed = fake.world();
        // With this outcome the next message stays pending until settleSends, so its two stages
        // reach the record separately.
        changed.messages.sendOutcome = FakeMessages::SendWaits;
        // Keeps the download below unfinished until finishDownload is called for the same file.
        changed.messages.downloadsFinish = false;
        // The file is added to the copy, so its id must be kept here, and the fake knows the file
        // only after the setWorld that follows.
        const int waitingFile = changed.messages.addFile("later").value(QLatin1String("id")).toInt();
        fake.setWorld(changed);
        td.send(R"({"@type":"sendMessage","chat_id":1002,"input_message_content":{"@type":"inputMessageText",
            "text":{"@type":"formattedText","text":"later"},"clear_draft":true}})");
        // Built as an object because the file id is known only at run time.
        td.send(QJsonObject{{QStringLiteral("@type"), QStringLiteral("downloadFile")},
                            {QStringLiteral("file_id"), waitingFile},
                            {QStringLiteral("priority"), 1},
                            {QStringLiteral("offset"), 0},
                            {QStringLiteral("limit"), 0},
                            {QStringLiteral("synchronous"), false}});
        // Both calls need the waiting send and download started above, and both must come before
        // the client is closed.
        FakeMessages::settleSends(fake, true);
        FakeMessages::finishDownload(fake, waitingFile);
        // What others do.
        const QJsonObject arrived = FakeMessages::deliver(
            fake, td.client,
            FakeMessages::message(1001, 0, FakeMessages::userSender(1001), FakeMessages::textContent(QStringLiteral("yo")),
                                  0, false));
        // The message is handed over with 0 for its id; the one that deliver returns carries the
        // id that the edit and the removal below refer to.
        const qint64 arrivedId = arrived.value(QLatin1String("id")).toInteger();
        // Edits the message just delivered, so this stands between deliver and remove.
        FakeMessages::edit(fake, td.client, 1001, arrivedId, FakeMessages::textContent(QStringLiteral("yo!")));
        FakeMessages::act(fake, td.client, 1001, FakeMessages::userSender(1001), QStringLiteral("chatActionTyping"));
        FakeMessages::remove(fake, td.client, 1001, {arrivedId});
        FakeMessages::nudge(fake, td.client, 1002);
        FakeChats::readInbox(fake, td.client, 1002, 1);
        FakeChats::readInbox(fake, td.client, 1002, 0);
        // Last for this client: everything done by others has to reach it while it is still open.
        td.send(R"({"@type":"close"})");

        // A QR-code sign-in on a second client, then logging out.
        changed = fake.world();
        changed.chatsAtStart = true;
        // With no password in the world, the scan alone leads to the ready state that is compared
        // below. With one, TDLib would ask for it after the scan.
        changed.password.clear();
        fake.setWorld(changed);
        // Set directly and not through signIn, which would send a phone number and a code. The
        // numbering in td goes on from the first client.
        td.client = fake.createClientId();
        QJsonObject parameters = TestJson::parse(
            R"({"@type":"setTdlibParameters","api_id":12345678,"api_hash":"0123456789abcdef0123456789abcdef"})");
        // A folder apart from the first client's, so the two sign-ins do not share a database.
        parameters.insert(QStringLiteral("database_directory"), folder + QStringLiteral("/qr"));
        td.send(parameters);
        td.send(R"({"@type":"requestQrCodeAuthentication","other_user_ids":[]})");
        // Replaces the link while nobody has scanned it yet, so that the state with a link is sent
        // more than once.
        FakeQr::refresh(fake, td.client);
        // The link is asked for after the refresh, so it is the current one and not the one it
        // replaced.
        QVERIFY(FakeQr::scan(fake, td.client, FakeQr::currentLink(td.client)));
        QCOMPARE(fake.authorizationState(td.client), QStringLiteral("authorizationStateReady"));
        // Logging out is another way to the end than the close of the first client, with states of
        // its own, and it needs the client signed in.
        td.send(R"({"@type":"logOut"})");
        // The synchronous call: it has no client and no "@extra", so no request can be matched to
        // its answer.
        fake.execute(R"({"@type":"setLogVerbosityLevel","new_verbosity_level":1})");

        // Guards against passing on nothing: with an empty record emittedProblems would find no
        // problem at all. More than 100 objects shows that the requests were really answered and
        // recorded.
        QVERIFY(fake.emitted().size() > 100);
        const QStringList problems = emittedProblems();
        QVERIFY(noProblems(problems));
    }

    // The example world file holds TDLib objects of the classes its keys name, and a
    // sign-in in it sends only objects of the schema.
    void exampleWorldFollowsTheSchema()
    {
        // Read from the source tree, so it is the file as kept there that is checked, wherever the
        // test is built or run.
        QFile file(TestEnvironment::sourceDir() + QStringLiteral("/tests/faketd/example-world.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject json = TestJson::parse(file.readAll());
        QStringList problems;
        // Each key of the file with the class its elements must have. These are names of single
        // classes, such as "user", where the answers above are held to a type, such as "User".
        const QList<QPair<QString, QString>> lists{
            {QStringLiteral("users"), QStringLiteral("user")},
            {QStringLiteral("chats"), QStringLiteral("chat")},
            {QStringLiteral("basic_groups"), QStringLiteral("basicGroup")},
            {QStringLiteral("supergroups"), QStringLiteral("supergroup")},
            {QStringLiteral("files"), QStringLiteral("file")},
        };
        // A key the file does not have reads as an empty array and adds no problem.
        for (const auto &list : lists) {
            for (const QJsonValue &value : json.value(list.first).toArray())
                problems += schema.check(value.toObject(), list.second);
        }
        // The account's own user stands under "account" and not in the "users" list, so the loop
        // above does not reach it.
        problems += schema.check(json.value(QLatin1String("account")).toObject().value(QLatin1String("user")).toObject(),
                                 QStringLiteral("user"));
        // An entry of "folders" wraps the TDLib object together with the file's own data; only the
        // "folder" inside it is a chatFolder.
        for (const QJsonValue &value : json.value(QLatin1String("folders")).toArray())
            problems += schema.check(value.toObject().value(QLatin1String("folder")).toObject(), QStringLiteral("chatFolder"));
        // An object and not an array: each value is a list of messages, and the keys are not
        // TDLib's, so they are not checked.
        const QJsonObject histories = json.value(QLatin1String("histories")).toObject();
        for (auto it = histories.constBegin(); it != histories.constEnd(); ++it) {
            for (const QJsonValue &value : it.value().toArray())
                problems += schema.check(value.toObject(), QStringLiteral("message"));
        }
        // Ends the test if the file itself is wrong, so problems reported further down come from
        // what the fake sends and not from the file's objects.
        QVERIFY(noProblems(problems));

        FakeTelegram &fake = FakeTelegram::instance();
        fake.reset();
        // The fake runs on the same parsed JSON that was just checked.
        fake.setWorld(FakeWorld::fromJson(json));
        fake.setRecording(true);
        Driver td{fake};
        td.signIn(TestEnvironment::home() + QStringLiteral("/schema-example"));
        // Ready straight after signIn, without a password, which means that the example world must
        // not ask for one.
        QCOMPARE(fake.authorizationState(td.client), QStringLiteral("authorizationStateReady"));
        td.send(R"({"@type":"getChatFolder","chat_folder_id":2})");
        td.send(R"({"@type":"getBlockedMessageSenders","block_list":{"@type":"blockListMain"},"offset":0,"limit":100})");
        // Gathered into a list of its own, since the file's problems have already been dealt with.
        const QStringList sent = emittedProblems();
        QVERIFY(noProblems(sent));
    }

    // Every field the connection reads, from the class it reads it from, read as the kind
    // of value TDLib sends there. Fields the code reads only to accept older TDLib versions
    // (a folder's "title", a bio or poll question given as plain text, the "error_code"
    // and "error_message" of a failed send) are left out: they are read only when the
    // field of this version is missing.
    void fieldsTheCodeReads_data()
    {
        // A row is a class to start from, a path through its fields and the kind of value read at
        // the end. The kind travels as an int and is cast back in fieldsTheCodeReads.
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("read");
        using R = TdSchema::Read;
        // In a path a dot goes to a field, [] goes into the elements of an array, and <class>
        // narrows a field that may hold several classes to one of them. So
        // chat.type<chatTypeSupergroup>.is_channel looks for is_channel in that one kind of
        // ChatType.
        auto row = [](const char *root, const char *path, R read) {
            // The row is named after its path, as in "user.first_name", so a failure shows at once
            // which read is unsupported.
            QTest::addRow("%s.%s", root, path) << QString::fromLatin1(root) << QString::fromLatin1(path) << int(read);
        };
        // The bridge.
        row("updateAuthorizationState", "authorization_state<authorizationStateClosed>", R::Object);
        row("error", "code", R::Number);
        row("error", "message", R::Text);
        // Sign-in.
        for (const char *state :
             {"authorization_state<authorizationStateWaitTdlibParameters>", "authorization_state<authorizationStateWaitPhoneNumber>",
              "authorization_state<authorizationStateWaitRegistration>", "authorization_state<authorizationStateWaitEmailAddress>",
              "authorization_state<authorizationStateWaitEmailCode>", "authorization_state<authorizationStateWaitPremiumPurchase>",
              "authorization_state<authorizationStateReady>"})
            row("updateAuthorizationState", state, R::Object);
        // Here the code only tells the classes apart. Such rows end at the class name and verify
        // that it exists and is of the field's type.
        for (const char *type : {"type<authenticationCodeTypeTelegramMessage>", "type<authenticationCodeTypeSms>",
                                 "type<authenticationCodeTypeSmsWord>", "type<authenticationCodeTypeSmsPhrase>",
                                 "type<authenticationCodeTypeCall>"})
            row("authenticationCodeInfo", type, R::Object);
        // The narrowing is needed: without it code_info would have to be a field of every
        // authorization state, and most have none.
        row("updateAuthorizationState", "authorization_state<authorizationStateWaitCode>.code_info", R::Object);
        row("updateAuthorizationState", "authorization_state<authorizationStateWaitPassword>.password_hint", R::Text);
        row("updateAuthorizationState", "authorization_state<authorizationStateWaitOtherDeviceConfirmation>.link", R::Text);
        // Users.
        row("updateUser", "user", R::Object);
        row("user", "id", R::Id);
        row("user", "first_name", R::Text);
        row("user", "last_name", R::Text);
        row("user", "phone_number", R::Text);
        row("user", "is_contact", R::Bool);
        row("user", "type<userTypeBot>", R::Object);
        row("user", "type<userTypeDeleted>", R::Object);
        row("user", "status<userStatusOnline>", R::Object);
        row("user", "status<userStatusRecently>", R::Object);
        // Ending in [] means that the elements are read as text, and not the array itself.
        row("user", "usernames.active_usernames[]", R::Text);
        row("users", "user_ids[]", R::Id);
        row("updateUserStatus", "user_id", R::Id);
        row("updateUserStatus", "status", R::Object);
        row("updateUserFullInfo", "user_id", R::Id);
        row("updateUserFullInfo", "user_full_info.bio.text", R::Text);
        row("updateUserFullInfo", "user_full_info.block_list<blockListMain>", R::Object);
        row("userFullInfo", "bot_info.commands[].command", R::Text);
        row("userFullInfo", "bot_info.commands[].description", R::Text);
        // Chats.
        row("updateNewChat", "chat.id", R::Id);
        // The first text is a formattedText object and the second its plain string; stopping one
        // step earlier would be reading an object as text.
        row("updateNewChat", "chat.draft_message.content<draftMessageContentText>.text.text", R::Text);
        row("updateNewChat", "chat.type<chatTypeSupergroup>.is_channel", R::Bool);
        row("updateNewChat", "chat.type<chatTypeSupergroup>.supergroup_id", R::Id);
        row("updateNewChat", "chat.type<chatTypeBasicGroup>.basic_group_id", R::Id);
        row("updateNewChat", "chat.type<chatTypePrivate>", R::Object);
        row("updateNewChat", "chat.last_message.id", R::Id);
        row("updateNewChat", "chat.title", R::Text);
        // Text and not a number, as the order is a 64-bit value that TDLib writes as a string.
        // readCheckFindsDrift has the opposite read as a fault.
        row("updateNewChat", "chat.positions[].order", R::Text);
        row("updateNewChat", "chat.positions[].list<chatListMain>", R::Object);
        row("updateNewChat", "chat.positions[].list<chatListArchive>", R::Object);
        row("updateNewChat", "chat.permissions.can_send_basic_messages", R::Bool);
        row("updateNewChat", "chat.notification_settings.mute_for", R::Number);
        row("updateNewChat", "chat.unread_count", R::Number);
        row("updateChatReadInbox", "chat_id", R::Id);
        row("updateChatReadInbox", "unread_count", R::Number);
        row("updateChatPosition", "chat_id", R::Id);
        row("updateChatPosition", "position.order", R::Text);
        row("updateChatPosition", "position.list<chatListMain>", R::Object);
        row("updateChatPosition", "position.list<chatListArchive>", R::Object);
        row("updateChatTitle", "chat_id", R::Id);
        row("updateChatTitle", "title", R::Text);
        row("updateChatNotificationSettings", "chat_id", R::Id);
        row("updateChatNotificationSettings", "notification_settings.mute_for", R::Number);
        row("updateChatPermissions", "chat_id", R::Id);
        row("updateChatPermissions", "permissions.can_send_basic_messages", R::Bool);
        row("updateChatOnlineMemberCount", "chat_id", R::Id);
        row("updateChatOnlineMemberCount", "online_member_count", R::Number);
        row("updateChatDraftMessage", "chat_id", R::Id);
        row("updateChatDraftMessage", "draft_message.content<draftMessageContentText>.text.text", R::Text);
        row("chat", "id", R::Id);
        // Groups.
        row("updateSupergroup", "supergroup.id", R::Id);
        row("updateSupergroup", "supergroup.member_count", R::Number);
        row("updateSupergroup", "supergroup.status", R::Object);
        row("updateBasicGroup", "basic_group.id", R::Id);
        row("updateBasicGroup", "basic_group.member_count", R::Number);
        row("updateBasicGroup", "basic_group.status", R::Object);
        // is_member exists only in some kinds of member status, so each status is narrowed before
        // its fields are read. Statuses without a field of interest, such as left and banned, end
        // at the class.
        row("supergroup", "status<chatMemberStatusCreator>.is_member", R::Bool);
        row("supergroup", "status<chatMemberStatusAdministrator>.rights.can_post_messages", R::Bool);
        row("supergroup", "status<chatMemberStatusRestricted>.is_member", R::Bool);
        row("supergroup", "status<chatMemberStatusRestricted>.permissions.can_send_basic_messages", R::Bool);
        row("supergroup", "status<chatMemberStatusLeft>", R::Object);
        row("supergroup", "status<chatMemberStatusBanned>", R::Object);
        row("supergroupFullInfo", "member_count", R::Number);
        row("supergroupFullInfo", "bot_commands[].bot_user_id", R::Id);
        row("supergroupFullInfo", "bot_commands[].commands[].command", R::Text);
        // Read as an array as a whole: the row asks nothing about its elements.
        row("basicGroupFullInfo", "members", R::Array);
        row("basicGroupFullInfo", "bot_commands[].bot_user_id", R::Id);
        // Folders.
        row("updateChatFolders", "chat_folders[].id", R::Number);
        // Three steps to the string: the folder's name object, the formatted text in it, and the
        // plain text of that.
        row("updateChatFolders", "chat_folders[].name.text.text", R::Text);
        row("chatFolder", "name.text.text", R::Text);
        row("chatFolder", "pinned_chat_ids[]", R::Id);
        row("chatFolder", "included_chat_ids[]", R::Id);
        row("chatFolder", "excluded_chat_ids[]", R::Id);
        row("chatFolder", "include_contacts", R::Bool);
        // Contacts loading and management answers.
        row("messageSenders", "total_count", R::Number);
        // [] comes before the narrowing, because it is each element, and not the array, that is a
        // user or a chat.
        row("messageSenders", "senders[]<messageSenderUser>.user_id", R::Id);
        row("importedContacts", "user_ids[]", R::Id);
        row("messageProperties", "can_be_deleted_only_for_self", R::Bool);
        row("messageProperties", "can_be_deleted_for_all_users", R::Bool);
        // Messages.
        row("updateNewMessage", "message.chat_id", R::Id);
        row("message", "id", R::Id);
        row("message", "sender_id<messageSenderUser>.user_id", R::Id);
        row("message", "sender_id<messageSenderChat>.chat_id", R::Id);
        row("message", "is_outgoing", R::Bool);
        row("message", "date", R::Number);
        row("message", "edit_date", R::Number);
        // Read as an id although TDLib writes this one as a string and ids such as chat_id as
        // numbers, so this kind of read has to allow for both.
        row("message", "media_album_id", R::Id);
        row("message", "content", R::Object);
        row("messages", "messages[].id", R::Id);
        row("updateChatAction", "chat_id", R::Id);
        row("updateChatAction", "sender_id<messageSenderUser>.user_id", R::Id);
        row("updateChatAction", "action<chatActionTyping>", R::Object);
        row("updateMessageContent", "chat_id", R::Id);
        row("updateMessageContent", "message_id", R::Id);
        row("updateMessageContent", "new_content", R::Object);
        row("updateDeleteMessages", "chat_id", R::Id);
        row("updateDeleteMessages", "message_ids[]", R::Id);
        row("updateDeleteMessages", "is_permanent", R::Bool);
        row("updateDeleteMessages", "from_cache", R::Bool);
        row("updateMessageSendSucceeded", "message.chat_id", R::Id);
        row("updateMessageSendSucceeded", "message.id", R::Id);
        row("updateMessageSendSucceeded", "old_message_id", R::Id);
        row("updateMessageSendFailed", "message.chat_id", R::Id);
        // The code and message lie in an error object inside the update.
        row("updateMessageSendFailed", "error.code", R::Number);
        row("updateMessageSendFailed", "error.message", R::Text);
        row("updateChatLastMessage", "chat_id", R::Id);
        row("updateChatLastMessage", "last_message.id", R::Id);
        row("updateFile", "file.id", R::Number);
        row("updateFile", "file.local.is_downloading_completed", R::Bool);
        row("updateFile", "file.local.path", R::Text);
        // Message contents.
        row("messageText", "text.text", R::Text);
        row("messageText", "text.entities[].offset", R::Number);
        row("messageText", "text.entities[].length", R::Number);
        row("messageText", "text.entities[].type<textEntityTypePre>", R::Object);
        // Only this entity class has a language, while the plain textEntityTypePre above is merely
        // recognised.
        row("messageText", "text.entities[].type<textEntityTypePreCode>.language", R::Text);
        row("messageAnimatedEmoji", "emoji", R::Text);
        row("messageDice", "emoji", R::Text);
        row("messagePoll", "poll.question.text", R::Text);
        // Five contents share the same caption object, so one path serves them all.
        for (const char *captioned :
             {"messagePhoto", "messageVideo", "messageAnimation", "messageAudio", "messageDocument"})
            row(captioned, "caption.text", R::Text);
        row("messageDocument", "document.file_name", R::Text);
        // Contents of which this table needs only the class name: the row fails if TDLib has no
        // such class or it is not a message content.
        for (const char *kind : {"messageVoiceNote", "messageVideoNote", "messageLocation", "messageVenue",
                                 "messageContact", "messageCall", "messageContactRegistered",
                                 "messageScreenshotTaken", "messageChatAddMembers"})
            row("message", qPrintable(QStringLiteral("content<%1>").arg(QLatin1String(kind))), R::Object);
        row("messagePhoto", "photo.sizes[].width", R::Number);
        row("messagePhoto", "photo.sizes[].height", R::Number);
        // The inner photo is the file of one size, so its id is a file id, a plain number as in
        // updateFile.
        row("messagePhoto", "photo.sizes[].photo.id", R::Number);
        row("messagePhoto", "photo.sizes[].photo.local.path", R::Text);
        // TDLib writes bytes in JSON as a base64 string, so the picture data is read as text.
        row("messagePhoto", "photo.minithumbnail.data", R::Text);
        row("messageSticker", "sticker.emoji", R::Text);
        row("messageSticker", "sticker.width", R::Number);
        row("messageSticker", "sticker.height", R::Number);
        row("messageSticker", "sticker.format<stickerFormatWebp>", R::Object);
        // The outer sticker is the description with its size and emoji, the inner one its file.
        // The video and animation rows repeat this pattern.
        row("messageSticker", "sticker.sticker.id", R::Number);
        row("messageSticker", "sticker.thumbnail.file.id", R::Number);
        for (const char *format : {"thumbnailFormatJpeg", "thumbnailFormatPng", "thumbnailFormatWebp"})
            row("thumbnail", qPrintable(QStringLiteral("format<%1>").arg(QLatin1String(format))), R::Object);
        row("messageVideo", "video.width", R::Number);
        row("messageVideo", "video.height", R::Number);
        row("messageVideo", "video.thumbnail.file.id", R::Number);
        row("messageVideo", "video.video.id", R::Number);
        row("messageVideo", "video.minithumbnail.data", R::Text);
        row("messageAnimation", "animation.width", R::Number);
        row("messageAnimation", "animation.height", R::Number);
        row("messageAnimation", "animation.thumbnail.file.id", R::Number);
        row("messageAnimation", "animation.animation.id", R::Number);
        row("messageAnimation", "animation.minithumbnail.data", R::Text);
    }
    void fieldsTheCodeReads()
    {
        QFETCH(QString, root);
        QFETCH(QString, path);
        QFETCH(int, read);
        // The int becomes the kind of read again. An empty answer means the path exists and ends
        // in a value of that kind.
        const QString problem = schema.checkRead(root, path, TdSchema::Read(read));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // The path check finds a read that TDLib's objects do not support.
    void readCheckFindsDrift_data()
    {
        // The same three columns as for the reads that must pass, and the exact problem as a
        // fourth.
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("read");
        QTest::addColumn<QString>("problem");
        using R = TdSchema::Read;
        // The walk stops at the first field that is missing, so the remaining ".text.text" is not
        // mentioned and the path in the problem ends at the object that lacks the field.
        QTest::newRow("older draft field") << "updateChatDraftMessage" << "draft_message.input_message_text.text.text"
                                           << int(R::Text)
                                           << "updateChatDraftMessage.draft_message: draftMessage has no field input_message_text";
        QTest::newRow("order as number") << "chatPosition" << "order" << int(R::Number)
                                         << "chatPosition.order: a string, read as another kind";
        // Narrowing to a class that exists but can never stand in this field is reported, as such
        // a comparison in the code would never be true.
        QTest::newRow("class of another type") << "chat" << "type<chatListMain>" << int(R::Object)
                                               << "chat.type<chatListMain>: chatListMain is not a ChatType";
        // sender_id holds a user or a chat. Without narrowing the field must exist in both, and
        // messageSenderChat has none; the form that passes is
        // sender_id<messageSenderUser>.user_id.
        QTest::newRow("field of one class only") << "message" << "sender_id.user_id" << int(R::Id)
                                                 << "message.sender_id: messageSenderChat has no field user_id";
        // Going into elements is refused on a value that is not an array, before the kind of read
        // is looked at.
        QTest::newRow("not an array") << "chat" << "title[]" << int(R::Text) << "chat.title[]: a string, not an array";
    }
    void readCheckFindsDrift()
    {
        QFETCH(QString, root);
        QFETCH(QString, path);
        QFETCH(int, read);
        QFETCH(QString, problem);
        // Compared word for word, so a path that fails for a different reason than the one meant
        // does not pass.
        QCOMPARE(schema.checkRead(root, path, TdSchema::Read(read)), problem);
    }
};

// The .moc file included after this is needed because the class with Q_OBJECT is declared in a
// source file and not in a header.
QUILLOR_TEST_MAIN(TestTdSchema)
#include "tst_tdschema.moc"
