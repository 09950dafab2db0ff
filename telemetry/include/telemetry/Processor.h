#pragma once
// The base of the event processors: a copy of the configuration, the pool that performs the posts,
// and for the batched processors the run that posts every unsent row in batches and applies each
// post's status code to its rows.

#include "telemetry/TelemetryEvent.h"
#include "telemetry/ThreadPool.h"
#include "telemetry/db/Event.h"

#include <json/value.h>

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Telemetry {

class TelemetryClientDatabase;

/** Batch index to the rows that batch carries. */
using BatchMap = std::map<int, std::vector<Event>>;
/** The posts of a run, each with the rows it carries. */
using PendingSends = std::vector<std::pair<std::future<long>, std::vector<Event>>>;

class Processor {
public:
    Processor(const Processor&) = delete;
    Processor& operator=(const Processor&) = delete;

    /** Takes one event; 1. */
    virtual int processEvent(std::string requestType, TelemetryEvent event) = 0;
    /** Posts everything stored now (batched processors) or refuses with a text. */
    virtual void flushDB() = 0;

    /** Groups the rows into batches of `batchSize` items (data collection: a batch is closed
     *  before a row once it holds that many or more; stream: exactly that many rows) and records
     *  in `batchMap` which rows each batch carries. */
    std::vector<TelemetryEvent> batchPayload(int batchSize, const std::vector<Event>& events, BatchMap* batchMap,
                                             const std::string& requestType, bool isStream);
    /** One run: posts the unsent rows of both tables in batches and applies the outcomes. The
     *  runs of a processor follow each other strictly. The caller's PostDeadlineScope bounds the
     *  run's posts too. */
    void processBatchedEvents(int batchSize, std::shared_ptr<TelemetryClientDatabase> database,
                              PendingSends* pendingSends);
    /** Waits for each post in order and applies its status code to its rows. */
    void processedEventsHandler(std::shared_ptr<TelemetryClientDatabase> database, PendingSends* pendingSends,
                                bool isStream);

protected:
    /** Copies the client's properties; the derived constructor starts the pool. */
    Processor();
    /** Processors live until the process ends; only their own class ends one. */
    ~Processor();

    /** Waits until the posts queued so far have ended; a processor with a queue of its own
     *  waits for that first, in its own waitUntilIdle. */
    void waitUntilIdle();

    /** Stops the pool (the derived destructors call it first, while their members still live). */
    void stopPosting();
    int intProperty(const std::string& key) const;
    std::string textProperty(const std::string& key) const;

    Json::Value properties;
    ThreadPool threadPool;
    std::string processorName;
    std::mutex batchMutex;

private:
    friend struct TelemetryTestAccess;

    std::future<long> queuePost(const std::string& requestType, const std::string& body, const std::string& environment,
                                bool isStream);
};

} // namespace Telemetry
