/*
 * Checks configuration properties against a table of rules, one for each known key, filled by the
 * constructor. Validation works in place on one key of a JSON object: a missing or unsuitable
 * value is replaced by the rule's default, so the caller finds a value of the expected type there
 * afterwards.
 */
#include "telemetry/ConfigCheckUtility.h"

#include "telemetry/TelemetryConstants.h"

#include <algorithm>
#include <stdexcept>

namespace Telemetry {

namespace {
PropertyRule boolRule(const std::string& name, bool value)
{
    PropertyRule rule;
    rule.name = name;
    rule.type = PropertyType::Bool;
    rule.defaultBool = value;
    return rule;
}

PropertyRule stringRule(const std::string& name, const std::string& value)
{
    PropertyRule rule;
    rule.name = name;
    rule.type = PropertyType::String;
    rule.defaultString = value;
    return rule;
}

// A maximum of 0 means that the number has no upper limit.
PropertyRule intRule(const std::string& name, int32_t value, int32_t maximum = 0)
{
    PropertyRule rule;
    rule.name = name;
    rule.type = PropertyType::Int;
    rule.defaultInt = value;
    rule.maxInt = maximum;
    return rule;
}

PropertyRule floatRule(const std::string& name, float value)
{
    PropertyRule rule;
    rule.name = name;
    rule.type = PropertyType::Float;
    rule.defaultFloat = value;
    return rule;
}
} // namespace

ConfigCheckUtility::ConfigCheckUtility()
{
    init();
}

void ConfigCheckUtility::init()
{
    // Caps the two batch sizes; the other integers are unlimited.
    constexpr int32_t kBatchMaximum = 500;
    for (const PropertyRule& rule : {
             boolRule(kEnabledKey, true),
             stringRule(kEnvironmentKey, kDefaultEnvironment),
             stringRule(kProcessorModeKey, kModePeriodicBatched),
             boolRule(kKinesisKey, false),
             stringRule(kDatabaseDirectoryKey, ""),
             intRule(kNumThreadsKey, 4),
             intRule(kPeriodicIntervalKey, 900000),
             intRule(kBatchedEventSizeKey, 100, kBatchMaximum),
             intRule(kVolumeBatchThresholdKey, 100, kBatchMaximum),
             intRule(kAsCapableQueueSizeKey, 500),
             intRule(kEventRetryMaxKey, 5),
             intRule(kRetryFailedThresholdKey, 100),
             intRule(kRetryFailedIntervalKey, 600000),
             intRule(kNetworkRetryMaxKey, 3),
             floatRule(kNetworkRetryFactorKey, 1.5f),
             stringRule(kLogLevelKey, kDefaultLogLevel),
             stringRule(kLogFileSizeMaxKey, kDefaultLogFileSizeMax),
             stringRule(kLogFileCountMaxKey, kDefaultLogFileCountMax),
             boolRule(kSendOverCellularKey, true),
             stringRule(kModuleVersionKey, ""),
         })
        rules[rule.name] = rule;
}

void ConfigCheckUtility::validateProperty(const std::string& key, Json::Value& properties) const
{
    const auto found = rules.find(key);
    // Refused as a lookup of the rule table refuses a missing key, with the same text everywhere.
    if (found == rules.end())
        throw std::out_of_range("map::at:  key not found");
    const PropertyRule& rule = found->second;
    // Indexing a missing key adds it as null, which fails the type checks below and so takes the
    // default. A copy is kept because the member itself is overwritten.
    const Json::Value value = properties[key];
    switch (rule.type) {
    case PropertyType::Bool:
        // Nothing is converted: the number 1 or the text "true" also gives the default.
        properties[key] = value.isBool() ? value.asBool() : rule.defaultBool;
        break;
    case PropertyType::String:
        properties[key] = value.isString() && !value.asString().empty() ? value.asString() : rule.defaultString;
        break;
    case PropertyType::Int: {
        // jsoncpp's isInt also accepts a real without a fraction, so 2.0 passes, while 2.5, the
        // text "100" or a number beyond 32 bits gives the default.
        if (!value.isInt()) {
            properties[key] = rule.defaultInt;
            break;
        }
        int32_t number = value.asInt();
        if (number <= 0)
            number = rule.defaultInt;
        // Comes after the default is chosen, so the cap holds for that too. For a batch size, 900
        // becomes 500, and 0 or -5 becomes 100.
        if (rule.maxInt > 0)
            number = std::min(number, rule.maxInt);
        properties[key] = number;
        break;
    }
    case PropertyType::Float:
        // Has no range check, so zero and negative numbers stay. The value passes through float,
        // which rounds it: 0.1 is stored as about 0.100000001, whereas 1.5 stays exact.
        properties[key] = static_cast<double>(value.isNumeric() ? value.asFloat() : rule.defaultFloat);
        break;
    }
}

} // namespace Telemetry
