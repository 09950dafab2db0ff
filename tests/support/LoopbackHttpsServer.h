#pragma once
// A small HTTPS server on the loopback address for tests of downloads: it answers HEAD and GET
// from a table of paths, can hold an answer back (no answer to HEAD, or a body cut short and held
// open), and records every request it received.

#include "TestCertificateAuthority.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

class QSslSocket;

namespace tw::test {

struct HttpAnswer {
    int status = 200;
    QByteArray body;
    /** Extra header lines, such as {"Content-Disposition", "attachment; filename=\"a.bin\""}. */
    QList<QPair<QByteArray, QByteArray>> headers;
    /** HEAD gets no answer at all. */
    bool holdHead = false;
    /** The GET sends the headers and this many bytes of the body, then holds the connection
     *  open; -1 sends the whole body. */
    qint64 sendBytes = -1;
    /** The GET announces no length: the body ends when the connection closes. */
    bool noLength = false;
};

class LoopbackHttpsServer : public QTcpServer {
    Q_OBJECT

public:
    explicit LoopbackHttpsServer(TlsIdentity identity, QObject* parent = nullptr);

    /** Listens on 127.0.0.1 at a free port. */
    bool start();
    QUrl url(const QString& path) const;
    void route(const QByteArray& path, HttpAnswer answer);
    /** "HEAD /path" and "GET /path", in the order received. */
    QStringList requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    /** Answers whose body is held back now. */
    int heldCount() const { return m_held.size(); }
    /** Sends the rest of every held body (and closes the connections of bodies without a length). */
    void releaseHeld();

signals:
    void requestReceived(const QString& request);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void serve(QSslSocket* socket);
    void answer(QSslSocket* socket, const QByteArray& method, const QByteArray& path);

    TlsIdentity m_identity;
    QMap<QByteArray, HttpAnswer> m_routes;
    QStringList m_requests;
    QMap<QSslSocket*, QByteArray> m_buffers;
    // Connections whose body is held back, with the rest to send.
    struct Held {
        QSslSocket* socket;
        QByteArray rest;
        bool closeAfter;
    };
    QList<Held> m_held;
};

} // namespace tw::test
