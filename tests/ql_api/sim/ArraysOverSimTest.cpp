// Arrays over the simulated controller: created in one step and in two, listed, checked,
// rebuilt, migrated and deleted through the real library.
#include "SimController.h"

#include "ql_api/ArrayRecords.h"
#include "ql_api/DiskRecords.h"

#include <algorithm>

using namespace platform::sim;
using namespace platform::bytes;
using tw::test::listBuffer;
using tw::test::record;
using tw::test::simShelf;
namespace lh = ql::list_header;
namespace di = ql::dg_info;
namespace li = ql::ld_info;
namespace ls = ql::ld_status;

namespace {

// Sectors are 512 bytes, so halving the count left after the first 2048 gives KiB: 976761560 for
// each disk. The array sizes expected below are multiples of this.
constexpr uint64_t kDiskKiB = (1953525168ull - 2048) / 2; // usable KiB of a simulated 1 TB disk

// Each helper sends a new request to controller 0 and returns a snapshot. A list fetched before an
// action does not show its effect, so the tests fetch again after each change.
class ArraysOverSim : public tw::test::SimControllerTest {
protected:
    std::vector<uint8_t> groups()
    {
        auto list = listBuffer(1, 0, 4, di::kSize);
        // GoogleTest's ASSERT macros need a function returning void, so a failure is only recorded
        // here and the caller still gets the buffer.
        EXPECT_EQ(QL_DG_GetInfo(0, list.data()), 0);
        return list;
    }
    std::vector<uint8_t> virtualDisks()
    {
        auto list = listBuffer(1, 0, 4, li::kSize);
        EXPECT_EQ(QL_LD_GetInfo(0, list.data()), 0);
        return list;
    }
    std::vector<uint8_t> status()
    {
        auto list = listBuffer(1, 0, 4, ls::kSize);
        EXPECT_EQ(QL_LD_GetStatus(0, list.data()), 0);
        return list;
    }
};

// Builds the record for one-step creation, which holds a virtual disk part and a disk group part
// side by side. The sizes stay 0, and the controller answers with the full capacity. The name is
// copied without a length check or terminator, so it must be short enough for its field; the
// zeroed record ends it.
_Create_PackageVD_Param packageRecord(const std::string& name, uint8_t raid, std::vector<uint16_t> disks)
{
    _Create_PackageVD_Param p{};
    // Each part gets its own base pointer because the vd_param and dg_param offsets count from the
    // start of their part, not from the start of the record.
    uint8_t* vd = p.raw + ql::package_param::kVDPart;
    uint8_t* dg = p.raw + ql::package_param::kDGPart;
    setU16le(dg, ql::dg_param::kDGID, ql::dg_param::kNewGroup);
    std::memcpy(dg + ql::dg_param::kName, name.data(), name.size());
    dg[ql::dg_param::kRAIDMode] = raid;
    setU16le(dg, ql::dg_param::kStripeSize, 64);
    dg[ql::dg_param::kPDCount] = static_cast<uint8_t>(disks.size());
    // Disk ids take two bytes each: for {3, 4} the 3 goes to kPDIDs and the 4 to kPDIDs + 2.
    for (size_t i = 0; i < disks.size(); ++i)
        setU16le(dg, ql::dg_param::kPDIDs + 2 * i, disks[i]);
    setU16le(vd, ql::vd_param::kVDID, ql::vd_param::kNewDisk);
    // The group has no id yet, so the virtual disk refers to it by the same "new group" marker
    // that the group part carries.
    setU16le(vd, ql::vd_param::kDGID, ql::dg_param::kNewGroup);
    std::memcpy(vd + ql::vd_param::kName, name.data(), name.size());
    vd[ql::vd_param::kRAIDMode] = raid;
    vd[ql::vd_param::kByte23] = 255;
    setU16le(vd, ql::vd_param::kStripeSize, 64);
    return p;
}

TEST_F(ArraysOverSim, CreatedInOneStepAndListed)
{
    start(simShelf(5));
    _Create_PackageVD_Param p = packageRecord("Photos", ql::raid::kRaid5, {0, 1, 2, 3});
    ASSERT_EQ(QL_Create_PackageVD(0, &p), 0);
    // The call writes its results into the caller's record: the new group's id replaces the
    // marker, and the size is filled in. RAID 5 over four disks keeps one disk's worth of parity,
    // hence three times kDiskKiB.
    const uint8_t* dgPart = p.raw + ql::package_param::kDGPart;
    const uint16_t group = u16le(dgPart, ql::dg_param::kDGID);
    EXPECT_EQ(group, 0);
    EXPECT_EQ(u64le(dgPart, ql::dg_param::kSizeField), 3 * kDiskKiB);
    EXPECT_EQ(requests(0xF0, 0x14).size(), 1u);

    auto list = groups();
    ASSERT_EQ(lh::returned(list.data()), 1);
    const uint8_t* g = record(list, 0, di::kSize);
    EXPECT_EQ(tw::test::text(g + di::kName, 16), "Photos");
    EXPECT_EQ(g[di::kRAIDMode], 5);
    EXPECT_EQ(g[di::kParityCount], 1);
    EXPECT_EQ(g[di::kPDCount], 4);
    EXPECT_EQ(u16le(g, di::kStripeSize), 64);
    EXPECT_EQ(u64le(g, di::kSizeField), 3 * kDiskKiB);
    // The virtual disk was created over the whole group, so nothing is left free.
    EXPECT_EQ(u64le(g, di::kFreeSize), 0u);
    // Index 4 is the first slot after the four members. Unused slots read 0xFFFF because 0 is a
    // valid disk id.
    EXPECT_EQ(u16le(g, di::kPDIDs + 2 * 4), 0xFFFF);
    EXPECT_EQ(u16le(g, di::kVDIDs), 0);

    auto vds = virtualDisks();
    ASSERT_EQ(lh::returned(vds.data()), 1);
    const uint8_t* v = record(vds, 0, li::kSize);
    EXPECT_EQ(tw::test::text(v + li::kName, 16), "Photos");
    EXPECT_EQ(v[li::kStatus], li::kFunctional); // a quick initialisation is over at once
    EXPECT_EQ(v[li::kPDCount], 4);
    EXPECT_EQ(u64le(v, li::kSizeField), 3 * kDiskKiB);
    EXPECT_EQ(u16le(v, li::kDGID), 0);
    // Its members are blocks of the four disks.
    EXPECT_EQ(u16le(v, li::kBlockIDs), 0);
    // Byte 6 is the fourth two-byte entry, so it names disk 3.
    EXPECT_EQ(u16le(v, li::kBlockIDs + 6), 3);

    // A disk that already serves an array is the controller's refusal.
    _Create_PackageVD_Param again = packageRecord("Again", ql::raid::kRaid1, {3, 4});
    // Disk 4 is free but disk 3 belongs to "Photos"; one member in use is enough to refuse the
    // whole request, and no group is left behind.
    EXPECT_EQ(QL_Create_PackageVD(0, &again), 56);
    EXPECT_EQ(model().groups().size(), 1u);
}

TEST_F(ArraysOverSim, CreatedInTwoStepsWithASizeQueryFirst)
{
    auto config = simShelf(6);
    config.adapter.advancedFeatures2 = 0x04; // no one-step creation
    start(config);
    _Create_PackageVD_Param one = packageRecord("Fast", ql::raid::kRaid10, {0, 1, 2, 3});
    // The library gives this answer itself: no creation request reaches the controller, as the
    // empty log below shows.
    EXPECT_EQ(QL_Create_PackageVD(0, &one), 160);
    EXPECT_TRUE(requests(0xF0, 0x14).empty());

    // Each call gets a new record because the library writes the size, the id and the level back
    // into it. A reused one would carry the previous answer into the next request.
    auto groupRecord = [] {
        _CreateOrModify_DG_Param g{};
        setU16le(g.raw, ql::dg_param::kDGID, ql::dg_param::kNewGroup);
        std::memcpy(g.raw + ql::dg_param::kName, "Fast", 4);
        g.raw[ql::dg_param::kRAIDMode] = ql::raid::kRaid10;
        g.raw[ql::dg_param::kPDCount] = 4;
        for (uint16_t i = 0; i < 4; ++i)
            setU16le(g.raw, ql::dg_param::kPDIDs + 2 * i, i);
        setU16le(g.raw, ql::dg_param::kStripeSize, 128);
        return g;
    };
    // The query answers the size without creating anything.
    _CreateOrModify_DG_Param query = groupRecord();
    // The last argument makes this a query, and it reaches the controller as byte 2 of the request
    // block. RAID 10 over four disks holds two disks' worth, and the id stays at the "new group"
    // marker.
    ASSERT_EQ(QL_CreateOrModify_DG(0, &query, 1), 0);
    EXPECT_EQ(u64le(query.raw, ql::dg_param::kSizeField), 2 * kDiskKiB);
    EXPECT_EQ(u16le(query.raw, ql::dg_param::kDGID), ql::dg_param::kNewGroup);
    EXPECT_TRUE(model().groups().empty());
    EXPECT_EQ(requests(0xF1, 0x1F)[0].block[2], 1);
    // Asking for more than the disks hold: status 4 with the size they do hold.
    _CreateOrModify_DG_Param tooBig = groupRecord();
    // The wanted size is given in MiB but the answer comes back in KiB. Four disks in RAID 10 hold
    // about 1.8 TiB, so 10 TiB cannot fit.
    setU64le(tooBig.raw, ql::dg_param::kSizeField, 10u * 1024 * 1024); // 10 TiB in MiB
    EXPECT_EQ(QL_CreateOrModify_DG(0, &tooBig, 0), 4);
    EXPECT_EQ(u64le(tooBig.raw, ql::dg_param::kSizeField), 2 * kDiskKiB);
    EXPECT_TRUE(model().groups().empty());

    _CreateOrModify_DG_Param group = groupRecord();
    ASSERT_EQ(QL_CreateOrModify_DG(0, &group, 0), 0);
    // The second step needs the id that the first one returned, so the group has to exist before
    // its virtual disk is requested.
    const uint16_t id = u16le(group.raw, ql::dg_param::kDGID);
    EXPECT_EQ(group.raw[ql::dg_param::kRAIDMode], 1); // sent as level 1
    _CreateOrModify_VD_Param vd{};
    setU16le(vd.raw, ql::vd_param::kVDID, ql::vd_param::kNewDisk);
    setU16le(vd.raw, ql::vd_param::kDGID, id);
    std::memcpy(vd.raw + ql::vd_param::kName, "FastVD", 6);
    vd.raw[ql::vd_param::kRAIDMode] = ql::raid::kRaid10;
    vd.raw[ql::vd_param::kInitType] = ql::raid::kInitBackground;
    // The size is left at 0 as well, which takes the whole group. The stripe size of 128 set on
    // the group is what the listing below shows for the virtual disk.
    ASSERT_EQ(QL_CreateOrModify_VD(0, &vd), 0); // stripe 0: the group's
    EXPECT_EQ(u64le(vd.raw, ql::vd_param::kSizeField), 2 * kDiskKiB);

    auto list = groups();
    ASSERT_EQ(lh::returned(list.data()), 1);
    EXPECT_EQ(record(list, 0, di::kSize)[di::kRAIDMode], ql::raid::kRaid10); // listed as RAID 10
    auto vds = virtualDisks();
    ASSERT_EQ(lh::returned(vds.data()), 1);
    EXPECT_EQ(u16le(record(vds, 0, li::kSize), li::kStripeSize), 128);
    EXPECT_EQ(record(vds, 0, li::kSize)[li::kStatus], li::kNotInitialised);
    auto st = status();
    ASSERT_EQ(lh::returned(st.data()), 1);
    EXPECT_EQ(record(st, 0, ls::kSize)[ls::kBGAType], 16); // background initialisation runs
    // Completes the simulated background work at once, so the test needs no waiting to see the
    // status change from not initialised to functional.
    model().finishActivities();
    EXPECT_EQ(record(virtualDisks(), 0, li::kSize)[li::kStatus], li::kFunctional);
}

// One array is taken through its life on a six-disk shelf: disks 0 to 2 form it and 3 to 5 are
// free. The steps build on each other, so their order matters.
TEST_F(ArraysOverSim, CheckRebuildAndDelete)
{
    auto config = simShelf(6);
    config.model.arrays.push_back({"Vault", 5, 0, {0, 1, 2}});
    start(config);
    // A consistency check runs, pauses and completes.
    ASSERT_EQ(QL_LD_StartConsistencyCheck(0, 0, 0), 0);
    // The list is a temporary that lives to the end of this statement, so a byte can be read from
    // it directly. Where a pointer into a list is kept, the list needs a name, as in the creation
    // test.
    EXPECT_EQ(record(status(), 0, ls::kSize)[ls::kBGAType], 4);
    EXPECT_EQ(QL_LD_StartConsistencyCheck(0, 0, 1), 63); // one activity at a time
    // Control code 2 pauses and 3 resumes, while a background state of 3 in the listing means
    // paused. The code and the state are separate numberings.
    ASSERT_EQ(QL_LD_BGAControl(0, 0, 2), 0);
    EXPECT_EQ(record(virtualDisks(), 0, li::kSize)[li::kBGAState], 3);
    EXPECT_EQ(QL_LD_BGAControl(0, 0, 3), 0);
    model().setProgress(50);
    EXPECT_EQ(u16le(record(status(), 0, ls::kSize), ls::kBGAPercentage), 50);
    model().finishActivities();
    EXPECT_EQ(record(status(), 0, ls::kSize)[ls::kBGAType], 0);
    EXPECT_EQ(QL_LD_BGAControl(0, 0, 2), 17); // nothing left to pause

    // A member is pulled: degraded; rebuilt onto a free disk.
    ASSERT_TRUE(model().removeDisk(1));
    EXPECT_EQ(record(virtualDisks(), 0, li::kSize)[li::kStatus], li::kDegraded);
    EXPECT_EQ(QL_LD_StartConsistencyCheck(0, 0, 0), 58); // not on a degraded disk
    // Asks for array 0 to be rebuilt onto one disk, number 4, which is free. The record is sent a
    // second time below to show that a running rebuild refuses another with 63, just as a second
    // check was refused.
    _Rebuild_Param rebuild{};
    setU16le(rebuild.raw, ql::rebuild_param::kID, 0);
    rebuild.raw[ql::rebuild_param::kType] = 2;
    rebuild.raw[ql::rebuild_param::kPDCount] = 1;
    setU16le(rebuild.raw, ql::rebuild_param::kPDIDs, 4);
    ASSERT_EQ(QL_LD_DG_StartRebuild(0, &rebuild), 0);
    auto list = groups();
    EXPECT_EQ(u16le(record(list, 0, di::kSize), di::kWord660), 1);
    EXPECT_NE(record(list, 0, di::kSize)[di::kDGBGAState], 0);
    EXPECT_EQ(record(status(), 0, ls::kSize)[ls::kBGAType], 1);
    EXPECT_EQ(QL_LD_DG_StartRebuild(0, &rebuild), 63);
    // The pause is requested for the group but is visible on its virtual disk, whose state becomes
    // 3.
    EXPECT_EQ(QL_DG_BGAControl(0, 0, 2), 0); // the group's own activity pauses
    EXPECT_EQ(record(virtualDisks(), 0, li::kSize)[li::kBGAState], 3);
    EXPECT_EQ(QL_DG_BGAControl(0, 0, 3), 0);
    EXPECT_EQ(QL_DG_BGAControl(0, 9, 7), 8); // no such group
    model().finishActivities();
    // An existing group with no activity answers 17, while the unknown group 9 above answered 8,
    // so callers can tell the two cases apart.
    EXPECT_EQ(QL_DG_BGAControl(0, 0, 7), 17); // nothing left to stop
    EXPECT_EQ(record(virtualDisks(), 0, li::kSize)[li::kStatus], li::kFunctional);
    // The new disk takes the place of the pulled one: 4 stands in slot 1, and members 0 and 2 keep
    // their positions.
    EXPECT_EQ(model().group(0)->members, (std::vector<uint16_t>{0, 4, 2}));

    // Deletion clears the boot record first, then deletes the virtual disk and the group.
    uint8_t mbr[ql::mbr::kSize] = {};
    ASSERT_EQ(QL_PD_GetMBRInfo(0, mbr), 0);
    // Six disks less the pulled one leaves five entries.
    EXPECT_EQ(mbr[ql::mbr::kCount], 5);
    EXPECT_EQ(mbr[ql::mbr::kValues], 1); // disk 0 carries the boot record
    // The log is emptied so that the order check below sees only the requests of this deletion.
    controller().clearLog();
    ASSERT_EQ(QL_LD_Delete(0, 0, 1), 0);
    const auto log = controller().requestLog();
    std::vector<std::pair<uint8_t, uint8_t>> order;
    // Only the two commands of interest are kept, each with one parameter byte, which sits at byte
    // 5 for 0x0A and at byte 4 for 0x04. The requests that the library sends in between do not
    // disturb the comparison.
    for (const auto& r : log)
        if (r.block[0] == 0xF1 && (r.block[1] == 0x0A || r.block[1] == 0x04))
            order.emplace_back(r.block[1], r.block[1] == 0x0A ? r.block[5] : r.block[4]);
    EXPECT_EQ(order, (std::vector<std::pair<uint8_t, uint8_t>>{{0x0A, 15}, {0x04, 1}}));
    ASSERT_EQ(QL_PD_GetMBRInfo(0, mbr), 0);
    EXPECT_EQ(mbr[ql::mbr::kValues], 0);
    // The group outlives its virtual disk and is deleted by a call of its own. Repeating the call
    // finds no group 0 and answers 8.
    EXPECT_EQ(QL_DG_Delete(0, 0), 0);
    EXPECT_EQ(lh::returned(groups().data()), 0);
    EXPECT_EQ(lh::returned(virtualDisks().data()), 0);
    EXPECT_EQ(QL_DG_Delete(0, 0), 8);
    // Deleting the array does not bring the pulled disk back, and disk 0 no longer belongs to any
    // group.
    EXPECT_EQ(model().disks().size(), 5u);
    EXPECT_FALSE(model().state().groupOfDisk(0));
}

TEST_F(ArraysOverSim, DeletionOfAGroupThatLostADiskNeedsTheWipe)
{
    auto config = simShelf(3);
    config.model.arrays.push_back({"Pair", 1, 0, {0, 1}});
    // Disk 2 is a spare tied to the first array, so the group's own record lists it.
    config.model.spares.push_back({2, size_t(0)});
    start(config);
    auto list = groups();
    EXPECT_EQ(record(list, 0, di::kSize)[di::kSpareCount], 1);
    EXPECT_EQ(u16le(record(list, 0, di::kSize), di::kSpareIDs), 2);
    model().removeDisk(1);
    // With a member missing, the ordinary deletion is refused with 76 and the group stays. Wiping
    // the remaining member, disk 0, is what removes it.
    EXPECT_EQ(QL_DG_Delete(0, 0), 76);
    EXPECT_EQ(QL_PD_WipeHDMDD(0, 0, 1), 0);
    EXPECT_EQ(QL_PD_WipeHDMDD(0, 1, 1), 55); // gone with the pulled disk
    EXPECT_EQ(lh::returned(groups().data()), 0);
    EXPECT_FALSE(model().disk(2)->isSpare()); // its group is gone
}

TEST_F(ArraysOverSim, OneStepDeletionCarriesBothRequests)
{
    auto config = simShelf(2);
    config.model.arrays.push_back({"Pair", 1, 0, {0, 1}});
    start(config);
    ASSERT_EQ(QL_PackageVD_Delete(0, 0, 1), 0);
    // Both requests travel as the data of a single 0xF0 0x15 command. Byte 17 holds 0x04, the same
    // virtual disk deletion command that the two-step deletion sends by itself.
    const auto deletes = requests(0xF0, 0x15);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].data[0], 0xF1);
    EXPECT_EQ(deletes[0].data[1], 0x21);
    EXPECT_EQ(deletes[0].data[17], 0x04);
    EXPECT_TRUE(model().groups().empty());
    EXPECT_EQ(QL_PackageVD_Delete(0, 0, 0), 8);
}

