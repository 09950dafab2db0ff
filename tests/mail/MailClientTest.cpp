// The SMTP client against a scripted server on the loopback address (plain with STARTTLS, and TLS
// from the first byte, with certificates of a test authority): the whole dialogue of a message
// byte for byte, the choice of authentication, the password never sent in the clear, pipelined
// replies after a refusal, injected plain-text bytes before TLS, unsafe addresses and time-outs.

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

using mailtest::ScriptedSmtpServer;
using mailtest::SmtpExchange;
using SMTP::MailClient;
using SMTP::MailMessage;
using tw::test::runEventsUntil;

const QString ehloLine = QStringLiteral("ehlo [0-9a-f]{32}");

// A plain server's greeting and its acceptance of simpleMessage()'s envelope, up to the recipient.
QList<SmtpExchange> plainUpToRecipient()
{
    return {{{}, "220 ready\r\n"},
            {{ehloLine}, "250 plain.test\r\n"},
            {{"rset"}, "250 ok\r\n"},
            {{"mail from:<ops@example.org>"}, "250 ok\r\n"},
            {{"rcpt to:<a@example.org>"}, "250 ok\r\n"}};
}
// The example of RFC 2195: this challenge, user and password give this response.
const QByteArray cramChallenge = "PDE4OTYuNjk3MTcwOTUyQHBvc3RvZmZpY2UucmVzdG9uLm1jaS5uZXQ+";
const QString cramResponse = QStringLiteral("dGltIGI5MTNhNjAyYzdlZGE3YTQ5NWI0ZTZlNzMzNGQzODkw");

/** Every signal of the client, in order, as text. */
struct Events {
    QStringList log;

