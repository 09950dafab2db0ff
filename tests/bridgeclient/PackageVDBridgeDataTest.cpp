// The array record decoded from its "PackageVD" element: sizes in bytes, lists in device order,
// defaults, features, change signals, the shown status of RAID 0 arrays and the activity text.
#include "QtPrinters.h"
#include "SignalLog.h"

#include <bridgeclient/records/PackageVDBridgeData.h>

#include <vocabulary/RangeModel.h>
#include <vocabulary/VocabularyRegistration.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using bridgeclienttest::SignalLog;
using Models::PackageVDBridgeData;
using Status = EnumTypes::VDStatusType;

// Array XML goes into a PackageVDBridgeData through parseXMLContent, and the tests then compare
// its getters, description texts and change signals with fixed values. FullArray supplies a filled
// record, and arrayWith wraps a few child elements for the narrower cases. Several tests decode
// twice into the same record, so a value left over from the first decode would show. A SignalLog
// has to be attached before the step it watches, because the tests compare its whole list of
// entries.
const char* const FullArray = R"(<PackageVD>
  <Available>100</Available><BGAPercentage>42</BGAPercentage><BGAStatus>1</BGAStatus><DiskBlock>3</DiskBlock>
  <Disks><ID>2</ID><ID>0</ID><ID>1</ID></Disks><ID>4</ID><Name>  Media  </Name><PDCache>1</PDCache>
  <PDCount>3</PDCount><RAID>5</RAID><Size>1000</Size><SpareDisks><ID>5</ID></SpareDisks><StripeSize>256</StripeSize>
  <TargetDisks><ID>6</ID><ID>7</ID></TargetDisks><TargetRAID>6</TargetRAID><TargetSize>2000</TargetSize>
  <Used>900</Used><VDBGAType>1</VDBGAType><VDCache>0</VDCache><VDStatus>1</VDStatus><Encrypted>1</Encrypted>
  <SupportBGAPercentage>1</SupportBGAPercentage><SupportRebuild>true</SupportRebuild><SupportName>0</SupportName>
  <SupportConsistencyCheckAndFixArray>1</SupportConsistencyCheckAndFixArray><Other>ignored</Other>
</PackageVD>)";

// Joins the text without escaping it, so the children must already be well-formed XML. An unclosed
// child would make the whole element unreadable and the decode would return false.
QString arrayWith(const QString& children)
{
    return QStringLiteral("<PackageVD>") + children + QStringLiteral("</PackageVD>");
}

class BridgeClientArrayRecord : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so one test process calls the registration repeatedly.
    // Work added there has to tolerate being repeated.
    void SetUp() override { registerVocabularyTypes(); }
};

TEST_F(BridgeClientArrayRecord, DecodesEveryFieldWithSizesInBytes)
{
    PackageVDBridgeData record;
    ASSERT_TRUE(record.parseXMLContent(QString::fromUtf8(FullArray)));
    // The XML counts sizes in units of 1024 bytes and the getter returns bytes: 100 becomes
    // 102400. Size, TargetSize and Used follow the same rule below.
    EXPECT_EQ(record.available(), 100u * 1024);
    EXPECT_EQ(record.bgaPercentage(), 42);
    EXPECT_EQ(record.bgaStatus(), EnumTypes::BGAStatusType::BGAStatus_Running);
    EXPECT_EQ(record.diskBlock(), 3);
    EXPECT_EQ(record.disks(), (QList<int>{2, 0, 1})) << "the device's order";
    EXPECT_EQ(record.id(), 4);
    EXPECT_EQ(record.name(), QStringLiteral("  Media  ")) << "names are not trimmed";
    EXPECT_EQ(record.pdCache(), EnumTypes::PDCacheType::PDCache_Enable);
    EXPECT_EQ(record.pdCount(), 3);
    EXPECT_EQ(record.raid(), EnumTypes::RAIDType::RAID_5);
    EXPECT_EQ(record.size(), 1000u * 1024);
    EXPECT_EQ(record.spareDisks(), QList<int>{5});
    EXPECT_EQ(record.stripeSize(), EnumTypes::StripeSizeType::StripeSize_256);
    EXPECT_EQ(record.targetDisks(), (QList<int>{6, 7}));
    EXPECT_EQ(record.targetRAID(), EnumTypes::RAIDType::RAID_6);
    EXPECT_EQ(record.targetSize(), 2000u * 1024);
    EXPECT_EQ(record.used(), 900u * 1024);
    EXPECT_EQ(record.vdBGA(), EnumTypes::VDBGAType::VDBGA_Rebuild);
    EXPECT_EQ(record.vdCache(), EnumTypes::VDCacheType::VDCache_Performance);
    EXPECT_EQ(record.vdStatus(), Status::VDStatus_Degrade);
    EXPECT_TRUE(record.encrypted());

    QList<PackageVDBridgeData::Feature> features = record.features();
    // Sorting keeps the check independent of the order in which features() lists its entries, so
    // the expected list must stay in ascending enumerator order. SupportRebuild is written as
    // "true" and the other two as "1", and both spellings count as set. SupportName is 0 and must
    // therefore be absent.
    std::sort(features.begin(), features.end());
    EXPECT_EQ(features, (QList<PackageVDBridgeData::Feature>{PackageVDBridgeData::FeatureBGAPercentage,
                                                             PackageVDBridgeData::FeatureConsistencyCheckAndFix,
                                                             PackageVDBridgeData::FeatureRebuild}));

    EXPECT_EQ(record.sizeStr(), Models::RangeModel::sizeStr(1024000, true));
    EXPECT_EQ(record.raidDescription(), Models::RangeModel::raidDescription(EnumTypes::RAIDType::RAID_5));
    EXPECT_EQ(record.targetRaidDescription(), Models::RangeModel::raidDescription(EnumTypes::RAIDType::RAID_6));
    EXPECT_EQ(record.vdStatusDescription(), QStringLiteral("Degraded"));
    // The percentage appears because FullArray also sets SupportBGAPercentage to 1. Activity 1
    // with progress 42 gives "Rebuilding (42%)".
    EXPECT_EQ(record.vdBGADescription(), QStringLiteral("Rebuilding (42%)"));
}

