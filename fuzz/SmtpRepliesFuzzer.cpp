// SMTP server replies as the mail client reads them. A server of the fuzzer's own on the loopback
// address answers each connection with the input's bytes (after the first) and closes it; the
// client, with a message queued, reads them as the greeting, the EHLO reply with its extensions,
// the STARTTLS, authentication and envelope replies and the end of the data, line by line, and
// reacts to each as it would to a server's. The first byte sets the client up: bit 0 STARTTLS
// switched off (the plain connection chosen, so the dialogue goes on past the extensions), bits
// 1-2 the authentication methods it may use.

#include "FuzzClock.h"

#include <mail/smtp/MailClient.h>
#include <mail/smtp/MailMessage.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstddef>
#include <cstdint>

namespace {

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "fuzz_smtp_replies";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

/** Answers every connection with the script of the input in hand, then closes it. */
class ScriptServer {
public:
    ScriptServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                socket->write(m_script);
                socket->disconnectFromHost();
            }
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    void setScript(const QByteArray& script) { m_script = script; }

private:
    QTcpServer m_server;
    QByteArray m_script;
};

ScriptServer& server()
{
    static ScriptServer instance;
    return instance;
}

SMTP::MailMessage message()
{
    SMTP::MailMessage mail(QStringLiteral("sender@example.com"), QStringLiteral("to@example.com"));
    mail.addRecipient(QStringLiteral("cc@example.com"), SMTP::MailMessage::Cc);
    mail.setSubject(QStringLiteral("Array degraded"));
    mail.setBody(QStringLiteral("Disk 2 of KLV2410000004711 is missing."));
    return mail;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    application();
    tw::fuzz::manualClock();
    server();
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t setup = data[0];
    server().setScript(QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1)));

    bool ended = false;
    {
        SMTP::MailClient client;
        client.setUserName("user");
        client.setPassword("secret");
        client.setStartTlsDisabled(setup & 1);
        client.setAuthMethodEnabled(SMTP::MailClient::AuthPlain, setup & 2);
        client.setAuthMethodEnabled(SMTP::MailClient::AuthLogin, setup & 4);
        QObject::connect(&client, &SMTP::MailClient::disconnected, [&ended] { ended = true; });
        QObject::connect(&client, qOverload<>(&SMTP::MailClient::connectionFailed), [&ended] { ended = true; });
        client.send(message());
        client.connectToHost(QStringLiteral("127.0.0.1"), server().port());
        // The server closes at once: the client hears of it in a moment (real time, bounded).
        QElapsedTimer waited;
        waited.start();
        while (!ended && waited.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        client.extensionData(QStringLiteral("AUTH"));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    tw::fuzz::afterInput();
    return 0;
}
