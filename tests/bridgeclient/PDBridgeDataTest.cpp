// The disk record decoded from its "PD" element: trimmed identity texts, size in bytes, the SMART
// table, features, change signals and the derived texts.
#include "QtPrinters.h"
#include "SignalLog.h"

#include <bridgeclient/records/PDBridgeData.h>

#include <vocabulary/RangeModel.h>
#include <vocabulary/VocabularyRegistration.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using bridgeclienttest::SignalLog;
using Models::PDBridgeData;

// Twenty-four fields are given here and the three support elements together make the features
// list, which accounts for the 25 signals expected below. ID appears both as the disk's own
// element and inside SMARTID, and the two must not be mixed up. The second raw value list is one
// item short.
const char* const FullDisk = R"(<PD>
  <AdapterID>1</AdapterID><BGAPercentage>12</BGAPercentage><BGAStatus>3</BGAStatus><CurrentSpeed>6</CurrentSpeed>
  <DeviceType>0</DeviceType><Firmware> FW01 </Firmware><ID>3</ID><Model>  ST4000  DM </Model>
  <PackageVDID>0</PackageVDID><PDBGAType>1</PDBGAType><PDCache>1</PDCache><Feature>4294967295</Feature>
  <PDSMART>1</PDSMART><PDStatus>2</PDStatus><Serial>	ZC1 </Serial><Size>1000</Size>
  <SMARTAttributeName><AttributeName>  Raw Read Error Rate </AttributeName><AttributeName>Spin-Up Time</AttributeName>
  </SMARTAttributeName>
  <SMARTCurrentValue><CurrentValue>100</CurrentValue><CurrentValue>97</CurrentValue></SMARTCurrentValue>
  <SMARTID><ID>1</ID><ID>3</ID></SMARTID>
  <SMARTRawValue0><RawValue0>-5</RawValue0><RawValue0>0</RawValue0></SMARTRawValue0>
  <SMARTRawValue1><RawValue1>7</RawValue1></SMARTRawValue1>
  <SMARTStatusFlags><StatusFlags>15</StatusFlags><StatusFlags>3</StatusFlags></SMARTStatusFlags>
  <SMARTThresholdValue><ThresholdValue>6</ThresholdValue><ThresholdValue>0</ThresholdValue></SMARTThresholdValue>
  <SMARTWorstValue><WorstValue>99</WorstValue><WorstValue>97</WorstValue></SMARTWorstValue>
  <SupportSpare>true</SupportSpare><SupportMediaPatrol>1</SupportMediaPatrol><SupportMigration>0</SupportMigration>
</PD>)";

class BridgeClientDiskRecord : public ::testing::Test {
protected:
    void SetUp() override { registerVocabularyTypes(); }
};

TEST_F(BridgeClientDiskRecord, DecodesEveryFieldWithTrimmedTextsAndBytes)
{
    PDBridgeData record;
    ASSERT_TRUE(record.parseXMLContent(QString::fromUtf8(FullDisk)));
    EXPECT_EQ(record.adapterId(), 1);
    EXPECT_EQ(record.bgaPercentage(), 12);
    EXPECT_EQ(record.bgaStatus(), EnumTypes::BGAStatusType::BGAStatus_Paused);
    EXPECT_EQ(record.currentSpeed(), 6);
    EXPECT_EQ(record.deviceType(), EnumTypes::DeviceType::Device_DIRECT_ACCESS_BLOCK);
    EXPECT_EQ(record.firmware(), QStringLiteral("FW01"));
    EXPECT_EQ(record.id(), 3);
    EXPECT_EQ(record.model(), QStringLiteral("ST4000  DM")) << "inner blanks stay";
    EXPECT_EQ(record.packageVDID(), 0);
    EXPECT_EQ(record.pdBGA(), EnumTypes::PDBGAType::PDBGA_MediaPatrol);
    EXPECT_EQ(record.pdCache(), EnumTypes::PDCacheType::PDCache_Enable);
    // 4294967295 is all 32 bits set; a signed 32-bit number could not hold it.
    EXPECT_EQ(record.pdFeature(), 0xFFFFFFFFu) << "an unsigned bit set";
    EXPECT_TRUE(record.pdSMART());
    EXPECT_EQ(record.pdStatus(), EnumTypes::PDStatusType::PDStatus_Assigned);
    EXPECT_EQ(record.serial(), QStringLiteral("ZC1"));
    // The element gives the size in units of 1024 bytes: 1000 becomes 1024000.
    EXPECT_EQ(record.size(), 1000u * 1024);
    EXPECT_EQ(record.smartAttributeNames(), (QStringList{"Raw Read Error Rate", "Spin-Up Time"}));
    EXPECT_EQ(record.smartCurrentValues(), (QList<int>{100, 97}));
    EXPECT_EQ(record.smartIDs(), (QList<int>{1, 3}));
    EXPECT_EQ(record.smartRAWValues0(), (QList<int>{-5, 0}));
    // One value arrived here against two in the other lists. Code that reads the lists as the rows
    // of one table has to check each length, not just that of the names.
    EXPECT_EQ(record.smartRAWValues1(), QList<int>{7}) << "the lists are not made to agree in length";
    EXPECT_EQ(record.smartStatusFlags(), (QList<int>{15, 3}));
    EXPECT_EQ(record.smartThresholdValues(), (QList<int>{6, 0}));
    EXPECT_EQ(record.smartWorstValues(), (QList<int>{99, 97}));

    // The test fixes no order for the features, so a sorted copy is compared. SupportMigration is
    // 0 and must add nothing.
    QList<PDBridgeData::Feature> features = record.features();
    std::sort(features.begin(), features.end());
    EXPECT_EQ(features, (QList<PDBridgeData::Feature>{PDBridgeData::FeatureMediaPatrol, PDBridgeData::FeatureSpare}));

    // The derived texts must follow the decoded fields; the size text is worked out from the
    // bytes, 1024000, not from the element's 1000.
    EXPECT_EQ(record.sizeStr(), Models::RangeModel::sizeStr(1024000, true));
    EXPECT_EQ(record.pdStatusDescription(),
              Models::RangeModel::pdStatusDescription(EnumTypes::PDStatusType::PDStatus_Assigned));
    EXPECT_EQ(record.pdBGADescription(), QStringLiteral("Disk check"));
    EXPECT_EQ(record.bgaStatusDescription(), QStringLiteral("Paused"));
    EXPECT_EQ(record.deviceTypeDescription(),
              Models::RangeModel::deviceDescription(EnumTypes::DeviceType::Device_DIRECT_ACCESS_BLOCK));
}

