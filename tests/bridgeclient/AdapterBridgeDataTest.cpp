// The adapter record decoded from its "Adapter" element: defaults, trimming, codes, features,
// change signals and its derived texts.
#include "QtPrinters.h"
#include <bridgeclient/records/AdapterBridgeData.h>

#include <vocabulary/VocabularyRegistration.h>

#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using Models::AdapterBridgeData;

// A record with a value for each stored field. Spaces around the driver, firmware and serial texts
// show which of them are trimmed, the RAID list mixes numbers with a key name, SupportAlias is
// present but 0, and Unknown must be skipped without failing the decode.
const char* const FullAdapter = R"(<Adapter>
  <AdapterLinkType>1</AdapterLinkType><AlarmStatus>1</AlarmStatus><AutoRebuild>true</AutoRebuild>
  <Bootloader>BL 2.1</Bootloader><Device>8</Device><DiskCheckSpeed>3</DiskCheckSpeed>
  <Driver>  drv 1.0  </Driver><Firmware>  FW 5.4.0 </Firmware><ID>2</ID><InitSpeed>4</InitSpeed>
  <LowPowerMode>1</LowPowerMode><MaxParityDisks>2</MaxParityDisks><MaxPD>8</MaxPD><MigrateSpeed>5</MigrateSpeed>
  <NXPVersion>N1.2</NXPVersion><PortCount>8</PortCount><RebuildSpeed>6</RebuildSpeed><Revision>A1</Revision>
  <Serial>  SN-0042 </Serial><SMARTPoll>1</SMARTPoll><SubDevice>4</SubDevice><SubVendor>4660</SubVendor>
  <SupportRAIDMode><RAID>0</RAID><RAID>RAID_5</RAID><RAID>16</RAID></SupportRAIDMode>
  <SupportStripeSize><StripeSize>64</StripeSize><StripeSize>256</StripeSize></SupportStripeSize>
  <SyncSpeed>7</SyncSpeed><Vendor>255</Vendor><Alias>Studio</Alias><Encrypted>1</Encrypted>
  <SupportMute>1</SupportMute><SupportAlias>0</SupportAlias><SupportSMARTStatus>true</SupportSMARTStatus>
  <Unknown>ignored</Unknown>
</Adapter>)";

class BridgeClientAdapterRecord : public ::testing::Test {
protected:
    // Registration runs before each test, so a test works the same when it is run alone or in
    // another order.
    void SetUp() override { registerVocabularyTypes(); }
};

