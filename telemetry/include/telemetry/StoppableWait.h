#pragma once
// The pause of a task that sleeps for an interval inside its pool (the periodic send, the
// failed-event clean-up): timed by the process clock, and cut short when its owner ends. The
// deadline is taken when the task is queued, so the interval counts from then. A task with
// nothing to do until some event can instead wait for a signal, without a time-out.

#include "telemetry/ThreadPool.h"

#include "platform/Clock.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

namespace Telemetry {

class StoppableWait {
public:
    /** The moment `milliseconds` from now on the process clock. */
    static platform::Clock::SteadyTime deadlineAfter(int milliseconds);

    /** Waits until the deadline; false when stopped before it came. */
    bool waitUntil(platform::Clock::SteadyTime deadline);
    /** Queues on the pool a task that waits `milliseconds` (counted from now; none for 0 or
     *  less) and then runs `then`, unless stopped first. */
    void queueAfter(ThreadPool& pool, int milliseconds, std::function<void()> then);
    /** Counts one signal and ends a waitForSignalAfter(). */
    void signal();
    /** The signals counted so far. */
    uint64_t signalCount();
    /** Waits, without a time-out, until more than `seen` signals were counted; false when
     *  stopped first. */
    bool waitForSignalAfter(uint64_t seen);
    /** Ends the current wait and every later one at once. */
    void stop();

private:
    std::mutex mutex;
    std::condition_variable wake;
    uint64_t signalled = 0;
    bool stopped = false;
};

} // namespace Telemetry
