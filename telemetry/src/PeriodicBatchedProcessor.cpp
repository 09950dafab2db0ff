/*
 * Sends the stored events in batches at a fixed pause, on the worker pool. Each run queues the
 * next one after it has finished, so runs form a chain and do not pile up.
 */
#include "telemetry/PeriodicBatchedProcessor.h"

#include "telemetry/TelemetryConstants.h"

#include <memory>

namespace Telemetry {

ProcessWideInstance<PeriodicBatchedProcessor> PeriodicBatchedProcessor::instance;

PeriodicBatchedProcessor* PeriodicBatchedProcessor::getInstance()
{
    return instance.get([]() -> PeriodicBatchedProcessor* {
        std::unique_ptr<PeriodicBatchedProcessor> built(new PeriodicBatchedProcessor());
        // With a closed database the unique_ptr destroys the object and the caller gets null,
        // which TelemetryClient answers by choosing another processor.
        return built->isDbOpen() ? built.release() : nullptr;
    });
}

void PeriodicBatchedProcessor::release()
{
    instance.release();
}

PeriodicBatchedProcessor::PeriodicBatchedProcessor() : BatchedProcessor(kBatchedEventSizeKey)
{
    if (isDbOpen())
        start();
}

PeriodicBatchedProcessor::~PeriodicBatchedProcessor()
{
    // Work is stopped while the object is still whole, because the queued lambda calls
    // sendBatchedEvents() on it.
    stopWork();
}

void PeriodicBatchedProcessor::queueFirstTask()
{
    queueSleepAndSend(intProperty(kPeriodicIntervalKey));
}

void PeriodicBatchedProcessor::queueSleepAndSend(int intervalMs)
{
    pause.queueAfter(workerPool, intervalMs, [this] { sendBatchedEvents(); });
}

bool PeriodicBatchedProcessor::sendBatchedEvents()
{
    processBatchedEvents(batchSize(), database, &pendingSends);
    // The pause counts from the end of a run: with 900000 ms and a run of 20 seconds, starts lie
    // 15 minutes 20 seconds apart.
    queueSleepAndSend(intProperty(kPeriodicIntervalKey));
    return true;
}

} // namespace Telemetry
