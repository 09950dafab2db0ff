// The drive entry point over drives plugged into the simulated machine and its mount table.

#include "DriveTestSupport.h"
#include "devices/core/IOKitUtilities.h"
#include "platform/Tools.h"

#include <gtest/gtest.h>

using namespace Kelvor;
using tw::test::driveConfig;
using tw::test::driveEntry;
using tw::test::isMounted;

namespace {

// Members are built in this order, so the simulated machine exists before the diskutil state and
// outlives it. Each test gets its own fixture object, so disks plugged or answers set in one test
// don't carry over to the next.
class DriveEntryPointTest : public ::testing::Test {
protected:
    platform::sim::DriveBay& drives() { return machine.world().drives(); }
    tw::test::SimulatedMachine machine;
    platform::sim::ToolState diskutil{"diskutil"};
};

TEST_F(DriveEntryPointTest, DescribesIdentityInterfaceCapacityPartitionsAndVolumes)
{
    auto config = driveConfig("disk4", {}, 0x1D7A, 0x0310);
    config.vendorName = "Kelvor";
    config.productName = "Quadbay";
    config.revision = "2.07";
    // The last field decides whether a partition shows up as mounted: the first two appear in the
    // mounted lists below, while the third counts only as a partition.
    config.partitions = {{"Data", "hfs", 8ull << 30, 4096, true},
                         {"Fotos \xC3\xA9t\xC3\xA9", "exfat", 2ull << 30, 8192, true},
                         {"", "", 1ull << 20, 512, false}};
    drives().plug(config);
    const auto drive = driveEntry("disk4");
    ASSERT_TRUE(drive);
    EXPECT_TRUE(drive->validateEntryPoint());
    EXPECT_EQ(drive->getBSDName(), L"/dev/disk4");
    EXPECT_TRUE(drive->isMediaAccessible());
    EXPECT_EQ(drive->getSerialNumber(), L"SER-disk4");
    EXPECT_EQ(drive->getVendorID(), 0x1D7A);
    EXPECT_EQ(drive->getProductID(), 0x0310);
    EXPECT_EQ(drive->getVendorName(), L"Kelvor");
    EXPECT_EQ(drive->getProductName(), L"Quadbay");
    EXPECT_EQ(drive->getFirmwareRevision(), L"2.07");
    EXPECT_EQ(drive->getPhysicalInterface(), AbstractDriveEntryPoint::USB);
    // The capacity covers the unmounted partition too: 8 GiB + 2 GiB + 1 MiB = 10738466816 bytes.
    EXPECT_EQ(drive->getCapacity(), (10ull << 30) + (1ull << 20));
    EXPECT_TRUE(drive->getRemovableMedia());
    EXPECT_EQ(drive->getPartitionBSDNames(),
              (std::vector<std::wstring>{L"/dev/disk4s1", L"/dev/disk4s2", L"/dev/disk4s3"}));
    EXPECT_EQ(drive->getPartitionCount(), 3u);
    EXPECT_TRUE(drive->getMounted());
    EXPECT_EQ(drive->getMountedVolumes(), (std::vector<std::wstring>{L"/dev/disk4s1", L"/dev/disk4s2"}));
    // Mount points are UTF-8: the accented name comes back as its characters.
    EXPECT_EQ(drive->getVolumeMountedPoints(),
              (std::vector<std::wstring>{L"/Volumes/Data", L"/Volumes/Fotos \u00E9t\u00E9"}));
    // Geometry from the first file system of the drive.
    EXPECT_EQ(drive->getSectorSize(), 4096u);
    // Only the first file system's size enters, not the capacity of the whole disk: 8589934592 /
    // 4096 = 2097152 sectors.
    EXPECT_EQ(drive->getSectorCount(), (8ull << 30) / 4096);
    // The one remaining reference is the one the entry point holds. The getters called above
    // walked the registry, and a lookup that kept an object would raise this count.
    EXPECT_EQ(machine.world().registry().referenceCount(drives().blockStorageDevice("disk4")), 1u);

    // A partition of the disk that has no BSD name yet is still one of its partitions.
    machine.world().registry().add(0, {"IOMedia",
                                       {},
                                       "",
                                       {{"Whole", platform::PropertyValue::boolean(false)},
                                        {"BSD Unit", platform::PropertyValue::number(4, 32)}}});
    // The added media is a root entry, not a child of the disk's own nodes, so "BSD Unit" 4 is
    // what ties it to disk4. The same object sees it at once, which shows that the partition list
    // is read anew on each call.
    EXPECT_EQ(drive->getPartitionBSDNames(),
              (std::vector<std::wstring>{L"/dev/disk4s1", L"/dev/disk4s2", L"/dev/disk4s3", L""}));
    EXPECT_EQ(drive->getPartitionCount(), 4u);
}

TEST_F(DriveEntryPointTest, ADiskNeverClaimsTheVolumesOfADiskWhoseNameItPrefixes)
{
    // disk1 is the machine's system disk, mounted from /dev/disk1s1.
    drives().plug(driveConfig("disk10", {"Ten"}));
    drives().plug(driveConfig("disk11", {"Eleven"}));
    // The system disk is looked up by name because no test plugged it; an id of 0 means nothing
    // was found, and the checks below would then have no disk to work on.
    const platform::RegistryEntryId systemMedia = IOKitUtilities::GetIORegistryEntryFromBSDName("disk1");
    ASSERT_NE(systemMedia, 0u);
    MacDriveEntryPoint system{IOObject(systemMedia)};
    EXPECT_EQ(system.getMountedVolumes(), std::vector<std::wstring>{L"/dev/disk1s1"});
    EXPECT_EQ(system.getVolumeMountedPoints(), std::vector<std::wstring>{L"/"});
    EXPECT_EQ(driveEntry("disk10")->getMountedVolumes(), std::vector<std::wstring>{L"/dev/disk10s1"});

    // A device belongs to the drive when it is the drive's path itself or that path followed by an
    // "s". For "/dev/disk1", the next character of "/dev/disk1s12" is "s", so it belongs; that of
    // "/dev/disk10" is "0", so it doesn't. Digits after the "s" aren't required, as "/dev/disk1s"
    // shows.
    struct Case {
        const char* device;
        bool belongs;
    };
    // A slice of a slice (an APFS snapshot's "/dev/disk1s1s1") is the disk's too.
    for (const Case& c : {Case{"/dev/disk1", true}, Case{"/dev/disk1s1", true}, Case{"/dev/disk1s12", true},
                          Case{"/dev/disk1s1s1", true}, Case{"/dev/disk1s", true}, Case{"/dev/disk10", false},
                          Case{"/dev/disk10s1", false}, Case{"/dev/disk", false}, Case{"devfs", false}})
        EXPECT_EQ(MacDriveEntryPoint::belongsToDrive(c.device, "/dev/disk1"), c.belongs) << c.device;
    EXPECT_FALSE(MacDriveEntryPoint::belongsToDrive("/dev/disk1s1", ""));
}

TEST_F(DriveEntryPointTest, WithoutABSDNameGeometryComesFromTheRegistry)
{
    auto& registry = machine.world().registry();
    platform::PropertyDictionary protocol{{"Physical Interconnect", "SATA"}};
    const auto device =
        registry.add(0, {"IOBlockStorageDevice",
                         {},
                         "",
                         {{"Protocol Characteristics", platform::PropertyValue::dictionary(protocol)}}});
    // The sizes sit on the media, a child of the device the entry point is built on, so the
    // geometry has to be found by going down from the device.
    registry.add(device, {"IOMedia",
                          {},
                          "",
                          {{"Size", platform::PropertyValue::number(1000000, 64)},
                           {"Preferred Block Size", platform::PropertyValue::number(512, 64)}}});
    // Adding an entry leaves no counted reference behind, so one is taken here for the IOObject
    // built from the same id on the next line.
    platform::Registry::retain(device);
    MacDriveEntryPoint drive{IOObject(device)};
    EXPECT_TRUE(drive.validateEntryPoint());
    EXPECT_EQ(drive.getPhysicalInterface(), AbstractDriveEntryPoint::SATA);
    EXPECT_TRUE(drive.getBSDName().empty());
    EXPECT_FALSE(drive.isMediaAccessible());
    EXPECT_TRUE(drive.getMountedVolumes().empty());
    EXPECT_TRUE(drive.getVolumeMountedPoints().empty());
    EXPECT_FALSE(drive.getMounted());
    EXPECT_TRUE(drive.getPartitionBSDNames().empty());
    EXPECT_EQ(drive.getSectorSize(), 512u);
    // The division rounds down: 1000000 / 512 gives 1953 whole sectors, and the 64 bytes left over
    // are dropped.
    EXPECT_EQ(drive.getSectorCount(), 1000000u / 512);
    // Without a device path the disk utility is asked with an empty one, and its failure is the
    // answer.
    diskutil.setAnswer("unmountDisk", {1, "Unable to find disk for \n"});
    EXPECT_FALSE(drive.unMountDisk());
    EXPECT_EQ(diskutil.calls(), (std::vector<std::vector<std::string>>{{"unmountDisk", "force", ""}}));
    EXPECT_FALSE(drive.setupServiceForDriver("IOBlockStorageDriver"));

    // An entry point around no registry object must still answer its getters: it is invalid and
    // reports zero sectors.
    MacDriveEntryPoint empty{IOObject()};
    EXPECT_FALSE(empty.validateEntryPoint());
    EXPECT_EQ(empty.getSectorCount(), 0u);
}

TEST_F(DriveEntryPointTest, InterfaceTextsMapExactly)
{
    // The codes are written as plain numbers, so renumbering the interface constants fails here
    // even if the code that uses them still compiles.
    struct Case {
        const char* text;
        uint32_t code;
    };
    // Matching is exact and case-sensitive: "USB" gives 7 but "usb" gives 0, the code shared by
    // every text that isn't recognised.
    const Case cases[] = {
        {"SCSI Parallel Interface", 1},
        {"ATAPI", 2},
        {"ATA", 3},
        {"FireWire", 4},
        {"Fibre Channel Interface", 6},
        {"USB", 7},
        {"SAS", 10},
        {"SATA", 11},
        {"Virtual Interface", 14},
        {"Secure Digital", 15},
        {"usb", 0},
        {"Thunderbolt", 0},
        {"", 0}, // no "Protocol Characteristics" at all
    };
    for (const Case& c : cases) {
        auto config = driveConfig("disk4");
        config.interconnect = c.text;
        drives().plug(config);
        const auto drive = driveEntry("disk4");
        EXPECT_EQ(drive->getPhysicalInterface(), c.code) << c.text;
        // An unknown interface alone makes the entry point invalid, though the disk is plugged in
        // and has a name.
        EXPECT_EQ(drive->validateEntryPoint(), c.code != 0) << c.text;
        // The next round plugs a disk of the same name, so this one has to go first. The entry
        // point is still alive at this moment and is destroyed only at the end of the round.
        drives().unplug("disk4");
    }
}

TEST_F(DriveEntryPointTest, RemovableReadsBooleansAsBooleans)
{
    struct Case {
        platform::PropertyValue value;
        bool removable;
    };
    // The property may also arrive as a number, where 0 means fixed and 1 means removable.
    const Case cases[] = {
        {platform::PropertyValue::boolean(true), true},
        {platform::PropertyValue::boolean(false), false},
        {platform::PropertyValue::number(0, 8), false},
        {platform::PropertyValue::number(1, 8), true},
    };
    for (const Case& c : cases) {
        auto config = driveConfig("disk4");
        config.removable = c.value;
        drives().plug(config);
        EXPECT_EQ(driveEntry("disk4")->getRemovableMedia(), c.removable);
        drives().unplug("disk4");
    }
}

TEST_F(DriveEntryPointTest, UnmountSucceedsOnlyWhenTheDiskUtilitySucceeded)
{
    drives().plug(driveConfig("disk4", {"Data", "More"}));
    const auto drive = driveEntry("disk4");

    // The answer pairs an exit status with the tool's output; status 1 must be reported as a
    // failure and leave both volumes mounted.
    diskutil.setAnswer("unmountDisk", {1, "Unmount of disk4 failed: at least one volume could not be unmounted\n"});
    EXPECT_FALSE(drive->unMountDisk());
    EXPECT_TRUE(drive->getMounted());

    diskutil.setAnswer("unmountDisk", {0, "Forced unmount of all volumes on disk4 was successful\n"});
    EXPECT_TRUE(drive->unMountDisk());
    // The same object reported true before the unmount, so the mounted state can't be remembered
    // from an earlier call.
    EXPECT_FALSE(drive->getMounted());
    EXPECT_FALSE(isMounted("/dev/disk4s1") || isMounted("/dev/disk4s2"));

    const std::vector<std::string> expected{"unmountDisk", "force", "/dev/disk4"};
    // Two requests gave exactly two calls, so the failed one wasn't retried. Each names the whole
    // disk rather than its slices.
    EXPECT_EQ(diskutil.calls(), (std::vector<std::vector<std::string>>{expected, expected}));

    // A tool that cannot be started is a failure too.
    machine.world().tools().setProgram(platform::Tools::kDiskUtility, "/nonexistent/diskutil");
    EXPECT_FALSE(drive->unMountDisk());
}

TEST_F(DriveEntryPointTest, ADriverConnectionIsOpenedToTheServiceOfTheSameDiskAndReplacedOnTheNextCall)
{
    drives().plug(driveConfig("disk4"));
    auto& registry = machine.world().registry();
    // A SCSI nub whose first child serves disk4: not of the driver's class itself, but matched as
    // it (its "IOClass" names it); and a service of the class that serves another disk.
    const auto nub = registry.add(0, {"IOSCSIPeripheralDeviceNub", {}, "", {}});
    // This service's own class differs from the driver's name, so a search by class alone would
    // miss it. The media added below it carries the name that links it to disk4.
    const auto service =
        registry.add(nub, {"IOSCSIPeripheralDeviceType00",
                           {},
                           "",
                           {{"IOClass", "KelvorLedDriver"}, {"IOUserClientClass", "KelvorLedClient"}}});
    registry.add(service, {"IOMedia", {}, "", {{"BSD Name", "disk4"}}});
    const auto other = registry.add(0, {"KelvorLedDriver", {}, "", {{"IOUserClientClass", "KelvorLedClient"}}});
    registry.add(other, {"IOMedia", {}, "", {{"BSD Name", "disk9"}}});
    auto& connections = machine.world().connections();
    {
        // The inner block ends the entry point's life before the final counts are taken.
        auto drive = driveEntry("disk4");
        EXPECT_FALSE(drive->setupServiceForDriver("NoSuchDriver"));

        ASSERT_TRUE(drive->setupServiceForDriver("KelvorLedDriver"));
        EXPECT_EQ(connections.openCount(service), 1u);
        // This service is of the requested class itself, yet it stays closed because its media is
        // disk9: the disk decides, not just the class.
        EXPECT_EQ(connections.openCount(other), 0u);

        // The second connection replaces the first, which is closed.
        ASSERT_TRUE(drive->setupServiceForDriver("KelvorLedDriver"));
        // A count of 2 here would mean that the first connection leaked.
        EXPECT_EQ(connections.openCount(service), 1u);

        // A failed open keeps the connection held.
        connections.failNextOpen(platform::ret::kNoResources);
        // The new connection has to be opened before the old one is closed; closing first would
        // leave the count at 0 after this failure.
        EXPECT_FALSE(drive->setupServiceForDriver("KelvorLedDriver"));
        EXPECT_EQ(connections.openCount(service), 1u);
    }
    // The entry point closed its connection and gave every reference back.
    EXPECT_EQ(connections.openCount(service), 0u);
    // The total spans the whole registry, so it also catches references leaked by the failed calls
    // and by candidates that were looked at and rejected.
    EXPECT_EQ(registry.totalReferences(), 0u);
}

} // namespace
