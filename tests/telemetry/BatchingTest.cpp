// Batched processors against the loopback server: grouping into batches, the outcome of each
// status code, a post without answer, the clean-up of refused rows and the triggers.
#include "TelemetryTestAccess.h"
#include "TelemetryRunFixture.h"

#include "telemetry/DeleteFailedEventTask.h"
#include "telemetry/Processor.h"
#include "telemetry/TelemetryApi.h"
#include "telemetry/db/DBUtils.h"

#include <SQLiteCpp/Database.h>

#include <chrono>
#include <thread>
#include <future>

using namespace Telemetry;
using tw::test::TelemetryRunFixture;

namespace {

// Checks how stored rows are grouped into posts, what the answer to a post does to the rows behind
// it, and when posts and clean-ups happen. The first two tests call batchPayload directly on
// hand-made rows; the others fill the store, start the client with init and compare the requests
// the loopback server recorded with the rows still stored. Time moves through advance while the
// work runs on other threads, so results of a clock step are awaited, not read at once. Scripted
// statuses and silence have to be set before the call that triggers the post they are meant for.
class InertProcessor final : public Processor {
public:
    int processEvent(std::string, TelemetryEvent) override { return 1; }
    void flushDB() override {}
};

// Ids run from 1 and items from i * 100, so a row can be recognised inside a batch: with 30 items
// each, the row with id 3 holds 200 to 229. One item without headers is written as the bare value,
// like a stream row; anything else becomes an array, like a data-collection row.
std::vector<Event> rowsOf(int count, int itemsEach, const std::string& headers = std::string())
{
    std::vector<Event> rows;
    for (int i = 0; i < count; ++i) {
        Json::Value list(Json::arrayValue);
        for (int j = 0; j < itemsEach; ++j)
            list.append(i * 100 + j);
        rows.push_back(Event{i + 1, "TWL",
                             itemsEach == 1 && headers.empty() ? jsonToString(list[0]) : jsonToString(list),
                             kStatusNotProcessed, headers});
    }
    return rows;
}

// Counts items, not rows: one data-collection row may add many items to a payload.
std::vector<size_t> batchSizes(const std::vector<TelemetryEvent>& batches)
{
    std::vector<size_t> sizes;
    for (const TelemetryEvent& batch : batches)
        sizes.push_back(batch.payload.size());
    return sizes;
}

TEST(TelemetryBatches, StreamBatchesHoldExactlyTheBatchSize)
{
    InertProcessor processor;
    BatchMap map;
    // 250 rows of one item at a size of 100 close a batch after row 100 and row 200 and leave 50
    // for the last.
    const auto batches = processor.batchPayload(100, rowsOf(250, 1), &map, "TWL", true);
    EXPECT_EQ(batchSizes(batches), (std::vector<size_t>{100, 100, 50}));
    ASSERT_EQ(map.size(), 3u);
    // The map is keyed by the batch's position and holds the rows behind it, which is how an
    // answer can later be applied to the right rows.
    EXPECT_EQ(map[0].size(), 100u);
    EXPECT_EQ(map[1].size(), 100u);
    EXPECT_EQ(map[2].size(), 50u);
    // The third batch starts at index 200, and ids are one ahead of the index.
    EXPECT_EQ(map[2].front().id, 201);
    EXPECT_TRUE(batches[0].optionalHeaders.isNull());
}

TEST(TelemetryBatches, DataCollectionBatchesCloseOnlyBetweenRows)
{
    InertProcessor processor;
    BatchMap map;
    // A row is not split: three rows give 90 items, still under 100, so the fourth joins and the
    // batch closes at 120. Ten rows therefore fall into 4, 4 and 2 rows, or 120, 120 and 60 items.
    const auto thirties = processor.batchPayload(100, rowsOf(10, 30, R"({"h":"a"})"), &map, "TWL", false);
    EXPECT_EQ(batchSizes(thirties), (std::vector<size_t>{120, 120, 60}));
    EXPECT_EQ(map[0].size(), 4u);
    EXPECT_EQ(map[2].size(), 2u);
    EXPECT_EQ(thirties[0].optionalHeaders["h"], "a");

    map.clear();
    // Header text that does not parse leaves the headers null and still batches the rows. The 200
    // items fill two batches exactly, and no empty third one may follow.
    const auto ones = processor.batchPayload(100, rowsOf(200, 1, "not json"), &map, "TWL", false);
    EXPECT_EQ(batchSizes(ones), (std::vector<size_t>{100, 100}));
    EXPECT_TRUE(ones[0].optionalHeaders.isNull());
}

class TelemetryBatchedRun : public TelemetryRunFixture {};

// The requests are read without a wait because init has to finish these posts before it returns.
// Items count from 0, so the last of the third post is 249.
TEST_F(TelemetryBatchedRun, RowsLeftFromEarlierRunsArePostedBeforeInitReturns)
{
    storeLeftOver(items(250), true);
    Json::Value settings = config();
    settings[kBatchedEventSizeKey] = 100;
    init(settings);

    const auto requests = https.server().requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "PUT");
    EXPECT_EQ(body(0)["payload"].size(), 100u);
    EXPECT_EQ(body(1)["payload"].size(), 100u);
    EXPECT_EQ(body(2)["payload"].size(), 50u);
    EXPECT_EQ(body(2)["payload"][49]["n"], 249);
    // In stream mode the client id is written into the item itself; data-collection posts carry it
    // in their header.
    EXPECT_EQ(body(0)["payload"][0]["client_id"], "client-1");
    EXPECT_EQ(storedRows(kStatusNotProcessed), 0u);
}

