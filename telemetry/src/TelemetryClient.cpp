#include "telemetry/TelemetryClient.h"

#include "telemetry/ConfigCheckUtility.h"
#include "telemetry/TelemetryConstants.h"
#include "telemetry/TelemetryLog.h"
#include "telemetry/TelemetryUtils.h"

#include <stdexcept>

namespace Telemetry {

std::atomic<TelemetryClient*> TelemetryClient::client{nullptr};

TelemetryClient::TelemetryClient(const std::string& clientId, const std::string& requestType)
{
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
    properties[kPeriodicIntervalKey] = 900000;
    properties[kBatchedEventSizeKey] = 100;
    properties[kVolumeBatchThresholdKey] = 100;
    properties[kAsCapableQueueSizeKey] = 500;
    properties[kEventRetryMaxKey] = 5;
    properties[kRetryFailedThresholdKey] = 100;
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
        client = current;
    }
    current->setup(config);
}

TelemetryClient* TelemetryClient::getInstance()
{
    return client;
}

void TelemetryClient::release()
{
    delete client.exchange(nullptr);
}

void TelemetryClient::setup(const Json::Value& config)
{
    const ConfigCheckUtility rules;
    {
        std::lock_guard<std::mutex> lock(propertiesMutex);
        if (config.isObject()) {
            for (const std::string& key : config.getMemberNames()) {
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
}

Json::Value TelemetryClient::getProperties() const
{
    std::lock_guard<std::mutex> lock(propertiesMutex);
    return properties;
}

Json::Value TelemetryClient::property(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(propertiesMutex);
    return properties.get(key, Json::Value());
}

} // namespace Telemetry
