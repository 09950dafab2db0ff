// The three exported functions: before and after TelemetryInit, refused events and flushes, and
// bounded start-up and quit when the service never answers.
#include "TelemetryTestAccess.h"
#include "TelemetryRunFixture.h"

#include "telemetry/AsCapableProcessor.h"
#include "telemetry/PeriodicBatchedProcessor.h"
#include "telemetry/TelemetryApi.h"

#include <json/writer.h>

#include <sys/stat.h>

using namespace Telemetry;
using tw::test::logged;
using tw::test::TelemetryRunFixture;

namespace {

// Drives the client through TelemetryInit, TelemetrySend and TelemetryFlush and checks that bad
// input, a failed set-up or a silent server ends in a log line or a dropped event, not in an
// exception or a hang. Settings are handed over as JSON text by initThroughApi; the outcome is
// read from the log, the stored rows and the server's requests. Where a result code matters, a
// test calls sendEvent on the client itself. A new start within a test needs
// TelemetryTestAccess::release first, because the client stays after a set-up, even a failed one.
class TelemetryEntryPoints : public TelemetryRunFixture {
protected:
    void initThroughApi(const Json::Value& settings, const char* clientId = "client-1")
    {
        TelemetryInit(clientId, "TWL", jsonToString(settings).c_str());
    }
};

TEST_F(TelemetryEntryPoints, NothingHappensBeforeInit)
{
    TelemetrySend("TWL", R"({"payload":[{"a":1}]})");
    // Checked before the flush, which does log: a send without a client is dropped silently.
    EXPECT_TRUE(platform::sim::World::instance().systemLog().entries().empty());
    TelemetryFlush();
    EXPECT_TRUE(logged("Couldn't find TelemetryClient instance. Initialize the Telemetry Client First"));
    EXPECT_EQ(TelemetryClient::getInstance(), nullptr);
}

TEST_F(TelemetryEntryPoints, TheProcessorFollowsTheExactModeText)
{
    // Differs from the real mode text in the case of its letters alone, which is enough to get the
    // default.
    Json::Value settings = config("Ascapable");
    initThroughApi(settings);
    EXPECT_EQ(TelemetryTestAccess::processor(), PeriodicBatchedProcessor::getInstance());
    EXPECT_TRUE(logged("Didn't match processor, going with default of PeriodicBatchedProcessor."));

    settings[kProcessorModeKey] = kModeAsCapable; // a second init chooses again
    initThroughApi(settings);
    EXPECT_EQ(TelemetryTestAccess::processor(), AsCapableProcessor::getInstance());
}

TEST_F(TelemetryEntryPoints, EventsBecomeRowsAndEmptyOrBrokenOnesAreRefused)
{
    initThroughApi(config());
    // A null request type is accepted. The two items become two rows, and the object payload of
    // the next call adds one for its single member, 3 in all.
    TelemetrySend(nullptr, R"({"payload":[{"a":1},{"b":2}],"optional_headers":{"h":"x"}})");
    TelemetrySend("TWL", R"({"payload":{"c":3}})");
    EXPECT_EQ(storedRows(kStatusNotProcessed), 3u);

    TelemetrySend("TWL", R"({"payload":)");
    EXPECT_TRUE(logged("Not a valid JSON. Event not processed."));
    // Valid JSON, but an array with no payload member; it must add no row either.
    TelemetrySend("TWL", "[1,2]");
    for (const char* empty : {R"({"payload":[]})", R"({"other":1})"})
        EXPECT_EQ(client().sendEvent("TWL", TelemetryEvent(parseJsonText(empty)["payload"], Json::Value())), -1);
    EXPECT_TRUE(logged("Payload is empty, ignoring the event."));
    EXPECT_EQ(storedRows(kStatusNotProcessed), 3u);
}

TEST_F(TelemetryEntryPoints, HeadersAreKeptInDataCollectionModeOnly)
{
    initThroughApi(config(kModePeriodicBatched, false));
    TelemetrySend("TWL", R"({"payload":[{"a":1}],"optional_headers":{"n":5}})");
    // An empty header object must be stored like missing headers, so that such rows do not form a
    // group of their own.
    TelemetrySend("TWL", R"({"payload":[{"a":2}],"optional_headers":{}})");
    TelemetryClientDatabase store;
    ASSERT_TRUE(store.Open(directory + "/Telemetry/TWL.db"));
    const std::vector<Event> rows = store.fetch(kStatusNotProcessed, 10, false);
    ASSERT_EQ(rows.size(), 2u);
    // The number 5 was sent and the text "5" is stored: header values are turned into texts.
    EXPECT_EQ(rows[0].optional_headers, R"({"n":"5"})");
    EXPECT_EQ(rows[1].optional_headers, "") << "no header is stored as none";
}

TEST_F(TelemetryEntryPoints, ADisabledClientDropsEveryEvent)
{
    Json::Value settings = config();
    settings[kEnabledKey] = false;
    initThroughApi(settings);
    // A disabled client answers 0 to a good event, unlike the -1 for an event it refuses.
    EXPECT_EQ(client().sendEvent("TWL", TelemetryEvent(parseJsonText("[1]"), Json::Value())), 0);
    EXPECT_TRUE(logged("Telemetry client disabled by configuration.  Event not processed."));
    EXPECT_EQ(storedRows(kStatusNotProcessed), 0u);
}

TEST_F(TelemetryEntryPoints, AFailedSetUpIsLoggedAndItsClientSendsNothing)
{
    Json::Value settings = config();
    settings[std::string(kPropertyPrefix) + "unknown"] = 1;
    initThroughApi(settings); // does not throw
    EXPECT_TRUE(logged("TelemetryInit | map::at:  key not found"));
    TelemetrySend("TWL", R"({"payload":[{"a":1}]})");
    // The client object exists after the failed set-up, yet it answers -1 to an event that is well
    // formed.
    EXPECT_EQ(client().sendEvent("TWL", TelemetryEvent(parseJsonText(R"([{"a":1}])"), Json::Value())), -1);
    EXPECT_EQ(storedRows(kStatusNotProcessed), 0u) << "a client whose set-up failed sends nothing";

    TelemetryTestAccess::release();
    initThroughApi(Json::Value(Json::objectValue));
    EXPECT_TRUE(logged("Database Path Can not be empty"));
    EXPECT_TRUE(logged("Database directory field is required"));
    TelemetryTestAccess::release();
    // Null texts and broken settings together must still end in a log line, the one about the
    // client id.
    TelemetryInit(nullptr, nullptr, "not json");
    EXPECT_TRUE(logged("Client Id is empty"));
}

TEST_F(TelemetryEntryPoints, FlushWithAnImmediateProcessorSendsNothingAndDoesNotEndTheProcess)
{
    initThroughApi(config(kModeAsCapable));
    TelemetryFlush();
    EXPECT_TRUE(logged("Flush DB is available only for batched processor"));

    // A batched mode whose store cannot be opened falls back to the immediate processor, whose
    // refusal to flush is logged.
    TelemetryTestAccess::release();
    directory = tw::test::freshDirectory("unusable");
    ASSERT_EQ(::mkdir((directory + "/Telemetry").c_str(), 0700), 0);
    // A folder under the file's name cannot be opened as a database, which forces the fallback.
    ASSERT_EQ(::mkdir((directory + "/Telemetry/TWL.db").c_str(), 0700), 0);
    initThroughApi(config());
    EXPECT_TRUE(logged("TelemetryClient | Setup | Setting default Processor to AsCapable"));
    EXPECT_EQ(TelemetryTestAccess::processor(), AsCapableProcessor::getInstance());
    EXPECT_NO_THROW(client().flushDB()); // the refusal does not leave the client
    TelemetryFlush();
    // The settings still ask for a batched mode, so this flush gets as far as the processor and is
    // refused there, with another message than the one above.
    EXPECT_TRUE(logged("flushDB functionality is not supported for AsCapableProcessor"));
    EXPECT_TRUE(https.server().requests().empty());
}

TEST_F(TelemetryEntryPoints, StartUpAndQuitStayBoundedWhenTheServiceNeverAnswers)
{
    storeLeftOver(items(5), true);
    https.useShortTimeouts();
    https.server().setSilent(true);
    initThroughApi(config());
    TelemetrySend("TWL", R"({"payload":[{"a":1}]})");
    TelemetryFlush();
    // Every post that went unanswered was given up by the client's time-out.
    EXPECT_GE(https.server().requests().size(), 1u);
    // As many clients gone as requests received means that no post is left hanging.
    EXPECT_EQ(https.server().clientsGone(), https.server().requests().size());
    // The 5 rows left over and the one just sent: a time-out costs no row.
    EXPECT_EQ(storedRows(kStatusNotProcessed), 6u);

    // Once the service answers, a flush posts everything stored.
    https.server().setSilent(false);
    TelemetryFlush();
    EXPECT_EQ(storedRows(kStatusNotProcessed), 0u);
}

} // namespace
