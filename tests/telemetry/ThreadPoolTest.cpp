// The worker pool: tasks of one pool run one at a time, in queue order, whatever its thread count.
#include "telemetry/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using Telemetry::ThreadPool;

namespace {

TEST(TelemetryThreadPool, TasksRunOneAfterAnotherInQueueOrder)
{
    // Four workers are started on purpose: with a single one the tasks could not overlap, and the
    // check below would prove nothing.
    ThreadPool pool;
    pool.init(4);
    std::atomic<int> running{0};
    std::atomic<int> mostAtOnce{0};
    // This vector has no lock. It relies on the pool's promise that tasks do not overlap, and the
    // get() calls below order the pushes before the test reads it.
    std::vector<int> order;
    std::vector<std::future<void>> done;
    for (int i = 0; i < 64; ++i) {
        // `i` is captured by value because the loop has usually moved on when the task runs. The
        // rest is captured by reference, so the futures must be waited for before these locals go
        // out of scope.
        done.push_back(pool.enqueue([&, i] {
            const int now = ++running;
            if (now > mostAtOnce)
                mostAtOnce = now;
            for (int spin = 0; spin < 200; ++spin)
                std::this_thread::yield(); // give another worker the chance to overlap
            order.push_back(i);
            --running;
        }));
    }
    for (auto& task : done)
        task.get();
    EXPECT_EQ(mostAtOnce, 1);
    ASSERT_EQ(order.size(), 64u);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(order[i], i);
}

TEST(TelemetryThreadPool, ATaskQueuedBeforeStartRunsOnceAWorkerIsThere)
{
    ThreadPool pool;
    std::future<int> answer = pool.enqueue([](int value) { return value * 2; }, 21);
    // A wait of zero seconds just polls: timeout means the task is still pending.
    EXPECT_EQ(answer.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    pool.init(0); // no worker yet
    EXPECT_EQ(answer.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    pool.init(1);
    EXPECT_EQ(answer.get(), 42);
}

TEST(TelemetryThreadPool, ATaskQueuesItsSuccessorOnItsOwnPoolAndErrorsReachTheFuture)
{
    ThreadPool pool;
    pool.init(1);
    // The outer task hands back the inner future instead of waiting for it. Waiting there would
    // block the one worker that has to run the inner task.
    std::future<std::future<int>> outer = pool.enqueue([&pool] { return pool.enqueue([] { return 7; }); });
    std::future<int> inner = outer.get();
    EXPECT_EQ(inner.get(), 7);

    std::future<void> failing = pool.enqueue([] { throw std::runtime_error("task failed"); });
    EXPECT_THROW(failing.get(), std::runtime_error);
}

TEST(TelemetryThreadPool, ShutdownFinishesTheRunningTaskAndBreaksTheOthers)
{
    ThreadPool pool;
    pool.init(2);
    std::promise<void> entered;
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    std::future<int> running = pool.enqueue([&entered, open] {
        entered.set_value();
        open.wait();
        return 1;
    });
    std::future<int> queued = pool.enqueue([] { return 2; });
    // Shutdown must meet one task in progress and one still queued, so the test waits until the
    // first has really begun.
    entered.get_future().wait();

    // Shutdown gets its own thread: if it waits for the running task, calling it here would hang,
    // as that task waits for the gate this thread opens later.
    std::thread stopper([&pool] { pool.shutdown(); });
    // Once the pool has stopped taking tasks, a new one is refused at once; only then does the
    // running task go on.
    while (pool.enqueue([] { return 0; }).wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        std::this_thread::yield();
    gate.set_value();
    stopper.join();
    EXPECT_EQ(running.get(), 1);
    try {
        queued.get();
        FAIL() << "a task queued behind the running one ran after shutdown";
    } catch (const std::future_error& e) {
        // A promise destroyed without a value leaves broken_promise in its future, which is how a
        // dropped task shows itself.
        EXPECT_EQ(e.code(), std::future_errc::broken_promise);
    }
    std::future<int> late = pool.enqueue([] { return 3; });
    EXPECT_THROW(late.get(), std::future_error);
}

} // namespace
