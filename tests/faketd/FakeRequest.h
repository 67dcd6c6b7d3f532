#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

class FakeTelegram;
class FakeWorld;

// One request in the hands of a handler of the fake Telegram. The handler answers it
// and may send updates; everything it produces is delivered in the order produced,
// after the handler returns (or later, when answers of this type are held).
class FakeRequest
{
public:
    FakeRequest(FakeTelegram &fake, int clientId, const QJsonObject &request);

    int clientId() const { return client; }
    const QJsonObject &request() const { return object; }
    QString type() const;
    // The request's field of that name.
    QJsonValue value(const QString &key) const;

    // The answer: gets the request's "@extra" (when it had one) and "@client_id".
    void reply(QJsonObject answer);
    void ok();
    void error(int code, const QString &message);
    // An update for this client, delivered after what was produced before it.
    void update(QJsonObject update);
    // Moves this client to another authorization state and sends the update.
    void setAuthorizationState(const QJsonObject &state);
    QString authorizationState() const;

    // The fake's world and this client's database folder (set by setTdlibParameters).
    FakeWorld &world();
    QString databaseDirectory() const;
    void setDatabaseDirectory(const QString &path);

    // What the handler produced, in order; the engine delivers it.
    QList<QJsonObject> produced;
    bool answered = false;

private:
    FakeTelegram &fake;
    int client;
    QJsonObject object;
};
