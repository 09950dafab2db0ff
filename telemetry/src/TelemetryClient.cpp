/*
 * Holds the configuration and the chosen processor, and passes events and flushes to that
 * processor. init() creates the one client with default properties, then setup() lays the given
 * configuration over them and chooseProcessor() picks by mode. The properties are shared between
 * threads and read under propertiesMutex. An exception in setup() leaves the client in place but
 * without a processor, so a later init() can configure it again.
 */
#include "telemetry/TelemetryClient.h"

#include "SenderControl.h"

#include "telemetry/AsCapableProcessor.h"
#include "telemetry/AsReceivedProcessor.h"
#include "telemetry/ConfigCheckUtility.h"
#include "telemetry/PeriodicBatchedProcessor.h"
#include "telemetry/TelemetryEvent.h"
#include "telemetry/VolumeBatchedProcessor.h"
#include "telemetry/TelemetryConstants.h"
#include "telemetry/TelemetryLog.h"
#include "telemetry/TelemetryUtils.h"

#include <chrono>
#include <stdexcept>

namespace Telemetry {

namespace {
// How long a flush may post, a periodic run under way included: behind a silent network every
// post would wait out its time-outs, once more for each batch the runs before left, and the
// program's quit with them. What is not sent by then stays stored for the next start.
class FlushBound {
public:
    // The bound is a moment, not a time per post: a post that starts 8 seconds into the flush has
    // at most 2 seconds left.
    FlushBound() { endPostsBy(platform::Clock::current().steadyNow() + std::chrono::milliseconds(10000)); }
    // Clearing in the destructor covers the early returns and exceptions of flushDB() too;
    // otherwise later periodic posts would meet a deadline long past.
    ~FlushBound() { clearPostDeadline(); }
    FlushBound(const FlushBound&) = delete;
    FlushBound& operator=(const FlushBound&) = delete;
};
} // namespace

std::atomic<TelemetryClient*> TelemetryClient::client{nullptr};

TelemetryClient::TelemetryClient(const std::string& clientId, const std::string& requestType)
{
    // Both checks throw before init() stores the pointer, so a refused client is not published.
    if (clientId.empty())
        throw std::invalid_argument("Client Id is empty");
    if (requestType.empty())
        throw std::invalid_argument("Empty requestType.");
    properties[kClientIdKey] = clientId;
    properties[kRequestTypeKey] = requestType;
    properties[kEnabledKey] = true;
    properties[kEnvironmentKey] = kDefaultEnvironment;
    properties[kProcessorModeKey] = kModePeriodicBatched;
    properties[kKinesisKey] = false;
    properties[kDatabaseDirectoryKey] = "";
    properties[kNumThreadsKey] = 4;
    // In milliseconds: a pause of 15 minutes between periodic runs.
    properties[kPeriodicIntervalKey] = 900000;
    properties[kBatchedEventSizeKey] = 100;
    properties[kVolumeBatchThresholdKey] = 100;
    properties[kAsCapableQueueSizeKey] = 500;
    properties[kEventRetryMaxKey] = 5;
    // The most rows one clean-up fetches from each table, so up to 200 in a round.
    properties[kRetryFailedThresholdKey] = 100;
    // Also milliseconds: 10 minutes between clean-ups of failed rows.
    properties[kRetryFailedIntervalKey] = 600000;
    properties[kNetworkRetryMaxKey] = 3;
    properties[kNetworkRetryFactorKey] = 1.5;
    properties[kFileRetryMaxKey] = kDefaultFileRetryMax;
    properties[kLogLevelKey] = kDefaultLogLevel;
    properties[kLogFileSizeMaxKey] = kDefaultLogFileSizeMax;
    properties[kLogFileCountMaxKey] = kDefaultLogFileCountMax;
    properties[kSendOverCellularKey] = true;
}

TelemetryClient::~TelemetryClient()
{
    TelemetryClient* self = this;
    // Clears the shared pointer only if it still points to this object. The exchange needs a
    // variable for the expected value, as it writes to it on a mismatch.
    client.compare_exchange_strong(self, nullptr);
}

void TelemetryClient::init(const std::string& clientId, const std::string& requestType, const Json::Value& config)
{
    TelemetryClient* current = client;
    if (current) {
        TelemLogInfo("TelemetryClient | init | Telemetry client has already been initialized, skipping "
                     "initialization attempt.");
    } else {
        current = new TelemetryClient(clientId, requestType);
        // Published before setup(), because the processors built there fetch their properties
        // through getInstance().
        client = current;
    }
    // Runs for an existing client as well: a second call ignores its client id and request type
    // but still applies its configuration.
    current->setup(config);
}

TelemetryClient* TelemetryClient::getInstance()
{
    return client;
}

void TelemetryClient::setup(const Json::Value& config)
{
    // Cleared first, so that an exception further down does not leave the earlier processor in use
    // with half-changed settings.
    processor = nullptr;
    const ConfigCheckUtility rules;
    {
        // The lock ends with this block because property() below takes the same mutex, which a
        // thread must not lock twice.
        std::lock_guard<std::mutex> lock(propertiesMutex);
        if (config.isObject()) {
            for (const std::string& key : config.getMemberNames()) {
                // The value is stored before the check, since validateProperty() works on the
                // whole set of properties. Keys absent from the configuration keep their default
                // or earlier value.
                properties[key] = config[key];
                rules.validateProperty(key, properties);
            }
        }
    }
    setDatabaseDirectoryPath(property(kDatabaseDirectoryKey).asString());
    if (getDatabaseDirectoryPath().empty())
        throw std::invalid_argument(
            "Database directory field is required but found empty/invalid. Please provide value "
            "to database directory field in configuration.");
    setUsingKinesis(property(kKinesisKey).asBool());
    chooseProcessor();
}

void TelemetryClient::chooseProcessor()
{
    // The processors' constructors read the properties, the directory and the stream flag.
    const std::string mode = property(kProcessorModeKey).asString();
    Processor* chosen = nullptr;
    if (mode == kModeAsReceived) {
        chosen = AsReceivedProcessor::getInstance();
    } else if (mode == kModeAsCapable) {
        chosen = AsCapableProcessor::getInstance();
    } else if (mode == kModeVolumeBatched) {
        chosen = VolumeBatchedProcessor::getInstance();
    } else if (mode == kModePeriodicBatched) {
        chosen = PeriodicBatchedProcessor::getInstance();
    } else {
        TelemLogInfo("TelemetryClient | setup | Didn't match processor, going with default of "
                     "PeriodicBatchedProcessor.");
        chosen = PeriodicBatchedProcessor::getInstance();
    }
    // PeriodicBatchedProcessor, for one, gives null when its database did not open. The mode
    // property keeps its old value in that case.
    if (!chosen) {
        chosen = AsCapableProcessor::getInstance();
        TelemLogInfo("TelemetryClient | Setup | Setting default Processor to AsCapable");
    }
    processor = chosen;
}

int TelemetryClient::sendEvent(const std::string& requestType, const TelemetryEvent& event)
{
    // Being disabled counts as success and gives 0, while an empty payload or a missing processor
    // gives -1.
    if (!property(kEnabledKey).asBool()) {
        TelemLogInfo("Telemetry client disabled by configuration.  Event not processed.");
        return 0;
    }
    if (event.payload.isNull() || event.payload.empty()) {
        TelemLogInfo("Payload is empty, ignoring the event.");
        return -1;
    }
    // A client whose set-up failed has no processor and sends nothing.
    Processor* chosen = processor;
    if (!chosen)
        return -1;
    return chosen->processEvent(requestType, event);
}

void TelemetryClient::flushDB()
{
    const FlushBound bound;
    TelemLogInfo("TelemetryClient | flushDB | flushing the telemetry DB, processing all the data in the DB at once");
    const std::string mode = property(kProcessorModeKey).asString();
    // This tests the configured mode, not the processor in use. After a fallback the two differ,
    // so the call below can still reach a processor that refuses.
    if (mode != kModePeriodicBatched && mode != kModeVolumeBatched) {
        TelemLogInfo("Flush DB is available only for batched processor");
        return;
    }
    Processor* chosen = processor;
    if (!chosen)
        return;
    // The fallback processor refuses to flush with its text; the refusal ends here, not the caller.
    try {
        chosen->flushDB();
    } catch (const char* refusal) {
        TelemLogError("TelemetryClient | flushDB | %s", refusal);
    }
}

Json::Value TelemetryClient::getProperties() const
{
    // The caller gets a copy, so a processor keeps the settings from the time it was built and
    // reads them without this lock.
    std::lock_guard<std::mutex> lock(propertiesMutex);
    return properties;
}

Json::Value TelemetryClient::property(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(propertiesMutex);
    // An unknown key gives a null value, which reads as an empty string or as false.
    return properties.get(key, Json::Value());
}

} // namespace Telemetry
