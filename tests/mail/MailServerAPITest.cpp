// The mail relay client against an HTTPS server on the loopback address whose certificate comes
// from a test authority: the status check before the first post, one post at a time, retries after
// the delay the service asks for (on a manual clock), job status, product headers and TLS checks.

#include "EventWait.h"
#include "tls/LoopbackHttpsServer.h"
#include "ManualClockScope.h"
#include "MessageCapture.h"
#include "tls/TestCertificateAuthority.h"

#include <mail/ClockTimer.h>
#include <mail/relay/MailServerAPI.h>

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>

#include <climits>

#include <gtest/gtest.h>

#include <memory>

namespace KelvorREST {

/** Where the client's send dialogue stands and what waits: the tests' own view of its inside. */
struct MailServerAPITestAccess {
    using State = MailServerAPI::SendState;
    // These constants let the tests write the client's states without reaching into MailServerAPI
    // themselves. They are copies of its own enumerators, so a state renamed there fails to
    // compile here.
    static constexpr State Unchecked = MailServerAPI::Unchecked;
    static constexpr State CheckingServer = MailServerAPI::CheckingServer;
    static constexpr State Ready = MailServerAPI::Ready;
    static constexpr State Sending = MailServerAPI::Sending;
    static constexpr State SendFailed = MailServerAPI::SendFailed;

    static State state(const MailServerAPI& api) { return api.sendState(); }
    // Counts the message being posted as well as those behind it: with the first post unanswered
    // and a second message waiting it gives 2. A message leaves the count when its post succeeds,
    // not when it goes out.
    static int queued(const MailServerAPI& api) { return api.queuedMessages(); }
};

} // namespace KelvorREST

namespace {

using KelvorREST::GeneralResponseError;
using KelvorREST::MailServerAPI;
using KelvorREST::MailServerAPITestAccess;
using KelvorREST::SendMessageData;
using S = EnumTypes::SubDeviceType;
using tw::test::HttpAnswer;
using tw::test::HttpRequest;
using tw::test::runEventsUntil;

/** What the client reported, copied while each signal was delivered. */
struct Reports {
    QVector<GeneralResponseError> failed;
    QVector<KelvorREST::SendMessageResponse> sent;
    QVector<KelvorREST::MailStatusResponse> jobStatus;
    // Gets one entry for each status answer, up or down, so tests wait on its size. Its false
    // entries match serverDown one for one.
    QVector<bool> serverUp;
    QVector<GeneralResponseError> serverDown;

    // The lambdas keep a bare pointer to this object and the connections name no context object,
    // so they last as long as the client does. A Reports has to stay in place while its client can
    // still emit. Call this before the client sends anything, or the first answers go unrecorded.
    void listen(MailServerAPI& api)
    {
        QObject::connect(&api, &MailServerAPI::mailFailed, [this](GeneralResponseError* e) { failed.append(*e); });
        QObject::connect(&api, &MailServerAPI::mailSent,
                         [this](KelvorREST::SendMessageResponse* r) { sent.append(*r); });
        QObject::connect(&api, &MailServerAPI::mailStatusReceived,
                         [this](KelvorREST::MailStatusResponse* r) { jobStatus.append(*r); });
        // The error pointer goes with the flag: false brings an error, which is copied here, and
        // true has to bring a null pointer.
        QObject::connect(&api, &MailServerAPI::serverStatusReceived, [this](bool up, GeneralResponseError* e) {
            serverUp.append(up);
            if (!up)
                serverDown.append(*e);
            else
                EXPECT_EQ(e, nullptr);
        });
    }
};

// The event id is what tells messages apart later: it travels in the JSON body as event_id, so a
// test can read from the server's requests which message was posted and in what order.
SendMessageData message(const char* eventId)
{
    SendMessageData data;
    data.addReceiver({"ops@example.org", "en"});
    data.setEventID(QString::fromLatin1(eventId));
    return data;
}

class MailRelayClient : public ::testing::Test {
protected:
    // A fatal assertion here makes GoogleTest skip the test body, so no test runs with a null api.
    // The client is made after the server listens, because it is given the server's address once,
    // at construction.
    void SetUp() override
    {
        server = std::make_unique<tw::test::LoopbackHttpsServer>(authority.issue());
        ASSERT_TRUE(server->listenOnLoopback());
        api = std::make_unique<MailServerAPI>(server->baseUrl() + "/mail/v1");
        reports.listen(*api);
    }