// Disks 2 and 5 are free at the start. The first array grows from a mirror of two disks to RAID 5
// over disks 0, 1 and 2, while the second array serves to show what is refused meanwhile.
TEST_F(ArraysOverSim, MigrationShowsItsTargetUntilItCompletes)
{
    auto config = simShelf(6);
    config.model.arrays.push_back({"Pair", 1, 0, {0, 1}});
    config.model.arrays.push_back({"Other", 1, 0, {3, 4}});
    start(config);
    _CreateOrModify_DG_Param m{};
    setU16le(m.raw, ql::dg_param::kDGID, 0);
    m.raw[ql::dg_param::kRAIDMode] = ql::raid::kRaid5;
    m.raw[ql::dg_param::kPDCount] = 3;
    for (uint16_t i = 0; i < 3; ++i)
        setU16le(m.raw, ql::dg_param::kPDIDs + 2 * i, i);
    // Copied before the call, so the later attempt starts from the values set here, whatever the
    // library writes into the first record.
    _CreateOrModify_DG_Param again = m;
    ASSERT_EQ(QL_DG_StartMigration(0, &m), 0);
    auto st = status();
    ASSERT_EQ(lh::returned(st.data()), 2);
    EXPECT_EQ(record(st, 0, ls::kSize)[ls::kBGAType], ls::kMigration);

    _LD_Info target{};
    ASSERT_EQ(QL_LD_GetTargetLDInfo(0, 0, &target), 0);
    EXPECT_EQ(target.raw[li::kRAIDMode], 5);
    EXPECT_EQ(target.raw[li::kPDCount], 3);
    EXPECT_EQ(QL_LD_GetTargetLDInfo(0, 1, &target), 8); // the other runs no migration

    // One migration at a time: the library's own check and the controller's.
    _LD_Create_Param ld{};
    ld.raw[ql::ld_create::kRAIDMode] = ql::raid::kRaid5;
    ld.raw[ql::ld_create::kPDCount] = 3;
    setU16le(ld.raw, ql::ld_create::kVDID, 1);
    EXPECT_EQ(QL_LD_StartMigration(0, &ld), 161);
    // The second request is valid in itself: group 1 keeps its disks 3 and 4 and adds the free
    // disk 5. Only the migration already running can be the reason for the refusal.
    setU16le(again.raw, ql::dg_param::kDGID, 1);
    setU16le(again.raw, ql::dg_param::kPDIDs, 3);
    setU16le(again.raw, ql::dg_param::kPDIDs + 2, 4);
    setU16le(again.raw, ql::dg_param::kPDIDs + 4, 5);
    EXPECT_EQ(QL_DG_StartMigration(0, &again), 161);

    model().finishActivities();
    auto list = groups();
    EXPECT_EQ(record(list, 0, di::kSize)[di::kRAIDMode], 5);
    // RAID 5 over three disks holds two disks' worth. The mirror's virtual disk was one disk's
    // worth, so the same amount is now free.
    EXPECT_EQ(u64le(record(list, 0, di::kSize), di::kSizeField), 2 * kDiskKiB);
    EXPECT_EQ(u64le(record(list, 0, di::kSize), di::kFreeSize), kDiskKiB); // the virtual disk kept its size
}

