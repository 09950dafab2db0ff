#pragma once
// The clean-up of rows the service refused: every "retry.failed.interval" milliseconds each
// "failed" row gets one last post of its own and is deleted, whatever the answer. Once a
// clean-up reads both tables and finds no such row, the chain rests until a processor reports
// refused rows, and the next clean-up comes at the time the interval chain would have given it.

#include "telemetry/ProcessWideInstance.h"
#include "telemetry/StoppableWait.h"
#include "telemetry/ThreadPool.h"
#include "telemetry/db/Event.h"

#include <json/value.h>

#include <atomic>
#include <memory>
#include <vector>

namespace Telemetry {

class TelemetryClientDatabase;

class DeleteFailedEventTask {
public:
    /** Builds the task on first use; never null. */
    static DeleteFailedEventTask* getInstance();
    ~DeleteFailedEventTask();

    /** Queues one sleep-then-clean-up: each batched processor starts a chain of them. */
    void runTask();
    /** One clean-up of both tables, then the next runTask(); after one that read both and found
     *  nothing, the next waits for refused rows first. */
    void deleteEvents();
    /** Queues the last-chance posts of the rows without waiting for them. */
    void processFailedEvents(const std::vector<Event>& rows, bool isStream);

private:
    friend class Processor;
    friend struct TelemetryTestAccess;

    DeleteFailedEventTask();
    /** Ends the task and its threads; the program never does. */
    static void release();
    /** Tells the task, when it exists, that rows were marked "failed" (builds nothing). */
    static void rowsRefused();
    /** The clean-ups ended so far, each with its successor queued. */
    int cleanUpCount() const;
    int intProperty(const std::string& key) const;
    /** Queues a task that waits for refused rows reported after `seenReports`, then for the next
     *  point of the interval chain counted from now, then cleans up. */
    void runTaskAfterRefusal(uint64_t seenReports);

    std::shared_ptr<TelemetryClientDatabase> database;
    Json::Value properties;
    ThreadPool sendPool;
    ThreadPool timerPool;
    StoppableWait pause;
    std::atomic<int> cleanUps{0};

    static ProcessWideInstance<DeleteFailedEventTask> instance;
};

} // namespace Telemetry
