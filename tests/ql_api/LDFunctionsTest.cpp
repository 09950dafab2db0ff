// Virtual-disk functions over a scripted controller: list mapping and compaction, size
// conversions, background-activity refusals that send nothing, direct creation and migration.

#include "ArrayShelf.h"
#include "ListHeader.h"
#include "platform/Bytes.h"
#include "platform/Clock.h"
#include "ql_api/QlApi.h"
#include "ql_api/QlArrayApi.h"

#include <gtest/gtest.h>

using namespace platform::bytes;
namespace lh = ql::list_header;
namespace ai = ql::adapter_info;
namespace li = ql::ld_info;
namespace ls = ql::ld_status;
namespace lc = ql::ld_create;
namespace cf = ql::ld_config;

namespace {

// Fixture for the virtual-disk calls: the shelf plays the controller's disks and virtual disks,
// and the scripted controller logs what the library sends. A test fills the shelf and the adapter
// record first, then calls start(); most checks compare the logged requests with the caller's
// buffers. Entries put in shelf.failures after start() still take effect.
class VirtualDisks : public ::testing::Test {
protected:
    std::shared_ptr<ScriptedController> controller = std::make_shared<ScriptedController>();
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    ArrayShelf shelf;

    // The clock that was in place before the test, held here so TearDown can put it back for the
    // tests that follow.
    std::shared_ptr<platform::Clock> previousClock;

