// Disk lists, settings, spares, status, media patrol and blocks through the real library over the
// simulated controller.
#include "SimController.h"

#include "ql_api/BlockRecords.h"
#include "ql_api/DiskRecords.h"

using namespace platform::sim;
using namespace platform::bytes;
using tw::test::listBuffer;
using tw::test::record;
using tw::test::simDisk;
using tw::test::simShelf;
namespace lh = ql::list_header;
namespace hd = ql::hd_info;
namespace rs = ql::hd_raid_status;

namespace {

class DisksOverSim : public tw::test::SimControllerTest {
protected:
    /** The RAID-status bits of one disk as the library reports them. */
    uint8_t raidStatus(uint16_t disk)
    {
        auto list = listBuffer(2, disk, 1, rs::kSize);
        EXPECT_EQ(QL_PD_GetHDRaidStatus(0, list.data()), 0);
        EXPECT_EQ(lh::returned(list.data()), 1);
        return record(list, 0, rs::kSize)[rs::kStatus];
    }
};

// Disks the list must drop, a 4 KiB-sector disk, one with no block size and a solid-state one.
QuilletEnclosureConfig mixedShelf()
{
    auto config = simShelf(0);
    config.model.disks = {simDisk(0, 1000000, 4096), simDisk(1), simDisk(2), simDisk(3),
                          simDisk(4, 1000000, 0),    simDisk(5)};
    config.model.disks[1].present = false;
    config.model.disks[2].deviceType = 13;
    config.model.disks[3].hidden = true;
    config.model.disks[5].solidState = true;
    config.model.disks[5].model = "QLT Swift SSD";
    return config;
}

TEST_F(DisksOverSim, DiskListsAreMappedAndCompactedInBothForms)
{
    start(mixedShelf());
    for (auto read : {QL_PD_GetHDInfo_Ext, QL_PD_GetHDInfo}) {
        auto list = listBuffer(1, 0, 8, hd::kSize);
        ASSERT_EQ(read(0, list.data()), 0);
        ASSERT_EQ(lh::returned(list.data()), 3);
        EXPECT_EQ(lh::requested(list.data()), 8);
        EXPECT_EQ(lh::nextStart(list.data()), lh::kEndOfList);
        const std::vector<uint16_t> ids = {u16le(record(list, 0, hd::kSize), hd::kID),
                                           u16le(record(list, 1, hd::kSize), hd::kID),
                                           u16le(record(list, 2, hd::kSize), hd::kID)};
        EXPECT_EQ(ids, (std::vector<uint16_t>{0, 4, 5}));
        EXPECT_EQ(u64le(record(list, 0, hd::kSize), hd::kSize64), 4000000u); // 1,000,000 x 4096 B in KiB
        EXPECT_EQ(u64le(record(list, 1, hd::kSize), hd::kSize64), 500000u);  // no block size: 512
        EXPECT_EQ(u32le(record(list, 1, hd::kSize), hd::kBlockSize), 512u);
        EXPECT_EQ(record(list, 2, hd::kSize)[hd::kSolidState], 1);
        EXPECT_EQ(tw::test::text(record(list, 2, hd::kSize) + hd::kModel, hd::kModelLength), "QLT Swift SSD");
    }
    // Pages of two: the next start is the id that follows.
    auto page = listBuffer(1, 0, 2, hd::kSize);
    ASSERT_EQ(QL_PD_GetHDInfo_Ext(0, page.data()), 0);
    EXPECT_EQ(lh::nextStart(page.data()), 2);
    page = listBuffer(1, 2, 2, hd::kSize);
    ASSERT_EQ(QL_PD_GetHDInfo_Ext(0, page.data()), 0);
    EXPECT_EQ(lh::returned(page.data()), 0); // 2 and 3 came and were dropped
    EXPECT_EQ(lh::nextStart(page.data()), 4);
    // One disk by id; an id the controller does not have is its own refusal.
    auto one = listBuffer(2, 9, 1, hd::kSize);
    EXPECT_EQ(QL_PD_GetHDInfo_Ext(0, one.data()), 55);
}

// A disk whose record the controller withholds is listed in both forms, while a request for it
// alone finds no disk; the disk beside it answers such a request.
TEST_F(DisksOverSim, AWithheldRecordIsListedButNotGivenAlone)
{
    auto config = simShelf(0);
    config.model.disks = {simDisk(0), simDisk(1)};
    config.model.disks[1].recordWithheld = true;
    start(config);
    for (auto read : {QL_PD_GetHDInfo_Ext, QL_PD_GetHDInfo}) {
        auto list = listBuffer(1, 0, 8, hd::kSize);
        ASSERT_EQ(read(0, list.data()), 0);
        ASSERT_EQ(lh::returned(list.data()), 2);
        EXPECT_EQ(u16le(record(list, 1, hd::kSize), hd::kID), 1);
        auto one = listBuffer(2, 0, 1, hd::kSize);
        ASSERT_EQ(read(0, one.data()), 0);
        EXPECT_EQ(u16le(record(one, 0, hd::kSize), hd::kID), 0);
        one = listBuffer(2, 1, 1, hd::kSize);
        EXPECT_EQ(read(0, one.data()), 55);
    }
}

TEST_F(DisksOverSim, ControllerWithoutPagingTakesRecordsOnly)
{
    auto config = mixedShelf();
    config.adapter.maxTransferKB = 0;
    start(config);
    auto list = listBuffer(1, 0, 6, hd::kSize);
    ASSERT_EQ(QL_PD_GetHDInfo_Ext(0, list.data()), 0);
    EXPECT_EQ(lh::returned(list.data()), 3);
    const auto reads = requests(0xF3, 0x09);
    ASSERT_FALSE(reads.empty());
    EXPECT_EQ(reads[0].block[2], 255);
    EXPECT_EQ(reads[0].block[15], 0);
    EXPECT_EQ(reads[0].data.size(), 6 * hd::kSize);

    // Disk settings go to such a controller as a plain 8-byte write.
    uint8_t settings[8] = {};
    settings[ql::hd_config::kWriteCache] = 0;
    ASSERT_EQ(QL_PD_SetConfig(0, 0, settings), 0);
    const auto writes = requests(0xF3, 0x04);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].block[15], 0);
    EXPECT_EQ(writes[0].data.size(), 8u);
    EXPECT_EQ(model().disk(0)->writeCache, 0);
}

