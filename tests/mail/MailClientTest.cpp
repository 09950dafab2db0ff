// The SMTP client against a scripted server on the loopback address (plain with STARTTLS, and TLS
// from the first byte, with certificates of a test authority): the whole dialogue of a message
// byte for byte, the choice of authentication, STARTTLS only when enabled, the password never sent
// in the clear, pipelined replies after a refusal, injected plain-text bytes before TLS, unsafe
// addresses, the greeting's time-out and replies without one.

#include "EventWait.h"
#include "ManualClockScope.h"
#include "ScriptedSmtpServer.h"
#include "tls/TestCertificateAuthority.h"

#include <mail/ClockTimer.h>
#include <mail/smtp/MailClient.h>

#include <QSslSocket>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The client's wait from a connect request until the greeting.
constexpr int kConnectTimeoutMs = 3000;

using mailtest::ScriptedSmtpServer;
using mailtest::SmtpExchange;
using SMTP::MailClient;
using SMTP::MailMessage;
using tw::test::runEventsUntil;

// A pattern, not literal text: the client names itself with 32 hex digits that differ from one
// EHLO to the next.
const QString ehloLine = QStringLiteral("ehlo [0-9a-f]{32}");

// A plain server's greeting and its acceptance of simpleMessage()'s envelope, up to the recipient.
QList<SmtpExchange> plainUpToRecipient()
{
    // The exchange without an expected line lets the server speak first. PIPELINING is not
    // offered, so each command is an exchange of its own. The positions matter to tests that pick
    // an exchange by index: greeting 0, EHLO 1, RSET 2, sender 3, recipient 4.
    return {{{}, "220 ready\r\n"},
            {{ehloLine}, "250 plain.test\r\n"},
            {{"rset"}, "250 ok\r\n"},
            {{"mail from:<ops@example.org>"}, "250 ok\r\n"},
            {{"rcpt to:<a@example.org>"}, "250 ok\r\n"}};
}
// The example of RFC 2195: this challenge, user and password give this response.
const QByteArray cramChallenge = "PDE4OTYuNjk3MTcwOTUyQHBvc3RvZmZpY2UucmVzdG9uLm1jaS5uZXQ+";
// It fits only the user "tim" with the password "tanstaaftanstaaf", so a test that scripts this
// line has to set both on the client.
const QString cramResponse = QStringLiteral("dGltIGI5MTNhNjAyYzdlZGE3YTQ5NWI0ZTZlNzMzNGQzODkw");

/** Every signal of the client, in order, as text. */
struct Events {
    QStringList log;

    // The handlers keep a pointer to this object, so it has to stay at its address while the
    // client can emit. Calling it twice for one client would log every signal twice.
    void listen(MailClient& client)
    {
        using C = MailClient;
        QObject::connect(&client, &C::connected, [this] { log << "connected"; });
        QObject::connect(&client, &C::encrypted, [this] { log << "encrypted"; });
        QObject::connect(&client, &C::authenticated, [this] { log << "authenticated"; });
        QObject::connect(&client, &C::finished, [this] { log << "finished"; });
        QObject::connect(&client, &C::mailSent, [this](int id) { log << QStringLiteral("mailSent %1").arg(id); });
        // These signals have several forms under one name, and qOverload picks the one meant; a
        // plain member pointer would be ambiguous.
        QObject::connect(&client, qOverload<const QString&>(&C::connectionFailed),
                         [this](const QString& m) { log << "connectionFailed: " + m; });
        QObject::connect(&client, qOverload<const QString&>(&C::connectionTimeout),
                         [this](const QString& m) { log << "connectionTimeout: " + m; });
        QObject::connect(&client, qOverload<const QString&>(&C::encryptionFailed), [this](const QString& m) {
            log << "encryptionFailed";
            encryptionTexts << m;
        });
        QObject::connect(&client, qOverload<const QString&>(&C::authenticationFailed),
                         [this](const QString& m) { log << "authenticationFailed: " + m; });
        QObject::connect(&client, qOverload<int, int, const QString&>(&C::mailFailed),
                         [this](int id, int code, const QString& m) {
                             // The text is filled in last, so a percent sign in a server's reply
                             // is not taken for a placeholder. The code can show twice, as in
                             // "mailFailed 1 550: 550 5.1.1 no such user", because the text is the
                             // server's whole reply line.
                             log << QStringLiteral("mailFailed %1 %2: %3").arg(id).arg(code).arg(m);
                         });
        QObject::connect(&client, qOverload<int, const QString&, const QString&>(&C::recipientRejected),
                         [this](int id, const QString& a, const QString&) {
                             // The server's explanation is left out here; it reappears in the
                             // mailFailed entry that follows.
                             log << QStringLiteral("recipientRejected %1 %2").arg(id).arg(a);
                         });
        QObject::connect(&client, qOverload<int, const QString&, const QString&>(&C::senderRejected),
                         [this](int id, const QString& a, const QString&) {
                             log << QStringLiteral("senderRejected %1 %2").arg(id).arg(a);
                         });
        // The forms without text come first, each right before its twin.
        QObject::connect(&client, qOverload<int, int>(&C::mailFailed), [this](int, int) { textless << "mailFailed"; });
        QObject::connect(&client, qOverload<>(&C::authenticationFailed),
                         [this] { textless << "authenticationFailed"; });
        QObject::connect(&client, qOverload<>(&C::encryptionFailed), [this] { textless << "encryptionFailed"; });
    }
    // Compares the whole entry, so a failure has to be given with its text; hasPrefix() is for
    // cases where the text is not known.
    bool has(const QString& entry) const { return log.contains(entry); }
    bool hasPrefix(const QString& prefix) const
    {
        for (const QString& entry : log) {
            if (entry.startsWith(prefix))
                return true;
        }
        return false;
    }
    // Kept apart from the log so that a failure stays a single entry there, although the client
    // emits it in two forms.
    QStringList textless;
    /** The texts of encryptionFailed (the socket's own texts vary, so the log has none). */
    QStringList encryptionTexts;
};

