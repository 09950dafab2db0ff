#pragma once
// Time for the whole process: "now", monotonic time and every wait go through the installed
// clock, so tests swap in a manual clock and run without real waits.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

class HeldClock;

class Clock {
public:
    using Duration = std::chrono::microseconds;
    using WallTime = std::chrono::system_clock::time_point;
    using SteadyTime = std::chrono::steady_clock::time_point;

    virtual ~Clock() = default;

    /** Wall-clock time ("now" for time stamps and schedules). */
    virtual WallTime now() const = 0;
    /** Monotonic time for time-outs and intervals. */
    virtual SteadyTime steadyNow() const = 0;
    /** Blocks the calling thread for the duration (a manual clock only advances). */
    virtual void sleepFor(Duration duration) = 0;
    /** A reading for timing work done on the calling thread: the difference of two readings
     *  taken on one thread is how long that work took. The steady time by default; a manual
     *  clock counts only the calling thread's own sleeps, so neither other threads' sleeps nor
     *  a test's advance make the work look slow. */
    virtual SteadyTime threadNow() const { return steadyNow(); }
    /** Waits on `condition` (with `lock` held) until `ready` answers true or the duration
     *  ends; returns ready(). Used by loops that wait for work from other threads. The
     *  default waits for real. */
    virtual bool waitOn(std::condition_variable& condition, std::unique_lock<std::mutex>& lock, Duration duration,
                        const std::function<bool()>& ready);

    /** The clock in force, kept alive for as long as the returned holder lives: a clock that
     *  another thread replaces meanwhile ends only when its last holder lets go. The first call
     *  installs a real clock, or a manual one when TARNWELL_CLOCK=manual is set, so load-time
     *  code already sees the right clock. */
    static HeldClock current();
    /** Replaces the clock in force (tests). Returns the previous one. */
    static std::shared_ptr<Clock> install(std::shared_ptr<Clock> clock);

    static void sleepMs(uint32_t ms);
    static void sleepUs(uint32_t us);
};

/** A share of a clock: `Clock::current().now()` holds it for the call, and a loop that keeps
 *  using the clock keeps the holder. */
class HeldClock {
public:
    explicit HeldClock(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {}

    Clock::WallTime now() const { return clock_->now(); }
    Clock::SteadyTime steadyNow() const { return clock_->steadyNow(); }
    Clock::SteadyTime threadNow() const { return clock_->threadNow(); }
    void sleepFor(Clock::Duration duration) const { clock_->sleepFor(duration); }
    bool waitOn(std::condition_variable& condition, std::unique_lock<std::mutex>& lock, Clock::Duration duration,
                const std::function<bool()>& ready) const
    {
        return clock_->waitOn(condition, lock, duration, ready);
    }
    Clock& operator*() const { return *clock_; }
    Clock* operator->() const { return clock_.get(); }
    const std::shared_ptr<Clock>& shared() const { return clock_; }

private:
    std::shared_ptr<Clock> clock_;
};

inline void Clock::sleepMs(uint32_t ms)
{
    current().sleepFor(std::chrono::milliseconds(ms));
}
inline void Clock::sleepUs(uint32_t us)
{
    current().sleepFor(Duration(us));
}

class RealClock final : public Clock {
public:
    WallTime now() const override;
    SteadyTime steadyNow() const override;
    void sleepFor(Duration duration) override;
};

/** A clock that stands still until advanced; a sleep advances it by the slept time at once
 *  and is recorded, so tests can assert on every wait the code made. Thread-safe. */
class ManualClock final : public Clock {
public:
    explicit ManualClock(WallTime start = WallTime(std::chrono::seconds(1767225600)));  // 2026-01-01

    WallTime now() const override;
    SteadyTime steadyNow() const override;
    void sleepFor(Duration duration) override;
    SteadyTime threadNow() const override;
    /** Time stands still: the wait ends when `ready` holds or after a real pause of at most a
     *  millisecond, without advancing the clock or being recorded as a sleep, so a loop that
     *  waits for work neither blocks a test nor spins hot. */
    bool waitOn(std::condition_variable& condition, std::unique_lock<std::mutex>& lock, Duration duration,
                const std::function<bool()>& ready) override;

    void advance(Duration duration);
    void setNow(WallTime time);
    /** The sleeps made so far, in order: the last 4096, so a long run stays flat. */
    std::vector<Duration> sleeps() const;
    /** All the time slept since the last clear. */
    Duration totalSlept() const;
    void clearSleeps();

private:
    mutable std::mutex mutex_;
    WallTime wall_;
    SteadyTime steady_;
    std::deque<Duration> sleeps_;
    Duration totalSlept_{0};
};

}  // namespace platform
