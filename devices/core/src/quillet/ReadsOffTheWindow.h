#pragma once
// Runs the window's reads of the current controller on a thread of the family's, so the window
// can stop waiting for one. A read of the bridge library sends the controller several requests.
// The window stops waiting as soon as one of them goes unanswered for the transport's time-out
// (the controller has stopped: the rest of the read fails at once), or once the read has spent
// its limit of its own time (a slow controller: the read goes on here, holding the library, and
// leaves its answer for a later call). What decides is what happened on the read's own thread:
// neither the time it waited for the library nor other threads' waits count.

#include "platform/Clock.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Kelvor {
namespace Quillet {

class ReadsOffTheWindow {
public:
    enum class Outcome {
        Ended,      // the read ran to its end
        Unanswered, // one of its requests went unanswered for its time-out
        TookLong,   // it spent its limit of its own time and goes on
        Stopped,    // never run: the thread is stopping
    };

    /** The library's lock, taken for each read. */
    explicit ReadsOffTheWindow(std::mutex& library);
    /** Stops the thread (see stop()). */
    ~ReadsOffTheWindow();
    ReadsOffTheWindow(const ReadsOffTheWindow&) = delete;
    ReadsOffTheWindow& operator=(const ReadsOffTheWindow&) = delete;

    /** Runs `read` on the thread with the library's lock held, then `ended` with whether any of
     *  its requests went unanswered. Once a request has gone unanswered, the read's later
     *  requests fail at once. The caller waits until the read ends, one of its requests goes
     *  unanswered, or, given a `limit`, the read has spent that much of its own time. `read` and
     *  `ended` must own what they use: they may outlive the call. */
    Outcome run(std::function<void()> read, std::function<void(bool unanswered)> ended,
                std::optional<platform::Clock::Duration> limit);
    /** Queues `read` (then `ended`) without waiting for it, unless a read of the same `key` posted
     *  before is still queued. */
    void post(const std::string& key, std::function<void()> read, std::function<void(bool unanswered)> ended);
    /** Whether a read the caller stopped waiting for, or posted, is still under way or queued. */
    bool busy() const;
    /** Ends the thread after the read under way; later reads are not run (Stopped). */
    void stop();

private:
    struct Read {
        std::function<void()> read;
        std::function<void(bool)> ended;
        std::optional<platform::Clock::Duration> limit;
        bool done = false;
        bool skipped = false; // never run: the thread was stopping
        std::optional<Outcome> released;
        std::string key; // a posted read's
    };

    void work();
    void release(Read& job, Outcome outcome);

    std::mutex& m_library;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::shared_ptr<Read>> m_queue;
    int m_unfinished = 0; // queued or under way
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace Quillet
} // namespace Kelvor