    void SetUp() override
    {
        // With a manual clock the library's pauses are recorded, so a test can count and measure
        // them without waiting.
        previousClock = platform::Clock::install(clock);
        // Eight disks, ids 1 to 8, with 4096-byte blocks. The block size decides every conversion
        // below: a 64 KiB stripe becomes 16 blocks and 1000 MiB becomes 256000 blocks.
        for (uint16_t id = 1; id <= 8; ++id)
            shelf.shelf.disks.push_back({id, 1, 0, 0, 4000000, 4096});
        // Direct creation depends on this mask: with 0 in its place QL_LD_Create answers 160, as a
        // later test checks.
        controller->setSupportRAIDMode(0x17F);
        controller->record[ai::kMaxParityDisks] = 3;
        setU16le(controller->record, ai::kMaxPD, 16);
    }
    void TearDown() override
    {
        // The library is stopped before the clock is swapped back, so it does not run across the
        // change. This also runs after tests that never called start().
        QL_API_Finalize();
        platform::Clock::install(previousClock);
    }
    void start()
    {
        QL_API_Finalize(); // a start while the library runs would keep earlier controllers
        shelf.attach(*controller);
        installScriptedControllers({controller});
        QL_API_Initialize();
        // Requests and sleeps made while the library starts are dropped, so the counts in a test
        // cover its own calls alone.
        controller->log.clear();
        clock->clearSleeps();
    }
    // Picks the logged requests with command byte 0xF1 and the given function byte, in log order.
    // The exchanges are copied, so the result outlives a later log.clear().
    std::vector<Exchange> sent(uint8_t function) const
    {
        std::vector<Exchange> result;
        for (const Exchange& e : controller->requests())
            if (e.block[0] == 0xF1 && e.block[1] == function)
                result.push_back(e);
        return result;
    }
    // The controller answers this request's record with `answer` written into it.
    void answerSize(uint8_t function, uint64_t blocks)
    {
        // The responder in place is copied and still answers all other requests, so this is called
        // after start() has attached the shelf. The lambda captures by value because it runs long
        // after this function has returned.
        auto previous = controller->responder;
        controller->responder = [=](const uint8_t* block, uint8_t* buffer, uint32_t length, uint8_t direction) {
            // Direction 0 carries a record to the controller, so there is no answer to write in
            // that case and the request goes on to the earlier responder.
            if (block[0] == 0xF1 && block[1] == function && direction != 0) {
                setU64le(buffer, lc::kSizeField, blocks);
                return uint8_t(0);
            }
            return previous(block, buffer, length, direction);
        };
    }
    // Builds a creation request in the caller's units: a stripe of 64 KiB and a size of 1000 MiB,
    // which the library turns into blocks before sending. Fields not set here stay 0.
    static _LD_Create_Param create(uint8_t level, std::vector<uint16_t> disks, uint8_t parity = 0)
    {
        _LD_Create_Param r{};
        r.raw[lc::kRAIDMode] = level;
        r.raw[lc::kPDCount] = static_cast<uint8_t>(disks.size());
        r.raw[lc::kParityCount] = parity;
        setU16le(r.raw, lc::kStripeSize, 64);
        setU64le(r.raw, lc::kSizeField, 1000);
        // All 16 bytes are used with no closing zero, which lets the tests see that the library
        // clears the last byte in what it sends.
        std::memcpy(r.raw + lc::kName, "0123456789ABCDEF", 16);
        // Written after the name, two bytes per id, so a list of more than 128 ids replaces the
        // start of the name. There is no bounds check: the list must fit the record.
        for (size_t i = 0; i < disks.size(); ++i)
            setU16le(r.raw, lc::kPDIDs + 2 * i, disks[i]);
        return r;
    }
};

// Points at record i behind the list header. The index is not checked, so it must lie below the
// number of records the buffer was made for, and the pointer lasts as long as the list.
const uint8_t* record(const std::vector<uint8_t>& list, uint16_t i, uint16_t size)
{
    return list.data() + lh::kSize + static_cast<size_t>(i) * size;
}

TEST_F(VirtualDisks, ListIsMappedAndStopsAtTheFirstUnfilledPlace)
{
    ShelfVD ninety{0, 15, 0x31, 0, 0, 128, 5, 3, 184320}; // 90 MiB in 512-byte blocks
    ninety.name = "0123456789ABCDEF";
    ShelfVD eighty{1, 3, 2, 0, 0, 128, 1, 2, 163840}; // 80 MiB exactly; the controller's offline
    ShelfVD offline{2, 4, 1, 0, 0, 16, 0, 2, 100};
    offline.blockSize = 4096;
    shelf.vds = {ninety, eighty, offline};
    shelf.claimExtra = 1; // the controller claims four but fills three
    start();
    // Room for four records: the unfilled fourth place lowers the returned count to 3, while the
    // requested count stays at 4.
    auto list = listBuffer(1, 0, 4, li::kSize);
    ASSERT_EQ(QL_LD_GetInfo(0, list.data()), 0);
    ASSERT_EQ(lh::returned(list.data()), 3);
    EXPECT_EQ(lh::requested(list.data()), 4);

    const uint8_t* a = record(list, 0, li::kSize);
    // 184320 blocks of 512 bytes are 92160 KiB, which lies between 81920 and 102400 and is
    // therefore reported as 102400.
    EXPECT_EQ(u64le(a, li::kSizeField), 102400u); // between 80 and 100 MiB reads as 100 MiB
    // 128 blocks of 512 bytes make 64 KiB. The third disk reaches the same value from 16 blocks of
    // 4096 bytes.
    EXPECT_EQ(u16le(a, li::kStripeSize), 64);
    EXPECT_EQ(a[li::kBGAState], 1); // high bits cleared
    EXPECT_EQ(a[li::kMapped], 1);
    EXPECT_EQ(a[li::kAdapterID], 0);
    EXPECT_EQ(a[li::kName + 15], 0);
    // This disk has three members, so entries 0 to 2 are kept and the entries after them are
    // marked unused, up to the last one, 127.
    EXPECT_EQ(u16le(a, li::kBlockIDs + 2 * 2), 2); // the members stay
    EXPECT_EQ(u16le(a, li::kBlockIDs + 2 * 3), li::kUnusedBlock);
    EXPECT_EQ(u16le(a, li::kBlockIDs + 2 * 127), li::kUnusedBlock);

    const uint8_t* b = record(list, 1, li::kSize);
    // 163840 blocks of 512 bytes are exactly 81920 KiB. The lower end of the rounded range is not
    // part of it, so the size stays as it is.
    EXPECT_EQ(u64le(b, li::kSizeField), 81920u);
    EXPECT_EQ(b[li::kStatus], li::kOffline); // 3 is reported as 4 and keeps its activity state
    EXPECT_EQ(b[li::kBGAState], 2);

    const uint8_t* c = record(list, 2, li::kSize);
    EXPECT_EQ(c[li::kBGAState], 0); // reported offline: no activity
    // 100 blocks of 4096 bytes are 400 KiB: the disk's own block size is used, not a fixed 512.
    EXPECT_EQ(u64le(c, li::kSizeField), 400u);
    EXPECT_EQ(u16le(c, li::kStripeSize), 64);

    // The place after the last returned record is still in the caller's buffer and carries the
    // marks that tell it apart from a filled one.
    const uint8_t* unfilled = record(list, 3, li::kSize);
    EXPECT_EQ(unfilled[li::kStatus], li::kNotFilled);
    EXPECT_EQ(u16le(unfilled, li::kBlockIDs), li::kUnusedBlock);
    EXPECT_EQ(u16le(unfilled, li::kBlockIDs + 2 * 31), li::kUnusedBlock);
}

// Without paging the controller takes no list header and the returned count is the count asked
// for: the places it did not fill are found by their marks.
TEST_F(VirtualDisks, ListsOnAControllerWithoutPaging)
{
    controller->setMaxTransferKB(0);
    shelf.vds = {{0, 15, 1, 4, 30}, {1, 4}};
    start();
    auto info = listBuffer(1, 0, 4, li::kSize);
    ASSERT_EQ(QL_LD_GetInfo(0, info.data()), 0);
    EXPECT_EQ(lh::returned(info.data()), 2);
    EXPECT_EQ(lh::nextStart(info.data()), lh::kEndOfList);
    auto status = listBuffer(1, 0, 4, ls::kSize);
    ASSERT_EQ(QL_LD_GetStatus(0, status.data()), 0);
    ASSERT_EQ(lh::returned(status.data()), 2);
    EXPECT_EQ(record(status, 0, ls::kSize)[ls::kBGAState], 1);
    auto config = listBuffer(1, 0, 4, cf::kSize);
    ASSERT_EQ(QL_LD_GetConfig(0, config.data()), 0);
    EXPECT_EQ(lh::returned(config.data()), 2);
    EXPECT_EQ(QL_LD_StartINIT(0, 1, 0), 153); // read by id: offline
    EXPECT_TRUE(sent(0x0A).empty());
    auto later = listBuffer(1, 2, 4, li::kSize);
    EXPECT_EQ(QL_LD_GetInfo(0, later.data()), 6); // only from the start
    // The settings list is not held back by the size check: the controller lists from the start.
    auto laterConfig = listBuffer(1, 2, 4, cf::kSize);
    // Start 2 gave status 6 for the information list, but here the request goes out and both disks
    // come back, counted from the first.
    EXPECT_EQ(QL_LD_GetConfig(0, laterConfig.data()), 0);
    EXPECT_EQ(lh::returned(laterConfig.data()), 2);
}

TEST_F(VirtualDisks, ListBeforeStartAnswers13)
{
    // SetUp has run but start() has not, so the library is not initialised when the list is asked
    // for.
    auto list = listBuffer(1, 0, 4, li::kSize);
    EXPECT_EQ(QL_LD_GetInfo(0, list.data()), 13);
}

TEST_F(VirtualDisks, StatusListIsCompactedAroundSkippedRecords)
{
    ShelfVD running{0, 15, 1, 4, 50};
    ShelfVD foreign{20, 15, 0, 2, 10}; // an id beyond the adapter's virtual disks
    ShelfVD offline{2, 3, 1, 16, 70};
    ShelfVD paused{3, 15, 3, 8, 20};
    shelf.vds = {running, foreign, offline, paused};
    shelf.claimExtra = 1;
    start();
    auto list = listBuffer(1, 0, 8, ls::kSize);
    ASSERT_EQ(QL_LD_GetStatus(0, list.data()), 0);
    // The controller claims five records: one place is unfilled and id 20 is skipped, which leaves
    // three. Ids 0, 2 and 3 then lie in places 0, 1 and 2 without a gap.
    ASSERT_EQ(lh::returned(list.data()), 3);
    EXPECT_EQ(lh::requested(list.data()), 8);
    const uint8_t* first = record(list, 0, ls::kSize);
    EXPECT_EQ(u16le(first, ls::kVDID), 0);
    EXPECT_EQ(first[ls::kBGAState], 1); // copied from the virtual disk
    EXPECT_EQ(u16le(first, ls::kBGAPercentage), 50);
    const uint8_t* second = record(list, 1, ls::kSize);
    EXPECT_EQ(u16le(second, ls::kVDID), 2); // moved up over the skipped record
    EXPECT_EQ(second[ls::kStatus], li::kOffline);
    // The shelf gave state 1 and 70 percent for this disk, with status 3. Unlike the information
    // list, which keeps the activity of a disk in status 3, the status list clears both state and
    // percentage.
    EXPECT_EQ(second[ls::kBGAState], 0);
    EXPECT_EQ(u16le(second, ls::kBGAPercentage), 0);
    const uint8_t* third = record(list, 2, ls::kSize);
    EXPECT_EQ(u16le(third, ls::kVDID), 3);
    EXPECT_EQ(third[ls::kBGAState], 3);

    // A failed read of a virtual disk ends the list with its status.
    shelf.failures[0xF102] = 0x22;
    // The key 0xF102 stands for command 0xF1, function 2, the read the status list makes for its
    // virtual disks. It fails at the first one, so no record is counted, and the requested count
    // is kept.
    auto again = listBuffer(1, 0, 8, ls::kSize);
    EXPECT_EQ(QL_LD_GetStatus(0, again.data()), 0x22);
    EXPECT_EQ(lh::returned(again.data()), 0);
    EXPECT_EQ(lh::requested(again.data()), 8);
}

TEST_F(VirtualDisks, ConfigListIsMappedAndGoesOutWhateverTheSizeCheckSays)
{
    ShelfVD a{0};
    a.configState = 3;
    ShelfVD b{1};
    shelf.vds = {a, b};
    shelf.claimExtra = 2;
    start();
    auto list = listBuffer(1, 0, 4, cf::kSize);
    ASSERT_EQ(QL_LD_GetConfig(0, list.data()), 0);
    ASSERT_EQ(lh::returned(list.data()), 2);
    // The controller's state 3 is reported as offline here too, while the default 15 of the second
    // disk passes unchanged.
    EXPECT_EQ(record(list, 0, cf::kSize)[cf::kConfigState], li::kOffline);
    EXPECT_EQ(record(list, 1, cf::kSize)[cf::kConfigState], 15);

    // Requests the size check refuses still go out; the status is the transfer's.
    controller->log.clear();
    auto none = listBuffer(1, 0, 0, cf::kSize);
    EXPECT_EQ(QL_LD_GetConfig(0, none.data()), 0);
    EXPECT_EQ(lh::returned(none.data()), 0);
    // Two records asked for by id: the request is sent and one record, the disk with that id,
    // comes back.
    auto twoById = listBuffer(2, 1, 2, cf::kSize);
    EXPECT_EQ(QL_LD_GetConfig(0, twoById.data()), 0);
    EXPECT_EQ(lh::returned(twoById.data()), 1);
    EXPECT_EQ(sent(0x06).size(), 2u);
}

TEST_F(VirtualDisks, InitialisationRequests)
{
    ShelfVD online{1};
    ShelfVD offline{2, 4};
    ShelfVD controllerOffline{3, 3};
    shelf.vds = {online, offline, controllerOffline};
    start();
    struct Case {
        uint8_t type, status, byte4, byte5;
    };
    // Types 0 to 2 travel in byte 4 of the command, while type 15 travels in byte 5 and leaves
    // byte 4 at 0. Types 3 and 14, the two ends of the gap between them, are refused with 153 and
    // no initialisation is sent.
    const Case cases[] = {{0, 0, 0, 0}, {1, 0, 1, 0}, {2, 0, 2, 0}, {15, 0, 0, 15}, {3, 153, 0, 0}, {14, 153, 0, 0}};
    for (const Case& c : cases) {
        controller->log.clear();
        EXPECT_EQ(QL_LD_StartINIT(0, 1, c.type), c.status) << "type " << int(c.type);
        const auto init = sent(0x0A);
        ASSERT_EQ(init.size(), c.status == 0 ? 1u : 0u) << "type " << int(c.type);
        if (c.status == 0) {
            EXPECT_EQ(u16le(init[0].block, 2), 1);
            EXPECT_EQ(init[0].block[4], c.byte4);
            EXPECT_EQ(init[0].block[5], c.byte5);
        }
    }
    // Disk 2 has status 4 and disk 3 the controller's 3: both count as offline and are refused.
    for (uint16_t id : {2, 3}) {
        controller->log.clear();
        EXPECT_EQ(QL_LD_StartINIT(0, id, 0), 153) << "offline " << id;
        EXPECT_TRUE(sent(0x0A).empty());
    }
    EXPECT_EQ(QL_LD_StartINIT(0, 255, 0), 8);
    // A virtual disk that cannot be read is initialised anyway.
    shelf.failures[0xF102] = 0x22;
    controller->log.clear();
    // Only a disk that was read and found offline is refused; a failed read does not stop the
    // request.
    EXPECT_EQ(QL_LD_StartINIT(0, 1, 0), 0);
    EXPECT_EQ(sent(0x0A).size(), 1u);
}

TEST_F(VirtualDisks, ConsistencyCheckRequests)
{
    shelf.vds = {{1}, {2, 4}};
    start();
    for (uint8_t fix : {0, 1}) {
        controller->log.clear();
        ASSERT_EQ(QL_LD_StartConsistencyCheck(0, 1, fix), 0);
        const auto check = sent(0x09);
        ASSERT_EQ(check.size(), 1u);
        EXPECT_EQ(check[0].block[2], 1);
        EXPECT_EQ(check[0].block[4], fix);
    }
    controller->log.clear();
    // A fix value above 1 is refused before anything is sent, so the whole log is empty. For the
    // offline disk below only the check request must be missing, since its state may have been
    // read.
    EXPECT_EQ(QL_LD_StartConsistencyCheck(0, 1, 2), 153);
    EXPECT_TRUE(controller->requests().empty());
    EXPECT_EQ(QL_LD_StartConsistencyCheck(0, 2, 0), 153); // offline
    EXPECT_TRUE(sent(0x09).empty());
    EXPECT_EQ(QL_LD_StartConsistencyCheck(0, 255, 0), 8);
}

TEST_F(VirtualDisks, DeleteClearsTheBootRecordFirst)
{
    shelf.vds = {{4}};
    start();
    ASSERT_EQ(QL_LD_Delete(0, 4, 1), 0);
    // Counted from the end, because other requests may come first. The initialisation of type 15
    // has to precede the delete, as it addresses a virtual disk that must still exist.
    const auto requests = controller->requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[requests.size() - 2].block[1], 0x0A);
    EXPECT_EQ(requests[requests.size() - 2].block[5], 15);
    EXPECT_EQ(requests.back().block[1], 0x04);
    EXPECT_EQ(requests.back().block[2], 4);
    EXPECT_EQ(requests.back().block[4], 1);

