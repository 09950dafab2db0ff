#include "telemetry/BatchedProcessor.h"

#include "telemetry/DeleteFailedEventTask.h"
#include "telemetry/TelemetryConstants.h"
#include "telemetry/TelemetryUtils.h"
#include "telemetry/db/TelemetryClientDatabase.h"

namespace Telemetry {

BatchedProcessor::BatchedProcessor(std::string key)
    : database(std::make_shared<TelemetryClientDatabase>()), batchSizeKey(std::move(key))
{
    dbOpen = database->Open(getDatabaseFilePath(textProperty(kRequestTypeKey)));
}

BatchedProcessor::~BatchedProcessor()
{
    stopWork();
}

void BatchedProcessor::stopWork()
{
    pause.stop();
    workerPool.shutdown();
    stopPosting();
}

void BatchedProcessor::start()
{
    threadPool.init(intProperty(kNumThreadsKey));
    workerPool.init(1);
    // Rows left from earlier runs go out before the processor is handed over.
    flushDB();
    queueFirstTask();
    DeleteFailedEventTask::getInstance()->runTask();
}

int BatchedProcessor::processEvent(std::string requestType, TelemetryEvent event)
{
    const std::string payload = jsonToString(event.payload);
    if (isUsingKinesis()) {
        database->insert(requestType, payload, std::string());
    } else {
        const std::string headers =
            event.optionalHeaders.isNull() ? std::string() : jsonToString(event.optionalHeaders);
        database->insert(requestType, payload, headers);
    }
    eventStored();
    return 1;
}

void BatchedProcessor::flushDB()
{
    processBatchedEvents(batchSize(), database, &pendingSends);
}

} // namespace Telemetry
