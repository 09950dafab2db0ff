// The client's configuration: defaults, the normalising rules, refused keys, set-up failures.
#include "TelemetryTestSupport.h"

#include "telemetry/ConfigCheckUtility.h"
#include "telemetry/TelemetryClient.h"
#include "telemetry/TelemetryConstants.h"
#include "telemetry/TelemetryUtils.h"

#include <gtest/gtest.h>
#include <json/writer.h>

#include <stdexcept>

using namespace Telemetry;

namespace {

// Checks how configured values are normalised, which keys are refused, and what set-up leaves
// behind when it succeeds, fails or is repeated. The first two tests call validateProperty
// directly, which rewrites the value inside the given object or throws. The others go through the
// client and read its properties, the database directory and the stream flag, which belong to the
// process and not to a test; their fixture therefore holds a TelemetryStateScope. What is still
// unset after a failure shows the order in which set-up takes things over.
struct RuleCase {
    std::string key;
    Json::Value given;
    Json::Value expected;
};

TEST(TelemetryConfiguration, RulesNormaliseEveryConfiguredValue)
{
    const ConfigCheckUtility rules;
    // A value above the maximum is cut to it (1000 becomes 500), but one that is zero, negative or
    // of the wrong type falls back to the default, not to a minimum: -3 becomes 100. Where a key
    // has no maximum, 1000 threads stay 1000.
    const std::vector<RuleCase> cases = {
        {kBatchedEventSizeKey, 1000, 500},
        {kBatchedEventSizeKey, 250, 250},
        {kBatchedEventSizeKey, 0, 100},
        {kBatchedEventSizeKey, -3, 100},
        {kBatchedEventSizeKey, "200", 100}, // text is not a number: the default, no maximum
        {kBatchedEventSizeKey, 3.5, 100},   // not integral
        {kVolumeBatchThresholdKey, 501, 500},
        {kNumThreadsKey, 1000, 1000},                                      // no maximum
        {kRetryFailedIntervalKey, 5000.0, 5000},                           // an integral double is an integer
        {kPeriodicIntervalKey, Json::Value(Json::Int64(1) << 40), 900000}, // beyond 32 bits
        {kEnabledKey, "false", true},                                      // a text, not a boolean: the default
        {kEnabledKey, false, false},
        {kKinesisKey, 1, false},
        {kEnvironmentKey, "", "test"},
        {kEnvironmentKey, 5, "test"},
        {kEnvironmentKey, "prod", "prod"},
        {kProcessorModeKey, "", "periodic_batched"},
        {kLogFileSizeMaxKey, 10, "26214400"}, // the log keys stay texts
        {kNetworkRetryFactorKey, 2, 2.0},
        {kNetworkRetryFactorKey, "fast", 1.5},
        {kModuleVersionKey, Json::Value(), ""},
    };
    for (const RuleCase& c : cases) {
        Json::Value properties(Json::objectValue);
        properties[c.key] = c.given;
        rules.validateProperty(c.key, properties);
        // JsonCpp compares the type before the value, so this also proves the type that is stored:
        // 5000.0 must have become an integer, and a retry factor of 2 a double.
        EXPECT_EQ(properties[c.key], c.expected) << c.key << " given " << c.given.toStyledString();
    }
}

TEST(TelemetryConfiguration, KeysWithoutRuleAreRefused)
{
    const ConfigCheckUtility rules;
    // Having a constant is not enough: the client id, the request type and the file retry maximum
    // are properties of the client, yet no rule lets them be configured. The last key shows that
    // the prefix is part of the name.
    for (const std::string& key :
         {std::string(kClientIdKey), std::string(kRequestTypeKey), std::string(kFileRetryMaxKey),
          std::string(kPropertyPrefix) + "unknown", std::string("enabled")}) {
        Json::Value properties(Json::objectValue);
        properties[key] = 1;
        EXPECT_THROW(rules.validateProperty(key, properties), std::out_of_range) << key;
    }
}

class TelemetryClientSetup : public ::testing::Test {
protected:
    // Declared before the directory, so the scope is in place when that is made and is destroyed
    // after it.
    tw::test::TelemetryStateScope state;
    std::string directory = tw::test::freshDirectory("support");

    // The least that a first set-up accepts. Tests add their own keys to the copy they get.
    Json::Value configWithDirectory() const
    {
        Json::Value config(Json::objectValue);
        config[kDatabaseDirectoryKey] = directory;
        return config;
    }
};

TEST_F(TelemetryClientSetup, ConstructionNeedsClientIdThenRequestType)
{
    try {
        // Both arguments are empty here, so the message shows that the client id is checked first.
        TelemetryClient client("", "");
        FAIL() << "an empty client id was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Client Id is empty");
    }
    try {
        TelemetryClient client("id", "");
        FAIL() << "an empty request type was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Empty requestType.");
    }
}