// A test sets up the client and queues its messages, then calls startServer(), connects, waits for
// the outcome in the event log and closes. Only after closeAndCollect() are the server's records
// complete enough to compare. Time for the client's timers comes from the manual clock, so waits
// of seconds or hours cost nothing.
class SmtpDialogue : public ::testing::Test {
protected:
    tw::test::ServerCertificate serverIdentity() { return authority.issue(); }
    // Has to run before connecting, because the port is known only once the server listens. It
    // also attaches the event log to the client, so a test calls it once.
    void startServer(QList<SmtpExchange> script, bool implicitTls = false)
    {
        server = std::make_unique<ScriptedSmtpServer>(serverIdentity(), implicitTls);
        ASSERT_TRUE(server->listenOnLoopback());
        // Setting the script after listening loses nothing, since the client connects only later.
        server->setScript(std::move(script));
        events.listen(client);
    }
    void connectPlain() { client.connectToHost("127.0.0.1", server->serverPort()); }
    void connectTls() { client.connectToSecureHost("127.0.0.1", server->serverPort()); }
    bool eventArrives(const QString& entry)
    {
        return runEventsUntil([&] { return events.has(entry); });
    }
    /** Closes the client's side and waits until the server saw it, so every line it wrote is in. */
    void closeAndCollect()
    {
        client.disconnectFromHost();
        ASSERT_TRUE(runEventsUntil([&] { return server->peerClosed(); }));
    }
    void expectScriptFollowed()
    {
        // Both checks are needed: a dialogue that broke off early has no mismatches, and one that
        // ran to its end may have had wrong lines.
        EXPECT_TRUE(server->mismatches().isEmpty()) << server->mismatches().join("\n").toStdString();
        EXPECT_TRUE(server->scriptDone());
    }
    /** Connects, runs the dialogue until the queue is done and collects every line the server got. */
    void runToTheEnd()
    {
        connectPlain();
        // A fatal failure returns only from this helper, not from the test. Callers therefore wrap
        // the call in ASSERT_NO_FATAL_FAILURE, so that they do not go on to read records that
        // never came.
        ASSERT_TRUE(eventArrives("finished")) << events.log.join(" | ").toStdString() << "\n" << transcript();
        closeAndCollect();
        expectScriptFollowed();
    }
    /** The client's timer of that name ends its wait after `waitMs`, not before. */
    void expireAfter(MailClient& owner, const char* timerName, int waitMs)
    {
        ClockTimer* timer = clientTimer(owner, timerName);
        ASSERT_NE(timer, nullptr) << timerName;
        // Probes both sides of the limit. For 3000 ms the clock first goes to 2999, where nothing
        // may be due, and then to 3000, where exactly one time-out fires.
        time.clock().advance(std::chrono::milliseconds(waitMs - 1));
        EXPECT_EQ(timer->fireDue(), 0);
        time.clock().advance(std::chrono::milliseconds(1));
        EXPECT_EQ(timer->fireDue(), 1);
    }
    static ClockTimer* clientTimer(MailClient& owner, const char* timerName)
    {
        // The timer is looked up by its object name among the client's children, so the names used
        // in these tests are tied to those the client gives. An unknown name yields null, which
        // expireAfter() reports.
        return owner.findChild<ClockTimer*>(QString::fromLatin1(timerName));
    }
    /** What the server made of the dialogue, for a failed wait. */
    std::string transcript() const { return server->mismatches().join("\n").toStdString(); }
    static MailMessage simpleMessage(const QString& to = "a@example.org")
    {
        MailMessage message("Tarnwell <ops@example.org>", to);
        message.setSubject("Disk 3 failed");
        // The body holds two cases that sending has to change: a bare line feed, which goes out as
        // CR LF, and a line that starts with a dot, which must be doubled so that it cannot be
        // read as the end of the text.
        message.setBody("Replace disk 3.\n.dot at the start");
        return message;
    }

