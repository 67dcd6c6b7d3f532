/*
 * Simulates TDLib in memory for tests: send runs a handler for the request at once, and what the
 * handler produces goes as JSON text into one queue, from which receive takes it. A FakeRequest
 * carries each request through its handler, while the scripting methods can fail, hold, replace or
 * add answers. Clients, world, queue and logs share one recursive mutex, so handlers may call back
 * into the fake from the same thread. The sign-in handlers move a client from state to state, and
 * a marker file in its database folder lets a later client start signed in.
 */
#include "FakeTelegram.h"

#include "FakeChats.h"
#include "FakeQr.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <chrono>

namespace {

QJsonObject typed(const char *type)
{
    return QJsonObject{{QStringLiteral("@type"), QLatin1String(type)}};
}

QJsonObject parse(const char *text)
{
    // Null, malformed or non-object text becomes an empty object. Its type is then the empty
    // string, so such a request takes the normal path and is answered as an unknown one.
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text ? text : ""));
    return document.isObject() ? document.object() : QJsonObject();
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Lets queued events run while a test waits for the code under test.
void spin()
{
    // Processing stops when no event is left or after about 5 ms, so the waiting loops get back to
    // their deadline check often. Without an application object there are no events to run.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}

FakeTelegram &FakeTelegram::instance()
{
    // The first call constructs the fake, and the constructor runs reset. Nothing reached from
    // reset may call instance(), because entering this initialisation again on the same thread is
    // undefined behaviour.
    static FakeTelegram fake;
    return fake;
}

FakeTelegram::FakeTelegram()
{
    reset();
}

// Gives a test a fresh fake, with the world read from the environment again and custom handlers
// gone. Two counters are kept on purpose: nextClientId, so that an id from an earlier test is not
// given out again, and receiversInside, because a thread may still be waiting in receive and will
// lower it on its way out.
void FakeTelegram::reset()
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    queue.clear();
    clients.clear();
    sent.clear();
    waitCursor.clear();
    callLog.clear();
    parked.clear();
    holding.clear();
    failures.clear();
    closesOnRequest = true;
    receiveWaitLimit = 0;
    overlaps = 0;
    recording = false;
    interceptor = nullptr;
    emittedObjects.clear();
    currentWorld = FakeWorld::fromEnvironment();
    installDefaultHandlers();
}

// The function runs inside send with the mutex held. It may call the fake from that thread, but
// must not wait for another thread that needs the fake.
void FakeTelegram::setInterceptor(Interceptor function)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    interceptor = std::move(function);
}

// Replaces the world without sending any update, so clients that are already signed in learn of
// the change only from later answers.
void FakeTelegram::setWorld(const FakeWorld &world)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    currentWorld = world;
}

// Returns a copy. Changing it leaves the fake as it was until it is passed to setWorld; handlers
// reach the live world through FakeRequest::world.
FakeWorld FakeTelegram::world() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    return currentWorld;
}

// ---------------------------------------------------------------------------------------
// The four functions

int FakeTelegram::createClientId()
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    const int id = nextClientId++;
    clients.insert(id, Client());
    callLog.append(QStringLiteral("create %1").arg(id));
    return id;
}

void FakeTelegram::send(int clientId, const char *text)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    const QJsonObject request = parse(text);
    // An intercepted request ends here: it is not logged, recorded or answered, and it does not
    // start the client.
    if (interceptor && interceptor(clientId, request))
        return;
    const QString type = request.value(QLatin1String("@type")).toString();
    callLog.append(QStringLiteral("send %1 %2").arg(clientId).arg(type));
    QJsonObject record = request;
    record.insert(QStringLiteral("@client_id"), clientId);
    sent.append(record);

    // The state is set before the request is handled, so a first request of setTdlibParameters is
    // already accepted. The client still receives the state update ahead of that request's answer.
    Client &client = clients[clientId];
    if (client.state.isEmpty()) {
        // The first request starts the client, as in TDLib.
        client.state = QStringLiteral("authorizationStateWaitTdlibParameters");
        enqueue(clientId, QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateAuthorizationState")},
                                      {QStringLiteral("authorization_state"),
                                       typed("authorizationStateWaitTdlibParameters")}});
    }
    handle(clientId, request);
}

