/*
 * Carries messages from any posting thread to the run loop that has the port's source. Posting
 * queues the message and signals the source; when the loop performs the source, the queue is
 * drained there in order of arrival. The port owns both queue and source, which refer to each
 * other only weakly. The end of the file builds the matching criteria for registry searches, one
 * field each.
 */
#include "platform/Registry.h"
#include "platform/RunLoop.h"

#include <deque>
#include <mutex>

namespace platform {

// Messages wait in the queue until the run loop that has the port's source performs it. Not in an
// anonymous namespace: the port's data, a class every file may name, holds one.
class PortQueue final : public NotificationQueue {
public:
    void post(std::function<void()> message) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            messages_.push_back(std::move(message));
        }
        // Signalled after the lock is released and only while the source lives; without it the
        // message just stays queued.
        if (auto source = source_.lock())
            source->signal();
    }

    void drain()
    {
        for (;;) {
            std::function<void()> message;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (messages_.empty())
                    return;
                message = std::move(messages_.front());
                messages_.pop_front();
            }
            // Run without the lock, so a message may post another; that one is still performed by
            // this same loop.
            message();
        }
    }

    void setSource(const std::shared_ptr<RunLoopSource>& source) { source_ = source; }

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> messages_;
    std::weak_ptr<RunLoopSource> source_;
};

struct NotificationPort::Private {
    std::shared_ptr<PortQueue> queue;
    std::shared_ptr<RunLoopSource> source;
};

NotificationPort::NotificationPort() : d(std::make_unique<Private>())
{
    d->queue = std::make_shared<PortQueue>();
    // A strong reference here would let a queue held elsewhere be drained after the port is gone.
    std::weak_ptr<PortQueue> weakQueue = d->queue;
    d->source = std::make_shared<RunLoopSource>([weakQueue] {
        if (auto queue = weakQueue.lock())
            queue->drain();
    });
    // setSource() takes no lock, so this must happen before anyone else can reach the queue.
    d->queue->setSource(d->source);
}

NotificationPort::~NotificationPort() = default;

std::unique_ptr<NotificationPort> NotificationPort::create()
{
    return std::unique_ptr<NotificationPort>(new NotificationPort());
}

std::shared_ptr<RunLoopSource> NotificationPort::runLoopSource() const { return d->source; }
std::shared_ptr<NotificationQueue> NotificationPort::queue() const { return d->queue; }

Matching Matching::byProperties(PropertyDictionary properties)
{
    Matching matching;
    matching.propertyMatch = std::move(properties);
    return matching;
}

Matching Matching::byEntryId(RegistryEntryId entryId)
{
    Matching matching;
    matching.entryId = entryId;
    return matching;
}

Matching Matching::byClass(std::string serviceClass)
{
    Matching matching;
    matching.serviceClass = std::move(serviceClass);
    return matching;
}

}  // namespace platform