TEST_F(TelemetryBatchedRun, EachStatusCodeDecidesWhatBecomesOfTheRows)
{
    enum class Outcome { Deleted, Failed, Kept, Counted };
    struct Case {
        int status;
        Outcome outcome;
    };
    // The codes are judged one by one, not by their hundreds: 201 keeps the rows although 200 and
    // 204 delete them, and 500, 502 and 503 have three different outcomes.
    for (const Case& c : {Case{200, Outcome::Deleted}, Case{204, Outcome::Deleted}, Case{400, Outcome::Failed},
                          Case{404, Outcome::Failed}, Case{500, Outcome::Failed}, Case{201, Outcome::Kept},
                          Case{302, Outcome::Kept}, Case{501, Outcome::Kept}, Case{502, Outcome::Kept},
                          Case{503, Outcome::Counted}, Case{504, Outcome::Counted}}) {
        // The client and the retry counts outlive a case, while each fresh store numbers its rows
        // from 1 again. Without this reset the count of an earlier case would be taken for that of
        // the new row 1.
        TelemetryTestAccess::release();
        TelemetryTestAccess::clearRetryCounts();
        directory = tw::test::freshDirectory("status-" + std::to_string(c.status));
        storeLeftOver(items(2), true);
        // One scripted answer is enough, as both rows travel in a single batch.
        https.server().script({c.status});
        init(config());
        const std::string label = "status " + std::to_string(c.status);
        switch (c.outcome) {
        case Outcome::Deleted:
            // Both statuses are added up, because a row merely marked as failed would still be in
            // the store.
            EXPECT_EQ(storedRows(kStatusNotProcessed) + storedRows(kStatusFailed), 0u) << label;
            break;
        case Outcome::Failed:
            EXPECT_EQ(storedRows(kStatusFailed), 2u) << label;
            break;
        case Outcome::Kept:
            EXPECT_EQ(storedRows(kStatusNotProcessed), 2u) << label;
            // Kept and counted rows look the same in the store; the retry count is what tells the
            // two outcomes apart.
            EXPECT_EQ(TelemetryTestAccess::retryCount(1), 0) << label;
            break;
        case Outcome::Counted:
            EXPECT_EQ(storedRows(kStatusNotProcessed), 2u) << label;
            EXPECT_EQ(TelemetryTestAccess::retryCount(1), 1) << label;
            break;
        }
    }
}

TEST_F(TelemetryBatchedRun, BusyAnswersDeleteRowsPastTheRetryMaximum)
{
    storeLeftOver(items(1), true);
    // The default status answers all the posts of this test, where a script would cover just the
    // posts it lists.
    https.server().setDefaultStatus(503);
    Json::Value settings = config();
    settings[kEventRetryMaxKey] = 1;
    init(settings);   // failure 1
    TelemetryFlush(); // failure 2
    // Two failures are already more than the maximum of 1, yet the row has to be there still; it
    // goes with the third.
    EXPECT_EQ(storedRows(kStatusNotProcessed), 1u);
    TelemetryFlush(); // failure 3 = maximum + 2
    EXPECT_EQ(storedRows(kStatusNotProcessed), 0u);
}