const char *FakeTelegram::receive(double timeout)
{
    // The returned pointer refers to this per-thread buffer, so the text stays valid until the
    // same thread calls receive again.
    thread_local std::string text;
    std::unique_lock<std::recursive_mutex> lock(mutex);
    // Counts callers that enter while another is still inside, which overlappingReceives reports.
    // The wait below releases the mutex, and that is what lets a second caller get this far.
    if (++receiversInside > 1)
        ++overlaps;
    // The timeout is in seconds: 0.5 gives 500 ms, and a receiveWaitLimit of 50 cuts that to 50
    // ms. A limit of 0 leaves the timeout alone.
    auto wait = std::chrono::milliseconds(static_cast<qint64>(timeout * 1000));
    if (receiveWaitLimit > 0 && wait > std::chrono::milliseconds(receiveWaitLimit))
        wait = std::chrono::milliseconds(receiveWaitLimit);
    // The wait gives up a single level of the recursive mutex, so receive must not be called by a
    // thread that already holds it: no other thread could then add to the queue.
    const bool got = wakeUp.wait_for(lock, wait, [this] { return !queue.empty(); });
    --receiversInside;
    if (!got)
        return nullptr;
    text = std::move(queue.front());
    queue.pop_front();
    return text.c_str();
}

// Answers on the spot, past the queue, as client 0. It uses the same handler table as send, but
// neither scripted failures nor holds apply, and only the first object produced is returned;
// further ones are dropped. The pointer is valid until this thread's next execute.
const char *FakeTelegram::execute(const char *text)
{
    thread_local std::string answer;
    std::lock_guard<std::recursive_mutex> lock(mutex);
    const QJsonObject request = parse(text);
    const QString type = request.value(QLatin1String("@type")).toString();
    callLog.append(QStringLiteral("execute %1").arg(type));
    QJsonObject record = request;
    record.insert(QStringLiteral("@client_id"), 0);
    sent.append(record);
    FakeRequest context(*this, 0, request);
    const Handler handler = handlers.value(type);
    if (handler)
        handler(context);
    else
        context.error(400, QStringLiteral("The method is not allowed to be executed synchronously"));
    if (context.produced.isEmpty())
        return nullptr;
    remember(context.produced.first());
    answer = compact(context.produced.first()).toStdString();
    return answer.c_str();
}

// ---------------------------------------------------------------------------------------
// Routing

void FakeTelegram::handle(int clientId, const QJsonObject &request)
{
    const QString type = request.value(QLatin1String("@type")).toString();
    FakeRequest context(*this, clientId, request);
    // A scripted failure is used up first, even for a closed client, and the handler does not run,
    // so neither the state nor the world changes. After two failures are scripted for getMe, the
    // third getMe reaches its handler again.
    QList<QPair<int, QString>> &failing = failures[type];
    if (!failing.isEmpty()) {
        const QPair<int, QString> failure = failing.takeFirst();
        context.error(failure.first, failure.second);
    } else if (clients.value(clientId).state == QLatin1String("authorizationStateClosed")) {
        context.error(500, QStringLiteral("Request aborted"));
    } else if (const Handler handler = handlers.value(type)) {
        handler(context);
    } else {
        context.error(400, QStringLiteral("Unknown request %1").arg(type));
    }
    // TDLib answers every request.
    if (!context.answered)
        context.ok();
    deliver(clientId, type, context.produced);
}

void FakeTelegram::deliver(int clientId, const QString &type, const QList<QJsonObject> &objects)
{
    for (QJsonObject object : objects) {
        // Holding a type keeps back everything its handler produced, updates as well as the
        // answer, in order. The handler has already run, so its effects on the world and on the
        // client's state are in place before release.
        if (holding.value(type)) {
            object.insert(QStringLiteral("@client_id"), clientId);
            remember(object);
            parked[type].append(qMakePair(clientId, compact(object)));
        } else {
            enqueue(clientId, object);
        }
    }
}

// The caller must hold the mutex. The client id is added here, which is why handlers need not set
// it themselves.
void FakeTelegram::enqueue(int clientId, QJsonObject object)
{
    object.insert(QStringLiteral("@client_id"), clientId);
    remember(object);
    queue.push_back(compact(object).toStdString());
    wakeUp.notify_all();
}

void FakeTelegram::remember(const QJsonObject &object)
{
    // Objects are recorded when they are produced, not when they are received, so held ones show
    // up before their release and are not recorded a second time by it.
    if (recording)
        emittedObjects.append(object);
}

// ---------------------------------------------------------------------------------------
// Scripting

void FakeTelegram::setHandler(const QString &type, Handler handler)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    if (handler) {
        handlers.insert(type, std::move(handler));
    } else {
        // Restore the default handler of that type only.
        const QHash<QString, Handler> custom = handlers;
        // Rebuilding clears the whole table, so the other entries are put back from the copy. A
        // type that has no default ends up without a handler and is answered with error 400.
        installDefaultHandlers();
        for (auto it = custom.cbegin(); it != custom.cend(); ++it) {
            if (it.key() != type)
                handlers.insert(it.key(), it.value());
        }
    }
}