    controller->log.clear();
    EXPECT_EQ(QL_LD_Delete(0, 255, 1), 8);
    EXPECT_TRUE(controller->requests().empty());
}

TEST_F(VirtualDisks, DirectCreateSendsBlocksAndPauses)
{
    start();
    // Level 16 on four disks goes out as RAID mode 1. The stripe of 64 KiB becomes 16 blocks and
    // the size of 1000 MiB becomes 256000 blocks of 4096 bytes.
    auto r = create(16, {1, 2, 3, 4});
    r.raw[lc::kInitType] = 2;
    ASSERT_EQ(QL_LD_Create(0, &r), 0);
    const auto created = sent(0x00);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].direction, 0);
    EXPECT_EQ(created[0].length, lc::kSize);
    const uint8_t* out = created[0].data.data();
    EXPECT_EQ(out[lc::kRAIDMode], 1);
    EXPECT_EQ(u16le(out, lc::kStripeSize), 16);
    EXPECT_EQ(u64le(out, lc::kSizeField), 256000u);
    EXPECT_EQ(out[lc::kByte9], 1);
    EXPECT_EQ(out[lc::kName + 15], 0);
    EXPECT_EQ(out[lc::kInitType], 2); // only RAID 0 gives up background initialisation
    ASSERT_EQ(clock->sleeps().size(), 1u);
    EXPECT_EQ(clock->sleeps()[0], std::chrono::microseconds(1000));

    // A record check fails after the pause too; a rule broken earlier does not pause.
    clock->clearSleeps();
    controller->log.clear();
    auto small = create(5, {1, 2, 3});
    setU64le(small.raw, lc::kSizeField, 50);
    EXPECT_EQ(QL_LD_Create(0, &small), 7);
    EXPECT_EQ(clock->sleeps().size(), 1u);
    // RAID 1 with three disks breaks a member rule, which is checked before the pause: the number
    // of sleeps stays at the one left by the size refusal.
    auto raid1 = create(1, {1, 2, 3});
    EXPECT_EQ(QL_LD_Create(0, &raid1), 57);
    EXPECT_EQ(clock->sleeps().size(), 1u);
    EXPECT_TRUE(sent(0x00).empty());

    auto raid0 = create(0, {1, 2});
    raid0.raw[lc::kInitType] = 2;
    ASSERT_EQ(QL_LD_Create(0, &raid0), 0);
    EXPECT_EQ(sent(0x00).back().data[lc::kInitType], 0);
}

