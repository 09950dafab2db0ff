// Input reports of a two-bay enclosure applied to the cache, with the reads they call for (the
// enclosure's request log), the cache refreshes, and the matching of system drives.

#include "HDDInfoChecks.h"
#include "TwoBayFixture.h"

using namespace Kelvor;
using tw::test::Bytes;
using tw::test::TestTwoBayDevice;

namespace {

// Feeds hand-made input reports to a device's logic and checks two results: what the cache holds
// afterwards and which requests the enclosure logged. A report goes in through apply, which
// returns the follow-up requests, and two small predicates tell whether these include a RAID read
// or a disk read. Other tests take reports from the reader's queue, call the cache refreshes
// directly or go through the facade. The enclosure's log accumulates, so it must be cleared before
// the step whose requests are examined, and steps that depend on time are driven by the manual
// clock.
class TwoBayInputReportsTest : public tw::test::TwoBayTest {
protected:
    /** Applies the report with follow-ups; the requests it made, SETs and GETs alike. */
    std::vector<Bytes> apply(TestTwoBayDevice& device, platform::sim::TwoBayEnclosure& enclosure, const Bytes& report)
    {
        // Drops what preparing the device or an earlier case logged, so that the result belongs to
        // this report alone.
        enclosure.clearRequests();
        device.processInputReport({clock.clock().steadyNow(), report}, true);
        std::vector<Bytes> traffic;
        // A SET is kept whatever its length, a GET just when it is a single byte. Longer GETs are
        // left out, so tests that compare the whole list need not name them.
        for (const auto& request : enclosure.requests())
            if (request.set || request.bytes.size() == 1)
                traffic.push_back(request.bytes);
        return traffic;
    }
};

const Bytes kRaidRead{0x01};

// Matches by length and first byte, so a question about either bay counts, {0x04, 0x05, 0x01} for
// example. It tells that a disk was asked about, not which one.
bool readsDiskInformation(const std::vector<Bytes>& traffic)
{
    return std::any_of(traffic.begin(), traffic.end(), [](const Bytes& b) { return b.size() == 3 && b[0] == 0x04; });
}

// Compares whole requests: a longer one that merely starts with 0x01 does not count as a RAID
// read.
bool readsRaid(const std::vector<Bytes>& traffic)
{
    return std::find(traffic.begin(), traffic.end(), kRaidRead) != traffic.end();
}

// The reports are four bytes: 0x02, the kind of value, the index, the new value. {0x02, 0x02,
// 0x01, 0x05} thus puts 5 into hddStates[1]. The kinds used here are 1 array, 2 disk, 3
// temperature, 4 fan, 5 acknowledgement and 6 power mode. A value outside a kind's set is stored
// as 15, while an index beyond the count, a short report or another first byte leaves the cache
// entry as it was.
TEST_F(TwoBayInputReportsTest, EachReportChangesItsValueAndReadsWhatItCallsFor)
{
    struct Case {
        const char* what;
        // Optional: nullptr means the case starts from the good cache unchanged.
        std::function<void(TwoBayCache&)> before;
        Bytes report;
        std::function<bool(const TwoBayCache&)> cacheAfter;
        // Both flags are exact expectations: false means the report must not cause that read, so a
        // superfluous request fails the case too.
        bool raid;
        bool disks;
    };
    const Case cases[] = {
        {"a disk becomes locked",
         [](TwoBayCache& c) { c.hddStates[1] = 0; },
         {0x02, 0x02, 0x01, 0x05},
         [](const TwoBayCache& c) { return c.hddStates.at(1) == 5 && c.hddInfo.count(1) == 1; },
         true,
         false},
        {"a disk arrives",
         [](TwoBayCache& c) {
             // The prepared cache already has both disks, so an arrival needs bay 0 made absent
             // first: state 2 and no record. Otherwise the report would change nothing and the
             // disk read could not be attributed to it.
             c.hddStates[0] = 2;
             c.hddInfo.erase(0);
         },
         {0x02, 0x02, 0x00, 0x00},
         [](const TwoBayCache& c) { return c.hddStates.at(0) == 0 && c.hddInfo.count(0) == 1; },
         false,
         true},
        {"a disk goes offline",
         nullptr,
         {0x02, 0x02, 0x00, 0x01},
         [](const TwoBayCache& c) { return c.hddStates.at(0) == 1 && c.hddInfo.count(0) == 0; },
         false,
         false},
        {"a disk state outside the set",
         nullptr,
         {0x02, 0x02, 0x00, 0x03},
         [](const TwoBayCache& c) { return c.hddStates.at(0) == 15 && c.hddInfo.count(0) == 0; },
         false,
         false},
        {"a bay beyond the count",
         nullptr,
         {0x02, 0x02, 0x02, 0x00},
         [](const TwoBayCache& c) { return c.hddStates.size() == 2 && c.hddStates.count(2) == 0; },
         false,
         false},
        {"power back to normal",
         [](TwoBayCache& c) { c.powerModeState = 1; },
         {0x02, 0x06, 0x00, 0x00},
         [](const TwoBayCache& c) { return c.powerModeState == 0; },
         true,
         true},
        {"a power mode outside the set",
         nullptr,
         {0x02, 0x06, 0x00, 0x07},
         [](const TwoBayCache& c) { return c.powerModeState == 15; },
         false,
         false},
        {"acknowledgement requested",
         nullptr,
         {0x02, 0x05, 0x00, 0x01},
         [](const TwoBayCache& c) { return c.acknowledgeState == 1; },
         true,
         false},
        {"the last acknowledge stage, timed out",
         nullptr,
         {0x02, 0x05, 0x00, 0x04},
         [](const TwoBayCache& c) { return c.acknowledgeState == 4; },
         true,
         false},
        {"the first acknowledge stage outside the set",
         nullptr,
         {0x02, 0x05, 0x00, 0x05},
         [](const TwoBayCache& c) { return c.acknowledgeState == 15; },
         true,
         false},
        {"an acknowledge stage outside the set",
         nullptr,
         {0x02, 0x05, 0x00, 0x09},
         [](const TwoBayCache& c) { return c.acknowledgeState == 15; },
         true,
         false},
        {"array conflicted",
         nullptr,
         {0x02, 0x01, 0x00, 0x7F},
         [](const TwoBayCache& c) { return c.packageVDState == 0x7F; },
         false,
         false},
        {"array state outside the set",
         nullptr,
         {0x02, 0x01, 0x00, 0x05},
         [](const TwoBayCache& c) { return c.packageVDState == 15; },
         false,
         false},
        {"a fan fails",
         nullptr,
         {0x02, 0x04, 0x00, 0x01},
         [](const TwoBayCache& c) { return c.fanStates.at(0) == 1; },
         false,
         false},
        {"a sensor reports nonsense",
         nullptr,
         {0x02, 0x03, 0x00, 0x03},
         [](const TwoBayCache& c) { return c.temperatureStates.at(0) == 15; },
         false,
         false},
        {"a sensor beyond the count",
         nullptr,
         {0x02, 0x03, 0x01, 0x01},
         [](const TwoBayCache& c) { return c.temperatureStates.size() == 1; },
         false,
         false},
        {"a report of three bytes",
         nullptr,
         {0x02, 0x02, 0x00},
         [](const TwoBayCache& c) { return c.hddStates.at(0) == 0; },
         false,
         false},
        {"a report of another id",
         nullptr,
         {0x03, 0x02, 0x00, 0x01},
         [](const TwoBayCache& c) { return c.hddStates.at(0) == 0; },
         false,
         false},
    };
    auto enclosure = plug();
    auto device = ready(enclosure);
    // Taken once, after the controller and cache have been read, and used as the starting point of
    // every case.
    const TwoBayCache good = device->cacheCopy();
    // Several cases expect a record to stay or to disappear, which proves something only if both
    // bays had one to begin with.
    ASSERT_EQ(good.hddInfo.size(), 2u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restoring the whole cache keeps the cases independent of their order. The three-byte
        // report, for instance, expects bay 0 at state 0, although earlier cases moved it to 1 and
        // 15.
        device->writeCache([&](TwoBayCache& cache) {
            cache = good;
            // Calling an empty std::function throws std::bad_function_call, so cases without a
            // preparation are skipped here.
            if (c.before)
                c.before(cache);
        });
        const std::vector<Bytes> traffic = apply(*device, *enclosure, c.report);
        EXPECT_TRUE(c.cacheAfter(device->cacheCopy()));
        EXPECT_EQ(readsRaid(traffic), c.raid);
        EXPECT_EQ(readsDiskInformation(traffic), c.disks);
    }
}

TEST_F(TwoBayInputReportsTest, TheRequestedAcknowledgementKeepsItsArrivalTime)
{
    auto enclosure = plug();
    auto device = ready(enclosure);
    // Seven seconds ahead of the clock, so a stamp taken from the current time instead of from the
    // report would differ and fail the test.
    const auto arrival = clock.clock().steadyNow() + std::chrono::seconds(7);
    device->processInputReport({arrival, {0x02, 0x05, 0x00, 0x01}}, false);
    EXPECT_EQ(device->cacheCopy().acknowledgeRequestedAt, arrival);
    // Stage 2 comes a second later and must leave the stamp alone: it marks when stage 1 arrived,
    // not the latest acknowledgement report.
    device->processInputReport({arrival + std::chrono::seconds(1), {0x02, 0x05, 0x00, 0x02}}, false);
    EXPECT_EQ(device->cacheCopy().acknowledgeRequestedAt, arrival);
    EXPECT_TRUE(enclosure->requests().empty()) << "no follow-ups asked for";
}

TEST_F(TwoBayInputReportsTest, TheRaidReadBackStoresOnlyALayout)
{
    auto enclosure = plug();
    auto device = ready(enclosure);
    // While this lasts, the RAID read that follows the report is answered with a byte that names
    // no layout, and the cache must keep RAID 1.
    enclosure->setInitialising(std::chrono::seconds(30));
    device->processInputReport({clock.clock().steadyNow(), {0x02, 0x05, 0x00, 0x02}}, true);
    EXPECT_EQ(device->cacheCopy().raidMode, RAID1) << "0xE5 is not stored";

    // Reports from the device itself, through the reader: a whole RAID change at the button.
    clock.clock().advance(std::chrono::seconds(31));
    ASSERT_TRUE(device->assignRAID(ExtendedRAID_0));
    // The press takes effect five seconds from now; the clock is then moved six seconds, past that
    // moment, before the enclosure settles.
    enclosure->pressRaidButton(std::chrono::seconds(5));
    clock.clock().advance(std::chrono::seconds(6));
    enclosure->settle();
    // The reader works on its own thread. Without this wait the loop below could find the queue
    // empty too early and miss stages.
    ASSERT_TRUE(reportsDelivered(enclosure));
    std::vector<uint8_t> stages;
    while (device->containsInputReports()) {
        // Takes one report at a time, so the stage can be noted after each. Draining them together
        // would show just the final 0.
        ASSERT_TRUE(device->tryProcessInputReport(true));
        stages.push_back(device->cacheCopy().acknowledgeState);
    }
    EXPECT_EQ(stages, (std::vector<uint8_t>{1, 2, 0}));
    EXPECT_EQ(device->cacheCopy().raidMode, RAID0);
    // The queue is empty now, and an empty queue answers false rather than waiting for a report.
    EXPECT_FALSE(device->tryProcessInputReport(true));
}

// A read-back that names no layout (0xE5: the enclosure still initialises) leaves the layout
// before it in the cache, and the cache shows it as it is; nothing asks for the byte again later.
TEST_F(TwoBayInputReportsTest, AReadBackThatNamesNoLayoutLeavesTheOneBefore)
{
    auto enclosure = plug();
    TestTwoBayDevice* device = nullptr;
    // The adapter owns the device logic; the raw pointer is valid only as long as the adapter
    // lives.
    const auto adapter = facade(enclosure, &device);
    ASSERT_EQ(adapter->getBaseRAID(true), RAID1);
    enclosure->setInitialising(std::chrono::hours(1));
    // Stage 0 ends a change and calls for the read-back, which meets an enclosure that is still
    // initialising.
    device->processInputReport({clock.clock().steadyNow(), {0x02, 0x05, 0x00, 0x00}}, true);
    EXPECT_EQ(adapter->getBaseRAID(true), RAID1);
    EXPECT_TRUE(adapter->isOptionalConfigurationValid());

    // From here on the log must stay empty: neither the three minutes that pass nor the earlier
    // failed read-back is a reason to ask again.
    enclosure->clearRequests();
    clock.clock().advance(std::chrono::minutes(3));
    EXPECT_TRUE(adapter->actualizeOptionalData(nullptr));
    EXPECT_TRUE(enclosure->requests().empty()) << "the optional data lacks nothing";
    EXPECT_EQ(adapter->getBaseRAID(true), RAID1);
}

// After a RAID change the read-back is the only read of the new layout: a RAID byte that comes
// later than the transport waits is asked for again, at most twice, rather than leaving the old
// layout in place (which the change's event would then name).
TEST_F(TwoBayInputReportsTest, ALateRaidReadBackIsAskedAgain)
{
    using platform::sim::TwoBayFaultKind;
    // The first late answers to the RAID read miss the transport's wait. With late 2, two reads
    // fail and the third stores RAID 0, three reads in all. With late 3, all three attempts fail,
    // no fourth is made and RAID 1 stays.
    struct Case {
        unsigned late;
        BaseRAIDMode stored;
        size_t reads;
    };
    for (const Case& c : {Case{0, RAID0, 1}, Case{1, RAID0, 2}, Case{2, RAID0, 3}, Case{3, RAID1, 3}}) {
        SCOPED_TRACE(c.late);
        platform::sim::TwoBayEnclosureConfig config;
        config.serial = "TB-LATE-" + std::to_string(c.late);
        auto enclosure = plug(config);
        auto device = ready(enclosure);
        ASSERT_EQ(device->cacheCopy().raidMode, RAID1);
        enclosure->clearRequests();
        // The enclosure has made RAID 0 and reports the change done.
        ASSERT_TRUE(device->assignRAID(ExtendedRAID_0));
        enclosure->pressRaidButton(std::chrono::seconds(0));
        enclosure->settle();
        // The fault is added after the change is made, so it hits the read-back and nothing before
        // it. For late 0 none is added, because a count of 0 does not mean "no fault": the
        // initialisation tests use it for faults that do take effect.
        if (c.late > 0)
            enclosure->addFault({TwoBayFaultKind::SlowGet, {0x01}, c.late, std::chrono::milliseconds(300)});
        const std::vector<Bytes> traffic = apply(*device, *enclosure, {0x02, 0x05, 0x00, 0x00});
        // Counts every attempt, including those whose answer came too late.
        EXPECT_EQ(std::count(traffic.begin(), traffic.end(), kRaidRead), static_cast<long>(c.reads));
        EXPECT_EQ(device->cacheCopy().raidMode, c.stored);
        enclosure->unplug();
    }
}

TEST_F(TwoBayInputReportsTest, RebuildProgressIsReadWhileTheArrayRebuilds)
{
    auto enclosure = plug();
    auto device = ready(enclosure);
    enclosure->startRebuild();
    enclosure->setRebuiltBlocks(0, 500);
    enclosure->setRebuiltBlocks(1, 700);
    // Array state 1 is the rebuilding state. The comparison below covers the whole list, so it
    // also fixes the order, bay 0 before bay 1, and the absence of a RAID read.
    const std::vector<Bytes> traffic = apply(*device, *enclosure, {0x02, 0x01, 0x00, 0x01});
    EXPECT_EQ(traffic, (std::vector<Bytes>{{0x04, 0x05, 0x00}, {0x04, 0x05, 0x01}}));
    EXPECT_EQ(device->cacheCopy().hddInfo.at(0).rebuildLBACount, 500u);
    EXPECT_EQ(device->cacheCopy().hddInfo.at(1).rebuildLBACount, 700u);

    enclosure->setRebuiltBlocks(1, 900);
    // The result says whether a count changed, not whether the read worked: true for 700 to 900 in
    // bay 1, then false when the same numbers are read again.
    EXPECT_TRUE(device->actualizeHDDRebuildCacheData());
    EXPECT_FALSE(device->actualizeHDDRebuildCacheData()) << "nothing changed since";
    device->onBoard = false;
    EXPECT_FALSE(device->actualizeHDDRebuildCacheData());
}

TEST_F(TwoBayInputReportsTest, DiskInformationComesFromTheEnclosureOrTheSystemsDrives)
{
    platform::sim::TwoBayEnclosureConfig config;
    config.unitSerial = "ABC123";
    config.bays[1].blocks = 0; // a disk that does not answer
    auto enclosure = plug(config);
    auto device = ready(enclosure);

    // The silent disk gets an empty record; the other one its own.
    HDDInfoMap info = device->cacheCopy().hddInfo;
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info.at(0).totalLBACount, 1953525168u);
    // A present disk that gives no information keeps an entry in the map, with default values, and
    // that is enough to make the optional configuration incomplete.
    EXPECT_TRUE(sameDisk(info.at(1), HDDInfo{}));
    EXPECT_FALSE(device->isOptionalConfigurationValid());