    // First: a TLS socket takes the trusted authorities when it is made.
    tw::test::TestCertificateAuthority& authority = tw::test::TestCertificateAuthority::trustedForProcess();
    // Declared before the client so that the manual clock is in place when the client makes its
    // timers, and still there when the client is destroyed, since members go in reverse order.
    tw::test::ManualClockScope time;
    std::unique_ptr<ScriptedSmtpServer> server;
    MailClient client;
    Events events;
};

// The first EHLO reply offers no AUTH, so the client can only learn of CRAM-MD5 by asking again
// once TLS is up. The third field of an exchange switches the server to TLS after its answer, and
// the fourth marks an exchange that takes the message text instead of command lines.
TEST_F(SmtpDialogue, AMessageGoesThroughStartTlsCramMd5AndPipeliningByteForByte)
{
    client.setStartTlsDisabled(false);
    client.setUserName("tim");
    client.setPassword("tanstaaftanstaaf");
    MailMessage message = simpleMessage();
    // Cc and Bcc recipients both appear as envelope recipients in the script, in the order in
    // which they were added.
    message.addRecipient("b@example.org", MailMessage::Cc);
    message.addRecipient("c@example.org", MailMessage::Bcc);
    EXPECT_EQ(client.send(message), 1) << "queued before connecting";
    EXPECT_EQ(client.pendingMessages(), 1);

    startServer({
        {{}, "220 smtp.test ESMTP ready\r\n"},
        {{ehloLine}, "250-smtp.test greets you\r\n250-STARTTLS\r\n250 PIPELINING\r\n"},
        {{"starttls"}, "220 2.0.0 go ahead\r\n", true},
        {{ehloLine}, "250-smtp.test\r\n250-AUTH LOGIN PLAIN CRAM-MD5\r\n250-size 1000000\r\n250 PIPELINING\r\n"},
        {{"auth cram-md5"}, "334 " + cramChallenge + "\r\n"},
        {{cramResponse}, "235 2.7.0 authenticated\r\n"},
        {{"rset"}, "250 2.0.0 ok\r\n"},
        {{"mail from:<ops@example.org>", "rcpt to:<a@example.org>", "rcpt to:<b@example.org>",
          "rcpt to:<c@example.org>"},
         "250 ok\r\n250 ok\r\n250 ok\r\n250 ok\r\n"},
        {{"data"}, "354 end with .\r\n"},
        {{}, "250 2.0.0 queued\r\n", false, true},
    });
    ASSERT_NO_FATAL_FAILURE(runToTheEnd());

    EXPECT_EQ(events.log, (QStringList{"connected", "encrypted", "authenticated", "mailSent 1", "finished"}));
    ASSERT_EQ(server->data().size(), 1);
    EXPECT_EQ(server->data()[0], message.rfc2822()) << "the body as written, its leading dot doubled";
    EXPECT_TRUE(server->data()[0].contains("\r\n..dot at the start\r\n"));
    const auto& received = server->received();
    ASSERT_EQ(received.size(), 12) << "no RSET or QUIT after the last message";
    // Index 0 is the EHLO in the clear and index 2 the one after STARTTLS.
    EXPECT_NE(received[0], received[2]) << "every EHLO names the client anew";
    EXPECT_EQ(server->receivedEncrypted().mid(0, 2), (QList<bool>{false, false}));
    EXPECT_FALSE(server->receivedEncrypted().mid(2).contains(false)) << "all after STARTTLS is encrypted";
    // The server announced the extension as "size" in lower case, so this also shows that names
    // are matched in any case.
    EXPECT_TRUE(client.hasExtension("SIZE"));
    EXPECT_EQ(client.extensionData("SIZE"), "1000000");
    EXPECT_FALSE(client.hasExtension("STARTTLS")) << "the table is the last EHLO's";
    EXPECT_EQ(client.pendingMessages(), 0);
}

struct AuthCase {
    const char* name;
    // Complete reply lines, each with its "250-" and CR LF, since they are inserted in the middle
    // of the EHLO reply. Empty means that no AUTH line is sent at all.
    QByteArray offer;
    QByteArray password;
    QList<MailClient::AuthType> disabled;
    QList<SmtpExchange> exchanges;
};

class SmtpAuthChoice : public SmtpDialogue, public ::testing::WithParamInterface<AuthCase> {};

// Each case differs in what the server offers, what the client has switched off and whether there
// is a password. Where no method is left the exchanges are empty, and the client has to go on
// without authentication instead of failing.
TEST_P(SmtpAuthChoice, TheStrongestEnabledMethodIsUsedOrNoneWithoutCredentialsOrOffer)
{
    const AuthCase& c = GetParam();
    client.setUserName("tim");
    client.setPassword(c.password);
    for (MailClient::AuthType method : c.disabled)
        client.setAuthMethodEnabled(method, false);
    // The last line has a space after its code and so closes the reply; the offer in front of it
    // can be empty without breaking the format.
    startServer(
        QList<SmtpExchange>{{{}, "220 ready\r\n"}, {{ehloLine}, "250-tls.test\r\n" + c.offer + "250 8BITMIME\r\n"}} +
            c.exchanges,
        true);
    connectTls();
    ASSERT_TRUE(eventArrives("finished")) << events.log.join(" | ").toStdString();
    closeAndCollect();
    expectScriptFollowed();
    // One EHLO plus one line for each exchange, as every authentication exchange in the table
    // expects a single line.
    EXPECT_EQ(server->received().size(), 1 + c.exchanges.size()) << "nothing beyond the script";
    // The client's own reaction to authenticated() runs first: it finds the queue empty.
    EXPECT_EQ(events.log, (QStringList{"connected", "encrypted", "finished", "authenticated"}));
}