TEST_F(ArraysOverSim, QuickCreationTakesEveryFreeDisk)
{
    // Two of the six disks are taken by "Pair", which leaves 2, 3, 4 and 5 for the quick creation.
    // With these four and the supported levels set below, it makes a RAID 10.
    auto config = simShelf(6);
    config.adapter.supportRAIDMode = 0x0017; // RAID 0, 1, 10 and 5
    config.adapter.advancedFeatures2 = 0;
    config.model.arrays.push_back({"Pair", 1, 0, {0, 1}});
    start(config);
    ASSERT_EQ(QL_LD_DG_QuickCreate(0, 1), 0);
    const auto all = model().groups();
    ASSERT_EQ(all.size(), 2u);
    const QuilletGroup& made = all[1];
    EXPECT_EQ(made.name, "New_ARRAY");
    EXPECT_EQ(made.raid, ql::raid::kRaid10);
    EXPECT_EQ(made.members, (std::vector<uint16_t>{2, 3, 4, 5}));
    EXPECT_EQ(made.stripeBlocks, 512); // 256 KiB
    ASSERT_EQ(made.virtualDisks.size(), 1u);
    EXPECT_EQ(made.virtualDisks[0].name, "New_VD");
    // One GiB is 2097152 blocks. The group's 3907046240 blocks hold 1863 of them, so the virtual
    // disk gets 3906994176 blocks and the last 52064 stay unused.
    EXPECT_EQ(made.virtualDisks[0].blocks, made.blocks - made.blocks % ((1u << 30) / 512)); // rounded to 1 GB
    // Nothing free is left.
    EXPECT_EQ(QL_LD_DG_QuickCreate(0, 1), 57);
}

