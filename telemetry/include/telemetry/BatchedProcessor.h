#pragma once
// What the two batched processors share: every event is stored at once in the processor's own
// connection to the event store and posted later in batches, by a run of their own or by flushDB.

#include "telemetry/Processor.h"
#include "telemetry/StoppableWait.h"

#include <memory>
#include <string>

namespace Telemetry {

class BatchedProcessor : public Processor {
public:
    /** Stores the event ("not_processed"); 1. */
    int processEvent(std::string requestType, TelemetryEvent event) override;
    /** One run on the caller's thread; returns when every post has ended and its outcome is in
     *  the store. */
    void flushDB() override;

protected:
    /** Whether the constructor opened the store; a processor without it stays inert. */
    bool isDbOpen() const { return dbOpen; }

    /** Opens the store of the request type; throws when its folder cannot be made. */
    explicit BatchedProcessor(std::string batchSizeKey);
    ~BatchedProcessor();

    /** Starts the pools, posts what earlier runs left, queues the first task and starts the
     *  failed-event clean-up. */
    void start();
    /** Ends the pause, then both pools; the derived destructors call it while they still live. */
    void stopWork();
    /** The first task on the worker pool. */
    virtual void queueFirstTask() = 0;
    /** Called after each stored event. */
    virtual void eventStored() {}
    int batchSize() const { return intProperty(batchSizeKey); }

    PendingSends pendingSends;
    ThreadPool workerPool;
    std::shared_ptr<TelemetryClientDatabase> database;
    StoppableWait pause;

private:
    std::string batchSizeKey;
    bool dbOpen = false;
};

} // namespace Telemetry
