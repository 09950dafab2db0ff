// The two-bay command executor and conditions over simulated enclosures: the status codes, in the
// order of their checks, and what reaches the device.

#include "TwoBayFixture.h"
#include "devices/twobay/Abstract2BayCommandExecutor.h"
#include "devices/twobay/Abstract2BayConditionExecutor.h"

#include <algorithm>

using namespace Kelvor;
using tw::test::Bytes;
using tw::test::TestTwoBayDevice;

namespace {

// Runs the two-bay command executor and condition executor against simulated enclosures and
// compares status codes, answer documents and the requests each enclosure logged. One executor of
// each kind serves a whole test, and the adapter is passed with every call, so the same object can
// be tried with a read adapter, an unread one or none. Tests that look at the log clear it first
// where earlier traffic would blur the result.
class TwoBayCommandsTest : public tw::test::TwoBayTest {
protected:
    // Without the third argument the command goes the normal way, in which an LED request is
    // tested against its group before it is written.
    uint8_t run(const std::shared_ptr<Abstract2BayAdapter>& adapter, const std::string& request,
                bool withoutDelay = false)
    {
        return executor.startCommand(adapter, request.c_str(), withoutDelay);
    }
    std::string condition(const std::shared_ptr<Abstract2BayAdapter>& adapter, const std::string& request)
    {
        // Must start as null: a request that is no condition of the family leaves the pointer
        // untouched, and taken() would then be given an indeterminate one.
        char* out = nullptr;
        conditions.getCondition(adapter, request.c_str(), &out);
        return tw::test::taken(out);
    }
    // Searches the writes logged since the last clearRequests, not just the latest one. The
    // argument true selects writes, false reads; the first byte of a write is its report id, so an
    // empty entry is skipped before it is indexed.
    static bool wrote(const platform::sim::TwoBayEnclosure& enclosure, uint8_t reportId)
    {
        for (const Bytes& sent : enclosure.sentRequests(true))
            if (!sent.empty() && sent[0] == reportId)
                return true;
        return false;
    }

