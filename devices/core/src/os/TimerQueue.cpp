/*
 * Runs jobs at their deadlines on a single worker thread, once or periodically. schedule() stores
 * the job in a slot and enters its id in a timeline sorted by deadline; work() takes the earliest
 * entry, runs the job with the mutex released, then re-enters it or frees the id. The mutex guards
 * all of this state. Each change by a caller raises generation_, which makes a waiting worker look
 * at the timeline again.
 */
#include "devices/core/TimerQueue.h"

#include "platform/Clock.h"
#include "platform/ThreadName.h"

#include <algorithm>

TimerQueue::TimerQueue()
{
    // work() takes the same mutex first, so it cannot proceed until worker_ has been assigned.
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = false;
    worker_ = std::thread([this] {
        platform::nameThisThread("timer-queue");
        work();
    });
}

TimerQueue::~TimerQueue()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    // Joined without the mutex, which the worker needs to finish. A running job is completed;
    // those still waiting are dropped.
    if (worker_.joinable())
        worker_.join();
    std::lock_guard<std::mutex> lock(mutex_);
    slots_.clear();
    timeline_.clear();
    freeIds_.clear();
}

TimerQueue::JobId TimerQueue::schedule(Deadline deadline, Job job, int64_t periodUs)
{
    JobId id = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Ids are reused, so one kept after its job has ended may name a newer job.
        if (!freeIds_.empty()) {
            id = freeIds_.back();
            freeIds_.pop_back();
        } else {
            id = slots_.size();
            // Slots are allocated one by one, so growing the vector does not move a slot whose job
            // is running.
            slots_.push_back(std::make_unique<Slot>());
        }
        Slot& slot = *slots_[id];
        slot.id = id;
        slot.deadline = deadline;
        slot.periodUs = periodUs;
        slot.job = std::move(job);
        slot.active = true;
        // upper_bound: after the entries of the same deadline, so they run in order of scheduling.
        timeline_.emplace_hint(timeline_.upper_bound(deadline), deadline, id);
        ++generation_;
    }
    wake_.notify_all();
    return id;
}

bool TimerQueue::cancel(JobId id)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (id >= slots_.size())
            return false;
        // Tells the worker not to re-enter a periodic job that is running now. cancel() does not
        // wait for that run to end.
        slots_[id]->active = false;
        const auto entry = std::find_if(timeline_.begin(), timeline_.end(),
                                        [id](const std::pair<const Deadline, JobId>& e) { return e.second == id; });
        // Without an entry the job is running (or done): the worker frees the id after the run, so
        // it is never freed twice.
        if (entry != timeline_.end()) {
            freeIds_.push_back(id);
            timeline_.erase(entry);
        }
        ++generation_;
    }
    wake_.notify_all();
    return true;
}

void TimerQueue::work()
{
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stop_) {
        if (timeline_.empty()) {
            const uint64_t seen = generation_;
            wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
            continue;
        }
        const auto earliest = timeline_.begin();
        const Deadline deadline = earliest->first;
        const JobId id = earliest->second;
        const platform::HeldClock clock = platform::Clock::current();
        const Deadline now = clock.steadyNow();
        if (now < deadline) {
            // Rounded up, so the worker does not wake a little early and spin.
            const auto wait = std::chrono::ceil<platform::Clock::Duration>(deadline - now);
            // Noted under the lock, so a job scheduled with an earlier deadline ends the wait and
            // is picked up first.
            const uint64_t seen = generation_;
            clock.waitOn(wake_, lock, wait, [&] { return stop_ || generation_ != seen; });
            continue;
        }
        timeline_.erase(earliest);
        Slot* slot = slots_[id].get(); // stays in place while the job runs
        // Jobs run unlocked, so they can call schedule() or cancel() themselves.
        lock.unlock();
        slot->job(id);
        lock.lock();
        if (!slot->active || slot->periodUs <= 0) {
            slot->active = false;
            freeIds_.push_back(id);
        } else {
            // Counted from the old deadline, not from now, so delays do not add up. With deadline
            // 1000, period 500 and a run ending at 2300, the runs for 1500 and 2000 follow at once
            // and the one for 2500 waits.
            const Deadline next = deadline + std::chrono::microseconds(slot->periodUs);
            slot->deadline = next;
            timeline_.emplace_hint(timeline_.upper_bound(next), next, id);
        }
    }
}
