#pragma once
// The device layer's lock-free multi-producer queue: the concurrentqueue library's.
//
// ThreadSanitizer does not follow a standalone memory fence, with which that queue orders some of
// its hand-offs (GCC says so when it compiles one), and may then take a hand-off for a race. A
// ThreadSanitizer build therefore runs the same calls over a locked queue, whose order the tool
// sees, so that it checks the code on either side of the queue. Only the calls the layer makes
// are offered there.

#if defined(__SANITIZE_THREAD__) // GCC
#define KELVOR_LOCKED_QUEUE 1
#elif defined(__has_feature) // clang
#if __has_feature(thread_sanitizer)
#define KELVOR_LOCKED_QUEUE 1
#endif
#endif

#if defined(KELVOR_LOCKED_QUEUE)
#include <cstddef>
#include <deque>
#include <mutex>
#include <utility>
#else
#include <concurrentqueue/concurrentqueue.h>
#endif

namespace Kelvor {

#if defined(KELVOR_LOCKED_QUEUE)
template <typename T> class LockFreeQueue {
public:
    explicit LockFreeQueue(size_t /*initialCapacity*/ = 0) {}

    bool enqueue(const T& item)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items.push_back(item);
        return true;
    }
    bool enqueue(T&& item)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items.push_back(std::move(item));
        return true;
    }
    bool try_dequeue(T& item)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_items.empty())
            return false;
        item = std::move(m_items.front());
        m_items.pop_front();
        return true;
    }
    size_t size_approx() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_items.size();
    }

private:
    mutable std::mutex m_mutex;
    std::deque<T> m_items;
};
#else
template <typename T> using LockFreeQueue = moodycamel::ConcurrentQueue<T>;
#endif

} // namespace Kelvor