TEST_F(VirtualDisks, DirectCreateRecordChecks)
{
    start();
    struct Case {
        uint8_t level;
        uint64_t size;
        uint8_t rounding, flags, expected;
    };
    // Without rounding 100 is the smallest size accepted and 99 is refused. With rounding 1 a size
    // of 500 is still too small, and with rounding 2 so is 9000, but size 0 passes. Flags 2 and 4
    // are accepted for level 5 and flags 3 is not; levels 10 and 11 are refused with flags 0,
    // while level 12 is accepted.
    const Case cases[] = {
        {5, 99, 0, 0, 7}, {5, 100, 0, 0, 0}, {5, 500, 1, 0, 7}, {5, 9000, 2, 0, 7}, {5, 0, 2, 0, 0},  {5, 0, 0, 2, 0},
        {5, 0, 0, 3, 7},  {5, 0, 0, 4, 0},   {10, 0, 0, 0, 7},  {10, 0, 0, 1, 0},   {11, 0, 0, 0, 7}, {12, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto r = create(c.level, {1, 2, 3});
        setU64le(r.raw, lc::kSizeField, c.size);
        r.raw[lc::kRoundingScheme] = c.rounding;
        r.raw[lc::kCreateFlags] = c.flags;
        EXPECT_EQ(QL_LD_Create(0, &r), c.expected) << "level " << int(c.level) << " size " << c.size << " rounding "
                                                   << int(c.rounding) << " flags " << int(c.flags);
        // These checks look at the caller's own record, not at the data sent: for levels 10 to 12
        // the stripe is converted in place, from 64 to 16.
        if (c.level >= 10 && c.level <= 12 && c.expected == 0) {
            EXPECT_EQ(r.raw[lc::kRoundingScheme], 0);
            EXPECT_EQ(u16le(r.raw, lc::kStripeSize), 16); // 64 KiB in 4 KiB blocks
        }
    }
}

TEST_F(VirtualDisks, MemberCountIsBoundByTheRoomOfTheRecord)
{
    // Both adapter limits are raised to 255 so that they do not refuse the request first and the
    // room of the record is what decides.
    setU16le(controller->record, ai::kMaxPD, 255);
    controller->record[ai::kMaxPDPerVD] = 255;
    start();
    // Ids past the 128th lie over the name: within the record the controller is asked.
    auto wide = create(0, std::vector<uint16_t>(130, 1));
    EXPECT_EQ(QL_LD_Create(0, &wide), 0);
    ASSERT_EQ(sent(0x00).size(), 1u);
    EXPECT_EQ(sent(0x00)[0].data[lc::kPDCount], 130);
    // A count whose ids would be read past the record is refused, the request not sent.
    controller->log.clear();
    auto beyond = create(0, std::vector<uint16_t>(130, 1));
    // The count is changed after the record is built, because create() itself would write 141 ids
    // past the end. The refusal therefore rests on the count byte alone.
    beyond.raw[lc::kPDCount] = 141;
    EXPECT_EQ(QL_LD_Create(0, &beyond), 57);
    EXPECT_EQ(QL_LD_GetMaxSize(0, &beyond), 57);
    EXPECT_TRUE(sent(0x00).empty());
    EXPECT_TRUE(sent(0x01).empty());
}

TEST_F(VirtualDisks, NewerControllersChooseTheSizeThemselves)
{
    setU16le(controller->record, ai::kDevice, 0x6400);
    start();
    // For this device the size of 1000 is sent as 0, unless kKeepSize is set; then it is converted
    // to 256000 blocks as on other controllers.
    auto r = create(5, {1, 2, 3});
    ASSERT_EQ(QL_LD_Create(0, &r), 0);
    EXPECT_EQ(u64le(sent(0x00).back().data.data(), lc::kSizeField), 0u);
    auto kept = create(5, {1, 2, 3});
    kept.raw[lc::kKeepSize] = 1;
    ASSERT_EQ(QL_LD_Create(0, &kept), 0);
    EXPECT_EQ(u64le(sent(0x00).back().data.data(), lc::kSizeField), 256000u);

    // The library is stopped and started again so that it meets the changed mask at its start.
    QL_API_Finalize();
    controller->setSupportRAIDMode(0);
    installScriptedControllers({controller});
    QL_API_Initialize();
    auto refused = create(5, {1, 2, 3});
    EXPECT_EQ(QL_LD_Create(0, &refused), 160);
}

TEST_F(VirtualDisks, MaxSizeIsWholeMultiplesOf1024Blocks)
{
    shelf.shelf.disks = {{1}, {2}, {3}}; // 512-byte blocks
    start();
    // 2099 blocks hold two whole groups of 1024, so 2048 blocks count. At 512 bytes each that is
    // 1024 KiB, the value the caller reads.
    answerSize(0x01, 2099);
    auto r = create(5, {1, 2, 3});
    ASSERT_EQ(QL_LD_GetMaxSize(0, &r), 0);
    EXPECT_EQ(u64le(r.raw, lc::kSizeField), 1024u);
    const auto asked = sent(0x01);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].data[lc::kByte9], 1);

    auto raid1e = create(17, {1, 2, 3});
    ASSERT_EQ(QL_LD_GetMaxSize(0, &raid1e), 0);
    // Level 17 is sent with a stripe of 32 blocks of 512 bytes, although the request asked for 64
    // KiB.
    EXPECT_EQ(u16le(sent(0x01).back().data.data(), lc::kStripeSize), 32); // 16 KiB
    auto broken = create(17, {1, 2});
    EXPECT_EQ(QL_LD_GetMaxSize(0, &broken), 57);
}