    void listen(MailClient& client)
    {
        using C = MailClient;
        QObject::connect(&client, &C::connected, [this] { log << "connected"; });
        QObject::connect(&client, &C::encrypted, [this] { log << "encrypted"; });
        QObject::connect(&client, &C::authenticated, [this] { log << "authenticated"; });
        QObject::connect(&client, &C::finished, [this] { log << "finished"; });
        QObject::connect(&client, &C::mailSent, [this](int id) { log << QStringLiteral("mailSent %1").arg(id); });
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
                             log << QStringLiteral("mailFailed %1 %2: %3").arg(id).arg(code).arg(m);
                         });
        QObject::connect(&client, qOverload<int, const QString&, const QString&>(&C::recipientRejected),
                         [this](int id, const QString& a, const QString&) {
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
    bool has(const QString& entry) const { return log.contains(entry); }
    bool hasPrefix(const QString& prefix) const
    {
        for (const QString& entry : log) {
            if (entry.startsWith(prefix))
                return true;
        }
        return false;
    }
    QStringList textless;
    /** The texts of encryptionFailed (the socket's own texts vary, so the log has none). */
    QStringList encryptionTexts;
};

class SmtpDialogue : public ::testing::Test {
protected:
    tw::test::ServerCertificate serverIdentity() { return authority.issue(); }
    void startServer(QList<SmtpExchange> script, bool implicitTls = false)
    {
        server = std::make_unique<ScriptedSmtpServer>(serverIdentity(), implicitTls);
        ASSERT_TRUE(server->listenOnLoopback());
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
        EXPECT_TRUE(server->mismatches().isEmpty()) << server->mismatches().join("\n").toStdString();
        EXPECT_TRUE(server->scriptDone());
    }
    /** Connects, runs the dialogue until the queue is done and collects every line the server got. */
    void runToTheEnd()
    {
        connectPlain();
        ASSERT_TRUE(eventArrives("finished")) << events.log.join(" | ").toStdString() << "\n" << transcript();
        closeAndCollect();
        expectScriptFollowed();
    }
    /** The client's timer of that name ends its wait after `waitMs`, not before. */
    void expireAfter(MailClient& owner, const char* timerName, int waitMs)
    {
        ClockTimer* timer = clientTimer(owner, timerName);
        ASSERT_NE(timer, nullptr) << timerName;
        time.clock().advance(std::chrono::milliseconds(waitMs - 1));
        EXPECT_EQ(timer->fireDue(), 0);
        time.clock().advance(std::chrono::milliseconds(1));
        EXPECT_EQ(timer->fireDue(), 1);
    }
    static ClockTimer* clientTimer(MailClient& owner, const char* timerName)
    {
        return owner.findChild<ClockTimer*>(QString::fromLatin1(timerName));
    }
    /** What the server made of the dialogue, for a failed wait. */
    std::string transcript() const { return server->mismatches().join("\n").toStdString(); }
    static MailMessage simpleMessage(const QString& to = "a@example.org")
    {
        MailMessage message("Tarnwell <ops@example.org>", to);
        message.setSubject("Disk 3 failed");
        message.setBody("Replace disk 3.\n.dot at the start");
        return message;
    }

    // First: a TLS socket takes the trusted authorities when it is made.
    tw::test::TestCertificateAuthority& authority = tw::test::TestCertificateAuthority::trustedForProcess();
    tw::test::ManualClockScope time;
    std::unique_ptr<ScriptedSmtpServer> server;
    MailClient client;
    Events events;
};

TEST_F(SmtpDialogue, AMessageGoesThroughStartTlsCramMd5AndPipeliningByteForByte)
{
    client.setUserName("tim");
    client.setPassword("tanstaaftanstaaf");
    MailMessage message = simpleMessage();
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
    EXPECT_NE(received[0], received[2]) << "every EHLO names the client anew";
    EXPECT_EQ(server->receivedEncrypted().mid(0, 2), (QList<bool>{false, false}));
    EXPECT_FALSE(server->receivedEncrypted().mid(2).contains(false)) << "all after STARTTLS is encrypted";
    EXPECT_TRUE(client.hasExtension("SIZE"));
    EXPECT_EQ(client.extensionData("SIZE"), "1000000");
    EXPECT_FALSE(client.hasExtension("STARTTLS")) << "the table is the last EHLO's";
    EXPECT_EQ(client.pendingMessages(), 0);
}

struct AuthCase {
    const char* name;
    QByteArray offer;
    QByteArray password;
    QList<MailClient::AuthType> disabled;
    QList<SmtpExchange> exchanges;
};

class SmtpAuthChoice : public SmtpDialogue, public ::testing::WithParamInterface<AuthCase> {};

TEST_P(SmtpAuthChoice, TheStrongestEnabledMethodIsUsedOrNoneWithoutCredentialsOrOffer)
{
    const AuthCase& c = GetParam();
    client.setUserName("tim");
    client.setPassword(c.password);
    for (MailClient::AuthType method : c.disabled)
        client.setAuthMethodEnabled(method, false);
    startServer(
        QList<SmtpExchange>{{{}, "220 ready\r\n"}, {{ehloLine}, "250-tls.test\r\n" + c.offer + "250 8BITMIME\r\n"}} +
            c.exchanges,
        true);
    connectTls();
    ASSERT_TRUE(eventArrives("finished")) << events.log.join(" | ").toStdString();
    closeAndCollect();
    expectScriptFollowed();
    EXPECT_EQ(server->received().size(), 1 + c.exchanges.size()) << "nothing beyond the script";
    // The client's own reaction to authenticated() runs first: it finds the queue empty.
    EXPECT_EQ(events.log, (QStringList{"connected", "encrypted", "finished", "authenticated"}));
}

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
    QList<SmtpExchange> exchanges; // after the greeting
    QString reason;
};

void PrintTo(const UnencryptedCase& c, std::ostream* out)
{
    *out << c.name;
}

class SmtpStartTlsRequired : public SmtpDialogue, public ::testing::WithParamInterface<UnencryptedCase> {};

// STARTTLS is on unless disabled: a server that cannot give it gets no AUTH and no message, only
// the commands that asked for TLS.
TEST_P(SmtpStartTlsRequired, APlainConnectionThatCannotBeEncryptedEndsBeforeAuthenticationAndMessages)
{
    const UnencryptedCase& c = GetParam();
    client.setUserName("tim");
    client.setPassword("tanstaaftanstaaf");
    client.send(simpleMessage());
    startServer(QList<SmtpExchange>{{{}, "220 ready\r\n"}} + c.exchanges);
    connectPlain();
    ASSERT_TRUE(eventArrives("encryptionFailed")) << events.log.join(" | ").toStdString() << "\n" << transcript();
    ASSERT_TRUE(runEventsUntil([&] { return server->peerClosed(); })) << "the client hangs up";
    expectScriptFollowed();
    EXPECT_EQ(events.log, (QStringList{"connected", "encryptionFailed"}));
    EXPECT_EQ(events.textless, QStringList{"encryptionFailed"});
    EXPECT_EQ(events.encryptionTexts, QStringList{c.reason + ": nothing is sent over the unencrypted connection"});
    EXPECT_EQ(server->received().size(), c.exchanges.size()) << "nothing beyond the script";
    EXPECT_EQ(client.pendingMessages(), 1) << "the message waits for a secure connection";
}

