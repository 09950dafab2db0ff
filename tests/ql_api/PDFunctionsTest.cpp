// Physical-disk functions over a scripted controller's disk shelf.

#include "StartedLibraryTest.h"
#include "AdapterManagement.h"
#include "DiskShelf.h"
#include "ListHeader.h"
#include "platform/Bytes.h"
#include "ql_api/DiskRecords.h"
#include "ql_api/QlApi.h"

#include <gtest/gtest.h>

using namespace ql::status;
using namespace platform::bytes;
namespace lh = ql::list_header;
namespace hd = ql::hd_info;
namespace rs = ql::hd_raid_status;
namespace ai = ql::adapter_info;

namespace {

// Each test sets up the shelf's disks, calls start(), and then calls the library by adapter number
// 0, the one controller installed. What reached the controller is read back from its log. A test
// that wants its own responder puts it in after start(), because attaching the shelf gives the
// controller the one that answers for the disks.
class DiskFunctions : public StartedLibraryTest {
protected:
    std::shared_ptr<ScriptedController> controller = std::make_shared<ScriptedController>();
    DiskShelf shelf;

    // Starts the library over the scripted controller. The adapter record, the transfer size and
    // the shelf are all in place before QL_API_Initialize, so the library meets a finished
    // controller. A maxTransferKB of 0 stands for a controller that cannot page.
    void start(uint32_t features = 0, uint16_t maxTransferKB = 64)
    {
        setU32le(controller->record, ai::kAdvancedFeatures, features);
        controller->setMaxTransferKB(maxTransferKB);
        // Overwrites whatever a test put in this byte before start(). A test that needs another
        // value has to write it again afterwards.
        controller->record[ai::kFeatureFlags] = 0x01;
        shelf.attach(*controller);
        installScriptedControllers({controller});
        QL_API_Initialize();
        // Requests sent during initialisation are dropped, so a test can expect an empty log after
        // a refusal and count only the requests of its own calls.
        controller->log.clear();
    }
    // Gives record i of a list, where i is the position after the header, counted from 0, and not
    // a disk id. The size has to be the one the list was laid out with; nothing here checks i
    // against the returned count.
    const uint8_t* record(const std::vector<uint8_t>& list, uint16_t i, uint16_t size)
    {
        return list.data() + lh::kSize + static_cast<size_t>(i) * size;
    }
};

TEST_F(DiskFunctions, DiskListsAreMappedAndCompacted)
{
    // Six disks of which 1, 3 and 6 survive. Disk 1 has 1000000 blocks of 4096 bytes, which is
    // 4000000 KiB. Disk 3 gives a block size of 0, which is read as 512, so the same number of
    // blocks makes 500000 KiB.
    shelf.disks = {{1, 1, 0, 0, 1000000, 4096}, {2, 0}, {3, 1, 0, 0, 1000000, 0}, {4, 1, 13}, {5, 1, 0, 0x20}, {6}};
    start();
    for (auto read : {QL_PD_GetHDInfo_Ext, QL_PD_GetHDInfo}) {
        // The header is both request and answer, so each function gets a fresh buffer; a reused
        // one would carry over the counts of the previous read.
        auto list = listBuffer(1, 0, 8, hd::kSize);
        ASSERT_EQ(read(0, list.data()), kSuccess);
        ASSERT_EQ(lh::returned(list.data()), 3);  // empty slot, device type 13 and hidden disk dropped
        EXPECT_EQ(lh::requested(list.data()), 8);
        EXPECT_EQ(u16le(record(list, 0, hd::kSize), hd::kID), 1);
        EXPECT_EQ(u64le(record(list, 0, hd::kSize), hd::kSize64), 4000000u);  // KiB
        EXPECT_EQ(u16le(record(list, 1, hd::kSize), hd::kID), 3);               // moved up
        EXPECT_EQ(u32le(record(list, 1, hd::kSize), hd::kBlockSize), 512u);
        EXPECT_EQ(u64le(record(list, 1, hd::kSize), hd::kSize64), 500000u);
        EXPECT_EQ(u16le(record(list, 2, hd::kSize), hd::kID), 6);
        EXPECT_EQ(record(list, 2, hd::kSize)[hd::kAdapterID], 0);
    }
    // A failed read reports no records.
    shelf.extendedAnswer = 0x70;
    auto list = listBuffer(1, 0, 8, hd::kSize);
    EXPECT_EQ(QL_PD_GetHDInfo_Ext(0, list.data()), 0x70);
    EXPECT_EQ(lh::returned(list.data()), 0);
}

TEST_F(DiskFunctions, FailedListReadsReportNoRecords)
{
    // The controller fills the header of its answer and still fails the read.
    controller->record[ai::kMaxExpander] = 4;
    controller->record[ai::kMaxPM] = 4;
    start();
    // Replaces the shelf's responder, so each request below meets the same failure. Direction 2 is
    // a read, where the buffer belongs to the answer; the count of 2 written there is what a
    // function would wrongly pass on if it did not reset the header.
    controller->responder = [](const uint8_t*, uint8_t* buffer, uint32_t, uint8_t direction) {
        if (direction == 2)
            lh::setReturned(buffer, 2);
        return uint8_t(0x70);
    };
    struct Case {
        const char* name;
        uint8_t (*read)(uint8_t, uint8_t*);
        uint16_t recordSize;
    };
    // The functions share one signature and differ here in record size alone, so one loop covers
    // them. The name goes into the failure message to tell which entry broke.
    const Case cases[] = {
        {"disks", QL_PD_GetHDInfo, hd::kSize},           {"disks, extended form", QL_PD_GetHDInfo_Ext, hd::kSize},
        {"expanders", QL_PD_GetExpanderInfo, 132},       {"port multipliers", QL_PD_GetPMInfo, 80},
        {"free space", QL_PD_GetFreeSpaceInfo, 16},      {"settings", QL_PD_GetConfig, 8},
        {"SMART states", QL_PD_GetSmartStatus, 8},       {"RAID states", QL_PD_GetHDRaidStatus, rs::kSize},
        {"background activity", QL_PD_GetBGAStatus, 64},
    };
    for (const Case& c : cases) {
        auto list = listBuffer(1, 0, 4, c.recordSize);
        EXPECT_EQ(c.read(0, list.data()), 0x70) << c.name;
        EXPECT_EQ(lh::returned(list.data()), 0) << c.name;
    }
}

// The lowered request stays visible in the caller's header for three of the four lists. The
// 16-byte header comes off the 1983 bytes first: 1967 / 8 leaves room for 245 RAID states, and
// 1967 / 64 for 30 background activity records. The extended disk list still reports the 20 it was
// asked for.
TEST_F(DiskFunctions, OnlyTheExtendedDiskListPutsTheCallersCountBack)
{
    // 2 KiB transfers: the page package lowers a request to what fits in 1983 bytes.
    shelf.disks = {{1}, {2}, {3}};
    start(0, 2);
    struct Case {
        const char* name;
        uint8_t (*read)(uint8_t, uint8_t*);
        uint16_t recordSize;
        uint16_t capacity;
        uint16_t requestedAfter;
    };
    const Case cases[] = {
        {"disks, extended form", QL_PD_GetHDInfo_Ext, hd::kSize, 20, 20},
        {"disks", QL_PD_GetHDInfo, hd::kSize, 20, 7},
        {"background activity", QL_PD_GetBGAStatus, 64, 40, 30},
        {"RAID states", QL_PD_GetHDRaidStatus, rs::kSize, 300, 245},
    };
    for (const Case& c : cases) {
        auto list = listBuffer(1, 0, c.capacity, c.recordSize);
        EXPECT_EQ(c.read(0, list.data()), kSuccess) << c.name;
        EXPECT_EQ(lh::returned(list.data()), 3) << c.name;
        EXPECT_EQ(lh::requested(list.data()), c.requestedAfter) << c.name;
    }
}

TEST_F(DiskFunctions, AnswerCannotOverrunTheCallersRoom)
{
    shelf.disks = {{1}, {2}};
    start();
    controller->responder = [](const uint8_t*, uint8_t* buffer, uint32_t, uint8_t direction) {
        if (direction == 2) {
            // The count is the controller's claim and the caller's buffer holds two records.
            // Taking 5000 as it stands would send the mapping and compaction far past the end of
            // the buffer.
            lh::setReturned(buffer, 5000);  // more than asked for
            // Marks the first record as a present disk, so that there is a record for the disk
            // filter to keep. The check below is an upper bound because the second record is left
            // as it was.
            buffer[lh::kSize + hd::kPresent] = 1;
        }
        return uint8_t(0);
    };
    auto list = listBuffer(1, 0, 2, hd::kSize);
    ASSERT_EQ(QL_PD_GetHDInfo(0, list.data()), kSuccess);
    EXPECT_LE(lh::returned(list.data()), 2);
}

TEST_F(DiskFunctions, BackgroundActivityAndSettingsLists)
{
    shelf.disks = {{1}, {2}, {3}, {4, 0}};
    // Takes disk 2 out of the background activity list, so disk 3 moves up to position 1. The
    // empty slot of disk 4 still counts there, which makes three records: 1, 3 and 4. The settings
    // list also ends with three, but those are 1, 2 and 3.
    shelf.disks[1].bgaUnused = 0xFF;
    start();
    auto bga = listBuffer(1, 0, 4, ql::hd_bga_status::kSize);
    ASSERT_EQ(QL_PD_GetBGAStatus(0, bga.data()), kSuccess);
    ASSERT_EQ(lh::returned(bga.data()), 3);
    EXPECT_EQ(u16le(record(bga, 1, 64), 0), 3);

    // Settings are kept only for disks that read as usable (disk 4 is an empty slot).
    auto config = listBuffer(1, 0, 4, ql::hd_config::kSize);
    ASSERT_EQ(QL_PD_GetConfig(0, config.data()), kSuccess);
    EXPECT_EQ(lh::returned(config.data()), 3);
}

// The function compares the wanted write cache, byte 0 of the settings, with the disk's present
// one and writes only on a difference. Equal values are a success without a write, so a caller
// cannot tell from the status whether anything was sent.
TEST_F(DiskFunctions, SetConfigSendsOnlyAChangedWriteCache)
{
    shelf.disks = {{1}, {2, 1, 5}};
    shelf.disks[0].writeCache = 1;
    start();
    uint8_t config[8] = {1};
    EXPECT_EQ(QL_PD_SetConfig(0, 1, config), kSuccess);
    for (const auto& e : controller->requests())
        EXPECT_NE(e.block[1], 0x04) << "nothing written when unchanged";

    config[0] = 0;
    controller->log.clear();
    EXPECT_EQ(QL_PD_SetConfig(0, 1, config), kSuccess);
    // The write comes after the reads that look up the disk, so it is the last request in the log.
    // Direction 0 marks it as a write, and byte 2 of the block carries the disk id.
    const auto sent = controller->requests().back();
    EXPECT_EQ(sent.block[0], 0xF3);
    EXPECT_EQ(sent.block[1], 0x04);
    EXPECT_EQ(sent.block[2], 1);
    EXPECT_EQ(sent.block[15], 1);
    EXPECT_EQ(sent.length, 8u);
    EXPECT_EQ(sent.direction, 0);

    // Disk 2 is not a plain hard disk.
    EXPECT_EQ(QL_PD_SetConfig(0, 2, config), kInvalidParameter);
}

// With no paging, byte 15 of the command block stays 0, where the paged write in the test above
// has 1. The disk id in byte 2 and the 8 bytes of data are the same in both forms.
TEST_F(DiskFunctions, SetConfigOnAControllerThatCannotPageIsAPlainWrite)
{
    shelf.disks = {{1}};
    shelf.disks[0].writeCache = 1;
    start(0, 0);
    uint8_t config[8] = {0};
    EXPECT_EQ(QL_PD_SetConfig(0, 1, config), kSuccess);
    const auto sent = controller->requests().back();
    EXPECT_EQ(sent.block[1], 0x04);
    EXPECT_EQ(sent.block[2], 1);   // the disk id stays: no list marker written over it
    EXPECT_EQ(sent.block[15], 0);
    EXPECT_EQ(sent.length, 8u);
    EXPECT_EQ(sent.data[0], 0);
}

// The capability is tested before the disk is looked up, so a refusal leaves the log empty,
// without even a read.
TEST_F(DiskFunctions, SetConfigInhibitedByItsCapabilityBit)
{
    shelf.disks = {{1}};
    start(0x80000);
    uint8_t config[8] = {};
    EXPECT_EQ(QL_PD_SetConfig(0, 1, config), kNotSupported);
    EXPECT_TRUE(controller->requests().empty());
}

// Runs the role and activity commands from one table. A refusal may come after the library has
// read the disk's state, so those entries allow reads but no write. For an accepted command the
// last request must carry the expected function byte and disk id.
TEST_F(DiskFunctions, RoleChangesAndTheirRefusals)
{
    shelf.disks = {{1}, {2}, {3}};
    shelf.disks[1].raidStatus = rs::kGlobalSpare;
    // Disk 3 is the one that can be set online. The same call on disk 1, which is not offline,
    // answers 84.
    shelf.disks[2].raidStatus = rs::kOffline | rs::kAssigned;
    start();
    struct Case {
        const char* name;
        // Wrapping each call in a function without arguments lets commands with different
        // parameter lists share the table.
        std::function<uint8_t()> call;
        uint8_t status;
        int command;  // function byte of the last request, -1 when only reads were sent
    };
    const Case cases[] = {
        {"free disk to free", [] { return QL_PD_Spare2FreeHD(0, 1); }, kFailed, -1},
        {"spare to free", [] { return QL_PD_Spare2FreeHD(0, 2); }, kSuccess, 0x11},
        {"online a disk that is not offline", [] { return QL_PD_SetHDStatus(0, 1, 3); }, 84, -1},
        {"online an offline disk", [] { return QL_PD_SetHDStatus(0, 3, 3); }, kSuccess, 0x12},
        {"restart is refused for disks", [] { return QL_PD_BGAControl(0, 1, 1); }, 153, -1},
        {"pause", [] { return QL_PD_BGAControl(0, 1, 2); }, kSuccess, 0x1D},
        {"global spare", [] { return QL_PD_FreeHD2GlobalSpare(0, 1); }, kSuccess, 0x0F},
        {"dedicated spare", [] { return QL_PD_FreeHD2DGSpare(0, 1, 0x0203); }, kSuccess, 0x29},
        {"wipe", [] { return QL_PD_WipeHDMDD(0, 1, 9); }, kSuccess, 0x0D},
        {"media patrol", [] { return QL_PD_StartMediaPatrol(0, 1); }, kSuccess, 0x18},
    };
    for (const Case& c : cases) {
        controller->log.clear();
        EXPECT_EQ(c.call(), c.status) << c.name;
        const auto sent = controller->requests();
        if (c.command < 0) {
            for (const auto& e : sent)
                EXPECT_EQ(e.direction, 2) << c.name << ": only reads";
        } else {
            ASSERT_FALSE(sent.empty()) << c.name;
            EXPECT_EQ(sent.back().block[1], c.command) << c.name;
            // The expected disk id follows from the entry: 2 for the spare, 3 for the online
            // command 0x12, otherwise 1. The name is compared as a std::string because comparing
            // two char pointers would compare addresses and not text.
            EXPECT_EQ(sent.back().block[2], c.name == std::string("spare to free") ? 2 : (c.command == 0x12 ? 3 : 1));
        }
    }
    const auto wipe = controller->requests().size();
    (void)wipe;
    controller->log.clear();
    QL_PD_FreeHD2DGSpare(0, 1, 0x0203);
    // The group number goes out low byte first: 0x0203 becomes 0x03 in byte 4 and 0x02 in byte 5.
    EXPECT_EQ(controller->requests().back().block[4], 0x03);
    EXPECT_EQ(controller->requests().back().block[5], 0x02);
    controller->log.clear();
    QL_PD_WipeHDMDD(0, 1, 9);
    // The wipe argument is reduced to a flag: the 9 passed in arrives as 1.
    EXPECT_EQ(controller->requests().back().block[4], 1);
}

TEST_F(DiskFunctions, SparesNeedTheirCapability)
{
    shelf.disks = {{1}};
    controller->record[ai::kFeatureFlags] = 0;
    start(0x1000000);
    // start() has set this byte to 0x01, so it is cleared again before the call.
    controller->record[ai::kFeatureFlags] = 0;
    EXPECT_EQ(QL_PD_FreeHD2GlobalSpare(0, 1), kNotSupported);
    EXPECT_TRUE(controller->requests().empty());
}

TEST_F(DiskFunctions, EncryptionAdapterListsEveryPresentDisk)
{
    // The last value is the disk's port, an index into portLinks below. Disk 2 sits on an unlinked
    // port without the flag and is therefore not offline, while disk 3 on an unlinked port with
    // the flag is.
    shelf.disks = {{1, 1, 0, 0, 1000, 512, 0}, {2, 1, 0, 0, 1000, 512, 1}, {3, 1, 0, 0, 1000, 512, 2}, {4, 0}};
    shelf.disks[1].listedInRaidStatus = false;  // the controller forgot disk 2
    shelf.disks[0].raidStatus = rs::kAssigned;
    shelf.portLinks = {1, 0, 0};
    shelf.disks[0].encryptionFlags = 0x01;  // linked port, locked: offline
    shelf.disks[2].encryptionFlags = 0x01;  // unlinked port with the flag: offline
    start(0x1000);
    // The disks named in the controller's answer come first, in its order, and the present disks
    // it left out follow. That gives 1, 3, 2 and not the order of the ids. The empty slot 4 is not
    // listed.
    auto list = listBuffer(1, 0, 8, rs::kSize);
    EXPECT_EQ(QL_PD_GetHDRaidStatus(0, list.data()), kSuccess);
    ASSERT_EQ(lh::returned(list.data()), 3);
    EXPECT_EQ(u16le(record(list, 0, 8), rs::kDiskID), 1);
    EXPECT_EQ(record(list, 0, 8)[rs::kStatus], rs::kAssigned | rs::kOffline);
    EXPECT_EQ(u16le(record(list, 1, 8), rs::kDiskID), 3);
    EXPECT_EQ(record(list, 1, 8)[rs::kStatus], rs::kFree | rs::kOffline);
    EXPECT_EQ(u16le(record(list, 2, 8), rs::kDiskID), 2);  // appended as free
    EXPECT_EQ(record(list, 2, 8)[rs::kStatus], rs::kFree);

    // Even a failed RAID-status answer lists the disks, as free: what the failed answer wrote is
    // not taken. A status the controller gives is a failed read like any other.
    for (uint8_t failure : {uint8_t(0x70), uint8_t(kInvalidRequest), uint8_t(kInvalidListRequest)}) {
        SCOPED_TRACE(failure);
        shelf.raidStatusAnswer = failure;
        auto again = listBuffer(1, 0, 8, rs::kSize);
        QL_PD_GetHDRaidStatus(0, again.data());
        ASSERT_EQ(lh::returned(again.data()), 3);
        EXPECT_EQ(u16le(record(again, 0, 8), rs::kDiskID), 1);
        EXPECT_EQ(record(again, 0, 8)[rs::kStatus], rs::kFree | rs::kOffline);
    }

    // A request the package refuses sends nothing, and nothing is mapped.
    controller->log.clear();
    auto none = listBuffer(1, 0, 0, rs::kSize);
    EXPECT_EQ(QL_PD_GetHDRaidStatus(0, none.data()), kInvalidListRequest);
    EXPECT_TRUE(controller->requests().empty());
}

// If the start were taken from the rewritten header, disk 1 would be added to the list and three
// records would come back instead of two.
TEST_F(DiskFunctions, EncryptionAdapterListsFromTheCallersStart)
{
    shelf.disks = {{1}, {2}, {3}};
    start(0x1000);
    // The answer rewrites the start field of the header; the disk list still starts where the
    // caller asked.
    auto disks = controller->responder;
    controller->responder = [disks](const uint8_t* block, uint8_t* buffer, uint32_t length, uint8_t direction) {
        const uint8_t status = disks(block, buffer, length, direction);
        if (block[0] == 0xF1 && block[1] == 0x0E && direction == 2)
            lh::setStart(buffer, 0);
        return status;
    };
    auto list = listBuffer(1, 2, 8, rs::kSize);
    EXPECT_EQ(QL_PD_GetHDRaidStatus(0, list.data()), kSuccess);
    ASSERT_EQ(lh::returned(list.data()), 2);
    EXPECT_EQ(u16le(record(list, 0, 8), rs::kDiskID), 2);
    EXPECT_EQ(u16le(record(list, 1, 8), rs::kDiskID), 3);
}

TEST_F(DiskFunctions, RaidStatusKeepsOnlyUsableDisks)
{
    shelf.disks = {{1}, {2, 1, 13}, {3}};
    start();
    auto list = listBuffer(1, 0, 8, rs::kSize);
    EXPECT_EQ(QL_PD_GetHDRaidStatus(0, list.data()), kSuccess);
    EXPECT_EQ(lh::returned(list.data()), 2);
    EXPECT_EQ(u16le(record(list, 1, 8), rs::kDiskID), 3);
}

TEST_F(DiskFunctions, SpareSummary)
{
    // In GiB, 4 Gi blocks of 512 bytes are 2048 and 8 Gi blocks are 4096. Only the assigned spare
    // enters the sum at offset 8, so that reads 4096 and not 6144. Disk 3 is no spare and is left
    // out.
    shelf.disks = {{1, 1, 0, 0, 4ull << 30, 512}, {2, 1, 0, 0, 8ull << 30, 512}, {3}};
    shelf.disks[0].raidStatus = rs::kGlobalSpare;
    shelf.disks[1].raidStatus = rs::kDedicatedSpare | rs::kAssigned;
    start();
    uint8_t summary[64] = {};
    setU32le(summary, 0, sizeof(summary));
    EXPECT_EQ(QL_Spare_GetCurrentInfo(0, summary), kSuccess);
    EXPECT_EQ(u16le(summary, 4), 2);
    EXPECT_EQ(u64le(summary, 8), 4096u);     // assigned spares, GiB
    EXPECT_EQ(u16le(summary, 16), 1);
    EXPECT_EQ(u64le(summary, 24), 2048u);    // 4 Gi blocks of 512 bytes = 2 TiB
    EXPECT_EQ(u16le(summary, 32), 2);

    // The caller states its room in the first four bytes. The fixed part takes 16 bytes and each
    // spare another 16, so 32 bytes hold one record. The second spare does not fit: the answer is
    // 4, and the count is of the records delivered.
    uint8_t small[32] = {};
    setU32le(small, 0, sizeof(small));
    EXPECT_EQ(QL_Spare_GetCurrentInfo(0, small), 4);
    EXPECT_EQ(u16le(small, 4), 1);

    // An adapter that is not there has no page size.
    for (const uint8_t absent : {uint8_t(1), uint8_t(7), uint8_t(255)})
        EXPECT_EQ(QL_Spare_GetCurrentInfo(absent, summary), 19) << int(absent);
}

TEST_F(DiskFunctions, SpareSummaryCountsASpareWhoseReadAnswersNoRecord)
{
    shelf.disks = {{1, 1, 0, 0, 4ull << 30, 512}, {2, 1, 0, 0, 8ull << 30, 512}};
    shelf.disks[0].raidStatus = rs::kGlobalSpare;
    shelf.disks[1].raidStatus = rs::kGlobalSpare | rs::kAssigned;
    start();
    // Disk 2 is gone by the summary's own read of it: the read succeeds without a record.
    auto disks = controller->responder;
    int disk2Reads = 0;
    controller->responder = [disks, &disk2Reads](const uint8_t* block, uint8_t* buffer, uint32_t length,
                                                 uint8_t direction) {
        // The counter stands last in the condition, so it advances only for single-disk reads of
        // disk 2. The first of them is answered normally, which lets the disk pass as a spare; the
        // second is the one that comes back empty.
        if (block[0] == 0xF3 && block[1] == 0x09 && direction == 2 && lh::type(buffer) == 2 && lh::start(buffer) == 2 &&
            ++disk2Reads == 2) {
            lh::setReturned(buffer, 0);
            lh::setNextStart(buffer, lh::kEndOfList);
            return uint8_t(0);
        }
        return disks(block, buffer, length, direction);
    };
    uint8_t summary[64] = {};
    setU32le(summary, 0, sizeof(summary));
    EXPECT_EQ(QL_Spare_GetCurrentInfo(0, summary), kSuccess);
    ASSERT_EQ(u16le(summary, 4), 2);
    EXPECT_EQ(u16le(summary, 32), 2);
    EXPECT_EQ(u64le(summary, 40), 0u); // its zeroed record: no size
    EXPECT_EQ(u64le(summary, 8), 0u);
}

// The summary walks the RAID states page by page, following the next id of each answer. With an id
// that stays where it was, the walk would ask for the same page for ever, so it has to end after
// the first.
TEST_F(DiskFunctions, SpareSummaryStopsOnANextIdThatDoesNotAdvance)
{
    shelf.disks = {{1}, {2}, {3}};
    shelf.pageNextDoesNotAdvance = true;
    start(0, 1);  // 1 KiB pages: 126 records, so one page holds all; next id stays at 0
    uint8_t summary[64] = {};
    setU32le(summary, 0, sizeof(summary));
    EXPECT_EQ(QL_Spare_GetCurrentInfo(0, summary), kSuccess);
    size_t raidReads = 0;
    for (const auto& e : controller->requests())
        raidReads += e.block[1] == 0x0E;
    EXPECT_EQ(raidReads, 1u);
}

// The summary cannot do without pages, unlike the write of a disk's settings, which falls back to
// a plain request on such a controller.
TEST_F(DiskFunctions, SpareSummaryNeedsPaging)
{
    start(0, 0);
    uint8_t summary[64] = {};
    EXPECT_EQ(QL_Spare_GetCurrentInfo(0, summary), kNotSupported);
}

TEST_F(DiskFunctions, BootRecordSummaryClampsItsCounts)
{
    start();
    controller->responder = [](const uint8_t*, uint8_t* buffer, uint32_t, uint8_t direction) {
        if (direction == 2)
            buffer[ql::mbr::kCount] = 2;
        return uint8_t(0);
    };
    uint8_t mbr[ql::mbr::kSize];
    // The filler differs from both 0 and 0xFF, so bytes the library leaves alone can be told from
    // those it clears or marks as unused.
    std::memset(mbr, 0x11, sizeof(mbr));
    mbr[0] = 255;  // asks to clear more values than exist
    EXPECT_EQ(QL_PD_GetMBRInfo(0, mbr), kSuccess);
    // The answer counts two disks. Ids 0 and 1 keep what the buffer held, and from id 2 on the
    // entries read 0xFFFF. Ids are two bytes wide, so offset 4 is the third entry.
    EXPECT_EQ(u16le(mbr, ql::mbr::kDiskIDs + 2), 0x1111);
    EXPECT_EQ(u16le(mbr, ql::mbr::kDiskIDs + 4), 0xFFFF);
    EXPECT_EQ(mbr[ql::mbr::kValues + 1], 0);
    EXPECT_EQ(mbr[ql::mbr::kValues + 127], 0xFF);
}

}  // namespace
