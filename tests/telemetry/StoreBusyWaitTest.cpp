// The event store waits up to ten seconds for a file that another connection is writing. The
// waits are the ones SQLite's busy handler asks of the file-system layer; a layer of the test's
// own counts them instead of sleeping, so the ten seconds are measured, not spent.
#include "TelemetryTestSupport.h"

#include "telemetry/TelemetryConstants.h"
#include "telemetry/TelemetryUtils.h"
#include "telemetry/db/TelemetryClientDatabase.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <functional>
#include <mutex>

using namespace Telemetry;

namespace {

/** The default file-system layer, except that a sleep is counted and returns at once. Every
 *  connection opened while it lives uses it. */
class CountedSleeps {
public:
    CountedSleeps() : real_(sqlite3_vfs_find(nullptr))
    {
        layer_ = *real_;
        layer_.zName = "tw-counted-sleeps";
        layer_.xSleep = &CountedSleeps::sleep;
        instance_ = this;
        sqlite3_vfs_register(&layer_, 1);
    }
    ~CountedSleeps()
    {
        sqlite3_vfs_unregister(&layer_);
        sqlite3_vfs_register(real_, 1);
        instance_ = nullptr;
    }
    CountedSleeps(const CountedSleeps&) = delete;
    CountedSleeps& operator=(const CountedSleeps&) = delete;

    /** Starts counting anew; `whenPast` runs once the count passes `microseconds`. */
    void restart(long long microseconds = 0, std::function<void()> whenPast = {})
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        slept_ = 0;
        threshold_ = microseconds;
        whenPast_ = std::move(whenPast);
    }
    long long sleptMs() const
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return slept_ / 1000;
    }

private:
    static int sleep(sqlite3_vfs*, int microseconds)
    {
        std::function<void()> action;
        {
            const std::lock_guard<std::mutex> lock(instance_->mutex_);
            instance_->slept_ += microseconds;
            if (instance_->whenPast_ && instance_->slept_ >= instance_->threshold_) {
                action = std::move(instance_->whenPast_);
                instance_->whenPast_ = nullptr;
            }
        }
        if (action)
            action();
        return microseconds;
    }

    static CountedSleeps* instance_;
    sqlite3_vfs* real_;
    sqlite3_vfs layer_{};
    mutable std::mutex mutex_;
    long long slept_ = 0;
    long long threshold_ = 0;
    std::function<void()> whenPast_;
};

CountedSleeps* CountedSleeps::instance_ = nullptr;

class TelemetryStoreBusy : public ::testing::Test {
protected:
    void SetUp() override { setDatabaseDirectoryPath(directory); }

    tw::test::TelemetryStateScope state;
    std::string directory = tw::test::freshDirectory("Pellum");
    CountedSleeps sleeps;
};

TEST_F(TelemetryStoreBusy, AnInsertWaitsTenSecondsForAnotherWriter)
{
    const std::string path = getDatabaseFilePath("TWL");
    TelemetryClientDatabase store;
    ASSERT_TRUE(store.Open(path));
    SQLite::Database other(path, SQLite::OPEN_READWRITE);

    // A writer that keeps the file: the insert gives up after ten seconds of waiting.
    other.exec("BEGIN EXCLUSIVE");
    sleeps.restart();
    store.insert("TWL", "[1]", "");
    EXPECT_EQ(sleeps.sleptMs(), 10000);
    other.exec("ROLLBACK");
    EXPECT_EQ(store.count(kStatusNotProcessed), 0);

    // One that lets go shortly before the ten seconds are up: the insert goes through.
    other.exec("BEGIN EXCLUSIVE");
    sleeps.restart(9900000, [&] { other.exec("COMMIT"); });
    store.insert("TWL", "[2]", "");
    EXPECT_EQ(store.count(kStatusNotProcessed), 1);
    EXPECT_GE(sleeps.sleptMs(), 9900);
}

// A store that another connection is writing while it is opened is busy, not damaged: neither
// the store with its queued rows nor the writer's journal is removed.
TEST_F(TelemetryStoreBusy, AStoreBusyAtOpeningKeepsItsRowsAndTheWritersJournal)
{
    const std::string path = getDatabaseFilePath("TWL");
    {
        TelemetryClientDatabase store;
        ASSERT_TRUE(store.Open(path));
        setUsingKinesis(true);
        store.insert("TWL", "[1,2]", "");
    }
    SQLite::Database other(path, SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    other.exec("UPDATE KinesisTelemetryEvent SET status = 'writing'");
    ASSERT_NE(tw::test::modeOf(path + "-journal"), 0u);

    TelemetryClientDatabase store;
    EXPECT_FALSE(store.Open(path));
    EXPECT_GE(sleeps.sleptMs(), 10000);
    EXPECT_TRUE(tw::test::logged("open of " + path + " failed, database busy, retrying"));
    EXPECT_FALSE(tw::test::logged("deleting"));
    EXPECT_NE(tw::test::modeOf(path + "-journal"), 0u) << "the writer's journal was removed";

    other.exec("ROLLBACK");
    EXPECT_EQ(other.execAndGet("SELECT COUNT(*) FROM KinesisTelemetryEvent WHERE status = 'not_processed'").getInt(),
              2);
}

} // namespace
