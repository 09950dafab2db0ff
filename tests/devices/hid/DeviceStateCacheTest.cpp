// The state requests that fill the cache, the drive information of the slots, and the input
// reports that keep it current, over a simulated enclosure.

#include "DriveTestSupport.h"
#include "HidFamilyFixture.h"

#include <algorithm>
#include <functional>

using namespace tw::test;
using Kelvor::AbstractHIDLegendHDDInfo;

namespace {

class HidDeviceStateCacheTest : public HidFamilyTest {
protected:
    // Plugs in an enclosure of this configuration and opens the adapter on it. The logs are
    // emptied afterwards, so later checks see just the requests of the test. Opening leaves the
    // slot states to the test, which is why many tests set hddStates themselves.
    TestEnclosureAdapter& openWith(const platform::sim::HidEnclosureConfig& config)
    {
        plug(config);
        open();
        enclosure->clearLog();
        manualClock().clearSleeps();
        return *adapter;
    }
    // Replaces the answer to one exact request, function and arguments together; other slots and
    // items keep their regular answers.
    void answer(uint8_t function, Bytes args, Bytes data) { enclosure->overrideAnswer(get(function, args), data); }
    // Hands a report straight to the adapter, past the queue. With actualize false the report
    // still changes the cache, but no follow-up requests are sent.
    void report(Bytes bytes, bool actualize = true)
    {
        adapter->processInputReport({manualClock().steadyNow(), std::move(bytes)}, actualize);
    }
    /** Both slots present and their drive information cached. */
    void cacheBothSlots()
    {
        adapter->hddStates = {{0, 0}, {1, 0}};
        adapter->actualizeHDDCacheData();
        // A failed ASSERT ends this helper but not the calling test, which would go on with an
        // incomplete cache.
        ASSERT_EQ(adapter->connectedHDDInfo.size(), 2u);
        enclosure->clearLog();
    }
    // Compares whole requests, so get(4, {0, 0}) and get(4, {0, 1}) are told apart by the slot.
    bool asked(const Bytes& request) const
    {
        const auto requests = enclosure->requests();
        return std::find(requests.begin(), requests.end(), request) != requests.end();
    }
};

// An empty record means that a connected slot could not be read. A slot that is missing has no
// entry in connectedHDDInfo at all, so tests check the size of the map first.
bool isEmptyRecord(const AbstractHIDLegendHDDInfo& r)
{
    return r.totalLBACount == 0 && r.firmwareRevision.empty() && r.serialNumber.empty() && r.modelName.empty() &&
           r.rebuildLBACount == 0 && r.sectorSize == 0;
}

// Checks the limits of each state on both sides. The undefined value is 127, except for the RAID
// mode, where it is 15; an empty answer gives the same result as a value out of range.
TEST_F(HidDeviceStateCacheTest, SingleStatesOutsideTheirRangeBecomeUndefined)
{
    auto& a = openWith({});
    struct Case {
        uint8_t function;
        Bytes args;
        Bytes data;
        // Wrapped in a function so that the request is made in the loop, after the answer for this
        // case is in place.
        std::function<uint8_t()> claim;
        uint8_t expected;
    };
    const auto raidState = [&] { return a.claimRaidStateInfo(); };
    const auto raidMode = [&] { return a.claimRAID(); };
    const auto acknowledge = [&] { return a.claimRaidButtonAcknowledgeStateInfo(); };
    const auto power = [&] { return a.claimPowerModeState(); };
    const auto storage = [&] { return a.claimExtendedStorageStateInfo(); };
    const std::vector<Case> cases = {
        {2, {1, 0, 0}, {15}, raidState, 15},
        {2, {1, 0, 0}, {3}, raidState, 3},
        {2, {1, 0, 0}, {4}, raidState, 127},
        {2, {1, 0, 0}, {}, raidState, 127},
        {3, {}, {2}, raidMode, 15},
        {3, {}, {255}, raidMode, 255},
        {3, {}, {166}, raidMode, 166},
        {3, {}, {3}, raidMode, 3},
        {3, {}, {}, raidMode, 15},
        {2, {1, 4, 0}, {4}, acknowledge, 4},
        {2, {1, 4, 0}, {5}, acknowledge, 127},
        {2, {1, 5}, {1}, power, 1},
        {2, {1, 5}, {2}, power, 127},
        {2, {1, 7}, {1}, storage, 1},
        {2, {1, 7}, {9}, storage, 127},
    };
    for (const Case& c : cases) {
        answer(c.function, c.args, c.data);
        EXPECT_EQ(c.claim(), c.expected) << int(c.function) << " answering " << (c.data.empty() ? -1 : c.data[0]);
    }
    // The interface type comes from deviceInfo, not from a request, so changing the field is
    // enough to change the result.
    EXPECT_EQ(a.claimInterfaceType(), 2);
    a.deviceInfo.interfaceType = 3;
    EXPECT_EQ(a.claimInterfaceType(), 127);
}

TEST_F(HidDeviceStateCacheTest, PerIndexStatesArePacedAfterEachValidAnswer)
{
    platform::sim::HidEnclosureConfig config;
    config.temperatures = {1, 2};
    config.fans = {7};
    config.portFlags = {0x02, 0x01};
    config.slots[1].state = 3;
    auto& a = openWith(config);
    // A copy, so the counts used by the first claims stay as they were when deviceInfo is changed
    // further down.
    const auto info = a.deviceInfo;
    EXPECT_EQ(a.claimTempStates(info), (std::map<uint8_t, uint8_t>{{0, 1}, {1, 2}}));
    EXPECT_EQ(a.claimFanStates(info), (std::map<uint8_t, uint8_t>{{0, 127}}));
    // Taken before the slot states are claimed, since their pauses would add to the count.
    const std::vector<double> sleeps = clock.sleepsMs();
    // Two pauses of 100 ms, none after the fan's value out of range.
    EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 100.0), 2);
    EXPECT_EQ(a.claimHDDStates(info), (Kelvor::AbstractHIDLegendAdapterPrivate::HDDStates{{0, 0}, {1, 3}}));
    enclosure->answerStatusNext(0x11); // an empty answer
    // An empty answer costs only its own slot: slot 0 becomes undefined, and slot 1 is still asked
    // and keeps its 3.
    EXPECT_EQ(a.claimHDDStates(info), (Kelvor::AbstractHIDLegendAdapterPrivate::HDDStates{{0, 127}, {1, 3}}));
    a.deviceInfo.portCount = 2;
    // The flags split into two values, lowest bit first: 0x02 becomes {0, 1} and 0x01 becomes {1,
    // 0}.
    EXPECT_EQ(a.claimPortConnectionInfo(a.deviceInfo),
              (Kelvor::AbstractHIDLegendAdapterPrivate::PortConnectionInfo{{0, {0, 1}}, {1, {1, 0}}}));
    enclosure->answerStatusNext(0x11);
    // A port that gives no answer is left out of the map, unlike a slot, which is entered as 127.
    EXPECT_EQ(a.claimPortConnectionInfo(a.deviceInfo).count(0), 0u);

    // More slots than the cache has entries for: nothing is asked.
    a.deviceInfo.hddCount = 3;
    enclosure->clearLog();
    // The count is checked before the first request, so the result is empty and not cut down to
    // the slots that fit.
    EXPECT_TRUE(a.claimHDDStates(a.deviceInfo).empty());
    EXPECT_TRUE(enclosure->requests().empty());
}