INSTANTIATE_TEST_SUITE_P(
    Servers, SmtpStartTlsRequired,
    ::testing::Values(UnencryptedCase{"NoStartTlsOffered",
                                      {{{ehloLine}, "250-plain.test\r\n250-AUTH CRAM-MD5 PLAIN\r\n250 PIPELINING\r\n"}},
                                      "The server does not offer STARTTLS"},
                      UnencryptedCase{"StartTlsRefused",
                                      {{{ehloLine}, "250-plain.test\r\n250-STARTTLS\r\n250 AUTH CRAM-MD5\r\n"},
                                       {{"starttls"}, "454 4.7.0 TLS not available\r\n"}},
                                      "The server refused STARTTLS (454 4.7.0 TLS not available)"},
                      UnencryptedCase{"OnlyHelo",
                                      {{{ehloLine}, "502 5.5.1 no ehlo here\r\n"}, {{"helo"}, "250 old.test\r\n"}},
                                      "The server does not offer STARTTLS"}),
    [](const ::testing::TestParamInfo<UnencryptedCase>& info) { return std::string(info.param.name); });

struct CleartextCase {
    const char* name;
    QByteArray capabilities;
    QList<SmtpExchange> exchanges;
    bool refused;
};

void PrintTo(const CleartextCase& c, std::ostream* out)
{
    *out << c.name;
}

class SmtpCleartext : public SmtpDialogue, public ::testing::WithParamInterface<CleartextCase> {};

