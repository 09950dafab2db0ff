#pragma once
// Retry accounting: counts, per stored event, the posts that met a failure worth retrying (the
// service was busy), and deletes the events whose count passed "event.retry.max". The counts
// live in memory for the whole process and are not kept across runs.

#include "telemetry/db/Event.h"

#include <vector>

namespace Telemetry {

class DBUtils {
public:
    /** Counts one retryable failure for each event; deletes from the store those whose count was
     *  already above the maximum (so an event goes at failure number maximum + 2). */
    static void eventRetryCountTracker(const std::vector<Event>& events, bool kinesis);
    /** Deletes the events of the mode waiting for deletion. */
    static void deleteListOfEventsCrossedRetryCountMax(bool kinesis);
    /** Forgets the counts of the events (their post succeeded). */
    static void deleteEventsInRetryCountMap(const std::vector<Event>& events);

private:
    friend struct TelemetryTestAccess;

    /** The count of an event id; 0 when not counted. */
    static int retryCount(int id);
    /** Forgets every count. */
    static void clear();
};

} // namespace Telemetry
