// The adapter item: its display name and the relays that announce it, the capability flags read
// from the feature list, the running number and independent copies.

#include "FakeAdapterFamily.h"
#include "QtPrinters.h"

#include <models/AdapterItem.h>

#include <vocabulary/RangeModel.h>

#include <QSignalSpy>
#include <gtest/gtest.h>

using Models::AdapterBridgeData;
using Models::AdapterItem;

namespace {

// Adapter records written as XML are parsed into items, and the tests compare the resulting
// properties with the signals sent on the way. This helper builds a record for serial S1 from an
// alias, a model number and optional feature elements; parseXMLContent() loads it, and setters
// then change single fields. The spies are not cleared within a test, so each expected count is a
// running total.
QString xml(const std::string& alias, int subDevice, const std::string& extra = "")
{
    return QString::fromStdString(modelstest::adapterXml("S1", subDevice, 1, alias, extra));
}

TEST(AdapterItem, NameIsTheAliasElseTheModelTextAndEveryChangeIsAnnounced)
{
    AdapterItem item;
    QSignalSpy name(&item, &AdapterItem::subDeviceCurrentNameChanged);
    QSignalSpy description(&item, &AdapterItem::descriptionChanged);
    // The expected texts come from the same lookup the item's name is compared with, so the test
    // does not depend on their wording.
    const QString dodvane = Models::RangeModel::subDeviceDescription(EnumTypes::SubDeviceType(4));
    const QString hexvane = Models::RangeModel::subDeviceDescription(EnumTypes::SubDeviceType(3));

    ASSERT_TRUE(item.parseXMLContent(xml("", 4)));
    EXPECT_EQ(item.subDeviceCurrentName(), dodvane);
    // The alias stays empty in this parse, so the change of model alone is relayed, once for the
    // name and once for the description.
    EXPECT_EQ(name.count(), 1);
    EXPECT_EQ(description.count(), 1);

    // Two alias changes, to a blank and back to empty, raise the name count from 1 to 3.
    item.setAlias(" ");
    EXPECT_EQ(item.subDeviceCurrentName(), " ") << "an alias of blanks still counts";
    item.setAlias("");
    EXPECT_EQ(item.subDeviceCurrentName(), dodvane);
    EXPECT_EQ(name.count(), 3);
    EXPECT_EQ(description.count(), 1) << "an alias does not change the model text";

    item.setSubDevice(EnumTypes::SubDeviceType(3));
    EXPECT_EQ(item.subDeviceCurrentName(), hexvane);
    EXPECT_EQ(name.count(), 4);
    EXPECT_EQ(description.count(), 2);
}

TEST(AdapterItem, CapabilityFlagsFollowTheFeatureList)
{
    AdapterItem item;
    QSignalSpy helper(&item, &AdapterItem::helperStatusChanged);
    // The order is part of the test: flags[n] must be the property for the feature with enum value
    // n, because the loops below compare the two by index.
    const char* const flags[] = {"supportAlias",
                                 "supportAudibleAlarm",
                                 "supportAutoRebuild",
                                 "supportIdentify",
                                 "supportLowPowerMode",
                                 "supportMute",
                                 "supportNXPFirmwareUpdate",
                                 "supportPerformanceControl",
                                 "supportRAIDFirmwareUpdate",
                                 "supportSMARTStatus",
                                 "supportUSBConnectionType",
                                 "supportEncryption",
                                 "supportOEMCommandImmediatelyExecuting"};
    for (const char* flag : flags) {
        EXPECT_FALSE(item.property(flag).toBool()) << flag;
    }
    // Each flag answers for its own feature element and no other.
    const QMetaEnum features = QMetaEnum::fromType<AdapterBridgeData::Feature>();
    for (int feature = 0; feature <= 12; ++feature) {
        // Drops the first seven characters of the enumerator's name and puts "Support" before the
        // rest to get the element name. Values 0 to 12 must all have an enumerator, since
        // valueToKey() returns null for an unknown one.
        const std::string element = std::string("Support") + (features.valueToKey(feature) + 7);
        ASSERT_TRUE(item.parseXMLContent(xml("", 4, "<" + element + ">1</" + element + ">")));
        // Checking all 13 flags after each parse also shows that the flag set by the previous
        // record is gone again.
        for (int other = 0; other <= 12; ++other) {
            EXPECT_EQ(item.property(flags[other]).toBool(), other == feature) << element << " " << flags[other];
        }
    }
    EXPECT_EQ(helper.count(), 13) << "one announcement per parse";
}

TEST(AdapterItem, RunningNumberSignalsOnlyChanges)
{
    AdapterItem item;
    QSignalSpy postfix(&item, &AdapterItem::subDeviceCurrentNamePostfixChanged);
    EXPECT_EQ(item.subDeviceCurrentNamePostfix(), 1);
    // The number starts at 1, so of these three calls only the step from 1 to 2 is a change.
    item.setSubDeviceCurrentNamePostfix(1);
    item.setSubDeviceCurrentNamePostfix(2);
    item.setSubDeviceCurrentNamePostfix(2);
    EXPECT_EQ(postfix.count(), 1);
    EXPECT_TRUE(item.setProperty("subDeviceCurrentNamePostfix", 3));
    EXPECT_EQ(item.subDeviceCurrentNamePostfix(), 3);
}

TEST(AdapterItem, CloneIsAnIndependentCopyWithTheSameParent)
{
    // Null gives null for raw and for shared pointers; the cast picks the raw form.
    EXPECT_EQ(AdapterItem::clone(static_cast<const AdapterItem*>(nullptr)), nullptr);
    EXPECT_FALSE(AdapterItem::clone(AdapterItem::Ptr()));

    // Declared before its children, so they are destroyed first and detach themselves. Otherwise
    // the parent would delete source, which lives on the stack.
    QObject parent;
    AdapterItem source(&parent);
    ASSERT_TRUE(source.parseXMLContent(xml("Main", 4, "<SupportMute>1</SupportMute>")));
    source.setSubDeviceCurrentNamePostfix(2);

    std::unique_ptr<AdapterItem> copy(AdapterItem::clone(&source));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->parent(), &parent);
    // Leaves the unique_ptr as the copy's sole owner.
    copy->setParent(nullptr);
    EXPECT_EQ(copy->xmlContent(), source.xmlContent());
    EXPECT_EQ(copy->subDeviceCurrentNamePostfix(), 2);
    EXPECT_TRUE(copy->supportMute());

    // The copy's relays are its own, and a change of the copy leaves the source alone.
    QSignalSpy sourceName(&source, &AdapterItem::subDeviceCurrentNameChanged);
    QSignalSpy copyName(copy.get(), &AdapterItem::subDeviceCurrentNameChanged);
    // This record has no feature element, so the copy loses its mute flag while the source must
    // keep its own.
    ASSERT_TRUE(copy->parseXMLContent(xml("Other", 3)));
    EXPECT_EQ(copyName.count(), 2) << "alias and model both changed";
    EXPECT_EQ(sourceName.count(), 0);
    EXPECT_EQ(source.alias(), "Main");
    EXPECT_TRUE(source.supportMute());

    const AdapterItem::Ptr shared = AdapterItem::clone(std::make_shared<AdapterItem>());
    ASSERT_TRUE(shared);
}

} // namespace