    Abstract2BayCommandExecutor executor{tw::test::testConstants()};
    Abstract2BayConditionExecutor conditions{tw::test::testConstants()};
};

// Holds all nine fields because the executor wants them complete: a request with Alias alone is
// answered with 7. Of these values the tests follow only the alias to the device.
const char* kAdapterConfig = "<AdapterConfig><AlarmOn>0</AlarmOn><Alias>Studio</Alias><AutoRebuild>1</AutoRebuild>"
                             "<DiskCheckSpeed>1</DiskCheckSpeed><InitSpeed>1</InitSpeed><MigrateSpeed>1</MigrateSpeed>"
                             "<RebuildSpeed>1</RebuildSpeed><SMARTPoll>0</SMARTPoll><SyncSpeed>1</SyncSpeed>"
                             "</AdapterConfig>";

// The layout is given in the request's numbering, which is not the byte sent: 255 (JBOD) leaves as
// 0x03. Only id 1 names an array here; id 2 is refused with 7.
std::string modify(int id, int raid)
{
    return "<ModifyPackageVD><ID>" + std::to_string(id) + "</ID><RAID>" + std::to_string(raid) +
           "</RAID></ModifyPackageVD>";
}

// The arguments follow the order id, type, value. oem(0, 8, 0) is the low-power request; changing
// any one of the three gives 7.
std::string oem(int id, int type, int value)
{
    return "<OEMCommand><OEMID>" + std::to_string(id) + "</OEMID><OEMType>" + std::to_string(type) +
           "</OEMType><OEMValue>" + std::to_string(value) + "</OEMValue></OEMCommand>";
}

std::string mono(int id, int intensity)
{
    return "<LEDGroupMonoConfiguration><ID>" + std::to_string(id) + "</ID><Intensity>" + std::to_string(intensity) +
           "</Intensity><Blink>0</Blink></LEDGroupMonoConfiguration>";
}

// The brightness, delay, ramp and colour fields carry values that differ from each other, so a
// swapped field shows up when the written report is compared byte by byte.
std::string rgb(int id, int sequence)
{
    return "<LEDGroupRGBConfiguration><ID>" + std::to_string(id) + "</ID><SequenceType>" + std::to_string(sequence) +
           "</SequenceType><GlobalBrightness>9</GlobalBrightness><ColorQuantity>1</ColorQuantity>"
           "<HighDelayValue>2</HighDelayValue><LowDelayValue>3</LowDelayValue><RampUpValue>4</RampUpValue>"
           "<RampDownValue>5</RampDownValue><ColorTable><RGBI><ID>1</ID><R>10</R><G>20</G><B>30</B>"
           "<Intensity>40</Intensity><White>50</White></RGBI></ColorTable></LEDGroupRGBConfiguration>";
}

// 64 is the highest intensity that passes the range check; 65 is refused with 7 even before the
// adapter is looked at.
std::string integration(int intensity)
{
    return "<LEDIntegration><Included>1</Included><Intensity>" + std::to_string(intensity) +
           "</Intensity></LEDIntegration>";
}

std::string modifyTarget(int id, int raid)
{
    return "<GetModifyTarget><ID>" + std::to_string(id) + "</ID><RAID>" + std::to_string(raid) +
           "</RAID></GetModifyTarget>";
}

// Code 6 covers text that does not parse, such as the unclosed element, as well as well-formed XML
// whose first node is not a known command. Names are matched with their case, so "rescan" fails
// where "Rescan" succeeds.
TEST_F(TwoBayCommandsTest, RequestsThatNameNoCommandOfTheFamily)
{
    auto adapter = facade(plug());
    const std::pair<const char*, uint8_t> table[] = {
        {"", 6},
        {"<Rescan>", 6},
        {"<?xml version=\"1.0\"?><Rescan/>", 6}, // the first node is the declaration
        {"<CreatePackageVD><Name>x</Name></CreatePackageVD>", 6},
        {"<rescan/>", 6},
        {"<Rescan/>", 0},
    };
    for (const auto& [request, code] : table)
        EXPECT_EQ(run(adapter, request), code) << request;
    // Calls the executor directly, since run() takes a std::string, which cannot be built from
    // null.
    EXPECT_EQ(executor.startCommand(adapter, nullptr, false), 6);
    EXPECT_EQ(run(nullptr, "<Rescan/>"), 0) << "the family follows hot plug: no adapter needed";
}

// Rows with two faults fix the order. A change to array 2 without an adapter gives 7, not 13, so
// the request is checked before the adapter; RAID 5 gives 6 only once an adapter is there, so the
// layout comes last.
TEST_F(TwoBayCommandsTest, ChecksComeInTheirOrder)
{
    auto enclosure = plug();
    auto adapter = facade(enclosure);
    platform::sim::TwoBayEnclosureConfig unread;
    unread.serial = "TB-UNREAD";
    // Made straight from an opened device instead of through facade(), so its data has not been
    // read. Commands that need an adapter must treat it like a null one and answer 13.
    auto fresh = std::make_shared<Abstract2BayAdapter>(std::unique_ptr<Abstract2BayAdapterPrivate>(open(plug(unread))));
    struct Case {
        const char* what;
        std::string request;
        std::shared_ptr<Abstract2BayAdapter> adapter;
        uint8_t code;
    };
    const Case cases[] = {
        {"fields missing", "<ModifyPackageVD><ID>1</ID></ModifyPackageVD>", adapter, 7},
        {"another array", modify(2, 1), adapter, 7},
        {"another array, no adapter", modify(2, 1), nullptr, 7},
        {"no adapter", modify(1, 1), nullptr, 13},
        {"an adapter not read yet", modify(1, 1), fresh, 13},
        {"RAID 5 is no two-bay layout", modify(1, 5), adapter, 6},
        {"alias fields missing", "<AdapterConfig><Alias>x</Alias></AdapterConfig>", adapter, 7},
        {"alias without adapter", kAdapterConfig, nullptr, 13},
        {"not the low-power request", oem(0, 8, 1), adapter, 7},
        {"another OEM type", oem(0, 2, 0), adapter, 7},
        {"another OEM id", oem(1, 8, 0), nullptr, 7},
        {"low power without adapter", oem(0, 8, 0), nullptr, 13},
        {"restore without adapter", "<RestoreRAID/>", fresh, 13},
        {"cancel without adapter", "<CancelRAIDRequest/>", nullptr, 13},
        {"integration too bright", integration(65), nullptr, 7},
        {"integration without adapter", integration(64), nullptr, 13},
        {"integration the family lacks", integration(64), adapter, 6},
        {"mono fields missing", "<LEDGroupMonoConfiguration><ID>1</ID></LEDGroupMonoConfiguration>", adapter, 7},
        {"mono without adapter", mono(1, 1), nullptr, 13},
        {"mono without LED groups", mono(1, 1), adapter, 5},
        {"RGB without adapter", rgb(1, 1), nullptr, 13},
        {"RGB without LED groups", rgb(1, 1), adapter, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.adapter, c.request), c.code) << c.what;
    // Checked after the loop, so one look at the log covers every row that used this enclosure.
    EXPECT_FALSE(wrote(*enclosure, 0x01)) << "no RAID byte was written";
    EXPECT_FALSE(wrote(*enclosure, 0x21)) << "no LED group was written";
}

// The steps build on each other: a cancel writes only while a change waits for the button
// (acknowledge 1), and it leaves the enclosure at 3. Change, cancel and restore all go out through
// report 0x01 and differ in their second byte.
TEST_F(TwoBayCommandsTest, TheRaidChangeItsCancelAndRestore)
{
    auto enclosure = plug();
    auto adapter = facade(enclosure);

    // Nothing waits for the button: the device is asked, nothing is written.
    enclosure->clearRequests();
    EXPECT_EQ(run(adapter, "<CancelRAIDRequest/>"), 0);
    EXPECT_FALSE(wrote(*enclosure, 0x01));

    EXPECT_EQ(run(adapter, modify(1, 255)), 0);
    EXPECT_EQ(enclosure->sentRequests(true).back(), (Bytes{0x01, 0x03}));
    EXPECT_EQ(enclosure->acknowledge(), 1);
    EXPECT_EQ(run(adapter, "<CancelRAIDRequest/>"), 0);
    EXPECT_EQ(enclosure->sentRequests(true).back(), (Bytes{0x01, 0xA6}));
    EXPECT_EQ(enclosure->acknowledge(), 3);

    EXPECT_EQ(run(adapter, "<RestoreRAID/>"), 0);
    EXPECT_EQ(enclosure->sentRequests(true).back(), (Bytes{0x01, 0xB0}));
    // A count of 0 keeps the fault active until clearFaults, so it refuses both commands below.
    enclosure->addFault({platform::sim::TwoBayFaultKind::RefuseSet, {0x01}, 0, {}});
    EXPECT_EQ(run(adapter, "<RestoreRAID/>"), 6);
    // The same refused write gives 1 here but 6 for a restore. The 1 also shows that the layout
    // check had passed, as a change that is not permitted gives 6 before anything is written.
    EXPECT_EQ(run(adapter, modify(1, 0)), 1) << "a refused RAID change";
    enclosure->clearFaults();

    // While the device initialises no change is permitted.
    enclosure->setInitialising(std::chrono::seconds(10));
    EXPECT_EQ(run(adapter, modify(1, 0)), 6);
}

// The RAID byte is read live before a change: one that comes later than the transport waits for,
// or not at all, gives no layout and refuses the change; nothing is written, and the next try,
// answered in time, goes through.
TEST_F(TwoBayCommandsTest, ARaidByteThatCameTooLateRefusesTheChange)
{
    using platform::sim::TwoBayFaultKind;
    using std::chrono::milliseconds;
    auto enclosure = plug();
    TestTwoBayDevice* device = nullptr;
    auto adapter = facade(enclosure, &device);
    // Taken from the device rather than fixed, so the cases stay 50 ms to either side of the real
    // limit if that limit changes.
    const auto waited = milliseconds(device->maxGetRequestTimeout());
    struct Case {
        const char* what;
        TwoBayFaultKind fault;
        milliseconds delay;
        uint8_t code;
    };
    const Case cases[] = {
        {"answered after the wait", TwoBayFaultKind::SlowGet, waited + milliseconds(50), 6},
        {"not answered at all", TwoBayFaultKind::SilentGet, milliseconds(0), 6},
        {"answered within the wait", TwoBayFaultKind::SlowGet, waited - milliseconds(50), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass needs an empty log: the previous one wrote report 0x01, which would make the
        // check for a write below true from the start.
        enclosure->clearRequests();
        enclosure->addFault({c.fault, {0x01}, 1, c.delay});
        EXPECT_EQ(run(adapter, modify(1, 0)), c.code);
        EXPECT_EQ(wrote(*enclosure, 0x01), c.code == 0) << "a change is written only once permitted";
        enclosure->clearFaults();
        if (c.code != 0) {
            EXPECT_EQ(run(adapter, modify(1, 0)), 0) << "the second press goes through";
        }
        // Every pass ends with a change waiting for the button, either the first try or the
        // repeated one. Cancelling it keeps the next case from starting on top of a pending
        // change.
        EXPECT_EQ(run(adapter, "<CancelRAIDRequest/>"), 0);
    }
}

TEST_F(TwoBayCommandsTest, AliasAndLowPower)
{
    auto enclosure = plug();
    TestTwoBayDevice* device = nullptr;
    auto adapter = facade(enclosure, &device);
    EXPECT_EQ(run(adapter, kAdapterConfig), 0);
    EXPECT_EQ(enclosure->alias(), "Studio");
    // The count of 1 limits the refusal to a single write of report 0x06, the one that carries the
    // alias.
    enclosure->addFault({platform::sim::TwoBayFaultKind::RefuseSet, {0x06}, 1, {}});
    EXPECT_EQ(run(adapter, kAdapterConfig), 1);

    // A device that may not suspend answers 19 and keeps power mode 0. This has to run before the
    // successful request, which sets the mode to 1 and would hide a wrongly sent write.
    device->suspendable = false;
    EXPECT_EQ(run(adapter, oem(0, 8, 0)), 19);
    EXPECT_EQ(enclosure->powerMode(), 0);
    device->suspendable = true;
    EXPECT_EQ(run(adapter, oem(0, 8, 0)), 0);
    EXPECT_EQ(enclosure->powerMode(), 1);
    enclosure->addFault({platform::sim::TwoBayFaultKind::RefuseSet, {0x07}, 1, {}});
    EXPECT_EQ(run(adapter, oem(0, 8, 0)), 1);
}

TEST_F(TwoBayCommandsTest, LedGroupsAreTestedUnlessSentWithoutDelay)
{
    platform::sim::TwoBayEnclosureConfig config;
    config.flags = 0x04;
    // The first entry gives two LED groups and the next makes group 1 type 1, which accepts
    // intensity 1 but not 2.
    config.ledCapabilities = {2, 0x01, 0x02, 0, 0, 0, 0};
    auto enclosure = plug(config);
    auto adapter = facade(enclosure);

    EXPECT_EQ(run(adapter, mono(1, 1)), 0);
    EXPECT_EQ(enclosure->ledGroup(1)[0], 1);
    EXPECT_EQ(run(adapter, mono(1, 2)), 5) << "a mono group of type 1 is on or off";

    EXPECT_EQ(run(adapter, rgb(2, 0)), 5) << "no sequence";
    // Log and recorded sleeps are emptied so that what is examined next belongs to the one call
    // without delay. That call repeats the request just refused with 5, and now it is written.
    enclosure->clearRequests();
    clock.clock().clearSleeps();
    EXPECT_EQ(run(adapter, rgb(2, 0), true), 0) << "sent without its test";
    EXPECT_TRUE(clock.sleepsMs().empty()) << "and without its pause";
    const Bytes sent = enclosure->sentRequests(true).back();
    // In order: report id, group 2, sequence 0, brightness 9, one colour, high delay 2, low delay
    // 3, ramp up 4, ramp down 5, then red, green, blue and intensity. The white value 50 would
    // show up among the closing zeros.
    const Bytes expected = {0x21, 2, 0, 9, 1, 2, 3, 4, 5, 10, 20, 30, 40, 0, 0};
    // Compares only the 15 expected bytes, so the report may be longer, but not shorter.
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), sent.begin())) << "white is not sent";
    EXPECT_EQ(run(adapter, rgb(3, 1)), 0) << "the group count plus one";

    enclosure->addFault({platform::sim::TwoBayFaultKind::RefuseSet, {0x21}, 1, {}});
    // 6 instead of 5 tells that group 2 passed its test with intensity 7 and that the write itself
    // failed.
    EXPECT_EQ(run(adapter, mono(2, 7)), 6);
}

