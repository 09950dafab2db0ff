// The processors that post each event as it arrives.
#include "TelemetryTestAccess.h"
#include "TelemetryRunFixture.h"

#include "telemetry/Processor.h"
#include "telemetry/TelemetryApi.h"

using namespace Telemetry;
using tw::test::TelemetryRunFixture;

namespace {

// The fixture drives the library from TelemetrySend to the requests a test server records. Tests
// send named events, wait for the processor to go idle, then read the names back in arrival order.
// Waiting comes before every look at the server or change of its route, since posting goes on
// apart from the sending call.
class TelemetryImmediate : public TelemetryRunFixture {
protected:
    // The name is pasted into the JSON unescaped, so it must hold no quotes or backslashes.
    void send(const std::string& name) { TelemetrySend("TWL", (R"({"payload":{"event":")" + name + R"("}})").c_str()); }
    std::vector<std::string> postedEvents() const
    {
        std::vector<std::string> names;
        // Reads just the first payload item of each request, which suffices because send() puts
        // one event in each call.
        for (size_t i = 0; i < https.server().requests().size(); ++i)
            names.push_back(body(i)["payload"][0]["event"].asString());
        return names;
    }
    void settle() { TelemetryTestAccess::waitUntilIdle(TelemetryTestAccess::processor()); }
};

TEST_F(TelemetryImmediate, AsReceivedPostsEveryEventOnceWhateverTheAnswer)
{
    init(config(kModeAsReceived));
    // E1 gets 500 and E2 gets 200. A processor that retried refusals would show E1 twice in the
    // list below.
    https.server().script({500, 200});
    send("E1");
    send("E2");
    settle();
    send("E3");
    settle();
    EXPECT_EQ(postedEvents(), (std::vector<std::string>{"E1", "E2", "E3"}));
    EXPECT_EQ(body(0)["payload"][0]["client_id"], "client-1");
}

TEST_F(TelemetryImmediate, AsCapablePostsAnUnansweredEventAgainWithTheNextOne)
{
    init(config(kModeAsCapable));
    https.routeToNowhere(true);
    send("E1"); // no answer at all
    // E1 must have failed before the route is restored, or it could still reach the server at its
    // first attempt.
    settle();
    https.routeToNowhere(false);
    // The single scripted 500 goes to the first request to arrive, which is the carried E1, so E2
    // gets the server's ordinary answer.
    https.server().script({500});
    send("E2"); // E1 again, refused this time, then E2
    settle();
    send("E3"); // refused and answered events are not tried again
    settle();
    EXPECT_EQ(postedEvents(), (std::vector<std::string>{"E1", "E2", "E3"}));
    // Attempts made while routed to nowhere never reach the server, so three requests mean one
    // each for E1, E2 and E3.
    EXPECT_EQ(https.server().requests().size(), 3u);
}

TEST_F(TelemetryImmediate, AsCapableCarriesAtMostQueueSizeUnansweredEvents)
{
    Json::Value settings = config(kModeAsCapable);
    settings[kAsCapableQueueSizeKey] = 2;
    init(settings);
    https.routeToNowhere(true);
    for (const char* name : {"E1", "E2", "E3"}) {
        send(name);
        settle();
    }
    // Now E1, E2 and E3 are carried without answer: with room for two, E1 is dropped.
    https.routeToNowhere(false);
    send("E4");
    settle();
    EXPECT_EQ(postedEvents(), (std::vector<std::string>{"E2", "E3", "E4"}));
}

TEST_F(TelemetryImmediate, NeitherProcessorFlushesAndEachRefusesWithItsOwnText)
{
    const struct {
        const char* mode;
        const char* refusal;
    } cases[] = {
        {kModeAsCapable, "flushDB functionality is not supported for AsCapableProcessor. Set the Processor mode to "
                         "one of the Batched Processor"},
        {kModeAsReceived, "flushDB functionality is not supported for AsReceivedProcessor. Set the Processor mode to "
                          "one of the Batched Processor"},
    };
    // The server's record is not cleared between cases, so the expected total runs on: 1 after the
    // first mode, 2 after the second.
    size_t posted = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // The first mode's processor has to go before init() can set up the other one.
        TelemetryTestAccess::release();
        init(config(c.mode));
        send("E1");
        settle();
        std::string thrown;
        try {
            TelemetryTestAccess::processor()->flushDB();
        } catch (const char* refusal) {
            thrown = refusal;
        }
        EXPECT_EQ(thrown, c.refusal);
        // Gives a post wrongly started by the flush time to show up in the count.
        settle();
        EXPECT_EQ(https.server().requests().size(), ++posted) << "the event alone went out, the flush sent nothing";
    }
}

} // namespace
