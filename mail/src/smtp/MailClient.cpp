/*
 * Runs an SMTP session as a state machine over one socket and works through a queue of messages.
 * socketRead() cuts the input into lines, and handleLine() uses m_state to decide what a line
 * answers; the step it calls writes the next command and sets the state for its reply. The path is
 * greeting, EHLO, optional STARTTLS with a second EHLO, login, then sendNext() for one message
 * after another. The head of m_queue is the message in progress and stays there until it is
 * accepted or fails, so a reconnect sends it again.
 */
#include "mail/smtp/MailClient.h"

#include "LineBreak.h"

#include "mail/ClockTimer.h"
#include "mail/smtp/MailUtils.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QSslSocket>
#include <QUuid>

namespace SMTP {

namespace {

// The wait from a connect request until the first line of the greeting.
constexpr int kConnectTimeoutMs = 3000;
// A reply line longer than this ends the connection: the server's replies are short lines.
constexpr int kMaxReplyBytes = 64 * 1024;

bool isPositive(const QByteArray& line)
{
    return line.startsWith('2');
}

int replyCode(const QByteArray& code)
{
    bool ok = false;
    const int value = code.toInt(&ok);
    return ok ? value : 0;
}

QString text(const QByteArray& line)
{
    return QString::fromUtf8(line);
}

} // namespace

MailClient::MailClient(QObject* parent)
    : QObject(parent), m_connectTimer(new ClockTimer(this)), m_socket(new QSslSocket(this))
{
    m_connectTimer->setObjectName(QStringLiteral("connectTimer"));
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
    connect(m_socket, &QSslSocket::encrypted, this, &MailClient::encrypted);
    connect(m_socket, &QSslSocket::connected, this, &MailClient::connected);
    connect(m_socket, &QSslSocket::disconnected, this, &MailClient::disconnected);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &MailClient::socketError);
    // The end of the login starts the queue. With a direct connection sendNext() runs inside the
    // emit of authenticated(), so m_state must be set before that emit and not after it.
    connect(this, &MailClient::authenticated, this, &MailClient::sendNext);
    connect(m_socket, &QSslSocket::readyRead, this, &MailClient::socketRead);
    connect(m_connectTimer, &ClockTimer::timeout, this, &MailClient::timeout);
}

MailClient::~MailClient() = default;

QByteArray MailClient::userName() const
{
    return m_userName;
}

void MailClient::setUserName(const QByteArray& userName)
{
    m_userName = userName;
}

QByteArray MailClient::password() const
{
    return m_password;
}

void MailClient::setPassword(const QByteArray& password)
{
    m_password = password;
}

int MailClient::pendingMessages() const
{
    return m_queue.size();
}

bool MailClient::startTlsDisabled() const
{
    return m_startTlsDisabled;
}

void MailClient::setStartTlsDisabled(bool disabled)
{
    m_startTlsDisabled = disabled;
}

// parseEhlo() stores the keywords in upper case, so "starttls" is not found where "STARTTLS" is.
bool MailClient::hasExtension(const QString& extension)
{
    return m_extensions.contains(extension);
}

QString MailClient::extensionData(const QString& extension)
{
    return m_extensions.value(extension);
}

bool MailClient::isAuthMethodEnabled(AuthType method) const
{
    return (m_authMethods & method) != 0;
}

void MailClient::setAuthMethodEnabled(AuthType method, bool enabled)
{
    if (enabled)
        m_authMethods |= method;
    else
        m_authMethods &= ~method;
}

// The message goes out at once only in the Ready state; otherwise it waits until the dialogue
// reaches sendNext(). In Ready, a message without recipients fails inside this call, so
// mailFailed() can be emitted before the caller has the id.
int MailClient::send(const MailMessage& message)
{
    const int id = ++m_lastMailId;
    m_queue.append({id, message});
    if (m_state == Ready)
        sendNext();
    return id;
}

