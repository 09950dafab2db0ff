#pragma once
// An SMTP server on the loopback address that follows a script: it greets, waits for the lines it
// expects (patterns that must match whole lines), answers with the script's bytes, and can switch
// to TLS (with a certificate of the test authority) after an answer. Every line it received is
// kept, so tests compare the whole transcript; a line that does not match is kept as a mismatch and
// nothing more is answered. A test may hold an answer back, to play a slow server on its own clock.

#include "tls/TestCertificateAuthority.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QRegularExpression>
#include <QStringList>
#include <QTcpServer>

class QSslSocket;

namespace mailtest {

struct SmtpExchange {
    /** Whole-line patterns of the lines awaited before the answer; none: answer at once. */
    QStringList expect;
    QByteArray answer;
    /** Switch to TLS right after the answer. */
    bool startTls = false;
    /** Instead of `expect`: collect the data phase up to the line "." (kept in data()), then
     *  answer. */
    bool dataPhase = false;
    /** The answer waits for release(). */
    bool held = false;
};

class ScriptedSmtpServer : public QTcpServer {
    Q_OBJECT

public:
    /** `implicitTls`: TLS from the first byte. */
    ScriptedSmtpServer(tw::test::ServerCertificate identity, bool implicitTls, QObject* parent = nullptr);

    bool listenOnLoopback();
    void setScript(QList<SmtpExchange> script) { m_script = std::move(script); }

    /** Every line received, without its CR LF (the data phase's lines apart). */
    const QList<QByteArray>& received() const { return m_received; }
    /** The bytes of each data phase, with their CR LF, up to the "." line. */
    const QList<QByteArray>& data() const { return m_data; }
    QStringList mismatches() const { return m_mismatches; }
    bool scriptDone() const { return m_next >= m_script.size(); }
    /** Whether the session was encrypted when each line arrived, in the order of received(). */
    const QList<bool>& receivedEncrypted() const { return m_encrypted; }
    /** The client closed the connection (or it broke). */
    bool peerClosed() const { return m_peerClosed; }
    /** An answer waits for release(): the lines it awaited are all in. */
    bool holding() const { return m_holding; }
    /** Gives the answer held. */
    void release();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void readLines();
    void handleLine(const QByteArray& line);
    void answerIfComplete();

    tw::test::ServerCertificate m_identity;
    bool m_implicitTls;
    QList<SmtpExchange> m_script;
    int m_next = 0;
    QList<QByteArray> m_pending;
    bool m_inData = false;
    bool m_dataDone = false;
    QByteArray m_dataBytes;
    QList<QByteArray> m_received;
    QList<bool> m_encrypted;
    QList<QByteArray> m_data;
    QStringList m_mismatches;
    QByteArray m_buffer;
    QPointer<QSslSocket> m_socket;
    bool m_peerClosed = false;
    bool m_holding = false;
    bool m_released = false;
};

} // namespace mailtest
