#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QUrl>

#include <atomic>

class QSslSocket;

// A small HTTPS server on 127.0.0.1 for the banner's network tests. Each path is
// answered with fixed bytes, held until released, or with a body that never ends.
// Every connection is closed after its one answer. It may run in a thread of its own
// (moved there before start(), which then runs in that thread).
class HttpsServer : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray path;  // without the query
        QByteArray query; // as sent, without "?"
    };

    // A self-signed certificate for 127.0.0.1 made with openssl into `folder`;
    // false when openssl failed.
    static bool makeCertificate(const QString &folder, QSslCertificate *certificate, QSslKey *key);
    // Makes the certificate trusted by every TLS connection of this process that
    // uses the default configuration.
    static void trust(const QSslCertificate &certificate);

    HttpsServer(const QSslCertificate &certificate, const QSslKey &key, QObject *parent = nullptr);

    bool start();
    QUrl url(const QString &path) const;

    // Answers the path with status 200 and these bytes (with their length, or without
    // one when `sendLength` is false: then the end of the connection ends the body).
    void serve(const QByteArray &path, const QByteArray &body, bool sendLength = true,
               const QByteArray &headers = QByteArray());
    // Answers the path only when released.
    void hold(const QByteArray &path, const QByteArray &body);
    void release(const QByteArray &path);
    // Answers the path with a body that never ends: as fast as the client takes it, or
    // with `interval` milliseconds, one byte at a time every interval.
    void serveEndless(const QByteArray &path, int interval = 0);

    QList<Request> requests;
    // Connections accepted, whether or not their handshake succeeded.
    int connections = 0;
    // Body bytes written to endless answers so far, and endless answers whose client
    // went away; readable from another thread.
    std::atomic<qint64> endlessBytes{0};
    std::atomic<int> endlessClosed{0};

private:
    struct Answer
    {
        QByteArray body;
        bool sendLength = true;
        QByteArray headers; // extra header lines, each ending in CR LF
        bool endless = false;
        bool held = false;
        int interval = 0; // endless, one byte at a time
    };

    void accept();
    void readRequest(QSslSocket *socket);
    void answer(QSslSocket *socket, const Answer &answer);
    void feedEndless(QSslSocket *socket);

    QHash<QByteArray, Answer> answers;
    QHash<QByteArray, QList<QSslSocket *>> waiting;
    // Last, so that it goes first: the connections still open go with it, and each
    // takes itself out of `waiting` while that still exists.
    QSslServer server{this};
};
