// The HID family's command executor: the status code of each command over a simulated enclosure
// selected in a model's bridge wrapper, the gates, and a RAID change that the enclosure's button
// completes.

#include "HidFamilyBridgeFixture.h"
#include "HidFamilyFixture.h"
#include "devices/hid/Diradov2/BridgeWrapper.h"

#include <algorithm>
#include <vector>

using namespace Kelvor;
using tw::test::eventually;

namespace {

const char* kAdapterConfig = "<AdapterConfig><AlarmOn>0</AlarmOn><Alias>Studio</Alias><AutoRebuild>1</AutoRebuild>"
                             "<DiskCheckSpeed>1</DiskCheckSpeed><InitSpeed>1</InitSpeed><MigrateSpeed>1</MigrateSpeed>"
                             "<RebuildSpeed>1</RebuildSpeed><SMARTPoll>0</SMARTPoll><SyncSpeed>1</SyncSpeed>"
                             "</AdapterConfig>";

std::string modify(int id, int raid)
{
    return "<ModifyPackageVD><ID>" + std::to_string(id) + "</ID><RAID>" + std::to_string(raid) +
           "</RAID></ModifyPackageVD>";
}

std::string oem(int id, int type, int value)
{
    return "<OEMCommand><OEMID>" + std::to_string(id) + "</OEMID><OEMType>" + std::to_string(type) +
           "</OEMType><OEMValue>" + std::to_string(value) + "</OEMValue></OEMCommand>";
}

// The requests the enclosure logged but the adapter's event poll ("device events", get, 3), which
// the adapter's own job sends whenever the manual clock, moved on by any thread's sleep, passes its
// time: under load that may be while a later command runs.
std::vector<tw::test::Bytes> requestsButEventPolls(const platform::sim::HidEnclosure& enclosure)
{
    const tw::test::Bytes eventPoll{1, 8, 2, 3};
    std::vector<tw::test::Bytes> requests = enclosure.requests();
    requests.erase(std::remove(requests.begin(), requests.end(), eventPoll), requests.end());
    return requests;
}

std::string rgbGroup(int id)
{
    return "<Group><ID>" + std::to_string(id) +
           "</ID><SequenceType>1</SequenceType><GlobalBrightness>9</GlobalBrightness><ColorQuantity>1</ColorQuantity>"
           "<HighDelayValue>2</HighDelayValue><LowDelayValue>3</LowDelayValue><RampUpValue>4</RampUpValue>"
           "<RampDownValue>5</RampDownValue><ColorTable><RGBI><ID>1</ID><R>10</R><G>20</G><B>30</B>"
           "<Intensity>40</Intensity></RGBI></ColorTable></Group>";
}

using HidCommandsTest = tw::test::HidFamilyBridgeTest;

} // namespace

TEST_F(HidCommandsTest, AnswersEachCommandWithItsStatusCode)
{
    auto& wrapper = selected("KLVHID-A");
    std::string sevenGroups = "<LEDAllGroupsRGBConfiguration><Groups>";
    for (int id = 1; id <= 7; ++id)
        sevenGroups += rgbGroup(id);
    sevenGroups += "</Groups></LEDAllGroupsRGBConfiguration>";

    struct Row {
        const char* what;
        std::string request;
        int status;
        bool touchesDevice;
    };
    const std::vector<Row> rows = {
        {"rescan", "<Rescan/>", 0, false},
        {"a command the family does not have", "<CreatePackageVD/>", 6, false},
        {"a declaration before the command", "<?xml version=\"1.0\"?><Rescan/>", 6, false},
        {"no XML", "Rescan<", 6, false},
        {"another array", modify(2, 1), 7, false},
        {"fields missing", "<ModifyPackageVD><ID>1</ID></ModifyPackageVD>", 7, false},
        {"RAID 5", modify(1, 5), 6, false},
        {"OEM value other than low power", oem(0, 8, 1), 7, false},
        {"OEM id other than 0", oem(1, 8, 0), 7, false},
        {"cancel with nothing waiting", "<CancelRAIDRequest/>", 0, false},
        {"LED integration the models do not have",
         "<LEDIntegration><Included>1</Included><Intensity>40</Intensity>"
         "</LEDIntegration>",
         6, false},
        {"all groups, not as many as the device's", sevenGroups, 7, true},
        {"alias", kAdapterConfig, 0, true},
    };
    for (const Row& row : rows) {
        enclosure->clearLog();
        EXPECT_EQ(wrapper.sendCommand(row.request.c_str()), row.status) << row.what;
        if (!row.touchesDevice) {
            EXPECT_TRUE(requestsButEventPolls(*enclosure).empty()) << row.what;
        }
    }
    EXPECT_EQ(enclosure->firmware([](auto& firmware) { return firmware.alias(); }), "Studio");
    EXPECT_NE(arrayInfo(wrapper, "Adapter").find("<Alias>Studio</Alias>"), std::string::npos);
}

