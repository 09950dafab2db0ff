// The SMART table of one disk: one row per attribute while its eight lists agree, a snapshot
// taken when the disk is set.

#include "FakeStorageFamily.h"
#include "MessageCapture.h"
#include "QtPrinters.h"

#include <models/PDSMARTListProxyModel.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using ProxyModels::PDSMARTListProxyModel;
using namespace modelstest;

namespace {

// Supplies a disk whose eight SMART lists hold two entries each, which the table needs to show
// rows. Entry n of each list belongs to attribute n: the second reads Temperature, ID 194, current
// 36, worst 45. Tests shorten one list or change it later to see how the table reacts.
std::unique_ptr<Models::PDItem> diskWithTwoAttributes()
{
    auto disk = std::make_unique<Models::PDItem>();
    disk->setSmartAttributeNames({"Raw Read Error Rate", "Temperature"});
    disk->setSmartCurrentValues({100, 36});
    disk->setSmartIDs({1, 194});
    disk->setSmartRAWValues0({0, 36});
    disk->setSmartRAWValues1({0, 0});
    disk->setSmartStatusFlags({0, 5});
    disk->setSmartThresholdValues({6, 0});
    disk->setSmartWorstValues({99, 45});
    return disk;
}

class SmartTable : public ::testing::Test {
protected:
    void SetUp() override { registerStorageTypes(); }
    PDSMARTListProxyModel table;
    // Checks the model's signals and indexes while a test runs and ends the run on an
    // inconsistency. It comes after table so that it is destroyed first.
    QAbstractItemModelTester tester{&table, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(SmartTable, ShowsEachAttributeAsARowAndTakesASnapshot)
{
    auto disk = diskWithTwoAttributes();
    QSignalSpy resets(&table, &QAbstractItemModel::modelReset);
    QSignalSpy sourceChanged(&table, &PDSMARTListProxyModel::smartSourceChanged);
    table.setSmartSource(disk.get());
    // The second call with the same disk does nothing: one reset and one signal in all.
    table.setSmartSource(disk.get());
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(sourceChanged.count(), 1);

    ASSERT_EQ(table.rowCount(), 2);
    const QHash<int, QByteArray> roles = table.roleNames();
    auto cell = [&](int row, const char* name) { return table.data(table.index(row, 0), roles.key(name)); };
    EXPECT_EQ(cell(1, "smartAttributeName").toString(), "Temperature");
    EXPECT_EQ(cell(1, "smartID").toInt(), 194);
    EXPECT_EQ(cell(1, "smartStatusFlag").toInt(), 5);
    EXPECT_EQ(cell(1, "smartWorstValue").toInt(), 45);
    EXPECT_EQ(cell(0, "smartThresholdValue").toInt(), 6);
    // Role numbers start at Qt::UserRole + 1, which is 257, so the eighth role is 264.
    EXPECT_EQ(roles.key("smartAttributeName"), 257);
    EXPECT_EQ(roles.key("smartWorstValue"), 264);

    disk->setSmartIDs({7, 8});
    EXPECT_EQ(cell(1, "smartID").toInt(), 194) << "later changes of the disk are not followed";

    table.setSmartSource(nullptr);
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(sourceChanged.count(), 2);
}

TEST_F(SmartTable, ListsOfDifferentLengthsShowNoRowsAndBadCellsAreInvalid)
{
    auto disk = diskWithTwoAttributes();
    // One ID against two names: the table shows nothing rather than a row with a gap.
    disk->setSmartIDs({1});
    table.setSmartSource(disk.get());
    EXPECT_EQ(table.rowCount(), 0);

    auto good = diskWithTwoAttributes();
    table.setSmartSource(good.get());
    bridgeclienttest::MessageCapture messages;
    EXPECT_FALSE(table.data(table.index(0, 0), 300).isValid());
    // Row 5 does not exist, so index() returns an invalid index whose row is -1. That is why the
    // message names -1 and not 5.
    EXPECT_FALSE(table.data(table.index(5, 0), 257).isValid());
    EXPECT_EQ(messages.criticals, (QStringList{"unknown role: 300", "SMART row not in range: -1"}));
}

} // namespace
