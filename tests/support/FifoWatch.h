#pragma once
// A step that must not wait on a FIFO, watched so that a fault fails the test with a message
// instead of holding it until the test runner's time-out.

#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

namespace tw::test {

/** Runs `body`, which must not wait on the FIFO at `fifo`. Should it still run after a bound far
 *  above any machine's need, the FIFO gets a reader, which lets a waiting writer go and takes
 *  what it writes, and a writer that comes and goes, which lets a waiting reader go with nothing
 *  read; then false is given. True when the body ended without that help. */
inline bool endsWithoutWaitingOn(const std::string& fifo, const std::function<void()>& body)
{
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    bool waited = false;
    int reader = -1;
    std::thread watch([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (ended.wait_for(lock, std::chrono::seconds(20), [&] { return done; }))
            return;
        waited = true;
        reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        // Until the body ends: it may open the FIFO again after the first release.
        while (!ended.wait_for(lock, std::chrono::milliseconds(100), [&] { return done; }))
            ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    });
    body();
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    ended.notify_one();
    watch.join();
    if (reader >= 0)
        ::close(reader);
    return !waited;
}

} // namespace tw::test