// Disabling methods one after another shows the order of preference: CRAM-MD5, then PLAIN, then
// LOGIN. The PLAIN response begins with a zero byte, so its length is given explicitly: 1 + 3 + 1
// + 6 = 11 bytes. Taken as a C string it would be empty.
INSTANTIATE_TEST_SUITE_P(
    Methods, SmtpAuthChoice,
    ::testing::Values(
        AuthCase{"CramMd5First",
                 "250-AUTH LOGIN PLAIN CRAM-MD5\r\n",
                 "tanstaaftanstaaf",
                 {},
                 {{{"auth cram-md5"}, "334 " + cramChallenge + "\r\n"}, {{cramResponse}, "235 ok\r\n"}}},
        AuthCase{"PlainWithoutCramMd5",
                 "250-AUTH LOGIN PLAIN CRAM-MD5\r\n",
                 "secret",
                 {MailClient::AuthCramMD5},
                 {{{"auth plain"}, "334 \r\n"},
                  {{QString::fromLatin1(QByteArray("\0tim\0secret", 11).toBase64())}, "235 ok\r\n"}}},
        AuthCase{"LoginLast",
                 "250-AUTH LOGIN PLAIN CRAM-MD5\r\n",
                 "secret",
                 {MailClient::AuthCramMD5, MailClient::AuthPlain},
                 {{{"auth login"}, "334 VXNlcm5hbWU6\r\n"},
                  {{"dGlt"}, "334 UGFzc3dvcmQ6\r\n"},
                  {{"c2VjcmV0"}, "235 ok\r\n"}}},
        AuthCase{"NoAuthOffered", "", "secret", {}, {}}, AuthCase{"NoPassword", "250-AUTH PLAIN\r\n", "", {}, {}},
        AuthCase{"OnlyADisabledMethodOffered", "250-AUTH CRAM-MD5\r\n", "secret", {MailClient::AuthCramMD5}, {}}),
    [](const ::testing::TestParamInfo<AuthCase>& info) { return std::string(info.param.name); });

struct UnencryptedCase {
    const char* name;
    // Only the client's side of the choice; whether STARTTLS is offered or accepted is up to the
    // exchanges.
    bool startTlsEnabled;
    QList<SmtpExchange> exchanges; // after the greeting
    bool refused;                  // the password would have gone in the clear
};

// GoogleTest uses this to name a failing parameter; without it the raw bytes of the struct would
// be printed.
void PrintTo(const UnencryptedCase& c, std::ostream* out)
{
    *out << c.name;
}

class SmtpUnencrypted : public SmtpDialogue, public ::testing::WithParamInterface<UnencryptedCase> {};

// Without STARTTLS (off by default, not offered or refused) the dialogue goes on unencrypted, but
// the password never does: PLAIN and LOGIN end the connection there, CRAM-MD5 sends a digest.
TEST_P(SmtpUnencrypted, TheDialogueGoesOnInTheClearWithoutThePassword)
{
    const UnencryptedCase& c = GetParam();
    EXPECT_TRUE(client.startTlsDisabled()) << "STARTTLS is off until enabled";
    client.setStartTlsDisabled(!c.startTlsEnabled);
    client.setUserName("tim");
    client.setPassword("tanstaaftanstaaf");
    client.send(simpleMessage());
    startServer(QList<SmtpExchange>{{{}, "220 ready\r\n"}} + c.exchanges);
    connectPlain();
    // In a refused case the client closes the connection itself and never reports "finished", so
    // the wait is for the server to see the close.
    if (c.refused) {
        ASSERT_TRUE(runEventsUntil([&] { return server->peerClosed(); })) << events.log.join(" | ").toStdString();
        EXPECT_EQ(events.log, (QStringList{"connected", "authenticationFailed: The connection is not encrypted: "
                                                        "the password is not sent in the clear"}));
        EXPECT_EQ(events.textless, QStringList{"authenticationFailed"});
        EXPECT_EQ(client.pendingMessages(), 1) << "the message waits for a better connection";
    } else {
        ASSERT_TRUE(eventArrives("finished")) << events.log.join(" | ").toStdString() << "\n" << transcript();
        closeAndCollect();
        EXPECT_EQ(events.log, (QStringList{"connected", "authenticated", "mailSent 1", "finished"}));
    }
    expectScriptFollowed();
    EXPECT_FALSE(server->receivedEncrypted().contains(true));
    for (const QByteArray& line : server->received()) {
        // PLAIN puts the user name in front of the password, which shifts the Base64 groups so
        // that the next check would not recognise it. Ruling out the command itself covers that
        // case.
        EXPECT_FALSE(line.startsWith("auth plain") || line.startsWith("auth login")) << line.constData();
        // The first 12 characters of Base64 stand for the first 9 bytes of the password. They do
        // not depend on padding or on what follows, so they reveal a password encoded by itself,
        // as LOGIN sends it.
        EXPECT_FALSE(line.contains(QByteArray("tanstaaftanstaaf").toBase64().left(12))) << line.constData();
    }
}

