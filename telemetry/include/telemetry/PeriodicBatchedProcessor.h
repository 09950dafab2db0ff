#pragma once
// The batched processor that posts on a fixed period ("periodic_batched", the default).

#include "telemetry/ProcessWideInstance.h"
#include "telemetry/BatchedProcessor.h"

namespace Telemetry {

class PeriodicBatchedProcessor final : public BatchedProcessor {
public:
    /** Builds the processor on first use; null (and nothing kept) when its store did not open. */
    static PeriodicBatchedProcessor* getInstance();
    ~PeriodicBatchedProcessor();

    /** One run, then the next sleep-and-send task; true. */
    bool sendBatchedEvents();

private:
    friend struct TelemetryTestAccess;

    /** Ends the processor and its threads; the program never does. */
    static void release();
    PeriodicBatchedProcessor();
    void queueFirstTask() override;
    void queueSleepAndSend(int intervalMs);

    static ProcessWideInstance<PeriodicBatchedProcessor> instance;
};

} // namespace Telemetry