    // With the system's drives asked as well (matched by the unit serial): one drive for two
    // present bays gives two empty records.
    device->associated = true;
    device->writeCache([](TwoBayCache& c) { c.unitSerialNumber = "ABC123"; });
    platform::sim::SimulatedDriveConfig drive;
    drive.bsdName = "disk4";
    // This is ABC123 read backwards, which counts as a match for the unit serial.
    drive.serial = "321CBA";
    drive.productName = "Drive One";
    drive.size = 1000ull << 30;
    machine.world().drives().plug(drive);
    EXPECT_TRUE(device->actualizeHDDCacheData());
    info = device->cacheCopy().hddInfo;
    // Bay 0 loses the record the enclosure had given it: with fewer matching drives than present
    // bays there is no telling which bay the drive belongs to.
    EXPECT_TRUE(sameDisk(info.at(0), HDDInfo{}));
    EXPECT_TRUE(sameDisk(info.at(1), HDDInfo{}));

    // Two drives for two bays: in the order found, bay by bay.
    drive.bsdName = "disk5";
    // Three characters are enough, since the comparison runs over the shorter serial.
    drive.serial = "ABC";
    drive.productName = "Drive Two";
    machine.world().drives().plug(drive);
    EXPECT_TRUE(device->actualizeHDDCacheData());
    info = device->cacheCopy().hddInfo;
    // Compared as a set, so the test does not depend on which drive is found first.
    std::set<std::string> models{info.at(0).modelName, info.at(1).modelName};
    EXPECT_EQ(models, (std::set<std::string>{"Drive One", "Drive Two"}));
    EXPECT_EQ(info.at(0).rebuildLBACount, 0u);
    EXPECT_NE(info.at(0).sectorSize, 0u);

