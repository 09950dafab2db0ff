/*
 * Accepts TLS connections, gathers their bytes and answers each complete request through the
 * handler. incomingConnection() gives every socket its own buffer, and each arrival of data runs
 * serve() over it. Requests and failed handshakes are collected in the server for the test to
 * inspect. All of it is driven by signals, so an event loop must run for anything to be answered.
 */
#include "LoopbackHttpsServer.h"

#include <QHostAddress>
#include <QSslSocket>

#include <memory>

namespace tw::test {

QByteArray HttpRequest::header(const QByteArray& name) const
{
    for (const auto& entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return entry.second;
    }
    return {};
}

bool HttpRequest::hasHeader(const QByteArray& name) const
{
    for (const auto& entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

LoopbackHttpsServer::LoopbackHttpsServer(IssuedCertificate identity, QObject* parent)
    : QTcpServer(parent), m_identity(std::move(identity))
{
}

LoopbackHttpsServer::~LoopbackHttpsServer() = default;

bool LoopbackHttpsServer::listenOnLoopback()
{
    // Port 0 lets the system pick a free port, so baseUrl() is useful only after this has
    // succeeded.
    return listen(QHostAddress::LocalHost, 0);
}

QString LoopbackHttpsServer::baseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(serverPort());
}

void LoopbackHttpsServer::setHandler(std::function<HttpResponse(const HttpRequest&)> handler)
{
    m_handler = std::move(handler);
}

void LoopbackHttpsServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        // No signal is connected yet, so nothing else would delete the socket before the server
        // goes.
        delete socket;
        return;
    }
    // Certificate and key have to be in place before startServerEncryption() begins the handshake.
    socket->setLocalCertificate(m_identity.certificate);
    socket->setPrivateKey(m_identity.key);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    // The lambda below shares ownership of the buffer, which keeps a partial request alive between
    // arrivals of data.
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QSslSocket::readyRead, this, [this, socket, buffer] {
        buffer->append(socket->readAll());
        serve(socket, *buffer);
    });
    connect(socket, qOverload<const QList<QSslError>&>(&QSslSocket::sslErrors), this, [this] { ++m_failedHandshakes; });
    connect(socket, &QAbstractSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::SslHandshakeFailedError && !socket->isEncrypted())
            ++m_failedHandshakes;
    });
    // The signal comes from within the socket's own code, so deletion waits for the event loop.
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    socket->startServerEncryption();
}

void LoopbackHttpsServer::serve(QSslSocket* socket, QByteArray& buffer)
{
    // One arrival may hold several requests or only part of one, so this loops until the buffer
    // has no complete request left.
    for (;;) {
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        HttpRequest request;
        const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
        request.method = start.value(0);
        request.target = start.value(1);
        qsizetype length = 0;
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = lines[i].left(colon).trimmed();
            const QByteArray value = lines[i].mid(colon + 1).trimmed();
            request.headers.append({name, value});
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                length = value.toLongLong();
        }
        // With headerEnd 40 and a length of 5, total is 49: a buffer of 47 bytes waits untouched
        // and is parsed again from the start later, while one of 60 leaves 11 bytes for the next
        // round.
        const qsizetype total = headerEnd + 4 + length;
        if (buffer.size() < total)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, total);

        // Recorded before the handler runs, so a handler that reads requests() finds the current
        // one last.
        m_requests.append(request);
        const HttpResponse response = m_handler ? m_handler(request) : HttpResponse{404, {}};
        socket->write("HTTP/1.1 " + QByteArray::number(response.status) + " Scripted\r\n" +
                      "Content-Type: application/json\r\n" +
                      "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n\r\n" + response.body);
        emit requestAnswered();
    }
}

} // namespace tw::test