    /** Answers the status check with `status` (a JSON error body unless 200) and every post with
     *  200 and a job id, counting them. */
    void serve(tw::test::LoopbackHttpsServer::Handler handler) { server->setHandler(std::move(handler)); }
    // Matches on the end of the path, since the status path lies outside /mail/v1 and the posts
    // inside it. Another path gets 404, so a wrongly built address shows up as a failure. Being
    // static, it serves as a handler by itself and as the fallback of lambdas that change a single
    // answer.
    static HttpAnswer up(const HttpRequest& request)
    {
        if (request.target.endsWith("/monitoring/status"))
            return {200, "{}"};
        if (request.target.endsWith("/sendmessage"))
            return {200, R"({"job_id": "job-1"})"};
        return {404, {}};
    }
    // Looks the timer up by object name among the client's children. If the client named it
    // differently, findChild would return null and the tests would dereference that.
    ClockTimer* retryTimer() const { return api->findChild<ClockTimer*>(QStringLiteral("retryTimer")); }
    // The count covers the requests recorded so far, not new ones, so a caller takes the size
    // beforehand and passes that plus one.
    bool requestsArrive(int count)
    {
        return runEventsUntil([&] { return server->requests().size() >= count; });
    }

    // First: a TLS socket takes the trusted authorities when it is made.
    tw::test::TestCertificateAuthority& authority = tw::test::TestCertificateAuthority::trustedForProcess();
    // Retry delays are measured on this clock. A test moves it with advance() and then calls
    // fireDue() itself, so a wait of 30 seconds takes no real time and can be checked to the
    // millisecond.
    tw::test::ManualClockScope time;
    std::unique_ptr<tw::test::LoopbackHttpsServer> server;
    std::unique_ptr<MailServerAPI> api;
    Reports reports;
};

TEST_F(MailRelayClient, ChecksTheServiceFirstThenPostsOneMessageAtATime)
{
    serve(up);
    const SendMessageData first = message("first");
    const SendMessageData second = message("second");
    api->sendMessage(first, S::SubDevice_Kelvor_Octvane);
    api->sendMessage(second, S::SubDevice_Kelvor_Birch);
    // No event has run yet, so sendMessage itself moves the client to CheckingServer. The second
    // call finds the check under way and just queues its message.
    EXPECT_EQ(MailServerAPITestAccess::state(*api), MailServerAPITestAccess::CheckingServer);
    ASSERT_TRUE(runEventsUntil([&] { return reports.sent.size() == 2; }));

    const auto& requests = server->requests();
    // One status check and two posts: both messages share the check, which is also why serverUp
    // holds a single entry below.
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/mail/monitoring/status") << "the monitoring path beside the versioned one";
    EXPECT_EQ(requests[0].header("Content-Type"), "application/x-www-form-urlencoded");
    // The check asks about the service, not on behalf of a device, so it names no product. The
    // posts below carry the headers of the device given with each message.
    EXPECT_FALSE(requests[0].hasHeader("vnd-com-brandel-product-id"));

    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].target, "/mail/v1/sendmessage");
    EXPECT_EQ(requests[1].header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[1].body, first.toJSON());
    // The length is that of the UTF-8 bytes of the JSON, the same bytes compared as the body
    // above.
    EXPECT_EQ(requests[1].header("Content-Length"), QByteArray::number(first.toJSON().size()));
    EXPECT_EQ(requests[1].header("vnd-com-brandel-product-id"), "Kelvor_Octvane");
    EXPECT_EQ(requests[1].header("vnd-com-brandel-product-version"), "1.0");
    EXPECT_EQ(requests[2].body, second.toJSON()) << "the second waits for the first one's reply";
    EXPECT_EQ(requests[2].header("vnd-com-brandel-product-id"), "Kelvor_Birch");
    EXPECT_EQ(reports.serverUp, QVector<bool>{true});
    EXPECT_EQ(reports.sent[0].jobID(), "job-1");
    EXPECT_EQ(MailServerAPITestAccess::queued(*api), 0);
    EXPECT_EQ(MailServerAPITestAccess::state(*api), MailServerAPITestAccess::Ready);

    api->sendMessage(message("third"), S::SubDevice_Kelvor_Octvane);
    ASSERT_TRUE(runEventsUntil([&] { return reports.sent.size() == 3; }));
    EXPECT_EQ(server->requests().size(), 4) << "a ready client posts without asking the service again";
}

