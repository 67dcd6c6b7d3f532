/*
 * Collects what one handler produces in a list that FakeTelegram delivers once the handler has
 * returned. Changes to the client's state, its folder and the world take effect in the fake at
 * once, so these methods rely on the lock FakeTelegram holds while a handler runs.
 */
#include "FakeRequest.h"

#include "FakeTelegram.h"

FakeRequest::FakeRequest(FakeTelegram &fake, int clientId, const QJsonObject &request)
    : fake(fake)
    , client(clientId)
    , object(request)
{
}

QString FakeRequest::type() const
{
    return object.value(QLatin1String("@type")).toString();
}

QJsonValue FakeRequest::value(const QString &key) const
{
    return object.value(key);
}

void FakeRequest::reply(QJsonObject answer)
{
    // The caller matches an answer to its request by this field, so it goes back unchanged;
    // updates go without it.
    if (object.contains(QLatin1String("@extra")))
        answer.insert(QStringLiteral("@extra"), object.value(QLatin1String("@extra")));
    answered = true;
    produced.append(answer);
}

void FakeRequest::ok()
{
    reply(QJsonObject{{QStringLiteral("@type"), QStringLiteral("ok")}});
}

void FakeRequest::error(int code, const QString &message)
{
    reply(QJsonObject{{QStringLiteral("@type"), QStringLiteral("error")},
                      {QStringLiteral("code"), code},
                      {QStringLiteral("message"), message}});
}

void FakeRequest::update(QJsonObject update)
{
    produced.append(update);
}

void FakeRequest::setAuthorizationState(const QJsonObject &state)
{
    // The stored state changes now, even when the update is held back, so the next request is
    // already judged by the new state.
    fake.clients[client].state = state.value(QLatin1String("@type")).toString();
    update(QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateAuthorizationState")},
                       {QStringLiteral("authorization_state"), state}});
}

QString FakeRequest::authorizationState() const
{
    return fake.clients.value(client).state;
}

FakeWorld &FakeRequest::world()
{
    return fake.currentWorld;
}

QString FakeRequest::databaseDirectory() const
{
    return fake.clients.value(client).databaseDirectory;
}

void FakeRequest::setDatabaseDirectory(const QString &path)
{
    fake.clients[client].databaseDirectory = path;
}