TEST_F(BridgeClientArrayRecord, MissingElementsTakeTheirDefaults)
{
    PackageVDBridgeData fresh;
    EXPECT_EQ(fresh.pdCount(), 0);
    EXPECT_EQ(fresh.id(), -1);

    PackageVDBridgeData record;
    // Fills the record first, so that the short decode after it has to reset each value it does
    // not mention. On a fresh record the checks below could pass without any reset taking place.
    ASSERT_TRUE(record.parseXMLContent(QString::fromUtf8(FullArray)));
    ASSERT_TRUE(record.parseXMLContent(arrayWith(QStringLiteral("<ID>9</ID>"))));
    EXPECT_EQ(record.id(), 9);
    EXPECT_EQ(record.pdCount(), -1) << "missing, unlike new";
    EXPECT_EQ(record.diskBlock(), -1);
    EXPECT_EQ(record.size(), 0u);
    EXPECT_EQ(record.bgaPercentage(), 0);
    EXPECT_EQ(record.raid(), EnumTypes::RAIDType::RAID_Undefined);
    EXPECT_EQ(record.vdStatus(), Status::VDStatus_Undefined);
    EXPECT_TRUE(record.disks().isEmpty());
    EXPECT_TRUE(record.name().isEmpty());
    EXPECT_FALSE(record.encrypted());
    EXPECT_TRUE(record.features().isEmpty());
    EXPECT_EQ(record.vdBGADescription(), QString());

    PackageVDBridgeData empty;
    // Absent and empty are different cases for a count: without PDCount the record reads -1, with
    // an empty PDCount it reads 0. Text that is no number, such as "lots", also ends as 0 for a
    // size and does not make the decode fail.
    ASSERT_TRUE(
        empty.parseXMLContent(arrayWith(QStringLiteral("<Size/><PDCount></PDCount><Available>lots</Available>"))));
    EXPECT_EQ(empty.pdCount(), 0) << "present but empty reads 0";
    EXPECT_EQ(empty.available(), 0u) << "a size that is no number is 0 bytes";
}

