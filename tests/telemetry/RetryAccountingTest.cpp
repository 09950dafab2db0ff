// Retry accounting: counts of busy answers per stored event, and deletion past the maximum.
#include "TelemetryTestAccess.h"
#include "TelemetryTestSupport.h"

#include "telemetry/TelemetryClient.h"
#include "telemetry/TelemetryConstants.h"
#include "telemetry/TelemetryUtils.h"
#include "telemetry/db/DBUtils.h"
#include "telemetry/db/TelemetryClientDatabase.h"

#include <gtest/gtest.h>

using namespace Telemetry;

namespace {

// The fixture runs the library and a database handle of its own on the same file, so tests can
// feed fetched events to the retry functions and then check which rows are left. Counts live in
// memory, keyed by event id, while the rows live in the database. Each test calls start() first,
// because it sets the maximum and opens the store.
class TelemetryRetries : public ::testing::Test {
protected:
    void start(int maximum)
    {
        Json::Value config(Json::objectValue);
        config[kDatabaseDirectoryKey] = directory;
        config[kEventRetryMaxKey] = maximum;
        config[kKinesisKey] = true;
        TelemetryClient::init("id", "TWL", config);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(store.Open(getDatabaseFilePath("TWL")));
    }
    std::vector<Event> storeStreamEvents(const std::string& payload)
    {
        // insert() takes no mode argument; the global setting picks the table, so it has to be set
        // first. fetch() is told the mode explicitly.
        setUsingKinesis(true);
        store.insert("TWL", payload, "");
        return store.fetch(kStatusNotProcessed, 100, true);
    }
    bool stored(int id, bool kinesis)
    {
        // Looks only at rows still marked not processed, so a row whose status had changed would
        // count as gone too.
        for (const Event& event : store.fetch(kStatusNotProcessed, 1000, kinesis))
            if (event.id == id)
                return true;
        return false;
    }

    // Members are destroyed in reverse order, so the store goes before the state scope ends.
    tw::test::TelemetryStateScope state;
    std::string directory = tw::test::freshDirectory("Pellum");
    TelemetryClientDatabase store;
};

TEST_F(TelemetryRetries, AnEventGoesAtFailureNumberMaximumPlusTwo)
{
    struct Case {
        int maximum;
        int deletingFailure;
    };
    // With maximum 5, failures 1 to 6 leave the row in place and the 7th deletes it; with maximum
    // 1, failures 1 and 2 leave it and the 3rd deletes it.
    for (const Case& c : {Case{5, 7}, Case{1, 3}}) {
        // Each case needs a fresh init() to take up its own maximum.
        TelemetryTestAccess::release();
        start(c.maximum);
        // back() picks the newest row, should the shared directory still hold older ones.
        const Event event = storeStreamEvents("[{\"n\":1}]").back();
        for (int failure = 1; failure < c.deletingFailure; ++failure) {
            DBUtils::eventRetryCountTracker({event}, true);
            EXPECT_EQ(TelemetryTestAccess::retryCount(event.id), failure);
            EXPECT_TRUE(stored(event.id, true)) << "maximum " << c.maximum << " failure " << failure;
        }
        DBUtils::eventRetryCountTracker({event}, true);
        EXPECT_FALSE(stored(event.id, true)) << "maximum " << c.maximum;
        // Deletion drops the count with the row, so nothing lingers under that id.
        EXPECT_EQ(TelemetryTestAccess::retryCount(event.id), 0);
        // The next round opens this same object again.
        store.Close();
    }
}

TEST_F(TelemetryRetries, DeletionTakesTheRowsOfTheGivenModeOnly)
{
    start(0 + 1);
    // Has to follow start(), whose configuration asks for the stream mode.
    setUsingKinesis(false);
    store.insert("TWL", "[1]", "");
    const Event collected = store.fetch(kStatusNotProcessed, 10, false).front();
    const Event streamed = storeStreamEvents("[{\"n\":1}]").front();
    ASSERT_EQ(collected.id, streamed.id); // both tables number from 1: one map counts them both

    // Maximum 1 means the third failure deletes. Because the ids are equal, only the mode argument
    // tells the tracker which table to delete from.
    for (int failure = 0; failure < 3; ++failure)
        DBUtils::eventRetryCountTracker({streamed}, true);
    EXPECT_FALSE(stored(streamed.id, true));
    EXPECT_TRUE(stored(collected.id, false));
}

TEST_F(TelemetryRetries, ASuccessForgetsTheCount)
{
    start(5);
    const Event event = storeStreamEvents("[{\"n\":1}]").front();
    // An empty list is allowed and merely logged.
    DBUtils::deleteEventsInRetryCountMap({});
    EXPECT_TRUE(tw::test::logged("DBUtils | deleteEventsInRetryCountMap | No events available to delete"));

    DBUtils::eventRetryCountTracker({event}, true);
    DBUtils::eventRetryCountTracker({event}, true);
    EXPECT_EQ(TelemetryTestAccess::retryCount(event.id), 2);
    DBUtils::deleteEventsInRetryCountMap({event});
    EXPECT_EQ(TelemetryTestAccess::retryCount(event.id), 0);
    DBUtils::deleteEventsInRetryCountMap({event}); // never counted: nothing happens
    DBUtils::eventRetryCountTracker({event}, true);
    // The count starts over at 1; had the two earlier failures been remembered it would be 3.
    EXPECT_EQ(TelemetryTestAccess::retryCount(event.id), 1);
}

} // namespace