TEST_F(ArraysOverSim, AControllerClaimingALargeTransferIsPagedAtItsClaim)
{
    // The record keeps what the controller claims; a driver device carries such pages, and the
    // internal pagers (quick creation, the spare summary) ask for them as the claim sizes them.
    auto config = simShelf(6, QuilletTransport::Driver);
    config.adapter.maxTransferKB = 128;
    config.adapter.supportRAIDMode = 0x0017;
    config.adapter.advancedFeatures2 = 0;
    start(config);
    _Adapter_Info info{};
    uint8_t count = 0;
    ASSERT_EQ(QL_Adapter_GetInfo(0, &count, &info), 0);
    EXPECT_EQ(u16le(info.raw, ql::adapter_info::kMaxTransferKB), 128);

    ASSERT_EQ(QL_LD_DG_QuickCreate(0, 1), 0);
    ASSERT_EQ(model().groups().size(), 1u);
    EXPECT_EQ(model().groups()[0].members.size(), 6u);
    // The buffer is a 16-byte header followed by room for 16 records of 16 bytes. Its first word
    // must state the total size, here 272, before the call.
    std::vector<uint8_t> summary(16 + 16 * 16, 0);
    setU32le(summary.data(), 0, static_cast<uint32_t>(summary.size()));
    EXPECT_EQ(QL_Spare_GetCurrentInfo(0, summary.data()), 0);
    // A request longer than 64 KiB proves that the pages follow the claimed 128 KiB and are not
    // cut to a smaller fixed limit.
    uint32_t largest = 0;
    for (const auto& request : controller().requestLog())
        largest = std::max(largest, request.length);
    EXPECT_GT(largest, 64u * 1024);
}

