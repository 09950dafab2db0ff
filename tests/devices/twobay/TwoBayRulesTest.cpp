// The array rules of the two-bay family: capacities, array sizes, bay selections, cache validity
// and the tests that permit a RAID or LED change.

#include "TwoBayFixture.h"

using namespace Kelvor;
using Rules = Kelvor::Abstract2BayAdapterPrivate;

namespace {

// Builds a complete disk record. The three texts are filled in because a record without its model
// name makes the cache count as stale, which one test provokes by clearing it.
HDDInfo disk(uint64_t blocks, uint64_t sectorSize = 512)
{
    HDDInfo info;
    info.totalLBACount = blocks;
    info.sectorSize = sectorSize;
    info.firmwareRevision = "FW01";
    info.serialNumber = "SER";
    info.modelName = "Model";
    return info;
}

// Counts of 512-byte sectors. Two sectors make 1 KiB, so these are 976762584 and 3907018584 KiB.
constexpr uint64_t k1TB = 1953525168;
constexpr uint64_t k4TB = 7814037168;

// Mind the order of the optional counts: fans come before sensors, so bays(2, 1, 0) has one fan
// and bays(2, 0, 1) one sensor.
TwoBayCapabilities bays(uint8_t count, uint8_t fans = 0, uint8_t sensors = 0)
{
    TwoBayCapabilities caps;
    caps.maxHDD = count;
    caps.maxFan = fans;
    caps.maxTemperatureSensor = sensors;
    return caps;
}

// Rounding works on bytes and drops digits, never raising the value here. The larger disk has
// 4000787030016 bytes, cut to 4000700000000, and division by 1024 gives 3906933593. The smaller
// one is cut from 1000204886016 to 1000000000000 bytes, or 976562500 KiB.
TEST(TwoBayRules, DiskCapacityExactAndRoundedToSignificantDigits)
{
    struct Case {
        uint64_t blocks;
        uint64_t sectorSize;
        uint64_t exact;
        uint64_t rounded;
    };
    // A single 512-byte block is half a KiB and counts as 1. Two blocks are 1024 bytes, cut to
    // 1000, which is less than 1 KiB and so yields 0. The last row has an eighth of the blocks at
    // eight times the size and must match the 512-byte disk.
    const Case cases[] = {
        {0, 512, 0, 0},
        {1, 512, 1, 1}, // under 1 KiB
        {2, 512, 1, 0}, // 1024 bytes keep one digit: 1000 bytes
        {2048, 512, 1024, 976},
        {k1TB, 512, 976762584, 976562500},
        {k4TB, 512, 3907018584, 3906933593},
        {k1TB / 8, 4096, 976762584, 976562500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocks);
        EXPECT_EQ(disk(c.blocks, c.sectorSize).capacityInKBytes(false), c.exact);
        EXPECT_EQ(disk(c.blocks, c.sectorSize).capacityInKBytes(true), c.rounded);
    }
}

// Both bounds are themselves excluded: 1000000 KiB is too small and 1000001 is enough, while
// 99999999999 still counts and 100000000000 does not.
TEST(TwoBayRules, ADiskCountsForArraySizesOnlyWithinItsBounds)
{
    // Blocks of 1 KiB make the exact size the block count.
    const std::pair<uint64_t, bool> table[] = {
        {0, false}, {1000000, false}, {1000001, true}, {99999999999ull, true}, {100000000000ull, false},
    };
    for (const auto& [kib, usable] : table)
        EXPECT_EQ(disk(kib, 1024).sizeValid(), usable) << kib;
}

// RAID 0 and RAID 1 need a record for each bay, JBOD takes those there are, and one unusable
// record brings any of them to zero. In the last size check 244190647 blocks of 4096 bytes face
// 1953525168 of 512. The first disk has fewer blocks and is chosen, although it holds 4 KiB more.
TEST(TwoBayRules, ArraySizesPerLayout)
{
    const HDDInfoMap twoSmall{{0, disk(k1TB)}, {1, disk(k1TB)}};
    const HDDInfoMap mixed{{0, disk(k4TB)}, {1, disk(k1TB)}};
    const HDDInfoMap one{{1, disk(k4TB)}};
    // 2048 blocks are just 1024 KiB, far below the lower bound for a usable disk.
    const HDDInfoMap withTiny{{0, disk(k1TB)}, {1, disk(2048)}};
    const TwoBayCapabilities two = bays(2);
    struct Case {
        const char* what;
        uint8_t mode;
        HDDInfoMap map;
        uint64_t available;
        uint64_t backup;
    };
    // Disks are rounded one by one and then added, so JBOD over the mixed pair gives 976562500 +
    // 3906933593 = 4883496093. For RAID 1 the second copy is reported as backup size.
    const Case cases[] = {
        {"RAID 0 over two 1 TB disks", 0, twoSmall, 2 * 976562500ull, 0},
        {"RAID 1 takes the smaller disk", 1, mixed, 976562500, 976562500},
        {"JBOD adds them", 3, mixed, 976562500 + 3906933593ull, 0},
        {"JBOD with one record", 3, one, 3906933593, 0},
        {"RAID 0 with fewer records than bays", 0, one, 0, 0},
        {"RAID 1 with fewer records than bays", 1, one, 0, 0},
        {"JBOD of nothing", 3, {}, 0, 0},
        {"one unusable record", 0, withTiny, 0, 0},
        {"one unusable record, JBOD", 3, withTiny, 0, 0},
        {"one unusable record, RAID 1", 1, withTiny, 0, 0},
        {"no two-bay layout", 2, twoSmall, 0, 0},
        {"no value", 15, twoSmall, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Rules::calcPackageVDAvailableSize(c.mode, two, c.map, true), c.available);
        EXPECT_EQ(Rules::calcPackageVDBackupSize(c.mode, two, c.map, true), c.backup);
        // Even the mixed RAID 1 pair reports nothing unused, although the larger disk has space
        // beyond the mirrored part.
        EXPECT_EQ(Rules::calcPackageVDUnusedSize(c.mode, two, c.map, true), 0u);
    }
    // With false as the last argument the exact size of the smaller disk is used.
    EXPECT_EQ(Rules::calcPackageVDAvailableSize(1, two, mixed, false), 976762584u);
    EXPECT_EQ(Rules::calcPackageVDAvailableSize(0, two, HDDInfoMap{{0, disk(k4TB)}, {1, disk(k4TB)}}, true),
              2 * 3906933593ull);
    // The smallest disk is the one with the fewest blocks, whatever their size in bytes.
    EXPECT_EQ(
        Rules::calcPackageVDAvailableSize(1, two, HDDInfoMap{{0, disk(k1TB / 8 + 1, 4096)}, {1, disk(k1TB)}}, false),
        976762584u + 4u);

    // The three layouts 0, 1 and 3 expect as many disks as there are bays. Other modes expect
    // none, including 2, which stands for no array.
    const std::pair<uint8_t, uint8_t> expected[] = {{0, 2}, {1, 2}, {2, 0}, {3, 2}, {4, 0}, {15, 0}};
    for (const auto& [mode, count] : expected)
        EXPECT_EQ(Rules::calcExpectedPackageVDDiskCount(mode, two), count) << int(mode);
}

TEST(TwoBayRules, BaySelectionsAndReReadTests)
{
    // Five entries, more than a two-bay device has, try each state once. States 0 and 5 count as
    // connected and the rest as missing, so the two selections share no bay and together cover the
    // map. State 5 is selected as encrypted as well.
    const HDDStateMap states{{0, 0}, {1, 1}, {2, 2}, {3, 5}, {4, 15}};
    EXPECT_EQ(Rules::calcConnectedHDDStates(states), (HDDStateMap{{0, 0}, {3, 5}}));
    EXPECT_EQ(Rules::calcMissingHDDStates(states), (HDDStateMap{{1, 1}, {2, 2}, {4, 15}}));
    EXPECT_EQ(Rules::calcEncryptedHDDStates(states), (HDDStateMap{{3, 5}}));

    HDDInfo noModel = disk(k1TB);
    noModel.modelName.clear();
    // With no bays an empty map is complete, so there is nothing to read again. With two bays the
    // same map is stale.
    EXPECT_FALSE(Rules::invalidateRequired(bays(0), HDDInfoMap{}));
    EXPECT_TRUE(Rules::invalidateRequired(bays(2), HDDInfoMap{}));
    EXPECT_FALSE(Rules::invalidateRequired(bays(2), {{0, disk(k1TB)}})) << "the count is not compared";
    // One incomplete record is enough to make the whole map stale, even beside a good one. A
    // record with zero blocks does the same.
    EXPECT_TRUE(Rules::invalidateRequired(bays(2), {{0, disk(k1TB)}, {1, noModel}}));
    EXPECT_TRUE(Rules::invalidateRequired(bays(2), {{0, disk(0)}}));

    EXPECT_FALSE(Rules::invalidateRequired(bays(2, 0, 0), TempStateMap{}));
    // Unlike disk records, sensor entries are counted: one entry for two sensors is too few. An
    // entry of 15 means no value and also asks for a new read.
    EXPECT_TRUE(Rules::invalidateRequired(bays(2, 0, 2), TempStateMap{{0, TempState{0}}}));
    EXPECT_TRUE(Rules::invalidateRequired(bays(2, 0, 1), TempStateMap{{0, TempState{15}}}));
    EXPECT_FALSE(Rules::invalidateRequired(bays(2, 0, 1), TempStateMap{{0, TempState{2}}}));
    EXPECT_TRUE(Rules::invalidateRequired(bays(2, 1, 0), FanStateMap{}));
    EXPECT_FALSE(Rules::invalidateRequired(bays(2, 1, 0), FanStateMap{{0, FanState{1}}}));
    // The map's type picks the count it is held against: sensors for temperatures, fans for fans.
    EXPECT_FALSE(Rules::invalidateRequired(bays(2, 1, 0), TempStateMap{}));
    EXPECT_FALSE(Rules::invalidateRequired(bays(2, 0, 1), FanStateMap{}));
}

class TwoBayDeviceRulesTest : public tw::test::TwoBayTest {};

TEST_F(TwoBayDeviceRulesTest, CacheValidityFollowsWhatHasBeenRead)
{
    platform::sim::TwoBayEnclosureConfig config;
    config.unitSerial = "UNIT0001";
    auto enclosure = plug(config);
    auto device = open(enclosure);
    // Opening the device reads nothing into the cache. readController then fills the controller
    // part, and resetCacheData adds the rest that the minimum configuration needs.
    EXPECT_FALSE(device->isMCUConfigurationValid());
    EXPECT_FALSE(device->isMinConfigurationValid());
    device->readController();
    EXPECT_TRUE(device->isMCUConfigurationValid());
    EXPECT_FALSE(device->isMinConfigurationValid());
    // The good state copied below depends on this call, so the test stops if it fails.
    ASSERT_TRUE(device->resetCacheData(nullptr));
    EXPECT_TRUE(device->isMinConfigurationValid());
    EXPECT_TRUE(device->isOptionalConfigurationValid());

    // Each missing piece makes the minimum configuration invalid again.
    const std::vector<std::function<void(TwoBayCache&)>> spoilers = {
        [](TwoBayCache& c) { c.hddStates[1] = 15; },     [](TwoBayCache& c) { c.hddStates.erase(1); },
        [](TwoBayCache& c) { c.raidMode = Undefined; },  [](TwoBayCache& c) { c.packageVDState = 15; },
        [](TwoBayCache& c) { c.acknowledgeState = 15; }, [](TwoBayCache& c) { c.powerModeState = 15; },
        [](TwoBayCache& c) { c.interfaceType = 15; },
    };
    const TwoBayCache good = device->cacheCopy();
    for (const auto& spoil : spoilers) {
        // The good copy is restored before each spoiler, so the failures do not pile up and each
        // one alone has to make the configuration invalid.
        device->writeCache([&](TwoBayCache& c) {
            c = good;
            spoil(c);
        });
        EXPECT_FALSE(device->isMinConfigurationValid());
    }
    device->writeCache([&](TwoBayCache& c) { c = good; });

    // The unit serial counts only where the model reads it.
    device->unitSerial = true;
    // The optional part was valid a moment ago with the same cache. Turning the switch on makes
    // the unread serial count as missing.
    EXPECT_FALSE(device->isOptionalConfigurationValid());
    // Starts as false, so the true expected afterwards can come from the call alone.
    bool changed = false;
    EXPECT_TRUE(device->actualizeOptionalData(&changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(device->cacheCopy().unitSerialNumber, "UNIT0001");
    EXPECT_TRUE(device->isOptionalConfigurationValid());
    // The serial is now in place, so the unread fan state is what makes the optional part invalid.
    device->writeCache([](TwoBayCache& c) { c.fanStates[0] = FanState{15}; });
    EXPECT_FALSE(device->isOptionalConfigurationValid());
}

TEST_F(TwoBayDeviceRulesTest, ARaidChangeIsPermittedOnlyStepByStep)
{
    auto enclosure = plug();
    auto device = ready(enclosure);
    const TwoBayCapabilities caps = device->cacheCopy().capabilities;
    const HDDInfoMap both = device->cacheCopy().hddInfo;
    // Bay 0 alone, while the capabilities still say two bays. JBOD accepts this and RAID 1 does
    // not.
    const HDDInfoMap one{{0, both.at(0)}};
    ASSERT_EQ(both.size(), 2u);

    EXPECT_TRUE(device->testModification(RAID0, caps, both));
    EXPECT_TRUE(device->testModification(JBOD, caps, one)) << "JBOD over the disk there is";
    EXPECT_FALSE(device->testModification(RAID1, caps, one));
    EXPECT_FALSE(device->testModification(BaseRAID_None, caps, both));
    EXPECT_FALSE(device->testModification(Undefined, caps, both));
    EXPECT_FALSE(device->testModification(JBOD, caps, {}));

    // The device's own RAID byte is asked last: while it initialises, nothing is permitted.
    enclosure->clearRequests();
    // The cache still holds a normal layout, so the refusal can come only from asking the device.
    // The log must show that single request.
    enclosure->setInitialising(std::chrono::seconds(10));
    EXPECT_FALSE(device->testModification(RAID0, caps, both));
    EXPECT_EQ(enclosure->sentRequests(false), std::vector<tw::test::Bytes>{{0x01}});
    // Eleven seconds outlast the ten of the initialisation. Otherwise the permitted change below
    // would be refused for the wrong reason.
    clock.clock().advance(std::chrono::seconds(11));

    // An encrypted bay refuses on the hardware that encrypts, and only there.
    enclosure->setBayState(1, 5);
    // The cached bay state is what the encryption test looks at, so it is set by hand to agree
    // with the enclosure.
    device->writeCache([](TwoBayCache& c) { c.hddStates[1] = 5; });
    // State 5 is tolerated with hardware type 10 and refused with 11, while bays and layout stay
    // the same.
    device->writeCache([](TwoBayCache& c) { c.mcuVersion.hardwareType = 10; });
    EXPECT_TRUE(device->testModification(RAID0, caps, both));
    device->writeCache([](TwoBayCache& c) { c.mcuVersion.hardwareType = 11; });
    enclosure->clearRequests();
    EXPECT_FALSE(device->testModification(RAID0, caps, both));
    EXPECT_TRUE(enclosure->requests().empty()) << "refused before the device is asked";

    // Bay 1 goes back to normal while the hardware type stays 11, which leaves low power as the
    // reason for the refusal.
    device->writeCache([](TwoBayCache& c) {
        c.hddStates[1] = 0;
        c.powerModeState = 1;
    });
    EXPECT_FALSE(device->testModification(RAID0, caps, both)) << "low power";
}

// Whatever the cache holds, the enclosure's own RAID byte decides last: only a byte that names a
// layout lets the change go on.
TEST_F(TwoBayDeviceRulesTest, ARaidChangeNeedsTheEnclosureToNameALayout)
{
    // The bytes are given to the enclosure unchanged. 0x02 is a proper answer but means no array,
    // so it permits no more than the unknown ones do.
    const std::pair<uint8_t, bool> answers[] = {
        {0x00, true},  {0x01, true},  {0x03, true},  {0x02, false},
        {0xA6, false}, {0xB0, false}, {0x07, false}, // not a RAID byte at all
    };
    for (const auto& [raidByte, permitted] : answers) {
        platform::sim::TwoBayEnclosureConfig config;
        config.serial = "TB-RAID-" + std::to_string(raidByte);
        config.raid = raidByte;
        auto enclosure = plug(config);
        auto device = open(enclosure);
        // The controller data is enough for this test; the disk record is made up below and handed
        // in directly.
        device->readController();
        const TwoBayCapabilities caps = device->cacheCopy().capabilities;
        // One valid disk satisfies JBOD, so the cached checks pass in each row and the enclosure's
        // byte alone decides.
        HDDInfoMap one{{0, disk(k1TB)}};
        enclosure->clearRequests();
        EXPECT_EQ(device->testModification(JBOD, caps, one), permitted) << int(raidByte);
        // A single request is expected for refused bytes too: the device was really asked, and it
        // was not asked twice.
        EXPECT_EQ(enclosure->sentRequests(false), std::vector<tw::test::Bytes>{{0x01}}) << int(raidByte);
        // The device object goes before its enclosure is unplugged, so nothing is still using it
        // when the next row starts.
        device.reset();
        enclosure->unplug();
    }
}

TEST_F(TwoBayDeviceRulesTest, FeatureTestsAndEncryption)
{
    auto enclosure = plug();
    auto device = ready(enclosure);
    // The switches alternate between true and false, so exchanging two neighbours would be
    // noticed. RAIDRequest is expected to be true without a switch being set here.
    device->onBoard = true;
    device->associated = false;
    device->unitSerial = true;
    device->suspendable = false;
    EXPECT_TRUE(device->test(OnBoardHDDRequest));
    EXPECT_FALSE(device->test(AssociatedHDDRequest));
    EXPECT_TRUE(device->test(UnitSerialNumberRequest));
    EXPECT_FALSE(device->test(SuspendRequest));
    EXPECT_TRUE(device->test(RAIDRequest));
    EXPECT_FALSE(device->test(static_cast<Features>(5)));

    // One bay in state 5 makes the device encrypted. Whether encryption is supported depends on
    // the hardware type instead, so the two answers may differ.
    EXPECT_FALSE(device->isEncrypted());
    device->writeCache([](TwoBayCache& c) { c.hddStates[0] = 5; });
    EXPECT_TRUE(device->isEncrypted());
    EXPECT_FALSE(device->isEncryptionSupported()) << "hardware type 6";
}

TEST_F(TwoBayDeviceRulesTest, LedConfigurationsSuitTheDevicesGroups)
{
    platform::sim::TwoBayEnclosureConfig config;
    config.flags = 0x04;                                     // LED requests
    // The first byte is the number of groups. Each following byte describes one group and has its
    // mono type in the low half, so 0x11 is type 1.
    config.ledCapabilities = {3, 0x11, 0x02, 0x05, 0, 0, 0}; // group 1 mono type 1, 2 type 2, 3 type 5
    auto enclosure = plug(config);
    auto device = ready(enclosure);

    // Sets the three bytes that the checks below vary; the others keep their default values.
    auto rgb = [](uint8_t group, uint8_t sequence, uint8_t colours) {
        LEDGroupRGBConfigurationType c;
        c.bytes[0] = group;
        c.bytes[1] = sequence;
        c.bytes[3] = colours;
        return c;
    };
    // Eight colours is the highest count accepted. With three groups, group 4 is still valid for
    // RGB and group 5 is not.
    EXPECT_TRUE(device->testModification(rgb(1, 1, 8)));
    EXPECT_TRUE(device->testModification(rgb(4, 1, 0))) << "the group count plus one";
    EXPECT_FALSE(device->testModification(rgb(5, 1, 0)));
    EXPECT_FALSE(device->testModification(rgb(1, 0, 1))) << "no sequence";
    EXPECT_FALSE(device->testModification(rgb(1, 1, 9))) << "more than 8 colours";

    // Groups are numbered from 1, so 0 is refused. Mono has no extra group after the last one,
    // unlike RGB, and group 4 is refused here.
    const std::pair<LEDGroupMonoConfigurationType, bool> mono[] = {
        {{1, 0}, true},   {{1, 1}, true}, {{1, 2}, false}, // type 1: on or off
        {{2, 200}, true},                                  // type 2: any value
        {{3, 1}, false},                                   // another type
        {{4, 1}, false},                                   // the group count plus one
        {{0, 1}, false},
    };
    for (const auto& [configuration, accepted] : mono)
        EXPECT_EQ(device->testModification(configuration), accepted)
            << int(configuration.group) << "/" << int(configuration.value);

    // Without the LED flag nothing is asked and nothing is permitted.
    device->writeCache([](TwoBayCache& c) { c.capabilities.flags = 0; });
    enclosure->clearRequests();
    EXPECT_FALSE(device->testModification(rgb(1, 1, 8)));
    EXPECT_FALSE(device->testModification(LEDGroupMonoConfigurationType{2, 1}));
    EXPECT_TRUE(enclosure->requests().empty());

    // No groups at all.
    platform::sim::TwoBayEnclosureConfig none;
    none.serial = "TB-NOLED";
    // The LED flag is set, so the refusals come from the group count. Group 1 would be the count
    // plus one here, yet RGB refuses it: without any group that extra number is not available
    // either.
    none.flags = 0x04;
    auto plain = ready(plug(none));
    EXPECT_FALSE(plain->testModification(rgb(1, 1, 1)));
    EXPECT_FALSE(plain->testModification(LEDGroupMonoConfigurationType{1, 1}));
}

} // namespace
