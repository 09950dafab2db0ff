#pragma once
// An HTTPS server on the loopback address for tests of Qt's HTTPS clients. It presents a
// certificate of the test authority, keeps every request it received and answers each with what
// the test's handler returns, or else from a table of paths. An answer can be held back: no answer
// to HEAD, or a body cut short and the connection held open until releaseHeld(). HTTP/1.1 with
// Content-Length bodies and kept-alive connections.

#include "HttpRequestHead.h"
#include "TestCertificateAuthority.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

#include <functional>

class QSslSocket;

namespace tw::test {

struct HttpRequest {
    QByteArray method;
    /** The request target as sent: path and query, still percent-encoded. */
    QByteArray target;
    QByteArray body;
    /** Every header field as received. */
    HttpRequestHead head;

    /** The first header of that name (case-insensitive); empty when absent. */
    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
    /** "GET /path". */
    QString line() const;
};

struct HttpAnswer {
    HttpAnswer() = default;
    HttpAnswer(int status, QByteArray body) : status(status), body(std::move(body)) {}

    int status = 200;
    QByteArray body;
    /** Extra header lines, such as {"Content-Disposition", "attachment; filename=\"a.bin\""}. */
    QList<QPair<QByteArray, QByteArray>> headers;
    /** HEAD gets no answer at all. */
    bool holdHead = false;
    /** A GET gets the headers and this many bytes of the body, then the connection is held open;
     *  -1 sends the whole body. */
    qint64 sendBytes = -1;
    /** A GET announces no length: the body ends when the connection closes. */
    bool noLength = false;
};

class LoopbackHttpsServer : public QTcpServer {
    Q_OBJECT

public:
    using Handler = std::function<HttpAnswer(const HttpRequest&)>;

    explicit LoopbackHttpsServer(ServerCertificate identity, QObject* parent = nullptr);
    ~LoopbackHttpsServer() override;

    /** Listens on 127.0.0.1 at a free port. */
    bool listenOnLoopback();
    /** "https://127.0.0.1:<port>". */
    QString baseUrl() const;
    /** The base address followed by the path. */
    QUrl url(const QString& path) const;

    /** Answers every request from now on, in place of the table of paths. */
    void setHandler(Handler handler);
    /** Answers requests for this target (without a handler); other targets get 404. */
    void route(const QByteArray& target, HttpAnswer answer);

    const QList<HttpRequest>& requests() const { return m_requests; }
    /** "HEAD /path" and "GET /path", in the order received. */
    QStringList requestLines() const;
    void clearRequests() { m_requests.clear(); }

    /** Answers whose body is held back now. */
    int heldCount() const { return m_held.size(); }
    /** Sends the rest of every held body (and closes the connections of bodies without a length). */
    void releaseHeld();

signals:
    /** A request arrived, before it is answered. */
    void requestReceived(const QString& line);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void serve(QSslSocket* socket);
    HttpAnswer routed(const HttpRequest& request) const;
    void answer(QSslSocket* socket, const HttpRequest& request);

    ServerCertificate m_identity;
    Handler m_handler;
    QMap<QByteArray, HttpAnswer> m_routes;
    QList<HttpRequest> m_requests;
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
