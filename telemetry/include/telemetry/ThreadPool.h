#pragma once
// A fixed set of worker threads over one first-in-first-out queue. A worker holds the pool's
// worker lock from taking a task until the task has returned, so the tasks of one pool never
// overlap: they run one after another in the order they were queued, whatever the thread count.

#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <queue>
#include <thread>
#include <type_traits>
#include <vector>

namespace Telemetry {

class ThreadPool {
public:
    ThreadPool() = default;
    /** A started pool is shut down first. */
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    /** Starts `threadCount` more workers; none for 0 or less. */
    void init(int threadCount);

    /** Queues the call; its result (or the exception it throws) arrives through the future. May
     *  be called from a task of the same pool. A call queued after shutdown never runs: its
     *  future reports a broken promise. */
    template <class F, class... Args>
    auto enqueue(F&& function, Args&&... arguments) -> std::future<std::invoke_result_t<F, Args...>>
    {
        using Result = std::invoke_result_t<F, Args...>;
        auto task = std::make_shared<std::packaged_task<Result()>>(
            std::bind(std::forward<F>(function), std::forward<Args>(arguments)...));
        std::future<Result> result = task->get_future();
        {
            std::lock_guard<std::mutex> lock(queueMutex);
            if (stop)
                return result; // the task goes with this scope: a broken promise
            tasks.emplace([task] { (*task)(); });
        }
        condition.notify_one();
        return result;
    }

    /** Lets a running task finish, then ends every worker; tasks that never ran are dropped, so
     *  their futures report a broken promise. */
    void shutdown();

private:
    void work();

    std::vector<std::thread> workers;
    std::queue<std::function<void()>> tasks;
    std::mutex queueMutex;
    std::condition_variable condition;
    std::mutex workerMutex;
    bool stop = false;
};

} // namespace Telemetry
