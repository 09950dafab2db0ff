// Two-bay enclosures described in machine files, and the replacement of cached state maps.

#include "TwoBayFixture.h"
#include "devices/core/HIDEnumerator.h"
#include "devices/core/StateMapReplacement.h"
#include "sim/devices/twobay/TwoBayScenario.h"

#include <json/reader.h>

using namespace Kelvor;

namespace {

// Feeds JSON descriptions of two-bay enclosures to the simulator and checks what comes of them.
// Whole scenario texts go through the machine's world, which plugs the enclosures in; the test
// then finds one by its serial number and looks at it directly, through a device or through an
// adapter. Single entries go through parse(), which plugs nothing in. The timed tests share one
// order: load, advance the simulated clock, let the enclosure catch up with settle() or a fresh
// read, then compare. One test needs no enclosure and checks how two state maps are exchanged.
class TwoBayScenarioTest : public tw::test::TwoBayTest {
protected:
    // The returned text is the verdict: empty means the entry was accepted, anything else is the
    // reason for refusing it. The accepted values land in config.
    std::string parse(const std::string& json, platform::sim::TwoBayEnclosureConfig* config)
    {
        Json::Value entry;
        Json::Reader reader;
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and do not
        // compile in a function that returns a string. Text that is no JSON is a mistake in the
        // test itself, not a refusal under test.
        EXPECT_TRUE(reader.parse(json, entry)) << json;
        std::string error;
        platform::sim::parseTwoBayEnclosure(entry, config, &error);
        return error;
    }
};

TEST_F(TwoBayScenarioTest, AMachineFileAttachesEnclosuresTheFamilyFinds)
{
    std::string error;
    // The version list mixes plain numbers with the text "0x1F", so loading succeeds only while
    // both spellings are accepted. The second bay gives just a state and leaves its other keys
    // out.
    ASSERT_TRUE(machine.world().loadScenarioText(R"({"devices": [
        {"kind": "twobay-enclosure", "model": "juniper", "serial": "JN0001", "unitSerial": "000A1B2C3D00",
         "raid": 3, "lowPower": true, "mcuVersion": [11, 1, 2, "0x1F", 0],
         "bays": [{"state": 5, "model": "KVR Vault", "serial": "S1", "firmware": "F1", "blocks": 7814037168},
                  {"state": 2}],
         "temperatures": [1], "fans": []}]})",
                                                 &error))
        << error;
    // The entry names a model but no USB ids; the enumerator must find it under the ids that
    // belong to "juniper".
    const auto found = HIDEnumerator::enumerate(0x1D7A, 0x10C8);
    // ASSERT, since the next lines index found[0] and an empty list would be read out of bounds.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].serialNumber, L"JN0001");
    EXPECT_EQ(found[0].product, L"Juniper");

    auto enclosure = platform::sim::TwoBayEnclosure::find("JN0001");
    ASSERT_TRUE(enclosure);
    auto device = ready(enclosure);
    // One copy of the cache is compared throughout, so the expectations below speak of the same
    // moment.
    const TwoBayCache cache = device->cacheCopy();
    // File values arrive translated: "raid" 3 becomes JBOD, and "lowPower" true becomes power mode
    // 1.
    EXPECT_EQ(cache.raidMode, JBOD);
    EXPECT_EQ(cache.powerModeState, 1);
    // A bay's place in the list becomes its key: the first entry with state 5 gives {0, 5}, the
    // second gives {1, 2}.
    EXPECT_EQ(cache.hddStates, (HDDStateMap{{0, 5}, {1, 2}}));
    EXPECT_EQ(cache.temperatureStates, (TempStateMap{{0, TempState{1}}}));
    // An empty "fans" list means no fans, and so an empty map.
    EXPECT_TRUE(cache.fanStates.empty());
    EXPECT_TRUE(device->isEncryptionSupported());
    EXPECT_EQ(device->claimUnitSerialNumber(), "000A1B2C3D00");

    machine.world().reset();
    // The world's reset must unplug the enclosure even though this test still holds its own handle
    // to it.
    EXPECT_TRUE(platform::sim::TwoBayEnclosure::plugged().empty());
}

