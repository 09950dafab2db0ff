// Disk discovery, the array sizes of each base mode, and the validity and feature tests, over a
// cache the test fills itself.

#include "DriveTestSupport.h"
#include "HidFamilyFixture.h"

#include <algorithm>
#include <functional>
#include <iterator>

using namespace tw::test;
using Kelvor::AbstractHIDLegendHDDInfo;
using Kelvor::BaseRAIDMode;
using Kelvor::Features;
using Adapter = Kelvor::AbstractHIDLegendAdapterPrivate;

namespace {

// With the 512 byte sectors of disk(), 2000000000 blocks are 1000000000 KBytes and 3000000000
// blocks are 1500000000 KBytes. The expected sizes below are in KBytes and follow from these two.
constexpr uint64_t kTwoBillion = 2000000000;
constexpr uint64_t kThreeBillion = 3000000000;

// Builds a complete record: revision, serial and model are all filled and no rebuild progress is
// set, so a test can spoil one field and know that it alone is the cause.
AbstractHIDLegendHDDInfo disk(uint64_t blocks)
{
    return {blocks, "FW01", "SN", "Model", 0, 512};
}

Kelvor::DeviceInfoTypeASM twoSlots()
{
    Kelvor::DeviceInfoTypeASM info;
    info.hddCount = 2;
    info.fanCount = 1;
    info.temperatureSensorCount = 2;
    // One capability bit is enough for the controller's description to count as valid; with 0 here
    // the fixture would already start out invalid.
    info.capabilities = 0x02;
    return info;
}

/** An adapter without a device, whose cache the test fills: every state known, two disks. */
class HidCapacityAndValidityTest : public HidFamilyTest {
protected:
    // Tests also call this in their middle to start again from a valid state. It replaces the
    // adapter, so a reference taken from *adapter before such a call dangles afterwards; use
    // adapter-> from there on.
    void SetUp() override
    {
        adapter = std::make_unique<TestEnclosureAdapter>(L"IOService:/nothing", false, pipeSettings);
        auto& a = *adapter;
        a.deviceInfo = twoSlots();
        a.fwVersion = "1.0";
        a.hddStates = {{0, 0}, {1, 0}};
        a.raidStateInfo = 0;
        a.acknowledgeState = 0;
        a.powerModeState = 0;
        a.baseRAIDMode = 1;
        a.interfaceType = 2;
        a.connectedHDDInfo = {{0, disk(kTwoBillion)}, {1, disk(kThreeBillion)}};
        a.tempStates = {{0, 0}, {1, 0}};
        a.fanStates = {{0, 0}};
    }
};

} // namespace