TEST_F(HidDeviceStateCacheTest, DriveInformationIsReadPairSwappedAndMeasured)
{
    platform::sim::HidEnclosureConfig config;
    // About a quarter of the drive's 7814037168 blocks: 1953525168 / 7814037168 is 0.250002,
    // reported as 25 percent below.
    config.slots[0].rebuilt = 1953525168;
    auto& a = openWith(config);
    a.hddStates = {{0, 0}, {1, 0}};
    // The result tells whether the cache changed. The first read fills it and returns true; a
    // second read of the same data returns false.
    EXPECT_TRUE(a.actualizeHDDCacheData());
    ASSERT_EQ(a.connectedHDDInfo.size(), 2u);
    const AbstractHIDLegendHDDInfo& first = a.connectedHDDInfo.at(0);
    EXPECT_EQ(first.totalLBACount, 7814037168u);
    EXPECT_EQ(first.firmwareRevision, "CC45");
    EXPECT_EQ(first.serialNumber, "WD-WX12A3456789");
    EXPECT_EQ(first.modelName, "WDC WD40EFRX-68N32N0");
    EXPECT_EQ(first.sectorSize, 512u);
    EXPECT_EQ(first.rebuildLBACount, 0u); // no rebuild running
    EXPECT_FALSE(a.actualizeHDDCacheData());

    // State 1 is a running rebuild. Only now is the progress read, and the record changes although
    // the drive is the same.
    a.raidStateInfo = 1;
    EXPECT_TRUE(a.actualizeHDDCacheData());
    EXPECT_EQ(a.connectedHDDInfo.at(0).rebuildPercentage(), 25);

    // Text arrives with the two bytes of each pair swapped: 'b' 'a' 'c' 'd' becomes "abdc". With
    // an odd length the last byte has no partner and stays where it is, so 'b' 'a' 'c' becomes
    // "abc".
    answer(4, {1, 0}, {'b', 'a', 'c', 'd'});
    answer(4, {1, 1}, {'b', 'a', 'c'});
    EXPECT_EQ(a.claimHDDFirmwareRevision(0), "abdc");
    EXPECT_EQ(a.claimHDDFirmwareRevision(1), "abc");
}