TEST_F(HidCommandsTest, LowPowerNeedsTheSuspendFeature)
{
    platform::sim::HidEnclosureConfig offline;
    offline.raidState = 3;
    auto& refusing = selected("KLVHID-O", offline);
    EXPECT_EQ(refusing.sendCommand(oem(0, 8, 0).c_str()), 19);

    auto healthy = plugSerial("KLVHID-H");
    auto& wrapper = start();
    ASSERT_TRUE(wrapper.selectAdapter("KLVHID-H"));
    EXPECT_EQ(wrapper.sendCommand(oem(0, 8, 0).c_str()), 0);
    EXPECT_EQ(healthy->firmware([](auto& firmware) { return firmware.powerMode(); }), 1);
    EXPECT_EQ(condition(wrapper, "<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue></GetOEMStatus>"),
              "<GetOEMStatus><OEMType>8</OEMType><OEMID>1</OEMID><OEMValue>0</OEMValue></GetOEMStatus>");
}

TEST_F(HidCommandsTest, ARAIDChangeCompletesThroughTheEnclosuresButton)
{
    platform::sim::HidEnclosureConfig cedar;
    cedar.hardwareType = 22; // the controller whose RAID-change steps have events
    auto& wrapper = selected("KLVHID-A", cedar);
    EXPECT_EQ(wrapper.sendCommand(modify(1, 0).c_str()), 0);
    EXPECT_EQ(enclosure->firmware([](auto& firmware) { return firmware.acknowledgeState(); }), 1);
    const auto adapter = wrapper.findAdapterPtr("KLVHID-A");
    // The adapter's event job reads the enclosure's news as time passes.
    const auto passes = [&](const std::function<bool()>& done) { return letEventJobRunUntil(done); };
    ASSERT_TRUE(passes([&] { return adapter->getAcknowledgeState() == 1; })) << "the enclosure asks";
    // The request is an event, as the wizard that asks for the press learns of it.
    std::string seen;
    EXPECT_TRUE(passes([&] {
        seen += events(wrapper);
        return seen.find("<Event>") != std::string::npos;
    }));
    EXPECT_NE(seen.find("<CodeDescription>ACKNOWLEDGE_REQUEST</CodeDescription>"), std::string::npos) << seen;
    ASSERT_TRUE(enclosure->firmware([](auto& firmware) { return firmware.pressRaidButton(); }));
    EXPECT_EQ(enclosure->firmware([](auto& firmware) { return firmware.raidMode(); }), 0);
    EXPECT_TRUE(passes([&] { return arrayInfo(wrapper, "PackageVD").find("<RAID>0</RAID>") != std::string::npos; }))
        << arrayInfo(wrapper, "PackageVD");
    EXPECT_EQ(adapter->getAcknowledgeState(), 0);
    EXPECT_EQ(wrapper.sendCommand("<CancelRAIDRequest/>"), 0) << "nothing waits any more";
}

// The aggregator takes an enclosure's first capture when the adapter first reports news: what
// changed before that (here the alias, set by a command) is the baseline, not an event.
TEST_F(HidCommandsTest, TheFirstCaptureIsTakenWithTheEnclosuresFirstNews)
{
    auto& wrapper = selected("KLVHID-A");
    ASSERT_EQ(wrapper.sendCommand(kAdapterConfig), 0);
    enclosure->firmware([](auto& firmware) { firmware.setSlotState(1, 1); });
    std::string seen;
    ASSERT_TRUE(letEventJobRunUntil([&] {
        seen += events(wrapper);
        return seen.find("<Event>") != std::string::npos;
    }));
    EXPECT_NE(seen.find("<Class>2</Class>"), std::string::npos) << "the disk that left: " << seen;
    EXPECT_EQ(seen.find("INTERNAL_FORCE_UPDATE_ADAPTER"), std::string::npos) << "no alias change: " << seen;
}