TEST_F(DisksOverSim, DiskSettingsChangeOnlyWhatDiffers)
{
    auto config = simShelf(3);
    config.model.disks[2].deviceType = 5; // an optical drive
    start(config);
    auto list = listBuffer(1, 0, 4, ql::hd_config::kSize);
    ASSERT_EQ(QL_PD_GetConfig(0, list.data()), 0);
    ASSERT_EQ(lh::returned(list.data()), 3);
    EXPECT_EQ(record(list, 0, 8)[ql::hd_config::kWriteCache], 1);

    uint8_t settings[8] = {1};
    EXPECT_EQ(QL_PD_SetConfig(0, 1, settings), 0);
    EXPECT_TRUE(requests(0xF3, 0x04).empty()); // already on: nothing sent
    settings[0] = 0;
    EXPECT_EQ(QL_PD_SetConfig(0, 1, settings), 0);
    ASSERT_EQ(requests(0xF3, 0x04).size(), 1u);
    EXPECT_EQ(requests(0xF3, 0x04)[0].block[15], 1);
    EXPECT_EQ(model().disk(1)->writeCache, 0);
    EXPECT_EQ(QL_PD_SetConfig(0, 2, settings), 7); // not a plain hard disk
    EXPECT_EQ(QL_PD_SetConfig(0, 9, settings), 55);
}