// A plain connection chosen as plain (STARTTLS disabled) goes on in the clear, but the password
// never does.
TEST_P(SmtpCleartext, ThePasswordIsNeverSentOverAConnectionChosenAsPlain)
{
    const CleartextCase& c = GetParam();
    client.setUserName("tim");
    client.setPassword("tanstaaftanstaaf");
    client.setStartTlsDisabled(true);
    client.send(simpleMessage());
    startServer(QList<SmtpExchange>{{{}, "220 ready\r\n"}, {{ehloLine}, "250-plain.test\r\n" + c.capabilities}} +
                c.exchanges);
    connectPlain();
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
    for (const QByteArray& line : server->received()) {
        EXPECT_FALSE(line.startsWith("auth plain") || line.startsWith("auth login")) << line.constData();
        EXPECT_FALSE(line.contains(QByteArray("tanstaaftanstaaf").toBase64().left(12))) << line.constData();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Connections, SmtpCleartext,
    ::testing::Values(CleartextCase{"StartTlsSwitchedOff", "250-STARTTLS\r\n250 AUTH LOGIN\r\n", {}, true},
                      CleartextCase{"NoStartTlsOffered", "250 AUTH PLAIN LOGIN\r\n", {}, true},
                      CleartextCase{"CramMd5SendsNoPassword",
                                    "250-STARTTLS\r\n250 AUTH CRAM-MD5 PLAIN\r\n",
                                    {{{"auth cram-md5"}, "334 " + cramChallenge + "\r\n"},
                                     {{cramResponse}, "235 ok\r\n"},
                                     {{"rset"}, "250 ok\r\n"},
                                     {{"mail from:<ops@example.org>"}, "250 ok\r\n"},
                                     {{"rcpt to:<a@example.org>"}, "250 ok\r\n"},
                                     {{"data"}, "354 go\r\n"},
                                     {{}, "250 queued\r\n", false, true}},
                                    false}),
    [](const ::testing::TestParamInfo<CleartextCase>& info) { return std::string(info.param.name); });

TEST_F(SmtpDialogue, MessagesThatCannotBeSentSafelyFailBeforeAnyByteOfThem)
{
    MailMessage noRecipients;
    noRecipients.setSender("ops@example.org");
    MailMessage injectedSender = simpleMessage();
    injectedSender.setSender("ops@example.org>\r\nrcpt to:<victim@example.org");
    MailMessage injectedRecipient = simpleMessage();
    injectedRecipient.addRecipient("b@example.org\nrcpt to:victim@example.org", MailMessage::Cc);
    const MailMessage good = simpleMessage();
    EXPECT_EQ(client.send(noRecipients), 1);
    EXPECT_EQ(client.send(injectedSender), 2);
    EXPECT_EQ(client.send(injectedRecipient), 3);
    EXPECT_EQ(client.send(good), 4);
    client.setStartTlsDisabled(true); // a plain connection, chosen as such

    startServer(plainUpToRecipient() + QList<SmtpExchange>{
                                           {{"data"}, "354 go\r\n"},
                                           {{}, "250 queued\r\n", false, true},
                                       });
    ASSERT_NO_FATAL_FAILURE(runToTheEnd());
    EXPECT_EQ(events.log,
              (QStringList{"connected", "authenticated", "mailFailed 1 1: e-mail has no recipients",
                           "mailFailed 2 553: e-mail address contains a line break",
                           "mailFailed 3 553: e-mail address contains a line break", "mailSent 4", "finished"}));
    EXPECT_EQ(events.textless, (QStringList{"mailFailed", "mailFailed", "mailFailed"}));
    for (const QByteArray& line : server->received())
        EXPECT_FALSE(line.contains("victim")) << line.constData();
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
    client.setStartTlsDisabled(true);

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
    EXPECT_EQ(events.log, (QStringList{"connected", "authenticated", "recipientRejected 1 b@example.org",
                                       "mailFailed 1 550: 550 5.1.1 no such user", "mailSent 2", "finished"}));
    ASSERT_EQ(server->data().size(), 1);
    EXPECT_EQ(server->data()[0], next.rfc2822());
}

struct DataReplyCase {
    const char* name;
    QByteArray toData;    // the reply to the DATA command
    QByteArray toContent; // the reply to the message text and its "." line; empty: no text sent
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
    client.setStartTlsDisabled(true);
    QList<SmtpExchange> script = plainUpToRecipient() + QList<SmtpExchange>{
                                                            {{"data"}, c.toData + "\r\n"},
                                                        };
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
    const QList<QByteArray> texts = c.toContent.isEmpty() ? QList<QByteArray>{second.rfc2822()}
                                                          : QList<QByteArray>{first.rfc2822(), second.rfc2822()};
    EXPECT_EQ(server->data(), texts) << "a text goes only after a 3xx to DATA";
}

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
    client.setUserName("tim");
    client.setPassword("secret");
    startServer({
        {{}, "220 ready\r\n"},
        {{ehloLine}, "250-plain.test\r\n250 STARTTLS\r\n"},
        // A man in the middle appends a reply of his own to the clear-text answer.
        {{"starttls"}, "220 go ahead\r\n250-INJECTED\r\n250 AUTH PLAIN\r\n", true},
        {{ehloLine}, "250-tls.test\r\n250 SIZE 10\r\n"},
    });
    ASSERT_NO_FATAL_FAILURE(runToTheEnd());
    EXPECT_EQ(events.log, (QStringList{"connected", "encrypted", "finished", "authenticated"}));
    EXPECT_FALSE(client.hasExtension("INJECTED"));
    EXPECT_TRUE(client.hasExtension("SIZE"));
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
    connectPlain();
    ASSERT_TRUE(runEventsUntil([&] { return server->scriptDone(); }));
    ASSERT_TRUE(runEventsUntil([&] { return server->peerClosed(); }));
    expectScriptFollowed();
    // The dialogue ended with the QUIT: no reply to it is awaited, so no time-out follows.
    time.clock().advance(std::chrono::milliseconds(MailClient::kEndOfDataTimeoutMs));
    EXPECT_EQ(clientTimer(client, "replyTimer")->fireDue(), 0);
    EXPECT_EQ(clientTimer(client, "connectTimer")->fireDue(), 0);
    EXPECT_EQ(events.log, QStringList{"connected"}) << "a refused HELO reports nothing";
}

// Servers may pause before their greeting; once the connection stands, the greeting has its own wait.
TEST_F(SmtpDialogue, AServerThatNeverGreetsTimesOutAfterTheGreetingsWait)
{
    startServer({});
    connectPlain();
    ASSERT_TRUE(eventArrives("connected"));
    ASSERT_NO_FATAL_FAILURE(expireAfter(client, "connectTimer", MailClient::kGreetingTimeoutMs));
    EXPECT_EQ(events.log, (QStringList{"connected", "connectionTimeout: Socket connected, bug doesn't send data"}));
    ASSERT_TRUE(runEventsUntil([&] { return server->peerClosed(); })) << "the socket is aborted";
}

