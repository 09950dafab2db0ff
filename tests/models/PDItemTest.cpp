// The disk item: its feature text, the state flags each status gives, and the predicates that
// combine device features with the status.

#include "FakeStorageFamily.h"
#include "QtPrinters.h"

#include <models/PDItem.h>
#include <vocabulary/RangeModel.h>

#include <QSignalSpy>
#include <gtest/gtest.h>

using Models::PDItem;
using F = EnumTypes::PDFeatureType;
using namespace modelstest;

namespace {

// Feeds disk items plain values or record XML and checks what they derive from them. No device is
// involved: each test builds its own items, and SetUp only registers the storage types beforehand.
class DiskItem : public ::testing::Test {
protected:
    void SetUp() override { registerStorageTypes(); }
};

TEST_F(DiskItem, FeatureTextListsSmartAndSpeedFirst)
{
    PDItem item;
    // 73 is 64 + 8 + 1, so three feature bits are set at once and three descriptions are expected,
    // joined by "; ". A bit that is not set, such as TCQ, adds nothing.
    item.setPDFeature(73); // NCQ, 3.0G, SMART
    const QString expected = Models::RangeModel::pdFeatureDescription(F::PDFeature_SMART) + "; " +
                             Models::RangeModel::pdFeatureDescription(F::PDFeature_3_0_G) + "; " +
                             Models::RangeModel::pdFeatureDescription(F::PDFeature_NCQ);
    EXPECT_EQ(item.featureString(), expected);
    EXPECT_TRUE(item.hasPDFeature(F::PDFeature_3_0_G));
    EXPECT_FALSE(item.hasPDFeature(F::PDFeature_TCQ));

    QSignalSpy changed(&item, &PDItem::featureStringChanged);
    // With no bits left the text is a fixed sentence rather than empty, and the change is
    // announced once.
    item.setPDFeature(0);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(item.featureString(), "No features found");
}

struct StatusCase {
    int status;
    // offline, online, assigned, free, globalSpare, dedicatedSpare, arrayTemplate, encrypted, patrol
    std::array<bool, 9> flags;
};

TEST_F(DiskItem, StatusFlags)
{
    // Statuses add up from bits, and the flags largely combine with them: 37 is 32 + 5, so it is
    // online and a global spare like 5, with the patrol of 32. Free does not carry over from 32,
    // since 5 is no free disk.
    const StatusCase cases[] = {
        {1, {false, true, false, true, false, false, false, false, false}},
        {2, {false, true, true, false, false, false, true, false, false}},
        {5, {false, true, false, false, true, false, false, false, false}},
        {6, {false, true, true, false, true, false, true, false, false}},
        {9, {true, false, false, false, false, false, false, false, false}},
        // Offline but still an array's member: not "offline", not assigned.
        {10, {false, true, false, false, false, false, false, false, false}},
        {32, {false, true, false, true, false, false, false, false, true}},
        {37, {false, true, false, false, true, false, false, false, true}},
        {65, {false, true, false, false, false, true, true, false, false}},
        {98, {false, true, true, false, false, true, true, false, true}},
        {512, {false, true, true, false, false, false, true, true, false}},
    };
    for (const StatusCase& c : cases) {
        // A new item per case, so no flag can linger from the status before.
        PDItem item;
        item.setPDStatus(static_cast<EnumTypes::PDStatusType>(c.status));
        const std::array<bool, 9> flags{item.isOffline(),       item.isOnline(),      item.isAssigned(),
                                        item.isFree(),          item.isGlobalSpare(), item.isDedicatedSpare(),
                                        item.isArrayTemplate(), item.isEncrypted(),   item.mediaPatrolRunningOnDrive()};
        EXPECT_EQ(flags, c.flags) << "status " << c.status;
        EXPECT_EQ(item.isSpare(), item.isGlobalSpare() || item.isDedicatedSpare());
    }
}

TEST_F(DiskItem, DiskCheckIsNotOfferedOnAFreeDiskOrOneAlreadyChecked)
{
    PDItem item;
    // Starts as an assigned disk (status 2) whose record offers the check, the one combination in
    // this test that gives true.
    ASSERT_TRUE(item.parseXMLContent(
        QString::fromStdString(diskXml(1, "A", 2, 0, 1, "<SupportMediaPatrol>1</SupportMediaPatrol>"))));
    EXPECT_TRUE(item.supportMediaPatrol());
    QSignalSpy helper(&item, &PDItem::helperStatusChanged);
    item.setPDStatus(EnumTypes::PDStatusType::PDStatus_MediaPatrol);
    EXPECT_EQ(helper.count(), 1);
    // A disk under patrol also reads as free. Once the patrol status is gone, the plain free
    // status still refuses the check, though the feature in the record was not touched.
    EXPECT_TRUE(item.isFree());
    EXPECT_FALSE(item.supportMediaPatrol());
    item.setPDStatus(EnumTypes::PDStatusType::PDStatus_Free);
    EXPECT_FALSE(item.supportMediaPatrol());
}

TEST_F(DiskItem, CloneCopiesTheSmartTable)
{
    auto item = std::make_shared<PDItem>();
    item->setSmartAttributeNames({"Temperature"});
    item->setSmartIDs({194});
    PDItem::Ptr copy = PDItem::clone(item);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->smartAttributeNames(), QStringList{"Temperature"});
    EXPECT_EQ(copy->smartIDs(), QList<int>{194});
    EXPECT_FALSE(PDItem::clone(PDItem::Ptr()));
}

// A disk past its SMART thresholds reads with no attribute at all; its answer to the status
// request (0x4F within the thresholds) is what the item goes by, and only when SMART was read.
TEST_F(DiskItem, SmartThresholdsExceededFollowsTheDisksStatusAnswer)
{
    // The status answer is written in decimal: 79 is 0x4F, within the thresholds, and 44 is not. A
    // missing answer counts as not exceeded, and with PDSMART 0 even 44 is ignored.
    const struct {
        const char* fields;
        bool exceeded;
    } cases[] = {
        {"<PDSMART>1</PDSMART><SMARTStatus>44</SMARTStatus>", true},
        {"<PDSMART>1</PDSMART><SMARTStatus>79</SMARTStatus>", false},
        {"<PDSMART>1</PDSMART>", false},
        {"<PDSMART>0</PDSMART><SMARTStatus>44</SMARTStatus>", false},
    };
    PDItem item;
    QSignalSpy announced(&item, &PDItem::pdSMARTChanged);
    for (const auto& c : cases) {
        ASSERT_TRUE(item.parseXMLContent(QString("<PD><ID>3</ID>%1</PD>").arg(c.fields))) << c.fields;
        EXPECT_EQ(item.smartThresholdsExceeded(), c.exceeded) << c.fields;
        // Read by name through the property system as well, so the declared property must exist
        // and agree with the getter.
        EXPECT_EQ(item.property("smartThresholdsExceeded").toBool(), c.exceeded) << c.fields;
    }
    // One signal per parse, although the last three cases give the same answer: listeners hear of
    // each read, not only of a change.
    EXPECT_EQ(announced.count(), 4) << "each read announces the SMART state";
}

} // namespace
