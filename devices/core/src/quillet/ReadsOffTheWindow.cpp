/*
 * Passes reads to one worker thread, which the first request starts and which runs them in order
 * of arrival. Caller and worker share a Read record through a shared_ptr, so it outlives whichever
 * of them lets go first. A caller of run() wakes when its record is done or released, whichever
 * comes first. m_mutex guards the queue, the count and the records' flags. The worker takes
 * m_mutex inside the library's lock, so a caller must not hold that lock in run(): its read could
 * not start.
 */
#include "quillet/ReadsOffTheWindow.h"

#include "platform/ScsiTaskWatch.h"
#include "platform/ThreadName.h"

#include <chrono>
#include <utility>

namespace Kelvor {
namespace Quillet {

ReadsOffTheWindow::ReadsOffTheWindow(std::mutex& library) : m_library(library) {}

ReadsOffTheWindow::~ReadsOffTheWindow()
{
    stop();
}

ReadsOffTheWindow::Outcome ReadsOffTheWindow::run(std::function<void()> read, std::function<void(bool)> ended,
                                                  std::optional<platform::Clock::Duration> limit)
{
    auto job = std::make_shared<Read>();
    job->read = std::move(read);
    job->ended = std::move(ended);
    job->limit = limit;
    const platform::HeldClock clock = platform::Clock::current();
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_stopping) {
        return Outcome::Stopped;
    }
    if (!m_thread.joinable()) {
        m_thread = std::thread([this] { work(); });
    }
    m_queue.push_back(job);
    // Counted until work() has finished with the read, not until the caller leaves, so busy()
    // still reports a read that was released.
    ++m_unfinished;
    m_changed.notify_all();
    while (!job->done && !job->released) {
        clock.waitOn(m_changed, lock, std::chrono::hours(1), [&] { return job->done || job->released.has_value(); });
    }
    // Looked at before the end of the read: one released as TookLong that ends before this caller
    // wakes still reports TookLong.
    if (job->released) {
        return *job->released;
    }
    return job->skipped ? Outcome::Stopped : Outcome::Ended;
}

void ReadsOffTheWindow::post(const std::string& key, std::function<void()> read, std::function<void(bool)> ended)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stopping) {
        return;
    }
    // The read under way has left the queue already, so a post with its key during that read
    // queues one more, which sees later changes.
    for (const std::shared_ptr<Read>& queued : m_queue) {
        if (queued->key == key) {
            return;
        }
    }
    if (!m_thread.joinable()) {
        m_thread = std::thread([this] { work(); });
    }
    auto job = std::make_shared<Read>();
    job->read = std::move(read);
    job->ended = std::move(ended);
    job->key = key;
    m_queue.push_back(std::move(job));
    ++m_unfinished;
    m_changed.notify_all();
}

bool ReadsOffTheWindow::busy() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_unfinished > 0;
}

void ReadsOffTheWindow::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    // Joined without m_mutex, which the worker needs to finish. No thread can start meanwhile,
    // since run() and post() turn back once m_stopping is set.
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void ReadsOffTheWindow::release(Read& job, Outcome outcome)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The first outcome stands: after TookLong, a request that goes unanswered changes nothing
        // for the caller.
        if (job.released || job.done) {
            return;
        }
        job.released = outcome;
    }
    m_changed.notify_all();
}

void ReadsOffTheWindow::work()
{
    platform::nameThisThread("quillet-reads");
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping) {
            for (const std::shared_ptr<Read>& skipped : m_queue) {
                // Setting done as well wakes the callers still in run(), which then return
                // Stopped.
                skipped->skipped = true;
                skipped->done = true;
            }
            m_unfinished -= static_cast<int>(m_queue.size());
            m_queue.clear();
            m_changed.notify_all();
            return;
        }
        const std::shared_ptr<Read> job = m_queue.front();
        m_queue.pop_front();
        lock.unlock();
        bool unanswered = false;
        {
            std::lock_guard<std::mutex> library(m_library);
            // The read's own time: a manual clock counts only this thread's waits.
            const platform::HeldClock clock = platform::Clock::current();
            const platform::Clock::SteadyTime start = clock.threadNow();
            platform::ScsiTaskWatch watch([&](bool taskUnanswered) {
                if (taskUnanswered) {
                    release(*job, Outcome::Unanswered);
                } else if (job->limit && clock.threadNow() - start >= *job->limit) {
                    release(*job, Outcome::TookLong);
                }
            });
            job->read();
            unanswered = watch.unanswered() > 0;
            // Runs before done is set, so a caller that gets Ended finds its effects complete.
            job->ended(unanswered);
        }
        lock.lock();
        job->done = true;
        --m_unfinished;
        m_changed.notify_all();
    }
}

} // namespace Quillet
} // namespace Kelvor
