/*
 * Plays the server side of an SMTP dialogue from a script of exchanges. Incoming bytes are cut
 * into lines, and each line is recorded and matched against the current exchange; once that is
 * complete, its answer is sent and the next exchange begins. An exchange that expects nothing is
 * answered at once, which is how a greeting goes out, so the script must be set before a client
 * connects. After the first mismatch no more answers are sent.
 */
#include "ScriptedSmtpServer.h"

#include <QHostAddress>
#include <QSslSocket>

namespace mailtest {

ScriptedSmtpServer::ScriptedSmtpServer(tw::test::ServerCertificate identity, bool implicitTls, QObject* parent)
    : QTcpServer(parent), m_identity(std::move(identity)), m_implicitTls(implicitTls)
{
}

bool ScriptedSmtpServer::listenOnLoopback()
{
    // Port 0 lets the system choose a free port, so the caller must ask for it afterwards.
    return listen(QHostAddress::LocalHost, 0);
}

void ScriptedSmtpServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    m_socket = socket;
    // Certificate and key must be set before any handshake, whether it starts at once or later in
    // the script.
    socket->setLocalCertificate(m_identity.certificate());
    socket->setPrivateKey(m_identity.key());
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    connect(socket, &QSslSocket::readyRead, this, &ScriptedSmtpServer::readLines);
    connect(socket, &QSslSocket::disconnected, this, [this] { m_peerClosed = true; });
    connect(socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError || error == QAbstractSocket::SslHandshakeFailedError)
            m_peerClosed = true;
    });
    if (m_implicitTls) {
        // With implicit TLS the first answer waits for the handshake, or it would go out
        // unencrypted.
        connect(socket, &QSslSocket::encrypted, this, &ScriptedSmtpServer::answerIfComplete);
        socket->startServerEncryption();
    } else {
        answerIfComplete();
    }
}

void ScriptedSmtpServer::readLines()
{
    // A read may end within a line, so the rest stays buffered until its line break arrives.
    m_buffer += m_socket->readAll();
    for (int end = m_buffer.indexOf("\r\n"); end >= 0; end = m_buffer.indexOf("\r\n")) {
        const QByteArray line = m_buffer.left(end);
        m_buffer.remove(0, end + 2);
        handleLine(line);
    }
}

void ScriptedSmtpServer::release()
{
    // The flag stays set if the held exchange is not complete yet, and the next answer sent clears
    // it.
    m_released = true;
    answerIfComplete();
}

void ScriptedSmtpServer::handleLine(const QByteArray& line)
{
    if (m_inData) {
        if (line == ".") {
            m_inData = false;
            m_dataDone = true;
            m_data.append(m_dataBytes);
            m_dataBytes.clear();
            m_received.append(line);
            m_encrypted.append(m_socket->isEncrypted());
            answerIfComplete();
        } else {
            m_dataBytes += line + "\r\n";
        }
        return;
    }
    m_received.append(line);
    m_encrypted.append(m_socket->isEncrypted());
    if (m_next >= m_script.size()) {
        m_mismatches << QStringLiteral("unexpected after the script: ") + QString::fromLatin1(line);
        return;
    }
    const SmtpExchange& exchange = m_script[m_next];
    // The count of lines already taken is also the index of the pattern due next.
    const int index = m_pending.size();
    if (index >= exchange.expect.size()) {
        m_mismatches << QStringLiteral("unexpected: ") + QString::fromLatin1(line);
        return;
    }
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(exchange.expect[index]));
    if (!pattern.match(QString::fromLatin1(line)).hasMatch())
        m_mismatches << QStringLiteral("expected %1, got %2").arg(exchange.expect[index], QString::fromLatin1(line));
    m_pending.append(line);
    answerIfComplete();
}

void ScriptedSmtpServer::answerIfComplete()
{
    if (!m_socket || !m_mismatches.isEmpty() || m_next >= m_script.size())
        return;
    const SmtpExchange& exchange = m_script[m_next];
    if (exchange.dataPhase) {
        // Everything up to the "." line is data; the answer follows that line.
        if (!m_dataDone) {
            // Switches to collecting content as soon as this exchange is reached, before the
            // client's first content line is handled.
            m_inData = true;
            return;
        }
    } else if (m_pending.size() < exchange.expect.size()) {
        return;
    }
    if (exchange.held && !m_released) {
        m_holding = true;
        return;
    }
    // The state is reset before the call at the end, which would otherwise see the old exchange.
    m_holding = false;
    m_released = false;
    m_dataDone = false;
    m_pending.clear();
    ++m_next;
    m_socket->write(exchange.answer);
    if (exchange.startTls)
        m_socket->startServerEncryption();
    // An exchange that awaits nothing follows at once.
    answerIfComplete();
}

} // namespace mailtest
