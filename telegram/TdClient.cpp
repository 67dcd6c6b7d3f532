#include "TdClient.h"

#include "telegram/TdLibrary.h"
#include "telegram/TdReceiver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

QString typeOf(const QJsonObject &object)
{
    return object.value(QLatin1String("@type")).toString();
}

void warnError(const QJsonObject &object)
{
    qWarning("TdClient: error %d: %s", object.value(QLatin1String("code")).toInt(),
             object.value(QLatin1String("message")).toString().toLocal8Bit().constData());
}

QJsonObject parseObject(const char *text)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text));
    return document.isObject() ? document.object() : QJsonObject();
}

}

bool isTdError(const QJsonObject &object)
{
    return typeOf(object) == QLatin1String("error");
}

bool isAuthorizationClosed(const QJsonObject &object)
{
    return typeOf(object) == QLatin1String("updateAuthorizationState")
        && typeOf(object.value(QLatin1String("authorization_state")).toObject())
               == QLatin1String("authorizationStateClosed");
}

TdClient::TdClient(QObject *parent)
    : QObject(parent)
{
    // The log level first, so TDLib logs at level 1 from the client's start.
    execute(QJsonObject{{QStringLiteral("@type"), QStringLiteral("setLogVerbosityLevel")},
                        {QStringLiteral("new_verbosity_level"), 1}});
    clientId = TdLibrary::functions().createClientId();
    receiver = new TdReceiver(this);
    connect(receiver, &TdReceiver::received, this, &TdClient::dispatch, Qt::QueuedConnection);
    receiver->start();
    // The first request starts the client; it takes number 1.
    send(QJsonObject{{QStringLiteral("@type"), QStringLiteral("getOption")},
                     {QStringLiteral("name"), QStringLiteral("version")}});
}

TdClient::~TdClient()
{
    shutDown();
}

void TdClient::shutDown()
{
    if (shutDownDone)
        return;
    shutDownDone = true;
    abandoned = true;
    receiver->running.exchange(false);
    receiver->wait();
    if (!closed) {
        const char *request = logOutOnDestroy ? R"({"@type":"logOut"})" : R"({"@type":"close"})";
        TdLibrary::functions().send(clientId, request);
        QElapsedTimer clock;
        clock.start();
        while (!closed && clock.elapsed() <= 4999) {
            const char *text = TdLibrary::functions().receive(0.5);
            if (!text)
                continue;
            const QJsonObject object = parseObject(text);
            if (object.value(QLatin1String("@client_id")).toInt() == clientId && isAuthorizationClosed(object))
                closed = true;
        }
    }
    callbacks.clear();
}

void TdClient::send(QJsonObject request, Callback callback)
{
    const qint64 extra = nextExtra++;
    request.insert(QStringLiteral("@extra"), extra);
    if (callback && !abandoned)
        callbacks.insert(extra, std::move(callback));
    TdLibrary::functions().send(clientId, QJsonDocument(request).toJson(QJsonDocument::Compact).constData());
}

QJsonObject TdClient::execute(const QJsonObject &request)
{
    if (!TdLibrary::load())
        return QJsonObject();
    const char *answer = TdLibrary::functions().execute(QJsonDocument(request).toJson(QJsonDocument::Compact).constData());
    return answer ? parseObject(answer) : QJsonObject();
}

void TdClient::abandon()
{
    abandoned = true;
    callbacks.clear();
}

void TdClient::dispatch(QByteArray json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qWarning("TdClient: respuesta JSON no válida: %s", error.errorString().toLocal8Bit().constData());
        return;
    }
    const QJsonObject object = document.object();
    if (object.value(QLatin1String("@client_id")).toInt() != clientId)
        return;
    ++dispatching;
    handle(object);
    --dispatching;
    if (dispatching == 0 && deleteAfterDispatch) {
        deleteAfterDispatch = false;
        QCoreApplication::postEvent(this, new QDeferredDeleteEvent());
    }
}

bool TdClient::event(QEvent *event)
{
    if (event->type() == QEvent::DeferredDelete && dispatching > 0) {
        deleteAfterDispatch = true;
        return true;
    }
    return QObject::event(event);
}

void TdClient::handle(const QJsonObject &object)
{
    if (isAuthorizationClosed(object))
        closed = true;
    // An abandoned client only keeps track of its closed state.
    if (abandoned)
        return;
    const auto extraValue = object.value(QLatin1String("@extra"));
    if (extraValue.isUndefined()) {
        if (isTdError(object))
            warnError(object);
        else
            Q_EMIT update(object);
        return;
    }
    const Callback callback = callbacks.take(extraValue.toInteger());
    if (callback)
        callback(object);
    else if (isTdError(object))
        warnError(object);
}