TEST_F(HidDeviceStateCacheTest, ASlotWithoutABlockCountGetsAnEmptyRecord)
{
    // One byte less and one byte more than a block count of eight bytes. Neither is padded or cut,
    // since either would yield a wrong capacity.
    for (size_t length : {7u, 9u}) {
        auto& a = openWith({});
        answer(4, {0, 0}, Bytes(length, 1));
        a.hddStates = {{0, 0}, {1, 0}};
        a.actualizeHDDCacheData();
        ASSERT_EQ(a.connectedHDDInfo.size(), 2u);
        EXPECT_TRUE(isEmptyRecord(a.connectedHDDInfo.at(0))) << length;
        // The failure stays with slot 0; the other slot is still read in full.
        EXPECT_EQ(a.connectedHDDInfo.at(1).totalLBACount, 7814037168u);
    }
}

TEST_F(HidDeviceStateCacheTest, AssociatedSystemDrivesFillTheSlotsWhenTheirNumbersAgree)
{
    auto& a = openWith({});
    // With these two answers the drive information comes from the system's drives whose serials
    // fit the enclosure, instead of from requests to the enclosure.
    a.onBoard = false;
    a.associated = true;
    a.hddStates = {{0, 0}, {1, 0}};
    auto drive = [](const std::string& bsdName, const std::string& serial) {
        auto config = driveConfig(bsdName, {"V"});
        config.serial = serial;
        return config;
    };
    auto& bay = machine.world().drives();
    bay.plug(drive("disk4", "KLV00000000000A1-1"));
    bay.plug(drive("disk5", "1A00000000000VLK")); // the unit serial backwards
    // Matches in neither direction, so two drives are left for two connected slots and they are
    // entered in order.
    bay.plug(drive("disk6", "OTHER0001"));
    a.actualizeHDDCacheData();
    ASSERT_EQ(a.connectedHDDInfo.size(), 2u);
    EXPECT_EQ(a.connectedHDDInfo.at(0).serialNumber, "KLV00000000000A1-1");
    EXPECT_EQ(a.connectedHDDInfo.at(1).serialNumber, "1A00000000000VLK");
    EXPECT_EQ(a.connectedHDDInfo.at(0).totalLBACount, driveEntry("disk4")->getSectorCount());
    EXPECT_GT(a.connectedHDDInfo.at(0).sectorSize, 0u);

    // A third drive whose serial fits: three drives for two slots cannot be assigned. Both records
    // are emptied, so that no slot keeps data that may belong to another drive.
    bay.plug(drive("disk7", "KLV0000000"));
    a.actualizeHDDCacheData();
    ASSERT_EQ(a.connectedHDDInfo.size(), 2u);
    EXPECT_TRUE(isEmptyRecord(a.connectedHDDInfo.at(0)));
    EXPECT_TRUE(isEmptyRecord(a.connectedHDDInfo.at(1)));
}