// Runs each mode over two unequal disks, a single disk and a pair with an empty disk. RAID0 gives
// twice the smaller disk (2 x 1000000000), RAID1 gives the smaller one once as space and once as
// backup, and JBOD gives the sum (1000000000 + 1500000000).
TEST_F(HidCapacityAndValidityTest, ArraySizesOfEachMode)
{
    const auto info = twoSlots();
    const Adapter::HDDInfoMap both = {{0, disk(kTwoBillion)}, {1, disk(kThreeBillion)}};
    // The disk sits in slot 1, so slot 0 has no record at all. RAID0 and RAID1 need both disks and
    // come out as 0, while JBOD still counts the one that is there.
    const Adapter::HDDInfoMap one = {{1, disk(kTwoBillion)}};
    // A record with 0 blocks is not the same as a missing record: here even JBOD gives 0, although
    // the other disk alone would make 1000000000.
    const Adapter::HDDInfoMap withEmpty = {{0, disk(kTwoBillion)}, {1, disk(0)}};
    struct Case {
        BaseRAIDMode mode;
        // The last case binds this reference to a temporary made from {}. Brace initialization of
        // the aggregate keeps that temporary alive as long as the array; a constructor taking the
        // reference would not.
        const Adapter::HDDInfoMap& records;
        uint64_t available;
        uint64_t backup;
    };
    // A number between the known modes: it has no sizes and an expected disk count of 0.
    const auto mode2 = static_cast<BaseRAIDMode>(2);
    const Case cases[] = {
        {Kelvor::RAID0, both, 2000000000, 0},
        {Kelvor::RAID1, both, 1000000000, 1000000000},
        {Kelvor::JBOD, both, 2500000000, 0},
        {mode2, both, 0, 0},
        {Kelvor::RAID0, one, 0, 0},
        {Kelvor::RAID1, one, 0, 0},
        {Kelvor::JBOD, one, 1000000000, 0},
        {Kelvor::RAID0, withEmpty, 0, 0},
        {Kelvor::RAID1, withEmpty, 0, 0},
        {Kelvor::JBOD, withEmpty, 0, 0},
        {Kelvor::JBOD, {}, 0, 0},
    };
    for (const Case& c : cases) {
        const int mode = static_cast<int>(c.mode);
        EXPECT_EQ(Adapter::calcPackageVDAvailableSize(c.mode, info, c.records, false), c.available) << mode;
        EXPECT_EQ(Adapter::calcPackageVDBackupSize(c.mode, info, c.records, false), c.backup) << mode;
        // Unused space is 0 even where the disks differ. RAID0 over both uses 2000000000 of
        // 2500000000 KBytes, and the remaining 500000000 are not reported here.
        EXPECT_EQ(Adapter::calcPackageVDUnusedSize(c.mode, info, c.records, false), 0u) << mode;
    }
    EXPECT_EQ(Adapter::calcExpectedPackageVDDiskCount(Kelvor::JBOD, info), 2);
    EXPECT_EQ(Adapter::calcExpectedPackageVDDiskCount(mode2, info), 0);
    // Rounded sizes come from the rounded capacity of each disk.
    EXPECT_EQ(Adapter::calcPackageVDAvailableSize(Kelvor::RAID1, info, both, true),
              disk(kTwoBillion).capacityInKBytes(true));
}

TEST_F(HidCapacityAndValidityTest, SlotStatesByClass)
{
    // Pairs of slot and state. States 0 and 3 count as connected, and 1, 2 and 127 as missing; 3
    // is also the encrypted state, so slot 3 is in two of the results.
    const Adapter::HDDStates states = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 127}};
    EXPECT_EQ(Adapter::calcConnectedHDDStates(states), (Adapter::HDDStates{{0, 0}, {3, 3}}));
    EXPECT_EQ(Adapter::calcMissingHDDStates(states), (Adapter::HDDStates{{1, 1}, {2, 2}, {4, 127}}));
    EXPECT_EQ(Adapter::calcEncryptedHDDStates(states), (Adapter::HDDStates{{3, 3}}));

    auto& a = *adapter;
    EXPECT_FALSE(a.isEncrypted());
    EXPECT_FALSE(a.isEncryptionSupported());
    // Support for encryption follows from the hardware type, whereas isEncrypted() looks at the
    // slot states, which is why the two answers change at different steps.
    a.deviceInfo.hardwareType = 11;
    EXPECT_TRUE(a.isEncryptionSupported());
    a.hddStates[1] = 3;
    EXPECT_TRUE(a.isEncrypted());
}

// A drive matches when its serial is a beginning of the enclosure's, or the enclosure's a
// beginning of the drive's, read forwards or backwards. disk7 shares 14 leading characters and
// still fails, because neither serial contains the other from the start.
TEST_F(HidCapacityAndValidityTest, DrivesBelongToTheEnclosureByTheirSerialsPrefix)
{
    auto& bay = machine.world().drives();
    const std::vector<std::pair<std::string, std::string>> drives = {
        {"disk4", "KLV000000000"},        // the first 12 characters
        {"disk5", "000000000VLK"},        // the same backwards
        {"disk6", "KLV00000000000A1XYZ"}, // longer, starting with the whole serial
        {"disk7", "KLV00000000000B1"},    // differs
        {"disk8", "  "},                  // no serial
    };
    for (const auto& [name, serial] : drives) {
        auto config = driveConfig(name, {"V"});
        config.serial = serial;
        bay.plug(config);
    }
    std::vector<std::wstring> found;
    // The serial is passed with a blank and a tab around it, which must be trimmed before
    // comparing. The expected list also fixes the order of the drives found.
    for (const auto& drive : adapter->findDisks(0, 0, " KLV00000000000A1\t"))
        found.push_back(drive->getBSDName());
    EXPECT_EQ(found, (std::vector<std::wstring>{L"/dev/disk4", L"/dev/disk5", L"/dev/disk6"}));
    // A serial of nothing but whitespace finds no drive, not even disk8, whose own serial is blank
    // too. Otherwise an enclosure without a serial would claim such drives.
    EXPECT_TRUE(adapter->findDisks(0, 0, " \t\n").empty());
    EXPECT_TRUE(adapter->findDisks(0x1234, 0, "KLV00000000000A1").empty());
}