// The rest of a dialogue whose CRAM-MD5 is accepted: the message goes.
QList<SmtpExchange> cramMd5AndMessage()
{
    // No PIPELINING is offered in the cases that use this, so sender, recipient and DATA each wait
    // for their own reply.
    return {{{"auth cram-md5"}, "334 " + cramChallenge + "\r\n"},
            {{cramResponse}, "235 ok\r\n"},
            {{"rset"}, "250 ok\r\n"},
            {{"mail from:<ops@example.org>"}, "250 ok\r\n"},
            {{"rcpt to:<a@example.org>"}, "250 ok\r\n"},
            {{"data"}, "354 go\r\n"},
            {{}, "250 queued\r\n", false, true}};
}

// After a refused STARTTLS the script has no second EHLO: the extensions from the first one still
// hold, and CRAM-MD5 is taken from them. After HELO there are no extensions and so no
// authentication, yet the message still goes. With both CRAM-MD5 and PLAIN on offer, the digest is
// chosen and nothing has to be refused.
INSTANTIATE_TEST_SUITE_P(
    Connections, SmtpUnencrypted,
    ::testing::Values(
        UnencryptedCase{"StartTlsOfferedButOffByDefault",
                        false,
                        {{{ehloLine}, "250-plain.test\r\n250-STARTTLS\r\n250 AUTH LOGIN\r\n"}},
                        true},
        UnencryptedCase{"NoStartTlsOffered", true, {{{ehloLine}, "250-plain.test\r\n250 AUTH PLAIN LOGIN\r\n"}}, true},
        UnencryptedCase{"StartTlsRefused", true,
                        QList<SmtpExchange>{{{ehloLine}, "250-plain.test\r\n250-STARTTLS\r\n250 AUTH CRAM-MD5\r\n"},
                                            {{"starttls"}, "454 4.7.0 TLS not available\r\n"}} +
                            cramMd5AndMessage(),
                        false},
        UnencryptedCase{"OnlyHeloWithoutExtensions",
                        true,
                        {{{ehloLine}, "502 5.5.1 no ehlo here\r\n"},
                         {{"helo"}, "250 old.test\r\n"},
                         {{"rset"}, "250 ok\r\n"},
                         {{"mail from:<ops@example.org>"}, "250 ok\r\n"},
                         {{"rcpt to:<a@example.org>"}, "250 ok\r\n"},
                         {{"data"}, "354 go\r\n"},
                         {{}, "250 queued\r\n", false, true}},
                        false},
        UnencryptedCase{
            "CramMd5SendsNoPassword", false,
            QList<SmtpExchange>{{{ehloLine}, "250-plain.test\r\n250-STARTTLS\r\n250 AUTH CRAM-MD5 PLAIN\r\n"}} +
                cramMd5AndMessage(),
            false}),
    [](const ::testing::TestParamInfo<UnencryptedCase>& info) { return std::string(info.param.name); });

// The client accepts and numbers every message when it is queued and judges it only when its turn
// comes, so the failures show up after "authenticated" and in queue order. A bad message does not
// hold up the good one behind it.
TEST_F(SmtpDialogue, MessagesThatCannotBeSentSafelyFailBeforeAnyByteOfThem)
{
    MailMessage noRecipients;
    noRecipients.setSender("ops@example.org");
    MailMessage injectedSender = simpleMessage();
    // The ">" would close the address and the line break would end the command, so the rest would
    // reach the server as a command of its own.
    injectedSender.setSender("ops@example.org>\r\nrcpt to:<victim@example.org");
    MailMessage injectedRecipient = simpleMessage();
    // A line feed without a carriage return has to count as a break as well.
    injectedRecipient.addRecipient("b@example.org\nrcpt to:victim@example.org", MailMessage::Cc);
    const MailMessage good = simpleMessage();
    EXPECT_EQ(client.send(noRecipients), 1);
    EXPECT_EQ(client.send(injectedSender), 2);
    EXPECT_EQ(client.send(injectedRecipient), 3);
    EXPECT_EQ(client.send(good), 4);

    // The script has room for a single envelope, so even one RSET sent on behalf of a failed
    // message would show up as a mismatch.
    startServer(plainUpToRecipient() + QList<SmtpExchange>{
                                           {{"data"}, "354 go\r\n"},
                                           {{}, "250 queued\r\n", false, true},
                                       });
    ASSERT_NO_FATAL_FAILURE(runToTheEnd());
    // Code 1 is the client's own and no SMTP reply, and the 553 comes from the client too: the
    // server was never asked about these messages.
    EXPECT_EQ(events.log,
              (QStringList{"connected", "authenticated", "mailFailed 1 1: e-mail has no recipients",
                           "mailFailed 2 553: e-mail address contains a line break",
                           "mailFailed 3 553: e-mail address contains a line break", "mailSent 4", "finished"}));
    EXPECT_EQ(events.textless, (QStringList{"mailFailed", "mailFailed", "mailFailed"}));
    for (const QByteArray& line : server->received())
        EXPECT_FALSE(line.contains("victim")) << line.constData();
    // value() returns an empty array when no text arrived, so the comparison fails cleanly instead
    // of reading past the list.
    EXPECT_EQ(server->data().value(0), good.rfc2822());
}