TEST_F(HidDeviceStateCacheTest, RebuildProgressIsRefreshedOnlyWhileARebuildRuns)
{
    platform::sim::HidEnclosureConfig config;
    config.slots[1].rebuilt = 100;
    auto& a = openWith(config);
    cacheBothSlots();
    // No rebuild is known yet, so the call returns false without a single request.
    EXPECT_FALSE(a.actualizeHDDRebuildCacheData());
    EXPECT_TRUE(enclosure->requests().empty());
    a.raidStateInfo = 1;
    EXPECT_TRUE(a.actualizeHDDRebuildCacheData());
    EXPECT_EQ(a.connectedHDDInfo.at(1).rebuildLBACount, 100u);
    // Just the progress of each slot is asked for, not the whole drive information.
    EXPECT_EQ(enclosure->requests(), (std::vector<Bytes>{get(4, {4, 0}), get(4, {4, 1})}));
    // The rebuild still runs, but the enclosure repeats the same 100 blocks, so nothing has
    // changed.
    EXPECT_FALSE(a.actualizeHDDRebuildCacheData());
}

// A report holds the kind, the new value and, for slots, sensors and fans, the index: {1, 2, 0}
// says that slot 0 is now in state 2. The steps build on each other, as each starts from the cache
// the last one left.
TEST_F(HidDeviceStateCacheTest, InputReportsUpdateTheCacheAndRefreshWhatTheyConcern)
{
    auto& a = openWith({});
    cacheBothSlots();
    // Makes slot 1 a missing one without a record, so that its return has something to change.
    a.hddStates[1] = 2;
    a.connectedHDDInfo.erase(1);

    report({1, 0, 1}); // slot 1 back: its drive is read
    EXPECT_EQ(a.hddStates.at(1), 0);
    EXPECT_EQ(a.connectedHDDInfo.count(1), 1u);
    EXPECT_TRUE(asked(get(4, {0, 1})));

    enclosure->clearLog();
    // A missing drive cannot be asked, so its record is dropped and no request goes out.
    report({1, 2, 0}); // slot 0 missing
    EXPECT_EQ(a.hddStates.at(0), 2);
    EXPECT_EQ(a.connectedHDDInfo.count(0), 0u);
    EXPECT_TRUE(enclosure->requests().empty());

    // Brings slot 0 and its record back, because the next step is about a connected drive that
    // becomes locked. The log is emptied after it to leave out this read.
    report({1, 0, 0});
    enclosure->clearLog();
    report({1, 3, 0}); // locked: the RAID mode is read again, the drive stays
    EXPECT_EQ(a.hddStates.at(0), 3);
    EXPECT_EQ(enclosure->requests(), std::vector<Bytes>{get(3)});
    EXPECT_EQ(a.baseRAIDMode, 1);
    EXPECT_EQ(a.connectedHDDInfo.count(0), 1u);
    a.raidModification = false; // a model without RAID changes does not ask for the mode
    enclosure->clearLog();
    report({1, 0, 0});
    EXPECT_FALSE(asked(get(3)));
    EXPECT_TRUE(asked(get(4, {0, 0})));

    // A value out of range is stored as undefined, while an index out of range, as in the next
    // report, is ignored and adds no entry.
    report({2, 5, 0});
    EXPECT_EQ(a.tempStates.at(0), 127);
    const auto temperatures = a.tempStates;
    report({2, 1, 9}); // a sensor the enclosure does not have
    EXPECT_EQ(a.tempStates, temperatures);
    report({3, 1, 0});
    EXPECT_EQ(a.fanStates.at(0), 1);
    // The RAID state belongs to the whole enclosure, so its report has no index. 4 is out of
    // range, but 15 is a valid state and is kept.
    report({0, 4});
    EXPECT_EQ(a.raidStateInfo, 127);
    report({0, 15});
    EXPECT_EQ(a.raidStateInfo, 15);

    a.raidModification = true;
    enclosure->clearLog();
    report({5, 0}); // back from low power: mode and drives are read again
    EXPECT_EQ(a.powerModeState, 0);
    EXPECT_TRUE(asked(get(3)));
    EXPECT_TRUE(asked(get(4, {0, 0})));
    // The value is stored as undefined even though no refresh is wanted.
    report({5, 7}, false);
    EXPECT_EQ(a.powerModeState, 127);

    a.raidStateInfo = 1;
    enclosure->clearLog();
    report({9}); // too short to change anything, but a rebuild's progress is read
    EXPECT_TRUE(asked(get(4, {4, 0})));
    enclosure->clearLog();
    report({9}, false);
    EXPECT_TRUE(enclosure->requests().empty());
}