void FakeTelegram::push(int clientId, QJsonObject object)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    enqueue(clientId, std::move(object));
}

// Queues the bytes as they are, with no client id and no entry in the recording, so a test can
// also feed the receiver text that is not valid JSON.
void FakeTelegram::pushRaw(const QByteArray &text)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    queue.push_back(text.toStdString());
    wakeUp.notify_all();
}

void FakeTelegram::setAuthorizationState(int clientId, const QJsonObject &state)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    // Unlike a state change made by a handler, this update goes straight to the queue and is not
    // affected by hold.
    clients[clientId].state = state.value(QLatin1String("@type")).toString();
    enqueue(clientId, QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateAuthorizationState")},
                                  {QStringLiteral("authorization_state"), state}});
}

QString FakeTelegram::authorizationState(int clientId) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    return clients.value(clientId).state;
}

void FakeTelegram::confirmQrCode(int clientId)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    // The client sent no such request; the context exists so that becomeReady can be shared with
    // the other sign-in paths. Its products are queued directly below, without the "ok" that
    // handle would add.
    FakeRequest context(*this, clientId, typed("confirmQrCode"));
    if (!currentWorld.password.isEmpty()) {
        QJsonObject state = typed("authorizationStateWaitPassword");
        state.insert(QStringLiteral("password_hint"), currentWorld.passwordHint);
        context.setAuthorizationState(state);
    } else {
        becomeReady(context);
    }
    for (const QJsonObject &object : qAsConst(context.produced))
        enqueue(clientId, object);
}

void FakeTelegram::endSession(int clientId)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    const QString directory = clients.value(clientId).databaseDirectory;
    // Without the marker, the next client that opens this folder has to sign in again.
    if (!directory.isEmpty())
        QFile::remove(markerPath(directory));
    setAuthorizationState(clientId, typed("authorizationStateLoggingOut"));
    setAuthorizationState(clientId, typed("authorizationStateClosed"));
}

// Returns the next request of the type that no earlier call has returned, including one sent
// before the call. With matches at positions 3 and 7, the first call returns 3 and moves the
// cursor to 4, the second returns 7, and a third waits and gives an empty object on timeout.
QJsonObject FakeTelegram::waitForRequest(const QString &type, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        {
            std::lock_guard<std::recursive_mutex> lock(mutex);
            int &cursor = waitCursor[type];
            for (int i = cursor; i < sent.size(); ++i) {
                if (sent.at(i).value(QLatin1String("@type")).toString() == type) {
                    cursor = i + 1;
                    return sent.at(i);
                }
            }
            cursor = sent.size();
        }
        if (clock.elapsed() > timeoutMs)
            return QJsonObject();
        spin();
    }
}

QList<QJsonObject> FakeTelegram::requests(const QString &type) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    if (type.isEmpty())
        return sent;
    QList<QJsonObject> result;
    for (const QJsonObject &request : sent) {
        if (request.value(QLatin1String("@type")).toString() == type)
            result.append(request);
    }
    return result;
}

QStringList FakeTelegram::calls() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    return callLog;
}

// Applies to requests handled from now on; what is already in the queue stays there.
void FakeTelegram::hold(const QString &type)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    holding.insert(type, true);
}

void FakeTelegram::release(const QString &type)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    // Held objects join the back of the queue in the order they were produced, behind whatever was
    // queued meanwhile. Releasing a type that holds nothing has no effect.
    holding.remove(type);
    for (const auto &item : parked.take(type))
        queue.push_back(item.second.toStdString());
    wakeUp.notify_all();
}

void FakeTelegram::fail(const QString &type, int code, const QString &message, int times)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    // Failures of one type queue up, so calls with different codes are used in the order they were
    // made. A count of 0 adds none.
    for (int i = 0; i < times; ++i)
        failures[type].append(qMakePair(code, message));
}

// With false, close and logOut stop at the closing state, and a test can send the closed state
// itself through setAuthorizationState.
void FakeTelegram::setClosesOnRequest(bool closes)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    closesOnRequest = closes;
}

void FakeTelegram::setReceiveWaitLimit(int milliseconds)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    receiveWaitLimit = milliseconds;
}

void FakeTelegram::setRecording(bool on)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    recording = on;
}

QList<QJsonObject> FakeTelegram::emitted() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    return emittedObjects;
}

int FakeTelegram::lastClientId() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    // Ids are not restarted by reset, so this can name a client created before it.
    return nextClientId - 1;
}

int FakeTelegram::queued() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    return static_cast<int>(queue.size());
}

