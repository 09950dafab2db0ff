// Drive discovery: listing by vendor and product, identity order and de-duplication, and the
// difference of two drive lists.

#include "DriveTestSupport.h"
#include "devices/core/DeviceDiscovery.h"

#include <gtest/gtest.h>

using namespace Kelvor;
using tw::test::driveConfig;

namespace {

// Lists, de-duplicates and compares drives over a fixed set of plugged drives, of which three are
// valid. Results are turned into BSD names by `namesOf`, so the comparisons check the order as
// well as the content. The lists come from `getAllDrives` or `getUSBDrives` and then go through
// `uniqueDrives` or `diffDrives`. `ForeignDrive` satisfies the drive interface without coming from
// the registry, which is what makes sorting fail.
constexpr auto kAccess = static_cast<IEntryPoint::AccessMode>(3);

// A null entry becomes "(null)", so it shows up as a readable mismatch instead of being
// dereferenced.
std::vector<std::wstring> namesOf(const DriveList& drives)
{
    std::vector<std::wstring> names;
    for (const auto& drive : drives)
        names.push_back(drive ? drive->getBSDName() : L"(null)");
    return names;
}

// Not a drive of the registry: sorting a list holding it fails.
class ForeignDrive : public AbstractDriveEntryPoint {
public:
    // Claims to be valid, so being foreign to the registry is what sets this entry apart.
    bool validateEntryPoint() const override { return true; }
    bool getMounted() const override { return false; }
    std::wstring getSerialNumber() const override { return {}; }
    uint16_t getVendorID() const override { return 0; }
    uint16_t getProductID() const override { return 0; }
    std::wstring getVendorName() const override { return {}; }
    std::wstring getProductName() const override { return {}; }
    std::wstring getBSDName() const override { return L"/dev/disk99"; }
    bool getRemovableMedia() const override { return false; }
    uint32_t getPhysicalInterface() const override { return USB; }
    std::vector<std::wstring> getMountedVolumes() const override { return {}; }
    uint64_t getCapacity() const override { return 0; }
    uint64_t getSectorCount() const override { return 0; }
    uint64_t getSectorSize() const override { return 0; }
    std::wstring getFirmwareRevision() const override { return {}; }
    uint32_t getPartitionCount() const override { return 0; }
    bool isMediaAccessible() const override { return true; }
    bool unMountDisk() const override { return false; }
};

class DeviceDiscoveryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Plugged first and given the lowest vendor number, yet expected last: the order disk4,
        // disk5, disk6 follows neither plugging nor vendor.
        drives().plug(driveConfig("disk6", {"C"}, 0x05AC, 0x0300));
        drives().plug(driveConfig("disk4", {"A"}, 0x1D7A, 0x0300));
        drives().plug(driveConfig("disk5", {"B"}, 0x1D7A, 0x0301));
        // Carries the vendor and product numbers of disk4, so the filters alone would let it
        // through.
        auto unknown = driveConfig("disk7", {}, 0x1D7A, 0x0300);
        unknown.interconnect = "Thunderbolt"; // not a known interface: not a valid drive
        drives().plug(unknown);
    }
    platform::sim::DriveBay& drives() { return machine.world().drives(); }
    tw::test::SimulatedMachine machine;
};

TEST_F(DeviceDiscoveryTest, ListsValidDrivesByVendorAndProductInIdentityOrder)
{
    // Zero stands for any vendor or any product; the calls below narrow one of them, then both.
    EXPECT_EQ(namesOf(DeviceDiscovery::getAllDrives(0, 0, kAccess, IEntryPoint::Shared)),
              (std::vector<std::wstring>{L"/dev/disk4", L"/dev/disk5", L"/dev/disk6"}));
    EXPECT_EQ(namesOf(DeviceDiscovery::getAllDrives(0x1D7A, 0, kAccess, IEntryPoint::Shared)),
              (std::vector<std::wstring>{L"/dev/disk4", L"/dev/disk5"}));
    EXPECT_EQ(namesOf(DeviceDiscovery::getAllDrives(0, 0x0300, kAccess, IEntryPoint::Shared)),
              (std::vector<std::wstring>{L"/dev/disk4", L"/dev/disk6"}));
    EXPECT_EQ(namesOf(DeviceDiscovery::getAllDrives(0x1D7A, 0x0301, kAccess, IEntryPoint::Shared)),
              (std::vector<std::wstring>{L"/dev/disk5"}));
    EXPECT_TRUE(DeviceDiscovery::getAllDrives(0x1234, 0, kAccess, IEntryPoint::Shared).empty());
    // The lists above were temporaries and are gone, so no registry reference may be left behind.
    EXPECT_EQ(machine.world().registry().totalReferences(), 0u);
}