TEST_F(HidCapacityAndValidityTest, TheControllersDescriptionNeedsACapabilityAndAFirmwareVersion)
{
    auto& a = *adapter;
    EXPECT_TRUE(a.isMCUConfigurationValid());
    // 0x01 and 0x40 lie directly outside the bits 0x02 to 0x20, which together make the 0x3E used
    // below. A flag byte with none of those five bits is as invalid as 0.
    for (uint8_t flags : {0x01, 0x40, 0x00}) {
        a.deviceInfo.capabilities = flags;
        EXPECT_FALSE(a.isMCUConfigurationValid()) << int(flags);
    }
    a.deviceInfo.capabilities = 0x20;
    EXPECT_TRUE(a.isMCUConfigurationValid());
    // The capability 0x20 is still set, so the missing firmware version alone makes the
    // description invalid.
    a.fwVersion.clear();
    EXPECT_FALSE(a.isMCUConfigurationValid());

    a.deviceInfo.capabilities = 0x3E;
    const Adapter::MCUCapabilities caps = a.getMCUCapabilities();
    EXPECT_TRUE(caps.identify && caps.intrusion && caps.userRequest && caps.ledRequest && caps.extendedStorage);
    a.deviceInfo.capabilities = 0x10;
    EXPECT_TRUE(a.getMCUCapabilities().ledRequest);
    EXPECT_FALSE(a.getMCUCapabilities().identify);
}

TEST_F(HidCapacityAndValidityTest, TheMinimalConfigurationNeedsEveryMandatoryState)
{
    auto& a = *adapter;
    EXPECT_TRUE(a.isMinConfigurationValid());
    // Each entry spoils one mandatory state of the adapter it is given. The first leaves one slot
    // state where hddCount says 2; the others store the undefined value, which is 15 for the RAID
    // mode and 127 for the rest.
    const std::vector<std::function<void(TestEnclosureAdapter&)>> breaks = {
        [](auto& x) { x.hddStates = {{0, 0}}; }, [](auto& x) { x.hddStates[1] = 127; },
        [](auto& x) { x.raidStateInfo = 127; },  [](auto& x) { x.acknowledgeState = 127; },
        [](auto& x) { x.powerModeState = 127; }, [](auto& x) { x.baseRAIDMode = 15; },
        [](auto& x) { x.interfaceType = 127; },
    };
    for (size_t i = 0; i < breaks.size(); ++i) {
        // A fresh adapter for each entry, so that a failure cannot come from the entry before it.
        SetUp();
        breaks[i](*adapter);
        EXPECT_FALSE(adapter->isMinConfigurationValid()) << i;
    }
    // Low power needs nothing else.
    SetUp();
    // Entry 4 sets the power state, the one value that must hold here. The comparison by address
    // needs the loop variable to be a reference, and the index must follow if the list is
    // reordered.
    for (const auto& doBreak : breaks)
        if (&doBreak != &breaks[4])
            doBreak(*adapter);
    adapter->powerModeState = 1;
    EXPECT_TRUE(adapter->isMinConfigurationValid());
}

TEST_F(HidCapacityAndValidityTest, TheOptionalConfigurationNeedsCompleteDrivesAndSensors)
{
    auto& a = *adapter;
    EXPECT_TRUE(a.isOptionalConfigurationValid());
    // One empty text field is enough to make a drive's record incomplete.
    a.connectedHDDInfo[1].modelName.clear();
    EXPECT_FALSE(a.isOptionalConfigurationValid());
    SetUp();
    adapter->tempStates[1] = 127;
    EXPECT_FALSE(adapter->isOptionalConfigurationValid());
    SetUp();
    adapter->fanStates.clear();
    EXPECT_FALSE(adapter->isOptionalConfigurationValid());
    adapter->deviceInfo.fanCount = 0; // a device without fans needs no fan states
    EXPECT_TRUE(adapter->isOptionalConfigurationValid());
}

