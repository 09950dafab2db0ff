#pragma once
// The processor that posts each event as it arrives and, with the next event, posts again the
// events whose post got no answer at all ("ascapable"; also the fallback when a batched processor
// cannot open its store).

#include "telemetry/ProcessWideInstance.h"
#include "telemetry/Processor.h"

#include <future>
#include <utility>
#include <vector>

namespace Telemetry {

class AsCapableProcessor final : public Processor {
public:
    /** Builds the processor on first use; never null. */
    static AsCapableProcessor* getInstance();
    ~AsCapableProcessor();

    /** Queues a send step for the event; 1. */
    int processEvent(std::string requestType, TelemetryEvent event) override;
    /** Refuses, throwing its text as a const char*: there is no store to flush. */
    void flushDB() override;

private:
    friend struct TelemetryTestAccess;

    /** Ends the processor and its threads; the program never does. */
    static void release();
    AsCapableProcessor();
    void waitUntilIdle();
    void sendStep(const std::string& requestType, const TelemetryEvent& event);

    std::vector<std::pair<std::future<long>, TelemetryEvent>> pendingSends;
    int queueSize = 0;
    ThreadPool workerPool;

    static ProcessWideInstance<AsCapableProcessor> instance;
};

} // namespace Telemetry
