#include "LoopbackHttpsServer.h"

#include <QHostAddress>
#include <QSslSocket>

namespace tw::test {

namespace {

QByteArray bytes(const std::string& text)
{
    return QByteArray(text.data(), static_cast<int>(text.size()));
}

} // namespace

QByteArray HttpRequest::header(const QByteArray& name) const
{
    return bytes(head.header(std::string_view(name.constData(), static_cast<size_t>(name.size()))));
}

bool HttpRequest::hasHeader(const QByteArray& name) const
{
    return head.hasHeader(std::string_view(name.constData(), static_cast<size_t>(name.size())));
}

QString HttpRequest::line() const
{
    return QString::fromLatin1(method + ' ' + target);
}

LoopbackHttpsServer::LoopbackHttpsServer(ServerCertificate identity, QObject* parent)
    : QTcpServer(parent), m_identity(std::move(identity))
{
}

LoopbackHttpsServer::~LoopbackHttpsServer() = default;

bool LoopbackHttpsServer::listenOnLoopback()
{
    return listen(QHostAddress::LocalHost, 0);
}

QString LoopbackHttpsServer::baseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(serverPort());
}

QUrl LoopbackHttpsServer::url(const QString& path) const
{
    return QUrl(baseUrl() + path);
}

void LoopbackHttpsServer::setHandler(Handler handler)
{
    m_handler = std::move(handler);
}

void LoopbackHttpsServer::route(const QByteArray& target, HttpAnswer answer)
{
    m_routes.insert(target, std::move(answer));
}

QStringList LoopbackHttpsServer::requestLines() const
{
    QStringList lines;
    for (const HttpRequest& request : m_requests)
        lines << request.line();
    return lines;
}

void LoopbackHttpsServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(m_identity.certificate());
    socket->setPrivateKey(m_identity.key());
    socket->setProtocol(QSsl::TlsV1_2OrLater);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { serve(socket); });
    connect(socket, &QSslSocket::disconnected, this, [this, socket] {
        m_buffers.remove(socket);
        for (int i = m_held.size() - 1; i >= 0; --i) {
            if (m_held[i].socket == socket)
                m_held.removeAt(i);
        }
        socket->deleteLater();
    });
    socket->startServerEncryption();
}

void LoopbackHttpsServer::serve(QSslSocket* socket)
{
    m_buffers[socket] += socket->readAll();
    HttpRequestHead head;
    // The buffer is looked up again each turn: an answer may close the connection.
    for (auto buffer = m_buffers.find(socket); buffer != m_buffers.end(); buffer = m_buffers.find(socket)) {
        if (!HttpRequestHead::parse(std::string_view(buffer->constData(), static_cast<size_t>(buffer->size())), head))
            return;
        const size_t total = head.size + head.contentLength();
        if (static_cast<size_t>(buffer->size()) < total)
            return;
        HttpRequest request{bytes(head.method), bytes(head.target),
                            buffer->mid(static_cast<int>(head.size), static_cast<int>(head.contentLength())), head};
        buffer->remove(0, static_cast<int>(total));
        m_requests.append(request);
        emit requestReceived(request.line());
        answer(socket, request);
    }
}

HttpAnswer LoopbackHttpsServer::routed(const HttpRequest& request) const
{
    const auto found = m_routes.constFind(request.target);
    if (found != m_routes.constEnd())
        return *found;
    HttpAnswer missing;
    missing.status = 404;
    missing.body = "not here";
    return missing;
}

void LoopbackHttpsServer::answer(QSslSocket* socket, const HttpRequest& request)
{
    const HttpAnswer reply = m_handler ? m_handler(request) : routed(request);
    const bool head = request.method == "HEAD";
    if (head && reply.holdHead)
        return;
    const bool noLength = reply.noLength && !head;
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + (reply.status == 200 ? " OK" : " Scripted") +
                     "\r\nContent-Type: application/octet-stream\r\n";
    if (noLength)
        out += "Connection: close\r\n";
    else
        out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    for (const auto& header : reply.headers)
        out += header.first + ": " + header.second + "\r\n";
    out += "\r\n";
    if (head) {
        socket->write(out);
        return;
    }
    if (reply.sendBytes >= 0 && reply.sendBytes < reply.body.size()) {
        socket->write(out + reply.body.left(static_cast<int>(reply.sendBytes)));
        m_held.append({socket, reply.body.mid(static_cast<int>(reply.sendBytes)), noLength});
        return;
    }
    socket->write(out + reply.body);
    if (noLength)
        socket->disconnectFromHost();
}

void LoopbackHttpsServer::releaseHeld()
{
    const auto held = m_held;
    m_held.clear();
    for (const Held& entry : held) {
        entry.socket->write(entry.rest);
        if (entry.closeAfter)
            entry.socket->disconnectFromHost();
    }
}

} // namespace tw::test
