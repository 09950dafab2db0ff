/*
 * Serves canned answers over TLS on the loopback address. An accepted connection becomes an
 * encrypted socket whose decrypted bytes gather in a buffer of its own until a blank line ends a
 * request head; the request is then recorded, announced by signal and looked up in the route
 * table. A body cut short leaves its rest in m_held until releaseHeld() sends it. Buffers and held
 * entries are keyed by socket and go when it disconnects. Call start() before url(), which reads
 * the port that listening obtained.
 */
#include "LoopbackHttpsServer.h"

#include <QPointer>
#include <QSslSocket>

namespace tw::test {

LoopbackHttpsServer::LoopbackHttpsServer(TlsIdentity identity, QObject* parent)
    : QTcpServer(parent), m_identity(std::move(identity))
{
}

bool LoopbackHttpsServer::start()
{
    // Port 0 lets the system choose, so servers running side by side do not collide.
    return listen(QHostAddress::LocalHost, 0);
}

QUrl LoopbackHttpsServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(serverPort()).arg(path));
}

void LoopbackHttpsServer::route(const QByteArray& path, HttpAnswer answer)
{
    m_routes.insert(path, std::move(answer));
}

void LoopbackHttpsServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(m_identity.certificate);
    socket->setPrivateKey(m_identity.key);
    socket->setProtocol(QSsl::TlsV1_2OrLater);
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { serve(socket); });
    connect(socket, &QSslSocket::disconnected, this, [this, socket] {
        m_buffers.remove(socket);
        // Runs backwards, so that a removal does not shift the entries still to be visited.
        for (int i = m_held.size() - 1; i >= 0; --i) {
            if (m_held[i].socket == socket)
                m_held.removeAt(i);
        }
        // The socket is still emitting its signal here, so its deletion waits for the event loop.
        socket->deleteLater();
    });
    // A client that refuses the certificate closes the connection; nothing else to do here.
    connect(socket, qOverload<const QList<QSslError>&>(&QSslSocket::sslErrors), socket, [] {});
    socket->startServerEncryption();
}

void LoopbackHttpsServer::serve(QSslSocket* socket)
{
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    int end = 0;
    // One read may bring part of a head or several. "GET /a HTTP/1.1", a blank line and "HEAD"
    // yield one request and leave "HEAD" for the next read.
    while ((end = buffer.indexOf("\r\n\r\n")) >= 0) {
        const QByteArray head = buffer.left(end);
        buffer.remove(0, end + 4);
        const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
        if (requestLine.size() < 2)
            continue;
        const QByteArray method = requestLine[0];
        const QByteArray path = requestLine[1];
        const QString request = QString::fromLatin1(method + ' ' + path);
        m_requests.append(request);
        emit requestReceived(request);
        answer(socket, method, path);
    }
}

void LoopbackHttpsServer::answer(QSslSocket* socket, const QByteArray& method, const QByteArray& path)
{
    const auto found = m_routes.constFind(path);
    HttpAnswer reply;
    if (found == m_routes.constEnd()) {
        reply.status = 404;
        reply.body = "not here";
    } else {
        reply = *found;
    }
    const bool head = method == "HEAD";
    // The connection stays open and nothing enters m_held, so releaseHeld() does not answer this
    // request later.
    if (head && reply.holdHead)
        return;
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + (reply.status == 200 ? " OK" : " Status") +
                     "\r\nContent-Type: application/octet-stream\r\n";
    if (head || !reply.noLength)
        out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    else
        out += "Connection: close\r\n";
    for (const auto& header : reply.headers)
        out += header.first + ": " + header.second + "\r\n";
    out += "\r\n";
    if (head) {
        socket->write(out);
        return;
    }
    // With sendBytes 4 and a body of 10 bytes, 4 go out and 6 are held, while Content-Length still
    // says 10. A value at or above the body's size sends it whole.
    if (reply.sendBytes >= 0 && reply.sendBytes < reply.body.size()) {
        socket->write(out + reply.body.left(static_cast<int>(reply.sendBytes)));
        m_held.append({socket, reply.body.mid(static_cast<int>(reply.sendBytes)), reply.noLength});
        return;
    }
    socket->write(out + reply.body);
    if (reply.noLength)
        socket->disconnectFromHost();
}

void LoopbackHttpsServer::releaseHeld()
{
    // Works on a copy, because closing a connection can run the disconnect handler, which edits
    // m_held.
    const auto held = m_held;
    m_held.clear();
    for (const Held& entry : held) {
        entry.socket->write(entry.rest);
        if (entry.closeAfter)
            entry.socket->disconnectFromHost();
    }
}

} // namespace tw::test