// Needs no enclosure, as the answer depends on the element's name alone: even an empty
// ModifyPackageVD counts. The bridge wrapper records events at once after a successful Rescan, but
// leaves a cancel to the device's own report.
TEST(TwoBayCommands, WhichCommandsTheDeviceAnswersWithInputReports)
{
    const std::pair<const char*, bool> table[] = {
        {"<AdapterConfig/>", false},
        {"<CancelRAIDRequest/>", true},
        {"<ModifyPackageVD/>", true},
        {"<OEMCommand/>", true},
        {"<Rescan/>", false},
        {"<RestoreRAID/>", true},
        {"<LEDGroupMonoConfiguration/>", false},
        {"<LEDGroupRGBConfiguration/>", false},
        {"<LEDIntegration/>", false},
        {"<CreatePackageVD/>", false},
        {"not xml", false},
        {"", false},
    };
    for (const auto& [request, reports] : table)
        EXPECT_EQ(Abstract2BayCommandExecutor::isCommandGeneratesInputReports(request), reports) << request;
    EXPECT_FALSE(Abstract2BayCommandExecutor::isCommandGeneratesInputReports(nullptr));
}

TEST_F(TwoBayCommandsTest, TheModifyTargetCondition)
{
    platform::sim::TwoBayEnclosureConfig config;
    config.bays[1].state = 5; // present but locked
    auto enclosure = plug(config);
    auto adapter = facade(enclosure);
    // For RAID 0 the available size is that of both disks together, 2 x 976562500 = 1953125000.
    // The locked second disk is still listed and counted.
    EXPECT_EQ(condition(adapter, modifyTarget(1, 0)),
              "<GetModifyTarget><Acceptable>1</Acceptable><Available>1953125000</Available><Backup>0</Backup>"
              "<Unused>0</Unused><Disks><ID>1</ID><ID>2</ID></Disks><Capacity><ID>976562500</ID><ID>0</ID></Capacity>"
              "</GetModifyTarget>");
    // A refused layout still gets the full document with zeros. The bare element is kept for a
    // missing adapter or missing fields, so the two outcomes can be told apart.
    const std::string nothing = "<GetModifyTarget><Acceptable>0</Acceptable><Available>0</Available><Backup>0</Backup>"
                                "<Unused>0</Unused><Disks/><Capacity/></GetModifyTarget>";
    EXPECT_EQ(condition(adapter, modifyTarget(2, 1)), nothing) << "another array";
    EXPECT_EQ(condition(adapter, modifyTarget(1, 5)), nothing) << "no two-bay layout";
    EXPECT_EQ(condition(nullptr, modifyTarget(1, 1)), "<GetModifyTarget/>");
    EXPECT_EQ(condition(adapter, "<GetModifyTarget><ID>1</ID></GetModifyTarget>"), "<GetModifyTarget/>");

    // The layout is tested against the enclosure: its RAID byte is asked for before the sizes and
    // once more for "Acceptable". A byte that does not come, or one that names no layout (0xE5
    // while it builds an acknowledged change), refuses.
    const auto raidReads = [&] {
        // A read is logged as its report id alone, so an entry counts only if it is exactly the
        // one byte 0x01.
        const auto asked = enclosure->sentRequests(false);
        return std::count(asked.begin(), asked.end(), Bytes{0x01});
    };
    const std::string accepted = condition(adapter, modifyTarget(1, 0));
    enclosure->clearRequests();
    EXPECT_EQ(condition(adapter, modifyTarget(1, 0)), accepted);
    EXPECT_EQ(raidReads(), 2);
    // The count of 0 leaves every read of the RAID byte unanswered, so neither of the two reads
    // can bring a layout.
    enclosure->addFault({platform::sim::TwoBayFaultKind::SilentGet, {0x01}, 0, {}});
    EXPECT_EQ(condition(adapter, modifyTarget(1, 0)), nothing) << "no RAID byte";
    enclosure->clearFaults();
    enclosure->setInitialising(std::chrono::seconds(10));
    EXPECT_EQ(condition(adapter, modifyTarget(1, 0)), nothing) << "the enclosure initialises";
    // Eleven seconds pass the ten of the initialising; the same request is then accepted again, so
    // a refusal leaves nothing behind.
    clock.clock().advance(std::chrono::seconds(11));
    EXPECT_EQ(condition(adapter, modifyTarget(1, 0)), accepted);
}

