/*
 * Gives events stored with the failed status one more post and removes them from the store,
 * working from a background timer. The constructor starts no clean-up; the first runTask() call
 * does, and from then on deleteEvents() queues its own successor. When both tables were read and
 * held no failed rows, the chain rests in runTaskAfterRefusal() until rowsRefused() signals new
 * ones. Posts run on their own pool, so a slow network does not hold up the timer.
 */
#include "telemetry/DeleteFailedEventTask.h"

#include "telemetry/TelemetryClient.h"
#include "telemetry/TelemetryConstants.h"
#include "telemetry/TelemetryEvent.h"
#include "telemetry/TelemetryLog.h"
#include "telemetry/TelemetrySender.h"
#include "telemetry/TelemetryUtils.h"
#include "telemetry/db/TelemetryClientDatabase.h"

#include <algorithm>
#include <chrono>

namespace Telemetry {

ProcessWideInstance<DeleteFailedEventTask> DeleteFailedEventTask::instance;

DeleteFailedEventTask* DeleteFailedEventTask::getInstance()
{
    return instance.get([] { return new DeleteFailedEventTask(); });
}

void DeleteFailedEventTask::release()
{
    instance.release();
}

DeleteFailedEventTask::DeleteFailedEventTask() : database(std::make_shared<TelemetryClientDatabase>())
{
    if (const TelemetryClient* client = TelemetryClient::getInstance())
        properties = client->getProperties();
    // When the store does not open, every clean-up finds nothing (the store, or the folder it
    // could not make, logs why).
    try {
        database->Open(getDatabaseFilePath(properties.get(kRequestTypeKey, "").asString()));
    } catch (const std::exception&) {
    }
    sendPool.init(intProperty(kNumThreadsKey));
    // One thread is enough, and it keeps clean-ups from overlapping: a successor queued by
    // deleteEvents() starts after that call has returned.
    timerPool.init(1);
}

DeleteFailedEventTask::~DeleteFailedEventTask()
{
    // The stop comes first because it wakes a timer task that is waiting for its interval or for a
    // signal. The timer pool ends before the send pool, since a clean-up still running on it hands
    // posts to the send pool.
    pause.stop();
    timerPool.shutdown();
    sendPool.shutdown();
}

int DeleteFailedEventTask::intProperty(const std::string& key) const
{
    const Json::Value value = properties.get(key, Json::Value());
    return value.isInt() ? value.asInt() : 0;
}

void DeleteFailedEventTask::runTask()
{
    const int intervalMs = intProperty(kRetryFailedIntervalKey);
    pause.queueAfter(timerPool, intervalMs, [this] { deleteEvents(); });
}

void DeleteFailedEventTask::rowsRefused()
{
    if (DeleteFailedEventTask* task = instance.existing())
        task->pause.signal();
}

void DeleteFailedEventTask::runTaskAfterRefusal(uint64_t seenReports)
{
    const auto interval = std::chrono::milliseconds(std::max(intProperty(kRetryFailedIntervalKey), 0));
    const platform::Clock::SteadyTime chainStart = platform::Clock::current().steadyNow();
    timerPool.enqueue([this, interval, chainStart, seenReports] {
        if (!pause.waitForSignalAfter(seenReports))
            return;
        // The first point of the chain at or after the report, as if the idle clean-ups had run.
        platform::Clock::SteadyTime deadline = chainStart + interval;
        if (interval.count() > 0) {
            const auto late = platform::Clock::current().steadyNow() - deadline;
            if (late.count() > 0) {
                // With a 10 minute interval and a report 25 minutes after chainStart, the deadline
                // starts at 10, late is 15, periods is 2 and the clean-up runs at 30. A report at
                // exactly 20 gives 1 period and no further wait.
                const auto periods = (late + interval - std::chrono::nanoseconds(1)) / interval; // rounded up
                deadline += interval * periods;
            }
            if (!pause.waitUntil(deadline))
                return;
        }
        deleteEvents();
    });
}

void DeleteFailedEventTask::deleteEvents()
{
    // A refusal reported from here on may have come after the fetch below.
    const uint64_t seenReports = pause.signalCount();
    const int limit = intProperty(kRetryFailedThresholdKey);
    // Only a clean-up that read both tables whole and found nothing may rest: after a failed
    // read, failed rows may still wait.
    bool mayRest = true;
    for (bool isStream : {false, true}) {
        const std::vector<Event> rows = database->fetch(kStatusFailed, limit, isStream);
        if (database->lastFetchFailed())
            mayRest = false;
        if (rows.empty())
            continue;
        // The fetch is capped by limit, so more failed rows may remain; the next clean-up has to
        // follow after the interval without waiting for a signal.
        mayRest = false;
        processFailedEvents(rows, isStream);
        TelemLogDebug("DeleteFailedEventTask | deleteEvents | deleting '%d' events after processing",
                      static_cast<int>(rows.size()));
        // The request bodies are already built and queued, so the posts no longer need the rows.
        // Their answers are not awaited: a row goes whatever its post returns.
        database->deleteEvents(rows, isStream);
    }
    if (mayRest)
        runTaskAfterRefusal(seenReports);
    else
        runTask();
    // Counted last, so the next run or rest is already queued when the new number shows.
    ++cleanUps;
}

int DeleteFailedEventTask::cleanUpCount() const
{
    return cleanUps;
}

void DeleteFailedEventTask::processFailedEvents(const std::vector<Event>& rows, bool isStream)
{
    const std::string clientId = properties.get(kClientIdKey, "").asString();
    const std::string environment = properties.get(kEnvironmentKey, "").asString();
    for (const Event& row : rows) {
        const Json::Value payload = parseJsonText(row.payload);
        if (isStream) {
            const std::string body =
                buildRequestBody(TelemetryEvent(payload, Json::Value()), clientId, row.request_type, true);
            sendPool.enqueue(&sendPostRequest, row.request_type, body, environment, true);
            continue;
        }
        // One post per item, without the row's optional headers.
        for (const Json::Value& item : payload) {
            const std::string body =
                buildRequestBody(TelemetryEvent(item, Json::Value()), clientId, row.request_type, false);
            sendPool.enqueue(&sendPostRequest, row.request_type, body, environment, false);
        }
    }
}

} // namespace Telemetry
