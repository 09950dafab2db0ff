// The HID family's information documents and conditions over simulated enclosures selected in a
// model's bridge wrapper, compared whole (element order is part of the answer), and the unit
// serial's short form.

#include "HidFamilyBridgeFixture.h"
#include "HidFamilyFixture.h"
#include "devices/hid/Diradov2/BridgeWrapper.h"
#include "devices/hid/HIDLegendReadings.h"
#include "devices/twobay/XMLElementWriters.h"
#include "sim/devices/hid/HidEnclosureFirmware.h"

#include <tinyxml2.h>

#include <functional>

using namespace Kelvor;

namespace {

using HidDocumentsTest = tw::test::HidFamilyBridgeTest;

// Only what the rows vary is passed in; the HID serial is left out because plugSerial() sets it
// when the enclosure is plugged. The unit serial neither starts nor ends with a zero, so its short
// form equals the full one and kHealthyArray holds the same text in both serial elements.
platform::sim::HidEnclosureConfig enclosureWith(uint8_t raidMode, uint8_t raidState, uint8_t secondSlot = 0,
                                                uint8_t powerMode = 0)
{
    platform::sim::HidEnclosureConfig config;
    config.unitSerial = "KLV2410000004711";
    config.raidMode = raidMode;
    config.raidState = raidState;
    // Slot index 1 is the disk the documents call ID 2, since disk ids start at 1. Slot 0 keeps
    // its default state, so disk 1 reads as healthy in every row. A value of 3 makes disk 2 locked
    // (PDStatus 512), and 1 makes it missing (an empty PD element).
    config.slots[1].state = secondSlot;
    config.powerMode = powerMode;
    return config;
}

// Two disks of 7814037168 blocks: 3906933593 KiB each, rounded as the labels round.
const std::string kHealthyArray =
    "<PackageVD><Available>0</Available><BGAStatus>0</BGAStatus><ID>1</ID><Name>Array</Name><PDCount>2</PDCount>"
    "<RAID>1</RAID><Size>3906933593</Size><Used>0</Used><VDBGAType>0</VDBGAType><VDStatus>15</VDStatus>"
    "<Disks><ID>1</ID><ID>2</ID></Disks><Encrypted>0</Encrypted><SupportAddSpareDrive>0</SupportAddSpareDrive>"
    "<SupportBGAControl>0</SupportBGAControl><BGAPercentage>0</BGAPercentage>"
    "<SupportBGAPercentage>1</SupportBGAPercentage><SupportConsistencyCheckArray>0</SupportConsistencyCheckArray>"
    "<SupportConsistencyCheckAndFixArray>0</SupportConsistencyCheckAndFixArray>"
    "<SupportDeleteArray>0</SupportDeleteArray><SupportDiskBlock>0</SupportDiskBlock>"
    "<SupportInitialization>0</SupportInitialization><SupportMigration>0</SupportMigration>"
    "<SupportModifyArray>1</SupportModifyArray><SupportName>0</SupportName><SupportPDCache>0</SupportPDCache>"
    "<SupportRebuild>0</SupportRebuild><SupportStripeSize>0</SupportStripeSize><SupportVDCache>0</SupportVDCache>"
    "<SupportVDInitializedState>1</SupportVDInitializedState><PlatformSpecific>"
    "<USBBridgeSerial>KLV2410000004711</USBBridgeSerial>"
    "<USBBridgeSerialTrim8Symbols>KLV2410000004711</USBBridgeSerialTrim8Symbols><Disks/></PlatformSpecific>"
    "</PackageVD>";

} // namespace