TEST_F(VirtualDisks, MigrationIsRefusedWhileAnotherRuns)
{
    ShelfVD source{1, 15, 0, 0};
    // Disk 2 has an activity under way. The request names the idle disk 1 and is refused all the
    // same, with 161 and without a migration request.
    ShelfVD migrating{2, 15, 1, 32};
    shelf.vds = {source, migrating};
    start();
    auto r = create(5, {1, 2, 3, 4});
    setU16le(r.raw, lc::kVDID, 1);
    EXPECT_EQ(QL_LD_StartMigration(0, &r), 161);
    EXPECT_TRUE(sent(0x0B).empty());
}

TEST_F(VirtualDisks, MigrationSendsTheRecord)
{
    shelf.vds = {{1}, {2}};
    shelf.stuckPaging = true; // the status list's next start never moves on
    // Index 5 is the disk with id 6. Its device type makes the request that names it fail with 65
    // further down.
    shelf.shelf.disks[5].deviceType = 5;
    start();
    auto r = create(5, {1, 2, 3, 4});
    setU16le(r.raw, lc::kVDID, 1);
    ASSERT_EQ(QL_LD_StartMigration(0, &r), 0);
    // One status request shows that the search for a running migration ends even though the list's
    // next start stays where it was.
    EXPECT_EQ(sent(0x05).size(), 1u);
    const auto migrate = sent(0x0B);
    ASSERT_EQ(migrate.size(), 1u);
    EXPECT_EQ(u16le(migrate[0].block, 2), 1);
    EXPECT_EQ(migrate[0].direction, 0);
    EXPECT_EQ(migrate[0].data[lc::kByte9], 1); // taken from the listed virtual disk
    // The caller's record left the parity count at 0, so the library has filled it in for RAID 5.
    EXPECT_EQ(migrate[0].data[lc::kParityCount], 1);
    EXPECT_EQ(migrate[0].data[lc::kName + 15], 0);

    auto atapi = create(5, {1, 2, 6});
    setU16le(atapi.raw, lc::kVDID, 1);
    EXPECT_EQ(QL_LD_StartMigration(0, &atapi), 65);
    auto odd = create(16, {1, 2, 3});
    EXPECT_EQ(QL_LD_StartMigration(0, &odd), 57);
    EXPECT_EQ(QL_LD_StartMigration(0, nullptr), 7);
    // Still the one request from the accepted migration: the three refusals sent none.
    EXPECT_EQ(sent(0x0B).size(), 1u);
}