TEST_F(TelemetryClientSetup, ADirectoryAloneGivesEveryDefault)
{
    TelemetryClient::init("machine-id", "TWL", configWithDirectory());
    const Json::Value properties = TelemetryClient::getInstance()->getProperties();
    EXPECT_EQ(properties[kClientIdKey], "machine-id");
    EXPECT_EQ(properties[kRequestTypeKey], "TWL");
    EXPECT_EQ(properties[kProcessorModeKey], "periodic_batched");
    EXPECT_EQ(properties[kKinesisKey], false);
    EXPECT_EQ(properties[kEnabledKey], true);
    EXPECT_EQ(properties[kEnvironmentKey], "test");
    EXPECT_EQ(properties[kNumThreadsKey], 4);
    EXPECT_EQ(properties[kPeriodicIntervalKey], 900000);
    EXPECT_EQ(properties[kBatchedEventSizeKey], 100);
    EXPECT_EQ(properties[kAsCapableQueueSizeKey], 500);
    EXPECT_EQ(properties[kEventRetryMaxKey], 5);
    EXPECT_EQ(properties[kRetryFailedThresholdKey], 100);
    EXPECT_EQ(properties[kRetryFailedIntervalKey], 600000);
    EXPECT_EQ(properties[kNetworkRetryFactorKey], 1.5);
    // The file and log limits are kept as texts, unlike the counts and intervals above, so the
    // expected value is a text too.
    EXPECT_EQ(properties[kFileRetryMaxKey], "5");
    EXPECT_EQ(properties[kLogFileCountMaxKey], "10");
    EXPECT_EQ(properties[kSendOverCellularKey], true);
    // The module version has no default: it is absent, although its rule turns a null that was
    // configured into an empty text.
    EXPECT_FALSE(properties.isMember(kModuleVersionKey));
    EXPECT_EQ(getDatabaseDirectoryPath(), directory);
    EXPECT_FALSE(isUsingKinesis());
}

TEST_F(TelemetryClientSetup, AnUnknownKeyStopsSetupBeforeDirectoryAndStreamFlag)
{
    Json::Value config = configWithDirectory();
    config[kKinesisKey] = true;
    // Members are applied in key order: this one comes last.
    config[std::string(kPropertyPrefix) + "zzz.unknown"] = 1;
    // The directory and the stream flag in this configuration are both valid. That they stay unset
    // shows that they take effect after all members have passed their rules, so a refused key
    // leaves neither half applied.
    EXPECT_THROW(TelemetryClient::init("id", "TWL", config), std::out_of_range);
    EXPECT_EQ(getDatabaseDirectoryPath(), "");
    EXPECT_FALSE(isUsingKinesis());
}

TEST_F(TelemetryClientSetup, AMissingDirectoryFailsBeforeTheStreamFlag)
{
    Json::Value config(Json::objectValue);
    // The flag is asked for, so finding it off at the end proves that the directory is checked
    // before the flag is set.
    config[kKinesisKey] = true;
    try {
        TelemetryClient::init("id", "TWL", config);
        FAIL() << "set-up without a directory succeeded";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Database directory field is required"), std::string::npos);
    }
    EXPECT_FALSE(isUsingKinesis());
}

TEST_F(TelemetryClientSetup, ASecondInitKeepsTheIdentityAndAppliesTheNewConfiguration)
{
    Json::Value first = configWithDirectory();
    first[kEnvironmentKey] = "stage";
    TelemetryClient::init("first-id", "TWL", first);
    // This configuration names no directory, which a first init would refuse; here it passes, as
    // properties given earlier stay in force.
    Json::Value second(Json::objectValue);
    second[kBatchedEventSizeKey] = 20;
    second[kKinesisKey] = true;
    TelemetryClient::init("second-id", "OTHER", second);

    EXPECT_TRUE(tw::test::logged("Telemetry client has already been initialized"));
    const Json::Value properties = TelemetryClient::getInstance()->getProperties();
    // The identity arguments of the second call are dropped with a log line, while its
    // configuration is applied.
    EXPECT_EQ(properties[kClientIdKey], "first-id");
    EXPECT_EQ(properties[kRequestTypeKey], "TWL");
    EXPECT_EQ(properties[kEnvironmentKey], "stage"); // not configured again: kept
    EXPECT_EQ(properties[kBatchedEventSizeKey], 20);
    EXPECT_TRUE(isUsingKinesis());
}

} // namespace
