#pragma once
// What the drive and disk-arbitration handlers share: the lock over their handlers, an observer
// thread that starts once a handler that starts it is stored, and the start-up flag.

#include "platform/ObserverThread.h"

#include <atomic>
#include <mutex>
#include <shared_mutex>

namespace Kelvor {

class HandlerObserver {
public:
    HandlerObserver() = default;
    HandlerObserver(const HandlerObserver&) = delete;
    HandlerObserver& operator=(const HandlerObserver&) = delete;

    /** Replaces a handler under the lock, then starts the observer; true when it runs. */
    template <typename Slot, typename Handler> bool store(Slot& slot, Handler handler)
    {
        {
            std::unique_lock<std::shared_mutex> lock(handlerLock);
            slot = std::move(handler);
        }
        return startObserver();
    }

    bool startObserver()
    {
        if (observer.isRunning())
            return true;
        if (!hasHandler())
            return false;
        return observer.start([this](platform::RunLoop& loop) { return setUp(loop); },
                              [this](platform::RunLoop& loop) { tearDown(loop); }, [this] { startup = false; });
    }

    // Set until the observer's first slice has run: what comes meanwhile reaches no handler.
    std::atomic<bool> startup{true};
    std::shared_mutex handlerLock;

protected:
    /** The derived class stops the observer in its destructor, while its members still live. */
    ~HandlerObserver() = default;
    void stopObserver() { observer.stop(); }

    /** Whether a stored handler is worth starting the observer for (under no lock). */
    virtual bool hasHandler() = 0;
    /** On the observer thread: add the sources; false fails the start. */
    virtual bool setUp(platform::RunLoop& loop) = 0;
    virtual void tearDown(platform::RunLoop& loop) = 0;

private:
    platform::ObserverThread observer{"disk-observer"};
};

} // namespace Kelvor