// Drops any present connection and starts the wait for the greeting. The queue is untouched, so
// waiting messages go over the new connection.
void MailClient::beginConnect()
{
    m_state = Connecting;
    m_socket->abort();
    // No part of a line of an earlier connection may be read into the greeting of this one.
    m_readBuffer.clear();
    // A count left from the earlier connection would swallow the new greeting.
    m_repliesToDrop = 0;
    m_connectTimer->start(kConnectTimeoutMs);
}

void MailClient::connectToHost(const QString& hostName, quint16 port)
{
    beginConnect();
    m_socket->connectToHost(hostName, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void MailClient::connectToSecureHost(const QString& hostName, quint16 port)
{
    beginConnect();
    m_socket->connectToHostEncrypted(hostName, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void MailClient::connectToHost(const QString& hostName, quint16 port, bool useSSL)
{
    if (useSSL)
        connectToSecureHost(hostName, port);
    else
        connectToHost(hostName, port);
}

void MailClient::disconnectFromHost()
{
    m_socket->disconnectFromHost();
}

void MailClient::write(const QByteArray& bytes)
{
    m_socket->write(bytes);
}

void MailClient::socketRead()
{
    m_readBuffer += m_socket->readAll();
    for (;;) {
        const int end = m_readBuffer.indexOf("\r\n");
        if (end < 0)
            break;
        const QByteArray line = m_readBuffer.left(end);
        m_readBuffer.remove(0, end + 2);
        if (!handleLine(line))
            return;
    }
    // Complete lines are gone by now, so this measures one unfinished line: 65536 bytes are still
    // accepted, 65537 end the connection.
    if (m_readBuffer.size() > kMaxReplyBytes) {
        m_readBuffer.clear();
        m_connectTimer->stop();
        m_state = Disconnected;
        const QString message = QStringLiteral("The server's reply line is too long");
        emit connectionFailed();
        emit connectionFailed(message);
        m_socket->abort();
    }
}

bool MailClient::handleLine(const QByteArray& line)
{
    // Replies to the remaining pipelined commands of a failed message are passed over before the
    // state is looked at, as m_state already belongs to what follows them.
    if (m_repliesToDrop > 0) {
        --m_repliesToDrop;
        return true;
    }
    const QByteArray code = line.left(3);
    switch (m_state) {
    case Connecting:
        m_connectTimer->stop();
        if (isPositive(line)) {
            ehlo();
        } else {
            // With the state already Disconnected, a socket error during the closing is not
            // reported as a second connectionFailed().
            m_state = Disconnected;
            emit connectionFailed();
            emit connectionFailed(text(line));
            m_socket->disconnectFromHost();
        }
        break;
    case EhloSent:
    case EhloContinuation:
    case HeloSent:
        // A hyphen after the code marks a line with more to follow: "250-SIZE 1000" gives
        // multiline as true and the text "SIZE 1000".
        parseEhlo(code, line.size() > 3 && line.at(3) != ' ', text(line.mid(4)));
        break;
    case StartTlsSent:
        if (code == "220") {
            // Bytes the server sent in the clear after its "220" are not TLS and must never be
            // taken as replies inside the encrypted session.
            m_readBuffer.clear();
            m_socket->readAll();
            m_extensions.clear();
            m_socket->startClientEncryption();
            ehlo();
            return false;
        }
        authenticate(); // the dialogue goes on unencrypted
        break;
    case AuthCommandSent:
    case AuthUserSent:
        if (m_authMethod == AuthLogin)
            authLogin();
        else if (m_authMethod == AuthPlain)
            authPlain();
        else
            authCramMD5(line.mid(4));
        break;
    case AuthCredentialsSent:
        if (isPositive(line)) {
            m_state = Authenticated;
            emit authenticated();
        } else {
            m_state = Disconnected;
            emit authenticationFailed();
            emit authenticationFailed(text(line));
            m_socket->disconnectFromHost();
        }
        break;
    case EnvelopeSent:
    case EnvelopePipelined:
        // Counted before the calls because envelopeRefused() derives the refused recipient from
        // it.
        ++m_envelopeReplies;
        if (isPositive(line))
            sendNextRcpt(code, line);
        else
            envelopeRefused(code, line);
        break;
    case DataSent:
        sendBody(code, line);
        break;
    case BodySent:
        if (m_queue.isEmpty()) {
            sendNext();
            break;
        }
        if (isPositive(line)) {
            const int id = m_queue.takeFirst().first;
            emit mailSent(id);
            sendNext();
        } else {
            failMessage(replyCode(code), text(line));
        }
        break;
    case Resetting:
        if (isPositive(line)) {
            m_state = Ready;
            sendNext();
        } else {
            emit connectionFailed();
            emit connectionFailed(text(line));
        }
        break;
    case Disconnected:
    case Authenticated:
    case Ready:
        break;
    }
    return true;
}

void MailClient::ehlo()
{
    const QByteArray name = QUuid::createUuid().toByteArray(QUuid::Id128);
    write("ehlo " + name + "\r\n");
    m_extensions.clear();
    m_state = EhloSent;
}

// A refused EHLO falls back to HELO; a refused HELO ends the connection. A lone "250 host" line
// leaves the extension list empty, so the session goes on without STARTTLS or a login.
void MailClient::parseEhlo(const QByteArray& code, bool multiline, const QString& text)
{
    if (code != "250") {
        if (m_state == HeloSent) {
            write("QUIT\r\n");
            m_socket->flush();
            m_socket->disconnectFromHost();
        } else {
            write("helo\r\n");
            m_state = HeloSent;
        }
        return;
    }
    if (m_state == EhloContinuation) {
        // Splits "AUTH PLAIN LOGIN" into the key "AUTH" and the value "PLAIN LOGIN"; a bare
        // keyword gets an empty value. The last line of the reply is stored too before the
        // dialogue goes on.
        const int space = text.indexOf(QLatin1Char(' '));
        const QString keyword = (space < 0 ? text : text.left(space)).toUpper();
        m_extensions.insert(keyword, space < 0 ? QString() : text.mid(space + 1));
        if (multiline)
            return;
    } else if (multiline) {
        m_state = EhloContinuation; // the first line is the server's greeting
        return;
    }
    if (m_extensions.contains(QStringLiteral("STARTTLS")) && !m_startTlsDisabled)
        startTLS();
    else
        authenticate();
}

void MailClient::startTLS()
{
    qDebug("startTLS");
    write("starttls\r\n");
    m_state = StartTlsSent;
}

// Missing credentials, no AUTH offer, or no method both offered and enabled is not an error: the
// session goes on as Authenticated without a login. CRAM-MD5 comes first and may run unencrypted,
// as it sends a digest in place of the password; PLAIN is preferred to LOGIN, and both need
// encryption.
void MailClient::authenticate()
{
    if (!m_extensions.contains(QStringLiteral("AUTH")) || m_userName.isEmpty() || m_password.isEmpty()) {
        m_state = Authenticated;
        emit authenticated();
        return;
    }
    const QStringList offered =
        m_extensions.value(QStringLiteral("AUTH")).toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto usable = [&](const char* name, AuthType method) {
        return offered.contains(QLatin1String(name)) && isAuthMethodEnabled(method);
    };
    if (usable("CRAM-MD5", AuthCramMD5)) {
        authCramMD5(QByteArray());
    } else if (usable("PLAIN", AuthPlain) || usable("LOGIN", AuthLogin)) {
        if (!m_socket->isEncrypted())
            refuseCleartextPassword();
        else if (usable("PLAIN", AuthPlain))
            authPlain();
        else
            authLogin();
    } else {
        m_state = Authenticated;
        emit authenticated();
    }
}

void MailClient::refuseCleartextPassword()
{
    m_state = Disconnected;
    const QString message = QStringLiteral("The connection is not encrypted: the password is not sent in the clear");
    emit authenticationFailed();
    emit authenticationFailed(message);
    m_socket->disconnectFromHost();
}

// Runs twice: authenticate() has it send the command, then handleLine() calls it on the server's
// reply and m_state makes it send the credentials.
void MailClient::authPlain()
{
    if (m_state != AuthCommandSent) {
        m_authMethod = AuthPlain;
        write("auth plain\r\n");
        m_state = AuthCommandSent;
        return;
    }
    // The part before the first NUL is an empty authorization identity. User "ann" with password
    // "pw" makes 7 bytes, which are 12 characters in Base64.
    const QByteArray credentials = QByteArray(1, '\0') + m_userName + QByteArray(1, '\0') + m_password;
    write(credentials.toBase64() + "\r\n");
    m_state = AuthCredentialsSent;
}

// Three calls in a row, told apart by m_state, send the command, the user name and the password.
void MailClient::authLogin()
{
    if (m_state == AuthCommandSent) {
        write(m_userName.toBase64() + "\r\n");
        m_state = AuthUserSent;
    } else if (m_state == AuthUserSent) {
        write(m_password.toBase64() + "\r\n");
        m_state = AuthCredentialsSent;
    } else {
        m_authMethod = AuthLogin;
        write("auth login\r\n");
        m_state = AuthCommandSent;
    }
}

// The first call sends the command and ignores `challenge`; the second gets the Base64 text that
// follows the reply code.
void MailClient::authCramMD5(const QByteArray& challenge)
{
    if (m_state != AuthCommandSent) {
        m_authMethod = AuthCramMD5;
        write("auth cram-md5\r\n");
        m_state = AuthCommandSent;
        return;
    }
    const QByteArray digest =
        QMessageAuthenticationCode::hash(QByteArray::fromBase64(challenge), m_password, QCryptographicHash::Md5)
            .toHex();
    // The digest is an HMAC-MD5 keyed with the password: 32 hexadecimal digits, sent after the
    // user name and a space.
    write((m_userName + ' ' + digest).toBase64() + "\r\n");
    m_state = AuthCredentialsSent;
}

// Sends the head of the queue from Ready. From another state it first sends RSET, after a login
// too, and handleLine() comes back here once that is accepted. An empty queue leads to Ready and
// finished(); in Disconnected the queue is kept as it is.
void MailClient::sendNext()
{
    if (m_state == Disconnected)
        return;
    if (m_queue.isEmpty()) {
        m_state = Ready;
        emit finished();
        return;
    }
    if (m_state != Ready) {
        m_state = Resetting;
        write("rset\r\n");
        return;
    }

    const MailMessage& message = m_queue.first().second;
    m_mailAccepted = false;
    m_rcptNumber = 0;
    m_rcptAccepted = 0;
    m_envelopeReplies = 0;
    // Bcc recipients get a command as well, and an address listed twice gets two.
    m_currentRecipients = message.recipients(MailMessage::To) + message.recipients(MailMessage::Cc) +
                          message.recipients(MailMessage::Bcc);
    if (m_currentRecipients.isEmpty()) {
        // failMessage() removes the head that `message` refers to, so `message` must not be used
        // after it.
        failMessage(NoRecipients, QStringLiteral("e-mail has no recipients"));
        return;
    }
    // An address is written between "<" and ">" of a command: a line break in it would add
    // commands of the sender's choosing.
    const QByteArray sender = MailUtils::extractAddress(message.sender());
    QList<QByteArray> recipients;
    bool safe = !hasLineBreak(QString::fromLatin1(sender));
    for (const QString& recipient : m_currentRecipients) {
        recipients.append(MailUtils::extractAddress(recipient));
        safe = safe && !hasLineBreak(QString::fromLatin1(recipients.last()));
    }
    // Checked before the first write: nothing of this message has reached the server, m_state is
    // still Ready, and the next message needs no RSET.
    if (!safe) {
        failMessage(InvalidMailboxName, QStringLiteral("e-mail address contains a line break"));
        return;
    }

    write("mail from:<" + sender + ">\r\n");
    if (m_extensions.contains(QStringLiteral("PIPELINING"))) {
        for (const QByteArray& recipient : recipients)
            write("rcpt to:<" + recipient + ">\r\n");
        m_state = EnvelopePipelined;
    } else {
        m_state = EnvelopeSent;
    }
}

// Called for a positive envelope reply: the first accepts the sender, later ones a recipient. With
// two recipients, reply 1 raises m_rcptNumber to 1, reply 2 raises it to 2, and reply 3 finds 2 ==
// 2 and sends DATA. A pipelined envelope counts the same way, but its recipients are already
// written.
void MailClient::sendNextRcpt(const QByteArray&, const QByteArray&)
{
    if (!m_mailAccepted)
        m_mailAccepted = true;
    else
        ++m_rcptAccepted;
    if (m_rcptNumber == m_currentRecipients.size() && m_rcptAccepted > 0) {
        write("data\r\n");
        m_state = DataSent;
        return;
    }
    if (m_state == EnvelopeSent) {
        write("rcpt to:<" + MailUtils::extractAddress(m_currentRecipients.at(m_rcptNumber)) + ">\r\n");
    }
    ++m_rcptNumber;
}

// One refused recipient fails the whole message, even when others were accepted. Reply 3 belongs
// to recipient index 3 - 2 = 1, the second one.
void MailClient::envelopeRefused(const QByteArray& code, const QByteArray& line)
{
    const int id = m_queue.first().first;
    if (!m_mailAccepted) {
        const QString sender = QString::fromLatin1(MailUtils::extractAddress(m_queue.first().second.sender()));
        emit senderRejected(id, sender);
        emit senderRejected(id, sender, text(line));
    } else {
        // Replies come in the order of the commands: the first answered MAIL FROM.
        const QString recipient = m_currentRecipients.value(m_envelopeReplies - 2);
        emit recipientRejected(id, recipient);
        emit recipientRejected(id, recipient, text(line));
    }
    // With 3 recipients 4 commands are out, so a refusal at reply 2 leaves 1 + 3 - 2 = 2 replies
    // to drop. This must be set before failMessage(), as the reply to an RSET sent from there
    // comes after them.
    if (m_state == EnvelopePipelined)
        m_repliesToDrop = 1 + m_currentRecipients.size() - m_envelopeReplies;
    failMessage(replyCode(code), text(line));
}

void MailClient::sendBody(const QByteArray& code, const QByteArray& line)
{
    if (!line.startsWith('3')) {
        failMessage(replyCode(code), text(line));
        return;
    }
    // The message writer ends its text with a line break and doubles every leading dot.
    write(m_queue.first().second.rfc2822());
    write(".\r\n");
    m_state = BodySent;
}

// Takes the head off the queue and reports it before moving on, so the queue must not be empty.
// `code` is the server's reply code, 0 when that was not a number, or the client's own value such
// as NoRecipients.
void MailClient::failMessage(int code, const QString& message)
{
    const int id = m_queue.takeFirst().first;
    emit mailFailed(id, code);
    emit mailFailed(id, code, message);
    sendNext();
}

void MailClient::timeout()
{
    QString message = QStringLiteral("Undefined error");
    // Read before abort(), which would change it and with it the message.
    const QAbstractSocket::SocketState socketState = m_socket->state();
    if (socketState == QAbstractSocket::HostLookupState || socketState == QAbstractSocket::ConnectingState)
        message = QStringLiteral("Connection timeout error");
    else if (socketState == QAbstractSocket::ConnectedState)
        message = QStringLiteral("Socket connected, bug doesn't send data");
    m_state = Disconnected;
    emit connectionTimeout();
    emit connectionTimeout(message);
    m_socket->abort();
}

// A failed handshake is reported through encryptionFailed() alone, even while connecting. Other
// errors are passed on only while the greeting is awaited.
void MailClient::socketError(QAbstractSocket::SocketError err)
{
    m_connectTimer->stop();
    if (err == QAbstractSocket::SslHandshakeFailedError) {
        emit encryptionFailed();
        emit encryptionFailed(m_socket->errorString());
    } else if (m_state == Connecting) {
        emit connectionFailed();
        emit connectionFailed(m_socket->errorString());
    }
}

} // namespace SMTP