TEST_F(VirtualDisks, MigratedSize)
{
    shelf.shelf.disks = {{1}, {2}, {3}, {4}};
    start();
    answerSize(0x16, 2048);
    auto r = create(5, {1, 2, 3, 4});
    setU16le(r.raw, lc::kVDID, 3);
    ASSERT_EQ(QL_LD_GetMigratedLdSize(0, &r), 0);
    // The answer of 2048 blocks of 512 bytes is already a whole multiple of 1024 and reads as 1024
    // KiB.
    EXPECT_EQ(u64le(r.raw, lc::kSizeField), 1024u);
    EXPECT_EQ(sent(0x16).back().block[2], 3);
    setU16le(r.raw, lc::kVDID, 255);
    EXPECT_EQ(QL_LD_GetMigratedLdSize(0, &r), 8);
}

TEST_F(VirtualDisks, CrossInformationNeedsAnIdBelowTheLimit)
{
    start();
    // The first byte is the id asked for. With a limit of 0 no id lies below it, so even id 1 is
    // refused and nothing is sent.
    uint8_t block[24] = {1};
    EXPECT_EQ(QL_LD_GetCrossInfo(0, block), 19); // a limit of 0
    EXPECT_TRUE(controller->requests().empty());
    QL_API_Finalize();

    // With a limit of 2 the id 1 is let through and the id 2, equal to the limit, is refused. The
    // library is started again to take in the new limit.
    controller->record[ai::kCrossInfoLimit] = 2;
    installScriptedControllers({controller});
    QL_API_Initialize();
    controller->log.clear();
    EXPECT_EQ(QL_LD_GetCrossInfo(0, block), 0);
    ASSERT_EQ(controller->requests().size(), 1u);
    EXPECT_EQ(controller->requests()[0].block[1], 0x30);
    EXPECT_EQ(controller->requests()[0].length, 24u);
    block[0] = 2;
    EXPECT_EQ(QL_LD_GetCrossInfo(0, block), 19);
    EXPECT_EQ(QL_LD_GetCrossInfo(5, block), 19); // no index check: the null adapter's limit is 0
}