TEST_F(BridgeClientAdapterRecord, DecodesEveryFieldOfAFullElement)
{
    AdapterBridgeData record;
    // An assertion that ends the test: after a failed decode the comparisons below would just
    // repeat the same failure.
    ASSERT_TRUE(record.parseXMLContent(QString::fromUtf8(FullAdapter)));
    EXPECT_EQ(record.adapterLinkType(), EnumTypes::AdapterLinkType::AdapterLink_USB);
    EXPECT_TRUE(record.alarmStatus());
    EXPECT_TRUE(record.autoRebuild());
    EXPECT_EQ(record.bootLoader(), QStringLiteral("BL 2.1"));
    EXPECT_EQ(record.device(), 8);
    EXPECT_EQ(record.diskCheckSpeed(), 3);
    EXPECT_EQ(record.driver(), QStringLiteral("  drv 1.0  ")) << "only firmware and serial are trimmed";
    EXPECT_EQ(record.firmware(), QStringLiteral("FW 5.4.0"));
    EXPECT_EQ(record.id(), 2);
    EXPECT_EQ(record.initSpeed(), 4);
    EXPECT_TRUE(record.lowPowerMode());
    EXPECT_EQ(record.maxParityDisks(), 2);
    EXPECT_EQ(record.maxPD(), 8);
    EXPECT_EQ(record.migrateSpeed(), 5);
    EXPECT_EQ(record.nxpVersion(), QStringLiteral("N1.2"));
    EXPECT_EQ(record.portCount(), 8);
    EXPECT_EQ(record.rebuildSpeed(), 6);
    EXPECT_EQ(record.revision(), QStringLiteral("A1"));
    EXPECT_EQ(record.serial(), QStringLiteral("SN-0042"));
    EXPECT_TRUE(record.smartPoll());
    EXPECT_EQ(record.subDevice(), EnumTypes::SubDeviceType::SubDevice_Kelvor_Dodvane);
    // The element holds the decimal number 4660 and the record gives it as hex text: 4660 = 1*4096
    // + 2*256 + 3*16 + 4, hence 0x1234.
    EXPECT_EQ(record.subVendor(), QStringLiteral("0x1234"));
    // List items may be code numbers or key names, and the document's order is kept. The item 16
    // is the code of RAID_10, not a level number, while RAID_5 is found by its name.
    EXPECT_EQ(record.supportRAIDMode(),
              (EnumTypes::RAIDTypeList{EnumTypes::RAIDType::RAID_0, EnumTypes::RAIDType::RAID_5,
                                       EnumTypes::RAIDType::RAID_10}));
    EXPECT_EQ(record.supportStripeSize(), (EnumTypes::StripeSizeTypeList{EnumTypes::StripeSizeType::StripeSize_64,
                                                                         EnumTypes::StripeSizeType::StripeSize_256}));
    EXPECT_EQ(record.syncSpeed(), 7);
    // Vendor texts are padded to four hex digits, so 255 becomes 0x00FF and not 0xFF.
    EXPECT_EQ(record.vendor(), QStringLiteral("0x00FF"));
    EXPECT_EQ(record.alias(), QStringLiteral("Studio"));
    EXPECT_TRUE(record.encrypted());
    // The record keeps the source text as it was given, with its spaces and the unknown element.
    EXPECT_EQ(record.xmlContent(), QString::fromUtf8(FullAdapter));

    QList<AdapterBridgeData::Feature> features = record.features();
    // Sorting makes the comparison independent of the order in which features are collected.
    // SupportAlias is 0 and therefore adds no feature.
    std::sort(features.begin(), features.end());
    EXPECT_EQ(features, (QList<AdapterBridgeData::Feature>{AdapterBridgeData::FeatureMute,
                                                           AdapterBridgeData::FeatureSMARTStatus}));

    // The derived text shows the level and not the stored code: RAID_10, read from 16, appears as
    // "10". Entries are joined with "; ".
    EXPECT_EQ(record.supportRAIDModeString(), QStringLiteral("0; 5; 10"));
    EXPECT_EQ(record.supportStripeSizeString(), QStringLiteral("64 K; 256 K"));
    EXPECT_EQ(record.adapterLinkTypeDescription(), QStringLiteral("USB connection"));
    EXPECT_FALSE(record.subDeviceDescription().isEmpty());
}

TEST_F(BridgeClientAdapterRecord, MissingAndEmptyElementsTakeDifferentValues)
{
    // A record that has not decoded anything starts with 0 for the disk and port counts but with
    // -1 as its id.
    AdapterBridgeData fresh;
    EXPECT_EQ(fresh.maxPD(), 0);
    EXPECT_EQ(fresh.maxParityDisks(), 0);
    EXPECT_EQ(fresh.portCount(), 0);
    EXPECT_EQ(fresh.id(), -1);

    // After a successful decode, an element that was absent gives -1 for these counts. That
    // differs from the 0 of a new record, so the two states can be told apart.
    AdapterBridgeData missing;
    ASSERT_TRUE(missing.parseXMLContent(QStringLiteral("<Adapter><ID>1</ID></Adapter>")));
    EXPECT_EQ(missing.maxPD(), -1);
    EXPECT_EQ(missing.maxParityDisks(), -1);
    EXPECT_EQ(missing.portCount(), -1);
    EXPECT_EQ(missing.subDevice(), EnumTypes::SubDeviceType::SubDevice_Undefined);

    // An element that is present but empty counts as given: numbers and codes become 0, texts
    // become empty and the alarm flag is false. MaxPD thus has 0 here and -1 when it is left out.
    AdapterBridgeData empty;
    ASSERT_TRUE(empty.parseXMLContent(
        QStringLiteral("<Adapter><MaxPD/><SubDevice></SubDevice><Serial/><Vendor/><AlarmStatus/></Adapter>")));
    EXPECT_EQ(empty.maxPD(), 0);
    // The comparison uses the number 0, since what matters is the converted code and not which
    // enumerator has it.
    EXPECT_EQ(static_cast<int>(empty.subDevice()), 0);
    EXPECT_EQ(empty.serial(), QString());
    EXPECT_EQ(empty.vendor(), QString());
    EXPECT_FALSE(empty.alarmStatus());
}

