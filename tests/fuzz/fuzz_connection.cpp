// The connection's handling of what TDLib sends: every line of the input that is a JSON
// object goes into the client's dispatch as if TDLib had sent it, starting from an
// account signed in to the fake Telegram's rich world. Wrong types, missing fields,
// huge numbers, unknown types and deep nesting all come this way.
//
// While an input runs the fake answers nothing but "close" and "logOut". A line with "@extra" is the answer to
// a request the connection sent during this input: "@extra": n answers the n-th one
// (counted from 0, modulo their number). Requests still open at the end are answered
// with an error. A line with "@fuzz" calls what a window would call, with the strings
// of "args": {"@fuzz": "loadHistory", "args": ["1001"]} and so on, so that the answers
// to those requests can be fuzzed as well.
//
// The session is signed in again when an input signed it out, and every few hundred
// inputs, so that what inputs add to the model does not pile up.
//
// QUILLOR_FUZZ_WRITE_SEEDS=<folder> writes a seed corpus instead: every update of the
// rich world's sign-in, and each window call with the fake's answer to it.

#include "FuzzEnvironment.h"
#include "faketd/FakeChats.h"
#include "telegram/TdReceiver.h"
#include "telegram/WorldSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

#include <cstdlib>
#include <memory>

namespace {

constexpr int RunsPerSession = 300;
constexpr int ErrorRounds = 4;

struct Request
{
    int clientId = 0;
    qint64 extra = 0;
};

std::unique_ptr<WorldSession> session;
WorldSession *leftAtExit = nullptr;
QList<Request> pending;
int runs = 0;

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void endSession()
{
    if (!session)
        return;
    session->fake.setInterceptor(nullptr);
    session.reset();
    settle();
}

// libFuzzer's exit(): the receiving threads stop before the fake they read from is
// destroyed, and the session stays as it is, since ending a client would read the fake
// on this thread after its thread-local text is gone.
void stopAtExit()
{
    if (!session)
        return;
    for (TdReceiver *receiver : session->connection->findChildren<TdReceiver *>()) {
        receiver->running = false;
        receiver->wait();
    }
    leftAtExit = session.release();
}

void signIn()
{
    endSession();
    session = std::make_unique<WorldSession>(FakeChats::richWorld());
    if (!session->signIn() || !session->fake.waitUntilTaken()) {
        qCritical("fuzz_connection: the fake world's sign-in failed");
        std::abort();
    }
    settle();
    session->log.reset();
    // The fake still closes clients, so that a client's end never waits for TDLib.
    session->fake.setInterceptor([](int clientId, const QJsonObject &request) {
        const QString type = request.value(QLatin1String("@type")).toString();
        if (type == QLatin1String("close") || type == QLatin1String("logOut"))
            return false;
        pending.append(Request{clientId, request.value(QLatin1String("@extra")).toInteger()});
        return true;
    });
    runs = 0;
}

// The object as the current client's TDLib would hand it over.
void deliver(QJsonObject object)
{
    TdClient *client = session->probe->client();
    if (!client)
        return;
    object.insert(QStringLiteral("@client_id"), client->id());
    QMetaObject::invokeMethod(client, "dispatch", Qt::DirectConnection, Q_ARG(QByteArray, compact(object)));
    settle();
}

void answer(QJsonObject object)
{
    if (pending.isEmpty())
        return;
    const qint64 index = object.value(QLatin1String("@extra")).toInteger();
    const Request request = pending.takeAt(qsizetype(quint64(index) % quint64(pending.size())));
    TdClient *client = session->probe->client();
    if (!client || client->id() != request.clientId)
        return;
    object.insert(QStringLiteral("@extra"), request.extra);
    deliver(object);
}

// What a window asks of the connection, by slot name.
void call(TelegramConnection &c, const QJsonObject &line)
{
    const QString name = line.value(QLatin1String("@fuzz")).toString();
    const QJsonArray args = line.value(QLatin1String("args")).toArray();
    auto s = [&args](int i) { return args.at(i).toString(); };
    auto n = [&args](int i) { return qlonglong(args.at(i).toInteger()); };
    if (name == QLatin1String("loadHistory"))
        c.loadHistory(s(0));
    else if (name == QLatin1String("loadOlderHistory"))
        c.loadOlderHistory(s(0), n(1));
    else if (name == QLatin1String("requestDraft"))
        c.requestDraft(s(0));
    else if (name == QLatin1String("requestBio"))
        c.requestBio(s(0));
    else if (name == QLatin1String("requestGroupInfo"))
        c.requestGroupInfo(s(0));
    else if (name == QLatin1String("requestDeleteOptions"))
        c.requestDeleteOptions(s(0), n(1));
    else if (name == QLatin1String("deleteMessage"))
        c.deleteMessage(s(0), n(1), args.at(2).toBool());
    else if (name == QLatin1String("sendMessage"))
        c.sendMessage(s(0), s(1));
    else if (name == QLatin1String("saveDraft"))
        c.saveDraft(s(0), s(1));
    else if (name == QLatin1String("chatOpened"))
        c.chatOpened(s(0));
    else if (name == QLatin1String("chatClosed"))
        c.chatClosed(s(0));
    else if (name == QLatin1String("markRead"))
        c.markRead(s(0));
    else if (name == QLatin1String("sendTyping"))
        c.sendTyping(s(0), args.at(1).toBool());
    else if (name == QLatin1String("setName"))
        c.setName(s(0), s(1));
    else if (name == QLatin1String("importContact"))
        c.importContact(s(0), s(1), s(2));
    else if (name == QLatin1String("block"))
        c.block(s(0), s(1));
    else if (name == QLatin1String("unblock"))
        c.unblock(s(0), s(1));
    else if (name == QLatin1String("remUser"))
        c.remUser(s(0));
    else if (name == QLatin1String("deleteChat"))
        c.deleteChat(s(0));
    else if (name == QLatin1String("leaveChat"))
        c.leaveChat(s(0));
    else if (name == QLatin1String("downloadFile"))
        c.downloadFile(int(n(0)));
    else if (name == QLatin1String("setStatus"))
        c.setStatus(int(n(0)));
    else if (name == QLatin1String("setAway"))
        c.setAway(args.at(0).toBool());
    else if (name == QLatin1String("setShowArchived"))
        c.setShowArchived(args.at(0).toBool());
    settle();
}

// Answers what is still open with errors, a few rounds deep, and publishes the groups
// a change scheduled, so that nothing of this input is left for the next.
void finishInput()
{
    for (int round = 0; round < ErrorRounds && !pending.isEmpty(); ++round) {
        const QList<Request> open = std::exchange(pending, {});
        for (const Request &request : open) {
            TdClient *client = session->probe->client();
            if (!client || client->id() != request.clientId)
                continue;
            deliver(QJsonObject{{QStringLiteral("@type"), QStringLiteral("error")},
                                {QStringLiteral("code"), 400},
                                {QStringLiteral("message"), QStringLiteral("FUZZ_ERROR")},
                                {QStringLiteral("@extra"), request.extra}});
        }
    }
    pending.clear();
    if (QTimer *timer = session->connection->findChild<QTimer *>(); timer && timer->isActive()) {
        timer->stop();
        session->probe->publishGroups();
    }
    session->prompter.reset();
    settle();
}

void writeSeed(const QString &folder, const QString &name, const QList<QJsonObject> &lines)
{
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    for (const QJsonObject &line : lines)
        file.write(compact(line) + '\n');
}

// The seed corpus: the sign-in's updates one per file, and per window call the call
// followed by the fake's answers (the first one numbered 0).
void writeSeeds(const QString &folder)
{
    QDir().mkpath(folder);
    auto world = std::make_unique<WorldSession>(FakeChats::richWorld());
    world->fake.setRecording(true);
    if (!world->signIn() || !world->fake.waitUntilTaken())
        std::abort();
    settle();
    QHash<QString, int> perType;
    for (QJsonObject object : world->fake.emitted()) {
        object.remove(QStringLiteral("@client_id"));
        const QString type = object.value(QLatin1String("@type")).toString();
        if (object.contains(QLatin1String("@extra")) || !type.startsWith(QLatin1String("update"))
            || type == QLatin1String("updateAuthorizationState") || perType[type]++ >= 3)
            continue;
        writeSeed(folder, QStringLiteral("%1-%2").arg(type).arg(perType[type]), {object});
    }

    const QList<QJsonObject> calls{
        {{"@fuzz", "loadHistory"}, {"args", QJsonArray{"1001"}}},
        {{"@fuzz", "loadOlderHistory"}, {"args", QJsonArray{"1001", 3}}},
        {{"@fuzz", "requestBio"}, {"args", QJsonArray{"1001"}}},
        {{"@fuzz", "requestGroupInfo"}, {"args", QJsonArray{"-1003"}}},
        {{"@fuzz", "requestDraft"}, {"args", QJsonArray{"1001"}}},
        {{"@fuzz", "requestDeleteOptions"}, {"args", QJsonArray{"1001", 1}}},
        {{"@fuzz", "sendMessage"}, {"args", QJsonArray{"1001", "hello :-)\n```cpp\nint x;\n```"}}},
        {{"@fuzz", "importContact"}, {"args", QJsonArray{"+1 555 0199", "Nina", "New"}}},
        {{"@fuzz", "setName"}, {"args", QJsonArray{"Ana", "Bell"}}},
        {{"@fuzz", "downloadFile"}, {"args", QJsonArray{1}}},
        {{"@fuzz", "block"}, {"args", QJsonArray{"1002", "Bob"}}},
    };
    for (const QJsonObject &line : calls) {
        const qsizetype before = world->fake.requests().size();
        const qsizetype emittedBefore = world->fake.emitted().size();
        call(*world->connection, line);
        world->fake.waitUntilTaken();
        settle();
        // The extras of this call's requests, in order, give each answer its number.
        QHash<qint64, int> numbers;
        const QList<QJsonObject> requests = world->fake.requests();
        for (qsizetype i = before; i < requests.size(); ++i)
            numbers.insert(requests.at(i).value(QLatin1String("@extra")).toInteger(), int(numbers.size()));
        QList<QJsonObject> lines{line};
        for (QJsonObject object : world->fake.emitted().mid(emittedBefore)) {
            object.remove(QStringLiteral("@client_id"));
            if (object.contains(QLatin1String("@extra")))
                object.insert(QStringLiteral("@extra"), numbers.value(object.value(QLatin1String("@extra")).toInteger()));
            lines.append(object);
        }
        writeSeed(folder, QStringLiteral("call-%1").arg(line.value(QLatin1String("@fuzz")).toString()), lines);
    }
    world.reset();
}

}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzEnvironment::start();
    if (const QString folder = qEnvironmentVariable("QUILLOR_FUZZ_WRITE_SEEDS"); !folder.isEmpty()) {
        writeSeeds(folder);
        std::exit(0);
    }
    signIn();
    FuzzEnvironment::atEnd(endSession);
    std::atexit(stopAtExit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (runs++ >= RunsPerSession || !session->probe->signedIn() || !session->probe->client())
        signIn();
    const QList<QByteArray> lines = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size))
                                        .split('\n');
    for (const QByteArray &line : lines) {
        const QJsonDocument document = QJsonDocument::fromJson(line);
        if (!document.isObject())
            continue;
        const QJsonObject object = document.object();
        if (object.contains(QLatin1String("@fuzz")))
            call(*session->connection, object);
        else if (object.contains(QLatin1String("@extra")))
            answer(object);
        else
            deliver(object);
        if (!session->probe->client())
            break;
    }
    finishInput();
    return 0;
}