TEST_F(TwoBayScenarioTest, MalformedEntriesAreRefusedWithTheirReason)
{
    // Each pair is an entry and a fragment its refusal must contain. Most entries omit "kind",
    // which parsing a single entry does not demand. Several sit just past a limit: the alias has
    // 33 characters where 32 are allowed, "bays" has five entries where four are allowed, and 3601
    // is one second above 3600. Errors inside a bay carry its index, as in "bays"[0].
    const std::pair<const char*, const char*> cases[] = {
        {R"({"kind": "twobay-enclosure", "colour": "red"})", "unknown key \"colour\""},
        {R"({"model": "oak"})", "\"model\" must be"},
        {R"({"raid": 5})", "\"raid\" must be one of 0, 1, 2, 3"},
        {R"({"arrayState": 4})", "\"arrayState\" must be one of"},
        {R"({"alias": "123456789012345678901234567890123"})", "\"alias\" must be a text of at most 32"},
        {R"({"unitSerial": 7})", "\"unitSerial\" must be a text"},
        {R"({"bays": [{}, {}, {}, {}, {}]})", "\"bays\" must be a list of at most 4"},
        {R"({"bays": [{"state": 3}]})", "\"bays\"[0]: \"state\" must be one of 0, 1, 2, 5"},
        {R"({"bays": [{"model": "x", "speed": 1}]})", "\"bays\"[0]: unknown key \"speed\""},
        {R"({"fans": [0, 3]})", "\"fans\" must be a list"},
        {R"({"mcuVersion": [1, 2, 3]})", "\"mcuVersion\" must be a list of 5"},
        {R"({"lowPower": 1})", "\"lowPower\" must be true or false"},
        {R"({"raidButtonPressAfter": -1})", "\"raidButtonPressAfter\" must be a number of seconds up to 3600"},
        {R"({"raidButtonPressAfter": 3601})", "\"raidButtonPressAfter\" must be a number of seconds"},
        {R"({"powerButtonPressAfter": "soon"})", "\"powerButtonPressAfter\" must be a number of seconds"},
    };
    for (const auto& [json, reason] : cases) {
        // A new config for each case, so that nothing set while parsing one entry reaches the
        // next.
        platform::sim::TwoBayEnclosureConfig config;
        EXPECT_NE(parse(json, &config).find(reason), std::string::npos) << json << " -> " << parse(json, &config);
    }
    platform::sim::TwoBayEnclosureConfig config;
    // The counterpart of the refusals: a valid entry gives an empty reason, and "0x04" as text is
    // read as the number 4.
    EXPECT_EQ(parse(R"({"kind": "twobay-enclosure", "model": "hazel", "interface": 1, "flags": "0x04"})", &config), "");
    EXPECT_EQ(config.model, platform::sim::TwoBayModel::Hazel);
    EXPECT_EQ(config.interfaceType, 1);
    EXPECT_EQ(config.flags, 0x04);

    std::string error;
    // The same kind of error through the whole loader: the scenario is refused and no enclosure
    // stays plugged in.
    EXPECT_FALSE(machine.world().loadScenarioText(R"({"devices": [{"kind": "twobay-enclosure", "raid": 9}]})", &error));
    EXPECT_TRUE(platform::sim::TwoBayEnclosure::plugged().empty());
}

TEST(StateMapReplacement, TheCacheTakesTheFreshMapAndTellsWhetherItDiffers)
{
    struct Case {
        StateMap cached;
        StateMap fresh;
        bool differs;
    };
    // The ways two maps can relate: equal, one key more, the same value under another key, another
    // value under the same key, and both empty. Comparing just sizes or just keys would miss some
    // of these.
    const Case cases[] = {
        {{{0, 1}, {1, 2}}, {{0, 1}, {1, 2}}, false},
        {{{0, 1}}, {{0, 1}, {1, 2}}, true},
        {{{0, 1}}, {{1, 1}}, true},
        {{{0, 1}}, {{0, 2}}, true},
        {{}, {}, false},
    };
    for (const Case& c : cases) {
        // Working copies, because the call changes both maps and the table is const.
        StateMap cached = c.cached, fresh = c.fresh;
        bool changed = false;
        replaceStateMap(cached, fresh, &changed);
        EXPECT_EQ(changed, c.differs);
        EXPECT_EQ(cached, c.fresh);
        // The contents are exchanged, not copied: the caller's fresh map ends up with what the
        // cache held before.
        EXPECT_EQ(fresh, c.cached);
    }
    // A flag already raised stays raised; no flag is fine.
    StateMap cached{{0, 1}}, fresh{{0, 1}};
    // The maps are equal here, so a function that assigned its result would turn this to false.
    // Since it only raises the flag, a caller can pass one flag through several replacements and
    // learn whether any of them changed something.
    bool changed = true;
    replaceStateMap(cached, fresh, &changed);
    EXPECT_TRUE(changed);
    replaceStateMap(cached, fresh, nullptr);
    EXPECT_EQ(cached, (StateMap{{0, 1}}));
}