TEST_F(BridgeClientAdapterRecord, ADecodeReplacesEveryFieldAndAnEmptyElementResetsThem)
{
    AdapterBridgeData record;
    ASSERT_TRUE(record.parseXMLContent(QString::fromUtf8(FullAdapter)));
    // A decode does not merge with earlier values. A bare root element is accepted, and each field
    // it leaves out goes back to its value for "missing".
    ASSERT_TRUE(record.parseXMLContent(QStringLiteral("<Adapter/>")));
    EXPECT_EQ(record.id(), -1);
    EXPECT_EQ(record.maxPD(), -1);
    EXPECT_EQ(record.firmware(), QString());
    EXPECT_EQ(record.adapterLinkType(), EnumTypes::AdapterLinkType::AdapterLink_Undefined);
    EXPECT_FALSE(record.lowPowerMode());
    EXPECT_TRUE(record.supportRAIDMode().isEmpty());
    EXPECT_TRUE(record.features().isEmpty());
    EXPECT_EQ(record.supportStripeSizeString(), QString()) << "not the texts of all stripe sizes";
    EXPECT_EQ(record.supportRAIDModeString(), QString());
}

TEST_F(BridgeClientAdapterRecord, RefusedTextsChangeNoFieldButAreKeptAsContent)
{
    AdapterBridgeData record;
    ASSERT_TRUE(record.parseXMLContent(QString::fromUtf8(FullAdapter)));
    // The spy is attached after the successful decode, so it counts just the signals of the
    // refused texts, of which there must be none.
    QSignalSpy serialChanged(&record, &AdapterBridgeData::serialChanged);
    // Four ways to be refused: a null text, another record's root, the right root in the wrong
    // letter case, and XML that is not well formed.
    for (const QString& text : {QString(), QStringLiteral("<PD><ID>9</ID></PD>"), QStringLiteral("<adapter/>"),
                                QStringLiteral("<Adapter><ID>9</Adapter>")}) {
        EXPECT_FALSE(record.parseXMLContent(text)) << text.toStdString();
        // The content text is replaced even when the decode fails, so xmlContent() may not match
        // the fields. Here the id stays 2 although three of the four texts are not empty and two
        // of them name 9.
        EXPECT_EQ(record.xmlContent(), text);
        EXPECT_EQ(record.id(), 2);
    }
    EXPECT_EQ(serialChanged.count(), 0);
}

TEST_F(BridgeClientAdapterRecord, CodesAndNumbersThatDoNotConvertGiveZero)
{
    AdapterBridgeData record;
    // None of these faults makes the decode fail. "two" gives id 0, "x" gives code 0 and so
    // RAID_0, and "beef" is not taken as hex but as 0, which prints as 0x0000. An empty Vendor
    // element, by contrast, gives an empty text.
    ASSERT_TRUE(record.parseXMLContent(QStringLiteral(
        "<Adapter><ID>two</ID><SubDevice>abc</SubDevice><AdapterLinkType>AdapterLink_TB</AdapterLinkType>"
        "<SupportRAIDMode><RAID>x</RAID><RAID>96</RAID></SupportRAIDMode><Vendor>beef</Vendor></Adapter>")));
    EXPECT_EQ(record.id(), 0);
    EXPECT_EQ(static_cast<int>(record.subDevice()), 0);
    EXPECT_EQ(record.adapterLinkType(), EnumTypes::AdapterLinkType::AdapterLink_TB) << "key names convert";
    EXPECT_EQ(record.supportRAIDMode(),
              (EnumTypes::RAIDTypeList{EnumTypes::RAIDType::RAID_0, EnumTypes::RAIDType::RAID_60}));
    EXPECT_EQ(record.vendor(), QStringLiteral("0x0000"));
}

// Every signal that the record class declares, by name, with how often it fired.
std::map<std::string, int> firedSignals(AdapterBridgeData& record, const std::function<void()>& action)
{
    // The spies are held through pointers because a QSignalSpy is a QObject and can be neither
    // copied nor moved when the vector grows.
    std::vector<std::pair<std::string, std::unique_ptr<QSignalSpy>>> spies;
    const QMetaObject& meta = AdapterBridgeData::staticMetaObject;
    // Starting at methodOffset() leaves out what the base classes declare, such as QObject's
    // destroyed signal.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() == QMetaMethod::Signal) {
            // Qt's string form of a signal is its signature with a leading "2", which is what the
            // SIGNAL macro produces. The spies must be connected before the action runs.
            spies.emplace_back(method.name().toStdString(),
                               std::make_unique<QSignalSpy>(&record, ("2" + method.methodSignature()).constData()));
        }
    }
    action();
    std::map<std::string, int> fired;
    for (const auto& spy : spies) {
        // Silent signals are left out, so an expected map that names four entries also states that
        // no other signal fired.
        if (spy.second->count() > 0) {
            fired[spy.first] = spy.second->count();
        }
    }
    return fired;
}