// Each row plugs its own enclosure, starts its own wrapper and compares one document as text. A
// row with a later step also checks that a change reported after start reaches the document
// through the event job, not only through the first read.
TEST_F(HidDocumentsTest, DocumentsOfSimulatedEnclosures)
{
    struct Row {
        const char* what;
        // The state the enclosure has when it is plugged, so the wrapper already finds it at
        // start.
        platform::sim::HidEnclosureConfig config;
        const char* type;
        const char* id; // null: the list
        std::string expected;
        /** A change the enclosure reports after the wrapper started. */
        std::function<void(platform::sim::HidEnclosureFirmware&)> later = {};
    };
    // Sizes follow from one disk's 3906933593: RAID 1 shows that single figure, while JBOD shows
    // both disks, 2 x 3906933593 = 7813867186. RAID mode 3 in the config reads as 255 in the
    // document. In the sizes row, the mirrored half appears as Backup, so Available and Backup add
    // up to the same 7813867186.
    const std::vector<Row> rows = {
        {"healthy RAID 1, its arrays", enclosureWith(1, 0), "PackageVD", nullptr,
         "<PackageVDs><PackageVD><BGAPercentage>0</BGAPercentage><BGAStatus>0</BGAStatus><ID>1</ID>"
         "<Name>Array</Name><RAID>1</RAID><Size>3906933593</Size><VDBGAType>0</VDBGAType><VDStatus>15</VDStatus>"
         "</PackageVD></PackageVDs>"},
        {"healthy RAID 1, its array", enclosureWith(1, 0), "PackageVD", "1", kHealthyArray},
        {"healthy RAID 1, another array", enclosureWith(1, 0), "PackageVD", "2", "<PackageVD/>"},
        {"healthy RAID 1, its disks", enclosureWith(1, 0), "PD", nullptr,
         "<PDs><PD><ID>1</ID><PDStatus>2</PDStatus><Size>3906933593</Size></PD>"
         "<PD><ID>2</ID><PDStatus>2</PDStatus><Size>3906933593</Size></PD></PDs>"},
        {"healthy RAID 1, one disk", enclosureWith(1, 0), "PD", "2",
         "<PD><AdapterID>1</AdapterID><BGAPercentage>0</BGAPercentage><BGAStatus>0</BGAStatus>"
         "<DeviceType>0</DeviceType><Feature>253</Feature><Firmware>CC45</Firmware><ID>2</ID>"
         "<Model>WDC WD40EFRX-68N32N0</Model><PackageVDID>1</PackageVDID><PDBGAType>0</PDBGAType>"
         "<PDCache>0</PDCache><PDSMART>0</PDSMART><PDStatus>2</PDStatus><Serial>WD-WX12A3456790</Serial>"
         "<Size>3906933593</Size><SupportBGAControl>0</SupportBGAControl><SupportBGAPercentage>0"
         "</SupportBGAPercentage><SupportMediaPatrol>0</SupportMediaPatrol><SupportMigration>0</SupportMigration>"
         "<SupportPerformanceControl>0</SupportPerformanceControl><SupportSMARTStatus>0</SupportSMARTStatus>"
         "<SupportSpare>0</SupportSpare></PD>"},
        {"disk id 0", enclosureWith(1, 0), "PD", "0", "<PD/>"},
        {"disk id beyond the bays", enclosureWith(1, 0), "PD", "3", "<PD/>"},
        {"healthy RAID 1, its sizes", enclosureWith(1, 0), "VDDistribution", "1",
         "<VDDistribution><ID>1</ID><Available>3906933593</Available><Backup>3906933593</Backup>"
         "<Unused>0</Unused></VDDistribution>"},
        {"JBOD", enclosureWith(3, 0), "PackageVD", nullptr,
         "<PackageVDs><PackageVD><BGAPercentage>0</BGAPercentage><BGAStatus>0</BGAStatus><ID>1</ID>"
         "<Name>Array</Name><RAID>255</RAID><Size>7813867186</Size><VDBGAType>0</VDBGAType><VDStatus>15</VDStatus>"
         "</PackageVD></PackageVDs>"},
        {"rebuilding in low power", enclosureWith(1, 0), "PackageVD", nullptr,
         "<PackageVDs><PackageVD><BGAPercentage>0</BGAPercentage><BGAStatus>4</BGAStatus><ID>1</ID>"
         "<Name>Array</Name><RAID>1</RAID><Size>3906933593</Size><VDBGAType>1</VDBGAType><VDStatus>0</VDStatus>"
         "</PackageVD></PackageVDs>",
         [](auto& firmware) {
             // Against the healthy list, this state must turn BGAStatus from 0 to 4, VDBGAType
             // from 0 to 1 and VDStatus from 15 to 0. The percentage stays 0.
             firmware.setRaidState(1);
             firmware.setPowerMode(1);
         }},
        {"RAID state 15", enclosureWith(1, 0), "PackageVD", nullptr,
         "<PackageVDs><PackageVD><BGAPercentage>0</BGAPercentage><BGAStatus>0</BGAStatus><ID>1</ID>"
         "<Name>Array</Name><RAID>1</RAID><Size>3906933593</Size><VDBGAType>0</VDBGAType><VDStatus>0</VDStatus>"
         "</PackageVD></PackageVDs>",
         [](auto& firmware) { firmware.setRaidState(15); }},
        {"RAID state unknown", enclosureWith(1, 127), "PackageVD", nullptr, "<PackageVDs/>"},
        {"a locked disk", enclosureWith(1, 0, 3), "PD", nullptr,
         "<PDs><PD><ID>1</ID><PDStatus>2</PDStatus><Size>3906933593</Size></PD>"
         "<PD><ID>2</ID><PDStatus>512</PDStatus><Size>3906933593</Size></PD></PDs>"},
        {"a missing disk", enclosureWith(1, 2, 1), "PD", "2", "<PD/>"},
    };
    for (const Row& row : rows) {
        // Names the row in a failure message; all rows share the assertion below.
        SCOPED_TRACE(row.what);
        // The wrapper of the row before is destroyed before its enclosure is unplugged. This also
        // invalidates the reference that selected() returned for that row, so nothing may keep it
        // across iterations.
        started.clear();
        // Every row plugs an enclosure with the same serial, KLVHID-A, so the earlier one has to
        // go before the next is plugged and selected.
        for (const auto& plugged : platform::sim::HidEnclosure::plugged())
            plugged->unplug();
        // Besides returning the wrapper, this sets the fixture's enclosure member, which the later
        // step and letEventJobRunUntil() work on.
        auto& wrapper = selected("KLVHID-A", row.config);
        // Asks the wrapper anew at each call, so the same lambda serves for polling and for the
        // final comparison. A null id selects the list, any other id a single document.
        const auto document = [&] {
            return row.id ? singleInfo(wrapper, row.type, row.id) : arrayInfo(wrapper, row.type);
        };
        // An empty std::function tests false, so rows without a later step are compared straight
        // after selection.
        if (row.later) {
            enclosure->firmware(row.later);
            // The returned bool is not needed: if the document never matches within the 30 runs,
            // the comparison below fails and prints both texts.
            letEventJobRunUntil([&] { return document() == row.expected; });
        }
        EXPECT_EQ(document(), row.expected);
    }
}