// The user at the enclosure of a machine file presses its RAID button and wakes it with its power
// button once the delays of the file have passed on the machine's clock; meanwhile the computer
// sees the array as the enclosure's drive, gone while the array is made anew and back blank.
TEST_F(TwoBayScenarioTest, TheUserAtTheEnclosurePressesItsButtonsAfterTheDelaysOfTheFile)
{
    std::string error;
    ASSERT_TRUE(machine.world().loadScenarioText(R"({"devices": [
        {"kind": "twobay-enclosure", "serial": "ALD0001", "alias": "Desk", "raid": 1,
         "raidButtonPressAfter": 5, "powerButtonPressAfter": 20}]})",
                                                 &error))
        << error;
    auto enclosure = platform::sim::TwoBayEnclosure::find("ALD0001");
    ASSERT_TRUE(enclosure);
    auto listing = [](const std::string& drive) { return platform::sim::World::instance().drives().listing(drive); };
    auto& world = platform::sim::World::instance();
    std::vector<std::string> drives = enclosure->hostDrives();
    ASSERT_EQ(drives.size(), 1u);
    // The alias of the file shows up as the volume name in the drive listing, which proves the old
    // array carries a volume before it is replaced.
    EXPECT_NE(listing(drives[0]).find("Apple_HFS Desk"), std::string::npos) << listing(drives[0]);
    const auto entry = world.drives().blockStorageDevice(drives[0]);
    EXPECT_NE(entry, 0u);

    // Asks for RAID byte 0 in place of the file's 1. The request alone changes nothing yet:
    // acknowledge() turns 1 while the button press is awaited.
    ASSERT_EQ(enclosure->setFeatureReport(0x01, {0x01, 0x00}), platform::ret::kSuccess);
    EXPECT_EQ(enclosure->acknowledge(), 1);
    // Four of the five seconds, so the press must still be outstanding; the one second below
    // completes the delay.
    clock.clock().advance(std::chrono::seconds(4));
    enclosure->settle();
    EXPECT_EQ(enclosure->acknowledge(), 1) << "the user has not pressed it yet";
    clock.clock().advance(std::chrono::seconds(1));
    enclosure->settle();
    EXPECT_EQ(enclosure->acknowledge(), 2);
    EXPECT_EQ(enclosure->raidByte(), 0xE5) << "the new array is made";
    // While the array is being made, the computer sees no drive, and raidByte() shows neither the
    // old mode nor the new one.
    EXPECT_TRUE(enclosure->hostDrives().empty());
    // Ten more seconds finish the array: acknowledge() returns to 0 and the RAID byte is the
    // requested 0.
    clock.clock().advance(std::chrono::seconds(10));
    enclosure->settle();
    EXPECT_EQ(enclosure->acknowledge(), 0);
    EXPECT_EQ(enclosure->raidByte(), 0);
    // The list is fetched again because the drive went away and came back; the earlier entry
    // belongs to the old array.
    drives = enclosure->hostDrives();
    ASSERT_EQ(drives.size(), 1u);
    EXPECT_EQ(listing(drives[0]).find("Apple_HFS"), std::string::npos) << "blank: " << listing(drives[0]);

    ASSERT_EQ(enclosure->setFeatureReport(0x07, {0x07, 0x01, 0x01}), platform::ret::kSuccess);
    EXPECT_EQ(enclosure->powerMode(), 1);
    // The 20 seconds count from this low-power request, not from loading the file. 15 seconds had
    // already passed, so counting from the load would wake the enclosure after 5 and fail the
    // check at 19.
    clock.clock().advance(std::chrono::seconds(19));
    enclosure->settle();
    EXPECT_EQ(enclosure->powerMode(), 1);
    clock.clock().advance(std::chrono::seconds(1));
    enclosure->settle();
    EXPECT_EQ(enclosure->powerMode(), 0) << "woken by its power button";

    // Without the delays nobody is at the enclosure: only tests press its buttons.
    ASSERT_EQ(enclosure->setFeatureReport(0x01, {0x01, 0x03}), platform::ret::kSuccess);
    // An enclosure from a default configuration has no button delays, so even an hour on the clock
    // leaves its request waiting at 1.
    auto unattended = plug({});
    ASSERT_EQ(unattended->setFeatureReport(0x01, {0x01, 0x00}), platform::ret::kSuccess);
    clock.clock().advance(std::chrono::hours(1));
    unattended->settle();
    EXPECT_EQ(unattended->acknowledge(), 1);
}

