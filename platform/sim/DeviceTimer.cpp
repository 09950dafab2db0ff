/*
 * Runs a callback on a thread of its own when the machine's clock reaches the one pending time.
 * schedule() and stop() change the shared state under its mutex and wake the thread, which then
 * looks at the state afresh.
 */
#include "DeviceTimer.h"

#include <condition_variable>
#include <mutex>
#include <optional>

namespace platform::sim {

struct DeviceTimer::State {
    std::function<void()> due;
    std::mutex mutex;
    std::condition_variable wake;
    std::optional<Clock::SteadyTime> next;
    bool stopping = false;
    // Counts accepted times, so a waiting thread can tell that an earlier one has replaced the one
    // it waits for.
    unsigned changes = 0;
};

DeviceTimer::DeviceTimer(std::function<void()> due) : state_(std::make_shared<State>())
{
    state_->due = std::move(due);
    thread_ = std::thread([state = state_] { run(*state); });
}

DeviceTimer::~DeviceTimer()
{
    stop();
    if (!thread_.joinable())
        return;
    // A thread cannot join itself; its own copy of the state pointer lets it finish after the
    // timer is gone.
    if (thread_.get_id() == std::this_thread::get_id())
        thread_.detach();
    else
        thread_.join();
}

void DeviceTimer::schedule(Clock::SteadyTime when)
{
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        // A later time is dropped, not queued: with 5 s pending, 8 s is ignored and 3 s replaces
        // it.
        if (state_->stopping || (state_->next && *state_->next <= when))
            return;
        state_->next = when;
        ++state_->changes;
    }
    state_->wake.notify_all();
}

void DeviceTimer::stop()
{
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->stopping = true;
        state_->next.reset();
    }
    state_->wake.notify_all();
}

void DeviceTimer::run(State& state)
{
    std::unique_lock<std::mutex> lock(state.mutex);
    while (!state.stopping) {
        if (!state.next) {
            state.wake.wait(lock, [&state] { return state.stopping || state.next.has_value(); });
            continue;
        }
        const HeldClock clock = Clock::current();
        const auto now = clock.steadyNow();
        if (now >= *state.next) {
            state.next.reset();
            // Unlocked, so the callback may call schedule() or stop().
            lock.unlock();
            state.due();
            lock.lock();
            continue;
        }
        const unsigned seen = state.changes;
        // Rounded up, so the wait does not end just short of the time and spin.
        clock.waitOn(state.wake, lock, std::chrono::ceil<Clock::Duration>(*state.next - now),
                     [&state, seen] { return state.stopping || state.changes != seen; });
    }
}

} // namespace platform::sim
