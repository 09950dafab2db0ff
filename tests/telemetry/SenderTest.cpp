// Endpoint addresses, the HTTPS posts against a loopback server with a test authority, and the
// small helpers the library shares.
#include "ManualClockScope.h"
#include "TelemetryTestSupport.h"

#include "PostDeadlineScope.h"
#include "telemetry/TelemetrySender.h"
#include "telemetry/TelemetryUtils.h"

#include "platform/Clock.h"
#include "sim/World.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Telemetry;

namespace {

// The environment is matched without regard to case, and "prod" alone puts no environment name in
// the host. The type is lowercased in the path, except that TWL outside the stream mode maps to
// "structured".
TEST(TelemetryEndpoint, AddressesOfBothServices)
{
    struct Case {
        std::string type, environment;
        bool stream;
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{
             {"TWL", "prod", true, "https://stream.telemetry.brandel.com/rest/v1/twl/records"},
             {"TWL", "PROD", true, "https://stream.telemetry.brandel.com/rest/v1/twl/records"},
             {"TWL", "test", true, "https://stream.test.telemetry-np.brandel.com/rest/v1/twl/records"},
             {"BOSS", "TEST", false,
              "https://collect.test.telemetry-np.brandel.com/datacollection/rest/v1/noauth/boss"},
             {"test_data", "dogfood", false,
              "https://collect.dogfood.telemetry-np.brandel.com/datacollection/rest/v1/noauth/test_data"},
             {"TWL", "prod", false, "https://collect.telemetry.brandel.com/datacollection/rest/v1/noauth/structured"},
         })
        EXPECT_EQ(getURL(c.type, c.environment, c.stream), c.expected) << c.type << " " << c.environment;
}

class TelemetryPost : public ::testing::Test {
protected:
    tw::test::TelemetryStateScope state;
    tw::test::TelemetryServer https;
};

TEST_F(TelemetryPost, StatusCodesComeBackAsAnswered)
{
    // Answers are handed out in this order, one per post, so the loop below must follow the same
    // sequence.
    https.server().script({200, 204, 201, 500, 503});
    for (long expected : {200L, 204L, 201L, 500L, 503L})
        EXPECT_EQ(sendPostRequest("TWL", R"({"payload":[]})", "stage", true), expected);
    // Only 200 and 204 count as sent. The other three, 201 included, are logged as failures
    // although their codes are returned unchanged.
    EXPECT_EQ(tw::test::loggedCount("Telemetry not sent"), 3u);
    EXPECT_TRUE(tw::test::logged("Telemetry not sent. Received '201' responseCode for JSON - {\"payload\":[]}"));
}

TEST_F(TelemetryPost, StreamPutsAndDataCollectionPostsJson)
{
    // The last argument selects the service: true sends a PUT to the stream, false a POST to data
    // collection.
    EXPECT_EQ(sendPostRequest("TWL", R"({"payload":[{"a":1}]})", "stage", true), 200);
    EXPECT_EQ(sendPostRequest("TWL", R"({"header":{}})", "prod", false), 200);
    const auto requests = https.server().requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "PUT");
    EXPECT_EQ(requests[0].target, "/rest/v1/twl/records");
    EXPECT_EQ(requests[0].contentType, "application/json");
    EXPECT_EQ(requests[0].body, R"({"payload":[{"a":1}]})");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].target, "/datacollection/rest/v1/noauth/structured");
    EXPECT_EQ(requests[1].body, R"({"header":{}})");
}

TEST_F(TelemetryPost, AServerThatIsNotTrustedOrNotTheHostGetsNothing)
{
    // The authority is not trusted: no certificate the server shows is accepted.
    SenderOptions untrusted = https.options();
    // Only the authority the client trusts is replaced; the server keeps its certificate, so the
    // refusal has to come from the client.
    untrusted.caFile = tw::test::TestCertificateAuthority("Stranger").writeCertificateFile();
    https.setOptions(untrusted);
    // 0 stands for a post that got no HTTP status at all, which sets it apart from any answer of
    // the server.
    EXPECT_EQ(sendPostRequest("TWL", "{}", "prod", true), 0);
    EXPECT_TRUE(tw::test::logged("Kinesis curl error:"));

    // A trusted certificate for other names: the host name check refuses it in every environment
    // and both modes.
    tw::test::TelemetryServer other({"elsewhere.example"});
    for (const char* environment : {"prod", "stage"}) {
        EXPECT_EQ(sendPostRequest("TWL", "{}", environment, true), 0) << environment;
        EXPECT_EQ(sendPostRequest("TWL", "{}", environment, false), 0) << environment;
    }
    EXPECT_TRUE(tw::test::logged("Datacollection curl error:"));
    // Certificates are checked during the TLS handshake, before any request is written, so neither
    // server may have recorded one.
    EXPECT_TRUE(https.server().requests().empty());
    EXPECT_TRUE(other.server().requests().empty());
}