TEST_F(TwoBayCommandsTest, TheLowPowerConditionReadsTheCacheOnly)
{
    auto enclosure = plug();
    TestTwoBayDevice* device = nullptr;
    auto adapter = facade(enclosure, &device);
    // Only the cache is changed, while the enclosure itself stays at power mode 0. The OEMID of 1
    // in the answer can therefore come from nowhere but the cache.
    device->writeCache([](TwoBayCache& c) { c.powerModeState = 1; });
    enclosure->clearRequests();
    EXPECT_EQ(condition(adapter, "<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue></GetOEMStatus>"),
              "<GetOEMStatus><OEMType>8</OEMType><OEMID>1</OEMID><OEMValue>0</OEMValue></GetOEMStatus>");
    // Another type is answered in full but with OEMID 0, although the cached mode is still 1.
    EXPECT_EQ(condition(adapter, "<GetOEMStatus><OEMType>2</OEMType><OEMValue>0</OEMValue></GetOEMStatus>"),
              "<GetOEMStatus><OEMType>2</OEMType><OEMID>0</OEMID><OEMValue>0</OEMValue></GetOEMStatus>");
    EXPECT_TRUE(enclosure->requests().empty());
    EXPECT_EQ(condition(adapter, "<GetOEMStatus><OEMType>8</OEMType></GetOEMStatus>"), "<GetOEMStatus/>");

    // No answer at all for what is not a condition of the family; the caller's pointer stays.
    char marker = 0;
    // Points at a real character instead of null, so that a pointer left alone can be told from
    // one that was set to null. It must never be handed to taken().
    char* out = &marker;
    for (const char* request : {"<GetCreateTarget><RAID>1</RAID></GetCreateTarget>", "<GetOEMStatus>", ""}) {
        conditions.getCondition(adapter, request, &out);
        EXPECT_EQ(out, &marker) << request;
    }
    conditions.getCondition(adapter, nullptr, &out);
    // A null result pointer has to be tolerated even with a condition the family knows.
    conditions.getCondition(adapter, "<GetOEMStatus/>", nullptr);
    EXPECT_EQ(out, &marker);
}

} // namespace