TEST_F(HidDocumentsTest, TheAdapterDocument)
{
    auto& wrapper = selected("KLVHID-A", enclosureWith(1, 0));
    // The adapter is asked for by its HID serial, which comes back in Serial, while the ID element
    // holds the number 1. SupportRAIDMode lists 255 for JBOD, the same value the array document
    // gives.
    EXPECT_EQ(singleInfo(wrapper, "Adapter", "KLVHID-A"),
              "<Adapter><AlarmStatus>0</AlarmStatus><Alias>RAID Enclosure</Alias><ID>1</ID>"
              "<AdapterLinkType>1</AdapterLinkType><MaxPD>2</MaxPD><NXPVersion>1.04.2</NXPVersion>"
              "<PortCount>2</PortCount><Revision>0</Revision><Serial>KLVHID-A</Serial><SubDevice>133</SubDevice>"
              "<SubVendor>4341</SubVendor><SupportIdentify>1</SupportIdentify><Vendor>7546</Vendor>"
              "<LowPowerMode>0</LowPowerMode><Encrypted>0</Encrypted><SupportRAIDMode><RAID>0</RAID><RAID>1</RAID>"
              "<RAID>255</RAID></SupportRAIDMode><SupportAlias>1</SupportAlias><SupportAudibleAlarm>0"
              "</SupportAudibleAlarm><SupportAutoRebuild>0</SupportAutoRebuild><SupportMute>0</SupportMute>"
              "<SupportNXPFirmwareUpdate>1</SupportNXPFirmwareUpdate><SupportPerformanceControl>0"
              "</SupportPerformanceControl><SupportLowPowerMode>1</SupportLowPowerMode><SupportRAIDFirmwareUpdate>0"
              "</SupportRAIDFirmwareUpdate><SupportSMARTStatus>0</SupportSMARTStatus><SupportUSBConnectionType>1"
              "</SupportUSBConnectionType><SupportEncryption>0</SupportEncryption>"
              "<SupportOEMCommandImmediatelyExecuting>1</SupportOEMCommandImmediatelyExecuting></Adapter>");
    // A serial that no enclosure has gives an empty element, not a missing answer, which would
    // read "(none)".
    EXPECT_EQ(singleInfo(wrapper, "Adapter", "KLVHID-X"), "<Adapter/>");
}