    // Neither source: empty records for the present bays.
    device->onBoard = false;
    device->associated = false;
    // State 2 marks bay 1 as absent, so the refresh must drop its entry and keep an empty record
    // for bay 0 alone.
    device->writeCache([](TwoBayCache& c) { c.hddStates[1] = 2; });
    EXPECT_TRUE(device->actualizeHDDCacheData());
    EXPECT_TRUE(sameDisks(device->cacheCopy().hddInfo, HDDInfoMap{{0, HDDInfo{}}}));
}

TEST_F(TwoBayInputReportsTest, DrivesMatchTheUnitSerialForwardsOrBackwardsOverTheShorterLength)
{
    auto enclosure = plug();
    auto device = open(enclosure);
    // In order: the serial backwards, a prefix of it, one that differs at the third character, one
    // padded with spaces and an empty one.
    const std::pair<const char*, const char*> drives[] = {
        {"disk4", "321CBA"}, {"disk5", "ABC"}, {"disk6", "ABD"}, {"disk7", "  ABC123  "}, {"disk8", ""},
    };
    for (const auto& [bsd, serial] : drives) {
        platform::sim::SimulatedDriveConfig drive;
        drive.bsdName = bsd;
        drive.serial = serial;
        machine.world().drives().plug(drive);
    }
    auto serials = [&](const std::string& unit) {
        std::set<std::wstring> found;
        for (const auto& drive : device->findDisks(0, 0, unit))
            found.insert(drive->getSerialNumber());
        return found;
    };
    // 321CBA matches when reversed, ABC over its three characters; ABD fails at D. The padded
    // serial matches after trimming, yet the drive still reports it with its spaces.
    EXPECT_EQ(serials("ABC123"), (std::set<std::wstring>{L"321CBA", L"ABC", L"  ABC123  "}));
    EXPECT_EQ(serials(" ABC123\t"), serials("ABC123")) << "white space is trimmed";
    EXPECT_TRUE(serials("").empty());
    // White space trims to nothing. A comparison over zero characters would fit every drive, so
    // such a unit serial must match none.
    EXPECT_TRUE(serials("   ").empty());
    EXPECT_TRUE(serials("XYZ").empty());
}