TEST_F(BridgeClientAdapterRecord, ASecondIdenticalDecodeSignalsOnlyTheAlwaysSignallingFields)
{
    AdapterBridgeData record;
    const auto first = firedSignals(record, [&] { record.parseXMLContent(QString::fromUtf8(FullAdapter)); });
    // The number is made up of the 28 stored properties plus featuresChanged. A new stored field
    // with its own signal needs this count raised and a value in FullAdapter.
    EXPECT_EQ(first.size(), 29u) << "every field changed, the features included";

    const auto second = firedSignals(record, [&] { record.parseXMLContent(QString::fromUtf8(FullAdapter)); });
    // Repeating the same text leaves the values equal, so just the signals sent without a
    // comparison remain, once each.
    const std::map<std::string, int> expected{
        {"alarmStatusChanged", 1}, {"autoRebuildChanged", 1}, {"featuresChanged", 1}, {"smartPollChanged", 1}};
    EXPECT_EQ(second, expected);
}

TEST_F(BridgeClientAdapterRecord, SettersSignalOnChangeExceptTheThreeThatAlwaysDo)
{
    AdapterBridgeData record;
    // These calls pass the values a new record already has, among them -1 for the device. The
    // three flag setters signal even so.
    const auto same = firedSignals(record, [&] {
        record.setDevice(-1);
        record.setSerial(QString());
        record.setSupportRAIDMode({});
        record.setAlarmStatus(false);
        record.setAutoRebuild(false);
        record.setSmartPoll(false);
    });
    EXPECT_EQ(same, (std::map<std::string, int>{
                        {"alarmStatusChanged", 1}, {"autoRebuildChanged", 1}, {"smartPollChanged", 1}}));

    // setRevision(255) stores the hex text FF, without the prefix and padding used for vendor ids.
    // Setting "FF" afterwards changes nothing, so revisionChanged fires once for the two calls.
    // The negative sub vendor leaves the text empty as before and stays silent.
    const auto changed = firedSignals(record, [&] {
        record.setRevision(255);
        record.setRevision(QStringLiteral("FF"));
        record.setVendor(10);
        record.setSubVendor(-3);
    });
    EXPECT_EQ(changed, (std::map<std::string, int>{{"revisionChanged", 1}, {"vendorChanged", 1}}));
    EXPECT_EQ(record.revision(), QStringLiteral("FF"));
    EXPECT_EQ(record.vendor(), QStringLiteral("0x000A"));
    EXPECT_EQ(record.subVendor(), QString()) << "a negative value stores no text";
    // A negative number also clears a text that was set: 0x000A becomes empty.
    record.setVendor(-1);
    EXPECT_EQ(record.vendor(), QString());
}

TEST_F(BridgeClientAdapterRecord, IsReachableThroughItsRecordInterfaceAndKeepsItsPropertyOrder)
{
    AdapterBridgeData record;
    QObject* object = &record;
    // The run-time cast from QObject must arrive at the same base pointer as the compile-time
    // conversion, for code that holds the record just as a QObject.
    EXPECT_EQ(qobject_cast<Models::AbstractBridgeData*>(object), static_cast<Models::AbstractBridgeData*>(&record));

    // The model layer and QML address these by name, in this meta-object order.
    const QStringList expected =
        QStringLiteral(
            "adapterLinkType alarmStatus autoRebuild bootLoader device diskCheckSpeed driver firmware id initSpeed "
            "lowPowerMode maxParityDisks maxPD migrateSpeed nxpVersion portCount rebuildSpeed revision serial "
            "smartPoll "
            "subDevice subVendor supportRAIDMode supportStripeSize syncSpeed vendor alias encrypted "
            "adapterLinkTypeDescription subDeviceDescription supportRAIDModeString supportStripeSizeString")
            .split(QLatin1Char(' '));
    QStringList names;
    const QMetaObject& meta = AdapterBridgeData::staticMetaObject;
    // Starting at propertyOffset() skips inherited properties such as objectName. Comparing the
    // whole list makes an added, renamed or moved property fail here; the last four names are the
    // derived texts.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        names.append(QString::fromLatin1(meta.property(i).name()));
    }
    EXPECT_EQ(names, expected);
    EXPECT_EQ(AdapterBridgeData::rootTagName(), QStringLiteral("Adapter"));
}

} // namespace
