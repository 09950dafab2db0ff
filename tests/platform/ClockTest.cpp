/*
 * Checks that platform code takes its time from the installed clock, and that a run loop waits
 * rather than polls. Each test installs a clock of its own, runs work against it on a second
 * thread, joins that thread before it reads the results, and puts the previous clock back at the
 * end. The manual clock is checked by arithmetic on recorded sleeps. The two run loop tests
 * replace the clock's waitOn, the call in which a loop spends its slice: one holds the loop inside
 * it, the other counts the calls.
 */
#include "platform/Clock.h"
#include "platform/RunLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

using namespace std::chrono;
using platform::Clock;
using platform::ManualClock;

TEST(ManualClock, SleepsAdvanceTimeAtOnceAndAreRecordedFromAnyThreadAndTimedPerThread)
{
    auto clock = std::make_shared<ManualClock>();
    auto previous = Clock::install(clock);
    const auto wallStart = clock->now();
    const auto steadyStart = clock->steadyNow();
    const auto threadStart = clock->threadNow();

    Clock::sleepMs(10);
    microseconds otherThreadTook{};
    std::thread other([&otherThreadTook] {
        const auto start = Clock::current().threadNow();
        Clock::current().sleepFor(seconds(2));
        otherThreadTook = duration_cast<microseconds>(Clock::current().threadNow() - start);
    });
    // Joining before the next sleep fixes the order of the record, so that index 1 is the
    // two-second sleep, and makes otherThreadTook readable without a lock.
    other.join();
    Clock::sleepUs(500);

    // Each thread's own time counts only its own sleeps; an advance counts for none.
    EXPECT_EQ(otherThreadTook, seconds(2));
    EXPECT_EQ(clock->threadNow() - threadStart, microseconds(10'500));

    // The shared clock adds up the sleeps of both threads: 10'000 + 2'000'000 + 500 microseconds.
    EXPECT_EQ(clock->now() - wallStart, microseconds(2'010'500));
    EXPECT_EQ(clock->steadyNow() - steadyStart, microseconds(2'010'500));
    ASSERT_EQ(clock->sleeps().size(), 3u);
    EXPECT_EQ(clock->sleeps()[1], seconds(2));
    EXPECT_EQ(clock->totalSlept(), microseconds(2'010'500));

    // Moving the wall clock (a date change) leaves monotonic time alone.
    clock->setNow(wallStart - hours(24));
    EXPECT_EQ(clock->steadyNow() - steadyStart, microseconds(2'010'500));
    clock->advance(minutes(1));
    EXPECT_EQ(clock->now(), wallStart - hours(24) + minutes(1));
    EXPECT_EQ(clock->threadNow() - threadStart, microseconds(10'500));
    // Neither setNow nor advance is recorded as a sleep, so the count is still that of the three
    // real calls.
    EXPECT_EQ(clock->sleeps().size(), 3u);

    Clock::install(previous);
}

namespace {
// A clock whose wait holds until the test lets it go, so a run loop can be caught mid-wait.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    // Set by the waiting clock and read by the test; `released` goes the other way. Both are
    // guarded by `mutex` and announced through the one condition variable.
    bool entered = false;
    bool released = false;
};

class GateClock final : public Clock {
public:
    explicit GateClock(std::shared_ptr<Gate> gate) : gate_(std::move(gate)) {}
    WallTime now() const override { return WallTime(); }
    SteadyTime steadyNow() const override { return SteadyTime(); }
    void sleepFor(Duration) override {}
    // Ignores the caller's condition, duration and predicate, and blocks on the gate alone. The
    // caller's lock stays held meanwhile, unlike in a real wait. Returning false says the
    // predicate was not met, which the test expects the loop to report as TimedOut.
    bool waitOn(std::condition_variable&, std::unique_lock<std::mutex>&, Duration,
                const std::function<bool()>&) override
    {
        std::unique_lock<std::mutex> lock(gate_->mutex);
        gate_->entered = true;
        gate_->changed.notify_all();
        gate_->changed.wait(lock, [this] { return gate_->released; });
        return false;
    }

private:
    std::shared_ptr<Gate> gate_;
};
} // namespace

TEST(Clock, ARunLoopKeepsItsClockWhileAnotherIsInstalled)
{
    auto gate = std::make_shared<Gate>();
    auto gated = std::make_shared<GateClock>(gate);
    const std::weak_ptr<Clock> watch = gated;
    // Moving the pointer in leaves the test with only the weak one, so whether the clock lives
    // depends on the installed slot and on the loop.
    auto previous = Clock::install(std::move(gated));

    auto source = std::make_shared<platform::RunLoopSource>([] {});
    platform::RunLoop::Result result = platform::RunLoop::Result::Finished;
    std::thread looper([&] {
        platform::RunLoop& loop = platform::RunLoop::current();
        loop.addSource(source);
        result = loop.runFor(milliseconds(500));
        loop.removeSource(source);
    });
    {
        std::unique_lock<std::mutex> lock(gate->mutex);
        // Without this wait the clock could be replaced before the loop had begun to wait on it,
        // and the test would prove nothing.
        gate->changed.wait(lock, [&] { return gate->entered; });
    }
    // The loop waits on the gated clock; replacing it must not end that clock under the loop.
    Clock::install(std::make_shared<ManualClock>());
    EXPECT_FALSE(watch.expired());
    {
        std::lock_guard<std::mutex> lock(gate->mutex);
        gate->released = true;
        gate->changed.notify_all();
    }
    looper.join();
    EXPECT_EQ(result, platform::RunLoop::Result::TimedOut);
    EXPECT_TRUE(watch.expired()); // the last holder let go
    Clock::install(previous);
}

namespace {

// A real clock that counts the timed waits made through it.
class CountingClock final : public Clock {
public:
    WallTime now() const override { return std::chrono::system_clock::now(); }
    SteadyTime steadyNow() const override { return std::chrono::steady_clock::now(); }
    void sleepFor(Duration duration) override { std::this_thread::sleep_for(duration); }
    bool waitOn(std::condition_variable& condition, std::unique_lock<std::mutex>& lock, Duration duration,
                const std::function<bool()>& ready) override
    {
        // Counted on entry, before the real wait in the base class, so a wait cut short by a
        // signal counts like one that runs out.
        ++waits;
        return Clock::waitOn(condition, lock, duration, ready);
    }
    std::atomic<int> waits{0};
};

} // namespace

TEST(RunLoop, ALongSliceEndsAtEachSignalAndAtTheStopWithoutWakingInBetween)
{
    auto counting = std::make_shared<CountingClock>();
    auto previous = Clock::install(counting);
    std::mutex mutex;
    std::condition_variable performed;
    int performs = 0;
    auto source = std::make_shared<platform::RunLoopSource>([&] {
        std::lock_guard<std::mutex> lock(mutex);
        ++performs;
        performed.notify_all();
    });
    platform::RunLoop* running = nullptr;
    platform::RunLoop::Result result = platform::RunLoop::Result::TimedOut;
    const auto startedAt = steady_clock::now();
    std::promise<platform::RunLoop*> started;
    std::thread looper([&] {
        platform::RunLoop& loop = platform::RunLoop::current();
        loop.addSource(source);
        // Hands over the looper thread's own loop, since current() called on the test's thread
        // would not name it. The pointer is used only before the join.
        started.set_value(&loop);
        result = loop.runFor(hours(1));
        loop.removeSource(source);
    });
    running = started.get_future().get();
    for (int n = 1; n <= 3; ++n) {
        source->signal();
        std::unique_lock<std::mutex> lock(mutex);
        // Each signal is seen through before the next is sent, so two cannot merge into one
        // perform. A miss is reported without returning, because the thread must still be stopped
        // and joined: destroying a joinable std::thread ends the process.
        if (!performed.wait_for(lock, seconds(10), [&] { return performs == n; })) {
            ADD_FAILURE() << "signal " << n << " was not performed";
            break;
        }
    }
    running->stop();
    looper.join();
    EXPECT_EQ(result, platform::RunLoop::Result::Stopped);
    EXPECT_LT(steady_clock::now() - startedAt, minutes(1)) << "the stop ended the slice";
    EXPECT_EQ(performs, 3);
    // Three signals and one stop allow four waits. Fewer are fine, as a signal may arrive before
    // the loop has gone to wait; a loop that polled through the slice would make more.
    EXPECT_LE(counting->waits, 4) << "one wait before each signal and before the stop, none timed out";
    Clock::install(previous);
}
