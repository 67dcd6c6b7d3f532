#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QObject>

#include <functional>

class TdReceiver;

// True when the object's "@type" is "error".
bool isTdError(const QJsonObject &object);
// True for an updateAuthorizationState whose state is authorizationStateClosed.
bool isAuthorizationClosed(const QJsonObject &object);

// One TDLib client driven through the JSON interface. Requests are numbered through
// "@extra"; an answer goes to the completion callback stored under its number, every
// other object of this client is emitted as an update. Lives on the GUI thread.
class TdClient : public QObject
{
    Q_OBJECT
public:
    using Callback = std::function<void(const QJsonObject &)>;

    // TDLib must be loadable (TdLibrary::load), as the connection makes sure.
    explicit TdClient(QObject *parent = nullptr);
    // Stops receiving and, unless the client already closed, sends "logOut" or "close"
    // and waits at most about five seconds for the closed state. Pending callbacks are
    // dropped uncalled.
    ~TdClient() override;

    // Sends one request. The callback, when given, runs once on the GUI thread with the
    // answer (possibly an error object), unless the client is abandoned or destroyed first.
    void send(QJsonObject request, Callback callback = {});
    // Synchronous request that needs no client; an empty object when TDLib gives nothing
    // or cannot be loaded.
    static QJsonObject execute(const QJsonObject &request);

    // Gives the client up: every pending callback is dropped uncalled and no further
    // update is emitted. Only the closed state is still tracked for the destructor.
    void abandon();
    // Does the destructor's work now: stops receiving, closes or logs out TDLib's
    // client and drops the callbacks. Afterwards the object only waits to be deleted;
    // for a client whose dispatch is on the call stack, which must not be deleted there.
    void shutDown();
    bool isDispatching() const { return dispatching > 0; }
    bool isAbandoned() const { return abandoned; }
    bool isClosed() const { return closed; }
    int id() const { return clientId; }

Q_SIGNALS:
    void update(QJsonObject update);

protected:
    // A deferred deletion that comes while an answer or update of this client is being
    // handed out (a nested event loop in a callback) waits until that has returned.
    bool event(QEvent *event) override;

private Q_SLOTS:
    void dispatch(QByteArray json);

private:
    void handle(const QJsonObject &object);

    int clientId = 0;
    qint64 nextExtra = 1;
    bool closed = false;

public:
    // Set by the owner just before deleting an open client: "logOut" instead of "close".
    bool logOutOnDestroy = false;

private:
    QHash<qint64, Callback> callbacks;
    TdReceiver *receiver = nullptr;
    bool abandoned = false;
    bool shutDownDone = false;
    int dispatching = 0;
    bool deleteAfterDispatch = false;
};
