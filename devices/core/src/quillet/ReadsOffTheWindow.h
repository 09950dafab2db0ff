#pragma once
// Runs the window's reads of the current controller on a thread of the family's, so the window
// can stop waiting for one. A read of the bridge library sends the controller several requests,
// and each request to a controller that has stopped runs out the transport's time-out: the window
// waits for at most one of them, and the rest of the read goes on here, holding the library, with
// its answer dropped.

#include "platform/Clock.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace Kelvor {
namespace Quillet {

class ReadsOffTheWindow {
public:
    /** The library's lock, taken for each read. */
    explicit ReadsOffTheWindow(std::mutex& library);
    /** Stops the thread (see stop()). */
    ~ReadsOffTheWindow();
    ReadsOffTheWindow(const ReadsOffTheWindow&) = delete;
    ReadsOffTheWindow& operator=(const ReadsOffTheWindow&) = delete;

    /** Runs `read` on the thread with the library's lock held, then `ended` under this object's
     *  lock. The caller waits for both, or, given a `limit`, until the read has run that long
     *  since it took the library: then `abandoned` is called, under this object's lock, before the
     *  caller is answered false, and `ended` only once the read ends. `read` and `ended` must own
     *  what they use: they may outlive the call. False too when the thread is stopping. */
    bool run(std::function<void()> read, std::function<void()> ended, std::optional<platform::Clock::Duration> limit,
             const std::function<void()>& abandoned);
    /** Ends the thread after the read under way; later reads are not run (answered false). */
    void stop();

private:
    struct Read {
        std::function<void()> read;
        std::function<void()> ended;
        bool started = false;
        bool done = false;
        bool skipped = false; // never run: the thread was stopping
        platform::Clock::SteadyTime start;
    };

    void work();

    std::mutex& m_library;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::shared_ptr<Read>> m_queue;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace Quillet
} // namespace Kelvor
