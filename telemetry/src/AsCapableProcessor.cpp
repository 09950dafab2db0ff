/*
 * Posts events straight from memory and tries unanswered ones again. Each event becomes a step on
 * the one-thread workerPool; the step collects finished posts from pendingSends, then queues the
 * unanswered events and the new one on threadPool. A failed post is thus looked at when a later
 * event arrives, not on a timer.
 */
#include "telemetry/AsCapableProcessor.h"

#include "telemetry/TelemetryConstants.h"
#include "telemetry/TelemetrySender.h"
#include "telemetry/TelemetryUtils.h"

#include <chrono>
#include <deque>

namespace Telemetry {

ProcessWideInstance<AsCapableProcessor> AsCapableProcessor::instance;

AsCapableProcessor* AsCapableProcessor::getInstance()
{
    return instance.get([] { return new AsCapableProcessor(); });
}

void AsCapableProcessor::release()
{
    instance.release();
}

AsCapableProcessor::AsCapableProcessor() : queueSize(intProperty(kAsCapableQueueSizeKey))
{
    threadPool.init(intProperty(kNumThreadsKey));
    workerPool.init(1);
}

AsCapableProcessor::~AsCapableProcessor()
{
    // The worker ends first, so no send step can still be queuing posts when stopPosting runs.
    workerPool.shutdown();
    stopPosting();
}

int AsCapableProcessor::processEvent(std::string requestType, TelemetryEvent event)
{
    workerPool.enqueue([this, requestType, event] { sendStep(requestType, event); });
    return 1;
}

void AsCapableProcessor::flushDB()
{
    throw "flushDB functionality is not supported for AsCapableProcessor. Set the Processor mode to one of the Batched "
          "Processor";
}

void AsCapableProcessor::waitUntilIdle()
{
    // The pool runs its tasks in order, so once this empty one is done, the steps queued earlier
    // have handed over their posts.
    workerPool.enqueue([] {}).wait();
    Processor::waitUntilIdle();
}

void AsCapableProcessor::sendStep(const std::string& requestType, const TelemetryEvent& event)
{
    const std::string clientId = textProperty(kClientIdKey);
    const std::string environment = textProperty(kEnvironmentKey);
    std::deque<TelemetryEvent> toSend;
    for (auto entry = pendingSends.begin(); entry != pendingSends.end();) {
        // Looked at without waiting: a post still running keeps its place.
        if (entry->first.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++entry;
            continue;
        }
        long status = -1;
        // If get() throws, status stays -1 and the event is dropped, not retried.
        try {
            status = entry->first.get();
        } catch (const std::exception&) {
        }
        // Only a post that got no answer at all is tried again; any answer ends the event.
        if (status == 0) {
            // Keeps the newest unanswered events: with queueSize 2 and A, B, C unanswered, A is
            // dropped. The new event is added afterwards, beyond the limit. The empty check
            // protects pop_front when queueSize is 0 or less.
            if (static_cast<int>(toSend.size()) >= queueSize && !toSend.empty())
                toSend.pop_front();
            toSend.push_back(entry->second);
        }
        entry = pendingSends.erase(entry);
    }
    toSend.push_back(event);
    const bool stream = isUsingKinesis();
    for (const TelemetryEvent& sending : toSend) {
        const std::string body = buildRequestBody(sending, clientId, requestType, stream);
        pendingSends.emplace_back(threadPool.enqueue(&sendPostRequest, requestType, body, environment, stream),
                                  sending);
    }
}

} // namespace Telemetry
