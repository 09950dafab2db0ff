#pragma once
// The processor that posts every event once as it arrives and never looks at the answer
// ("asreceived").

#include "telemetry/ProcessWideInstance.h"
#include "telemetry/Processor.h"

namespace Telemetry {

class AsReceivedProcessor final : public Processor {
public:
    /** Builds the processor on first use; never null. */
    static AsReceivedProcessor* getInstance();
    ~AsReceivedProcessor();

    /** Queues the post of the event; 1. */
    int processEvent(std::string requestType, TelemetryEvent event) override;
    /** Refuses, throwing its text as a const char*: there is no store to flush. */
    void flushDB() override;

private:
    friend struct TelemetryTestAccess;

    /** Ends the processor and its threads; the program never does. */
    static void release();
    AsReceivedProcessor();

    static ProcessWideInstance<AsReceivedProcessor> instance;
};

} // namespace Telemetry