// A status check asked while a post is in flight is answered beside it: whatever the answer, it is
// only told, and the post's own reply decides. The message is neither cut short nor posted again,
// and the next one waits for it.
TEST_F(MailRelayClient, AStatusAnswerDuringASendOnlyEmitsItsSignal)
{
    // The same run is made with a good and a bad answer. The 503 with a delay of 30 is the telling
    // one: outside a send, such an answer puts the client back to Unchecked and starts the retry
    // timer.
    const HttpAnswer answers[] = {{200, "{}"}, {503, R"({"error": "maintenance", "delay": 30})"}};
    for (const HttpAnswer& statusAnswer : answers) {
        SCOPED_TRACE(statusAnswer.status);
        // Each round needs a client that has not checked the service yet, so that its first check
        // gets the good answer and its second the one under test. The fixture's own client stays
        // idle here.
        auto client = std::make_unique<MailServerAPI>(server->baseUrl() + "/mail/v1");
        Reports seen;
        seen.listen(*client);
        server->clearRequests();
        int posts = 0;
        int checks = 0;
        serve([&](const HttpRequest& request) -> HttpAnswer {
            // The counter moves for status requests alone, because && stops at a path that does
            // not match. Check 1 falls through to up() and gets 200; check 2 gets the answer under
            // test.
            if (request.target.endsWith("/monitoring/status") && ++checks > 1)
                return statusAnswer;
            HttpAnswer answer = up(request);
            if (request.target.endsWith("/sendmessage") && ++posts == 1)
                answer.sendBytes = 0; // the first post's reply is held back
            return answer;
        });
        client->sendMessage(message("first"), S::SubDevice_Kelvor_Octvane);
        client->sendMessage(message("second"), S::SubDevice_Kelvor_Octvane);
        ASSERT_TRUE(runEventsUntil([&] { return server->heldCount() == 1; })) << "the first post is in flight";
        ASSERT_EQ(MailServerAPITestAccess::state(*client), MailServerAPITestAccess::Sending);

        client->getServerStatus();
        // The first entry came from the check that sendMessage started, so the answer asked for
        // here is the second.
        ASSERT_TRUE(runEventsUntil([&] { return seen.serverUp.size() == 2; }));
        EXPECT_EQ(seen.serverUp, (QVector<bool>{true, statusAnswer.status == 200}));
        EXPECT_EQ(MailServerAPITestAccess::state(*client), MailServerAPITestAccess::Sending);
        EXPECT_EQ(MailServerAPITestAccess::queued(*client), 2);
        EXPECT_EQ(posts, 1) << "nothing more is posted while the first waits";
        // With the 503 this would be active if the answer were treated as a failed step, and its
        // firing would start a new check in the middle of the post.
        EXPECT_FALSE(client->findChild<ClockTimer*>(QStringLiteral("retryTimer"))->isActive());

        server->releaseHeld();
        ASSERT_TRUE(runEventsUntil([&] { return seen.sent.size() == 2; }));
        // The event ids are compared rather than a count, so a message posted twice or out of turn
        // shows up by name. The status requests are left out.
        QStringList posted;
        for (const HttpRequest& request : server->requests()) {
            if (request.target.endsWith("/sendmessage"))
                posted << QJsonDocument::fromJson(request.body).object().value("event_id").toString();
        }
        EXPECT_EQ(posted, (QStringList{"first", "second"})) << "each message posted once, in order";
        EXPECT_EQ(MailServerAPITestAccess::state(*client), MailServerAPITestAccess::Ready);
        EXPECT_EQ(MailServerAPITestAccess::queued(*client), 0);
    }
}

