// Quick creation of one array from every free disk.

#include "ArrayShelf.h"
#include "platform/Bytes.h"
#include "ql_api/QlApi.h"
#include "ql_api/QlArrayApi.h"
#include "ql_api/DiskRecords.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform::bytes;
namespace ai = ql::adapter_info;
namespace dp = ql::dg_param;
namespace vp = ql::vd_param;
namespace rs = ql::hd_raid_status;

namespace {

class QuickCreate : public ::testing::Test {
protected:
    std::shared_ptr<ScriptedController> controller = std::make_shared<ScriptedController>();
    ArrayShelf shelf;

    void SetUp() override
    {
        controller->setSupportRAIDMode(0x17); // RAID 0, 1, 5 and 10
        setU16le(controller->record, ai::kMaxPD, 32);
        controller->record[ai::kMaxBlock] = 64;
    }
    void freeDisks(uint16_t count)
    {
        for (uint16_t id = 1; id <= count; ++id)
            shelf.shelf.disks.push_back({id});
    }
    void TearDown() override { QL_API_Finalize(); }
    void start()
    {
        QL_API_Finalize(); // a start while the library runs would keep earlier controllers
        shelf.attach(*controller);
        installScriptedControllers({controller});
        QL_API_Initialize();
        controller->log.clear();
    }
    std::vector<Exchange> sent(uint8_t cls, uint8_t function) const
    {
        std::vector<Exchange> result;
        for (const Exchange& e : controller->requests())
            if (e.block[0] == cls && e.block[1] == function)
                result.push_back(e);
        return result;
    }
    std::vector<uint16_t> members(const Exchange& create) const
    {
        std::vector<uint16_t> ids;
        for (uint8_t i = 0; i < create.data[dp::kPDCount]; ++i)
            ids.push_back(u16le(create.data.data(), dp::kPDIDs + 2u * i));
        return ids;
    }
    // Disk-list pages (not the single-disk reads of the member checks).
    size_t listPages() const
    {
        size_t pages = 0;
        for (const Exchange& e : sent(0xF3, 0x09))
            pages += e.data.size() > 1 && e.data[1] == 1 ? 1 : 0;
        return pages;
    }
    static std::string text(const uint8_t* field) { return std::string(reinterpret_cast<const char*>(field)); }
};

TEST_F(QuickCreate, BuildsRaid10FromTheFourFreeDisks)
{
    // Disk 9 reads as free but belongs to group 3 by the block map.
    const uint8_t roles[] = {0x01, 0x03, 0x01, 0x04, 0x08, 0x01, 0x40, 0x81, 0x01, 0x01};
    for (uint16_t id = 1; id <= 10; ++id) {
        ShelfDisk disk{id};
        disk.raidStatus = roles[id - 1];
        shelf.shelf.disks.push_back(disk);
    }
    shelf.groups = {{3, 5, {9}}};
    setU16le(controller->record, ai::kDevice, 0x6400);
    start();
    ASSERT_EQ(QL_LD_DG_QuickCreate(0, 1), 0);

    const auto group = sent(0xF1, 0x1F);
    ASSERT_EQ(group.size(), 1u);
    const uint8_t* g = group[0].data.data();
    EXPECT_EQ(members(group[0]), (std::vector<uint16_t>{1, 3, 6, 10}));
    EXPECT_EQ(group[0].block[2], 0); // created, not queried
    EXPECT_EQ(u16le(g, dp::kDGID), dp::kNewGroup);
    EXPECT_EQ(text(g + dp::kName), "New_ARRAY");
    EXPECT_EQ(g[dp::kRAIDMode], 1); // RAID 10, as the controller knows it
    EXPECT_EQ(g[dp::kParityCount], 2);
    EXPECT_EQ(u16le(g, dp::kStripeSize), 512); // 256 KiB in 512-byte blocks
    EXPECT_EQ(u64le(g, dp::kSizeField), 0u);
    EXPECT_EQ(g[dp::kInitType], 0);

    const auto disk = sent(0xF1, 0x20);
    ASSERT_EQ(disk.size(), 1u);
    const uint8_t* v = disk[0].data.data();
    EXPECT_EQ(u16le(v, vp::kVDID), vp::kNewDisk);
    EXPECT_EQ(u16le(v, vp::kDGID), 7); // the id the controller gave the group
    EXPECT_EQ(text(v + vp::kName), "New_VD");
    EXPECT_EQ(v[vp::kRAIDMode], 1);
    EXPECT_EQ(u16le(v, vp::kStripeSize), 512);
    EXPECT_EQ(u64le(v, vp::kSizeField), 0u); // all of the group
    EXPECT_EQ(v[vp::kByte23], 255);
    EXPECT_EQ(v[vp::kByte43], 1);
    EXPECT_EQ(v[vp::kRoundingScheme], 1);
    EXPECT_EQ(v[vp::kCreateFlags], 4);
    EXPECT_EQ(u32le(v, vp::kBlockSize), 512u);
}

TEST_F(QuickCreate, WithoutRedundancyAnyCountIsRaid0)
{
    freeDisks(3);
    start();
    ASSERT_EQ(QL_LD_DG_QuickCreate(0, 0), 0);
    EXPECT_EQ(sent(0xF1, 0x1F).at(0).data[dp::kRAIDMode], 0);
}

TEST_F(QuickCreate, OnlyADiskTheBlockMapGivesToAGroupIsLeftOut)
{
    freeDisks(4);
    shelf.groups = {{3, 5, {2}}};
    setU16le(controller->record, ai::kDevice, 0x6400);
    controller->record[ai::kMaxVD] = 8;
    start();
    ASSERT_EQ(QL_LD_DG_QuickCreate(0, 1), 0);
    EXPECT_EQ(members(sent(0xF1, 0x1F).at(0)), (std::vector<uint16_t>{1, 3, 4}));

    // A block map that cannot be read names no disk as used.
    shelf.failures[0xF200] = 0x40;
    controller->log.clear();
    ASSERT_EQ(QL_LD_DG_QuickCreate(0, 1), 0);
    EXPECT_EQ(members(sent(0xF1, 0x1F).at(0)), (std::vector<uint16_t>{1, 2, 3, 4}));
}

TEST_F(QuickCreate, TooFewFreeDisks)
{
    freeDisks(2);
    shelf.shelf.disks[1].raidStatus = rs::kAssigned;
    start();
    EXPECT_EQ(QL_LD_DG_QuickCreate(0, 1), 57); // one free disk: no redundant level fits
    EXPECT_TRUE(sent(0xF1, 0x1F).empty());
    shelf.shelf.disks[0].raidStatus = rs::kGlobalSpare;
    EXPECT_EQ(QL_LD_DG_QuickCreate(0, 0), 57); // none at all
    EXPECT_TRUE(sent(0xF1, 0x1F).empty());
}

TEST_F(QuickCreate, CollectsOverSeveralPagesUpToTheArrayLimit)
{
    freeDisks(10);
    controller->setMaxTransferKB(2); // seven disk records a page
    start();
    ASSERT_EQ(QL_LD_DG_QuickCreate(0, 1), 0);
    EXPECT_EQ(listPages(), 2u);
    EXPECT_EQ(members(sent(0xF1, 0x1F).at(0)).size(), 10u);
    QL_API_Finalize();

    controller->record[ai::kMaxPDPerArray] = 3;
    installScriptedControllers({controller});
    QL_API_Initialize();
    controller->log.clear();
    ASSERT_EQ(QL_LD_DG_QuickCreate(0, 1), 0);
    const auto group = sent(0xF1, 0x1F);
    EXPECT_EQ(members(group.at(0)), (std::vector<uint16_t>{1, 2, 3}));
    EXPECT_EQ(group[0].data[dp::kRAIDMode], 5);
}

TEST_F(QuickCreate, StopsPagingWhenTheNextStartDoesNotMoveOn)
{
    freeDisks(10);
    controller->setMaxTransferKB(2);
    shelf.stuckPaging = true;
    start();
    ASSERT_EQ(QL_LD_DG_QuickCreate(0, 1), 0);
    EXPECT_EQ(listPages(), 1u);
    EXPECT_EQ(members(sent(0xF1, 0x1F).at(0)).size(), 7u);
}

TEST_F(QuickCreate, ListingFailures)
{
    freeDisks(4);
    shelf.shelf.extendedAnswer = 55; // not answered: no retry in the basic form
    start();
    EXPECT_EQ(QL_LD_DG_QuickCreate(0, 1), 57);
    EXPECT_TRUE(sent(0xF3, 0x00).empty());

    shelf.shelf.extendedAnswer = 0x70; // failed: the basic form is asked
    controller->log.clear();
    ASSERT_EQ(QL_LD_DG_QuickCreate(0, 1), 0);
    EXPECT_FALSE(sent(0xF3, 0x00).empty());

    // A failed group creation is the answer; no virtual disk is asked for.
    shelf.failures[0xF11F] = 0x40;
    controller->log.clear();
    EXPECT_EQ(QL_LD_DG_QuickCreate(0, 1), 0x40);
    EXPECT_TRUE(sent(0xF1, 0x20).empty());
}

} // namespace