// A byte above 0x7F arrives widened as Latin-1 and is written as UTF-8: outside data never stops
// the writer.
TEST_F(HidDocumentsTest, AUnitSerialByteAboveAsciiIsWrittenAsUtf8)
{
    auto config = enclosureWith(1, 0);
    // The literal is split because a hex escape takes every hex digit after it: joined, the final
    // 1 would become part of the escape instead of a character of its own.
    config.unitSerial = "KLV24100000047\xE9"
                        "1";
    auto& wrapper = selected("KLVHID-A", config);
    const std::string array = singleInfo(wrapper, "PackageVD", "1");
    // The byte 0xE9 widens to U+00E9, whose bits 00011 101001 become the two UTF-8 bytes 0xC3
    // 0xA9. Only this element is searched for, as the whole array document is compared elsewhere.
    EXPECT_NE(array.find("<USBBridgeSerial>KLV24100000047\xC3\xA9"
                         "1</USBBridgeSerial>"),
              std::string::npos)
        << array;
}

TEST_F(HidDocumentsTest, ConditionsOverTheSimulatedEnclosure)
{
    // Slot state 3 locks disk 2. In the RAID 0 answer its Capacity item is therefore 0, yet Disks
    // still lists it and Available still counts both disks, 7813867186.
    auto& wrapper = selected("KLVHID-A", enclosureWith(1, 0, 3));
    // The locked second disk offers no capacity; the capacity items are named "ID" too.
    EXPECT_EQ(condition(wrapper, "<GetModifyTarget><ID>1</ID><RAID>0</RAID></GetModifyTarget>"),
              "<GetModifyTarget><Acceptable>1</Acceptable><Available>7813867186</Available><Backup>0</Backup>"
              "<Unused>0</Unused><Disks><ID>1</ID><ID>2</ID></Disks><Capacity><ID>3906933593</ID><ID>0</ID>"
              "</Capacity></GetModifyTarget>");
    // There is no array 2, so the target is refused with Acceptable 0, but the answer keeps its
    // full shape with zeros and empty lists.
    EXPECT_EQ(condition(wrapper, "<GetModifyTarget><ID>2</ID><RAID>0</RAID></GetModifyTarget>"),
              "<GetModifyTarget><Acceptable>0</Acceptable><Available>0</Available><Backup>0</Backup>"
              "<Unused>0</Unused><Disks/><Capacity/></GetModifyTarget>");
    // The type and value of the request are echoed, and OEMID is 0 although the request names
    // none.
    EXPECT_EQ(condition(wrapper, "<GetOEMStatus><OEMType>3</OEMType><OEMValue>7</OEMValue></GetOEMStatus>"),
              "<GetOEMStatus><OEMType>3</OEMType><OEMID>0</OEMID><OEMValue>7</OEMValue></GetOEMStatus>");
    // An unknown request leaves the output pointer null, which answerText() turns into "(none)".
    EXPECT_EQ(condition(wrapper, "<GetSomethingElse/>"), "(none)");
}

TEST(HidUnitSerial, ShortFormStripsZerosFromBothEnds)
{
    // The results fit stripping in rounds while more than 8 characters remain: one zero off the
    // front, then one off the back, ending when neither end is a zero. "00ABCDEF0" has 9, so one
    // round takes both and leaves the 7 of "0ABCDEF". "000A1B2C3D00" goes from 12 to 10 to 8 and
    // keeps a leading zero. "00000000" is already 8 long and stays whole.
    const std::vector<std::pair<std::wstring, std::wstring>> cases = {
        {L"00A1B2C3D4", L"A1B2C3D4"},   {L"000A1B2C3D00", L"0A1B2C3D"},
        {L"00ABCDEF0", L"0ABCDEF"},     {L"A00BCDEFGH0", L"A00BCDEFGH"},
        {L"ABC00DEF12", L"ABC00DEF12"}, {L"1A2B3C0D4E5", L"1A2B3C0D4E5"},
        {L"00000000", L"00000000"},     {L"", L""},
    };
    for (const auto& [serial, shortForm] : cases)
        EXPECT_EQ(HIDLegendReadings::shortUnitSerial(serial), shortForm);
}

// An enclosure whose host sleeps: missing from the list (its position still counts) and every
// document about it empty.
class HidAsleepDocumentsTest : public tw::test::HidFamilyTest {};

