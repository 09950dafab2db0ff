/*
 * Counts in memory how often each event has been reported for a retry, and deletes from the store
 * those that pass the maximum. The tracker updates the counts and fills one of two waiting lists,
 * chosen by the kinesis flag; that list is then taken out and deleted from the database. The
 * counts are not stored, so they start afresh with each process.
 */
#include "telemetry/db/DBUtils.h"

#include "telemetry/TelemetryClient.h"
#include "telemetry/TelemetryConstants.h"
#include "telemetry/TelemetryLog.h"
#include "telemetry/TelemetryUtils.h"
#include "telemetry/db/TelemetryClientDatabase.h"

#include <map>
#include <mutex>

namespace Telemetry {

namespace {
// Shared by every processor of the process; each processor serialises its own runs only, so the
// state keeps a lock of its own. On the heap: worker threads may still use it while the process
// exits.
struct RetryState {
    std::mutex mutex;
    // Event id to count; an id without an entry counts as 0.
    std::map<int, int> eventRetryCountMap;
    std::vector<Event> toBeDeletedEvents;
    std::vector<Event> toBeDeletedKinesisEvent;
};

RetryState& state()
{
    static auto* value = new RetryState;
    return *value;
}

int retryMaximum()
{
    const TelemetryClient* client = TelemetryClient::getInstance();
    const Json::Value maximum = client ? client->getProperties().get(kEventRetryMaxKey, Json::Value()) : Json::Value();
    // 5 stands in when there is no client, no such property or a value that is not an integer.
    return maximum.isInt() ? maximum.asInt() : 5;
}
} // namespace

void DBUtils::eventRetryCountTracker(const std::vector<Event>& events, bool kinesis)
{
    // Read before the lock is taken, so the client is not called while the state is held.
    const int maximum = retryMaximum();
    {
        RetryState& retries = state();
        std::lock_guard<std::mutex> lock(retries.mutex);
        for (const Event& event : events) {
            auto counted = retries.eventRetryCountMap.find(event.id);
            if (counted == retries.eventRetryCountMap.end()) {
                // With a maximum of 5, six calls bring the count to 6; the seventh finds 6 > 5 and
                // puts the event on the deletion list.
                retries.eventRetryCountMap[event.id] = 1;
            } else if (counted->second > maximum) {
                (kinesis ? retries.toBeDeletedKinesisEvent : retries.toBeDeletedEvents).push_back(event);
                // The count goes too, so a row whose deletion fails starts again at 1.
                retries.eventRetryCountMap.erase(counted);
            } else {
                ++counted->second;
            }
        }
    }
    // Called after the block has released the mutex: the callee locks it again, and std::mutex is
    // not recursive.
    deleteListOfEventsCrossedRetryCountMax(kinesis);
}

void DBUtils::deleteListOfEventsCrossedRetryCountMax(bool kinesis)
{
    std::vector<Event> waiting;
    {
        RetryState& retries = state();
        std::lock_guard<std::mutex> lock(retries.mutex);
        // The swap empties the shared list in one step, so no other thread takes the same events
        // and the database work runs without the lock.
        waiting.swap(kinesis ? retries.toBeDeletedKinesisEvent : retries.toBeDeletedEvents);
    }
    if (waiting.empty())
        return;
    try {
        TelemetryClientDatabase database;
        if (database.Open(getDatabaseFilePath(waiting.front().request_type)))
            database.deleteEvents(waiting, kinesis);
    } catch (const std::exception&) {
        // The store's folder could not be made (logged there): the rows stay and count again.
    }
}

void DBUtils::deleteEventsInRetryCountMap(const std::vector<Event>& events)
{
    if (events.empty()) {
        TelemLogInfo("DBUtils | deleteEventsInRetryCountMap | No events available to delete");
        return;
    }
    RetryState& retries = state();
    std::lock_guard<std::mutex> lock(retries.mutex);
    for (const Event& event : events)
        retries.eventRetryCountMap.erase(event.id);
}

int DBUtils::retryCount(int id)
{
    RetryState& retries = state();
    std::lock_guard<std::mutex> lock(retries.mutex);
    const auto counted = retries.eventRetryCountMap.find(id);
    return counted == retries.eventRetryCountMap.end() ? 0 : counted->second;
}

void DBUtils::clear()
{
    RetryState& retries = state();
    std::lock_guard<std::mutex> lock(retries.mutex);
    retries.eventRetryCountMap.clear();
    retries.toBeDeletedEvents.clear();
    retries.toBeDeletedKinesisEvent.clear();
}

} // namespace Telemetry