// An empty queue shows only that receive has taken the texts, not that the program has acted on
// them; waitUntilHandedOn waits for the stronger sign.
bool FakeTelegram::waitUntilTaken(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (queued() > 0) {
        if (clock.elapsed() > timeoutMs)
            return false;
        spin();
    }
    return true;
}

bool FakeTelegram::waitUntilHandedOn(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        {
            std::lock_guard<std::recursive_mutex> lock(mutex);
            // Without an open client nobody receives: what was taken went to a
            // client's own closing, which hands nothing on.
            const bool open = std::any_of(clients.cbegin(), clients.cend(), [](const Client &client) {
                return client.state != QLatin1String("authorizationStateClosed");
            });
            // A receiver back inside receive while the queue is empty has finished passing on what
            // it took before. Both facts are read under one lock, so no text can slip in between
            // the two checks.
            if (queue.empty() && (receiversInside > 0 || !open))
                return true;
        }
        if (clock.elapsed() > timeoutMs)
            return false;
        spin();
    }
}

int FakeTelegram::overlappingReceives() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    return overlaps;
}

// ---------------------------------------------------------------------------------------
// The world's default behaviour, one handler per request type

QString FakeTelegram::markerPath(const QString &databaseDirectory)
{
    return databaseDirectory + QStringLiteral("/fake-telegram-session");
}

// Ends every way of signing in. The ready state is produced first, then the account's own user,
// the other users and what FakeChats announces. The database folder must already be set on the
// client, or no marker is written and the session is not remembered.
void FakeTelegram::becomeReady(FakeRequest &request)
{
    request.setAuthorizationState(typed("authorizationStateReady"));
    const QString directory = request.databaseDirectory();
    if (!directory.isEmpty() && QDir().mkpath(directory)) {
        QFile marker(markerPath(directory));
        // Only the existence of this file is tested later, by setTdlibParameters; its content is
        // not read back there.
        if (marker.open(QIODevice::WriteOnly))
            marker.write(FakeWorld::digitsOf(currentWorld.phoneNumber).toUtf8());
    }
    const QJsonObject me = currentWorld.me();
    request.update(QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateUser")}, {QStringLiteral("user"), me}});
    for (auto it = currentWorld.users.cbegin(); it != currentWorld.users.cend(); ++it) {
        // The account's own user went out just above, so it is skipped here to avoid sending it
        // twice.
        if (it.key() != currentWorld.myId)
            request.update(QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateUser")},
                                       {QStringLiteral("user"), it.value()}});
    }
    FakeChats::announce(request);
}

void FakeTelegram::close(FakeRequest &request, bool logOut)
{
    // The answer comes before the state updates, so the caller gets it ahead of the closed state.
    // A plain close leaves the marker in place, and the next client on that folder is signed in at
    // once.
    request.ok();
    if (logOut) {
        request.setAuthorizationState(typed("authorizationStateLoggingOut"));
        const QString directory = request.databaseDirectory();
        if (!directory.isEmpty())
            QFile::remove(markerPath(directory));
    }
    request.setAuthorizationState(typed("authorizationStateClosing"));
    if (closesOnRequest)
        request.setAuthorizationState(typed("authorizationStateClosed"));
}

