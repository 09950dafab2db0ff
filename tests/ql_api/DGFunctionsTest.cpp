// Disk-group functions over a scripted controller: what each request sends, the unit
// conversions both ways, list mapping, and the refusals that send nothing.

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
namespace dp = ql::dg_param;
namespace vp = ql::vd_param;
namespace di = ql::dg_info;
namespace pp = ql::package_param;

namespace {

// Fixture for the group and virtual-disk tests. SetUp only prepares the controller record and the
// shelf; a test then adjusts them and calls start(), which connects the two and starts the
// library. Afterwards sent() picks requests out of the controller's log, and shelf.failures can
// still be changed between calls to make one kind of request fail.
class DiskGroups : public ::testing::Test {
protected:
    std::shared_ptr<ScriptedController> controller = std::make_shared<ScriptedController>();
    ArrayShelf shelf;

    void SetUp() override
    {
        // Disk ids run from 1 to 8 while the vector counts from 0, so a test that changes disk 3
        // writes disks[2]. All start with 4096-byte blocks, which is why most expected sizes are
        // counted in 4 KiB units.
        for (uint16_t id = 1; id <= 8; ++id)
            shelf.shelf.disks.push_back({id, 1, 0, 0, 4000000, 4096});
        controller->setSupportRAIDMode(0x17F);
        controller->record[ai::kMaxParityDisks] = 3;
        // Sixteen is more than the eight disks here, so the member limit stays out of the way
        // unless a test writes another value before start().
        setU16le(controller->record, ai::kMaxPD, 16);
    }
    void TearDown() override { QL_API_Finalize(); }
    void start()
    {
        QL_API_Finalize(); // a start while the library runs would keep earlier controllers
        // The shelf is attached before the library starts so that it can answer the requests of
        // the start itself. The log is emptied last, which leaves only the test's own requests to
        // count.
        shelf.attach(*controller);
        installScriptedControllers({controller});
        QL_API_Initialize();
        controller->log.clear();
    }
    // Sets the capability bit without which the package calls answer 160. It goes into the
    // controller record, so it is called before the library is started.
    void allowOneStep() { setU32le(controller->record, ai::kAdvancedFeatures2, 0x2); }
    // Returns copies of the logged requests whose first two command bytes match, in the order they
    // were sent. An empty result is how the tests show that a refused call never reached the
    // controller.
    std::vector<Exchange> sent(uint8_t cls, uint8_t function) const
    {
        std::vector<Exchange> result;
        for (const Exchange& e : controller->requests())
            if (e.block[0] == cls && e.block[1] == function)
                result.push_back(e);
        return result;
    }

