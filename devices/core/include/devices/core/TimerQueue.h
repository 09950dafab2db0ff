#pragma once
// Runs jobs on one worker thread of its own at deadlines on the steady clock, once or at a fixed
// rate. Deadlines and waits go through platform::Clock, so a manual clock drives it in tests.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class TimerQueue {
public:
    using JobId = uint64_t;
    /** Receives its own id, so a periodic job can hand it to cancel() later. */
    using Job = std::function<void(JobId)>;
    using Deadline = std::chrono::steady_clock::time_point;

    /** Starts the worker thread. */
    TimerQueue();
    /** Stops the worker after the job that runs now; armed jobs never run. Must not be called from
     *  a job of this queue. */
    ~TimerQueue();
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;

    /** Arms `job` for `deadline` and, when `periodUs` (microseconds) is above 0, again at every
     *  previous deadline plus the period. Reuses the id freed last, if any. */
    JobId schedule(Deadline deadline, Job job, int64_t periodUs);
    /** Disarms the job: an armed one never runs, a running one is not armed again. False for an
     *  id that was never handed out. */
    bool cancel(JobId id);

private:
    struct Slot {
        JobId id = 0;
        Deadline deadline;
        int64_t periodUs = 0;
        Job job;
        bool active = false;
    };

    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    /** Bumped by every change of the timeline, so the worker knows to look again. */
    uint64_t generation_ = 0;
    // Each slot lives on its own, so a job keeps its place while the table grows under it.
    std::vector<std::unique_ptr<Slot>> slots_;
    std::multimap<Deadline, JobId> timeline_;
    std::vector<JobId> freeIds_;
    std::thread worker_;
};
