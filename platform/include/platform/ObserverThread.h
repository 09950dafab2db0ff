#pragma once
// An observer thread: a thread of its own that owns a run loop with notification sources and
// runs it in short slices until it is stopped. The starter waits until the first slice has run
// (or set-up failed); the stopper waits until the thread has torn down and ended.

#include "platform/Clock.h"
#include "platform/RunLoop.h"

#include <atomic>
#include <future>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

class ObserverThread {
public:
    /** Runs on the observer thread before the first slice; false ends the thread at once (the
     *  start then answers false). */
    using SetUp = std::function<bool(RunLoop& loop)>;
    /** Runs on the observer thread after the last slice, to remove its sources. */
    using TearDown = std::function<void(RunLoop& loop)>;
    /** Runs on the observer thread once its first slice has run, before the start is answered:
     *  what an owner records there holds for everything the later slices deliver. */
    using FirstSliceDone = std::function<void()>;

    static constexpr Clock::Duration kSlice = std::chrono::milliseconds(10);

    /** `name` names the thread (platform/ThreadName.h). */
    explicit ObserverThread(std::string name = "observer");
    /** Stops the thread. */
    ~ObserverThread();
    ObserverThread(const ObserverThread&) = delete;
    ObserverThread& operator=(const ObserverThread&) = delete;

    /** Starts the thread and waits for its first slice; true at once when it runs already. */
    bool start(SetUp setUp, TearDown tearDown, FirstSliceDone firstSliceDone = {});
    /** Clears the running flag and waits for the thread to end; true. Must not be called from
     *  the observer thread itself. */
    bool stop();
    bool isRunning() const { return running_; }

private:
    void run(SetUp setUp, TearDown tearDown, FirstSliceDone firstSliceDone,
             std::shared_ptr<std::promise<bool>> started);

    const std::string name_;
    std::mutex control_; // start and stop from several threads
    std::atomic<bool> running_{false};
    std::thread thread_;
    std::mutex loopMutex_;
    RunLoop* loop_ = nullptr; // the thread's loop while it runs, to cut a slice short on stop
};

} // namespace platform
