#pragma once
// Run loops: a thread's event loop, run in slices, that performs the sources added to it when
// they are signalled (notification ports, timers of later facilities). Each thread has its own.

#include "platform/Clock.h"

#include <functional>
#include <memory>

namespace platform {

class RunLoop;

/** Work a run loop performs on its own thread once the source is signalled. Thread-safe. */
class RunLoopSource {
public:
    explicit RunLoopSource(std::function<void()> perform);
    ~RunLoopSource();
    RunLoopSource(const RunLoopSource&) = delete;
    RunLoopSource& operator=(const RunLoopSource&) = delete;

    /** Marks the source pending and wakes every run loop it is added to. */
    void signal();
    bool isPending() const;
    /** Takes the source out of every run loop it was added to (from any thread). */
    void invalidate();

    struct State;
    const std::shared_ptr<State>& state() const { return state_; }

private:
    std::shared_ptr<State> state_;
};

class RunLoop {
public:
    enum class Result {
        Finished,       // the loop has no sources
        Stopped,        // stop() was called
        TimedOut,       // the slice ended
        HandledSource,  // a source was performed and the caller asked to return after one
    };

    /** The calling thread's run loop, made on first use. */
    static RunLoop& current();

    void addSource(const std::shared_ptr<RunLoopSource>& source);
    void removeSource(const std::shared_ptr<RunLoopSource>& source);
    bool containsSource(const std::shared_ptr<RunLoopSource>& source) const;

    /** Runs the loop on the calling thread (which must own it) for at most `slice`, performing
     *  pending sources. A zero slice performs what is pending and returns. The wait for new
     *  work goes through platform::Clock. */
    Result runFor(Clock::Duration slice, bool returnAfterSourceHandled = false);
    /** Ends the current (or next) run; callable from any thread. */
    void stop();

    struct Core;
    RunLoop();
    ~RunLoop();
    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;

private:
    std::shared_ptr<Core> core_;
};

}  // namespace platform