TEST_F(MailRelayClient, AServiceThatIsDownIsAskedAgainAfterTheDelayItNames)
{
    int statusChecks = 0;
    serve([&](const HttpRequest& request) -> HttpAnswer {
        // Only the first check is refused; the second one, started by the timer, reaches up() and
        // gets 200.
        if (request.target.endsWith("/monitoring/status") && ++statusChecks == 1)
            return {503, R"({"error": "maintenance", "error_code": 9, "delay": 30})"};
        return up(request);
    });
    api->sendMessage(message("e"), S::SubDevice_Kelvor_Octvane);
    ASSERT_TRUE(runEventsUntil([&] { return !reports.serverUp.isEmpty(); }));
    ASSERT_EQ(reports.serverDown.size(), 1);
    EXPECT_EQ(reports.serverDown[0].responseStatusCode(), 503);
    EXPECT_EQ(reports.serverDown[0].errorDescription(), "maintenance");
    EXPECT_EQ(reports.serverDown[0].errorCode(), 9);
    EXPECT_EQ(reports.serverDown[0].delay(), 30);
    // Back to Unchecked, not SendFailed: the service never said it was up, so the next step has to
    // be another check and the message stays queued.
    EXPECT_EQ(MailServerAPITestAccess::state(*api), MailServerAPITestAccess::Unchecked);
    ASSERT_EQ(retryTimer()->pending(), 1);
    // The service gives its delay in seconds and the timer counts milliseconds: 30 becomes 30000.
    // Equality holds because the manual clock stands still.
    EXPECT_EQ(retryTimer()->remainingTime(), 30000);

    // One millisecond short of the delay nothing is due and the server still has its single
    // request. The next millisecond brings the clock to exactly 30000, which already counts as
    // due.
    time.clock().advance(std::chrono::milliseconds(29999));
    EXPECT_EQ(retryTimer()->fireDue(), 0);
    EXPECT_EQ(server->requests().size(), 1);
    time.clock().advance(std::chrono::milliseconds(1));
    EXPECT_EQ(retryTimer()->fireDue(), 1);
    EXPECT_EQ(MailServerAPITestAccess::state(*api), MailServerAPITestAccess::CheckingServer);
    ASSERT_TRUE(runEventsUntil([&] { return reports.sent.size() == 1; }));
    // The refused check, the repeated check and the post. The timer leads to a check first, not
    // straight to the post.
    EXPECT_EQ(server->requests().size(), 3);
    EXPECT_EQ(reports.serverUp, (QVector<bool>{false, true}));
}

TEST_F(MailRelayClient, ARefusedPostStaysQueuedAndGoesAgainAheadOfTheNextMessage)
{
    int posts = 0;
    serve([&](const HttpRequest& request) -> HttpAnswer {
        if (request.target.endsWith("/sendmessage") && ++posts == 1)
            return {429, R"({"error": "slow down"})"};
        return up(request);
    });
    const SendMessageData first = message("first");
    const SendMessageData second = message("second");
    api->sendMessage(first, S::SubDevice_Kelvor_Octvane);
    ASSERT_TRUE(runEventsUntil([&] { return !reports.failed.isEmpty(); }));
    EXPECT_EQ(reports.failed[0].responseStatusCode(), 429);
    EXPECT_EQ(reports.failed[0].errorDescription(), "slow down");
    // The body has no delay field, and that reads as 0. Unlike a positive delay, it starts no
    // timer.
    EXPECT_EQ(reports.failed[0].delay(), 0);
    // SendFailed keeps the result of the earlier check: the service is known to be up, and just
    // the post was refused.
    EXPECT_EQ(MailServerAPITestAccess::state(*api), MailServerAPITestAccess::SendFailed);
    EXPECT_EQ(MailServerAPITestAccess::queued(*api), 1);
    EXPECT_FALSE(retryTimer()->isActive()) << "no delay: nothing until the next message";

    // This call sets the queue going again. The refused message is still at its head, so it is
    // posted before the new one.
    api->sendMessage(second, S::SubDevice_Kelvor_Octvane);
    ASSERT_TRUE(runEventsUntil([&] { return reports.sent.size() == 2; }));
    const auto& requests = server->requests();
    // One check, the refused post, its repetition and the second message. A further check after
    // the refusal would make five.
    ASSERT_EQ(requests.size(), 4);
    EXPECT_EQ(requests[2].body, first.toJSON());
    EXPECT_EQ(requests[3].body, second.toJSON());
}

