/*
 * A small HTTPS server on the local machine that gives prepared answers and records what was
 * asked. A test makes a certificate, trusts it, builds the server with it and calls start() before
 * url(). Each connection passes from accept() to readRequest(), which looks the path up in answers
 * and replies, parks the socket in waiting until release(), or begins an endless body. A
 * connection carries one request, and the counters let tests see how the client behaved.
 */
#include "HttpsServer.h"

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

namespace {
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const char requestBuffer[] = "httpsServerRequest";
}

bool HttpsServer::makeCertificate(const QString &folder, QSslCertificate *certificate, QSslKey *key)
{
    QProcess openssl;
    openssl.setWorkingDirectory(folder);
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost"),
                   QStringLiteral("-keyout"), QStringLiteral("key.pem"), QStringLiteral("-out"), QStringLiteral("cert.pem")});
    // This also covers a missing openssl program, since waiting then fails. The exit code means
    // something only after a normal exit.
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
        qWarning("openssl: %s", openssl.readAll().constData());
        return false;
    }
    *certificate = QSslCertificate(readFile(folder + QStringLiteral("/cert.pem")), QSsl::Pem);
    *key = QSslKey(readFile(folder + QStringLiteral("/key.pem")), QSsl::Ec, QSsl::Pem);
    // Unreadable PEM data gives null objects rather than an error.
    return !certificate->isNull() && !key->isNull();
}

void HttpsServer::trust(const QSslCertificate &certificate)
{
    // The certificate is self-signed and so serves as its own authority. The default configuration
    // is process-wide and is copied by sockets when they are made, so call this before the client
    // opens any.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

HttpsServer::HttpsServer(const QSslCertificate &certificate, const QSslKey &key, QObject *parent)
    : QObject(parent)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    // Clients are not asked for a certificate; their own check of this server is unaffected.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    server.setSslConfiguration(configuration);
    // Counted at the start of the handshake, so a connection that fails it or never sends a
    // request is included.
    connect(&server, &QSslServer::startedEncryptionHandshake, this, [this]() { ++connections; });
    connect(&server, &QTcpServer::pendingConnectionAvailable, this, &HttpsServer::accept);
}

bool HttpsServer::start()
{
    // No port is given, so the system picks a free one, and url() is meaningful only after this.
    return server.listen(QHostAddress::LocalHost);
}

QUrl HttpsServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(server.serverPort()).arg(path));
}

void HttpsServer::serve(const QByteArray &path, const QByteArray &body, bool sendLength, const QByteArray &headers)
{
    // A later call for the same path replaces the answer. Extra headers must each end in CR LF, as
    // answer() adds only the closing blank line.
    answers.insert(path, Answer{body, sendLength, headers, false, false});
}

void HttpsServer::hold(const QByteArray &path, const QByteArray &body)
{
    answers.insert(path, Answer{body, true, QByteArray(), false, true});
}

void HttpsServer::release(const QByteArray &path)
{
    Answer free = answers.value(path);
    free.held = false;
    // Stored before the waiting sockets are served, so later requests for the path are answered
    // straight away.
    answers.insert(path, free);
    // Taking the list out of the map keeps a second release from answering the same sockets again.
    const QList<QSslSocket *> sockets = waiting.take(path);
    for (QSslSocket *socket : sockets)
        answer(socket, free);
}

void HttpsServer::serveEndless(const QByteArray &path, int interval)
{
    answers.insert(path, Answer{QByteArray(), false, QByteArray(), true, false, interval});
}

void HttpsServer::accept()
{
    // One signal may stand for several connections, so the queue is emptied.
    while (server.hasPendingConnections()) {
        auto *socket = qobject_cast<QSslSocket *>(server.nextPendingConnection());
        if (!socket)
            continue;
        connect(socket, &QSslSocket::readyRead, this, [this, socket]() { readRequest(socket); });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        // A client may give up while its request is held. Its socket must leave the lists, or
        // release() would write to a deleted object.
        connect(socket, &QObject::destroyed, this, [this, socket]() {
            for (QList<QSslSocket *> &list : waiting)
                list.removeAll(socket);
        });
        // Data that came before readyRead was connected would not be announced again.
        readRequest(socket);
    }
}

void HttpsServer::readRequest(QSslSocket *socket)
{
    // A request can arrive in pieces. They are gathered in a property of the socket, which
    // disappears together with it.
    QByteArray buffer = socket->property(requestBuffer).toByteArray() + socket->readAll();
    socket->setProperty(requestBuffer, buffer);
    // Nothing happens until the blank line after the headers is in, and later data on the same
    // connection is ignored.
    if (!buffer.contains("\r\n\r\n") || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);

    const QList<QByteArray> line = buffer.left(buffer.indexOf("\r\n")).split(' ');
    // For "GET /a?b=1 HTTP/1.1" the target is "/a?b=1", which splits into path "/a" and query
    // "b=1". A malformed line gives an empty target. Only the path selects the answer.
    const QByteArray target = line.value(1);
    const int mark = target.indexOf('?');
    Request request{mark < 0 ? target : target.left(mark), mark < 0 ? QByteArray() : target.mid(mark + 1)};
    // Recorded before the lookup, so requests that end in 404 or are held count too.
    requests.append(request);

    const auto found = answers.constFind(request.path);
    if (found == answers.constEnd()) {
        socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
    } else if (found->held) {
        waiting[request.path].append(socket);
    } else {
        answer(socket, *found);
    }
}

void HttpsServer::answer(QSslSocket *socket, const Answer &answer)
{
    QByteArray head = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: application/octet-stream\r\n";
    // Without a length the client learns the end of the body only from the connection closing.
    if (answer.sendLength && !answer.endless)
        head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    socket->write(head + answer.headers + "\r\n");
    if (!answer.endless) {
        socket->write(answer.body);
        // Closes only after the pending bytes are written.
        socket->disconnectFromHost();
        return;
    }
    // The server does not end an endless answer itself, so this counts the clients that broke off.
    connect(socket, &QSslSocket::disconnected, this, [this]() { ++endlessClosed; });
    if (answer.interval > 0) {
        // As a child of the socket the timer is deleted with it. Until then the state check keeps
        // it from writing to a closed connection.
        auto *trickle = new QTimer(socket);
        connect(trickle, &QTimer::timeout, this, [this, socket]() {
            if (socket->state() == QAbstractSocket::ConnectedState) {
                socket->write("[");
                ++endlessBytes;
            }
        });
        trickle->start(answer.interval);
        return;
    }
    // Each time encrypted bytes leave for the network the buffers are topped up. The direct call
    // below is needed to start this cycle.
    connect(socket, &QSslSocket::encryptedBytesWritten, this, [this, socket]() { feedEndless(socket); });
    feedEndless(socket);
}

void HttpsServer::feedEndless(QSslSocket *socket)
{
    // Keep little in our own buffers: the client alone decides how much piles up.
    static const QByteArray chunk(16384, '[');
    // From empty buffers two chunks reach 32768 bytes and the loop stops. A client that stops
    // reading therefore also stops endlessBytes, which counts bytes handed to the socket and not
    // bytes received.
    while (socket->state() == QAbstractSocket::ConnectedState
           && socket->bytesToWrite() + socket->encryptedBytesToWrite() < 2 * chunk.size()) {
        socket->write(chunk);
        endlessBytes += chunk.size();
    }
}
