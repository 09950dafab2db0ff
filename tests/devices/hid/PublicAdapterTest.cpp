// The alias and the low-power mode, and what the public adapter reads and works out of the cache.

#include "HidFamilyFixture.h"

#include <algorithm>
#include <functional>

using namespace tw::test;
using Kelvor::AbstractHIDLegendHDDInfo;

namespace {

// Two kinds of checks share this fixture. One drives the adapter against the simulated enclosure
// and compares the requests that arrive there. The other writes the cache through inCache and then
// asks the public getters what they make of it, so that unusual states need no enclosure that
// reports them.
class HidPublicAdapterTest : public HidFamilyTest {
protected:
    // Runs the change on the inner adapter under the exclusive cache lock, which is released on
    // return, before a test calls a getter. The change must only touch fields: std::shared_mutex
    // is not recursive, so a call that locks the cache again would hang.
    template <typename Change> void inCache(Change change)
    {
        const std::unique_lock<std::shared_mutex> lock(inner->cacheMutexForTest());
        change(*inner);
    }
};

// The packet expected for an alias change: an argument of 1, then the bytes of the text without
// terminator or padding. "Backup" makes seven arguments, the empty alias just one.
Bytes aliasSet(const std::string& text)
{
    Bytes arguments{1};
    arguments.insert(arguments.end(), text.begin(), text.end());
    return set(6, arguments);
}

// A complete record, with a serial number and a model. Only the first and fifth values vary, so
// the progress a test expects is rebuilt divided by blocks.
AbstractHIDLegendHDDInfo rebuilding(uint64_t blocks, uint64_t rebuilt)
{
    return {blocks, "FW01", "SN", "Model", rebuilt, 512};
}

TEST_F(HidPublicAdapterTest, AnAliasIsSentOnlyWithinBothLimitsAndReadBack)
{
    struct Case {
        const char* name;
        std::string text;
        // Makes the enclosure fail; left empty where nothing goes wrong.
        std::function<void()> fault;
        bool result;
        // The exact requests expected, in order. A refused change is not among them.
        std::vector<Bytes> sent;
    };
    const std::string limit(32, 'L');
    // The lengths sit on both sides of each limit. 201 characters fail before anything is sent,
    // 200 pass the host's limit but fail once the device has told its own of 32, and exactly 32 go
    // through.
    const std::vector<Case> cases = {
        {"longer than the host's limit", std::string(201, 'a'), {}, false, {}},
        {"longer than the device's limit", std::string(200, 'a'), {}, false, {get(6, {0})}},
        {"as long as the device's limit", limit, {}, true, {get(6, {0}), aliasSet(limit), get(6, {1})}},
        {"empty", "", {}, true, {get(6, {0}), aliasSet(""), get(6, {1})}},
        {"no limit told", "Backup", [&] { enclosure->answerStatusNext(0x11); }, false, {get(6, {0})}},
        // The second report sent is the change itself.
        {"change refused", "Backup", [&] { enclosure->refuseSetReport(2); }, false, {get(6, {0})}},
    };
    for (const Case& c : cases) {
        // A fresh enclosure for each case, so that no alias or fault is left over from the one
        // before.
        plug();
        auto& a = open();
        // A known value in the cache shows whether a failed attempt left it alone.
        a.alias = "before";
        enclosure->clearLog();
        // Calling an empty std::function would throw.
        if (c.fault)
            c.fault();
        EXPECT_EQ(a.assignAlias(c.text), c.result) << c.name;
        EXPECT_EQ(takeRequests(), c.sent) << c.name;
        EXPECT_EQ(a.alias, c.result ? c.text : "before") << c.name;
    }

    platform::sim::HidEnclosureConfig config;
    config.alias = "Studio";
    // Zeros that the enclosure sends after the text must not end up in the alias.
    config.aliasZeroPadded = true;
    plug(config);
    EXPECT_EQ(open().claimAlias(), "Studio");
}

TEST_F(HidPublicAdapterTest, TheAliasAndTheLowPowerModeThroughThePublicAdapter)
{
    auto& a = openPrepared();
    EXPECT_EQ(a.getAlias(), "RAID Enclosure");
    EXPECT_TRUE(a.setAlias("Backup"));
    EXPECT_EQ(a.getAlias(), "Backup");
    // Asked of the firmware itself, because getAlias alone could not tell a stored alias from one
    // that was merely cached.
    EXPECT_EQ(enclosure->firmware([](auto& f) { return f.alias(); }), "Backup");

    enclosure->clearLog();
    // The refusal hits the first report, the low-power command itself, so suspend fails and the
    // known power mode stays 0.
    enclosure->refuseSetReport(1);
    EXPECT_FALSE(a.suspend());
    EXPECT_FALSE(a.isSuspended());
    EXPECT_EQ(a.getPowerModeState(), 0);

    // Forgets earlier pauses, so that the 5 ms found below belongs to this suspend.
    manualClock().clearSleeps();
    EXPECT_TRUE(a.suspend());
    EXPECT_TRUE(a.isSuspended());
    // The command is followed by a query of the power mode; isSuspended adds no request of its
    // own.
    EXPECT_EQ(takeRequests(), (std::vector<Bytes>{set(10, {0}), get(2, {1, 5})}));
    const auto sleeps = clock.sleepsMs();
    EXPECT_NE(std::find(sleeps.begin(), sleeps.end(), 5.0), sleeps.end());

    // What the enclosure then tells is kept, even nothing.
    enclosure->answerStatusNext(0x11);
    // The command goes through and only the query after it fails. Suspend still succeeds, but the
    // mode becomes undefined instead of keeping its former value.
    EXPECT_TRUE(a.suspend());
    EXPECT_EQ(a.getPowerModeState(), Kelvor::kUndefinedState);
}

TEST_F(HidPublicAdapterTest, TheDescriptionAndTheCacheAreReadAsTheEnclosureToldThem)
{
    auto& a = openPrepared();
    // Three numbers packed from the lowest byte up: 2, 3 and 7 give 0x070302.
    EXPECT_EQ(a.getAPIVersion(), 2u | (3u << 8) | (7u << 16));
    EXPECT_EQ(a.getUnitSerialNumber(), L"KLV00000000000A1");
    EXPECT_EQ(a.getHIDSerialNumber(), L"KLVHID000001");
    EXPECT_EQ(a.getMCUVersion(), 0x01020110u);
    EXPECT_EQ(a.getMCUVersionString(), "1.04.2");
    EXPECT_EQ(a.getMCUCapabilityMaxHDDCount(), 2);
    EXPECT_EQ(a.getMCUCapabilityMaxTempSensorCount(), 2);
    EXPECT_TRUE(a.getMCUCapabilityLEDRequest());
    EXPECT_TRUE(a.getMCUCapabilityExtendedStorage());
    EXPECT_EQ(a.getBaseRAID(), 1);
    EXPECT_EQ(a.calcExpectedPackageVDDiskCount(), 2);
    EXPECT_TRUE(a.test(Kelvor::RAIDModification));
    EXPECT_FALSE(a.test(static_cast<Kelvor::Features>(5)));

    EXPECT_EQ(a.getHDDSerialNumber(0), "WD-WX12A3456789");
    // Blocks of 512 bytes expressed in units of 1024 bytes: 7814037168 blocks give 3907018584.
    EXPECT_EQ(a.getHDDCapacity(0, false), 7814037168ull * 512 / 1024);
    // No record exists for slot 5. The getters answer with an empty text or zero instead of
    // failing.
    EXPECT_EQ(a.getHDDSerialNumber(5), "");
    EXPECT_EQ(a.getHDDCapacity(5, false), 0u);
    EXPECT_EQ(a.calcHDDRebuildPercentage(5), 0);

    std::function<void()> callback = [] {};
    a.addEventCallback(std::move(callback));
    // The adapter takes the callback over and leaves the caller's variable empty.
    EXPECT_FALSE(callback);
}

TEST_F(HidPublicAdapterTest, TheRebuildProgressIsTheMeanOfCompleteSlots)
{
    auto& a = openPrepared();
    const uint64_t blocks = 1000000000;
    struct Case {
        const char* name;
        uint8_t raidState;
        Kelvor::AbstractHIDLegendAdapterPrivate::HDDInfoMap records;
        uint8_t percentage;
        bool valid;
    };
    // With an array in rebuild, both slots need a record with a model and some progress; otherwise
    // the result is 0 and not valid, however far the other slot is. The mean is rounded down: 40
    // and 61 make 50.5, reported as 50. Without a rebuild, 0 is a valid answer.
    const std::vector<Case> cases = {
        {"no rebuild", 0, {}, 0, true},
        {"two slots at 40 and 61 %",
         1,
         {{0, rebuilding(blocks, blocks * 40 / 100)}, {1, rebuilding(blocks, blocks * 61 / 100)}},
         50,
         true},
        {"a slot not started", 1, {{0, rebuilding(blocks, blocks / 2)}, {1, rebuilding(blocks, 0)}}, 0, false},
        {"a slot without a record", 1, {{0, rebuilding(blocks, blocks / 2)}}, 0, false},
        {"a slot without a model", 1, {{0, rebuilding(blocks, 1)}, {1, {blocks, "FW", "SN", "", 1, 512}}}, 0, false},
    };
    for (const Case& c : cases) {
        inCache([&](TestEnclosureAdapter& d) {
            d.raidStateInfo = c.raidState;
            d.connectedHDDInfo = c.records;
        });
        // Starts as the opposite of what is expected, so a flag that is never written fails the
        // check.
        bool valid = !c.valid;
        EXPECT_EQ(a.calcPackageVDRebuildPercentage(&valid), c.percentage) << c.name;
        EXPECT_EQ(valid, c.valid) << c.name;
        EXPECT_EQ(a.hasVDBGA(), c.raidState == 1) << c.name;
    }
    // The flag is optional. The cache still holds the last case, a slot without a model, hence 0.
    EXPECT_EQ(a.calcPackageVDRebuildPercentage(nullptr), 0);
}

TEST_F(HidPublicAdapterTest, TheConnectedPortIsTheFirstFlaggedOne)
{
    auto& a = openPrepared();
    uint8_t port = 9;
    // The first number of each pair is the flag that counts. Port 0 has only the second one set
    // and is passed over; port 1 wins although port 2 is flagged too, and the result holds that
    // single entry.
    inCache([](TestEnclosureAdapter& d) { d.portConnectionInfo = {{0, {0, 1}}, {1, {1, 0}}, {2, {1, 1}}}; });
    const auto connected = a.getPortConnectionInfo(port);
    EXPECT_EQ(port, 1);
    EXPECT_EQ(connected, (Kelvor::AbstractHIDLegendAdapterPrivate::PortConnectionInfo{{1, {1, 0}}}));

    // 9 is no port in the map, so finding it unchanged afterwards proves that the argument is left
    // alone when no port is flagged.
    port = 9;
    inCache([](TestEnclosureAdapter& d) { d.portConnectionInfo = {{0, {0, 1}}}; });
    EXPECT_TRUE(a.getPortConnectionInfo(port).empty());
    EXPECT_EQ(port, 9);
}

} // namespace