// The first half varies the target and the drives while the enclosure is ready; the second keeps
// the target and drives fixed and varies the enclosure's state.
TEST_F(HidCapacityAndValidityTest, ARaidChangeNeedsABaseTargetAndEnoughDrives)
{
    auto& a = *adapter;
    const auto info = twoSlots();
    const Adapter::HDDInfoMap one = {{0, disk(kTwoBillion)}};
    EXPECT_TRUE(a.testModification(Kelvor::RAID0, info, a.connectedHDDInfo));
    // JBOD is content with one drive of two, while RAID0 and RAID1 need both. This is why the
    // refusals further down ask for JBOD: the number of drives cannot be their cause.
    EXPECT_TRUE(a.testModification(Kelvor::JBOD, info, one));
    EXPECT_FALSE(a.testModification(Kelvor::RAID0, info, one));
    EXPECT_FALSE(a.testModification(Kelvor::RAID1, info, one));
    EXPECT_FALSE(a.testModification(static_cast<BaseRAIDMode>(2), info, a.connectedHDDInfo));
    EXPECT_FALSE(a.testModification(Kelvor::JBOD, info, {}));

    a.baseRAIDMode = 166; // the enclosure is in a mode of its own
    EXPECT_FALSE(a.testModification(Kelvor::JBOD, info, a.connectedHDDInfo));
    a.baseRAIDMode = 1;
    a.powerModeState = 1;
    EXPECT_FALSE(a.testModification(Kelvor::JBOD, info, a.connectedHDDInfo));
    a.powerModeState = 0;
    // A slot in state 3 blocks the change on hardware that supports encryption. The slot is put
    // back before the next check, which then depends on raidModification alone.
    a.deviceInfo.hardwareType = 11;
    a.hddStates[0] = 3;
    EXPECT_FALSE(a.testModification(Kelvor::JBOD, info, a.connectedHDDInfo));
    a.hddStates[0] = 0;
    a.raidModification = false;
    EXPECT_FALSE(a.testModification(Kelvor::JBOD, info, a.connectedHDDInfo));
}

TEST_F(HidCapacityAndValidityTest, FeatureTestsAskTheModelsAnswers)
{
    auto& a = *adapter;
    // Both arrays are matched by index, so a feature added to one needs its answer at the same
    // place in the other.
    bool* const answers[] = {&a.onBoard, &a.associated, &a.unitSerialNumber, &a.suspend, &a.raidModification};
    const Features features[] = {Kelvor::OnBoardHDD, Kelvor::AssociatedHDD, Kelvor::UnitSerialNumber, Kelvor::Suspend,
                                 Kelvor::RAIDModification};
    // Each feature asks its own test: only the one that answers true is supported.
    for (size_t yes = 0; yes < std::size(answers); ++yes) {
        for (size_t i = 0; i < std::size(answers); ++i)
            *answers[i] = i == yes;
        for (size_t i = 0; i < std::size(features); ++i)
            EXPECT_EQ(a.test(features[i]), i == yes) << "feature " << i << " with test " << yes << " true";
        // A number outside the list of features is refused whichever answer is true.
        EXPECT_FALSE(a.test(static_cast<Features>(5)));
    }
    // The base class's own answers.
    Adapter& base = a;
    // The qualified name switches off virtual dispatch. A plain base.testSuspendRequest() would
    // reach the answers of the test adapter that the loop has just set.
    EXPECT_TRUE(base.Adapter::testRAIDModificationRequest());
    EXPECT_FALSE(base.Adapter::testOnBoardHDDRequest());
    EXPECT_FALSE(base.Adapter::testAssociatedHDDRequest());
    EXPECT_FALSE(base.Adapter::testUnitSerialNumberRequest());
    EXPECT_FALSE(base.Adapter::testSuspendRequest());
}