TEST_F(TwoBayInputReportsTest, OptionalDataFillsWhatIsMissingAndReportsTheChange)
{
    auto enclosure = plug();
    // Opened without ready(), so the controller's identity is not in the cache yet and the first
    // call below must fail.
    auto device = open(enclosure);
    bool changed = false;
    EXPECT_FALSE(device->actualizeOptionalData(&changed)) << "no controller yet";
    device->readController();
    ASSERT_TRUE(device->resetCacheData(nullptr));
    const auto stamp = device->cacheCopy().optionalDataUpdatedAt;

    // Two ways for a value to be missing: no entry at all for the fan, and the unknown value 15
    // for the sensor. Both must be read again.
    device->writeCache([](TwoBayCache& c) {
        c.fanStates.clear();
        c.temperatureStates[0] = TempState{15};
    });
    enclosure->clearRequests();
    // Moves the clock so that the new update time can be strictly later than the stamp taken
    // above.
    clock.clock().advance(std::chrono::seconds(20));
    EXPECT_TRUE(device->actualizeOptionalData(&changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(device->cacheCopy().fanStates, (FanStateMap{{0, FanState{0}}}));
    EXPECT_EQ(device->cacheCopy().temperatureStates, (TempStateMap{{0, TempState{0}}}));
    // Just the two missing values are asked for, the sensor first and then the fan; what the cache
    // already holds is not read again.
    EXPECT_EQ(enclosure->sentRequests(true), (std::vector<Bytes>{{0x02, 0x03, 0x00}, {0x02, 0x04, 0x00}}));
    EXPECT_GT(device->cacheCopy().optionalDataUpdatedAt, stamp);

    // Complete: nothing asked, nothing changed.
    changed = false;
    enclosure->clearRequests();
    EXPECT_TRUE(device->actualizeOptionalData(&changed));
    EXPECT_FALSE(changed);
    EXPECT_TRUE(enclosure->requests().empty());
}

} // namespace