// A rebuild described in a machine file runs by itself: both disks report how far it has come (the
// family shows no progress while one reports none), the position moves with the machine's clock at
// the file's rate, and at 100 % the enclosure ends it and says so.
TEST_F(TwoBayScenarioTest, ARebuildOfTheFileMovesWithTheClockAndEndsByItself)
{
    std::string error;
    // 6 % a minute: the seconds that the device layer's own pauses let pass show no step.
    ASSERT_TRUE(machine.world().loadScenarioText(R"({"devices": [
        {"kind": "twobay-enclosure", "serial": "ALD0002", "raid": 1, "arrayState": 1, "activityRate": 6,
         "bays": [{"blocks": 1000000}, {"blocks": 1000000, "rebuilt": 400000}]}]})",
                                                 &error))
        << error;
    auto enclosure = platform::sim::TwoBayEnclosure::find("ALD0002");
    ASSERT_TRUE(enclosure);
    auto adapter = facade(enclosure);
    bool complete = false;
    // 400000 of 1000000 blocks make 40 %.
    EXPECT_EQ(adapter->calcPackageVDRebuildPercentage(&complete), 40);
    EXPECT_TRUE(complete) << "the disk that kept the data reports the position too";

    // Five minutes at 6 % a minute add 30, which takes 40 to 70. The rebuild data is refreshed
    // before the percentage is calculated again.
    clock.clock().advance(std::chrono::minutes(5));
    EXPECT_TRUE(adapter->actualizeHDDRebuildCacheData(nullptr));
    EXPECT_EQ(adapter->calcPackageVDRebuildPercentage(&complete), 70);
    // The file gives "rebuilt" for the second bay alone, yet both bays must stand at the same
    // position.
    EXPECT_EQ(enclosure->rebuiltBlocks(0), enclosure->rebuiltBlocks(1));

    // 30 % remain: done five minutes later, which the enclosure reports.
    clock.clock().advance(std::chrono::seconds(280));
    // 280 seconds add 28 %, so the rebuild is near 98 % and still active. The 20 seconds below
    // complete the five minutes and with them the missing 30 %.
    enclosure->settle();
    EXPECT_EQ(enclosure->arrayState(), 1);
    clock.clock().advance(std::chrono::seconds(20));
    enclosure->settle();
    EXPECT_EQ(enclosure->arrayState(), 0);
    // The end of the rebuild reaches the adapter as an input report, so the reports must have
    // arrived before the loop below drains them one by one.
    ASSERT_TRUE(reportsDelivered(enclosure));
    while (adapter->tryProcessInputReport()) {
    }
    EXPECT_FALSE(adapter->hasVDBGA());

    // Without a rate in the file it runs as the controller's jobs do; 0 keeps it still.
    platform::sim::TwoBayEnclosureConfig config;
    ASSERT_EQ(parse(R"({"arrayState": 1})", &config), "");
    // 30 is what the config holds when the file names no rate. An explicit 0 must be kept as 0 and
    // not be taken for a missing value.
    EXPECT_EQ(config.rebuildRate, 30u);
    ASSERT_EQ(parse(R"({"arrayState": 1, "activityRate": 0})", &config), "");
    EXPECT_EQ(config.rebuildRate, 0u);
    EXPECT_NE(parse(R"({"activityRate": 600001})", &config).find("\"activityRate\""), std::string::npos);
}

} // namespace
