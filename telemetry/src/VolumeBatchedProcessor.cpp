/*
 * Sends stored events in batches: each stored event queues a count of the unprocessed rows on the
 * worker pool, and a batch goes out once that count reaches the batch size. The shared instance is
 * handed out only if its database opened.
 */
#include "telemetry/VolumeBatchedProcessor.h"

#include "telemetry/TelemetryConstants.h"
#include "telemetry/db/TelemetryClientDatabase.h"

#include <memory>

namespace Telemetry {

ProcessWideInstance<VolumeBatchedProcessor> VolumeBatchedProcessor::instance;

VolumeBatchedProcessor* VolumeBatchedProcessor::getInstance()
{
    return instance.get([]() -> VolumeBatchedProcessor* {
        std::unique_ptr<VolumeBatchedProcessor> built(new VolumeBatchedProcessor());
        return built->isDbOpen() ? built.release() : nullptr;
    });
}

void VolumeBatchedProcessor::release()
{
    instance.release();
}

VolumeBatchedProcessor::VolumeBatchedProcessor() : BatchedProcessor(kVolumeBatchThresholdKey)
{
    if (isDbOpen())
        start();
}

VolumeBatchedProcessor::~VolumeBatchedProcessor()
{
    // Queued tasks capture this and call methods of this class, so work is stopped before the base
    // destructor runs.
    stopWork();
}

void VolumeBatchedProcessor::queueFirstTask()
{
    eventStored();
}

void VolumeBatchedProcessor::eventStored()
{
    workerPool.enqueue([this] { checkBatchSize(); });
}

void VolumeBatchedProcessor::checkBatchSize()
{
    if (database->count(kStatusNotProcessed) >= batchSize())
        sendBatchedEvents();
}

bool VolumeBatchedProcessor::sendBatchedEvents()
{
    processBatchedEvents(batchSize(), database, &pendingSends);
    return true;
}

void VolumeBatchedProcessor::waitUntilIdle()
{
    // The empty task queues behind the checks already waiting, so they have their turn before the
    // base class waits.
    workerPool.enqueue([] {}).wait();
    BatchedProcessor::waitUntilIdle();
}

} // namespace Telemetry