TEST_F(SmtpDialogue, RepliesStillDueAfterAPipelinedRefusalAreReadBeforeTheReset)
{
    MailMessage three = simpleMessage();
    three.addRecipient("b@example.org");
    three.addRecipient("c@example.org");
    const MailMessage next = simpleMessage("d@example.org");
    client.send(three);
    client.send(next);

    // All four replies come in one block and the third refuses a recipient, with one "250 ok"
    // still unread behind it. If the client sent RSET and took that line for its answer, each
    // later reply would be matched to the wrong command. The different text "250 reset" marks the
    // true answer.
    startServer({
        {{}, "220 ready\r\n"},
        {{ehloLine}, "250-pipe.test\r\n250 PIPELINING\r\n"},
        {{"rset"}, "250 ok\r\n"},
        {{"mail from:<ops@example.org>", "rcpt to:<a@example.org>", "rcpt to:<b@example.org>",
          "rcpt to:<c@example.org>"},
         "250 ok\r\n250 ok\r\n550 5.1.1 no such user\r\n250 ok\r\n"},
        {{"rset"}, "250 reset\r\n"},
        {{"mail from:<ops@example.org>", "rcpt to:<d@example.org>"}, "250 ok\r\n250 ok\r\n"},
        {{"data"}, "354 go\r\n"},
        {{}, "250 queued\r\n", false, true},
    });
    ASSERT_NO_FATAL_FAILURE(runToTheEnd());
    // One refused recipient fails the whole message: no DATA follows, and the two accepted
    // recipients get nothing either.
    EXPECT_EQ(events.log, (QStringList{"connected", "authenticated", "recipientRejected 1 b@example.org",
                                       "mailFailed 1 550: 550 5.1.1 no such user", "mailSent 2", "finished"}));
    ASSERT_EQ(server->data().size(), 1);
    EXPECT_EQ(server->data()[0], next.rfc2822());
}

struct DataReplyCase {
    // Names the test instance, so it may hold only letters, digits and underscores and has to be
    // unique in the table.
    const char* name;
    QByteArray toData;    // the reply to the DATA command
    QByteArray toContent; // the reply to the message text and its "." line; empty: no text sent
    // The log entry expected for the first message; the rest of the log is the same in every case.
    QString outcome;
};

void PrintTo(const DataReplyCase& c, std::ostream* out)
{
    *out << c.name;
}

class SmtpDataReplies : public SmtpDialogue, public ::testing::WithParamInterface<DataReplyCase> {};

// DATA is answered with 3xx before the text goes; the text and its "." line with 2xx. Any other
// reply fails the message, and the next one goes on.
TEST_P(SmtpDataReplies, OnlyAnIntermediateReplyToDataAndAPositiveOneToTheTextSendAMessage)
{
    const DataReplyCase& c = GetParam();
    const MailMessage first = simpleMessage();
    const MailMessage second = simpleMessage("b@example.org");
    client.send(first);
    client.send(second);
    // The first message goes as far as DATA in every case. Only the replies from there on come
    // from the table.
    QList<SmtpExchange> script = plainUpToRecipient() + QList<SmtpExchange>{
                                                            {{"data"}, c.toData + "\r\n"},
                                                        };
    // Without a 3xx the client must not send the text, so the script gets no exchange for it, and
    // the next line expected is the RSET of the second message.
    if (!c.toContent.isEmpty())
        script.append({{}, c.toContent + "\r\n", false, true});
    script += QList<SmtpExchange>{
        {{"rset"}, "250 ok\r\n"},
        {{"mail from:<ops@example.org>"}, "250 ok\r\n"},
        {{"rcpt to:<b@example.org>"}, "250 ok\r\n"},
        {{"data"}, "354 go\r\n"},
        {{}, "250 queued\r\n", false, true},
    };
    startServer(script);
    ASSERT_NO_FATAL_FAILURE(runToTheEnd());
    EXPECT_EQ(events.log, (QStringList{"connected", "authenticated", c.outcome, "mailSent 2", "finished"}));
    // The server records a text as soon as it has been transmitted, so one that it then refuses
    // still counts here.
    const QList<QByteArray> texts = c.toContent.isEmpty() ? QList<QByteArray>{second.rfc2822()}
                                                          : QList<QByteArray>{first.rfc2822(), second.rfc2822()};
    EXPECT_EQ(server->data(), texts) << "a text goes only after a 3xx to DATA";
}

