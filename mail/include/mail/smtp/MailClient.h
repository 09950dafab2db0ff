#pragma once
// Delivers mail messages to one SMTP server: plain TCP (with STARTTLS when the server offers it),
// or TLS from the first byte. Messages are queued with send() under ids from 1; the outcome of the
// connection, the TLS upgrade, the authentication and every message is reported by signals, each
// failure twice (without, then with the server's line or the socket's error text). Driven by the
// socket's signals and a connection timer; no call blocks.
//
// STARTTLS is used only once it is enabled (setStartTlsDisabled(false)) and the server offers it.
// The password is never sent in the clear: PLAIN and LOGIN are used only on an encrypted connection
// (CRAM-MD5 sends a digest). Certificates are always verified.

#include "mail/smtp/MailMessage.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

class ClockTimer;
class QSslSocket;

namespace SMTP {

class MailClient : public QObject {
    Q_OBJECT
    Q_PROPERTY(QByteArray userName READ userName WRITE setUserName)
    Q_PROPERTY(QByteArray password READ password WRITE setPassword)

public:
    enum Error {
        NoError = 0,
        NoRecipients = 1,
        CommandUnrecognized = 500,
        SyntaxError = 501,
        CommandNotImplemented = 502,
        BadSequence = 503,
        ParameterNotImplemented = 504,
        MailboxUnavailable = 550,
        UserNotLocal = 551,
        MessageTooLarge = 552,
        InvalidMailboxName = 553,
        TransactionFailed = 554,
    };
    Q_ENUM(Error)
    enum AuthType { AuthPlain = 1, AuthLogin = 2, AuthCramMD5 = 4 };
    Q_ENUM(AuthType)

    explicit MailClient(QObject* parent = nullptr);
    ~MailClient() override;

    QByteArray userName() const;
    void setUserName(const QByteArray& userName);
    QByteArray password() const;
    void setPassword(const QByteArray& password);
    /** Queued messages, the one in progress included. */
    int pendingMessages() const;
    bool startTlsDisabled() const;
    /** True (the default): an offered STARTTLS is not used. */
    void setStartTlsDisabled(bool disabled);
    /** Whether the server's last EHLO reply announced the keyword (upper case). */
    bool hasExtension(const QString& extension);
    QString extensionData(const QString& extension);
    bool isAuthMethodEnabled(AuthType method) const;
    void setAuthMethodEnabled(AuthType method, bool enabled);

    /** Queues a copy under the next id and starts it when the client is idle; the id. */
    Q_INVOKABLE int send(const SMTP::MailMessage& message);
    Q_INVOKABLE void connectToHost(const QString& hostName, quint16 port = 25);
    Q_INVOKABLE void connectToSecureHost(const QString& hostName, quint16 port = 465);
    Q_INVOKABLE void connectToHost(const QString& hostName, quint16 port, bool useSSL);
    /** Closes the connection gracefully; no QUIT is written. */
    Q_INVOKABLE void disconnectFromHost();

signals:
    void connected();
    void connectionFailed();
    void connectionFailed(const QString& msg);
    void connectionTimeout();
    void connectionTimeout(const QString& msg);
    void encrypted();
    void encryptionFailed();
    void encryptionFailed(const QString& msg);
    void authenticated();
    void authenticationFailed();
    void authenticationFailed(const QString& msg);
    void senderRejected(int mailID, const QString& address);
    void senderRejected(int mailID, const QString& address, const QString& msg);
    void recipientRejected(int mailID, const QString& address);
    void recipientRejected(int mailID, const QString& address, const QString& msg);
    void mailFailed(int mailID, int errorCode);
    void mailFailed(int mailID, int errorCode, const QString& msg);
    void mailSent(int mailID);
    void finished();
    void disconnected();

private slots:
    void socketError(QAbstractSocket::SocketError err);
    void socketRead();
    void ehlo();
    void sendNext();
    void timeout();

private:
    enum ProtocolState {
        Disconnected,
        Connecting,
        EhloSent,
        EhloContinuation,
        HeloSent,
        StartTlsSent,
        AuthCommandSent,
        AuthUserSent,
        AuthCredentialsSent,
        Authenticated,
        EnvelopeSent,
        EnvelopePipelined,
        DataSent,
        BodySent,
        Ready,
        Resetting,
    };

    void beginConnect();
    /** Handles one complete reply line; false when the lines still buffered must not be read. */
    bool handleLine(const QByteArray& line);
    void parseEhlo(const QByteArray& code, bool multiline, const QString& text);
    void authenticate();
    void refuseCleartextPassword();
    void authPlain();
    void authLogin();
    void authCramMD5(const QByteArray& challenge);
    void sendNextRcpt(const QByteArray& code, const QByteArray& line);
    void sendBody(const QByteArray& code, const QByteArray& line);
    void startTLS();
    void envelopeRefused(const QByteArray& code, const QByteArray& line);
    /** Fails the message in progress with the code and text, then goes on with the next. */
    void failMessage(int code, const QString& text);
    void write(const QByteArray& bytes);

    bool m_startTlsDisabled = true;
    ProtocolState m_state = Disconnected;
    AuthType m_authMethod = AuthPlain;
    int m_authMethods = AuthPlain | AuthLogin | AuthCramMD5;
    QByteArray m_readBuffer;
    QByteArray m_userName;
    QByteArray m_password;
    QHash<QString, QString> m_extensions;
    QList<QPair<int, MailMessage>> m_queue;
    QStringList m_currentRecipients;
    int m_lastMailId = 0;
    int m_rcptNumber = 0;
    int m_rcptAccepted = 0;
    bool m_mailAccepted = false;
    /** Replies of the envelope in progress read so far. */
    int m_envelopeReplies = 0;
    /** Replies still due to pipelined commands of a message that has failed: they are read and
     *  dropped before any later reply is matched to a command. */
    int m_repliesToDrop = 0;
    ClockTimer* m_connectTimer;
    QSslSocket* m_socket;
};

} // namespace SMTP