TEST_F(TelemetryPost, AServerThatNeverAnswersIsGivenUpAtTheTimeout)
{
    https.useShortTimeouts();
    https.server().setSilent(true);
    EXPECT_EQ(sendPostRequest("TWL", "{}", "stage", true), 0);
    // The request did arrive, so the 0 above comes from waiting for an answer and not from a
    // failed connection.
    EXPECT_EQ(https.server().requests().size(), 1u);
    // The server never answers and never closes: the client's time-out ended the wait.
    EXPECT_EQ(https.server().clientsGone(), 1u);
}

/** Plain HTTP on a loopback port: answers whatever comes with 200 and records the first byte of
 *  each connection (a SOCKS5 greeting starts with 5). */
class PlainHttpListener {
public:
    // The address is zeroed, so bind() gets port 0 and the system picks a free one, which
    // getsockname() then reads back. The socket is already listening when the constructor returns,
    // so a client may connect before the thread first polls.
    PlainHttpListener()
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(listener_, 8);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last: serve() uses listener_, which must be set by then.
        thread_ = std::thread([this] { serve(); });
    }
    // The order matters: the flag ends the loop, join() waits for it, and only then is the socket
    // closed, so serve() never polls a closed or reused descriptor.
    ~PlainHttpListener()
    {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    // The running thread holds this object's address, so it can be neither copied nor moved.
    PlainHttpListener(const PlainHttpListener&) = delete;
    PlainHttpListener& operator=(const PlainHttpListener&) = delete;

    int port() const { return port_; }
    int socksGreetings() const { return socks_; }

private:
    void serve()
    {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            // The 50 ms limit brings the loop back to check stop_ even when nobody connects; a
            // time-out and an error both just go round again.
            if (::poll(&waiting, 1, 50) <= 0)
                continue;
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0)
                continue;
            // A client that connects and stays quiet holds the thread for two seconds at most,
            // otherwise the join() in the destructor could hang.
            timeval limit{2, 0};
            ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
            char data[1024];
            // Looks at the first byte of the first read only. Connections that send nothing or
            // something else are answered but not counted.
            if (::recv(connection, data, sizeof(data), 0) > 0 && data[0] == 5)
                ++socks_;
            // To a SOCKS5 client this is no valid reply, since it begins with 'H' and not with the
            // version byte 5. The same listener thus looks alive to a probe yet makes every
            // proxied post fail.
            const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            (void)::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(connection);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    // The flag and the counter are shared between the serving thread and the test, hence atomic.
    // The port is written before the thread starts and needs no such care.
    std::atomic<bool> stop_{false};
    std::atomic<int> socks_{0};
    std::thread thread_;
};

// The environments "test" and "dogfood" go through the SOCKS5 proxy on the loopback port when
// something answers there; every other environment, and those two without an answer, go direct.
TEST_F(TelemetryPost, TheLocalProxyIsUsedInTestEnvironmentsWhenItAnswers)
{
    SenderOptions options = https.options();
    {
        // The block limits the proxy's life: at its end the port closes, and the checks after it
        // see a machine without a proxy.
        PlainHttpListener proxy;
        options.proxyPort = proxy.port();
        https.setOptions(options);
        EXPECT_TRUE(isProxyEnabled());
        for (const char* environment : {"test", "DOGFOOD"}) {
            EXPECT_EQ(sendPostRequest("TWL", "{}", environment, true), 0) << environment << ": the proxy refuses";
        }
        // One greeting per post. The isProxyEnabled() check above also reached the listener but
        // must not look like a greeting.
        EXPECT_EQ(proxy.socksGreetings(), 2);
        EXPECT_TRUE(https.server().requests().empty());
        EXPECT_EQ(sendPostRequest("TWL", "{}", "stage", true), 200);
        EXPECT_EQ(sendPostRequest("TWL", "{}", "prod", false), 200);
        // Still two: the stage and prod posts went past the proxy although it was answering.
        EXPECT_EQ(proxy.socksGreetings(), 2);
    }
    EXPECT_FALSE(isProxyEnabled()) << "nothing answers on the port any more";
    EXPECT_EQ(sendPostRequest("TWL", "{}", "test", true), 200);
    // The stage and prod posts plus the last test post, which went direct; the two sent through
    // the proxy never arrived.
    EXPECT_EQ(https.server().requests().size(), 3u);
}