    // Builds a new-group record in the caller's units: stripe 64 KiB and size 1000 MiB. The level
    // is the API's own number, 16 for RAID 10, 80 for RAID 50 and 96 for RAID 60. Everything not
    // set stays zero, which also ends the five-letter name.
    static _CreateOrModify_DG_Param group(uint8_t level, std::vector<uint16_t> disks, uint8_t parity = 0)
    {
        _CreateOrModify_DG_Param g{};
        setU16le(g.raw, dp::kDGID, dp::kNewGroup);
        std::memcpy(g.raw + dp::kName, "Array", 5);
        g.raw[dp::kRAIDMode] = level;
        g.raw[dp::kParityCount] = parity;
        setU16le(g.raw, dp::kStripeSize, 64);
        setU64le(g.raw, dp::kSizeField, 1000);
        // The count is a single byte, while the ids are written as two bytes each, low byte first,
        // so a list longer than 255 would not keep its count.
        g.raw[dp::kPDCount] = static_cast<uint8_t>(disks.size());
        for (size_t i = 0; i < disks.size(); ++i)
            setU16le(g.raw, dp::kPDIDs + 2 * i, disks[i]);
        return g;
    }
};

TEST_F(DiskGroups, CreateSendsControllerUnitsAndReportsKiB)
{
    start();
    auto g = group(16, {1, 2, 3, 4});
    ASSERT_EQ(QL_CreateOrModify_DG(0, &g, 0), 0);
    const auto create = sent(0xF1, 0x1F);
    ASSERT_EQ(create.size(), 1u);
    // Byte 2 of the command carries the third argument of the call: 0 creates, 1 only asks for the
    // size.
    EXPECT_EQ(create[0].block[2], 0);
    EXPECT_EQ(create[0].length, dp::kSize);
    const uint8_t* out = create[0].data.data();
    EXPECT_EQ(out[dp::kRAIDMode], 1); // RAID 10 goes as level 1
    EXPECT_EQ(out[dp::kSpanCount], 0);
    EXPECT_EQ(u32le(out, dp::kBlockSize), 4096u);   // the disks' block size
    EXPECT_EQ(u16le(out, dp::kStripeSize), 16);     // 64 KiB in 4 KiB blocks
    EXPECT_EQ(u64le(out, dp::kSizeField), 256000u); // 1000 MiB in 4 KiB blocks
    // The caller's record stays in controller units, with the new id and the size in KiB.
    EXPECT_EQ(g.raw[dp::kRAIDMode], 1);
    EXPECT_EQ(u16le(g.raw, dp::kStripeSize), 16);
    EXPECT_EQ(u16le(g.raw, dp::kDGID), 7);
    // The controller's answer is 2000000 blocks of 4096 bytes, so times 4 gives 8000000 KiB.
    EXPECT_EQ(u64le(g.raw, dp::kSizeField), 2000000u * 4);

    // A query asks the size only; status 4 still brings a size back in KiB.
    controller->log.clear();
    // The key is the request class in the high byte and the function in the low byte, so this
    // makes class 0xF1, function 0x1F answer with status 4.
    shelf.failures[0xF11F] = 4;
    auto q = group(5, {1, 2, 3});
    EXPECT_EQ(QL_CreateOrModify_DG(0, &q, 1), 4);
    EXPECT_EQ(sent(0xF1, 0x1F).at(0).block[2], 1);
    // The 1000 MiB went out as 256000 blocks of 4 KiB; coming back that is 256000 * 4 = 1024000
    // KiB.
    EXPECT_EQ(u64le(q.raw, dp::kSizeField), 1000u * 1024);
    // Another failure leaves the blocks.
    shelf.failures[0xF11F] = 0x70;
    auto f = group(5, {1, 2, 3});
    EXPECT_EQ(QL_CreateOrModify_DG(0, &f, 0), 0x70);
    // On this status the size is not turned into KiB, so the caller finds the 256000 blocks that
    // were sent. The record is converted in place and is not restored when a call fails.
    EXPECT_EQ(u64le(f.raw, dp::kSizeField), 256000u);
}

TEST_F(DiskGroups, SpanAndParityFollowTheLevel)
{
    start();
    struct Case {
        uint8_t level;
        std::vector<uint16_t> disks;
        uint8_t parityIn, span, parity;
    };
    // RAID 5 gets parity 1 whatever the caller gave. RAID 50 over six disks becomes two spans with
    // one parity disk each, so 2. RAID 60 and RAID 6 keep the caller's count, and RAID 0 passes
    // even a 9 through unchanged.
    const Case cases[] = {
        {5, {1, 2, 3}, 0, 0, 1},
        {80, {1, 2, 3, 4, 5, 6}, 0, 2, 2},
        {96, {1, 2, 3, 4, 5, 6, 7, 8}, 4, 2, 4},
        {6, {1, 2, 3, 4}, 2, 0, 2},
        {0, {1, 2}, 9, 0, 9},
    };
    for (const Case& c : cases) {
        auto g = group(c.level, c.disks, c.parityIn);
        ASSERT_EQ(QL_CreateOrModify_DG(0, &g, 0), 0) << int(c.level);
        EXPECT_EQ(g.raw[dp::kSpanCount], c.span) << int(c.level);
        EXPECT_EQ(g.raw[dp::kParityCount], c.parity) << int(c.level);
    }
}

TEST_F(DiskGroups, CreateRefusalsSendNothing)
{
    shelf.shelf.disks[2].deviceType = 5;  // disk 3: an ATAPI device
    shelf.shelf.disks[4].blockSize = 512; // disk 5: another block size
    // Raised to 300 so that the 200 members below are stopped by the room in the record and not by
    // the controller's limit.
    setU16le(controller->record, ai::kMaxPD, 300);
    start();
    struct Case {
        const char* what;
        _CreateOrModify_DG_Param record;
        uint8_t expected;
    };
    const std::vector<uint16_t> many(150, 1);
    auto beyondTheRecord = group(0, many);
    beyondTheRecord.raw[dp::kPDCount] = 200; // ids past byte 431 would be read
    // The two parity cases avoid disks 3 and 5, so the member checks cannot be the reason for
    // their refusal. RAID 6 with 3 parity disks out of 4 exceeds half, which is 2; RAID 60 with 3
    // cannot be shared evenly by two spans.
    Case cases[] = {
        {"more members than the record holds", beyondTheRecord, 57},
        {"RAID 6 parity above half", group(6, {1, 2, 4, 6}, 3), 66},
        {"RAID 60 parity not split over the spans", group(96, {1, 2, 4, 6, 7, 8, 1, 2}, 3), 66},
        {"an ATAPI member", group(5, {1, 2, 3}), 65},
        {"members of two block sizes", group(5, {1, 2, 5}), 74},
    };
    for (Case& c : cases) {
        EXPECT_EQ(QL_CreateOrModify_DG(0, &c.record, 0), c.expected) << c.what;
        EXPECT_TRUE(sent(0xF1, 0x1F).empty()) << c.what;
    }
    auto g = group(5, {1, 2, 4});
    // There is just one controller, number 0, so adapter 1 is refused with 13 even though the
    // record itself is valid.
    EXPECT_EQ(QL_CreateOrModify_DG(1, &g, 0), 13);
    EXPECT_TRUE(sent(0xF1, 0x1F).empty());

    // Within MaxPD and within the record, the controller is asked, however many members.
    auto wide = group(0, many);
    EXPECT_EQ(QL_CreateOrModify_DG(0, &wide, 0), 0);
    ASSERT_EQ(sent(0xF1, 0x1F).size(), 1u);
    EXPECT_EQ(sent(0xF1, 0x1F)[0].data[dp::kPDCount], 150);
}

TEST_F(DiskGroups, MemberCountAboveMaxPDAndNoRaidSupport)
{
    // A limit of two with three members gives 57, the same status as a count that overruns the
    // record.
    setU16le(controller->record, ai::kMaxPD, 2);
    start();
    auto g = group(5, {1, 2, 4});
    EXPECT_EQ(QL_CreateOrModify_DG(0, &g, 0), 57);
    QL_API_Finalize();

    // The library is restarted by hand and not through start(), because the shelf is already
    // attached to this controller. The one-step bit is set as well, so the 160 from the package
    // call comes from the missing RAID support and not from that bit.
    controller->setSupportRAIDMode(0);
    allowOneStep();
    installScriptedControllers({controller});
    QL_API_Initialize();
    controller->log.clear();
    auto h = group(1, {1, 2});
    EXPECT_EQ(QL_CreateOrModify_DG(0, &h, 0), 160);
    _CreateOrModify_VD_Param v{};
    EXPECT_EQ(QL_CreateOrModify_VD(0, &v), 160);
    _Create_PackageVD_Param p{};
    EXPECT_EQ(QL_Create_PackageVD(0, &p), 160);
    // Nothing at all may be sent, so the whole log is checked and not just the create requests.
    EXPECT_TRUE(controller->requests().empty());
}

TEST_F(DiskGroups, PackageCreateConvertsBothParts)
{
    allowOneStep();
    controller->sendHeader = 1;
    start();
    _Create_PackageVD_Param p{};
    uint8_t* disk = p.raw + pp::kVDPart;
    const auto g = group(16, {1, 2, 3, 4});
    // One record holds a virtual-disk part and a group part, each at its own offset. The group
    // part has the same layout as a plain group record, so it can be copied in whole.
    std::memcpy(p.raw + pp::kDGPart, g.raw, dp::kSize);
    setU16le(disk, vp::kVDID, vp::kNewDisk);
    std::memcpy(disk + vp::kName, "Volume", 6);
    disk[vp::kRAIDMode] = 16;
    setU16le(disk, vp::kStripeSize, 64);
    setU64le(disk, vp::kSizeField, 1000);
    ASSERT_EQ(QL_Create_PackageVD(0, &p), 0);

    const auto create = sent(0xF0, 0x14);
    ASSERT_EQ(create.size(), 2u); // the record first, then the answer read into it
    EXPECT_EQ(create[0].direction, 0);
    EXPECT_EQ(create[1].direction, 2);
    EXPECT_EQ(create[0].length, pp::kSize);
    const uint8_t* vdOut = create[0].data.data() + pp::kVDPart;
    const uint8_t* dgOut = create[0].data.data() + pp::kDGPart;
    EXPECT_EQ(vdOut[vp::kRAIDMode], 1);
    EXPECT_EQ(dgOut[dp::kRAIDMode], 1);
    // Both parts start from the same 64 KiB and 1000 MiB but end in different units: 128 and
    // 2048000 blocks of 512 bytes for the virtual disk, 16 and 256000 blocks of 4096 bytes for the
    // group.
    EXPECT_EQ(u32le(vdOut, vp::kBlockSize), 512u); // the virtual-disk part always counts 512-byte blocks
    EXPECT_EQ(u32le(dgOut, dp::kBlockSize), 4096u);
    EXPECT_EQ(u16le(vdOut, vp::kStripeSize), 128);
    EXPECT_EQ(u16le(dgOut, dp::kStripeSize), 16);
    EXPECT_EQ(u64le(vdOut, vp::kSizeField), 1000u * 2048);
    EXPECT_EQ(u64le(dgOut, dp::kSizeField), 256000u);
    // The caller left this byte at zero; the library sets it, as it does for a single virtual
    // disk.
    EXPECT_EQ(vdOut[vp::kByte43], 1);
    EXPECT_EQ(u16le(p.raw + pp::kDGPart, dp::kDGID), 7);
    // The id and size come from the second exchange, which reads the answer into the caller's
    // record; the size is then given in KiB, 2000000 blocks of 4 KiB.
    EXPECT_EQ(u64le(p.raw + pp::kDGPart, dp::kSizeField), 8000000u);

    // RAID 0 is not initialised in the background; RAID 5 and 50 carry their parity in both parts.
    _Create_PackageVD_Param raid0{};
    const auto g0 = group(0, {1, 2});
    std::memcpy(raid0.raw + pp::kDGPart, g0.raw, dp::kSize);
    // An init type of 2 is asked for and must be back at 0 after the call, as the level of this
    // part is 0.
    raid0.raw[pp::kVDPart + vp::kInitType] = 2;
    ASSERT_EQ(QL_Create_PackageVD(0, &raid0), 0);
    EXPECT_EQ(raid0.raw[pp::kVDPart + vp::kInitType], 0);
    _Create_PackageVD_Param raid50{};
    const auto g50 = group(80, {1, 2, 3, 4, 5, 6});
    std::memcpy(raid50.raw + pp::kDGPart, g50.raw, dp::kSize);
    raid50.raw[pp::kVDPart + vp::kRAIDMode] = 80;
    ASSERT_EQ(QL_Create_PackageVD(0, &raid50), 0);
    // The caller gives neither value. Six disks at level 80 make two spans with one parity disk
    // each, so both fields become 2.
    EXPECT_EQ(raid50.raw[pp::kVDPart + vp::kParityCount], 2);
    EXPECT_EQ(raid50.raw[pp::kVDPart + vp::kSpanCount], 2);
}

TEST_F(DiskGroups, OneStepRequestsNeedTheirCapability)
{
    start();
    _Create_PackageVD_Param p{};
    EXPECT_EQ(QL_Create_PackageVD(0, &p), 160);
    // The boot record is not cleared for a delete that is refused.
    EXPECT_EQ(QL_PackageVD_Delete(0, 3, 1), 160);
    // This covers both refused calls at once: the capability is checked before the first request,
    // so a refused delete changes nothing on the controller.
    EXPECT_TRUE(controller->requests().empty());
}

TEST_F(DiskGroups, PackageDeleteClearsTheBootRecordThenDeletesBoth)
{
    allowOneStep();
    shelf.vds = {{3}};
    start();
    // The last argument asks for the boot record to be cleared. That request goes out first, while
    // the virtual disk still exists, and the combined delete is the last one in the log.
    ASSERT_EQ(QL_PackageVD_Delete(0, 3, 1), 0);
    const auto requests = controller->requests();
    const auto clear = sent(0xF1, 0x0A);
    ASSERT_EQ(clear.size(), 1u);
    EXPECT_EQ(clear[0].block[2], 3);
    EXPECT_EQ(clear[0].block[4], 0);
    EXPECT_EQ(clear[0].block[5], 15);
    ASSERT_EQ(requests.back().block[0], 0xF0);
    ASSERT_EQ(requests.back().block[1], 0x15);
    const std::vector<uint8_t> payload = requests.back().data;
    ASSERT_EQ(payload.size(), 32u);
    // The payload is two commands of 16 bytes, one after the other: function 0x21, the one
    // QL_DG_Delete sends, and function 0x04 for the virtual disk. Both carry the number 3 at their
    // byte 2, and the second has the last argument of the call at its byte 4.
    const uint8_t expected[32] = {0xF1, 0x21, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                  0xF1, 0x04, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(expected, expected + 32), payload);

    controller->log.clear();
    ASSERT_EQ(QL_PackageVD_Delete(0, 3, 0), 0);
    EXPECT_TRUE(sent(0xF1, 0x0A).empty());
    // Byte 20 is byte 4 of the second command, 16 + 4. With a last argument of 0 it is 0, and no
    // clearing request comes before the delete.
    EXPECT_EQ(controller->requests().back().data[20], 0);
}

TEST_F(DiskGroups, VirtualDiskRecordChecks)
{
    shelf.groups = {{2, 5, {1, 2, 3}, 128}};
    start();
    struct Case {
        uint64_t size;
        uint8_t rounding, flags, expected;
    };
    // The smallest size depends on the rounding scheme: 100 for scheme 0, 1000 for scheme 1 and
    // 10000 for scheme 2. A size of 0 passes where it is tried, under schemes 0 and 2. Of the
    // create flags 0, 1, 4 and 8 are accepted, while 2 and the combination 9 are refused.
    const Case cases[] = {
        {50, 0, 0, 7},   {99, 0, 0, 7},    {100, 0, 0, 0}, {0, 0, 0, 0}, {500, 1, 0, 7}, {1000, 1, 0, 0}, {0, 2, 0, 0},
        {5000, 2, 0, 7}, {10000, 2, 0, 0}, {0, 0, 4, 0},   {0, 0, 1, 0}, {0, 0, 8, 0},   {0, 0, 2, 7},    {0, 0, 9, 7},
    };
    for (const Case& c : cases) {
        // The log is emptied for each case, because the count below must be exactly one request or
        // none.
        controller->log.clear();
        _CreateOrModify_VD_Param v{};
        setU16le(v.raw, vp::kDGID, 2);
        v.raw[vp::kRAIDMode] = 5;
        setU16le(v.raw, vp::kStripeSize, 64);
        setU64le(v.raw, vp::kSizeField, c.size);
        v.raw[vp::kRoundingScheme] = c.rounding;
        v.raw[vp::kCreateFlags] = c.flags;
        EXPECT_EQ(QL_CreateOrModify_VD(0, &v), c.expected)
            << "size " << c.size << " rounding " << int(c.rounding) << " flags " << int(c.flags);
        EXPECT_EQ(sent(0xF1, 0x20).size(), c.expected == 0 ? 1u : 0u);
    }
}

TEST_F(DiskGroups, VirtualDiskTakesTheGroupStripeAndReportsKiB)
{
    // The virtual-disk record below leaves its stripe at zero, so the value has to be read from
    // this group.
    shelf.groups = {{2, 5, {1, 2, 3}, 128, 0, 0, 512}}; // 64 KiB stripe in 512-byte blocks
    start();
    _CreateOrModify_VD_Param v{};
    setU16le(v.raw, vp::kVDID, vp::kNewDisk);
    setU16le(v.raw, vp::kDGID, 2);
    v.raw[vp::kRAIDMode] = 5;
    // A wrong parity on purpose: level 5 always goes out with 1, so the 7 must be replaced.
    v.raw[vp::kParityCount] = 7;
    ASSERT_EQ(QL_CreateOrModify_VD(0, &v), 0);
    const auto create = sent(0xF1, 0x20);
    ASSERT_EQ(create.size(), 1u);
    const uint8_t* out = create[0].data.data();
    EXPECT_EQ(u16le(out, vp::kStripeSize), 128); // 64 KiB in the 512-byte blocks a block size 0 means
    EXPECT_EQ(u32le(out, vp::kBlockSize), 512u);
    EXPECT_EQ(out[vp::kByte43], 1);
    EXPECT_EQ(out[vp::kParityCount], 1);
    EXPECT_EQ(u64le(v.raw, vp::kSizeField), 500000u); // 1000000 blocks of 512 bytes

    // The group's stripe is needed: a group the controller does not list gives the stripe of the
    // empty record place; a read that fails ends the call with 1, nothing sent.
    _CreateOrModify_VD_Param orphan{};
    // Group 9 is not on the shelf. The call still succeeds and sends a stripe of 0, so a missing
    // group is not treated as an error here.
    setU16le(orphan.raw, vp::kDGID, 9);
    ASSERT_EQ(QL_CreateOrModify_VD(0, &orphan), 0);
    ASSERT_EQ(sent(0xF1, 0x20).size(), 2u);
    EXPECT_EQ(u16le(sent(0xF1, 0x20)[1].data.data(), vp::kStripeSize), 0);
    // Function 0x22 is the read of the group list. Its own status 0x31 is not handed on: this call
    // answers 1, unlike the migration, which returns the 0x31. The entry is erased afterwards so
    // that the RAID 6 checks run with a working controller.
    shelf.failures[0xF122] = 0x31;
    _CreateOrModify_VD_Param unread{};
    setU16le(unread.raw, vp::kDGID, 2);
    EXPECT_EQ(QL_CreateOrModify_VD(0, &unread), 1);
    EXPECT_EQ(sent(0xF1, 0x20).size(), 2u);
    shelf.failures.erase(0xF122);

    // RAID 6 parity is checked without a disk count.
    _CreateOrModify_VD_Param raid6{};
    setU16le(raid6.raw, vp::kDGID, 2);
    setU16le(raid6.raw, vp::kStripeSize, 64);
    raid6.raw[vp::kRAIDMode] = 6;
    raid6.raw[vp::kParityCount] = 3;
    EXPECT_EQ(QL_CreateOrModify_VD(0, &raid6), 0);
    // The same record goes in again after the first call has worked on it, so level and parity are
    // written anew. Parity 3 passed and 4 is refused with 66; the fixture sets kMaxParityDisks to
    // 3.
    raid6.raw[vp::kRAIDMode] = 6;
    raid6.raw[vp::kParityCount] = 4;
    EXPECT_EQ(QL_CreateOrModify_VD(0, &raid6), 66);
}

TEST_F(DiskGroups, GroupListIsMappedAndKeepsTheRequestedCount)
{
    // The first group counts in 4096-byte blocks, and its name has 16 characters, one more than
    // the answer can hold with its ending zero. The second has a block size of 100 to exercise the
    // fallback to 512.
    ShelfGroup first{1, 16, {1, 2, 3, 4}, 16, 1000, 400, 4096, {5}, {250}, 1, "0123456789ABCDEF"};
    ShelfGroup second{4, 5, {5, 6, 7}, 128, 3000, 0, 100, {6, 8}, {1000, 2000}, 0, "second"};
    shelf.groups = {first, second};
    start();
    auto list = listBuffer(1, 0, 4, di::kSize);
    ASSERT_EQ(QL_DG_GetInfo(0, list.data()), 0);
    ASSERT_EQ(lh::returned(list.data()), 2);
    // The count asked for stays at 4 although only 2 groups come back, so a caller has to go by
    // the returned count.
    EXPECT_EQ(lh::requested(list.data()), 4);
    const uint8_t* a = list.data() + lh::kSize;
    const uint8_t* b = a + di::kSize;
    EXPECT_EQ(a[di::kAdapterID], 0);
    // Every size of the first group is multiplied by 4: 1000 blocks become 4000 KiB, 400 free
    // blocks 1600, the stripe of 16 becomes 64 and the virtual disk of 250 becomes 1000.
    EXPECT_EQ(u64le(a, di::kSizeField), 4000u);
    EXPECT_EQ(u64le(a, di::kFreeSize), 1600u);
    EXPECT_EQ(u16le(a, di::kStripeSize), 64);
    EXPECT_EQ(u64le(a, di::kVDSizes), 1000u);
    EXPECT_EQ(a[di::kFlag56], 1);
    EXPECT_EQ(a[di::kName + 15], 0);
    EXPECT_EQ(u16le(a, di::kPDIDs + 2 * 3), 4);
    // Four members fill places 0 to 3; from place 4 on the id is 0xFFFF, which marks an unused
    // place. The virtual-disk and spare ids follow the same rule.
    EXPECT_EQ(u16le(a, di::kPDIDs + 2 * 4), 0xFFFF);
    EXPECT_EQ(u16le(a, di::kVDIDs + 2), 0xFFFF);
    EXPECT_EQ(u16le(a, di::kSpareIDs), 0xFFFF);
    EXPECT_EQ(u32le(b, di::kBlockSize), 512u); // below 1024 reads as 512
    EXPECT_EQ(u16le(b, di::kStripeSize), 64);
    // The second virtual disk sits 8 bytes further on, one 64-bit size. Its 2000 blocks of 512
    // bytes are 1000 KiB, which also shows that the fallback block size is the one used for
    // converting.
    EXPECT_EQ(u64le(b, di::kVDSizes + 8), 1000u);
    // Place 127 is the last member id checked and place 31 the last virtual-disk id, so the
    // marking reaches well past the ids in use.
    EXPECT_EQ(u16le(b, di::kPDIDs + 2 * 127), 0xFFFF);
    EXPECT_EQ(u16le(b, di::kVDIDs + 2 * 31), 0xFFFF);
    EXPECT_EQ(b[di::kFlag56], 0);
    // The places the controller did not fill keep their unused ids.
    EXPECT_EQ(u16le(b + di::kSize, di::kPDIDs), 0xFFFF);
    EXPECT_EQ(u16le(b + 2 * di::kSize, di::kSpareIDs + 14), 0xFFFF);

    // One group by id; a request for none is refused without a transfer.
    auto one = listBuffer(2, 4, 1, di::kSize);
    ASSERT_EQ(QL_DG_GetInfo(0, one.data()), 0);
    ASSERT_EQ(lh::returned(one.data()), 1);
    EXPECT_EQ(u16le(one.data() + lh::kSize, di::kDGID), 4);
    controller->log.clear();
    auto none = listBuffer(1, 0, 0, di::kSize);
    EXPECT_EQ(QL_DG_GetInfo(0, none.data()), 163);
    EXPECT_TRUE(controller->requests().empty());

    auto config = listBuffer(1, 0, 4, ql::dg_config::kSize);
    ASSERT_EQ(QL_DG_GetConfig(0, config.data()), 0);
    EXPECT_EQ(lh::returned(config.data()), 2);
    // The second configuration record begins with the name of the second group, so the records
    // keep the order of the shelf.
    EXPECT_EQ(config[lh::kSize + ql::dg_config::kSize + ql::dg_config::kName], 's');
}

TEST_F(DiskGroups, BackgroundActivityActions)
{
    shelf.vds = {{3}};
    start();
    // Of the actions 0 to 8 only 0, 2, 3, 4 and 7 may pass. Both functions must refuse the rest
    // with 153 before anything is sent.
    for (uint8_t action = 0; action < 9; ++action) {
        const bool allowed = action == 0 || action == 2 || action == 3 || action == 4 || action == 7;
        for (auto control : {QL_DG_BGAControl, QL_LD_BGAControl}) {
            controller->log.clear();
            // The two bytes of 0x0203 differ, so a swapped or cut number would show in the check
            // of bytes 2 and 3.
            EXPECT_EQ(control(0, 0x0203, action), allowed ? 0 : 153) << "action " << int(action);
            const auto requests = controller->requests();
            ASSERT_EQ(requests.size(), allowed ? 1u : 0u) << "action " << int(action);
            if (allowed) {
                // The two functions differ only in the function byte; number, action and the
                // missing data part are the same for both.
                EXPECT_EQ(requests[0].block[1], control == QL_DG_BGAControl ? 0x27 : 0x0C);
                EXPECT_EQ(u16le(requests[0].block, 2), 0x0203);
                EXPECT_EQ(requests[0].block[4], action);
                EXPECT_EQ(requests[0].length, 0u);
            }
        }
    }
}

TEST_F(DiskGroups, Migration)
{
    shelf.groups = {{2, 5, {1, 2, 3}}};
    shelf.shelf.disks[5].deviceType = 5; // disk 6: an ATAPI device
    start();
    // Same level and same three members as the group on the shelf, so there is nothing to migrate
    // and the call answers 153. This needs the current group, which is read from the controller
    // first.
    auto same = group(5, {1, 2, 3});
    setU16le(same.raw, dp::kDGID, 2);
    EXPECT_EQ(QL_DG_StartMigration(0, &same), 153);
    // Disk 6 is the added member. Its device type is checked as for a create, so the answer is the
    // same 65.
    auto withAtapi = group(5, {1, 2, 3, 6});
    setU16le(withAtapi.raw, dp::kDGID, 2);
    EXPECT_EQ(QL_DG_StartMigration(0, &withAtapi), 65);
    EXPECT_TRUE(sent(0xF1, 0x26).empty());

    // Adding disk 4 is a real change. The record is converted as for a create: the 64 KiB stripe
    // becomes 16 blocks of 4096 bytes and the parity of level 5 becomes 1.
    auto grow = group(5, {1, 2, 3, 4});
    setU16le(grow.raw, dp::kDGID, 2);
    ASSERT_EQ(QL_DG_StartMigration(0, &grow), 0);
    const auto migrate = sent(0xF1, 0x26);
    ASSERT_EQ(migrate.size(), 1u);
    // The group number travels in the command itself as well as in the record that follows as
    // data.
    EXPECT_EQ(u16le(migrate[0].block, 2), 2);
    EXPECT_EQ(migrate[0].direction, 0);
    EXPECT_EQ(migrate[0].length, dp::kSize);
    EXPECT_EQ(u32le(migrate[0].data.data(), dp::kBlockSize), 4096u);
    EXPECT_EQ(u16le(migrate[0].data.data(), dp::kStripeSize), 16);
    EXPECT_EQ(migrate[0].data[dp::kParityCount], 1);

    // A failed read of the group is the answer.
    controller->log.clear();
    shelf.failures[0xF122] = 0x31;
    EXPECT_EQ(QL_DG_StartMigration(0, &grow), 0x31);
    EXPECT_TRUE(sent(0xF1, 0x26).empty());
}

TEST_F(DiskGroups, RebuildSettingsAndDelete)
{
    start();
    namespace rp = ql::rebuild_param;
    struct Case {
        uint8_t type, disks, expected;
    };
    // Only types 1 and 2 are accepted, and at least one disk must be given. Type 2 with no disks
    // and types 0 and 3 answer 7 and send nothing.
    for (const Case& c : {Case{2, 1, 0}, Case{1, 2, 0}, Case{2, 0, 7}, Case{0, 1, 7}, Case{3, 1, 7}}) {
        controller->log.clear();
        _Rebuild_Param r{};
        setU16le(r.raw, rp::kID, 4);
        r.raw[rp::kType] = c.type;
        r.raw[rp::kPDCount] = c.disks;
        setU16le(r.raw, rp::kPDIDs, 6);
        EXPECT_EQ(QL_LD_DG_StartRebuild(0, &r), c.expected) << int(c.type) << "/" << int(c.disks);
        const auto rebuild = sent(0xF1, 0x23);
        ASSERT_EQ(rebuild.size(), c.expected == 0 ? 1u : 0u);
        if (!rebuild.empty()) {
            EXPECT_EQ(rebuild[0].length, rp::kSize);
            EXPECT_EQ(rebuild[0].direction, 0);
            // The disk id goes out as the caller wrote it, with no conversion of the record.
            EXPECT_EQ(u16le(rebuild[0].data.data(), rp::kPDIDs), 6);
        }
    }

    controller->log.clear();
    _DG_CONFIG config{};
    config.raw[ql::dg_config::kPDCache] = 1;
    ASSERT_EQ(QL_DG_SetConfig(0, 5, &config), 0);
    ASSERT_EQ(QL_DG_Delete(0, 5), 0);
    const auto requests = controller->requests();
    // One request for each call, in call order: setting the configuration needs no read before it,
    // and the delete sends only the group number in byte 2, with no data.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].block[1], 0x2B);
    EXPECT_EQ(requests[0].block[2], 5);
    EXPECT_EQ(requests[0].length, 32u);
    EXPECT_EQ(requests[0].data[2], 1);
    EXPECT_EQ(requests[1].block[1], 0x21);
    EXPECT_EQ(requests[1].block[2], 5);
    EXPECT_EQ(requests[1].length, 0u);
}

TEST_F(DiskGroups, EveryFunctionChecksTheAdapterNumber)
{
    // The capability is switched on so that its absence cannot be what decides the two package
    // calls; the adapter number has to be the reason.
    allowOneStep();
    start();
    // The manual clock replaces the one in use for the whole process, so the previous one is kept
    // and put back at the end. The checks in between are all of the kind that carries on after a
    // failure, so that line is reached.
    auto previousClock = platform::Clock::install(std::make_shared<platform::ManualClock>());
    auto list = listBuffer(1, 0, 2, di::kSize);
    auto g = group(5, {1, 2, 3});
    _CreateOrModify_VD_Param v{};
    _Create_PackageVD_Param p{};
    _Rebuild_Param r{};
    _DG_CONFIG c{};
    _LD_Create_Param ld{};
    _LD_Info info{};
    _LD_Config ldc{};
    // All records are valid objects, mostly zeroed, and the adapter number is 1 in every call. A
    // new function that takes an adapter number can be covered by adding a line, as the loop takes
    // its length from the array.
    const std::function<uint8_t()> calls[] = {
        [&] { return QL_Create_PackageVD(1, &p); },
        [&] { return QL_PackageVD_Delete(1, 1, 1); },
        [&] { return QL_CreateOrModify_DG(1, &g, 0); },
        [&] { return QL_CreateOrModify_VD(1, &v); },
        [&] { return QL_DG_GetInfo(1, list.data()); },
        [&] { return QL_DG_Delete(1, 1); },
        [&] { return QL_LD_DG_StartRebuild(1, &r); },
        [&] { return QL_DG_StartMigration(1, &g); },
        [&] { return QL_DG_BGAControl(1, 1, 2); },
        [&] { return QL_DG_GetConfig(1, list.data()); },
        [&] { return QL_DG_SetConfig(1, 1, &c); },
        [&] { return QL_LD_DG_QuickCreate(1, 1); },
        [&] { return QL_LD_GetInfo(1, list.data()); },
        [&] { return QL_LD_GetTargetLDInfo(1, 1, &info); },
        [&] { return QL_LD_Delete(1, 1, 1); },
        [&] { return QL_LD_StartINIT(1, 1, 0); },
        [&] { return QL_LD_Create(1, &ld); },
        [&] { return QL_LD_GetMaxSize(1, &ld); },
        [&] { return QL_LD_PauseAll(1); },
        [&] { return QL_LD_GetStatus(1, list.data()); },
        [&] { return QL_LD_GetConfig(1, list.data()); },
        [&] { return QL_LD_SetConfig(1, 1, &ldc); },
        [&] { return QL_LD_StartRebuild(1, 1, 1); },
        [&] { return QL_LD_StartConsistencyCheck(1, 1, 0); },
        [&] { return QL_LD_StartMigration(1, &ld); },
        [&] { return QL_LD_GetMigratedLdSize(1, &ld); },
        [&] { return QL_LD_BGAControl(1, 1, 2); },
        [&] { return QL_LD_Import(1, 1); },
        [&] { return QL_LD_Report(1, 1); },
    };
    for (size_t i = 0; i < sizeof(calls) / sizeof(calls[0]); ++i)
        EXPECT_EQ(calls[i](), 13) << "call " << i;
    // Checked once after the loop, because the log is never emptied in between: a single request
    // from any of the calls would still be there.
    EXPECT_TRUE(controller->requests().empty());
    platform::Clock::install(previousClock);
}

} // namespace