TEST_F(ArraysOverSim, EveryTransportCarriesTheModel)
{
    // The driver paths carry the request block as the command; the DriverKit extension sends the
    // list header and creation records ahead of their reads.
    for (QuilletTransport transport : {QuilletTransport::MailboxAtapi, QuilletTransport::MailboxCdrom,
                                       QuilletTransport::Driver, QuilletTransport::DriverDext}) {
        // Names the transport in each failure message, since the same checks run four times.
        SCOPED_TRACE(quilletTransportName(transport));
        auto config = simShelf(3, transport);
        config.adapter.serial = quilletTransportName(transport);
        start(config);
        auto disks = listBuffer(1, 0, 4, ql::hd_info::kSize);
        ASSERT_EQ(QL_PD_GetHDInfo_Ext(0, disks.data()), 0);
        EXPECT_EQ(lh::returned(disks.data()), 3);
        _Create_PackageVD_Param p = packageRecord("Pair", ql::raid::kRaid1, {0, 1});
        ASSERT_EQ(QL_Create_PackageVD(0, &p), 0);
        EXPECT_EQ(model().groups().size(), 1u); // made once, whatever went ahead
        auto list = groups();
        ASSERT_EQ(lh::returned(list.data()), 1);
        // The second slot holds disk 1 and the third is already unused, so the pair has exactly
        // the two requested members.
        EXPECT_EQ(u16le(record(list, 0, di::kSize), di::kPDIDs + 2), 1);
        EXPECT_EQ(u16le(record(list, 0, di::kSize), di::kPDIDs + 4), 0xFFFF);
        // Each round stops the library before the simulated machine is emptied, so it holds
        // nothing of the old controller and the next start finds only its own.
        QL_API_Finalize();
        machine.world().reset();
    }
}

} // namespace