// The same code can be right in one place and wrong in the other: 354 opens the way for the text
// but is no acceptance of it, and 250 accepts the text but is no answer to DATA.
INSTANTIATE_TEST_SUITE_P(
    Replies, SmtpDataReplies,
    ::testing::Values(DataReplyCase{"Accepted", "354 go", "250 queued", "mailSent 1"},
                      DataReplyCase{"PositiveToData", "250 ok", "", "mailFailed 1 250: 250 ok"},
                      DataReplyCase{"RefusedData", "451 4.3.0 try later", "", "mailFailed 1 451: 451 4.3.0 try later"},
                      DataReplyCase{"IntermediateToTheText", "354 go", "354 more?", "mailFailed 1 354: 354 more?"},
                      DataReplyCase{"RefusedText", "354 go", "554 5.6.0 rejected",
                                    "mailFailed 1 554: 554 5.6.0 rejected"}),
    [](const ::testing::TestParamInfo<DataReplyCase>& info) { return std::string(info.param.name); });

TEST_F(SmtpDialogue, PlainTextBytesThatFollowTheStartTlsAnswerAreDropped)
{
    client.setStartTlsDisabled(false);
    client.setUserName("tim");
    client.setPassword("secret");
    // Left in the buffer, the appended lines would pass for the reply to the second EHLO and offer
    // PLAIN, for which the client has a password. The real second reply offers only SIZE, so any
    // authentication attempt would depart from the script.
    startServer({
        {{}, "220 ready\r\n"},
        {{ehloLine}, "250-plain.test\r\n250 STARTTLS\r\n"},
        // A man in the middle appends a reply of his own to the clear-text answer.
        {{"starttls"}, "220 go ahead\r\n250-INJECTED\r\n250 AUTH PLAIN\r\n", true},
        {{ehloLine}, "250-tls.test\r\n250 SIZE 10\r\n"},
    });
    ASSERT_NO_FATAL_FAILURE(runToTheEnd());
    // Here "authenticated" comes without any AUTH command, since the encrypted EHLO reply offered
    // no method.
    EXPECT_EQ(events.log, (QStringList{"connected", "encrypted", "finished", "authenticated"}));
    EXPECT_FALSE(client.hasExtension("INJECTED"));
    EXPECT_TRUE(client.hasExtension("SIZE"));
    // EHLO, STARTTLS and EHLO again, with nothing sent in answer to the injected lines.
    EXPECT_EQ(server->received().size(), 3);
}

TEST_F(SmtpDialogue, ARefusedEhloFallsBackToHeloAndARefusedHeloQuits)
{
    startServer({
        {{}, "220 ready\r\n"},
        {{ehloLine}, "502 5.5.1 no ehlo here\r\n"},
        {{"helo"}, "550 go away\r\n"},
        {{"QUIT"}, "221 bye\r\n"},
    });
    // The connection ends without "finished", so runToTheEnd() cannot be used; the test waits for
    // the script and then for the close.
    connectPlain();
    ASSERT_TRUE(runEventsUntil([&] { return server->scriptDone(); }));
    ASSERT_TRUE(runEventsUntil([&] { return server->peerClosed(); }));
    expectScriptFollowed();
    // Goes past the whole limit after the greeting has come, to show that the timer was stopped
    // and not merely not yet due.
    time.clock().advance(std::chrono::milliseconds(kConnectTimeoutMs));
    EXPECT_EQ(clientTimer(client, "connectTimer")->fireDue(), 0) << "greeted: no time-out follows";
    EXPECT_EQ(events.log, QStringList{"connected"}) << "a refused HELO reports nothing";
}

// The greeting's first line has 3 s from the connect request, connected or not.
TEST_F(SmtpDialogue, AServerThatNeverGreetsTimesOutThreeSecondsAfterTheConnectRequest)
{
    // An empty script gives a server that accepts the connection and stays silent.
    startServer({});
    client.send(simpleMessage());
    connectPlain();
    // The expected text is the one for a socket that is already connected, so the connection has
    // to stand before the clock moves.
    ASSERT_TRUE(eventArrives("connected"));
    ASSERT_NO_FATAL_FAILURE(expireAfter(client, "connectTimer", kConnectTimeoutMs));
    EXPECT_EQ(events.log, (QStringList{"connected", "connectionTimeout: Socket connected, bug doesn't send data"}));
    ASSERT_TRUE(runEventsUntil([&] { return server->peerClosed(); })) << "the socket is aborted";
    EXPECT_EQ(client.pendingMessages(), 1) << "the message waits for the next connection";
}