// A server may take long for a reply, longest for the one to the message's end (it may scan the
// message first): within the waits mail servers are built for, the message is delivered.
TEST_F(SmtpDialogue, SlowRepliesWithinTheirWaitsStillDeliverTheMessage)
{
    using std::chrono::milliseconds;
    using std::chrono::minutes;
    using std::chrono::seconds;
    struct Case {
        const char* name;
        int slowExchange; // its answer comes after `delay`
        const char* timer;
        milliseconds delay;
    };
    const Case cases[] = {
        {"the greeting after 4 s", 0, "connectTimer", seconds(4)},
        {"the EHLO reply after 4 s", 1, "replyTimer", seconds(4)},
        {"the reply to a recipient just within its wait", 4, "replyTimer",
         milliseconds(MailClient::kReplyTimeoutMs - 1)},
        {"the reply to the message's end after 9 minutes", 6, "replyTimer", minutes(9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MailClient patient;
        events = Events();
        events.listen(patient);
        QList<SmtpExchange> script = plainUpToRecipient() + QList<SmtpExchange>{
                                                                {{"data"}, "354 go\r\n"},
                                                                {{}, "250 queued after a scan\r\n", false, true},
                                                            };
        script[c.slowExchange].held = true;
        server = std::make_unique<ScriptedSmtpServer>(serverIdentity(), false);
        ASSERT_TRUE(server->listenOnLoopback());
        server->setScript(script);
        patient.setStartTlsDisabled(true);
        patient.send(simpleMessage());
        patient.connectToHost("127.0.0.1", server->serverPort());
        ASSERT_TRUE(runEventsUntil([&] { return server->holding() && events.has("connected"); }))
            << events.log.join(" | ").toStdString() << "\n"
            << transcript();

        time.clock().advance(c.delay);
        EXPECT_EQ(clientTimer(patient, c.timer)->fireDue(), 0) << "still waiting";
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

// Each block of the message text the server takes gives the next one a wait of its own: a server
// that reads slowly is waited for, one that stops reading ends the message.
TEST_F(SmtpDialogue, EachBlockOfTheMessageTextHasAWaitOfItsOwn)
{
    MailMessage large = simpleMessage();
    large.setBody(QString(76, QLatin1Char('x')).append(QLatin1Char('\n')).repeated(16 * 1024));
    client.send(large);
    client.setStartTlsDisabled(true);
    startServer(plainUpToRecipient() + QList<SmtpExchange>{
                                           {{"data"}, "354 go\r\n"},
                                           {{}, "250 queued\r\n", false, true, false, true},
                                       });
    // Small buffers on both sides, so the text backs up in the client soon after the server
    // stops reading.
    server->setReceiveBufferBytes(ScriptedSmtpServer::kStalledBufferBytes);
    connectPlain();
    ASSERT_TRUE(eventArrives("connected"));
    auto* socket = client.findChild<QSslSocket*>();
    ASSERT_NE(socket, nullptr);
    socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, ScriptedSmtpServer::kStalledBufferBytes);
    ASSERT_TRUE(runEventsUntil([&] { return server->stalled() && socket->bytesToWrite() > 0; }))
        << events.log.join(" | ").toStdString() << "\n"
        << transcript();
    ClockTimer* replyTimer = clientTimer(client, "replyTimer");

    const auto block = std::chrono::milliseconds(MailClient::kTextBlockTimeoutMs - 1);
    time.clock().advance(block);
    EXPECT_EQ(replyTimer->fireDue(), 0);
    // The server takes one block: the wait starts anew, from now.
    const qint64 before = socket->bytesToWrite();
    server->takeBlock();
    ASSERT_TRUE(runEventsUntil([&] { return socket->bytesToWrite() < before; }));
    ASSERT_GT(socket->bytesToWrite(), 0) << "the text is still backed up";
    time.clock().advance(block);
    EXPECT_EQ(replyTimer->fireDue(), 0) << "a block taken restarts the wait";
    // Then it takes nothing more.
    time.clock().advance(std::chrono::milliseconds(1));
    EXPECT_EQ(replyTimer->fireDue(), 1);
    const QString timedOut = QStringLiteral("The server took no more of the message text within 180 s");
    EXPECT_EQ(events.log, (QStringList{"connected", "authenticated", "mailFailed 1 2: " + timedOut,
                                       "connectionTimeout: " + timedOut}));
    // The stalled server reads nothing more, so it is the client's side that shows the end.
    EXPECT_EQ(socket->state(), QAbstractSocket::UnconnectedState) << "the socket is aborted";
}

// Once connected, each reply has its wait: a server that stays silent past it ends the connection,
// and the message in progress fails rather than waiting for ever.
TEST_F(SmtpDialogue, AServerThatStopsAnsweringEndsTheConnectionAndTheMessageInProgress)
{
    const auto timedOut = [](int waitMs) {
        return QStringLiteral("The server did not answer within %1 s").arg(waitMs / 1000);
    };
    const auto connectionEnded = [&](int waitMs) {
        return QStringList{"connected", "connectionTimeout: " + timedOut(waitMs)};
    };
    const auto messageFailed = [&](int waitMs) {
        return QStringList{"connected", "authenticated", "mailFailed 1 2: " + timedOut(waitMs),
                           "connectionTimeout: " + timedOut(waitMs)};
    };
    const int command = MailClient::kReplyTimeoutMs;
    const int endOfData = MailClient::kEndOfDataTimeoutMs;
    const QList<SmtpExchange> envelope{
        {{ehloLine}, "250 plain.test\r\n"}, {{"rset"}, "250 ok\r\n"}, {{"mail from:<ops@example.org>"}, "250 ok\r\n"}};
    struct Case {
        const char* name;
        QList<SmtpExchange> afterGreeting; // the server answers its last exchange with nothing
        int waitMs;                        // how long the client waits for that answer
        QStringList log;
        int pending;          // messages still queued afterwards
        QString halfReadLine; // an extension of a reply cut short, read before the wait ends
    };
    const Case cases[] = {
        {"silent after the greeting", {{{ehloLine}, ""}}, command, connectionEnded(command), 2, {}},
        {"silent in the middle of the EHLO reply",
         {{{ehloLine}, "250-plain.test\r\n250-PIPELINING\r\n"}},
         command,
         connectionEnded(command),
         2,
         "PIPELINING"},
        {"silent after a recipient",
         envelope + QList<SmtpExchange>{{{"rcpt to:<a@example.org>"}, ""}},
         command,
         messageFailed(command),
         1,
         {}},
        {"silent after the message's text",
         envelope + QList<SmtpExchange>{{{"rcpt to:<a@example.org>"}, "250 ok\r\n"},
                                        {{"data"}, "354 go\r\n"},
                                        {{}, "", false, true}},
         endOfData,
         messageFailed(endOfData),
         1,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MailClient silent;
        events = Events();
        events.listen(silent);
        server = std::make_unique<ScriptedSmtpServer>(serverIdentity(), false);
        ASSERT_TRUE(server->listenOnLoopback());
        server->setScript(QList<SmtpExchange>{{{}, "220 ready\r\n"}} + c.afterGreeting);
        silent.setStartTlsDisabled(true);
        silent.send(simpleMessage());
        silent.send(simpleMessage("b@example.org"));
        silent.connectToHost("127.0.0.1", server->serverPort());
        ASSERT_TRUE(runEventsUntil([&] { return server->scriptDone(); }))
            << events.log.join(" | ").toStdString() << "\n"
            << transcript();
        if (!c.halfReadLine.isEmpty()) {
            ASSERT_TRUE(runEventsUntil([&] { return silent.hasExtension(c.halfReadLine); }));
        }
        ASSERT_NO_FATAL_FAILURE(expireAfter(silent, "replyTimer", c.waitMs));
        EXPECT_EQ(events.log, c.log);
        EXPECT_EQ(silent.pendingMessages(), c.pending) << "the others wait for the next connection";
        ASSERT_TRUE(runEventsUntil([&] { return server->peerClosed(); })) << "the socket is aborted";
        expectScriptFollowed();
    }
}

TEST_F(SmtpDialogue, AServerWithoutATrustedCertificateGetsNothing)
{
    tw::test::TestCertificateAuthority stranger;
    ScriptedSmtpServer impostor(stranger.issue(), true);
    ASSERT_TRUE(impostor.listenOnLoopback());
    impostor.setScript({{{}, "220 ready\r\n"}});
    events.listen(client);
    client.setUserName("tim");
    client.setPassword("secret");
    client.send(simpleMessage());
    client.connectToSecureHost("127.0.0.1", impostor.serverPort());
    ASSERT_TRUE(eventArrives("encryptionFailed")) << events.log.join(" | ").toStdString();
    EXPECT_FALSE(events.hasPrefix("authenticated"));
    EXPECT_TRUE(impostor.received().isEmpty());
    EXPECT_EQ(client.pendingMessages(), 1);
}

} // namespace