// The same generator and adapter are used before, during and after the sleep, so the differences
// come from the host's state alone.
TEST_F(HidAsleepDocumentsTest, AnEnclosureWhoseHostSleepsHasNoDocuments)
{
    openPrepared();
    const AbstractHIDLegendXMLGenerator generator(std::make_unique<Diradov2::Constants>());
    // Shows that the adapter has disks to list while awake; without this, the empty list during
    // sleep would prove nothing.
    ASSERT_NE(generator.getPDArrayInfo(publicAdapter), "<PDs/>");
    inner->simulateSleep();
    // The null entry ahead of the adapter must be tolerated as well, and adds no element of its
    // own.
    EXPECT_EQ(generator.getAdapterArrayInfo({nullptr, publicAdapter}), "<Adapters/>");
    EXPECT_EQ(generator.getPDArrayInfo(publicAdapter), "<PDs/>");
    EXPECT_EQ(generator.getSingleAdapterInfo(publicAdapter, 1), "<Adapter/>");
    EXPECT_EQ(generator.getVDDistributionSingleInfo(publicAdapter, 1), "<VDDistribution/>");
    inner->simulateWake();
    // Waking is enough to bring the documents back: the adapter isn't opened again.
    EXPECT_NE(generator.getAdapterArrayInfo({nullptr, publicAdapter}).find("<ID>1</ID>"), std::string::npos);
}

// The array's platform part: the unit serial and the unit's drives only for a model that reads
// the unit serial; the serial's own writer leaves that question to its caller.
class HidPlatformPartTest : public tw::test::HidFamilyTest {
protected:
    /** The text of `write` applied to a fresh "PackageVD" and the element it is given. */
    static std::string written(const std::function<void(tinyxml2::XMLElement*, tinyxml2::XMLDocument&)>& write)
    {
        tinyxml2::XMLDocument document;
        tinyxml2::XMLElement* root = document.NewElement("PackageVD");
        // The root has to be linked into the document to be printed. A writer that adds nothing
        // therefore yields "<PackageVD/>", the text the tests below use for "nothing written".
        document.InsertEndChild(root);
        write(root, document);
        return printXMLToString(document);
    }
};

// The same writers run with the feature off and then on. Only the serial's own writer gives its
// elements in both cases; the other two follow the flag.
TEST_F(HidPlatformPartTest, TheUnitSerialWriterLeavesTheFeatureTestToItsCaller)
{
    openPrepared();
    using Generator = AbstractHIDLegendXMLGenerator;
    const auto& adapter = publicAdapter;
    // The zeros of this serial all lie inside it, so the short form has nothing to strip and
    // equals the full serial.
    const std::string serial = "<USBBridgeSerial>KLV00000000000A1</USBBridgeSerial>"
                               "<USBBridgeSerialTrim8Symbols>KLV00000000000A1</USBBridgeSerialTrim8Symbols>";

    // The flag is changed on the opened adapter, and the writers heed its current value at each
    // call.
    inner->unitSerialNumber = false;
    EXPECT_EQ(written([&](auto* e, auto& d) { Generator::addPlatformSpecificPackageVDInfo(adapter, e, d); }),
              "<PackageVD><PlatformSpecific/></PackageVD>");
    // With the feature off, not even an empty Disks element is added.
    EXPECT_EQ(written([&](auto* e, auto& d) { Generator::fillPlatformSpecificDiskInfo(adapter, e, d); }),
              "<PackageVD/>");
    // The serial is written although the flag is still false, so a caller that must honour the
    // feature has to test it first.
    EXPECT_EQ(written([&](auto* e, auto& d) { Generator::fillPlatformSpecificUnitSerialNumberInfo(adapter, e, d); }),
              "<PackageVD>" + serial + "</PackageVD>");
    // With no element to fill, the writer returns without touching the document, and only the
    // untouched root is printed.
    EXPECT_EQ(
        written([&](auto*, auto& d) { Generator::fillPlatformSpecificUnitSerialNumberInfo(adapter, nullptr, d); }),
        "<PackageVD/>");
    // A null adapter is accepted too and leaves the element empty.
    EXPECT_EQ(written([&](auto* e, auto& d) { Generator::fillPlatformSpecificUnitSerialNumberInfo(nullptr, e, d); }),
              "<PackageVD/>");

    inner->unitSerialNumber = true;
    // The serial elements come before Disks, and the comparison of the whole text fixes that
    // order.
    EXPECT_EQ(written([&](auto* e, auto& d) { Generator::addPlatformSpecificPackageVDInfo(adapter, e, d); }),
              "<PackageVD><PlatformSpecific>" + serial + "<Disks/></PlatformSpecific></PackageVD>");
    EXPECT_EQ(written([&](auto* e, auto& d) { Generator::fillPlatformSpecificDiskInfo(adapter, e, d); }),
              "<PackageVD><Disks/></PackageVD>");
}