// The start-up flush's bound: whichever of its moment and the quit moment comes first holds for
// the posts of the thread that opened it, and for no other thread's.
TEST_F(TelemetryPost, AThreadsOwnMomentEndsItsPostsAndNoOtherThreads)
{
    // With the clock standing still, "now" stays exactly the current moment and "later" stays
    // ahead, however slowly the test runs. A moment equal to the current time counts as already
    // come.
    tw::test::ManualClockScope clock;
    const platform::Clock::SteadyTime now = clock.clock().steadyNow();
    const auto later = now + std::chrono::hours(1);
    const auto post = [] { return sendPostRequest("TWL", "{}", "stage", true); };
    struct Case {
        const char* name;
        std::optional<platform::Clock::SteadyTime> quit, outer, inner;
        long expected; // 0: no post was made
    };
    // The earliest moment decides. With outer now and inner an hour later the post is still
    // stopped, so nesting can only tighten the bound.
    for (const Case& c : std::vector<Case>{
             {"own moment come", std::nullopt, now, std::nullopt, 0},
             {"own moment ahead", std::nullopt, later, std::nullopt, 200},
             {"own moment come, quit ahead", later, now, std::nullopt, 0},
             {"quit come, own moment ahead", now, later, std::nullopt, 0},
             {"a later inner moment does not widen", std::nullopt, now, later, 0},
             {"an inner moment narrows", std::nullopt, later, now, 0},
         }) {
        SCOPED_TRACE(c.name);
        // The quit moment is not tied to a scope, so the one set by an earlier case would
        // otherwise carry over.
        clearPostDeadline();
        if (c.quit)
            endPostsBy(*c.quit);
        // The server's record grows through all cases, so each compares against its own starting
        // point.
        const size_t before = https.server().requests().size();
        {
            const PostDeadlineScope outer(c.outer);
            const PostDeadlineScope inner(c.inner);
            EXPECT_EQ(post(), c.expected);
            if (!c.quit) {
                // launch::async forces a new thread. A deferred call would run inside get() on
                // this thread and fall under the very bound it should escape.
                EXPECT_EQ(std::async(std::launch::async, post).get(), 200) << "another thread's posts are free";
            }
        }
        // Without a quit moment the other thread adds one request. "own moment ahead" therefore
        // gives 1 + 1 = 2, "own moment come" 0 + 1 = 1, and "quit come" 0 + 0 = 0.
        EXPECT_EQ(https.server().requests().size(), before + (c.expected ? 1u : 0u) + (c.quit ? 0u : 1u));
        if (!c.quit) {
            // Comes after the count above, and the next case takes a new starting point, so this
            // extra request upsets neither.
            EXPECT_EQ(post(), 200) << "the moment ends with its scope";
        }
    }
    // A post stopped by its moment is still logged as not sent, with 0 as its code.
    EXPECT_TRUE(tw::test::logged("Telemetry not sent. Received '0' responseCode for JSON"));
}

TEST(TelemetryUtilities, JsonTextHelpers)
{
    EXPECT_FALSE(isJSONValid(""));
    EXPECT_FALSE(isJSONValid(nullptr));
    EXPECT_FALSE(isJSONValid(R"({"a":)"));
    // Validity asks only for a complete value at the start; a comment or other text after it is
    // tolerated.
    EXPECT_TRUE(isJSONValid(R"({"a":1} // trailing comment)"));
    EXPECT_TRUE(isJSONValid(R"({"a":1} and more)"));
    // A failed parse gives null and does not throw.
    EXPECT_TRUE(parseJsonText("{").isNull());

    Json::Value value(Json::objectValue);
    // Inserted as b then a, yet written a first, since members are kept in key order. One third
    // comes out with 15 significant digits.
    value["b"] = 1.0 / 3.0;
    value["a"] = Json::Value(Json::arrayValue);
    value["a"].append("x");
    EXPECT_EQ(jsonToString(value), R"({"a":["x"],"b":0.333333333333333})");

    EXPECT_EQ(trim(" \t id \n"), "id");
    EXPECT_EQ(trim("   "), "");
}

TEST(TelemetryUtilities, TimeAndIdentityComeFromThePlatform)
{
    tw::test::ManualClockScope clock;
    const uint64_t before = MillisecondsNow();
    clock.clock().advance(std::chrono::milliseconds(1500));
    // Exact equality holds because only advance() moves this clock.
    EXPECT_EQ(MillisecondsNow() - before, 1500u);

    // The simulated computer always has one; without it the identity is empty.
    tw::test::SimulatedMachine machine;
    EXPECT_EQ(GetClientUuid().size(), 36u);
    auto& registry = machine.world().registry();
    // Replacing and then removing the property shows through at once, so the identity is read anew
    // at each call and not kept from the first.
    registry.setProperty(registry.root(), "IOPlatformUUID", std::string("5B0E1F2A-0000-4000-8000-00000000CAFE"));
    EXPECT_EQ(GetClientUuid(), "5B0E1F2A-0000-4000-8000-00000000CAFE");
    registry.removeProperty(registry.root(), "IOPlatformUUID");
    EXPECT_EQ(GetClientUuid(), "");
}

} // namespace
