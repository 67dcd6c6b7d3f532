/*
 * Plays the other-device sign-in, with at most one valid link per client, kept in a process-wide
 * table that has its own mutex. A request or a refresh makes a link and moves the client to the
 * waiting state; a matching scan drops the link and goes on to FakeTelegram::confirmQrCode. The
 * table's mutex is released before each call into FakeTelegram, whose handlers run under its own
 * lock, so the two locks are not taken in opposite orders.
 */
#include "FakeQr.h"

#include "FakeRequest.h"

#include <QJsonObject>

#include <mutex>

namespace {

const char waitingState[] = "authorizationStateWaitOtherDeviceConfirmation";

struct Links
{
    std::mutex mutex;
    QHash<int, QString> current; // by client id
    int made = 0;
};

Links &links()
{
    static Links table;
    return table;
}

// A new link for the client: a token that no other client or round shares.
QString newLink(int clientId)
{
    Links &table = links();
    std::lock_guard<std::mutex> lock(table.mutex);
    // The counter is shared by all clients and only grows: with made at 4, client 3 gets a token
    // ending in 3-5, so an older link cannot match again.
    const QByteArray token = QStringLiteral("quillor-fake-login-%1-%2").arg(clientId).arg(++table.made).toUtf8();
    const QString link = QStringLiteral("tg://login?token=")
        + QString::fromLatin1(token.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    table.current.insert(clientId, link);
    return link;
}

QJsonObject waitingFor(const QString &link)
{
    return QJsonObject{{QStringLiteral("@type"), QLatin1String(waitingState)}, {QStringLiteral("link"), link}};
}

}

void FakeQr::installHandlers(QHash<QString, FakeTelegram::Handler> &handlers)
{
    handlers.insert(QStringLiteral("requestQrCodeAuthentication"), [](FakeRequest &request) {
        if (request.authorizationState() != QLatin1String("authorizationStateWaitPhoneNumber")) {
            request.error(400, QStringLiteral("Call to requestQrCodeAuthentication unexpected"));
            return;
        }
        request.ok();
        request.setAuthorizationState(waitingFor(newLink(request.clientId())));
    });
}

QString FakeQr::refresh(FakeTelegram &fake, int clientId)
{
    if (fake.authorizationState(clientId) != QLatin1String(waitingState))
        return QString();
    const QString link = newLink(clientId);
    fake.setAuthorizationState(clientId, waitingFor(link));
    return link;
}

QString FakeQr::currentLink(int clientId)
{
    Links &table = links();
    std::lock_guard<std::mutex> lock(table.mutex);
    return table.current.value(clientId);
}

bool FakeQr::scan(FakeTelegram &fake, int clientId, const QString &link)
{
    // The state is checked as well, because the table can still hold a link after the client has
    // left the waiting state.
    if (link.isEmpty() || fake.authorizationState(clientId) != QLatin1String(waitingState)
        || link != currentLink(clientId))
        return false;
    {
        Links &table = links();
        std::lock_guard<std::mutex> lock(table.mutex);
        table.current.remove(clientId);
    }
    fake.confirmQrCode(clientId);
    return true;
}