TEST_F(BridgeClientArrayRecord, ARaid0ArrayHidesOnlyItsMissingInitialisation)
{
    // RAID 0 has nothing to initialise: "not initialised" reads as initialised. A degraded or
    // offline RAID 0 array must read as such.
    struct Case {
        // The level and the stored status are plain integers so that they can be put straight into
        // the XML, including -1, which reads back as undefined.
        int raid;
        int stored;
        Status shown;
    };
    // The pairs {0, 0} and {1, 0} show the rule: the same stored 0 reads as initialised at RAID 0
    // and as not initialised at RAID 1. An undefined level, -1, does not count as RAID 0. The
    // other stored values in the RAID 0 rows pass through, so 4 stays offline and -1 stays
    // undefined.
    const Case cases[] = {
        {0, 0, Status::VDStatus_FunctionalAndInitialized},
        {0, 15, Status::VDStatus_FunctionalAndInitialized},
        {0, 4, Status::VDStatus_Offline},
        {0, 1, Status::VDStatus_Degrade},
        {0, 11, Status::VDStatus_Conflicted},
        {0, -1, Status::VDStatus_Undefined},
        {1, 0, Status::VDStatus_FunctionalButNotInitialized},
        {5, 4, Status::VDStatus_Offline},
        {-1, 0, Status::VDStatus_FunctionalButNotInitialized},
    };
    for (const Case& c : cases) {
        PackageVDBridgeData record;
        ASSERT_TRUE(record.parseXMLContent(
            arrayWith(QStringLiteral("<RAID>%1</RAID><VDStatus>%2</VDStatus>").arg(c.raid).arg(c.stored))));
        EXPECT_EQ(record.vdStatus(), c.shown) << c.raid << "/" << c.stored;
        // The description has to follow the status as shown, not as stored. For {0, 0} a text made
        // from the stored 0 would contradict vdStatus().
        EXPECT_EQ(record.vdStatusDescription(), Models::RangeModel::vdStatusDescription(c.shown))
            << c.raid << "/" << c.stored;
    }
    // The loop compares one description function with another, so a wrong word in both would go
    // unnoticed. This case pins the literal text for an offline RAID 0 array.
    PackageVDBridgeData offline;
    offline.parseXMLContent(arrayWith(QStringLiteral("<RAID>0</RAID><VDStatus>4</VDStatus>")));
    EXPECT_EQ(offline.vdStatusDescription(), QStringLiteral("Offline"));
}

TEST_F(BridgeClientArrayRecord, ALevelChangeThatChangesTheShownStatusSignalsIt)
{
    PackageVDBridgeData record;
    ASSERT_TRUE(record.parseXMLContent(arrayWith(QStringLiteral("<RAID>5</RAID><VDStatus>0</VDStatus>"))));
    // Attached after the decode, so the signals of the initial fill stay out of the expected list.
    SignalLog log(&record);
    // The stored status stays 0 throughout. Going from RAID 5 to RAID 0 turns the shown status
    // from not initialised to initialised, and going on to RAID 1 turns it back, so both steps
    // also signal the status. From RAID 1 to RAID 5 the shown status is the same and raidChanged
    // stands alone. The level's signal comes before the status signal.
    record.setRAID(EnumTypes::RAIDType::RAID_0);
    record.setRAID(EnumTypes::RAIDType::RAID_1);
    record.setRAID(EnumTypes::RAIDType::RAID_5);
    EXPECT_EQ(log.entries,
              (QStringList{"raidChanged", "vdStatusChanged", "raidChanged", "vdStatusChanged", "raidChanged"}));
}

TEST_F(BridgeClientArrayRecord, ActivityTextCarriesTheProgressOnlyWhereTheDeviceReportsIt)
{
    struct Case {
        int activity;
        bool percentageSupported;
        QString expected;
    };
    // Progress needs both a running activity and the support flag. Activity 0 reads "Ready"
    // without a percentage although the flag is set, and the codes 3, -1 and 1024 give an empty
    // text, not a bare "(42%)".
    const Case cases[] = {
        {1, true, QStringLiteral("Rebuilding (42%)")},
        {1, false, QStringLiteral("Rebuilding")},
        {512, true, QStringLiteral("Checking the disk (42%)")},
        {64, false, QStringLiteral("Foreground initialization")},
        {0, true, QStringLiteral("Ready")},
        {3, true, QString()},
        {-1, true, QString()},
        {1024, true, QString()},
    };
    for (const Case& c : cases) {
        PackageVDBridgeData record;
        ASSERT_TRUE(
            record.parseXMLContent(arrayWith(QStringLiteral("<VDBGAType>%1</VDBGAType><BGAPercentage>42</BGAPercentage>"
                                                            "<SupportBGAPercentage>%2</SupportBGAPercentage>")
                                                 .arg(c.activity)
                                                 .arg(c.percentageSupported ? 1 : 0))));
        EXPECT_EQ(record.vdBGADescription(), c.expected) << c.activity << " " << c.percentageSupported;
    }
}