TEST_F(VirtualDisks, TargetSettingsAndSmallRequests)
{
    ShelfVD target{6, 3, 0x12, 32, 0, 128, 6, 4, 409600};
    shelf.vds = {target};
    start();
    _LD_Info info{};
    ASSERT_EQ(QL_LD_GetTargetLDInfo(0, 6, &info), 0);
    EXPECT_EQ(controller->requests().back().direction, 1);
    EXPECT_EQ(controller->requests().back().block[1], 0x03);
    EXPECT_EQ(info.raw[li::kStatus], li::kOffline);
    // 409600 blocks of 512 bytes are 204800 KiB. The single-disk read converts size and status in
    // the same way as the list.
    EXPECT_EQ(u64le(info.raw, li::kSizeField), 204800u);
    EXPECT_EQ(QL_LD_GetTargetLDInfo(0, 255, &info), 8);

    controller->log.clear();
    _LD_Config config{};
    std::memcpy(config.raw + cf::kName, "0123456789ABCDEF", 16);
    ASSERT_EQ(QL_LD_SetConfig(0, 6, &config), 0);
    // The two bytes differ so that the check of command bytes 4 and 5 also proves their order, low
    // byte first.
    ASSERT_EQ(QL_LD_StartRebuild(0, 6, 0x0102), 0);
    ASSERT_EQ(QL_LD_PauseAll(0), 0);
    ASSERT_EQ(QL_LD_Import(0, 6), 0);
    ASSERT_EQ(QL_LD_Report(0, 0x0304), 0);
    const auto requests = controller->requests();
    // Five calls make exactly five requests, so none of them reads the virtual disk beforehand.
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0].block[1], 0x07);
    EXPECT_EQ(requests[0].length, cf::kSize);
    EXPECT_EQ(requests[0].data[cf::kName + 15], 0);
    EXPECT_EQ(config.raw[cf::kName + 15], 'F'); // the caller's record is left alone
    EXPECT_EQ(requests[1].block[1], 0x08);
    EXPECT_EQ(u16le(requests[1].block, 4), 0x0102);
    EXPECT_EQ(requests[2].block[1], 0x13);
    EXPECT_EQ(requests[3].block[1], 0x2D);
    EXPECT_EQ(requests[3].block[2], 6);
    EXPECT_EQ(requests[4].block[1], 0x2F);
    EXPECT_EQ(u16le(requests[4].block, 2), 0x0304);

    controller->log.clear();
    // Id 255 is refused with 8 before anything is sent, as in the other calls that take a
    // virtual-disk id above.
    EXPECT_EQ(QL_LD_SetConfig(0, 255, &config), 8);
    EXPECT_EQ(QL_LD_StartRebuild(0, 255, 1), 8);
    EXPECT_TRUE(controller->requests().empty());
}

} // namespace