// The gate over an adapter of the test's own, whose host can be put to sleep.
class HidCommandGateTest : public tw::test::HidFamilyTest {};

TEST_F(HidCommandGateTest, GatedCommandsAnswer13WhileTheHostSleeps)
{
    openPrepared();
    const AbstractHIDLegendCommandExecutor executor(std::make_unique<Diradov2::Constants>());
    EXPECT_EQ(executor.startCommand(publicAdapter, kAdapterConfig), 0);
    inner->simulateSleep();
    EXPECT_EQ(executor.startCommand(publicAdapter, kAdapterConfig), 13);
    EXPECT_EQ(executor.startCommand(publicAdapter, "<CancelRAIDRequest/>"), 13);
    // A request that does not parse answers 7 before the gate.
    EXPECT_EQ(executor.startCommand(publicAdapter, "<AdapterConfig/>"), 7);
    EXPECT_EQ(executor.startCommand(publicAdapter, "<Rescan/>"), 0);
    EXPECT_EQ(executor.startCommand(nullptr, kAdapterConfig), 13);
    EXPECT_EQ(executor.startCommand(publicAdapter, nullptr), 6);
}

// The program changes the RAID mode of an enclosure with the command alone: the command sends the
// mode and the enclosure's button and acknowledge reports finish the change. The staged set-up the
// event worker can carry out is a second way of sending the mode that nothing in the program asks
// for; were a change to start it too, the mode would go out twice. No one else is at the demo
// machine's enclosures: the test's press is the only one, however many seconds the waits let pass.
TEST_F(HidCommandsTest, OverTheDemoMachineARAIDChangeNeedsNoStagedSetUp)
{
    std::string error;
    ASSERT_TRUE(machine.world().loadScenarioFile(TW_UNATTENDED_DEMO_MACHINE, &error)) << error;
    const auto plugged = platform::sim::HidEnclosure::plugged();
    ASSERT_EQ(plugged.size(), 1u);
    enclosure = plugged.front();
    const std::string serial = enclosure->config().hidSerial;
    auto& wrapper = start();
    ASSERT_TRUE(wrapper.selectAdapter(serial.c_str()));
    const auto adapter = wrapper.findAdapterPtr(serial);
    ASSERT_TRUE(adapter);
    ASSERT_EQ(adapter->getBaseRAID(), RAID1);

    // Every mode packet the enclosure receives from the command on, whatever thread sends it.
    const tw::test::Bytes modePacket{1, 3, 1, 0};
    long modePackets = 0;
    const auto collect = [&] {
        const auto requests = enclosure->requests();
        modePackets += std::count(requests.begin(), requests.end(), modePacket);
    };
    // A second of manual time at a time, the adapter's event job reading the enclosure's news.
    const auto passUntil = [&](const std::function<bool()>& done) { return letEventJobRunUntil(done, collect); };

    enclosure->clearLog();
    ASSERT_EQ(wrapper.sendCommand(modify(1, 0).c_str()), 0);
    ASSERT_TRUE(passUntil([&] { return adapter->getAcknowledgeState() == 1; })) << "the enclosure asks for the button";
    ASSERT_TRUE(enclosure->firmware([](auto& firmware) { return firmware.pressRaidButton(); }));
    ASSERT_TRUE(passUntil([&] { return adapter->getAcknowledgeState() == 0 && adapter->getBaseRAID() == RAID0; }));
    EXPECT_TRUE(passUntil([&] {
        return enclosure->firmware([](auto& firmware) { return firmware.eventBehavior(); }) == 0;
    })) << "events are polled again";
    collect();

    EXPECT_EQ(modePackets, 1) << "the mode goes out once, with the command";
    EXPECT_EQ(adapter->getRAIDSetupStatus(), RaidSetupStatus::Idle);
    EXPECT_EQ(enclosure->firmware([](auto& firmware) { return firmware.raidMode(); }), 0);
    EXPECT_NE(arrayInfo(wrapper, "PackageVD").find("<RAID>0</RAID>"), std::string::npos);
}