TEST_F(MailRelayClient, TheServicesDelayIsWaitedInFullAndANegativeOneMeansNoRetry)
{
    struct Case {
        const char* body;
        qint64 wait; // -1: no retry
    };
    // The delay may be a JSON number or a string. 1e15 seconds is cut to INT_MAX seconds, and in
    // milliseconds that is 2147483647000, far beyond an int, so the wait has to be computed in 64
    // bits. Two days, 172800 seconds, pass unshortened.
    const Case cases[] = {
        {R"({"error": "e", "delay": 1e15})", qint64(INT_MAX) * 1000},
        {R"({"error": "e", "delay": "2147483647"})", qint64(INT_MAX) * 1000},
        {R"({"error": "e", "delay": 172800})", qint64(172800) * 1000},
        {R"({"error": "e", "delay": 5})", 5000},
        {R"({"error": "e", "delay": -1})", -1},
        {R"({"error": "e", "delay": "-2147483648"})", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        serve([&](const HttpRequest&) -> HttpAnswer { return {503, c.body}; });
        // The previous case may have left the timer running. Without this stop, the first negative
        // delay would still find the 5000 ms of the case before it instead of -1.
        retryTimer()->stop();
        // The reports pile up over the cases, so a new answer is recognised by growth and not by a
        // fixed size.
        const int before = reports.serverDown.size();
        api->getServerStatus();
        ASSERT_TRUE(runEventsUntil([&] { return reports.serverDown.size() > before; }));
        EXPECT_EQ(retryTimer()->remainingTime(), c.wait);
    }
}

TEST_F(MailRelayClient, EveryKnownDeviceSendsItsProductHeadersAndAnUndefinedOneIsWarnedTwice)
{
    serve([](const HttpRequest&) -> HttpAnswer { return {200, "[]"}; });
    struct Case {
        S subDevice;
        QByteArray id;
        QByteArray version;
    };
    // The product id does not always follow the enumerator's name: Hexvane is sent as
    // Kelvor_Spruce, Dodvane as Kelvor_Sequoia, and the three Cedar devices share one id. Rowan
    // and Undefined both go without headers, but only Undefined causes warnings.
    const Case cases[] = {
        {S::SubDevice_Kelvor_Octvane, "Kelvor_Octvane", "1.0"},
        {S::SubDevice_Kelvor_Pentvane, "Kelvor_Pentvane", "1.0"},
        {S::SubDevice_Kelvor_Hexvane, "Kelvor_Spruce", "0.5"},
        {S::SubDevice_Kelvor_Dodvane, "Kelvor_Sequoia", "0.5"},
        {S::SubDevice_Kelvor_Alder, "Kelvor_Alder", "0.5"},
        {S::SubDevice_Kelvor_Hazel, "Kelvor_Hazel", "0.5"},
        {S::SubDevice_Kelvor_Birch, "Kelvor_Birch", "0.5"},
        {S::SubDevice_Kelvor_Juniper, "Kelvor_Juniper", "0.5"},
        {S::SubDevice_Kelvor_Cedar, "Kelvor_Cedar", "0.5"},
        {S::SubDevice_Kelvor_CedarDCv2, "Kelvor_Cedar", "0.5"},
        {S::SubDevice_Kelvor_CedarDCv2PID0x1101, "Kelvor_Cedar", "0.5"},
        {S::SubDevice_Kelvor_Rowan, "", ""},
        {S::SubDevice_Undefined, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.subDevice));
        // Made anew for each device and before the call, so that the warnings compared below
        // belong to this request alone.
        bridgeclienttest::MessageCapture messages;
        const int before = server->requests().size();
        // A job query goes past the queue and the status check: in the first round it is the first
        // request the server sees.
        api->getJobStatus("job-1", c.subDevice);
        ASSERT_TRUE(requestsArrive(before + 1)) << "the request goes out with or without headers";
        const HttpRequest& request = server->requests().last();
        EXPECT_EQ(request.target, "/mail/v1/job/job-1");
        EXPECT_EQ(request.header("Content-Type"), "application/x-www-form-urlencoded");
        // Presence is checked apart from the value, because an empty value alone would not tell an
        // absent header from one sent empty.
        EXPECT_EQ(request.hasHeader("vnd-com-brandel-product-id"), !c.id.isEmpty());
        EXPECT_EQ(request.header("vnd-com-brandel-product-id"), c.id);
        EXPECT_EQ(request.header("vnd-com-brandel-product-version"), c.version);
        const QStringList expected = c.subDevice == S::SubDevice_Undefined
                                         ? QStringList{"Undefined sub device! Can't specify headers!",
                                                       "Undefined sub device! Can't specify headers!"}
                                         : QStringList();
        EXPECT_EQ(messages.warnings, expected);
    }
}

