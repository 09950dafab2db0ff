// The program's telemetry over the real client library: what the store keeps under each consent,
// the posts that reach the loopback server at quit, the bounded wait for the store to empty, the
// store folder's modes, and a library that cannot be set up.
#include "ProgramTelemetryFixture.h"
#include "TelemetryRunFixture.h"

#include "telemetry/ApplicationUpdateData.h"
#include "telemetrymanager/Manager.h"
#include "telemetry/TelemetryStatusData.h"

#include <models/CurrentItemsAggregator.h>
#include <models/DeviceConnectedData.h>

#include "platform/Paths.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace Telemetry;
using tw::test::logged;

namespace {

using tw::test::modeOf;

class ProgramTelemetry : public ::testing::Test {
protected:
    std::string folder() const { return getDbDirectoryPath(); }
    std::string store() const { return folder() + "/Telemetry/TWL.db"; }
    /** Stream rows waiting to be posted, as another connection sees them. */
    std::vector<Json::Value> storedItems() const
    {
        std::vector<Json::Value> items;
        TelemetryClientDatabase database;
        if (!database.Open(store()))
            return items;
        for (const Event& row : database.fetch(kStatusNotProcessed, 1000, true))
            items.push_back(parseJsonText(row.payload));
        return items;
    }
    static std::vector<ActionData::Ptr> oneOfEachProducer()
    {
        std::vector<ActionData::Ptr> records;
        records.push_back(std::make_unique<BaseRAIDVolumeData>(ActionType::raid_volume_create, 1, 5, 4));
        records.push_back(std::make_unique<ExtendedRAIDVolumeData>(ActionType::raid_alert, 2, 5, 4, 1));
        records.push_back(std::make_unique<DeviceConnectedData>(3, "QL0000000001", 2, 0));
        records.push_back(std::make_unique<ApplicationUpdateData>(ActionType::application_install, 4, "2.10.0.67"));
        return records;
    }

    tw::test::ManualClockScope clock;
    tw::test::TelemetryServer https;
    tw::test::ProgramSettingsScope settings;
    tw::test::StoreFolderScope storeFolder;
    tw::test::TelemetryStateScope state; // the library ends before the store, the server and the clock
};

TEST_F(ProgramTelemetry, WithoutConsentOnlyTheConsentRecordIsStored)
{
    ProxyModels::CurrentItemsAggregator aggregator;
    Manager manager(&aggregator);
    auto item = std::make_shared<Models::AdapterItem>();
    item->setSerial("QL0000000001");
    item->setSubDevice(EnumTypes::SubDeviceType::SubDevice_Kelvor_Pentvane);
    item->setAdapterLinkType(EnumTypes::AdapterLinkType::AdapterLink_TB);
    aggregator.setCurrentAdapterItemPtr(item);

    EXPECT_FALSE(manager.addAction(oneOfEachProducer()));
    for (const ActionData::Ptr& record : oneOfEachProducer())
        EXPECT_FALSE(manager.addAction(record));
    EXPECT_TRUE(storedItems().empty());

    // Answered with the box ticked, then switched off on the settings page.
    manager.setTelemetryWizardAccepted(true);
    manager.setTelemetryEnabled(true);
    manager.setTelemetryEnabled(false);
    EXPECT_FALSE(manager.addAction(oneOfEachProducer()));
    const auto items = storedItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]["action"].asString(), "telemetry_enabled");
    EXPECT_TRUE(items[0]["telemetry_enabled"].asBool());
    EXPECT_FALSE(items[1]["telemetry_enabled"].asBool());
    EXPECT_TRUE(https.server().requests().empty()) << "nothing is posted before the periodic run or quit";
}