TEST_F(HidDeviceStateCacheTest, AcknowledgeStatesFollowARaidChangeToItsEnd)
{
    auto& a = openWith({});
    a.baseRAIDMode = 1;
    // The mode before the change and the target. The simulated enclosure stays in mode 1, so a 0
    // at the end can only come from this pair.
    a.acknowledgeRAID = {1, 0};
    ASSERT_TRUE(a.setEventPacketRetrieveBehavior(Kelvor::EventBehavior::EventRetrievedWithPacketRequest));
    report({4, 1});
    report({4, 2});
    // Stages 1 and 2 are still part of the change, so the setup behavior must last until the final
    // report.
    EXPECT_EQ(a.behavior(), Kelvor::EventBehavior::EventRetrievedWithPacketRequest);
    // State 0 after 2 completes the change: the target becomes the current mode and event polling
    // is resumed.
    report({4, 0});
    EXPECT_EQ(a.acknowledgeState, 0);
    EXPECT_EQ(a.baseRAIDMode, 0);
    EXPECT_EQ(a.behavior(), Kelvor::EventBehavior::NoEventPacketOnPacketRequest);
    report({4, 9});
    EXPECT_EQ(a.acknowledgeState, 127);
}

// What a state leads to depends on the one before it, so each case names both. A state 0 right
// after 1, without the applying stage 2 between them, does not take over the target.
TEST_F(HidDeviceStateCacheTest, EachAcknowledgeStateEndsTheChangeOrHasTheModeReadAgain)
{
    auto& a = openWith({});
    struct Case {
        uint8_t previous;
        uint8_t value;
        uint8_t stored;
        bool pollingAgain; // the change is over: events are polled again
        bool modeReadAgain;
    };
    const Case cases[] = {
        {1, 3, 3, true, false},     // withdrawn
        {1, 4, 4, true, false},     // timed out
        {1, 5, 127, false, true},   // the first value past the stages
        {1, 255, 127, false, true}, //
        {1, 2, 2, false, true},     // the enclosure applies the change
        {1, 0, 0, false, true},     // no change was applied: the mode is only read again
        {0, 1, 1, false, false},    // the button is awaited
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.previous) + " then " + std::to_string(c.value));
        a.acknowledgeState = c.previous;
        a.baseRAIDMode = 1;
        // The target 3 differs from the enclosure's mode 1, so taking it over by mistake would
        // show in baseRAIDMode.
        a.acknowledgeRAID = {1, 3};
        enclosure->clearLog();
        report({4, c.value});
        EXPECT_EQ(a.acknowledgeState, c.stored);
        // This request switches the enclosure back to polled events, so finding it in the log
        // shows that the adapter has ended the change.
        EXPECT_EQ(asked(set(8, {2, 0})), c.pollingAgain);
        EXPECT_EQ(asked(get(3)), c.modeReadAgain);
        EXPECT_EQ(a.baseRAIDMode, 1) << "the mode is the enclosure's, not the change's target";
    }
}

