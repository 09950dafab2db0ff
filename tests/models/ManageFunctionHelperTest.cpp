// The array and disk action rules over the shared array and disk lists, filled from a scripted
// device family: free disks, a migration anywhere, disk checks on members and targets, and the
// texts that say why a disk check cannot run.

#include "BridgeFacadeMaker.h"
#include "FakeStorageFamily.h"
#include "QtPrinters.h"

#include <bridgeclient/Bridge.h>
#include <models/PDItemManageFunctionHelper.h>
#include <models/PDListModel.h>
#include <models/PackageVDItemManageFunctionHelper.h>
#include <models/PackageVDListModel.h>

#include <QSignalSpy>
#include <gtest/gtest.h>

using Helpers::PackageVDItemManageFunctionHelper;
using Helpers::PDItemManageFunctionHelper;
using namespace modelstest;

namespace {

// Put into each array record so that the device supports all these actions. What a helper then
// refuses comes from the disks and activities that the test has scripted.
const std::string ArrayFeatures =
    "<SupportAddSpareDrive>1</SupportAddSpareDrive><SupportDeleteArray>1</SupportDeleteArray>"
    "<SupportModifyArray>1</SupportModifyArray><SupportMigration>1</SupportMigration>"
    "<SupportInitialization>1</SupportInitialization>";
const std::string DiskFeatures =
    "<SupportMediaPatrol>1</SupportMediaPatrol><SupportMigration>1</SupportMigration><SupportSpare>1</SupportSpare>";

std::string ids(const std::vector<int>& list)
{
    std::string text;
    for (int id : list) {
        text += "<ID>" + std::to_string(id) + "</ID>";
    }
    return text;
}

// The first three are disk statuses; Patrol is an activity and goes into a different field of the
// disk record.
constexpr int Free = 1, Assigned = 2, GlobalSpare = 5, Patrol = 1;

// Fixture that runs the helpers on the real shared lists. A test scripts records with array() and
// disk(), calls load() to bring them into the lists, and then asks a helper.
class Rules : public ::testing::Test {
protected:
    std::shared_ptr<FakeStorageState> state = std::make_shared<FakeStorageState>();