TEST_F(DisksOverSim, SparesAndStatusFollowTheController)
{
    auto config = simShelf(5);
    config.model.arrays.push_back({"Mirror", 1, 0, {0, 1}});
    start(config);
    EXPECT_EQ(raidStatus(0), rs::kAssigned);
    EXPECT_EQ(raidStatus(2), rs::kFree);

    EXPECT_EQ(QL_PD_FreeHD2GlobalSpare(0, 2), 0);
    EXPECT_EQ(raidStatus(2), rs::kGlobalSpare | rs::kFree); // a standing-by spare is free too
    EXPECT_EQ(QL_PD_FreeHD2GlobalSpare(0, 2), 54);          // already a spare
    EXPECT_EQ(QL_PD_FreeHD2GlobalSpare(0, 0), 56);          // in an array
    EXPECT_EQ(QL_PD_FreeHD2DGSpare(0, 3, 0), 0);
    auto list = listBuffer(2, 3, 1, rs::kSize);
    ASSERT_EQ(QL_PD_GetHDRaidStatus(0, list.data()), 0);
    EXPECT_EQ(record(list, 0, rs::kSize)[rs::kStatus], rs::kDedicatedSpare | rs::kFree);
    EXPECT_EQ(u16le(record(list, 0, rs::kSize), rs::kDiskGroup), 0);

    // Back to free; a disk that is no spare is refused by the library without a request.
    EXPECT_EQ(QL_PD_Spare2FreeHD(0, 2), 0);
    EXPECT_EQ(raidStatus(2), rs::kFree);
    const size_t before = requests(0xF1, 0x11).size();
    EXPECT_EQ(QL_PD_Spare2FreeHD(0, 4), 1);
    EXPECT_EQ(requests(0xF1, 0x11).size(), before);

    // Bringing online a disk that is not offline: 84, nothing sent.
    EXPECT_EQ(QL_PD_SetHDStatus(0, 1, 3), 84);
    EXPECT_TRUE(requests(0xF1, 0x12).empty());
    model().setDiskOffline(1, true);
    EXPECT_EQ(raidStatus(1), rs::kAssigned | rs::kOffline);
    EXPECT_EQ(model().group(0)->virtualDisks[0].status, 1); // degraded
    EXPECT_EQ(QL_PD_SetHDStatus(0, 1, 3), 0);
    EXPECT_EQ(raidStatus(1), rs::kAssigned);
    EXPECT_EQ(model().group(0)->virtualDisks[0].status, 15);

    // The spare summary pages the RAID-status list and reads each spare's size.
    std::vector<uint8_t> summary(16 + 8 * 16, 0);
    setU32le(summary.data(), 0, static_cast<uint32_t>(summary.size()));
    ASSERT_EQ(QL_Spare_GetCurrentInfo(0, summary.data()), 0);
    EXPECT_EQ(u16le(summary.data(), 4), 1);
    EXPECT_EQ(u16le(summary.data(), 16), 3);
    EXPECT_EQ(u64le(summary.data(), 24), 931u); // 1 TB in GiB
}

TEST_F(DisksOverSim, PagingThatDoesNotAdvanceEnds)
{
    auto config = simShelf(0);
    for (uint16_t id = 0; id < 600; ++id)
        config.model.disks.push_back(simDisk(id));
    config.adapter.maxPD = 600;
    config.adapter.maxTransferKB = 1; // two KiB after normalisation: small pages
    start(config);
    model().setStuckPaging(0xF1, 0x0E, true);
    std::vector<uint8_t> summary(16 + 16 * 16, 0);
    setU32le(summary.data(), 0, static_cast<uint32_t>(summary.size()));
    EXPECT_EQ(QL_Spare_GetCurrentInfo(0, summary.data()), 0);
    EXPECT_EQ(requests(0xF1, 0x0E).size(), 1u);
    model().setStuckPaging(0xF1, 0x0E, false);
    controller().clearLog();
    EXPECT_EQ(QL_Spare_GetCurrentInfo(0, summary.data()), 0);
    EXPECT_EQ(requests(0xF1, 0x0E).size(), 3u); // every page of 245, then the end
}

