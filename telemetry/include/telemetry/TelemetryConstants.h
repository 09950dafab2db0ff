/*
 * Holds only compile-time text, so there is no state and no initialisation order to respect. A
 * configuration key names a JSON property that setup() normalises and the processors later read.
 * For the store, an event enters one of two parallel tables with a status word, is selected by
 * that word, and is then updated or deleted through a list of ids. Both sides of each exchange use
 * the same constant. These are plain pointers, so compare their contents, for example through
 * std::string, because == between two of them compares addresses.
 */
#pragma once
// The texts the telemetry client library shares: configuration keys and their default texts,
// the store's status words and statements, the processor modes and the services' host parts.
// Plain literals: the library's worker threads may still read them while the process exits, when
// objects with destructors could already be gone.

namespace Telemetry {

// The keys below spell this prefix out in full instead of being built from it, so changing it here
// alone leaves them as they are.
inline constexpr const char* kPropertyPrefix = "vnd.brandel.telemetry.client.";

// A key added to this group also needs a rule in ConfigCheckUtility; without one, setup() throws
// std::out_of_range as soon as a configuration contains it.
inline constexpr const char* kClientIdKey = "vnd.brandel.telemetry.client.client_id";
inline constexpr const char* kRequestTypeKey = "vnd.brandel.telemetry.client.request_type";
inline constexpr const char* kEnabledKey = "vnd.brandel.telemetry.client.enabled";
inline constexpr const char* kEnvironmentKey = "vnd.brandel.telemetry.client.environment";
inline constexpr const char* kProcessorModeKey = "vnd.brandel.telemetry.client.processorMode";
inline constexpr const char* kKinesisKey = "vnd.brandel.telemetry.client.kinesis";
inline constexpr const char* kDatabaseDirectoryKey = "vnd.brandel.telemetry.client.database.directory.path";
inline constexpr const char* kNumThreadsKey = "vnd.brandel.telemetry.client.num.threads";
inline constexpr const char* kPeriodicIntervalKey = "vnd.brandel.telemetry.client.periodic.interval.milliseconds";
inline constexpr const char* kBatchedEventSizeKey = "vnd.brandel.telemetry.client.batched.event.size";
inline constexpr const char* kVolumeBatchThresholdKey = "vnd.brandel.telemetry.client.volume.batch.threshold";
inline constexpr const char* kAsCapableQueueSizeKey = "vnd.brandel.telemetry.client.ascapable.processor.queue.size";
inline constexpr const char* kEventRetryMaxKey = "vnd.brandel.telemetry.client.event.retry.max";
inline constexpr const char* kRetryFailedThresholdKey = "vnd.brandel.telemetry.client.retry.failed.threshold";
// Counted in milliseconds like the periodic interval, although this key's text does not name the
// unit.
inline constexpr const char* kRetryFailedIntervalKey = "vnd.brandel.telemetry.client.retry.failed.interval";
inline constexpr const char* kNetworkRetryMaxKey = "vnd.brandel.telemetry.client.network.retry.max";
inline constexpr const char* kNetworkRetryFactorKey = "vnd.brandel.telemetry.client.network.retry.factor";
inline constexpr const char* kFileRetryMaxKey = "vnd.brandel.telemetry.client.file.retry.max";
inline constexpr const char* kLogLevelKey = "vnd.brandel.telemetry.client.log.level";
inline constexpr const char* kLogFileSizeMaxKey = "vnd.brandel.telemetry.client.log.file.size.max";
inline constexpr const char* kLogFileCountMaxKey = "vnd.brandel.telemetry.client.log.file.count.max";
inline constexpr const char* kSendOverCellularKey = "vnd.brandel.telemetry.client.sendOverCellular";
inline constexpr const char* kModuleVersionKey = "vnd.brandel.telemetry.client.module_version";

inline constexpr const char* kDefaultEnvironment = "test";
inline constexpr const char* kDefaultLogLevel = "info";
// The numeric defaults here are text, so a reader that needs a number must convert them first.
inline constexpr const char* kDefaultLogFileSizeMax = "26214400";
inline constexpr const char* kDefaultLogFileCountMax = "10";
inline constexpr const char* kDefaultFileRetryMax = "5";

inline constexpr const char* kModeAsReceived = "asreceived";
inline constexpr const char* kModeAsCapable = "ascapable";
inline constexpr const char* kModeVolumeBatched = "volume_batched";
inline constexpr const char* kModePeriodicBatched = "periodic_batched";

// Status words are saved in the rows. Changing one would strand rows already in a store, since the
// queries match status by exact equality.
inline constexpr const char* kStatusNotProcessed = "not_processed";
inline constexpr const char* kStatusFailed = "failed";

// The endpoints: a service's host label, then the production domain, or the environment word and
// the other domain.
inline constexpr const char* kStreamHostLabel = "stream";
inline constexpr const char* kDataCollectionHostLabel = "collect";
// Both domains start with their own dot, so the text before them must not end in one.
inline constexpr const char* kProductionDomain = ".telemetry.brandel.com";
inline constexpr const char* kNonProductionDomain = ".telemetry-np.brandel.com";
inline constexpr const char* kProductionEnvironment = "prod";

namespace Sql {
// An existing table is left untouched, so a column changed here does not reach a store created
// earlier.
inline const char* const kCreateEvents =
    "CREATE TABLE IF NOT EXISTS TelemetryEvent(id INTEGER PRIMARY KEY UNIQUE NOT NULL, request_type TEXT, payload TEXT "
    "NOT NULL, status TEXT, optional_headers TEXT)";
inline const char* const kCreateKinesisEvents =
    "CREATE TABLE IF NOT EXISTS KinesisTelemetryEvent(id INTEGER PRIMARY KEY UNIQUE NOT NULL, request_type TEXT, "
    "payload TEXT NOT NULL, status TEXT)";
// Dropping a table also discards its rows that were never posted.
inline const char* const kDropEvents = "DROP TABLE IF EXISTS TelemetryEvent";
inline const char* const kDropKinesisEvents = "DROP TABLE IF EXISTS KinesisTelemetryEvent";

// The id is left out, so SQLite assigns it. With OR IGNORE, a null payload violates NOT NULL and
// the row is skipped without an error.
inline const char* const kInsertEvent = "INSERT OR IGNORE INTO TelemetryEvent(request_type, payload, status, "
                                        "optional_headers) VALUES (:request_type, :payload, :status, :optionalHeaders)";
inline const char* const kInsertKinesisEvent =
    "INSERT OR IGNORE INTO KinesisTelemetryEvent(request_type, payload, status) VALUES (:request_type, :payload, "
    ":status)";
// The four prefixes are incomplete statements: the caller appends the ids and the closing
// parenthesis, so rows 3 and 7 end as "IN (3,7)".
inline const char* const kUpdateEventsPrefix = "UPDATE TelemetryEvent SET status = :status WHERE id IN (";
inline const char* const kUpdateKinesisEventsPrefix = "UPDATE KinesisTelemetryEvent SET status = :status WHERE id IN (";
inline const char* const kDeleteEventsPrefix = "DELETE FROM TelemetryEvent WHERE id IN (";
inline const char* const kDeleteKinesisEventsPrefix = "DELETE FROM KinesisTelemetryEvent WHERE id IN (";
inline const char* const kCountEvents = "SELECT COUNT(*) FROM TelemetryEvent WHERE status = :status";
inline const char* const kCountKinesisEvents = "SELECT COUNT(*) FROM KinesisTelemetryEvent WHERE status = :status";
// Without ORDER BY, which rows fall inside the limit is not guaranteed.
inline const char* const kFetchEvents = "SELECT * FROM TelemetryEvent WHERE status = :status LIMIT :limit";
inline const char* const kFetchKinesisEvents =
    "SELECT * FROM KinesisTelemetryEvent WHERE status = :status LIMIT :limit";
// Status is not filtered, so a combination may have no rows left in the status fetched next.
inline const char* const kFetchRequestTypeHeaderCombos =
    "SELECT request_type,optional_headers FROM TelemetryEvent GROUP BY request_type,optional_headers";
// SQL equality never matches NULL, so only rows with non-null headers are found. The parameter is
// :requestType here but :request_type in the stream query, and bindings must use the exact name.
inline const char* const kFetchByRequestTypeStatusHeaders = "SELECT * FROM TelemetryEvent WHERE request_type = "
                                                            ":requestType AND status = :status AND optional_headers "
                                                            "= :optionalHeaders";
inline const char* const kFetchKinesisRequestTypes = "SELECT DISTINCT request_type FROM KinesisTelemetryEvent";
inline const char* const kFetchKinesisByRequestTypeStatus =
    "SELECT * FROM KinesisTelemetryEvent WHERE request_type = :request_type AND status = :status";
} // namespace Sql

} // namespace Telemetry