TEST_F(ProgramTelemetry, WithConsentTheRecordsReachTheServiceAtQuit)
{
    ProxyModels::CurrentItemsAggregator aggregator;
    Manager manager(&aggregator);
    auto item = std::make_shared<Models::AdapterItem>();
    item->setSerial("QL0000000001");
    item->setSubDevice(EnumTypes::SubDeviceType::SubDevice_Kelvor_Dodvane);
    item->setAdapterLinkType(EnumTypes::AdapterLinkType::AdapterLink_USB);
    aggregator.setCurrentAdapterItemPtr(item);
    manager.setTelemetryEnabled(true);
    manager.setTelemetryWizardAccepted(true);

    ActionData::Ptr created = std::make_unique<BaseRAIDVolumeData>(ActionType::raid_volume_create, 1234, 5, 4);
    EXPECT_TRUE(manager.addAction(created));
    EXPECT_EQ(storedItems().size(), 1u);
    manager.waitForSendPayloads();

    const auto requests = https.server().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "PUT");
    EXPECT_EQ(requests[0].target, "/rest/v1/twl/records");
    const Json::Value body = parseJsonText(requests[0].body);
    ASSERT_EQ(body["payload"].size(), 1u);
    const Json::Value posted = body["payload"][0];
    EXPECT_EQ(posted["action"].asString(), "raid_volume_create");
    EXPECT_EQ(posted["activity_ts"].asInt64(), 1234);
    EXPECT_EQ(posted["twl_current_version"].asString(), "2.10.0.67");
    EXPECT_EQ(posted["app_version"].asString(), "2.10.0.67");
    EXPECT_EQ(posted["product_type"].asString(), "Dodvane");
    EXPECT_EQ(posted["raid_mode"].asString(), "Raid5");
    EXPECT_EQ(posted["client_id"].asString(), GetClientUuid());
    EXPECT_EQ(posted["host_uuid"].asString(), GetClientUuid());
    EXPECT_TRUE(posted["request_ts"].isIntegral());
    EXPECT_TRUE(storedItems().empty());
    EXPECT_TRUE(clock.sleepsMs().empty()) << "an empty store ends the wait at its first check";
}

TEST_F(ProgramTelemetry, QuitWaitsAboutTenSecondsAtMostForRowsThatStay)
{
    Manager manager(nullptr);
    manager.setTelemetryWizardAccepted(true);
    manager.setTelemetryEnabled(true);
    ASSERT_EQ(storedItems().size(), 1u);
    https.useShortTimeouts();
    https.server().setSilent(true);

    clock.clock().clearSleeps();
    manager.waitForSendPayloads();
    const std::vector<double> sleeps = clock.sleepsMs();
    EXPECT_EQ(storedItems().size(), 1u);
    ASSERT_FALSE(sleeps.empty());
    for (double sleep : sleeps)
        EXPECT_EQ(sleep, 500.0);
    const double waited = std::chrono::duration<double>(clock.clock().totalSlept()).count();
    EXPECT_GE(waited, 9.5);
    EXPECT_LE(waited, 10.5);
}

TEST_F(ProgramTelemetry, AStoreThatIsGoneIsNotMadeAgainAtQuit)
{
    Manager manager(nullptr);
    ASSERT_EQ(::unlink(store().c_str()), 0);
    manager.waitForSendPayloads();
    EXPECT_TRUE(clock.sleepsMs().empty());
    struct stat info {};
    EXPECT_NE(::lstat(store().c_str(), &info), 0) << "the wait opens the store read-only";
}

TEST_F(ProgramTelemetry, AStoreFolderMadeNowIsTheUsersAloneOneThatWasThereIsLeftAlone)
{
    {
        Manager first(nullptr);
        EXPECT_EQ(modeOf(folder()), 0700u);
        EXPECT_EQ(modeOf(folder() + "/Telemetry"), 0700u);
        EXPECT_EQ(modeOf(store()), 0600u);
    }
    TelemetryClient::release();
    ASSERT_EQ(::chmod(folder().c_str(), 0750), 0);
    Manager second(nullptr);
    EXPECT_EQ(modeOf(folder()), 0750u);
}

TEST_F(ProgramTelemetry, ALibraryThatCannotBeSetUpLeavesTelemetryInert)
{
    auto& registry = platform::sim::World::instance().registry();
    registry.removeProperty(registry.root(), "IOPlatformUUID");
    Manager manager(nullptr); // does not throw
    EXPECT_TRUE(logged("Client Id is empty"));
    manager.setTelemetryWizardAccepted(true);
    manager.setTelemetryEnabled(true);
    manager.waitForSendPayloads();
    EXPECT_TRUE(clock.sleepsMs().empty());
    EXPECT_TRUE(https.server().requests().empty());
}

} // namespace
