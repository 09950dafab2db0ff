#pragma once
// A client run against the loopback server: a manual clock (periodic work waits until the test
// moves it), a database directory of its own, and the library put back afterwards.

#include "ManualClockScope.h"
#include "TelemetryTestSupport.h"

#include "telemetry/TelemetryClient.h"
#include "telemetry/TelemetryConstants.h"
#include "telemetry/TelemetryUtils.h"
#include "telemetry/db/TelemetryClientDatabase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace tw::test {

class TelemetryRunFixture : public ::testing::Test {
protected:
    Json::Value config(const std::string& mode = Telemetry::kModePeriodicBatched, bool stream = true) const
    {
        using namespace Telemetry;
        Json::Value value(Json::objectValue);
        value[kDatabaseDirectoryKey] = directory;
        value[kEnvironmentKey] = "stage";
        value[kProcessorModeKey] = mode;
        value[kKinesisKey] = stream;
        value[kPeriodicIntervalKey] = 60000;
        value[kRetryFailedIntervalKey] = 5000;
        value[kNumThreadsKey] = 2;
        return value;
    }
    void init(const Json::Value& value) { Telemetry::TelemetryClient::init("client-1", "TWL", value); }
    Telemetry::TelemetryClient& client() { return *Telemetry::TelemetryClient::getInstance(); }

    /** Stores a payload as a run before this one would have left it. */
    void storeLeftOver(const std::string& payload, bool stream, const std::string& headers = std::string())
    {
        Telemetry::setDatabaseDirectoryPath(directory);
        Telemetry::setUsingKinesis(stream);
        Telemetry::TelemetryClientDatabase store;
        ASSERT_TRUE(store.Open(Telemetry::getDatabaseFilePath("TWL")));
        store.insert("TWL", payload, headers);
    }
    /** Rows of the status in the table, as another connection sees them. */
    size_t storedRows(const std::string& status, bool stream = true) const
    {
        Telemetry::TelemetryClientDatabase store;
        if (!store.Open(directory + "/Telemetry/TWL.db"))
            return 0;
        return store.fetch(status, 100000, stream).size();
    }
    static std::string items(int count, int first = 0)
    {
        Json::Value list(Json::arrayValue);
        for (int i = first; i < first + count; ++i) {
            Json::Value item(Json::objectValue);
            item["n"] = i;
            list.append(item);
        }
        return Telemetry::jsonToString(list);
    }
    Json::Value body(size_t request) const
    {
        return Telemetry::parseJsonText(https.server().requests().at(request).body);
    }
    /** Moves the process clock on; periodic work whose interval has passed then runs. */
    void advance(std::chrono::milliseconds time) { clock.clock().advance(time); }

    ManualClockScope clock;
    mutable TelemetryServer https;
    std::string directory = freshDirectory("Pellum");
    TelemetryStateScope state; // last: the processors end before the server and the clock
};

} // namespace tw::test