// Bytes of a line that an earlier connection left unfinished are no part of the next greeting.
TEST_F(SmtpDialogue, ANewConnectionReadsItsGreetingWithoutWhatTheLastOneLeft)
{
    ScriptedSmtpServer refusing(serverIdentity(), false);
    ASSERT_TRUE(refusing.listenOnLoopback());
    // The closing "5" has no line end, so it stays behind as the start of a line. Carried over, it
    // would turn the next greeting "220 ready" into "5220 ready".
    refusing.setScript({{{}, "554 no service\r\n5"}}); // a refusal, then the start of a line
    client.send(simpleMessage());
    // This also attaches the event log, so it has to come before the first connection, although
    // that one goes to the other server.
    startServer(plainUpToRecipient() + QList<SmtpExchange>{
                                           {{"data"}, "354 go\r\n"},
                                           {{}, "250 queued\r\n", false, true},
                                       });
    client.connectToHost("127.0.0.1", refusing.serverPort());
    // The refusal arrives as a greeting with an error code and is reported as a failed connection;
    // the queued message is kept for the next one.
    ASSERT_TRUE(eventArrives("connectionFailed: 554 no service")) << events.log.join(" | ").toStdString();

    // Only the second connection is to be compared below; its log has to start empty.
    events.log.clear();
    ASSERT_NO_FATAL_FAILURE(runToTheEnd());
    EXPECT_EQ(events.log, (QStringList{"connected", "authenticated", "mailSent 1", "finished"}));
}

// Once greeted, the client waits for every reply as long as it takes: a slow server still gets
// the message delivered, and no timer runs while it waits.
TEST_F(SmtpDialogue, OnceGreetedTheClientWaitsForEveryReplyWithoutATimeLimit)
{
    using std::chrono::hours;
    using std::chrono::milliseconds;
    struct Case {
        const char* name;
        // An index into the script built below: 0 is the greeting, 1 the EHLO, 4 the recipient, 5
        // the DATA command and 6 the message text.
        int slowExchange; // its answer comes after `delay`
        milliseconds delay;
    };
    const Case cases[] = {
        {"the greeting just within 3 s", 0, milliseconds(kConnectTimeoutMs - 1)},
        {"the EHLO reply after an hour", 1, hours(1)},
        {"the reply to a recipient after an hour", 4, hours(1)},
        {"the reply to the message's end after an hour", 6, hours(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row has a client of its own, so its first message has the number 1 again and no
        // state is left from the row before.
        MailClient patient;
        // Assigning empties the log in place. The object keeps its address, which the handlers
        // connected by listen() rely on.
        events = Events();
        events.listen(patient);
        QList<SmtpExchange> script = plainUpToRecipient() + QList<SmtpExchange>{
                                                                {{"data"}, "354 go\r\n"},
                                                                {{}, "250 queued after a scan\r\n", false, true},
                                                            };
        // The server gets the line but keeps its answer back until release(), so the clock can
        // move while the client waits for it.
        script[c.slowExchange].held = true;
        server = std::make_unique<ScriptedSmtpServer>(serverIdentity(), false);
        ASSERT_TRUE(server->listenOnLoopback());
        server->setScript(script);
        patient.send(simpleMessage());
        patient.connectToHost("127.0.0.1", server->serverPort());
        // Waiting for the server to hold makes sure that the client has really reached the chosen
        // step before time passes.
        ASSERT_TRUE(runEventsUntil([&] { return server->holding() && events.has("connected"); }))
            << events.log.join(" | ").toStdString() << "\n"
            << transcript();

        time.clock().advance(c.delay);
        // Goes through every timer the client owns, not only the one for connecting, so that a
        // limit on replies added under another name would be noticed as well.
        for (ClockTimer* timer : patient.findChildren<ClockTimer*>())
            EXPECT_EQ(timer->fireDue(), 0) << "still waiting";
        server->release();
        ASSERT_TRUE(runEventsUntil([&] { return events.has("finished"); }))
            << events.log.join(" | ").toStdString() << "\n"
            << transcript();
        EXPECT_EQ(events.log, (QStringList{"connected", "authenticated", "mailSent 1", "finished"}));
        patient.disconnectFromHost();
        ASSERT_TRUE(runEventsUntil([&] { return server->peerClosed(); }));
        expectScriptFollowed();
    }
}

TEST_F(SmtpDialogue, AServerWithoutATrustedCertificateGetsNothing)
{
    // Unlike the fixture's authority, this one is not made known to the process, so the
    // certificate it issues leads to an unknown signer.
    tw::test::TestCertificateAuthority stranger;
    ScriptedSmtpServer impostor(stranger.issue(), true);
    ASSERT_TRUE(impostor.listenOnLoopback());
    impostor.setScript({{{}, "220 ready\r\n"}});
    // This test makes its own server instead of calling startServer(), so it has to attach the log
    // itself.
    events.listen(client);
    client.setUserName("tim");
    client.setPassword("secret");
    client.send(simpleMessage());
    client.connectToSecureHost("127.0.0.1", impostor.serverPort());
    ASSERT_TRUE(eventArrives("encryptionFailed")) << events.log.join(" | ").toStdString();
    EXPECT_FALSE(events.hasPrefix("authenticated"));
    // The handshake fails before any SMTP line, so neither the user name nor the queued message
    // has left the client.
    EXPECT_TRUE(impostor.received().isEmpty());
    EXPECT_EQ(client.pendingMessages(), 1);
}

} // namespace
