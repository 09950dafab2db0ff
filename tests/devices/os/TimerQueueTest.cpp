// The timer queue on a manual clock: the test moves time on and waits for what the worker runs.

#include "HidTestSupport.h"
#include "ManualClockScope.h"
#include "devices/core/TimerQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

using tw::test::eventually;
using namespace std::chrono_literals;

namespace {

// Periods are plain integers in microseconds, unlike deadlines, which are time points. A period of
// zero makes a job one-shot.
constexpr int64_t kSecondUs = 1000000;

// What the jobs ran, in order, with the manual clock's reading at the start of each run.
class Runs {
public:
    // The job keeps a pointer to this object, which must therefore still exist whenever the job
    // runs. The tag is copied into it.
    TimerQueue::Job record(int tag)
    {
        return [this, tag](TimerQueue::JobId) {
            std::lock_guard<std::mutex> lock(mutex_);
            tags_.push_back(tag);
            // Read under the same lock as the tag is stored, so entry i of both vectors belongs to
            // the same run.
            times_.push_back(platform::Clock::current().steadyNow());
        };
    }
    size_t count() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return tags_.size();
    }
    // Takes the lock anew for each look, so the worker can record runs between them.
    bool waitFor(size_t wanted) const
    {
        return eventually([&] { return count() >= wanted; });
    }
    // Returns a copy, which the test can compare while the worker goes on recording.
    std::vector<int> tags() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return tags_;
    }
    /** Offsets of the runs from `start`, in milliseconds. */
    std::vector<int64_t> offsetsMs(TimerQueue::Deadline start) const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<int64_t> offsets;
        for (auto time : times_)
            offsets.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(time - start).count());
        return offsets;
    }

private:
    mutable std::mutex mutex_;
    std::vector<int> tags_;
    std::vector<TimerQueue::Deadline> times_;
};

class TimerQueueTest : public ::testing::Test {
protected:
    TimerQueue::Deadline now() { return clock.clock().steadyNow(); }
    void advance(std::chrono::microseconds step) { clock.clock().advance(step); }

    // Declared in the fixture, so the manual clock is in place before a test creates its queue and
    // remains until that queue is gone.
    tw::test::ManualClockScope clock;
};

TEST_F(TimerQueueTest, PastDeadlinesRunAtOnceAndEqualDeadlinesInTheOrderOfScheduling)
{
    Runs runs;
    TimerQueue queue;
    const auto start = now();
    // Scheduled first but due last: the expected 1, 2, 3 shows that the deadline decides, and the
    // order of scheduling only between equals such as jobs 1 and 2.
    queue.schedule(start + 1s, runs.record(3), 0);
    queue.schedule(start - 5s, runs.record(1), 0);
    queue.schedule(start - 5s, runs.record(2), 0);
    ASSERT_TRUE(runs.waitFor(2));
    advance(1s);
    ASSERT_TRUE(runs.waitFor(3));
    EXPECT_EQ(runs.tags(), (std::vector<int>{1, 2, 3}));
}

TEST_F(TimerQueueTest, OneShotJobsRunOnceAndTheirIdsAreReusedLastFreedFirst)
{
    Runs runs;
    TimerQueue queue;
    // Not yet due, so neither is done (and its id free) before the other is scheduled.
    const TimerQueue::JobId first = queue.schedule(now() + 1s, runs.record(1), 0);
    // A negative period counts as none: the job runs once and its id becomes free, just as with 0.
    const TimerQueue::JobId second = queue.schedule(now() + 1s, runs.record(2), -5);
    EXPECT_NE(first, second);
    // A periodic marker behind them: once it has run, the worker is done with both and keeps the
    // marker's own id.
    const TimerQueue::JobId marker = queue.schedule(now() + 2s, runs.record(9), kSecondUs);
    // Makes all three due in one step: both one-shot jobs at 1 s, then the marker at 2 s.
    advance(2s);
    ASSERT_TRUE(runs.waitFor(3));
    // Free ids are handed out like a stack: `second` was freed last and comes back first, then
    // `first`. With none left, the next id is new, one above the marker's.
    EXPECT_EQ(queue.schedule(now() + 1h, runs.record(0), 0), second);
    EXPECT_EQ(queue.schedule(now() + 1h, runs.record(0), 0), first);
    EXPECT_EQ(queue.schedule(now() + 1h, runs.record(0), 0), marker + 1);
    EXPECT_EQ(runs.tags(), (std::vector<int>{1, 2, 9}));
}

TEST_F(TimerQueueTest, PeriodicJobKeepsAFixedCadenceAndCatchesUpAfterALongRun)
{
    Runs runs;
    std::atomic<int> calls{0};
    TimerQueue queue;
    const auto start = now();
    auto record = runs.record(0);
    queue.schedule(
        start + 1s,
        [&](TimerQueue::JobId id) {
            // Recorded before the sleep, so the offset is the start of the run and not its end.
            record(id);
            if (++calls == 3)
                platform::Clock::current().sleepFor(3500ms); // this one run takes 3.5 s
        },
        kSecondUs);
    // One step per run, each waited for: the clock stands still meanwhile, so the recorded offsets
    // are exact. A single step of 3 s would let the first run read 3000.
    advance(1s);
    ASSERT_TRUE(runs.waitFor(1));
    advance(1s);
    ASSERT_TRUE(runs.waitFor(2));
    advance(1s);
    // Ends at 6.5 s: the deadlines of 4, 5 and 6 s are past and run back to back.
    ASSERT_TRUE(runs.waitFor(6));
    // Reaches 7 s, the next deadline of the original cadence. Counting a period from the end of
    // the long run would give 7.5 s, and this wait would fail.
    advance(500ms);
    ASSERT_TRUE(runs.waitFor(7));
    EXPECT_EQ(runs.offsetsMs(start), (std::vector<int64_t>{1000, 2000, 3000, 6500, 6500, 6500, 7000}));
}

