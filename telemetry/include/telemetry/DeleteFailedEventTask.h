#pragma once
// The clean-up of rows the service refused: every "retry.failed.interval" milliseconds each
// "failed" row gets one last post of its own and is deleted, whatever the answer.

#include "telemetry/ProcessWideInstance.h"
#include "telemetry/StoppableWait.h"
#include "telemetry/ThreadPool.h"
#include "telemetry/db/Event.h"

#include <json/value.h>

#include <memory>
#include <vector>

namespace Telemetry {

class TelemetryClientDatabase;

class DeleteFailedEventTask {
public:
    /** Builds the task on first use; never null. */
    static DeleteFailedEventTask* getInstance();
    /** Ends the task and its threads (tests; the program never does). */
    static void release();
    ~DeleteFailedEventTask();

    /** Starts the chain of clean-ups once; later calls do nothing. */
    void start();
    /** Queues one sleep-then-clean-up. */
    void runTask();
    /** One clean-up of both tables, then the next runTask(). */
    void deleteEvents();
    /** Queues the last-chance posts of the rows without waiting for them. */
    void processFailedEvents(const std::vector<Event>& rows, bool isStream);

private:
    DeleteFailedEventTask();
    int intProperty(const std::string& key) const;

    std::shared_ptr<TelemetryClientDatabase> database;
    Json::Value properties;
    ThreadPool sendPool;
    ThreadPool timerPool;
    StoppableWait pause;
    std::atomic<bool> started{false};

    static ProcessWideInstance<DeleteFailedEventTask> instance;
};

} // namespace Telemetry