TEST_F(DisksOverSim, MediaPatrolRunsOneAtATime)
{
    start(simShelf(3));
    EXPECT_EQ(QL_PD_StartMediaPatrol(0, 1), 0);
    EXPECT_EQ(QL_PD_StartMediaPatrol(0, 2), 188);
    auto list = listBuffer(1, 0, 4, ql::hd_bga_status::kSize);
    ASSERT_EQ(QL_PD_GetBGAStatus(0, list.data()), 0);
    ASSERT_EQ(lh::returned(list.data()), 3);
    const uint8_t* patrol = record(list, 1, ql::hd_bga_status::kSize);
    EXPECT_EQ(patrol[4], 1); // media patrol
    EXPECT_EQ(patrol[ql::hd_bga_status::kState], 1);
    EXPECT_EQ(raidStatus(1), rs::kFree | rs::kMediaPatrol);

    EXPECT_EQ(QL_PD_BGAControl(0, 1, 1), 153);
    EXPECT_TRUE(requests(0xF1, 0x1D).empty());
    EXPECT_EQ(QL_PD_BGAControl(0, 1, 2), 0);
    EXPECT_EQ(model().disk(1)->activity.state, 3);
    EXPECT_EQ(QL_PD_BGAControl(0, 2, 2), 17); // nothing runs there
    model().setProgress(40);
    EXPECT_EQ(model().disk(1)->activity.percent, 40);
    EXPECT_EQ(QL_PD_BGAControl(0, 1, 4), 0);
    EXPECT_EQ(raidStatus(1), rs::kFree);
    EXPECT_EQ(QL_PD_StartMediaPatrol(0, 2), 0);
}

TEST_F(DisksOverSim, BlocksFollowTheArrays)
{
    auto config = simShelf(4);
    config.model.arrays.push_back({"Mirror", 1, 0, {1, 2}});
    start(config);
    namespace bi = ql::block_info;
    auto list = listBuffer(1, 0, 8, bi::kSize);
    ASSERT_EQ(QL_BLK_GetInfo(0, list.data()), 0);
    ASSERT_EQ(lh::returned(list.data()), 4);
    std::vector<uint16_t> owners;
    for (size_t i = 0; i < 4; ++i)
        owners.push_back(u16le(record(list, i, bi::kSize), bi::kDGID));
    EXPECT_EQ(owners, (std::vector<uint16_t>{0xFF, 0, 0, 0xFF}));
    // Reserved blocks are taken off and both turned into KiB.
    EXPECT_EQ(u64le(record(list, 0, bi::kSize), bi::kSize64), (1953525168ull - 2048) / 2);
    EXPECT_EQ(u32le(record(list, 0, bi::kSize), bi::kReservedSize), 1024u);

    // The usable-disk check behind creation sees the same disks.
    auto raid = listBuffer(1, 0, 8, rs::kSize);
    ASSERT_EQ(QL_PD_GetHDRaidStatus(0, raid.data()), 0);
    EXPECT_EQ(lh::returned(raid.data()), 4);
}

TEST_F(DisksOverSim, EncryptingAdapterTakesDisksOfLockedPortsOffline)
{
    auto config = simShelf(3);
    config.adapter.advancedFeatures |= 0x1000; // encryption
    config.model.disks[2].encryptionFlags = 0x03;
    start(config);
    model().diskPart().portLinks() = {0, 1, 1};
    // Port 1 is linked to a key the plain disk on it does not carry; the disk on port 2 does.
    EXPECT_EQ(raidStatus(0), rs::kFree);
    EXPECT_EQ(raidStatus(1), rs::kFree | rs::kOffline);
    EXPECT_EQ(raidStatus(2), rs::kFree);
    EXPECT_FALSE(requests(0xF7, 0x03).empty());
}

} // namespace
