#pragma once

#include "FakeRequest.h"
#include "FakeWorld.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

// A small in-memory Telegram behind TDLib's four JSON functions, for tests and for
// running the program without a network (libfaketdjson.so, named by QUILLOR_TDJSON).
//
// It answers like TDLib: every object carries "@client_id", an answer copies the
// request's "@extra", errors are {"@type":"error","code":…,"message":…}. Each request
// "@type" has a handler in a table; tests replace handlers, fail requests, hold answers
// and push updates. The authorization states run from wait-parameters to ready for the
// world's account; "close" and "logOut" reach the closed state at once unless a test
// says otherwise. An account that reached ready leaves a marker in its database folder,
// so a later client on that folder is ready at once, as with TDLib; "logOut" removes it.
//
// Thread-safe: td_receive blocks up to its time-out on any thread, its text stays valid
// until that thread's next call; the scripting calls belong to the test's GUI thread.
class FakeTelegram
{
public:
    using Handler = std::function<void(FakeRequest &)>;

    static FakeTelegram &instance();

    // The four TDLib functions.
    int createClientId();
    void send(int clientId, const char *request);
    const char *receive(double timeout);
    const char *execute(const char *request);

    // Back to the start: nothing queued or recorded, the default handlers, no held or
    // failing requests, closing at once, the world of QUILLOR_FAKE_WORLD or the default
    // one. Client ids keep counting up.
    void reset();
    void setWorld(const FakeWorld &world);
    FakeWorld world() const;

    // Replaces the handler of a request type; an empty handler restores the default.
    void setHandler(const QString &type, Handler handler);
    // Queues an object for a client (its "@client_id" is set to clientId).
    void push(int clientId, QJsonObject object);
    // Queues a text exactly as given.
    void pushRaw(const QByteArray &text);
    // Moves a client to an authorization state and queues the update.
    void setAuthorizationState(int clientId, const QJsonObject &state);
    QString authorizationState(int clientId) const;
    // The other device confirmed a QR-code sign-in: the password or ready state follows.
    void confirmQrCode(int clientId);
    // The server ended the session (signed out from another device, or the account was
    // deleted): the client passes through logging out to closed without having asked,
    // and its database no longer holds a session.
    void endSession(int clientId);

    // The next request of the type not returned before, spinning the Qt event loop
    // while it waits; an empty object after timeoutMs.
    QJsonObject waitForRequest(const QString &type, int timeoutMs = 5000);
    // Every request, in order, each with the sender's "@client_id" added (0 for those
    // of td_execute); only those of one type when type is given.
    QList<QJsonObject> requests(const QString &type = QString()) const;
    // A log of the calls: "execute <type>", "create <id>", "send <id> <type>".
    QStringList calls() const;

    // Answers (and the updates they bring) of requests of the type wait until release.
    void hold(const QString &type);
    void release(const QString &type);
    // The next `times` requests of the type get this error instead of their handler.
    void fail(const QString &type, int code, const QString &message, int times = 1);
    // false: "close" and "logOut" are answered but the client never reaches closed.
    void setClosesOnRequest(bool closes);
    // A td_receive returns empty after at most this many milliseconds even when its
    // time-out is longer (0: the caller's time-out); keeps tests of joins short.
    void setReceiveWaitLimit(int milliseconds);

    // While set, every request goes first to this function; one it takes (returns true
    // for) is neither answered nor recorded, for a harness that answers requests itself.
    // reset() clears it.
    using Interceptor = std::function<bool(int clientId, const QJsonObject &request)>;
    void setInterceptor(Interceptor interceptor);

    // Keeps a copy of every object queued for a client from now on (answers, updates and
    // authorization states, each with its "@client_id"); reset() empties it and stops.
    void setRecording(bool on);
    QList<QJsonObject> emitted() const;

    int lastClientId() const;
    // Objects queued and not yet taken by td_receive.
    int queued() const;
    // Spins the Qt event loop until td_receive took every queued object.
    bool waitUntilTaken(int timeoutMs = 5000);
    // Spins the Qt event loop until td_receive took every queued object and a receiver
    // waits in td_receive again (or no client is open): whoever took them has handed
    // them on, so the queued events that carry them are posted and the next
    // processEvents delivers them.
    bool waitUntilHandedOn(int timeoutMs = 5000);
    // How often td_receive was entered while another call was still inside it.
    int overlappingReceives() const;

private:
    friend class FakeRequest;

    struct Client
    {
        QString state;             // "@type" of the authorization state; empty before start
        QString databaseDirectory; // from setTdlibParameters
    };

    FakeTelegram();
    void installDefaultHandlers();
    void handle(int clientId, const QJsonObject &request);
    void deliver(int clientId, const QString &type, const QList<QJsonObject> &objects);
    void enqueue(int clientId, QJsonObject object);
    void remember(const QJsonObject &object);
    void becomeReady(FakeRequest &request);
    void close(FakeRequest &request, bool logOut);
    static QString markerPath(const QString &databaseDirectory);

    mutable std::recursive_mutex mutex;
    std::condition_variable_any wakeUp;
    std::deque<std::string> queue;
    QHash<QString, Handler> handlers;
    QHash<int, Client> clients;
    FakeWorld currentWorld;
    QList<QJsonObject> sent;
    QHash<QString, int> waitCursor;
    QStringList callLog;
    QHash<QString, QList<QPair<int, QByteArray>>> parked; // held answers per request type
    QHash<QString, bool> holding;
    QHash<QString, QList<QPair<int, QString>>> failures;
    bool closesOnRequest = true;
    int receiveWaitLimit = 0;
    bool recording = false;
    Interceptor interceptor;
    QList<QJsonObject> emittedObjects;
    int nextClientId = 1;
    int receiversInside = 0;
    int overlaps = 0;
};
