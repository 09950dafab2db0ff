#pragma once
// The batched processor that posts once enough events wait ("volume_batched").

#include "telemetry/ProcessWideInstance.h"
#include "telemetry/BatchedProcessor.h"

namespace Telemetry {

class VolumeBatchedProcessor final : public BatchedProcessor {
public:
    /** Builds the processor on first use; null (and nothing kept) when its store did not open. */
    static VolumeBatchedProcessor* getInstance();
    ~VolumeBatchedProcessor();

    /** A run when the unsent rows of the current table reach the threshold. */
    void checkBatchSize();
    /** One run in batches of the threshold; true. */
    bool sendBatchedEvents();

private:
    friend struct TelemetryTestAccess;

    /** Ends the processor and its threads; the program never does. */
    static void release();
    VolumeBatchedProcessor();
    void waitUntilIdle();
    void queueFirstTask() override;
    void eventStored() override;

    static ProcessWideInstance<VolumeBatchedProcessor> instance;
};

} // namespace Telemetry
