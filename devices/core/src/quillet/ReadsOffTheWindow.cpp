#include "quillet/ReadsOffTheWindow.h"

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

bool ReadsOffTheWindow::run(std::function<void()> read, std::function<void()> ended,
                            std::optional<platform::Clock::Duration> limit, const std::function<void()>& abandoned)
{
    auto job = std::make_shared<Read>();
    job->read = std::move(read);
    job->ended = std::move(ended);
    const platform::HeldClock clock = platform::Clock::current();
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_stopping) {
        return false;
    }
    if (!m_thread.joinable()) {
        m_thread = std::thread([this] { work(); });
    }
    m_queue.push_back(job);
    m_changed.notify_all();
    while (!job->done) {
        if (!limit || !job->started) {
            // Until it ends, or takes the library and so starts its time.
            clock.waitOn(m_changed, lock, std::chrono::hours(1),
                         [&] { return job->done || (limit && job->started); });
            continue;
        }
        const platform::Clock::Duration ran =
            std::chrono::duration_cast<platform::Clock::Duration>(clock.steadyNow() - job->start);
        if (ran >= *limit) {
            abandoned();
            return false;
        }
        clock.waitOn(m_changed, lock, *limit - ran, [&] { return job->done; });
    }
    return !job->skipped;
}

void ReadsOffTheWindow::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void ReadsOffTheWindow::work()
{
    platform::nameThisThread("quillet-reads");
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping) {
            for (const std::shared_ptr<Read>& skipped : m_queue) {
                skipped->skipped = true;
                skipped->done = true;
            }
            m_queue.clear();
            m_changed.notify_all();
            return;
        }
        const std::shared_ptr<Read> job = m_queue.front();
        m_queue.pop_front();
        lock.unlock();
        {
            std::lock_guard<std::mutex> library(m_library);
            {
                std::lock_guard<std::mutex> started(m_mutex);
                job->started = true;
                job->start = platform::Clock::current().steadyNow();
            }
            m_changed.notify_all();
            job->read();
        }
        lock.lock();
        job->ended();
        job->done = true;
        m_changed.notify_all();
    }
}

} // namespace Quillet
} // namespace Kelvor