void FakeTelegram::installDefaultHandlers()
{
    handlers.clear();
    // Sends the error itself when the state does not match, so a handler just returns on false.
    // The handlers keep a copy of this lambda, since the local one is gone when they run.
    auto inState = [](FakeRequest &request, const char *state) {
        if (request.authorizationState() == QLatin1String(state))
            return true;
        request.error(400, QStringLiteral("Call to %1 unexpected").arg(request.type()));
        return false;
    };

    handlers.insert(QStringLiteral("setLogVerbosityLevel"), [](FakeRequest &request) { request.ok(); });
    handlers.insert(QStringLiteral("setOption"), [](FakeRequest &request) { request.ok(); });
    handlers.insert(QStringLiteral("getOption"), [](FakeRequest &request) {
        if (request.value(QStringLiteral("name")).toString() == QLatin1String("version"))
            request.reply(QJsonObject{{QStringLiteral("@type"), QStringLiteral("optionValueString")},
                                      {QStringLiteral("value"), QStringLiteral("1.8.67")}});
        else
            request.reply(typed("optionValueEmpty"));
    });

    handlers.insert(QStringLiteral("setTdlibParameters"), [this, inState](FakeRequest &request) {
        if (!inState(request, "authorizationStateWaitTdlibParameters"))
            return;
        // An api_id sent as a JSON string reads as 0 and is refused. The state stays the same
        // after a refusal, so the client can send corrected parameters.
        if (request.value(QStringLiteral("api_id")).toInteger() <= 0
            || request.value(QStringLiteral("api_hash")).toString().isEmpty()) {
            request.error(400, QStringLiteral("Valid api_id must be provided. Can be obtained at https://my.telegram.org"));
            return;
        }
        const QString directory = request.value(QStringLiteral("database_directory")).toString();
        // Stored before becomeReady, which reads the folder back to write the marker.
        request.setDatabaseDirectory(directory);
        request.ok();
        if (!directory.isEmpty() && QFile::exists(markerPath(directory)))
            becomeReady(request);
        else
            request.setAuthorizationState(typed("authorizationStateWaitPhoneNumber"));
    });

    handlers.insert(QStringLiteral("setAuthenticationPhoneNumber"), [inState](FakeRequest &request) {
        if (!inState(request, "authorizationStateWaitPhoneNumber"))
            return;
        const QString phone = request.value(QStringLiteral("phone_number")).toString();
        if (FakeWorld::digitsOf(phone).isEmpty()) {
            request.error(400, QStringLiteral("PHONE_NUMBER_INVALID"));
            return;
        }
        request.ok();
        if (!request.world().isAccount(phone)) {
            request.setAuthorizationState(typed("authorizationStateWaitRegistration"));
            return;
        }
        // The world's code type becomes the "@type" of the code description and the length comes
        // from the code itself: a code of "12345" gives 5.
        QJsonObject type = typed(request.world().codeType.toUtf8().constData());
        type.insert(QStringLiteral("length"), request.world().code.size());
        QJsonObject state = typed("authorizationStateWaitCode");
        state.insert(QStringLiteral("code_info"),
                     QJsonObject{{QStringLiteral("@type"), QStringLiteral("authenticationCodeInfo")},
                                 {QStringLiteral("phone_number"), phone},
                                 {QStringLiteral("type"), type},
                                 {QStringLiteral("timeout"), 0}});
        request.setAuthorizationState(state);
    });

    handlers.insert(QStringLiteral("checkAuthenticationCode"), [this, inState](FakeRequest &request) {
        if (!inState(request, "authorizationStateWaitCode"))
            return;
        // A wrong or absent code leaves the state alone, so the client can try again; the password
        // check below works the same way.
        if (request.value(QStringLiteral("code")).toString() != request.world().code) {
            request.error(400, QStringLiteral("PHONE_CODE_INVALID"));
            return;
        }
        request.ok();
        if (!request.world().password.isEmpty()) {
            QJsonObject state = typed("authorizationStateWaitPassword");
            state.insert(QStringLiteral("password_hint"), request.world().passwordHint);
            state.insert(QStringLiteral("has_recovery_email_address"), false);
            request.setAuthorizationState(state);
        } else {
            becomeReady(request);
        }
    });

    handlers.insert(QStringLiteral("checkAuthenticationPassword"), [this, inState](FakeRequest &request) {
        if (!inState(request, "authorizationStateWaitPassword"))
            return;
        if (request.value(QStringLiteral("password")).toString() != request.world().password) {
            request.error(400, QStringLiteral("PASSWORD_HASH_INVALID"));
            return;
        }
        request.ok();
        becomeReady(request);
    });

    FakeQr::installHandlers(handlers);

    handlers.insert(QStringLiteral("close"), [this](FakeRequest &request) { close(request, false); });
    handlers.insert(QStringLiteral("logOut"), [this](FakeRequest &request) { close(request, true); });

    handlers.insert(QStringLiteral("getMe"), [](FakeRequest &request) { request.reply(request.world().me()); });
    handlers.insert(QStringLiteral("getUser"), [](FakeRequest &request) {
        const qint64 id = request.value(QStringLiteral("user_id")).toInteger();
        if (request.world().users.contains(id))
            request.reply(request.world().users.value(id));
        else
            request.error(404, QStringLiteral("User not found"));
    });
    handlers.insert(QStringLiteral("getContacts"), [](FakeRequest &request) {
        QJsonArray ids;
        for (const qint64 id : qAsConst(request.world().contacts))
            ids.append(id);
        request.reply(QJsonObject{{QStringLiteral("@type"), QStringLiteral("users")},
                                  {QStringLiteral("total_count"), ids.size()},
                                  {QStringLiteral("user_ids"), ids}});
    });
    // Inserting a type that is already in the table replaces its handler, so the order of these
    // calls decides which one stays if two sets share a type.
    FakeChats::installHandlers(handlers);

    FakeMessages::installHandlers(handlers);
    FakeManagement::installHandlers(handlers);
}