TEST_F(TimerQueueTest, CancelledArmedJobNeverRuns)
{
    Runs runs;
    TimerQueue queue;
    const TimerQueue::JobId id = queue.schedule(now() + 1s, runs.record(1), kSecondUs);
    EXPECT_TRUE(queue.cancel(id));
    // The cancel freed the id at once.
    EXPECT_EQ(queue.schedule(now() + 2s, runs.record(2), 0), id);
    // Passes both deadlines. The cancelled job's, at 1 s, is the earlier one, so it would have
    // been recorded ahead of tag 2.
    advance(3s);
    ASSERT_TRUE(runs.waitFor(1));
    EXPECT_EQ(runs.tags(), std::vector<int>{2});
}

TEST_F(TimerQueueTest, CancelDuringARunLetsItFinishWithoutRearmingAndFreesTheIdOnce)
{
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> runs{0};
    TimerQueue queue;
    const TimerQueue::JobId id = queue.schedule(
        now(),
        [&](TimerQueue::JobId) {
            // Only the first run signals and blocks. Setting the promise a second time would
            // throw.
            if (++runs == 1) {
                entered.set_value();
                released.wait();
            }
        },
        kSecondUs);
    // Makes sure that the cancel meets a job in the middle of its run, not one still armed.
    ASSERT_EQ(entered.get_future().wait_for(20s), std::future_status::ready);
    EXPECT_TRUE(queue.cancel(id));
    release.set_value();

    Runs marker;
    // This job waits behind the blocked run, so once it has run, the cancelled job has returned
    // and would already be armed again.
    queue.schedule(now(), marker.record(1), 0);
    ASSERT_TRUE(marker.waitFor(1));
    // A rearmed job would have been due after 1 s, ahead of the second marker, and would raise the
    // count to 2.
    advance(5s);
    queue.schedule(now(), marker.record(2), 0);
    ASSERT_TRUE(marker.waitFor(2));
    EXPECT_EQ(runs, 1);
    // A second free of the same id would hand it out twice.
    const TimerQueue::JobId a = queue.schedule(now() + 1h, marker.record(0), 0);
    const TimerQueue::JobId b = queue.schedule(now() + 1h, marker.record(0), 0);
    const TimerQueue::JobId c = queue.schedule(now() + 1h, marker.record(0), 0);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_NE(a, c);
}

TEST_F(TimerQueueTest, CancelOfAnIdNeverHandedOutChangesNothing)
{
    Runs runs;
    TimerQueue queue;
    EXPECT_FALSE(queue.cancel(0));
    // The largest id lies far beyond the table and must be refused, not used as an index.
    EXPECT_FALSE(queue.cancel(std::numeric_limits<TimerQueue::JobId>::max()));
    const TimerQueue::JobId id = queue.schedule(now() + 1s, runs.record(1), 0);
    EXPECT_FALSE(queue.cancel(id + 1));
    // The armed job still runs, so the refused cancels did not touch it.
    advance(1s);
    ASSERT_TRUE(runs.waitFor(1));
}

TEST_F(TimerQueueTest, DestructionLeavesArmedJobsUnrun)
{
    std::atomic<int> runs{0};
    {
        // The inner scope destroys the queue while both jobs are armed; the counter lives outside
        // it and can still be read.
        TimerQueue queue;
        queue.schedule(
            now() + 1s, [&](TimerQueue::JobId) { ++runs; }, kSecondUs);
        queue.schedule(
            now() + 1h, [&](TimerQueue::JobId) { ++runs; }, 0);
    }
    // Passes both deadlines, 1 s and 1 h, after the queue is gone.
    advance(2h);
    EXPECT_EQ(runs, 0);
}

TEST_F(TimerQueueTest, JobSchedulingFromItsOwnRunWhileTheTableGrowsStaysIntact)
{
    Runs runs;
    std::atomic<bool> done{false};
    std::string seenAfterGrowth;
    TimerQueue queue;
    const std::string label(64, 'x'); // held by the job object itself
    queue.schedule(
        now(),
        [&, label](TimerQueue::JobId) {
            // Two hundred new entries make the table grow while this job's own entry is in use.
            for (int i = 0; i < 200; ++i)
                queue.schedule(now() + 1h, runs.record(i), 0);
            // Read from the running job's own copy, which would be damaged if the growth had moved
            // or destroyed the job.
            seenAfterGrowth = label;
            // Set last: the atomic store makes the string written before it visible to the test,
            // which reads it without a lock.
            done = true;
        },
        0);
    ASSERT_TRUE(eventually([&] { return done.load(); }));
    EXPECT_EQ(seenAfterGrowth, label);
}

} // namespace