TEST_F(BridgeClientDiskRecord, AnElementWithOnlyItsIdGivesDefaults)
{
    PDBridgeData record;
    SignalLog log(&record);
    ASSERT_TRUE(record.parseXMLContent(QStringLiteral("<PD><ID>3</ID></PD>")));
    EXPECT_EQ(record.id(), 3);
    EXPECT_EQ(record.adapterId(), -1);
    EXPECT_EQ(record.bgaPercentage(), 0);
    EXPECT_EQ(record.currentSpeed(), 0);
    // -1 and not 0, because 0 is a real number here, as the full disk shows.
    EXPECT_EQ(record.packageVDID(), -1);
    EXPECT_EQ(record.pdFeature(), 0u);
    EXPECT_EQ(record.pdStatus(), EnumTypes::PDStatusType::PDStatus_Undefined);
    EXPECT_EQ(record.size(), 0u);
    EXPECT_TRUE(record.smartAttributeNames().isEmpty());
    EXPECT_TRUE(record.features().isEmpty());
    // SMART state and features are signalled at every decode, even when they keep their defaults;
    // the id is the only field that really changed.
    EXPECT_EQ(log.entries, (QStringList{"idChanged", "pdSMARTChanged", "featuresChanged"}));
}

TEST_F(BridgeClientDiskRecord, ASecondIdenticalDecodeSignalsOnlySmartStateAndFeatures)
{
    PDBridgeData record;
    SignalLog first(&record);
    ASSERT_TRUE(record.parseXMLContent(QString::fromUtf8(FullDisk)));
    EXPECT_EQ(first.entries.size(), 25) << first.entries.join(' ').toStdString();
    SignalLog second(&record);
    ASSERT_TRUE(record.parseXMLContent(QString::fromUtf8(FullDisk)));
    // These two signals come from a decode that changed nothing, so a listener cannot take them as
    // proof of a new value.
    EXPECT_EQ(second.entries, (QStringList{"pdSMARTChanged", "featuresChanged"}));
}

TEST_F(BridgeClientDiskRecord, SettersStoreTextsAsGiven)
{
    PDBridgeData record;
    ASSERT_TRUE(record.parseXMLContent(QStringLiteral("<PD><Model>  M1  </Model></PD>")));
    EXPECT_EQ(record.model(), QStringLiteral("M1"));
    SignalLog log(&record);
    // Decoding trims, the setter does not. The stored M1 therefore differs from the padded text
    // and modelChanged follows; a setter that trimmed would see no change.
    record.setModel(QStringLiteral("  M1  "));
    EXPECT_EQ(record.model(), QStringLiteral("  M1  "));
    record.setSmartAttributeNames({QStringLiteral(" a ")});
    EXPECT_EQ(record.smartAttributeNames(), QStringList{" a "});
    // setPDSMART signals on every call, even for the value already stored, while setSize compares
    // first: two calls to each give two signals and one.
    record.setPDSMART(false);
    record.setPDSMART(false);
    record.setSize(1000u * 1024);
    record.setSize(1000u * 1024);
    EXPECT_EQ(log.entries, (QStringList{"modelChanged", "smartAttributeNamesChanged", "pdSMARTChanged",
                                        "pdSMARTChanged", "sizeChanged"}));
}

TEST_F(BridgeClientDiskRecord, SupportElementsReadAsFlags)
{
    // The value is read without regard to case, so TRUE counts, and an empty element is false. The
    // element's name does depend on case: supportSpare is not recognised and the feature stays
    // absent.
    const std::pair<const char*, bool> cases[] = {
        {"<SupportSpare>true</SupportSpare>", true},   {"<SupportSpare>1</SupportSpare>", true},
        {"<SupportSpare>TRUE</SupportSpare>", true},   {"<SupportSpare>0</SupportSpare>", false},
        {"<SupportSpare>false</SupportSpare>", false}, {"<SupportSpare/>", false},
        {"<supportSpare>1</supportSpare>", false},
    };
    for (const auto& c : cases) {
        // A new record for each case, so that a spare feature found earlier cannot affect a later
        // result.
        PDBridgeData record;
        ASSERT_TRUE(
            record.parseXMLContent(QStringLiteral("<PD>") + QString::fromLatin1(c.first) + QStringLiteral("</PD>")));
        EXPECT_EQ(record.features().contains(PDBridgeData::FeatureSpare), c.second) << c.first;
    }
}

} // namespace
