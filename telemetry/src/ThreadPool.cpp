/*
 * Runs queued tasks on named threads, one task at a time: a worker takes workerMutex before it
 * removes a task and keeps it until the task returns, so tasks run in queue order. Shutdown lets a
 * running task finish and drops those still waiting.
 */
#include "telemetry/ThreadPool.h"

#include "platform/ThreadName.h"

namespace Telemetry {

ThreadPool::~ThreadPool()
{
    shutdown();
}

void ThreadPool::init(int threadCount)
{
    for (int i = 0; i < threadCount; ++i)
        workers.emplace_back([this] {
            platform::nameThisThread("telemetry");
            work();
        });
}

void ThreadPool::shutdown()
{
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        // Set under the lock, so a worker about to sleep cannot miss the wake-up.
        stop = true;
    }
    condition.notify_all();
    for (std::thread& worker : workers) {
        if (worker.joinable())
            worker.join();
    }
    // Declared outside the locked block: the dropped tasks are destroyed after queueMutex is free
    // again.
    std::queue<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        dropped.swap(tasks);
    }
}

void ThreadPool::work()
{
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(queueMutex);
            condition.wait(lock, [this] { return stop || !tasks.empty(); });
            if (stop)
                return;
        }
        // The worker lock first, then the queue: nothing takes them the other way round.
        std::lock_guard<std::mutex> running(workerMutex);
        std::function<void()> task;
        {
            std::lock_guard<std::mutex> lock(queueMutex);
            if (stop)
                return;
            if (tasks.empty())
                continue; // another worker took it meanwhile
            task = std::move(tasks.front());
            tasks.pop();
        }
        task();
    }
}

} // namespace Telemetry
