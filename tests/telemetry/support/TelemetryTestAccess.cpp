/*
 * Gives tests a way to the library's singletons: it ends them, finds the processor in use, waits
 * for its work and reads the counts the library keeps.
 */
#include "TelemetryTestAccess.h"

#include "telemetry/AsCapableProcessor.h"
#include "telemetry/AsReceivedProcessor.h"
#include "telemetry/DeleteFailedEventTask.h"
#include "telemetry/PeriodicBatchedProcessor.h"
#include "telemetry/TelemetryClient.h"
#include "telemetry/VolumeBatchedProcessor.h"
#include "telemetry/db/DBUtils.h"

namespace Telemetry {

void TelemetryTestAccess::release()
{
    PeriodicBatchedProcessor::release();
    VolumeBatchedProcessor::release();
    AsCapableProcessor::release();
    AsReceivedProcessor::release();
    DeleteFailedEventTask::release();
    // The pointer is swapped for null before the client is destroyed, so a reader of the atomic
    // does not pick up a client being deleted. Without a client this deletes null, which does
    // nothing.
    delete TelemetryClient::client.exchange(nullptr);
}

Processor* TelemetryTestAccess::processor()
{
    const TelemetryClient* client = TelemetryClient::getInstance();
    return client ? client->processor.load() : nullptr;
}

// The pointer is compared with the two singletons so that the call is made through the derived
// type. `processor` must not be null, since the last branch calls through it.
void TelemetryTestAccess::waitUntilIdle(Processor* processor)
{
    // The processors with a queue of their own wait for it before their posts.
    if (processor == AsCapableProcessor::instance.existing())
        AsCapableProcessor::instance.existing()->waitUntilIdle();
    else if (processor == VolumeBatchedProcessor::instance.existing())
        VolumeBatchedProcessor::instance.existing()->waitUntilIdle();
    else
        processor->waitUntilIdle();
}

int TelemetryTestAccess::retryCount(int id)
{
    return DBUtils::retryCount(id);
}

void TelemetryTestAccess::clearRetryCounts()
{
    DBUtils::clear();
}

int TelemetryTestAccess::cleanUpCount()
{
    const DeleteFailedEventTask* task = DeleteFailedEventTask::instance.existing();
    return task ? task->cleanUpCount() : 0;
}

} // namespace Telemetry