TEST_F(MailRelayClient, AJobIdTravelsAsOnePathSegmentAndEveryReplyIsRead)
{
    // Each request gets this 404, the status check too, so the message below is never posted and
    // the job records arrive under an error status.
    serve([](const HttpRequest&) -> HttpAnswer { return {404, R"([{"status": 2, "job_id": "x"}])"}; });
    api->sendMessage(message("in flight"), S::SubDevice_Kelvor_Octvane); // the status check is waiting
    // Slashes, the question mark, the equals sign, the hash and the space are percent-encoded;
    // dots stay. Unencoded, the id would climb out of /job/, and ? and # would start a query and a
    // fragment.
    api->getJobStatus("../../admin?x=1#top /", S::SubDevice_Kelvor_Octvane);
    ASSERT_TRUE(runEventsUntil([&] { return reports.jobStatus.size() == 1; }));
    bool asked = false;
    // The status check and the job query run side by side and may arrive in either order, so the
    // target is searched for and not expected at an index.
    for (const HttpRequest& request : server->requests())
        asked = asked || request.target == "/mail/v1/job/..%2F..%2Fadmin%3Fx%3D1%23top%20%2F";
    EXPECT_TRUE(asked);
    ASSERT_EQ(reports.jobStatus[0].data().size(), 1) << "the records are read whatever the HTTP status";
    EXPECT_EQ(reports.jobStatus[0].data()[0].status(), 2);

    const int before = server->requests().size();
    // Encoding cannot help with these: an empty id leaves no segment, and a dot is not escaped, so
    // . and .. would be resolved as steps in the path. The valid id that follows shows that a
    // refusal does not block later queries.
    for (const char* refused : {"", ".", ".."})
        api->getJobStatus(QString::fromLatin1(refused), S::SubDevice_Kelvor_Octvane);
    api->getJobStatus("last", S::SubDevice_Kelvor_Octvane);
    ASSERT_TRUE(runEventsUntil([&] { return reports.jobStatus.size() == 2; }));
    EXPECT_EQ(server->requests().last().target, "/mail/v1/job/last");
    // One request is the query for "last"; the other allows for the status check, which may still
    // have been on its way when the size was taken.
    EXPECT_LE(server->requests().size(), before + 2) << "no request for an empty id or a dot segment";
}

