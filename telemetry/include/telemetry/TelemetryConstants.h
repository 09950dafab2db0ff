#pragma once
// The texts the telemetry client library shares: configuration keys and their default texts,
// the store's status words and statements, the processor modes and the services' host parts.

#include <string>

namespace Telemetry {

inline const std::string kPropertyPrefix = "vnd.brandel.telemetry.client.";

inline const std::string kClientIdKey = kPropertyPrefix + "client_id";
inline const std::string kRequestTypeKey = kPropertyPrefix + "request_type";
inline const std::string kEnabledKey = kPropertyPrefix + "enabled";
inline const std::string kEnvironmentKey = kPropertyPrefix + "environment";
inline const std::string kProcessorModeKey = kPropertyPrefix + "processorMode";
inline const std::string kKinesisKey = kPropertyPrefix + "kinesis";
inline const std::string kDatabaseDirectoryKey = kPropertyPrefix + "database.directory.path";
inline const std::string kNumThreadsKey = kPropertyPrefix + "num.threads";
inline const std::string kPeriodicIntervalKey = kPropertyPrefix + "periodic.interval.milliseconds";
inline const std::string kBatchedEventSizeKey = kPropertyPrefix + "batched.event.size";
inline const std::string kVolumeBatchThresholdKey = kPropertyPrefix + "volume.batch.threshold";
inline const std::string kAsCapableQueueSizeKey = kPropertyPrefix + "ascapable.processor.queue.size";
inline const std::string kEventRetryMaxKey = kPropertyPrefix + "event.retry.max";
inline const std::string kRetryFailedThresholdKey = kPropertyPrefix + "retry.failed.threshold";
inline const std::string kRetryFailedIntervalKey = kPropertyPrefix + "retry.failed.interval";
inline const std::string kNetworkRetryMaxKey = kPropertyPrefix + "network.retry.max";
inline const std::string kNetworkRetryFactorKey = kPropertyPrefix + "network.retry.factor";
inline const std::string kFileRetryMaxKey = kPropertyPrefix + "file.retry.max";
inline const std::string kLogLevelKey = kPropertyPrefix + "log.level";
inline const std::string kLogFileSizeMaxKey = kPropertyPrefix + "log.file.size.max";
inline const std::string kLogFileCountMaxKey = kPropertyPrefix + "log.file.count.max";
inline const std::string kSendOverCellularKey = kPropertyPrefix + "sendOverCellular";
inline const std::string kModuleVersionKey = kPropertyPrefix + "module_version";

inline const std::string kDefaultEnvironment = "test";
inline const std::string kDefaultLogLevel = "info";
inline const std::string kDefaultLogFileSizeMax = "26214400";
inline const std::string kDefaultLogFileCountMax = "10";
inline const std::string kDefaultFileRetryMax = "5";

inline const std::string kModeAsReceived = "asreceived";
inline const std::string kModeAsCapable = "ascapable";
inline const std::string kModeVolumeBatched = "volume_batched";
inline const std::string kModePeriodicBatched = "periodic_batched";

inline const std::string kStatusNotProcessed = "not_processed";
inline const std::string kStatusFailed = "failed";

// The endpoints: a service's host label, then the production domain, or the environment word and
// the other domain.
inline const std::string kStreamHostLabel = "stream";
inline const std::string kDataCollectionHostLabel = "collect";
inline const std::string kProductionDomain = ".telemetry.brandel.com";
inline const std::string kNonProductionDomain = ".telemetry-np.brandel.com";
inline const std::string kProductionEnvironment = "prod";

namespace Sql {
inline const char* const kCreateEvents =
    "CREATE TABLE IF NOT EXISTS TelemetryEvent(id INTEGER PRIMARY KEY UNIQUE NOT NULL, request_type TEXT, payload TEXT "
    "NOT NULL, status TEXT, optional_headers TEXT)";
inline const char* const kCreateKinesisEvents =
    "CREATE TABLE IF NOT EXISTS KinesisTelemetryEvent(id INTEGER PRIMARY KEY UNIQUE NOT NULL, request_type TEXT, "
    "payload TEXT NOT NULL, status TEXT)";
inline const char* const kDropEvents = "DROP TABLE IF EXISTS TelemetryEvent";
inline const char* const kDropKinesisEvents = "DROP TABLE IF EXISTS KinesisTelemetryEvent";

inline const char* const kInsertEvent = "INSERT OR IGNORE INTO TelemetryEvent(request_type, payload, status, "
                                        "optional_headers) VALUES (:request_type, :payload, :status, :optionalHeaders)";
inline const char* const kInsertKinesisEvent =
    "INSERT OR IGNORE INTO KinesisTelemetryEvent(request_type, payload, status) VALUES (:request_type, :payload, "
    ":status)";
inline const char* const kUpdateEventsPrefix = "UPDATE TelemetryEvent SET status = :status WHERE id IN (";
inline const char* const kUpdateKinesisEventsPrefix = "UPDATE KinesisTelemetryEvent SET status = :status WHERE id IN (";
inline const char* const kDeleteEventsPrefix = "DELETE FROM TelemetryEvent WHERE id IN (";
inline const char* const kDeleteKinesisEventsPrefix = "DELETE FROM KinesisTelemetryEvent WHERE id IN (";
inline const char* const kCountEvents = "SELECT COUNT(*) FROM TelemetryEvent WHERE status = :status";
inline const char* const kCountKinesisEvents = "SELECT COUNT(*) FROM KinesisTelemetryEvent WHERE status = :status";
inline const char* const kFetchEvents = "SELECT * FROM TelemetryEvent WHERE status = :status LIMIT :limit";
inline const char* const kFetchKinesisEvents =
    "SELECT * FROM KinesisTelemetryEvent WHERE status = :status LIMIT :limit";
inline const char* const kFetchRequestTypeHeaderCombos =
    "SELECT request_type,optional_headers FROM TelemetryEvent GROUP BY request_type,optional_headers";
inline const char* const kFetchByRequestTypeStatusHeaders = "SELECT * FROM TelemetryEvent WHERE request_type = "
                                                            ":requestType AND status = :status AND optional_headers "
                                                            "= :optionalHeaders";
inline const char* const kFetchKinesisRequestTypes = "SELECT DISTINCT request_type FROM KinesisTelemetryEvent";
inline const char* const kFetchKinesisByRequestTypeStatus =
    "SELECT * FROM KinesisTelemetryEvent WHERE request_type = :request_type AND status = :status";
} // namespace Sql

} // namespace Telemetry