TEST_F(TelemetryBatchedRun, DataCollectionRowsArePostedPerHeaderGroup)
{
    storeLeftOver(items(2), false, R"({"app":"2.10"})");
    storeLeftOver(items(1, 5), false, R"({"app":"2.10"})");
    storeLeftOver(items(1, 9), false, R"({"app":"2.11"})");
    // The first two rows share their header text, so their 2 + 1 items travel in one post of 3,
    // while the third row gets a post of its own.
    init(config(kModePeriodicBatched, false));
    const auto requests = https.server().requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/datacollection/rest/v1/noauth/structured");
    EXPECT_EQ(body(0)["header"]["app"], "2.10");
    EXPECT_EQ(body(0)["header"]["client_id"], "client-1");
    EXPECT_EQ(body(0)["payload"].size(), 3u);
    EXPECT_EQ(body(1)["header"]["app"], "2.11");
    EXPECT_EQ(storedRows(kStatusNotProcessed, false), 0u);
}

TEST_F(TelemetryBatchedRun, APostWithoutAnswerKeepsItsRowsAndTheRunPostsTheOtherBatches)
{
    storeLeftOver(items(250), true);
    // The short time-outs bound the unanswered post, so they must be in place before init starts
    // it.
    https.useShortTimeouts();
    https.server().setSilent(true);
    // init blocks in the first post until the time-out, so it runs on another thread while this
    // one switches the server back to answering.
    auto started = std::async(std::launch::async, [&] { init(config()); });
    ASSERT_TRUE(https.server().waitForRequests(1));
    https.server().setSilent(false); // only the first batch's post goes unanswered
    started.get();
    ASSERT_EQ(https.server().requests().size(), 3u);
    EXPECT_EQ(https.server().clientsGone(), 1u) << "given up at the time-out";
    // The second and third batches were answered and their 150 rows deleted. The first 100 keep
    // their status, so the flush below takes them up again, starting at item 0.
    EXPECT_EQ(storedRows(kStatusNotProcessed), 100u);

    TelemetryFlush();
    ASSERT_EQ(https.server().requests().size(), 4u);
    EXPECT_EQ(body(3)["payload"][0]["n"], 0);
    EXPECT_EQ(storedRows(kStatusNotProcessed), 0u);
}

TEST_F(TelemetryBatchedRun, RefusedRowsGetOneLastPostEachAndLeaveAtTheNextCleanUp)
{
    storeLeftOver(items(3, 10), false);
    storeLeftOver(items(2), true);
    // One refusal for each table's post: the data-collection row with items 10 to 12, and the two
    // stream rows together.
    https.server().script({500, 500});
    init(config());
    ASSERT_EQ(https.server().requests().size(), 2u);
    ASSERT_EQ(storedRows(kStatusFailed, false), 1u);
    ASSERT_EQ(storedRows(kStatusFailed, true), 2u);
    // This event arrives after the start-up posts and stays unsent, to show that the clean-up
    // touches failed rows and not waiting ones.
    client().sendEvent("TWL", TelemetryEvent(Telemetry::parseJsonText(items(1, 50)), Json::Value()));

    // One millisecond before the clean-up's point at 5 s nothing may have been posted yet.
    advance(std::chrono::milliseconds(4999));
    EXPECT_EQ(https.server().requests().size(), 2u);
    advance(std::chrono::milliseconds(1));
    // Seven is the 2 refused posts, 3 for the items of the data-collection row and 2 for the
    // stream rows.
    EXPECT_TRUE(https.server().waitForRequests(7));
    // The server sees a request before the client has handled the answer and deleted the row, so
    // the deletion is awaited separately.
    EXPECT_TRUE(tw::test::eventually(
        [&] { return storedRows(kStatusFailed, false) == 0 && storedRows(kStatusFailed, true) == 0; }));
    const auto requests = https.server().requests();
    ASSERT_EQ(requests.size(), 7u);
    // The data-collection row: one post per item, without its headers; then one post per stream row.
    for (size_t i = 2; i < 5; ++i) {
        EXPECT_EQ(requests[i].method, "POST");
        EXPECT_EQ(body(i)["payload"].size(), 1u);
    }
    EXPECT_EQ(body(2)["payload"][0]["n"], 10);
    for (size_t i = 5; i < 7; ++i) {
        EXPECT_EQ(requests[i].method, "PUT");
        EXPECT_EQ(body(i)["payload"].size(), 1u);
    }
    EXPECT_EQ(storedRows(kStatusNotProcessed), 1u); // the unsent event is not the clean-up's
}