    void SetUp() override
    {
        registerStorageTypes();
        installStorageFamily(state);
    }
    void TearDown() override
    {
        // The lists are shared instances that outlive the test. They are emptied by loading from
        // the emptied state, which needs the fake family still installed, so the gateway is taken
        // down only afterwards.
        state->arrays.clear();
        state->disks.clear();
        load();
        Bridge::destroy();
        BridgeFacadeMaker::install({});
    }
    // activity is the array's running operation, 0 for idle. Only members count towards PDCount;
    // targets are listed apart.
    void array(int id, int activity, const std::vector<int>& members, const std::vector<int>& targets = {},
               int status = 15)
    {
        state->arrays[id] = "<PackageVD><ID>" + std::to_string(id) + "</ID><Name>A</Name><RAID>5</RAID><VDStatus>" +
                            std::to_string(status) + "</VDStatus><VDBGAType>" + std::to_string(activity) +
                            "</VDBGAType><Disks>" + ids(members) + "</Disks><TargetDisks>" + ids(targets) +
                            "</TargetDisks><PDCount>" + std::to_string(members.size()) + "</PDCount>" + ArrayFeatures +
                            "</PackageVD>";
        state->distributions[id] = distributionXml(id, 10, 20, 30);
    }
    // The record names no array (-1) even for a member, so which array holds a disk is told only
    // by the arrays' own member and target lists.
    void disk(int id, int status, int activity = 0, int percentage = 0, const std::string& features = DiskFeatures)
    {
        state->disks[id] = diskXml(id, "D" + std::to_string(id), status, -1, 1953125000,
                                   "<PDBGAType>" + std::to_string(activity) + "</PDBGAType><BGAPercentage>" +
                                       std::to_string(percentage) + "</BGAPercentage>" + features);
    }
    // Scripted changes reach the helpers through these two fetches, so a test calls this after
    // each round of changes.
    static void load()
    {
        Models::PDListModel::instance()->fetchAll();
        Models::PackageVDListModel::instance()->fetchAll();
    }
};

struct ArrayCase {
    const char* name;
    std::vector<int> freeDisks;
    int otherActivity; // activity of a second array, 0 for none
    int patrolDisk;    // a disk under check: 1 is a member, 9 only a target, 0 none
    bool addSpare, migrate, upgrade, patrol;
};

class ArrayRules : public Rules, public ::testing::WithParamInterface<ArrayCase> {};

TEST_P(ArrayRules, Table)
{
    const ArrayCase& c = GetParam();
    array(0, 0, {1, 2}, {9});
    for (int id : {1, 2}) {
        disk(id, Assigned, c.patrolDisk == id ? Patrol : 0);
    }
    // Disk 9 is the target of array 0. It must not be free in the case without free disks, or it
    // would itself count as one.
    disk(9, c.freeDisks.empty() ? Assigned : Free, c.patrolDisk == 9 ? Patrol : 0);
    for (int id : c.freeDisks) {
        // Disk 9 was written above, perhaps with a check running, and would lose that activity
        // here.
        if (id != 9) {
            disk(id, Free);
        }
    }
    // Array 0 is idle in every case, so a refused migration can only come from this second array.
    if (c.otherActivity) {
        array(1, c.otherActivity, {7});
        disk(7, Assigned);
    }
    load();
    PackageVDItemManageFunctionHelper helper;
    helper.setPackageVDID(0);
    EXPECT_EQ(helper.canAddSpareDrive(), c.addSpare);
    EXPECT_EQ(helper.canRunMigration(), c.migrate);
    EXPECT_EQ(helper.canRunUpgrade(), c.upgrade);
    EXPECT_EQ(helper.hasMediaPatrolItem(), c.patrol);
    // Deleting and modifying stay possible in every case of the table, with or without free disks
    // or a migration elsewhere.
    EXPECT_TRUE(helper.canDeleteArray());
    EXPECT_TRUE(helper.canModifyArray());
}

// Activity 32 on the other array blocks migration and upgrade but not adding a spare. 33 is 32 + 1
// and blocks nothing, so the activity is compared as a whole value and not bit by bit. A check on
// disk 9 does not set the patrol flag, because only members of the array count.
INSTANTIATE_TEST_SUITE_P(Cases, ArrayRules,
                         ::testing::Values(ArrayCase{"FreeDisk", {5}, 0, 0, true, true, true, false},
                                           ArrayCase{"NoFreeDisk", {}, 0, 0, false, false, false, false},
                                           ArrayCase{"MigrationElsewhere", {5}, 32, 0, true, false, false, false},
                                           ArrayCase{"MixedBitsAreNoMigration", {5}, 33, 0, true, true, true, false},
                                           ArrayCase{"MemberUnderCheck", {5}, 0, 1, true, true, true, true},
                                           ArrayCase{"TargetUnderCheckOnly", {5}, 0, 9, true, true, true, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Rules, ArrayFlagsFollowTheFreeDiskCountAndClearForNoArray)
{
    array(0, 0, {1}, {}, 0);
    disk(1, Assigned);
    disk(5, Free);
    load();
    PackageVDItemManageFunctionHelper helper;
    EXPECT_FALSE(helper.canDeleteArray()) << "nothing is computed before an array is chosen";
    helper.setPackageVDID(0);
    EXPECT_TRUE(helper.canAddSpareDrive());
    EXPECT_TRUE(helper.canRunInitialization());

    // The helper is not touched again: it has to follow the change of the lists by itself.
    disk(5, Assigned); // the last free disk goes
    load();
    EXPECT_FALSE(helper.canAddSpareDrive());
    EXPECT_FALSE(helper.canRunUpgrade());
    EXPECT_TRUE(helper.canDeleteArray());

    // Both spies start after the updates above, so their counts begin at zero.
    QSignalSpy status(&helper, &PackageVDItemManageFunctionHelper::statusChanged);
    QSignalSpy patrol(&helper, &PackageVDItemManageFunctionHelper::hasMediaPatrolItemChanged);
    helper.setPackageVDID(0);
    EXPECT_EQ(status.count(), 0) << "the same array recomputes nothing";
    QSignalSpy id(&helper, &PackageVDItemManageFunctionHelper::packageVDIDChanged);
    // -1 means no array: the change of id is announced, the cleared flags are not.
    helper.setPackageVDID(-1);
    EXPECT_EQ(id.count(), 1);
    EXPECT_FALSE(helper.canDeleteArray());
    EXPECT_EQ(status.count(), 0) << "no array: the flags are cleared without a word";
    EXPECT_EQ(patrol.count(), 0);
    disk(5, Free); // a free disk again: the lists change, and still nothing is announced
    load();
    EXPECT_EQ(status.count(), 0);
    // Array 4 is not in the list. Unlike -1 it goes through the normal update, which ends in false
    // flags and one signal each.
    helper.setPackageVDID(4);
    EXPECT_FALSE(helper.canDeleteArray());
    EXPECT_EQ(status.count(), 1) << "an unknown array still announces its (false) flags";
    EXPECT_EQ(patrol.count(), 1);
}

struct DiskCase {
    const char* name;
    int status;
    int ownActivity;
    int otherPatrol;   // another disk under check, 0 for none
    // -2 stands for no array because -1 is itself an activity tested in the table.
    int arrayActivity; // activity of the array holding the disk, -2 for no array
    bool asTarget;
    bool canCheck;
    const char* general;
    const char* extended;
};

class DiskRules : public Rules, public ::testing::WithParamInterface<DiskCase> {};

const char* const Later = "You can run disk check after the current operation is complete.";

TEST_P(DiskRules, DiskCheckTable)
{
    const DiskCase& c = GetParam();
    // The percentage is set in every case, but it may appear in the texts only when disk 3 itself
    // is being checked.
    disk(3, c.status, c.ownActivity, 85);
    if (c.otherPatrol) {
        disk(c.otherPatrol, Assigned, Patrol);
        disk(2, Assigned, Patrol); // the list holds disks in id order: 2 comes first
        // Members are given as 5, 2 while the expected text says "2,5", so the order comes from
        // the disk list and not from the array.
        array(1, 0, {c.otherPatrol, 2});
    }
    if (c.arrayActivity != -2) {
        // As a target, disk 3 leaves the member list and disk 4 takes its place, so the refusal
        // must come from the target list.
        array(0, c.arrayActivity, c.asTarget ? std::vector<int>{4} : std::vector<int>{3},
              c.asTarget ? std::vector<int>{3} : std::vector<int>{});
    }
    load();
    PDItemManageFunctionHelper helper;
    helper.setPDID(3);
    EXPECT_EQ(helper.canRunMediaPatrol(), c.canCheck);
    EXPECT_EQ(helper.mediaPatrolGeneralProhibitionString(), c.general);
    EXPECT_EQ(helper.mediaPatrolExtendedProhibitionString(), c.extended);
    // Freeing a disk and making it a spare are allowed or refused together in every case.
    EXPECT_EQ(helper.canRunFreePD(), helper.canRunSparePD());
}

// General text is the short reason, extended text the detail. Activities 1, 2, 16 and 32 each have
// their own detail. 3 is 1 + 2 and matches none of them, so the check is refused with the general
// text while the extended one stays empty, as it does for -1. A free disk is refused without any
// text.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiskRules,
    ::testing::Values(
        DiskCase{"NoArrayNoCheck", GlobalSpare, 0, 0, -2, false, true, "", ""},
        DiskCase{"IdleArray", Assigned, 0, 0, 0, false, true, "", ""},
        DiskCase{"FreeDiskIsNotOffered", Free, 0, 0, -2, false, false, "", ""},
        DiskCase{"OwnCheck", 34, Patrol, 0, 0, false, false, "Checking disk (85%)", "Checking disk (85%)"},
        DiskCase{"OtherDisksUnderCheck", Assigned, 0, 5, -2, false, false, Later, "Checking disk 2,5"},
        DiskCase{"MemberOfRebuild", Assigned, 0, 0, 1, false, false, Later, "Rebuild in progress"},
        DiskCase{"MemberOfCheckAndFix", Assigned, 0, 0, 2, false, false, Later,
                 "Consistency check and fix in progress"},
        DiskCase{"MemberOfInitialisation", Assigned, 0, 0, 16, false, false, Later, "Initialization in progress"},
        DiskCase{"TargetOfMigration", GlobalSpare, 0, 0, 32, true, false, Later, "Upgrade in progress"},
        DiskCase{"MixedBitsKeepTheText", Assigned, 0, 0, 3, false, false, Later, ""},
        DiskCase{"UndefinedKeepsTheText", Assigned, 0, 0, -1, false, false, Later, ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(Rules, DiskMigrationAndSpareRules)
{
    disk(3, GlobalSpare);
    disk(4, Assigned);
    load();
    PDItemManageFunctionHelper spare;
    PDItemManageFunctionHelper member;
    spare.setPDID(3);
    member.setPDID(4);
    EXPECT_TRUE(spare.canRunMigration());
    EXPECT_TRUE(spare.canRunFreePD());
    EXPECT_FALSE(member.canRunMigration()) << "an assigned disk is never added to another array";
    EXPECT_FALSE(member.canRunSparePD());

    // The migrating array holds disk 4 and not the spare, so a migration anywhere is enough to
    // refuse another one.
    array(0, 32, {4});
    load();
    EXPECT_FALSE(spare.canRunMigration()) << "one migration at a time";

    // No disk any more: flags and texts stay as they were, the status is still announced.
    QSignalSpy status(&spare, &PDItemManageFunctionHelper::statusChanged);
    spare.setPDID(8);
    EXPECT_TRUE(spare.canRunFreePD());
    EXPECT_EQ(status.count(), 1);
    // Unlike the unknown disk 8, -1 announces nothing, so the count stays at 1. The array helper
    // differs: it clears its flags for -1, while this one keeps them.
    spare.setPDID(-1);
    EXPECT_TRUE(spare.canRunFreePD());
    EXPECT_EQ(status.count(), 1);
}

} // namespace
