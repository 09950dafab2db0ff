/*
 * Posts each event once, without storing it. The caller's thread builds the body and the pool
 * sends it later, so the returned 1 says that the event was accepted, not that it was delivered.
 */
#include "telemetry/AsReceivedProcessor.h"

#include "telemetry/TelemetryConstants.h"
#include "telemetry/TelemetrySender.h"
#include "telemetry/TelemetryUtils.h"

namespace Telemetry {

ProcessWideInstance<AsReceivedProcessor> AsReceivedProcessor::instance;

AsReceivedProcessor* AsReceivedProcessor::getInstance()
{
    return instance.get([] { return new AsReceivedProcessor(); });
}

void AsReceivedProcessor::release()
{
    instance.release();
}

AsReceivedProcessor::AsReceivedProcessor()
{
    threadPool.init(intProperty(kNumThreadsKey));
}

AsReceivedProcessor::~AsReceivedProcessor()
{
    stopPosting();
}

int AsReceivedProcessor::processEvent(std::string requestType, TelemetryEvent event)
{
    // Read once, so that the body's layout and the service it is posted to agree even if the
    // setting changes in between.
    const bool stream = isUsingKinesis();
    const std::string body = buildRequestBody(event, textProperty(kClientIdKey), requestType, stream);
    // The future is discarded, which does not block; the post's status is not looked at.
    threadPool.enqueue(&sendPostRequest, requestType, body, textProperty(kEnvironmentKey), stream);
    return 1;
}

void AsReceivedProcessor::flushDB()
{
    throw "flushDB functionality is not supported for AsReceivedProcessor. Set the Processor mode to one of the "
          "Batched Processor";
}

} // namespace Telemetry
