#pragma once
// An HTTPS server on the loopback address for tests of HTTPS clients. It presents a certificate of
// the test authority, keeps every request it received and answers each with what the test's
// handler returns. HTTP/1.1 with Content-Length bodies and kept-alive connections.

#include "TestCertificateAuthority.h"

#include <QByteArray>
#include <QList>
#include <QTcpServer>

#include <functional>

class QSslSocket;

namespace tw::test {

struct HttpRequest {
    QByteArray method;
    /** The request target as sent: path and query, still percent-encoded. */
    QByteArray target;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    /** The first header of that name (case-insensitive); empty when absent. */
    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
};

struct HttpResponse {
    int status = 200;
    QByteArray body;
};

class LoopbackHttpsServer : public QTcpServer {
    Q_OBJECT

public:
    explicit LoopbackHttpsServer(IssuedCertificate identity, QObject* parent = nullptr);
    ~LoopbackHttpsServer() override;

    /** Listens on 127.0.0.1 at a free port. */
    bool listenOnLoopback();
    /** "https://127.0.0.1:<port>". */
    QString baseUrl() const;
    /** Answers every request from now on; without one a request gets 404. */
    void setHandler(std::function<HttpResponse(const HttpRequest&)> handler);

    const QList<HttpRequest>& requests() const { return m_requests; }
    /** Connections whose TLS handshake failed on this side (a client that refused us). */
    int failedHandshakes() const { return m_failedHandshakes; }

signals:
    void requestAnswered();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void serve(QSslSocket* socket, QByteArray& buffer);

    IssuedCertificate m_identity;
    std::function<HttpResponse(const HttpRequest&)> m_handler;
    QList<HttpRequest> m_requests;
    int m_failedHandshakes = 0;
};

} // namespace tw::test