TEST_F(TelemetryBatchedRun, AfterACleanUpThatFindsNothingARefusalIsCleanedAtTheNextPointOfTheChain)
{
    init(config());
    advance(std::chrono::milliseconds(5000)); // the first clean-up finds nothing; the chain rests from here
    ASSERT_TRUE(tw::test::eventually([&] { return TelemetryTestAccess::cleanUpCount() == 1; }));

    // Nothing has been refused up to here, so the point at 10 s passes without a clean-up, and the
    // count is still 1 when it is checked at 14.999 s.
    advance(std::chrono::milliseconds(7000)); // past the chain's point at 10 s
    https.server().script({500});
    client().sendEvent("TWL", TelemetryEvent(Telemetry::parseJsonText(items(1)), Json::Value()));
    TelemetryFlush();
    ASSERT_EQ(storedRows(kStatusFailed), 1u);

    advance(std::chrono::milliseconds(2999)); // the chain's next point is 15 s, not 12 s + 5 s
    EXPECT_EQ(https.server().requests().size(), 1u);
    EXPECT_EQ(TelemetryTestAccess::cleanUpCount(), 1);
    advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(https.server().waitForRequests(2));
    EXPECT_TRUE(tw::test::eventually([&] { return storedRows(kStatusFailed) == 0; }));
    EXPECT_TRUE(tw::test::eventually([&] { return TelemetryTestAccess::cleanUpCount() == 2; }));
}

TEST_F(TelemetryBatchedRun, ACleanUpThatCouldNotReadATableKeepsItsInterval)
{
    init(config());
    SQLite::Database raw(directory + "/Telemetry/TWL.db", SQLite::OPEN_READWRITE);
    // Dropped through a second connection, so the client's own store stays open and the failure
    // appears when the clean-up reads the table.
    raw.exec("DROP TABLE TelemetryEvent");
    advance(std::chrono::milliseconds(5000));
    // The failed read counts as a clean-up but must not be taken for an empty one, which would let
    // the chain rest.
    ASSERT_TRUE(tw::test::eventually([&] { return TelemetryTestAccess::cleanUpCount() == 1; }));
    ASSERT_TRUE(tw::test::logged("fetch | Error occured in fetching events with status - 'failed'"));

    // Refused rows that no report announced: the next point of the interval still finds them.
    raw.exec(Sql::kCreateEvents);
    // Written straight into the table, so the client hears of no refusal. A resting chain would
    // miss this row at 10 s; one that kept its interval finds it.
    raw.exec("INSERT INTO KinesisTelemetryEvent(request_type, payload, status) VALUES ('TWL', '{\"n\":1}', 'failed')");
    advance(std::chrono::milliseconds(5000));
    ASSERT_TRUE(tw::test::eventually([&] { return TelemetryTestAccess::cleanUpCount() == 2; }));
    EXPECT_EQ(storedRows(kStatusFailed), 0u);
    EXPECT_TRUE(https.server().waitForRequests(1)) << "the row's last post";
}

TEST_F(TelemetryBatchedRun, EndingTheClientEndsARestingCleanUpChainAtOnce)
{
    init(config());
    advance(std::chrono::milliseconds(5000));
    ASSERT_TRUE(tw::test::eventually([] { return TelemetryTestAccess::cleanUpCount() == 1; }));
    // The chain rests until a point of the clock that the test never reaches: a release that
    // waited for it would never return.
    auto released = std::async(std::launch::async, [] { TelemetryTestAccess::release(); });
    // The 30 seconds are real time, while the chain waits on the test's clock. The future's
    // destructor waits for its thread, so without the advance below a hanging release would block
    // the test instead of failing it.
    const bool ended = released.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    if (!ended)
        advance(std::chrono::hours(1)); // lets it end, so the failure is reported
    EXPECT_TRUE(ended) << "the release waited for the chain's next point";
}

TEST_F(TelemetryBatchedRun, EachBatchedProcessorStartsAChainOfCleanUps)
{
    init(config());
    init(config(kModeVolumeBatched)); // a second set-up builds the other batched processor
    advance(std::chrono::milliseconds(5000));
    // The chains of both processors are counted together: a single shared chain, or one ended by
    // the change of mode, would give 1.
    EXPECT_TRUE(tw::test::eventually([] { return TelemetryTestAccess::cleanUpCount() == 2; }));
}