TEST_F(DeviceDiscoveryTest, TheSameDriveListedTwiceIsOneDrive)
{
    DriveList drives;
    DeviceDiscovery::getUSBDrives(drives, 0, 0, kAccess, IEntryPoint::Shared);
    DeviceDiscovery::getUSBDrives(drives, 0, 0, kAccess, IEntryPoint::Shared);
    drives.push_back(nullptr);
    // `getUSBDrives` appends to the list it is given: three drives twice and the null entry make
    // seven.
    ASSERT_EQ(drives.size(), 7u);
    // Sorts in place and drops both the repeated drives and the null entry.
    DeviceDiscovery::uniqueDrives(drives);
    EXPECT_EQ(namesOf(drives), (std::vector<std::wstring>{L"/dev/disk4", L"/dev/disk5", L"/dev/disk6"}));
}

TEST_F(DeviceDiscoveryTest, AListHoldingAForeignEntryIsEmptied)
{
    DriveList drives = DeviceDiscovery::getAllDrives(0, 0, kAccess, IEntryPoint::Shared);
    drives.push_back(std::make_shared<ForeignDrive>());
    DeviceDiscovery::uniqueDrives(drives);
    // The three good drives go as well: when sorting fails the list ends up empty, not partly
    // cleaned.
    EXPECT_TRUE(drives.empty());
}

TEST_F(DeviceDiscoveryTest, DiffGivesTheDrivesTheShorterListLacks)
{
    const DriveList all = DeviceDiscovery::getAllDrives(0, 0, kAccess, IEntryPoint::Shared);
    ASSERT_EQ(all.size(), 3u);
    // The list comes sorted, so a is disk4, b is disk5 and c is disk6.
    const auto a = all[0], b = all[1], c = all[2];
    struct Case {
        const char* name;
        DriveList first, second;
        std::vector<std::wstring> diff;
    };
    // The result is one-sided. With {a, b} against {a, c} only disk6 is reported: at equal lengths
    // the first list is treated as the shorter one, so its own disk5 is not mentioned. Swapping
    // the arguments matters in that case, but not when one list is empty.
    const Case cases[] = {
        {"both empty", {}, {}, {}},
        {"empty before two", {}, {b, a}, {L"/dev/disk4", L"/dev/disk5"}},
        {"two before empty", {a, b}, {}, {L"/dev/disk4", L"/dev/disk5"}},
        {"equal", {a, b}, {b, a}, {}},
        {"equal lengths, one differs", {a, b}, {a, c}, {L"/dev/disk6"}},
        {"a duplicate decides nothing", {a, a, b}, {a, b}, {}},
        {"a duplicate is no difference", {b, b, a, c}, {a, b}, {L"/dev/disk6"}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(namesOf(DeviceDiscovery::diffDrives(test.first, test.second)), test.diff) << test.name;
}

TEST_F(DeviceDiscoveryTest, SnapshotsBeforeAndAfterAPlugShowTheNewDrive)
{
    const DriveList before = DeviceDiscovery::getAllDrives(0, 0, kAccess, IEntryPoint::Shared);
    drives().plug(driveConfig("disk8", {"New"}));
    const DriveList after = DeviceDiscovery::getAllDrives(0, 0, kAccess, IEntryPoint::Shared);
    // Separate entry points of one drive are one drive.
    EXPECT_EQ(namesOf(DeviceDiscovery::diffDrives(before, after)), std::vector<std::wstring>{L"/dev/disk8"});
    drives().unplug("disk5");
    const DriveList later = DeviceDiscovery::getAllDrives(0, 0, kAccess, IEntryPoint::Shared);
    // Removal shows the same way: `after` holds four drives and `later` three, and the one left
    // over is the unplugged disk5.
    EXPECT_EQ(DeviceDiscovery::diffDrives(after, later).size(), 1u);
}

} // namespace
