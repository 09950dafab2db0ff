// System-disk protection: the host's system disk found under the root file system, and
// controller disks and virtual disks compared with it by serial.

#include "ArrayShelf.h"
#include "DriveIdentification.h"
#include "OSCheckManagement.h"
#include "SystemDiskScanner.h"
#include "ql_api/QlApi.h"
#include "sim/World.h"

#include <cstring>

#include <gtest/gtest.h>

using platform::sim::World;

namespace {

class OSCheck : public ::testing::Test {
protected:
    std::shared_ptr<ScriptedController> controller = std::make_shared<ScriptedController>();
    ArrayShelf arrays;

    void TearDown() override
    {
        OSCheckManagement_finally();
        QL_API_Finalize();  // the library would keep this test's controller past its end
        World::instance().reset();
    }
    void rootOn(const std::string& disk, const std::string& serial, const std::string& fsType = "apfs")
    {
        World::instance().storage().addBlockDevice(World::instance().registry(), disk, serial);
        World::instance().storage().setWholeDisk(disk + "s2", disk);
        World::instance().storage().setMounts({{"/dev/" + disk + "s2", "/", fsType, true}});
    }
    void start()
    {
        arrays.attach(*controller);
        installScriptedControllers({controller});
        QL_API_Initialize();
    }
};

TEST_F(OSCheck, FindsTheWholeDiskUnderTheRootOfAnyLocalFileSystem)
{
    OSCheckManagement_init();  // the empty machine's system disk
    ASSERT_EQ(globalSystemDiskScanner->getList().size(), 1u);
    EXPECT_EQ(globalSystemDiskScanner->getList()[0]->getBSDName(), "disk1");
    EXPECT_EQ(globalSystemDiskScanner->getList()[0]->getSerialNumber(), "SIMSYSDISK0001");

    rootOn("disk4", "S3Z9NX0K    ", "zfs");
    OSCheckManagement_init();
    ASSERT_EQ(globalSystemDiskScanner->getList().size(), 1u);
    EXPECT_EQ(globalSystemDiskScanner->getList()[0]->getBSDName(), "disk4");

    MacSystemDiskScanner all;
    all.scanAll();
    EXPECT_EQ(all.getList().size(), 2u);

    // No root disk the disk-arbitration service knows: nothing is protected.
    World::instance().storage().setMounts({{"/dev/unknown", "/", "apfs", true}});
    OSCheckManagement_init();
    EXPECT_TRUE(globalSystemDiskScanner->getList().empty());
}

TEST_F(OSCheck, FreeDisksMatchByPrefixOfTheSerial)
{
    rootOn("disk4", "S3Z9NX0K    ");
    arrays.shelf.disks = {{1}, {2}, {3}};
    start();
    // The shelf writes no serials: an empty serial matches every system disk.
    EXPECT_EQ(OSCheckManagement_checkHD(0, 1, std::vector<uint16_t> {1}.data()), 1);  // not initialised yet
    OSCheckManagement_init();
    const uint16_t disks[] = {1};
    EXPECT_EQ(OSCheckManagement_checkHD(0, 1, disks), 159);

    HDIdentification none(std::vector<uint8_t>(248, 0).data());
    std::vector<uint8_t> record(248, 0);
    std::memcpy(record.data() + 116, "S3Z9NX0K", 8);
    HDIdentification same(record.data());
    std::memcpy(record.data() + 116, "S3Z9NX0Q", 8);
    HDIdentification other(record.data());
    const SystemDisk& system = *globalSystemDiskScanner->getList()[0];
    EXPECT_TRUE(none.equal(system));
    EXPECT_TRUE(same.equal(system));
    EXPECT_FALSE(other.equal(system));
}

TEST_F(OSCheck, VirtualDisksMatchByTheirIdentifier)
{
    EXPECT_EQ(GUIDtoSerial(std::vector<uint8_t> {0x1A, 0x2B, 0x3C, 0x4D, 0x5E, 0x6F, 0x70, 0x81}.data()),
              "a1b2c3d4e5f60718");
    // The shelf's virtual disks carry an all-zero identifier.
    rootOn("disk4", "0000000000000000-boot");
    arrays.shelf.disks = {{1}, {2}, {3}};
    arrays.groups = {ShelfGroup {0, 5, {1, 2, 3}, 128, 3000000, 0, 512, {0}, {2000000}}};
    arrays.vds = {ShelfVD {0}};
    start();
    OSCheckManagement_init();
    const uint16_t vds[] = {0};
    EXPECT_EQ(OSCheckManagement_checkVD(0, 1, vds), 158);
    rootOn("disk5", "elsewhere");
    OSCheckManagement_init();
    EXPECT_EQ(OSCheckManagement_checkVD(0, 1, vds), 0);
}

}  // namespace