TEST_F(HidDeviceStateCacheTest, RefreshesOfTheDriveInformationAndOptionalDataAreStamped)
{
    auto& a = openWith({});
    // A running event thread could refresh the same data in between and move the stamps.
    a.stopEventThread();
    a.hddStates = {{0, 0}, {1, 0}};
    using Stamp = std::chrono::steady_clock::time_point;
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::function<void()> refresh;
        // Points to the stamp a case is about, so one loop can check both. Reading the drives and
        // refreshing the rebuild progress share a stamp.
        Stamp TestEnclosureAdapter::*stamp;
        // A stamp records that a refresh was carried out, not that it found anything: it moves
        // without connected slots or cached drives, but not when the refresh is skipped.
        bool stamped;
    };
    const auto drives = [&] { a.actualizeHDDCacheData(); };
    const auto rebuilt = [&] { a.actualizeHDDRebuildCacheData(); };
    const auto optional = [&] { a.actualizeOptionalData(nullptr); };
    const auto drivesStamp = &TestEnclosureAdapter::hddRebuildLBACountUpdateTimestamp;
    const auto optionalStamp = &TestEnclosureAdapter::optionalConfigUpdateTimestamp;
    // The RAID setup comes last: it keeps the session until the end.
    const std::vector<Case> cases = {
        {"drives read", [] {}, drives, drivesStamp, true},
        {"no slot connected",
         [&] {
             a.hddStates = {{0, 2}, {1, 2}};
         },
         drives, drivesStamp, true},
        {"no rebuild running", [&] { a.raidStateInfo = 0; }, rebuilt, drivesStamp, false},
        {"a model without drive information", [&] { a.onBoard = false; }, rebuilt, drivesStamp, false},
        {"a rebuild without cached drives", [&] { a.connectedHDDInfo.clear(); }, rebuilt, drivesStamp, true},
        {"a rebuild", [] {}, rebuilt, drivesStamp, true},
        {"optional data", [] {}, optional, optionalStamp, true},
        {"optional data of an incomplete description", [&] { a.fwVersion.clear(); }, optional, optionalStamp, false},
        {"drives that do not answer",
         [&] {
             answer(4, {0, 0}, {});
         },
         drives, drivesStamp, true},
        {"optional data during a RAID setup",
         [&] { a.setEventPacketRetrieveBehavior(Kelvor::EventBehavior::EventRetrievedWithPacketRequest); }, optional,
         optionalStamp, false},
    };
    // One case clears the version, and the loop needs it back for the next.
    const std::string firmware = a.fwVersion;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a.onBoard = true;
        a.fwVersion = firmware;
        a.raidStateInfo = 1;
        a.hddStates = {{0, 0}, {1, 0}};
        // Fills the cache before the case's own setup, so that setup can take the drives away
        // again.
        a.actualizeHDDCacheData();
        c.setUp();
        // The test's clock does not move by itself. Without this step an old stamp and a new one
        // could be equal, and a missing update would go unnoticed.
        manualClock().advance(std::chrono::seconds(1));
        const Stamp before = a.*c.stamp;
        c.refresh();
        EXPECT_EQ(a.*c.stamp, c.stamped ? manualClock().steadyNow() : before);
    }
    // Ends the setup begun by the last case, which would otherwise keep the session.
    a.endRaidSetupEventBehavior();
}

TEST_F(HidDeviceStateCacheTest, OptionalDataIsReadOnlyWhereItIsIncomplete)
{
    auto& a = openWith({});
    a.hddStates = {{0, 0}, {1, 0}};
    bool changed = false;
    // The result tells whether the optional data is complete, and the flag whether this call
    // altered it. The second call below returns true with the flag left false.
    EXPECT_TRUE(a.actualizeOptionalData(&changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(a.connectedHDDInfo.size(), 2u);
    EXPECT_EQ(a.tempStates.size(), 2u);
    EXPECT_EQ(a.fanStates.size(), 1u);
    EXPECT_TRUE(a.isOptionalConfigurationValid());

    enclosure->clearLog();
    changed = false;
    EXPECT_TRUE(a.actualizeOptionalData(&changed));
    EXPECT_FALSE(changed);
    // Everything is complete and valid by now, so no part of it is read a second time.
    EXPECT_TRUE(enclosure->requests().empty());

    a.fwVersion.clear(); // the controller's description is incomplete
    EXPECT_FALSE(a.actualizeOptionalData(&changed));
}

TEST_F(HidDeviceStateCacheTest, QueuedInputReportsAreProcessedOneAtATime)
{
    auto& a = openWith({});
    EXPECT_FALSE(a.tryProcessInputReport(false));
    // A queued fan report and a RAID state report touch different fields, which shows after each
    // call how far the queue has been worked through.
    a.pushInputReport({manualClock().steadyNow(), {3, 2, 0}});
    a.pushInputReport({manualClock().steadyNow(), {0, 1}});
    EXPECT_TRUE(a.tryProcessInputReport(false));
    EXPECT_EQ(a.fanStates.at(0), 2);
    // Still undefined: the first call took the older report and left the second in the queue.
    EXPECT_EQ(a.raidStateInfo, 127);
    EXPECT_TRUE(a.tryProcessInputReport(false));
    EXPECT_EQ(a.raidStateInfo, 1);
    // False means that the queue was empty, so a caller can loop until then.
    EXPECT_FALSE(a.tryProcessInputReport(false));
}

} // namespace
