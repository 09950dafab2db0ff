// The two-bay adapter facade over a simulated enclosure: cached and fresh values, derived values
// and the changes it carries out.

#include "TwoBayFixture.h"

using namespace Kelvor;
using tw::test::Bytes;
using tw::test::TestTwoBayDevice;

namespace {

// Adds nothing to the shared fixture but a suite name of its own.
class TwoBayAdapterTest : public tw::test::TwoBayTest {};

// Builds a disk record for the cache. The model has a non-empty default because a record without
// one counts as not yet complete.
HDDInfo record(uint64_t blocks, uint64_t rebuilt, const std::string& model = "Model")
{
    HDDInfo info;
    info.totalLBACount = blocks;
    info.rebuildLBACount = rebuilt;
    info.firmwareRevision = "FW";
    info.serialNumber = "SN";
    info.modelName = model;
    return info;
}

TEST_F(TwoBayAdapterTest, CachedAndFreshValues)
{
    platform::sim::TwoBayEnclosureConfig config;
    // In order: hardware type 0B, a byte 01 without a check of its own here, major 02, minor 1F,
    // revision 00.
    config.mcuVersion = {0x0B, 0x01, 0x02, 0x1F, 0x00};
    config.flags = 0x3F;
    config.identify = 1;
    config.psuCount = 2;
    config.alias = "Desk";
    auto enclosure = plug(config);
    auto adapter = facade(enclosure);

    EXPECT_EQ(adapter->getMCUVersionString(true), "0B.01.02.1F.00");
    // The first byte becomes the lowest, so the number reads in the opposite order to the text: 0B
    // is at the right end.
    EXPECT_EQ(adapter->getMCUVersion(true), 0x001F02010Bull);
    EXPECT_EQ(adapter->getMCUHardwareType(true), 0x0B);
    EXPECT_EQ(adapter->getMCUMajorVersion(false), 0x02);
    EXPECT_EQ(adapter->getMCUMinorVersion(true), 0x1F);
    EXPECT_EQ(adapter->getMCURevisionVersion(true), 0x00);
    // One byte per capability, from the low end: 02 disks, 01 and 01 for fan and temperature
    // sensor, 02 power supplies, 00, 01 for identify, and the flags 3F on top.
    EXPECT_EQ(adapter->getMCUCapabilities(true), 0x3F010002010102ull);
    EXPECT_EQ(adapter->getMCUCapabilityMaxHDDCount(true), 2);
    EXPECT_EQ(adapter->getMCUCapabilityMaxFanCount(false), 1);
    EXPECT_EQ(adapter->getMCUCapabilityMaxTempSensorCount(true), 1);
    EXPECT_EQ(adapter->getMCUCapabilityPSUCount(true), 2);
    EXPECT_FALSE(adapter->getMCUCapabilityBuzzer(true));
    EXPECT_TRUE(adapter->getMCUCapabilityIdentify(true));
    EXPECT_TRUE(adapter->getMCUCapabilityIntrusion(true));
    EXPECT_TRUE(adapter->getMCUCapabilityPowerPassthrough(false));
    EXPECT_EQ(adapter->getHIDSerialNumber(), L"TB0000000001");
    EXPECT_TRUE(adapter->isHIDOpen());

    // A fresh read is returned, not stored.
    enclosure->setArrayState(2);
    // The argument chooses the source: false asks the device, true reads the cache. The fresh read
    // comes first, so the 0 that follows shows that the 2 was not stored.
    EXPECT_EQ(adapter->getPackageVDState(false), 2);
    EXPECT_EQ(adapter->getPackageVDState(true), 0);

    // Fresh RAID answers other than a layout become 15; the cached one stays as stored.
    enclosure->setInitialising(std::chrono::seconds(5));
    EXPECT_EQ(adapter->getBaseRAID(false), Undefined);
    EXPECT_EQ(adapter->getBaseRAID(true), RAID1);
    // Six seconds pass the five of the initialising, so the device reports its layout again.
    clock.clock().advance(std::chrono::seconds(6));
    EXPECT_EQ(adapter->getBaseRAID(false), RAID1);

    // Bays without a record give zeros and empty texts.
    EXPECT_EQ(adapter->getHDDCapacity(7, true), 0u);
    EXPECT_EQ(adapter->getHDDModelName(7), "");
    EXPECT_EQ(adapter->getHDDRebuildLBA(7), 0u);
    EXPECT_EQ(adapter->calcHDDRebuildPercentage(7), 0);
    EXPECT_EQ(adapter->getHDDCapacity(0, true), 976562500u);
    // The cached layout is RAID1, so two disks of 976562500 blocks offer the space of one, and the
    // other's is counted as backup. As RAID0 they offer 1953125000, with nothing unused.
    EXPECT_EQ(adapter->calcPackageVDAvailableSize(true), 976562500u);
    EXPECT_EQ(adapter->calcPackageVDAvailableSize(RAID0, true), 2 * 976562500ull);
    EXPECT_EQ(adapter->calcPackageVDBackupSize(true), 976562500u);
    EXPECT_EQ(adapter->calcPackageVDUnusedSize(RAID0, true), 0u);
    EXPECT_EQ(adapter->calcExpectedPackageVDDiskCount(), 2);
}

TEST_F(TwoBayAdapterTest, RebuildPercentages)
{
    auto enclosure = plug();
    TestTwoBayDevice* device = nullptr;
    auto adapter = facade(enclosure, &device);
    // Writes the cache directly, so a case can hold states the simulated enclosure would not
    // easily produce. The other fields, the RAID mode among them, stay as they are.
    auto set = [&](uint8_t array, HDDInfoMap info) {
        device->writeCache([&](TwoBayCache& c) {
            c.packageVDState = array;
            c.hddInfo = info;
        });
    };
    // `complete` tells whether the figure can be relied on: 0 with true means that no rebuild
    // runs, 0 with false that a disk's data is still lacking.
    struct Case {
        const char* what;
        uint8_t array;
        HDDInfoMap info;
        uint8_t percentage;
        bool complete;
    };
    // For 300 and 450 of 1000 blocks the mean is 37.5, cut to 37. A single disk without model,
    // progress or record makes the whole result 0 and incomplete.
    const Case cases[] = {
        {"not rebuilding", 0, {{0, record(1000, 300)}, {1, record(1000, 450)}}, 0, true},
        {"30 and 45 percent", 1, {{0, record(1000, 300)}, {1, record(1000, 450)}}, 37, true},
        {"a disk without its model yet", 1, {{0, record(1000, 300)}, {1, record(1000, 450, "")}}, 0, false},
        {"a disk without progress", 1, {{0, record(1000, 300)}, {1, record(1000, 0)}}, 0, false},
        {"a record missing", 1, {{0, record(1000, 300)}}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set(c.array, c.info);
        // Starts as the opposite of the expected value, so the check fails if the call leaves it
        // unwritten.
        bool complete = !c.complete;
        EXPECT_EQ(adapter->calcPackageVDRebuildPercentage(&complete), c.percentage);
        EXPECT_EQ(complete, c.complete);
        // The flag is optional: a null pointer gives the same percentage.
        EXPECT_EQ(adapter->calcPackageVDRebuildPercentage(nullptr), c.percentage);
    }
    // The per-disk percentage keeps its low byte: 300 % reads 44.
    set(1, {{0, record(100, 300)}});
    EXPECT_EQ(adapter->calcHDDRebuildPercentage(0), 44);
    // Without a RAID mode even the records that gave 37 before yield 0 and incomplete.
    device->writeCache([](TwoBayCache& c) { c.raidMode = BaseRAID_None; });
    set(1, {{0, record(1000, 300)}, {1, record(1000, 450)}});
    bool complete = true;
    EXPECT_EQ(adapter->calcPackageVDRebuildPercentage(&complete), 0);
    EXPECT_FALSE(complete);
}

TEST_F(TwoBayAdapterTest, AcknowledgementWindowAndDriveQuantities)
{
    auto enclosure = plug();
    TestTwoBayDevice* device = nullptr;
    auto adapter = facade(enclosure, &device);
    const auto now = clock.clock().steadyNow();
    // Puts both time stamps into the cache, the request at the given distance from the RAID
    // change. The manual clock stands still, so the distances are exact.
    auto window = [&](std::chrono::milliseconds requestAfterChange) {
        device->writeCache([&](TwoBayCache& c) {
            c.raidChangeRequestedAt = now;
            c.acknowledgeRequestedAt = now + requestAfterChange;
        });
        return adapter->getAcknowledgeRequestInstantiated();
    };
    // The window has no lower limit: a request 5 s before the change still counts. The upper limit
    // of 2 s is exclusive, so 1999 ms is inside and 2000 ms outside.
    EXPECT_TRUE(window(std::chrono::milliseconds(-5000)));
    EXPECT_TRUE(window(std::chrono::milliseconds(0)));
    EXPECT_TRUE(window(std::chrono::milliseconds(1999)));
    EXPECT_FALSE(window(std::chrono::milliseconds(2000)));

    EXPECT_EQ(adapter->calcDriveQuantity(0), 1u);
    EXPECT_EQ(adapter->calcDriveQuantity(1), 1u);
    EXPECT_EQ(adapter->calcDriveQuantity(3), 2u);
    EXPECT_EQ(adapter->calcDriveQuantity(15), 0u);
    ASSERT_TRUE(adapter->setRAID(JBOD));
    // Two modes in one number, 1 in the low byte and 3 in the high byte. The quantities below are
    // those of calcDriveQuantity for each, low byte first: 1 and 2.
    EXPECT_EQ(adapter->getAcknowledgeRAID(), 0x0301);
    EXPECT_EQ(adapter->getAcknowledgeDriveQuantity(), std::make_pair(uint64_t{1}, uint64_t{2}));
}

TEST_F(TwoBayAdapterTest, ChangesNeedAValidMinimumConfiguration)
{
    auto enclosure = plug();
    TestTwoBayDevice* device = nullptr;
    auto adapter = facade(enclosure, &device);

    // Base modes other than a layout are sent as 15.
    EXPECT_TRUE(adapter->setRAID(static_cast<BaseRAIDMode>(2)));
    EXPECT_EQ(enclosure->sentRequests(true).back(), (Bytes{0x01, 0x0F}));
    EXPECT_TRUE(adapter->setAlias("Office"));
    // Read from the cache with no refresh in between, so a successful change also updates the
    // stored value.
    EXPECT_EQ(adapter->getAlias(true), "Office");
    EXPECT_TRUE(adapter->test(RAIDRequest));
    // A feature number outside the known ones is refused.
    EXPECT_FALSE(adapter->test(static_cast<Features>(5)));

    // An interface type of 15 makes the minimum configuration invalid, and changes are then
    // refused.
    device->writeCache([](TwoBayCache& c) { c.interfaceType = 15; });
    // Drops the requests of the earlier changes, so an empty list below proves that the refused
    // ones did not reach the device.
    enclosure->clearRequests();
    EXPECT_FALSE(adapter->setRAID(RAID0));
    EXPECT_FALSE(adapter->setAlias("Nope"));
    EXPECT_TRUE(enclosure->requests().empty());

    // The full reset through the facade brings it back.
    bool changed = false;
    // The reset reads the values from the device again. That replaces the 15, hence the reported
    // change.
    EXPECT_TRUE(adapter->resetCacheData(&changed));
    EXPECT_TRUE(changed);
    EXPECT_TRUE(adapter->isMinConfigurationValid());
    EXPECT_TRUE(adapter->suspend());
    EXPECT_TRUE(adapter->isSuspended());
}

TEST_F(TwoBayAdapterTest, ARaidChangeIsInActionOnlyWhileTheDeviceInitialisesAfterTheButton)
{
    auto enclosure = plug();
    auto adapter = facade(enclosure);
    EXPECT_FALSE(adapter->isRAIDChangeInAction());
    // Clears what opening the facade and the first call may have sent, so the list shows the
    // second call alone.
    enclosure->clearRequests();
    EXPECT_FALSE(adapter->isRAIDChangeInAction());
    EXPECT_TRUE(enclosure->requests().empty()) << "nothing waits: the device is not asked";

    ASSERT_TRUE(adapter->setRAID(RAID0));
    ASSERT_TRUE(reportsDelivered(enclosure));
    // The acknowledge state reaches the cache through the input report, so the report must have
    // been delivered and processed before the cached 1 can be read.
    ASSERT_TRUE(adapter->tryProcessInputReport());
    EXPECT_EQ(adapter->getAcknowledgeState(true), 1);
    // The request waits for its acknowledgement, but the device is not initialising before the
    // button is pressed.
    EXPECT_FALSE(adapter->isRAIDChangeInAction());
    enclosure->pressRaidButton(std::chrono::seconds(5));
    // The clock has not moved since the press, so the device is still within its five seconds of
    // initialising.
    EXPECT_TRUE(adapter->isRAIDChangeInAction());
}

TEST_F(TwoBayAdapterTest, RefreshesThroughTheFacade)
{
    auto enclosure = plug();
    TestTwoBayDevice* device = nullptr;
    auto adapter = facade(enclosure, &device);
    enclosure->startRebuild();
    enclosure->setRebuiltBlocks(0, 10);
    // Waits for the reports to arrive; they change the cache only when tryProcessInputReport takes
    // them up.
    ASSERT_TRUE(reportsDelivered(enclosure));
    EXPECT_TRUE(adapter->containsInputReports());
    EXPECT_TRUE(adapter->tryProcessInputReport());
    EXPECT_TRUE(adapter->hasVDBGA());
    EXPECT_EQ(adapter->getHDDRebuildLBA(0), 10u);

    enclosure->setRebuiltBlocks(0, 20);
    bool changed = false;
    EXPECT_TRUE(adapter->actualizeHDDRebuildCacheData(&changed));
    EXPECT_TRUE(changed);
    // Reset by hand so that the second call has to leave or make it false. The return value tells
    // of success, the flag of a difference: here the read succeeds and finds the same 20 blocks.
    changed = false;
    EXPECT_TRUE(adapter->actualizeHDDRebuildCacheData(&changed));
    EXPECT_FALSE(changed);
    EXPECT_TRUE(adapter->actualizeHDDRebuildCacheData(nullptr));
    // Equal to the tick, because the manual clock has not moved since the refresh.
    EXPECT_EQ(adapter->getHDDRebuildLBACountUpdateTimestamp(), clock.clock().steadyNow());
}

TEST_F(TwoBayAdapterTest, ReleaseClosesTheDevice)
{
    auto enclosure = plug();
    auto adapter = facade(enclosure);
    adapter->safeRelease();
    EXPECT_FALSE(adapter->isHIDOpen());
    enclosure->clearRequests();
    // A fresh read on the closed device gives Undefined and sends nothing, as the empty request
    // list below confirms.
    EXPECT_EQ(adapter->getBaseRAID(false), Undefined);
    EXPECT_EQ(adapter->getBaseRAID(true), RAID1) << "the cache stays readable";
    EXPECT_TRUE(enclosure->requests().empty());
    // The simulated machine agrees that no open handle to the enclosure is left, even though the
    // facade object still exists.
    EXPECT_EQ(machine.world().hid().openCount(enclosure->service()), 0u);
}

} // namespace
