/*
 * Runs callbacks on the thread that calls runFor when a source is signalled, possibly from another
 * thread. signal() marks the source pending and wakes the loops it belongs to; runFor takes the
 * pending marks, performs those sources and otherwise waits for a signal, a stop or its deadline.
 * Membership is recorded on both sides, in the loop's Core and in the source's State, each under
 * its own mutex. The two mutexes are not held together here, so they cannot deadlock by being
 * taken in opposite orders.
 */
#include "platform/RunLoop.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace platform {

struct RunLoop::Core {
    std::mutex mutex;
    std::condition_variable wake;
    // Shared ownership keeps a listed State alive even when its RunLoopSource is gone. The way
    // back, State::loops, is weak, so the two do not keep each other alive.
    std::vector<std::shared_ptr<RunLoopSource::State>> sources;
    bool stopRequested = false;
    bool signalled = false;  // a source was signalled since the loop last looked
};

struct RunLoopSource::State {
    std::function<void()> perform;
    // A flag, not a count: signals that come before a loop takes it lead to one call of perform.
    std::atomic<bool> pending {false};
    std::mutex mutex;
    std::vector<std::weak_ptr<RunLoop::Core>> loops;
};

RunLoopSource::RunLoopSource(std::function<void()> perform) : state_(std::make_shared<State>())
{
    state_->perform = std::move(perform);
}

RunLoopSource::~RunLoopSource() = default;

void RunLoopSource::signal()
{
    // Set before the loops are woken: a loop that wakes and finds no pending source would go back
    // to waiting.
    state_->pending = true;
    std::vector<std::weak_ptr<RunLoop::Core>> loops;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        loops = state_->loops;
    }
    for (auto& weak : loops) {
        if (auto core = weak.lock()) {
            std::lock_guard<std::mutex> lock(core->mutex);
            core->signalled = true;
            core->wake.notify_all();
        }
    }
}

bool RunLoopSource::isPending() const { return state_->pending; }

void RunLoopSource::invalidate()
{
    std::vector<std::weak_ptr<RunLoop::Core>> loops;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        // Emptying the list under the lock means a later signal() finds no loop to wake.
        loops.swap(state_->loops);
    }
    for (auto& weak : loops) {
        if (auto core = weak.lock()) {
            std::lock_guard<std::mutex> lock(core->mutex);
            auto& list = core->sources;
            list.erase(std::remove(list.begin(), list.end(), state_), list.end());
        }
    }
}

RunLoop::RunLoop() : core_(std::make_shared<Core>()) {}
RunLoop::~RunLoop() = default;

RunLoop& RunLoop::current()
{
    // The loop ends with its thread; a source that still lists it then finds its weak pointer
    // expired and skips it.
    thread_local RunLoop loop;
    return loop;
}

void RunLoop::addSource(const std::shared_ptr<RunLoopSource>& source)
{
    if (!source)
        return;
    {
        std::lock_guard<std::mutex> lock(core_->mutex);
        if (std::find(core_->sources.begin(), core_->sources.end(), source->state()) != core_->sources.end())
            return;
        core_->sources.push_back(source->state());
        // A source signalled before it was added had no loop to wake. Taking over its mark keeps a
        // runFor that has already looked at its sources from waiting past it.
        core_->signalled = core_->signalled || source->isPending();
    }
    std::lock_guard<std::mutex> lock(source->state()->mutex);
    source->state()->loops.push_back(core_);
}

void RunLoop::removeSource(const std::shared_ptr<RunLoopSource>& source)
{
    if (!source)
        return;
    {
        std::lock_guard<std::mutex> lock(core_->mutex);
        auto& list = core_->sources;
        list.erase(std::remove(list.begin(), list.end(), source->state()), list.end());
    }
    std::lock_guard<std::mutex> lock(source->state()->mutex);
    auto& loops = source->state()->loops;
    loops.erase(std::remove_if(loops.begin(), loops.end(),
                               [this](const std::weak_ptr<Core>& weak) {
                                   // Loops that no longer exist are dropped along with this one.
                                   auto core = weak.lock();
                                   return !core || core == core_;
                               }),
                loops.end());
}

bool RunLoop::containsSource(const std::shared_ptr<RunLoopSource>& source) const
{
    if (!source)
        return false;
    std::lock_guard<std::mutex> lock(core_->mutex);
    return std::find(core_->sources.begin(), core_->sources.end(), source->state()) != core_->sources.end();
}

// Performs sources until one of the results below applies. The deadline is looked at on a pass
// that finds nothing due, so with a slice of zero a pending source is still performed before
// TimedOut.
RunLoop::Result RunLoop::runFor(Clock::Duration slice, bool returnAfterSourceHandled)
{
    // Held for the whole slice: a test may install another clock while this loop waits.
    const HeldClock clock = Clock::current();
    const Clock::SteadyTime deadline = clock.steadyNow() + slice;
    for (;;) {
        std::vector<std::shared_ptr<RunLoopSource::State>> due;
        {
            std::lock_guard<std::mutex> lock(core_->mutex);
            if (core_->stopRequested) {
                // The request is used up here: one stop() ends one runFor, and a stop() made while
                // none runs ends the next at once.
                core_->stopRequested = false;
                return Result::Stopped;
            }
            if (core_->sources.empty())
                return Result::Finished;
            // Cleared under the lock before the pending marks are taken. A signal that comes after
            // a mark was taken sets this again, and the wait below then ends instead of missing
            // it.
            core_->signalled = false;
            for (auto& state : core_->sources) {
                // The exchange takes the mark in one step, so a source in several loops is
                // performed by one of them for a signal.
                if (state->pending.exchange(false))
                    due.push_back(state);
            }
        }
        // Sources are performed without the loop's lock: they may add or remove sources.
        for (auto& state : due) {
            if (state->perform)
                state->perform();
        }
        if (!due.empty() && returnAfterSourceHandled)
            return Result::HandledSource;
        if (!due.empty())
            continue;
        const Clock::SteadyTime now = clock.steadyNow();
        if (now >= deadline)
            return Result::TimedOut;
        std::unique_lock<std::mutex> lock(core_->mutex);
        const bool woken = clock.waitOn(core_->wake, lock, std::chrono::duration_cast<Clock::Duration>(deadline - now),
                                        [this] { return core_->signalled || core_->stopRequested; });
        // When woken, the next pass finds out whether it was a stop or a source.
        if (!woken)
            return Result::TimedOut;
    }
}

void RunLoop::stop()
{
    std::lock_guard<std::mutex> lock(core_->mutex);
    core_->stopRequested = true;
    core_->wake.notify_all();
}

}  // namespace platform
