/*
 * Lets pool tasks sleep until a deadline or a signal, yet end early when their owner shuts down.
 * The stop flag and the signal count share one mutex and one condition variable. A stop is final:
 * later waits return false at once.
 */
#include "telemetry/StoppableWait.h"

#include <chrono>

namespace Telemetry {

platform::Clock::SteadyTime StoppableWait::deadlineAfter(int milliseconds)
{
    return platform::Clock::current().steadyNow() + std::chrono::milliseconds(milliseconds);
}

bool StoppableWait::waitUntil(platform::Clock::SteadyTime deadline)
{
    const platform::HeldClock clock = platform::Clock::current();
    std::unique_lock<std::mutex> lock(mutex);
    // A wake-up may come before the deadline, for instance from signal(), so the time left is
    // worked out anew on each pass.
    while (!stopped) {
        const platform::Clock::SteadyTime now = clock.steadyNow();
        if (now >= deadline)
            return true;
        clock.waitOn(wake, lock, std::chrono::duration_cast<platform::Clock::Duration>(deadline - now),
                     [this] { return stopped; });
    }
    return false;
}

void StoppableWait::queueAfter(ThreadPool& pool, int milliseconds, std::function<void()> then)
{
    // The deadline is fixed when the task is queued, so time spent behind other tasks counts
    // towards the pause.
    const platform::Clock::SteadyTime deadline = deadlineAfter(milliseconds);
    pool.enqueue([this, milliseconds, deadline, then = std::move(then)] {
        if (milliseconds > 0 && !waitUntil(deadline))
            return;
        then();
    });
}

void StoppableWait::signal()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++signalled;
    }
    wake.notify_all();
}

uint64_t StoppableWait::signalCount()
{
    std::lock_guard<std::mutex> lock(mutex);
    return signalled;
}

bool StoppableWait::waitForSignalAfter(uint64_t seen)
{
    std::unique_lock<std::mutex> lock(mutex);
    // Comparing counts keeps a signal sent before the wait from being lost: with seen at 3 and a
    // count of 4, this returns at once.
    wake.wait(lock, [this, seen] { return stopped || signalled > seen; });
    return !stopped;
}

void StoppableWait::stop()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopped = true;
    }
    wake.notify_all();
}

} // namespace Telemetry