TEST_F(MailRelayClient, AServerWithoutATrustedCertificateIsNeverTalkedTo)
{
    // This authority is not the one trusted for the process, so the handshake fails on its
    // certificate. The server would answer with up() like a good one, which leaves TLS as the one
    // thing that stops the exchange.
    tw::test::TestCertificateAuthority stranger;
    tw::test::LoopbackHttpsServer impostor(stranger.issue());
    ASSERT_TRUE(impostor.listenOnLoopback());
    impostor.setHandler(up);
    MailServerAPI client(impostor.baseUrl() + "/mail/v1");
    Reports seen;
    seen.listen(client);

    client.sendMessage(message("secret"), S::SubDevice_Kelvor_Octvane);
    ASSERT_TRUE(runEventsUntil([&] { return !seen.serverUp.isEmpty(); }));
    ASSERT_EQ(seen.serverDown.size(), 1);
    EXPECT_EQ(seen.serverDown[0].responseStatusCode(), 0) << "a TLS failure is a failed step without status";
    // Not even the status check arrives, since HTTP starts after the handshake. The message stays
    // in the client's queue.
    EXPECT_TRUE(impostor.requests().isEmpty());
    EXPECT_EQ(MailServerAPITestAccess::state(client), MailServerAPITestAccess::Unchecked);
    EXPECT_EQ(MailServerAPITestAccess::queued(client), 1);
}

TEST(MailRelayServer, TheDefaultServerIsTheConfiguredAddressOrElseProduction)
{
    // Both names are part of the path that AppDataLocation yields, so they have to be set before
    // the folder is asked for.
    QCoreApplication::setOrganizationName(QStringLiteral("kelvor"));
    QCoreApplication::setApplicationName(QStringLiteral("Tarnwell"));
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    ASSERT_TRUE(folder.mkpath("."));
    const QString file = folder.filePath("KelvorMailServer.conf");
    // A file left by an earlier run would hide the case without one.
    QFile::remove(file);
    EXPECT_EQ(MailServerAPI::defaultServer(), MailServerAPI::productionServer()) << "no file";

    struct Case {
        const char* text;
        QString server;
    };
    // An address under the right key is returned as written, http included. A key with an empty
    // value still counts as configured and gives an empty address, while a file without the key
    // falls back to production.
    const Case cases[] = {
        {"DefaultServer=https://relay.example.test/mail/v1\n", "https://relay.example.test/mail/v1"},
        {"Other=https://relay.example.test/mail/v1\n", MailServerAPI::productionServer()},
        {"DefaultServer=http://relay.example.test/mail/v1\n", "http://relay.example.test/mail/v1"},
        {"DefaultServer=\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QFile::remove(file);
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.text);
        // Closing writes the buffered text to disk before defaultServer() reads the file.
        out.close();
        EXPECT_EQ(MailServerAPI::defaultServer(), c.server);
    }
    // The version segment at the end matters: the client replaces it to find the monitoring path,
    // so a built-in address without it could never be checked.
    for (const QString& url :
         {MailServerAPI::productionServer(), MailServerAPI::stagingServer(), MailServerAPI::developmentServer()})
        EXPECT_TRUE(url.startsWith("https://") && url.endsWith("/mail/v1")) << url.toStdString();
}

TEST(MailRelayServer, AnAddressWithoutAVersionIsNeverCheckedSoNothingIsPosted)
{
    MailServerAPI api("https://relay.example.test/mail");
    api.sendMessage(message("e"), S::SubDevice_Kelvor_Octvane);
    api.sendMessage(message("f"), S::SubDevice_Kelvor_Octvane);
    // No event loop has to run for this: with a versioned address sendMessage would already have
    // left the state at CheckingServer. Both messages stay queued, as there is no check to release
    // them.
    EXPECT_EQ(MailServerAPITestAccess::state(api), MailServerAPITestAccess::Unchecked);
    EXPECT_EQ(MailServerAPITestAccess::queued(api), 2);
}

} // namespace