TEST_F(TelemetryBatchedRun, ThePeriodicRunFollowsTheClock)
{
    init(config());
    client().sendEvent("TWL", TelemetryEvent(Telemetry::parseJsonText(items(2)), Json::Value()));
    // Storing an event posts nothing by itself in this mode; the interval has to pass.
    EXPECT_TRUE(https.server().requests().empty());
    advance(std::chrono::milliseconds(60000));
    EXPECT_TRUE(https.server().waitForRequests(1));
    EXPECT_EQ(body(0)["payload"].size(), 2u);
    EXPECT_TRUE(tw::test::eventually([&] { return storedRows(kStatusNotProcessed) == 0; }));

    // Every later interval posts what was stored since the run before.
    for (size_t run = 1; run < 4; ++run) {
        // Run n sends n items starting at 10 * n, so size and first value both identify the event:
        // run 2 sends 20 and 21.
        client().sendEvent(
            "TWL", TelemetryEvent(Telemetry::parseJsonText(items(static_cast<int>(run), 10 * static_cast<int>(run))),
                                  Json::Value()));
        // The next wait starts when a run has ended; an interval that passed a moment before it
        // started is made up by the next one.
        for (int interval = 0; interval < 2 && https.server().requests().size() <= run; ++interval) {
            advance(std::chrono::milliseconds(60000));
            // The limit is real time: the test's clock stands still while the run works, so that
            // no further interval passes by accident.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            while (https.server().requests().size() <= run && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::yield();
        }
        ASSERT_EQ(https.server().requests().size(), run + 1) << "no run after interval " << run;
        EXPECT_EQ(body(run)["payload"].size(), run);
        EXPECT_EQ(body(run)["payload"][0]["n"].asInt(), 10 * static_cast<int>(run));
        // The rows must be gone before the next event is stored, or the next run could post them a
        // second time and its size would be wrong.
        EXPECT_TRUE(tw::test::eventually([&] { return storedRows(kStatusNotProcessed) == 0; }));
    }
}

TEST_F(TelemetryBatchedRun, AFlushDuringAPeriodicRunWaitsForItThenPostsWhatIsLeft)
{
    init(config());
    client().sendEvent("TWL", TelemetryEvent(Telemetry::parseJsonText(items(1)), Json::Value()));
    https.useShortTimeouts();
    https.server().setSilent(true);
    advance(std::chrono::milliseconds(60000));
    ASSERT_TRUE(https.server().waitForRequests(1));
    // The periodic run's post now hangs at the server until its time-out.
    https.server().setSilent(false);
    // The flush returns after the hanging post has timed out and left its row in the store; it
    // then posts that row itself, which makes the second request.
    TelemetryFlush();
    EXPECT_TRUE(tw::test::logged("Kinesis curl error")); // the periodic post had ended first
    EXPECT_EQ(https.server().requests().size(), 2u);
    EXPECT_EQ(storedRows(kStatusNotProcessed), 0u);
}

TEST_F(TelemetryBatchedRun, TheVolumeProcessorPostsOnceEnoughEventsWait)
{
    Json::Value settings = config(kModeVolumeBatched);
    settings[kVolumeBatchThresholdKey] = 3;
    init(settings);
    Processor* processor = TelemetryTestAccess::processor();
    for (int i = 0; i < 2; ++i)
        client().sendEvent("TWL", TelemetryEvent(Telemetry::parseJsonText(items(1, i)), Json::Value()));
    // That no request came means something only once the processor has nothing left to do.
    TelemetryTestAccess::waitUntilIdle(processor);
    EXPECT_TRUE(https.server().requests().empty());
    client().sendEvent("TWL", TelemetryEvent(Telemetry::parseJsonText(items(1, 2)), Json::Value()));
    TelemetryTestAccess::waitUntilIdle(processor);
    ASSERT_EQ(https.server().requests().size(), 1u);
    // The third event reaches the threshold, and the post takes the two that were waiting along
    // with it.
    EXPECT_EQ(body(0)["payload"].size(), 3u);
    EXPECT_EQ(storedRows(kStatusNotProcessed), 0u);
}

} // namespace
