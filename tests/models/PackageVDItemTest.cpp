// The array item: what its consistency texts, derived state and operation predicates say for
// combinations of level, stored status, activity, disks and features, and how it applies the
// bridge's distribution answer.

#include "FakeStorageFamily.h"
#include "QtPrinters.h"

#include <models/PackageVDItem.h>

#include <QSignalSpy>
#include <gtest/gtest.h>

using Models::PackageVDItem;
using namespace modelstest;

namespace {

// Drives array items with record XML and distribution answers and checks the texts, predicates and
// signals that follow. The table test parses one record per row and compares the derived values
// together; the single tests after it cover a running rebuild, distribution answers, cloning and
// property order. This string turns on five operation features, so a false predicate in a row that
// uses it comes from level, status or activity and not from an absent feature.
const std::string AllFeatures =
    "<SupportAddSpareDrive>1</SupportAddSpareDrive><SupportConsistencyCheckArray>1</SupportConsistencyCheckArray>"
    "<SupportInitialization>1</SupportInitialization><SupportMigration>1</SupportMigration>"
    "<SupportRebuild>1</SupportRebuild>";

struct VDItemCase {
    const char* name;
    int raid;
    int status; // as the device reports it
    // 0 is idle and 1 a rebuild. The row with -1 shows that an undefined activity counts as busy.
    int bga;
    std::vector<int> disks;
    int pdCount;
    std::string features;
    const char* consistent;
    // Differs from the short text where an uninitialised array cannot be initialised now, for lack
    // of the feature or because it is busy. There it says OK.
    const char* extended;
    // True in the table's RAID 0 rows, and for a RAID 5 with stored status 1 even when its disks
    // are all listed.
    bool noProtection;
    bool broken;
    // pdCount less the listed disks, but not below zero: 4 - 3 gives 1, while four disks on a
    // count of three give 0.
    int missing;
    bool initialization;
    // Follows the stored status, not the missing count: status 1 with all four disks listed still
    // allows it.
    bool rebuild;
    bool upgrade;
    // Parts from upgrade in a single row: RAID 1 can be upgraded but not migrated.
    bool migration;
    bool check;
    // Needs no idle array: it holds for a degraded array and for an undefined activity, but not
    // for RAID 0.
    bool addSpare;
};

// gtest finds this by argument type and prints the row's name in failures instead of the raw bytes
// of the struct.
void PrintTo(const VDItemCase& c, std::ostream* out)
{
    *out << c.name;
}

class ArrayItemState : public ::testing::TestWithParam<VDItemCase> {
protected:
    void SetUp() override { registerStorageTypes(); }
};

TEST_P(ArrayItemState, TextsStateAndPredicates)
{
    const VDItemCase& c = GetParam();
    PackageVDItem item;
    const std::string bga = "<VDBGAType>" + std::to_string(c.bga) + "</VDBGAType>";
    std::string xml = arrayXml(7, c.raid, c.status, c.disks, c.pdCount, c.features);
    // arrayXml takes no activity, so the row's value is written over the idle element. 24 is the
    // length of the searched text (11 + 1 + 12). Were that element absent, find would return npos
    // and replace would throw.
    xml.replace(xml.find("<VDBGAType>0</VDBGAType>"), 24, bga);
    ASSERT_TRUE(item.parseXMLContent(QString::fromStdString(xml)));

    EXPECT_EQ(item.vdConsistentStatusDescription(), QString::fromUtf8(c.consistent));
    EXPECT_EQ(item.vdExtendedConsistentStatusDescription(), QString::fromUtf8(c.extended));
    EXPECT_EQ(item.isNoProtection(), c.noProtection);
    EXPECT_EQ(item.isBroken(), c.broken);
    EXPECT_EQ(item.missingDiskCount(), c.missing);
    EXPECT_EQ(item.supportInitialization(), c.initialization);
    EXPECT_EQ(item.supportRebuild(), c.rebuild);
    EXPECT_EQ(item.supportUpgrade(), c.upgrade);
    EXPECT_EQ(item.supportMigration(), c.migration);
    EXPECT_EQ(item.supportConsistencyCheck(), c.check);
    EXPECT_EQ(item.supportAddSpareDrive(), c.addSpare);
}

// The rebuild text of the running activity as the record words it.
QString rebuildText()
{
    // Takes the text from an item whose activity is set directly, so the rebuild test compares two
    // ways to the same text and does not depend on its wording.
    PackageVDItem item;
    item.setVDBGA(EnumTypes::VDBGAType::VDBGA_Rebuild);
    return item.vdBGADescription();
}

// Columns: raid, stored status, activity, disks, pdCount, features | the two texts | noProtection,
// broken, missing | initialization, rebuild, upgrade, migration, check, addSpare.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, ArrayItemState,
    ::testing::Values(
        // RAID 0 "not initialised" is fine: nothing to initialise, nothing to protect with.
        VDItemCase{"Raid0Status0", 0, 0, 0, {1, 2}, 2, AllFeatures, "OK", "OK",
                  true, false, 0, false, false, true, true, false, false},
        VDItemCase{"Raid5Degraded3Of4", 5, 1, 0, {1, 2, 3}, 4, AllFeatures, "RAID degraded", "RAID degraded",
                  true, false, 1, false, true, false, false, false, true},
        VDItemCase{"Raid5DegradedButAllListed", 5, 1, 0, {1, 2, 3, 4}, 4, AllFeatures, "OK", "OK",
                  true, false, 0, false, true, false, false, false, true},
        VDItemCase{"Raid5NotInitialized", 5, 0, 0, {1, 2, 3}, 3, AllFeatures, "OK (Not initialized)",
                  "OK (Not initialized)", false, false, 0, true, false, true, true, true, true},
        // Without the initialisation feature the user cannot act on it, so the long text says OK.
        VDItemCase{"Raid5NotInitializedNoFeature", 5, 0, 0, {1, 2, 3}, 3, "", "OK (Not initialized)", "OK",
                  false, false, 0, false, false, false, false, false, false},
        VDItemCase{"Raid5Initialized", 5, 15, 0, {1, 2, 3}, 3, AllFeatures, "OK", "OK",
                  false, false, 0, false, false, true, true, true, true},
        // The record's vdStatus dresses a RAID 0 up as 0; the predicates see the stored offline.
        VDItemCase{"Raid0Offline", 0, 4, 0, {1}, 2, AllFeatures, "RAID broken", "RAID broken",
                  true, true, 1, false, false, false, false, false, false},
        VDItemCase{"Raid1NoMigration", 1, 15, 0, {1, 2}, 2, AllFeatures, "OK", "OK",
                  false, false, 0, false, false, true, false, true, true},
        VDItemCase{"MoreDisksThanCount", 5, 15, 0, {1, 2, 3, 4}, 3, AllFeatures, "OK", "OK",
                  false, false, 0, false, false, true, true, true, true},
        VDItemCase{"UndefinedActivityIsBusy", 5, 0, -1, {1, 2, 3}, 3, AllFeatures, "OK (Not initialized)", "OK",
                  false, false, 0, false, false, false, false, false, true}),
    [](const ::testing::TestParamInfo<VDItemCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(ArrayItem, ARunningRebuildShowsItsTextAndBlocksEveryOperationThatNeedsAnIdleArray)
{
    registerStorageTypes();
    PackageVDItem item;
    // Level, status and disks are those of the degraded row in the table, where a rebuild is
    // allowed. Here it is refused because one is already running.
    std::string xml = arrayXml(1, 5, 1, {1, 2, 3}, 4, AllFeatures);
    xml.replace(xml.find("<VDBGAType>0</VDBGAType>"), 24, "<VDBGAType>1</VDBGAType>");
    ASSERT_TRUE(item.parseXMLContent(QString::fromStdString(xml)));
    EXPECT_EQ(item.vdConsistentStatusDescription(), rebuildText());
    EXPECT_EQ(item.vdExtendedConsistentStatusDescription(), rebuildText());
    EXPECT_FALSE(item.supportRebuild());
    EXPECT_FALSE(item.supportUpgrade());
    EXPECT_FALSE(item.supportConsistencyCheck());
    EXPECT_FALSE(item.supportInitialization());
    EXPECT_TRUE(item.supportAddSpareDrive()) << "a spare can be added while it rebuilds";
}

TEST(ArrayItem, ConsistencyCheckWaitsForInitialisationWhereTheDeviceTellsIt)
{
    registerStorageTypes();
    PackageVDItem item;
    // With this extra feature, status 0 refuses the check and 15 allows it. Without it, the
    // table's uninitialised RAID 5 row allows the check.
    const std::string features = AllFeatures + "<SupportVDInitializedState>1</SupportVDInitializedState>";
    ASSERT_TRUE(item.parseXMLContent(QString::fromStdString(arrayXml(1, 5, 0, {1, 2, 3}, 3, features))));
    EXPECT_FALSE(item.supportConsistencyCheck());
    ASSERT_TRUE(item.parseXMLContent(QString::fromStdString(arrayXml(1, 5, 15, {1, 2, 3}, 3, features))));
    EXPECT_TRUE(item.supportConsistencyCheck());
}

TEST(ArrayItem, MountsOverUsbOnlyWithDiskOne)
{
    registerStorageTypes();
    PackageVDItem item;
    item.setDisks({2, 3});
    EXPECT_FALSE(item.supportMountViaUSBConnection());
    // Disk 1 counts in either list: disks stays at 2 and 3, and the target list alone turns the
    // answer.
    item.setTargetDisks({1});
    EXPECT_TRUE(item.supportMountViaUSBConnection());
}

TEST(ArrayItem, DistributionIsAppliedInBytesOnceAndOnlyForItsOwnArray)
{
    registerStorageTypes();
    PackageVDItem item;
    item.setID(3);
    QSignalSpy available(&item, &PackageVDItem::vdDistributionAvailableChanged);
    QSignalSpy unused(&item, &PackageVDItem::vdDistributionUnusedChanged);

    // The answer is in KiB and the item stores bytes, so 100 becomes 102400.
    const QString answer = QStringLiteral("<VDDistribution><ID>3</ID><Available>100</Available>"
                                          "<Backup>7</Backup></VDDistribution>");
    ASSERT_TRUE(item.parseVDDistributionXMLContent(answer));
    EXPECT_EQ(item.vdDistributionAvailable(), 102400u);
    EXPECT_EQ(item.vdDistributionBackup(), 7u * 1024);
    EXPECT_EQ(item.vdDistributionUnused(), 0u) << "a missing value reads 0";
    EXPECT_EQ(available.count(), 1);
    EXPECT_EQ(unused.count(), 0) << "0 was already stored";

    EXPECT_TRUE(item.parseVDDistributionXMLContent(answer));
    EXPECT_EQ(available.count(), 1) << "the same text again changes nothing";

    // In turn: another array's ID, no ID, a wrong root element, an empty element and unclosed XML.
    // A refusal must leave the item as it was, so the checks after the loop still find the first
    // answer's value and text.
    for (const QString& refused :
         {QStringLiteral("<VDDistribution><ID>4</ID><Available>1</Available></VDDistribution>"),
          QStringLiteral("<VDDistribution><Available>1</Available></VDDistribution>"),
          QStringLiteral("<Other><ID>3</ID></Other>"), QStringLiteral("<VDDistribution/>"),
          QStringLiteral("<VDDistribution><ID>3</ID>")}) {
        EXPECT_FALSE(item.parseVDDistributionXMLContent(refused)) << refused.toStdString();
    }
    EXPECT_EQ(item.vdDistributionAvailable(), 102400u);
    EXPECT_EQ(item.vdDistributionXMLContent(), answer);
}

TEST(ArrayItem, CloneCopiesRecordAndDistributionIntoAnIndependentItem)
{
    registerStorageTypes();
    auto item = std::make_shared<PackageVDItem>();
    ASSERT_TRUE(item->parseXMLContent(QString::fromStdString(arrayXml(3, 5, 15, {1, 2}, 2))));
    ASSERT_TRUE(item->parseVDDistributionXMLContent(QString::fromStdString(distributionXml(3, 1, 2, 3))));
    PackageVDItem::Ptr copy = PackageVDItem::clone(item);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->xmlContent(), item->xmlContent());
    EXPECT_EQ(copy->vdDistributionUnused(), 3u * 1024);
    EXPECT_EQ(copy->vdDistributionXMLContent(), item->vdDistributionXMLContent());
    QSignalSpy helper(copy.get(), &PackageVDItem::helperStatusChanged);
    // Changing the copy fires its own helper signal and leaves the original's count at 2.
    copy->setPDCount(5);
    EXPECT_EQ(helper.count(), 1) << "the copy has its own wiring";
    EXPECT_EQ(item->pdCount(), 2);
    EXPECT_FALSE(PackageVDItem::clone(PackageVDItem::Ptr()));
}

TEST(ArrayItem, RolesFollowTheRecordsPropertiesThenTheItems)
{
    const QMetaObject& meta = PackageVDItem::staticMetaObject;
    // Property indexes begin with those of QObject, so these are skipped. Qt numbers inherited
    // properties before a class's own: 0 to 29 are the record's and 30 to 54 the item's, 55
    // together. A property inserted midway would shift the later ones.
    const int first = QObject::staticMetaObject.propertyCount();
    EXPECT_EQ(meta.propertyCount() - first, 55);
    EXPECT_STREQ(meta.property(first + 29).name(), "vdStatusDescription");
    EXPECT_STREQ(meta.property(first + 30).name(), "vdConsistentStatusDescription");
    EXPECT_STREQ(meta.property(first + 32).name(), "missingDiskCount");
    EXPECT_STREQ(meta.property(first + 54).name(), "supportVDCache");
}

} // namespace