TEST_F(BridgeClientArrayRecord, ASecondIdenticalDecodeSignalsOnlyTheFeatures)
{
    PackageVDBridgeData record;
    SignalLog first(&record);
    ASSERT_TRUE(record.parseXMLContent(QString::fromUtf8(FullArray)));
    // FullArray has 21 value elements that the record keeps as fields, and the feature list adds
    // one more signal: 21 + 1 = 22. A new field in FullArray means raising this number. The
    // feature signal must come last.
    EXPECT_EQ(first.entries.size(), 22) << first.entries.join(' ').toStdString();
    EXPECT_EQ(first.entries.last(), QStringLiteral("featuresChanged"));

    SignalLog second(&record);
    ASSERT_TRUE(record.parseXMLContent(QString::fromUtf8(FullArray)));
    // The feature signal is sent on each decode even when the set is the same, so a listener must
    // not take it as proof of a change.
    EXPECT_EQ(second.entries, QStringList{"featuresChanged"});

    SignalLog setter(&record);
    // The decoded size is 1000 * 1024 bytes, so this call repeats the current value and stays
    // silent. Passing 1000, the number in the XML, would count as a change.
    record.setSize(1000u * 1024);
    record.setDisks({2, 0, 1});
    EXPECT_TRUE(setter.entries.isEmpty()) << "setters take bytes and compare lists element by element";
    // The same three drives in another order are a different value, because the list keeps the
    // device's order.
    record.setDisks({0, 1, 2});
    EXPECT_EQ(setter.entries, QStringList{"disksChanged"});
}

TEST_F(BridgeClientArrayRecord, TheBridgeSerialIsReadOnlyFromThePlatformPartAndWhole)
{
    // Uses the element name Disks, like the array's own member list, but one level deeper. A
    // decoder that searched for Disks at any depth would take these drives for members.
    const QString platformDisks = QStringLiteral("<Disks><Disk><ID>disk5</ID></Disk></Disks>");
    const struct {
        const char* what;
        QString children;
        QString serial;
    } cases[] = {
        {"trimmed, beside the short form and the drives",
         QStringLiteral("<ID>0</ID><PlatformSpecific><USBBridgeSerial> 0000ABCD1234 </USBBridgeSerial>"
                        "<USBBridgeSerialTrim8Symbols>ABCD1234</USBBridgeSerialTrim8Symbols>") +
             platformDisks + QStringLiteral("</PlatformSpecific>"),
         QStringLiteral("0000ABCD1234")},
        {"outside the platform part it is not the bridge's",
         QStringLiteral("<ID>0</ID><USBBridgeSerial>0000ABCD1234</USBBridgeSerial>"), QString()},
        {"a platform part without it", QStringLiteral("<ID>0</ID><PlatformSpecific>") + platformDisks +
                                           QStringLiteral("</PlatformSpecific>"),
         QString()},
        {"a long text, never cut",
         QStringLiteral("<ID>0</ID><PlatformSpecific><USBBridgeSerial>") + QString(65, QLatin1Char('7')) +
             QStringLiteral("</USBBridgeSerial></PlatformSpecific>"),
         QString(65, QLatin1Char('7'))},
    };
    for (const auto& c : cases) {
        PackageVDBridgeData record;
        // Gives the record an earlier serial, so the cases that expect an empty one prove that the
        // second decode clears it.
        ASSERT_TRUE(record.parseXMLContent(arrayWith(QStringLiteral(
            "<PlatformSpecific><USBBridgeSerial>EARLIER</USBBridgeSerial></PlatformSpecific>"))));
        ASSERT_TRUE(record.parseXMLContent(arrayWith(c.children))) << c.what;
        EXPECT_EQ(record.usbBridgeSerial(), c.serial) << c.what;
        EXPECT_TRUE(record.disks().isEmpty()) << c.what << ": the platform part's drives are not members";
    }
}

TEST_F(BridgeClientArrayRecord, OtherElementsAreRefusedWithoutChange)
{
    PackageVDBridgeData record;
    ASSERT_TRUE(record.parseXMLContent(arrayWith(QStringLiteral("<ID>3</ID>"))));
    // The refused inputs are an empty text, a different root, the right root in the wrong letter
    // case, and a child that is never closed.
    for (const QString& text : {QString(), QStringLiteral("<PD><ID>1</ID></PD>"), QStringLiteral("<packageVD/>"),
                                QStringLiteral("<PackageVD><ID>1</PackageVD>")}) {
        EXPECT_FALSE(record.parseXMLContent(text)) << text.toStdString();
        EXPECT_EQ(record.id(), 3);
        // The text is replaced even though the decode failed, while the fields keep their old
        // values. After a false return, xmlContent() and the getters therefore describe different
        // inputs.
        EXPECT_EQ(record.xmlContent(), text);
    }
    // Casting from a plain QObject pointer to a class that is not a QObject works only when the
    // record's class declares it as a Qt interface. Without that declaration the cast would give
    // null.
    QObject* object = &record;
    EXPECT_NE(qobject_cast<Models::AbstractBridgeData*>(object), nullptr);
    EXPECT_EQ(PackageVDBridgeData::rootTagName(), QStringLiteral("PackageVD"));
}

} // namespace
