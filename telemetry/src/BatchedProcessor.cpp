#include "telemetry/BatchedProcessor.h"

#include "PostDeadlineScope.h"

#include "telemetry/DeleteFailedEventTask.h"
#include "telemetry/TelemetryConstants.h"
#include "telemetry/TelemetryUtils.h"
#include "telemetry/db/TelemetryClientDatabase.h"

#include "platform/Clock.h"

#include <chrono>

namespace Telemetry {

namespace {
// How long the set-up's flush may post: the thread that sets the library up is the program's
// window thread, and behind a silent network every post would wait out its time-outs, once more
// for each batch the runs before left. What is not sent by then waits for the periodic run.
constexpr auto kStartFlushBound = std::chrono::milliseconds(300);
} // namespace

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
    // Rows left from earlier runs go out before the processor is handed over, within the bound.
    {
        const PostDeadlineScope bound(platform::Clock::current().steadyNow() + kStartFlushBound);
        flushDB();
    }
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
