#include "platform/ObserverThread.h"

#include "platform/ThreadName.h"

#include <future>

namespace platform {

ObserverThread::ObserverThread(std::string name) : name_(std::move(name)) {}

ObserverThread::~ObserverThread()
{
    stop();
}

bool ObserverThread::start(SetUp setUp, TearDown tearDown, FirstSliceDone firstSliceDone)
{
    std::lock_guard<std::mutex> lock(control_);
    if (running_)
        return true;
    if (thread_.joinable())
        thread_.join(); // a thread whose set-up failed has ended already
    auto started = std::make_shared<std::promise<bool>>();
    std::future<bool> startedFuture = started->get_future();
    running_ = true;
    thread_ = std::thread(&ObserverThread::run, this, std::move(setUp), std::move(tearDown), std::move(firstSliceDone),
                          started);
    const bool ok = startedFuture.get();
    if (!ok) {
        running_ = false;
        thread_.join();
    }
    return ok;
}

bool ObserverThread::stop()
{
    std::lock_guard<std::mutex> lock(control_);
    running_ = false;
    {
        std::lock_guard<std::mutex> loopLock(loopMutex_);
        if (loop_)
            loop_->stop();
    }
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id())
        thread_.join();
    return true;
}

void ObserverThread::run(SetUp setUp, TearDown tearDown, FirstSliceDone firstSliceDone,
                         std::shared_ptr<std::promise<bool>> started)
{
    nameThisThread(name_);
    RunLoop& loop = RunLoop::current();
    // A loop without sources would not wait out its slices; this one is never signalled.
    auto keepAlive = std::make_shared<RunLoopSource>([] {});
    loop.addSource(keepAlive);
    if (setUp && !setUp(loop)) {
        loop.removeSource(keepAlive);
        started->set_value(false);
        return;
    }
    {
        std::lock_guard<std::mutex> loopLock(loopMutex_);
        loop_ = &loop;
    }
    loop.runFor(kSlice);
    if (firstSliceDone)
        firstSliceDone();
    started->set_value(true);
    // Asleep until a notification or the stop: a slice ends early at either, so beyond the first
    // short one a long one costs an idle observer no wake-ups.
    while (running_)
        loop.runFor(std::chrono::hours(1));
    {
        std::lock_guard<std::mutex> loopLock(loopMutex_);
        loop_ = nullptr;
    }
    if (tearDown)
        tearDown(loop);
    loop.removeSource(keepAlive);
    // A stop request that came after the last slice must not end the thread's next use of it.
    loop.runFor(Clock::Duration::zero());
}

} // namespace platform
