/*
 * Keeps the one clock the process asks for the time and for pauses, and implements the real and
 * the manual kind. The clock is chosen from the environment at first use unless one was installed
 * before, and a mutex guards the choice. The real clock passes calls on to the standard library.
 * The manual clock moves only when it is slept on, advanced or set, so a sleep returns at once and
 * is recorded.
 */
#include "platform/Clock.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace platform {

namespace {
// Never destroyed: a device's timer thread or a family's worker may still ask for the clock while
// the process's static objects are destroyed at exit.
std::mutex& gClockMutex = *new std::mutex;
std::shared_ptr<Clock>& gClock = *new std::shared_ptr<Clock>;

std::shared_ptr<Clock> defaultClock()
{
    const char* kind = std::getenv("TARNWELL_CLOCK");
    if (kind && std::strcmp(kind, "manual") == 0)
        return std::make_shared<ManualClock>();
    return std::make_shared<RealClock>();
}
}  // namespace

HeldClock Clock::current()
{
    std::lock_guard<std::mutex> lock(gClockMutex);
    if (!gClock)
        gClock = defaultClock();
    return HeldClock(gClock);
}

// Answers the clock replaced, null when there was none yet. After installing null, the next
// current() chooses from the environment again.
std::shared_ptr<Clock> Clock::install(std::shared_ptr<Clock> clock)
{
    std::lock_guard<std::mutex> lock(gClockMutex);
    std::shared_ptr<Clock> previous = gClock;
    gClock = std::move(clock);
    return previous;
}

Clock::WallTime RealClock::now() const { return std::chrono::system_clock::now(); }
Clock::SteadyTime RealClock::steadyNow() const { return std::chrono::steady_clock::now(); }
void RealClock::sleepFor(Duration duration) { std::this_thread::sleep_for(duration); }

bool Clock::waitOn(std::condition_variable& condition, std::unique_lock<std::mutex>& lock, Duration duration,
                       const std::function<bool()>& ready)
{
    return condition.wait_for(lock, duration, ready);
}

// Steady time starts at one hour whatever the wall time, so subtracting a shorter span from it
// stays above zero.
ManualClock::ManualClock(WallTime start) : wall_(start), steady_(SteadyTime(std::chrono::hours(1))) {}

Clock::WallTime ManualClock::now() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return wall_;
}

Clock::SteadyTime ManualClock::steadyNow() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return steady_;
}

namespace {
// What the calling thread has slept on manual clocks: only differences are read.
thread_local Clock::Duration tSleptOnThisThread{0};
}  // namespace

// Counts this thread's sleeps on every manual clock together; advance() and other threads' sleeps
// do not move it.
Clock::SteadyTime ManualClock::threadNow() const
{
    return SteadyTime(tSleptOnThisThread);
}

void ManualClock::sleepFor(Duration duration)
{
    constexpr size_t kKeptSleeps = 4096;
    tSleptOnThisThread += duration;
    std::lock_guard<std::mutex> lock(mutex_);
    sleeps_.push_back(duration);
    // Only the latest 4096 sleeps are kept; the total still includes those dropped.
    if (sleeps_.size() > kKeptSleeps)
        sleeps_.pop_front();
    totalSlept_ += duration;
    wall_ += duration;
    steady_ += duration;
}

bool ManualClock::waitOn(std::condition_variable& condition, std::unique_lock<std::mutex>& lock, Duration duration,
                         const std::function<bool()>& ready)
{
    // A wait of five seconds gives up after about one real millisecond and leaves manual time
    // where it is, so callers that loop must move the clock themselves.
    const Duration pause = std::min<Duration>(duration, std::chrono::milliseconds(1));
    if (pause <= Duration::zero())
        return ready();
    return condition.wait_for(lock, pause, ready);
}

void ManualClock::advance(Duration duration)
{
    std::lock_guard<std::mutex> lock(mutex_);
    wall_ += duration;
    steady_ += duration;
}

// Moves wall time alone, forwards or backwards; steady time must not follow.
void ManualClock::setNow(WallTime time)
{
    std::lock_guard<std::mutex> lock(mutex_);
    wall_ = time;
}

std::vector<Clock::Duration> ManualClock::sleeps() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return {sleeps_.begin(), sleeps_.end()};
}

Clock::Duration ManualClock::totalSlept() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return totalSlept_;
}

// Forgets the record only: the clock's times and the threads' slept time stay.
void ManualClock::clearSleeps()
{
    std::lock_guard<std::mutex> lock(mutex_);
    sleeps_.clear();
    totalSlept_ = Duration::zero();
}

}  // namespace platform
