// The information documents of the two-bay family over simulated enclosures. Element order is
// part of what the rest of the program reads, so whole documents are compared.

#include "TwoBayFixture.h"
#include "UnitSerialText.h"
#include "devices/core/formatting/DumpFileManager.h"
#include "devices/twobay/Abstract2BayXMLGenerator.h"
#include "platform/Paths.h"
#include "TestEnvironment.h"
#include "devices/twobay/XMLElementWriters.h"

#include <QFile>

using namespace Kelvor;
using tw::test::TestTwoBayDevice;

namespace {

// Plugs simulated two-bay enclosures, opens them through an adapter facade and checks the XML text
// that the generator returns for adapters, arrays, disks and distributions. A test shapes its
// device in one of two ways: a configuration filled in before plug(), or writeCache(), which
// overwrites cached values once the device is open. Tests that plug several enclosures give each
// its own serial. Most states are checked in both the list document and the single document,
// because the two can answer differently for the same device. The short form of a unit serial is
// tested apart, without a device.
class TwoBayDocumentsTest : public tw::test::TwoBayTest {
protected:
    Abstract2BayXMLGenerator generator{tw::test::testConstants()};
};

// Model, serial and firmware are padded with spaces to 40, 20 and 8 characters, the widths of
// these fields in ATA identify data: 13 + 27, 15 + 5, and 8 as written. The expected documents
// contain the padding, so a generator that trimmed these values would fail the comparison.
const std::string kModel = "KVR Desk 1000" + std::string(27, ' ');
const std::string kSerial = "WD-WCC4M0000001" + std::string(5, ' ');
const std::string kFirmware = "CC43    ";

// One entry of the disk list as the generator must write it. Only the list uses this short form of
// three elements; the single disk document is spelled out where it is needed. The id counts from
// 1, and the status is the number used in the documents, not the bay state of the enclosure.
std::string pd(int id, int status, uint64_t size)
{
    return "<PD><ID>" + std::to_string(id) + "</ID><PDStatus>" + std::to_string(status) + "</PDStatus><Size>" +
           std::to_string(size) + "</Size></PD>";
}

TEST_F(TwoBayDocumentsTest, AHealthyMirroredDevice)
{
    auto adapter = facade(plug());
    // The second argument is written back as the adapter's ID, so 3 stands in the document
    // although just one device is plugged. The supported levels are listed in the documents' own
    // numbers, where JBOD is 255.
    EXPECT_EQ(
        generator.getSingleAdapterInfo(adapter, 3),
        "<Adapter><AlarmStatus>0</AlarmStatus><Alias>Two-Bay</Alias><ID>3</ID><AdapterLinkType>1</AdapterLinkType>"
        "<MaxPD>2</MaxPD><NXPVersion>06.01.02.1F.00</NXPVersion><PortCount>2</PortCount><Revision>0</Revision>"
        "<Serial>TB0000000001</Serial><SubDevice>128</SubDevice><SubVendor>129</SubVendor>"
        "<SupportIdentify>1</SupportIdentify><Vendor>7546</Vendor><LowPowerMode>0</LowPowerMode>"
        "<Encrypted>0</Encrypted><SupportRAIDMode><RAID>0</RAID><RAID>1</RAID><RAID>255</RAID></SupportRAIDMode>"
        "<SupportAlias>1</SupportAlias><SupportAudibleAlarm>0</SupportAudibleAlarm>"
        "<SupportAutoRebuild>0</SupportAutoRebuild><SupportMute>0</SupportMute>"
        "<SupportNXPFirmwareUpdate>1</SupportNXPFirmwareUpdate>"
        "<SupportPerformanceControl>0</SupportPerformanceControl><SupportLowPowerMode>1</SupportLowPowerMode>"
        "<SupportRAIDFirmwareUpdate>0</SupportRAIDFirmwareUpdate><SupportSMARTStatus>0</SupportSMARTStatus>"
        "<SupportUSBConnectionType>1</SupportUSBConnectionType><SupportEncryption>0</SupportEncryption>"
        "<SupportOEMCommandImmediatelyExecuting>1</SupportOEMCommandImmediatelyExecuting></Adapter>");
    // The list entry has fewer elements than the single document below and another element order,
    // so the two texts cannot share one expected string. Both give the mirror the size of one
    // disk, 976562500, not the sum of two.
    EXPECT_EQ(generator.getPackageVDArrayInfo(adapter),
              "<PackageVDs><PackageVD><BGAPercentage>0</BGAPercentage><BGAStatus>0</BGAStatus><ID>1</ID>"
              "<Name>Array</Name><RAID>1</RAID><Size>976562500</Size><VDBGAType>0</VDBGAType><VDStatus>15</VDStatus>"
              "</PackageVD></PackageVDs>");
    EXPECT_EQ(generator.getSinglePackageVDInfo(adapter, 1),
              "<PackageVD><Available>0</Available><BGAStatus>0</BGAStatus><ID>1</ID><Name>Array</Name>"
              "<PDCount>2</PDCount><RAID>1</RAID><Size>976562500</Size><Used>0</Used><VDBGAType>0</VDBGAType>"
              "<VDStatus>15</VDStatus><Disks><ID>1</ID><ID>2</ID></Disks><Encrypted>0</Encrypted>"
              "<SupportAddSpareDrive>0</SupportAddSpareDrive><SupportBGAControl>0</SupportBGAControl>"
              "<BGAPercentage>0</BGAPercentage><SupportBGAPercentage>1</SupportBGAPercentage>"
              "<SupportConsistencyCheckArray>0</SupportConsistencyCheckArray>"
              "<SupportConsistencyCheckAndFixArray>0</SupportConsistencyCheckAndFixArray>"
              "<SupportDeleteArray>0</SupportDeleteArray><SupportDiskBlock>0</SupportDiskBlock>"
              "<SupportInitialization>0</SupportInitialization><SupportMigration>0</SupportMigration>"
              "<SupportModifyArray>1</SupportModifyArray><SupportName>0</SupportName><SupportPDCache>0</SupportPDCache>"
              "<SupportRebuild>0</SupportRebuild><SupportStripeSize>0</SupportStripeSize>"
              "<SupportVDCache>0</SupportVDCache><SupportVDInitializedState>1</SupportVDInitializedState>"
              "<PlatformSpecific/></PackageVD>");
    EXPECT_EQ(generator.getPDArrayInfo(adapter), "<PDs>" + pd(1, 2, 976562500) + pd(2, 2, 976562500) + "</PDs>");
    // The argument after the adapter is the disk's ID, counted from 1, and the last one is copied
    // into AdapterID. The values 2 and 4 differ so that a swap of the two would show.
    EXPECT_EQ(generator.getSinglePDInfo(adapter, 2, 4),
              "<PD><AdapterID>4</AdapterID><BGAPercentage>0</BGAPercentage><BGAStatus>0</BGAStatus>"
              "<DeviceType>0</DeviceType><Feature>253</Feature><Firmware>" +
                  kFirmware + "</Firmware><ID>2</ID><Model>" + kModel +
                  "</Model><PackageVDID>1</PackageVDID><PDBGAType>0</PDBGAType><PDCache>0</PDCache>"
                  "<PDSMART>0</PDSMART><PDStatus>2</PDStatus><Serial>" +
                  kSerial +
                  "</Serial><Size>976562500</Size><SupportBGAControl>0</SupportBGAControl>"
                  "<SupportBGAPercentage>0</SupportBGAPercentage><SupportMediaPatrol>0</SupportMediaPatrol>"
                  "<SupportMigration>0</SupportMigration><SupportPerformanceControl>0</SupportPerformanceControl>"
                  "<SupportSMARTStatus>0</SupportSMARTStatus><SupportSpare>0</SupportSpare></PD>");
    // In a mirror the second disk holds the copy: Available and Backup are both 976562500, and
    // nothing is left as Unused.
    EXPECT_EQ(generator.getVDDistributionSingleInfo(adapter, 1),
              "<VDDistribution><ID>1</ID><Available>976562500</Available><Backup>976562500</Backup>"
              "<Unused>0</Unused></VDDistribution>");
    EXPECT_EQ(generator.getVDDistributionArrayInfo(adapter),
              "<VDDistributions><VDDistribution><ID>1</ID><Available>976562500</Available><Backup>976562500</Backup>"
              "<Unused>0</Unused></VDDistribution></VDDistributions>");
}

TEST_F(TwoBayDocumentsTest, AJbodDeviceWithALockedDiskInLowPower)
{
    // Values the documents translate: level 3 is shown as RAID 255, bay state 5 as PDStatus 512,
    // and interface type 1 as AdapterLinkType 0. The fifth number of the controller version, 4,
    // comes back as Revision.
    platform::sim::TwoBayEnclosureConfig config;
    config.raid = 3;
    config.powerMode = 1;
    config.bays[1].state = 5;
    // The second disk is larger, so that a sum can be told from a doubled size. It is listed as
    // 3906933593, which is less than half its block count (7814037168 / 2 = 3907018584); the
    // expected size is therefore not a plain halving.
    config.bays[1].blocks = 7814037168;
    config.mcuVersion = {11, 1, 2, 0x1F, 4};
    config.interfaceType = 1;
    auto adapter = facade(plug(config));
    const std::string single = generator.getSingleAdapterInfo(adapter, 0);
    for (const char* part :
         {"<AdapterLinkType>0</AdapterLinkType>", "<Revision>4</Revision>",
          "<LowPowerMode>1</LowPowerMode><Encrypted>1</Encrypted>", "<SupportEncryption>1</SupportEncryption>"})
        EXPECT_NE(single.find(part), std::string::npos) << part;
    // JBOD adds the disks up: 976562500 + 3906933593 = 4883496093. The locked disk counts in full,
    // and the array status stays 15, as for the healthy mirror.
    EXPECT_EQ(generator.getPackageVDArrayInfo(adapter),
              "<PackageVDs><PackageVD><BGAPercentage>0</BGAPercentage><BGAStatus>0</BGAStatus><ID>1</ID>"
              "<Name>Array</Name><RAID>255</RAID><Size>4883496093</Size><VDBGAType>0</VDBGAType>"
              "<VDStatus>15</VDStatus></PackageVD></PackageVDs>");
    // The locked disk is listed; its record still gives its size.
    EXPECT_EQ(generator.getPDArrayInfo(adapter), "<PDs>" + pd(1, 2, 976562500) + pd(2, 512, 3906933593) + "</PDs>");
    EXPECT_NE(generator.getSinglePDInfo(adapter, 2, 0).find("<PDStatus>512</PDStatus>"), std::string::npos);
    // Without a mirror the whole sum is Available and Backup is 0.
    EXPECT_EQ(generator.getVDDistributionSingleInfo(adapter, 1),
              "<VDDistribution><ID>1</ID><Available>4883496093</Available><Backup>0</Backup><Unused>0</Unused>"
              "</VDDistribution>");
}

TEST_F(TwoBayDocumentsTest, ARebuildPausedByLowPowerAndOneRunning)
{
    auto enclosure = plug();
    TestTwoBayDevice* device = nullptr;
    auto adapter = facade(enclosure, &device);
    // The rebuild is set up in the cache alone. Array state 1 means rebuilding and power mode 1
    // pauses it, which gives BGAStatus 4. The percentage is the mean over both disks: 25 % and 50
    // % make 37.5, shown as 37 because the fraction is dropped.
    device->writeCache([](TwoBayCache& c) {
        c.packageVDState = 1;
        c.powerModeState = 1;
        c.hddInfo.at(0).rebuildLBACount = c.hddInfo.at(0).totalLBACount / 4;
        c.hddInfo.at(1).rebuildLBACount = c.hddInfo.at(1).totalLBACount / 2;
    });
    const std::string list = generator.getPackageVDArrayInfo(adapter);
    EXPECT_NE(list.find("<BGAPercentage>37</BGAPercentage><BGAStatus>4</BGAStatus>"), std::string::npos) << list;
    EXPECT_NE(list.find("<VDBGAType>1</VDBGAType><VDStatus>0</VDStatus>"), std::string::npos) << list;
    const std::string single = generator.getSinglePackageVDInfo(adapter, 1);
    EXPECT_NE(single.find("<BGAPercentage>37</BGAPercentage><SupportBGAPercentage>1</SupportBGAPercentage>"),
              std::string::npos);

    // Two changes at once: leaving low power turns BGAStatus from 4 to 1, and a record without a
    // model name counts as incomplete. The rebuild counters are still in the cache, yet the single
    // document must show 0 and withdraw SupportBGAPercentage.
    device->writeCache([](TwoBayCache& c) {
        c.powerModeState = 0;
        c.hddInfo.at(1).modelName.clear();
    });
    EXPECT_NE(generator.getPackageVDArrayInfo(adapter).find("<BGAStatus>1</BGAStatus>"), std::string::npos);
    EXPECT_NE(generator.getSinglePackageVDInfo(adapter, 1)
                  .find("<BGAPercentage>0</BGAPercentage><SupportBGAPercentage>0</SupportBGAPercentage>"),
              std::string::npos)
        << "a record not complete yet gives no percentage";

    // The remaining array states and their document numbers: 2 becomes 1, 3 becomes 4 and 0x7F
    // becomes 12. State 1 was checked above as VDStatus 0, and the healthy device gives 15.
    const std::pair<uint8_t, const char*> statuses[] = {
        {2, "<VDStatus>1</VDStatus>"}, {3, "<VDStatus>4</VDStatus>"}, {0x7F, "<VDStatus>12</VDStatus>"}};
    for (const auto& [state, text] : statuses) {
        // Before C++20 a lambda cannot capture a structured binding by its name, so the
        // init-capture makes a variable of its own from it.
        device->writeCache([state = state](TwoBayCache& c) { c.packageVDState = state; });
        EXPECT_NE(generator.getPackageVDArrayInfo(adapter).find(text), std::string::npos) << text;
    }
}

TEST_F(TwoBayDocumentsTest, DuringARaidChangeTheArrayKeepsTheLayoutItHadBefore)
{
    auto enclosure = plug();
    TestTwoBayDevice* device = nullptr;
    auto adapter = facade(enclosure, &device);
    // A change from RAID 1 to JBOD waits for the button, the cache already holds the new layout,
    // and the device initialises the new array.
    device->writeCache([](TwoBayCache& c) {
        c.raidMode = JBOD;
        c.previousRAID = RAID1;
        c.targetRAID = JBOD;
        c.acknowledgeState = 1;
    });
    // Together with the cached request this keeps the change in action for 30 seconds of simulated
    // time.
    enclosure->setInitialising(std::chrono::seconds(30));
    // A precondition for the rest: if no change were in action, the checks below would look at the
    // ordinary JBOD documents and fail for a misleading reason.
    ASSERT_TRUE(adapter->isRAIDChangeInAction());
    const std::string list = generator.getPackageVDArrayInfo(adapter);
    // The list combines the earlier level with the size of the cached JBOD layout, 2 × 976562500 =
    // 1953125000. The single document below gives the earlier level with the mirror's size,
    // 976562500. Code that merges the two paths would change one of these texts.
    EXPECT_NE(list.find("<RAID>1</RAID><Size>1953125000</Size>"), std::string::npos) << list;
    const std::string single = generator.getSinglePackageVDInfo(adapter, 1);
    EXPECT_NE(single.find("<RAID>1</RAID><Size>976562500</Size>"), std::string::npos) << single;
    EXPECT_EQ(generator.getVDDistributionSingleInfo(adapter, 1),
              "<VDDistribution><ID>1</ID><Available>976562500</Available><Backup>976562500</Backup>"
              "<Unused>0</Unused></VDDistribution>");

    // One second past the 30. The test writes nothing to the cache here, so the passing of time
    // alone brings out the new layout: RAID 255, the summed size and no backup.
    clock.clock().advance(std::chrono::seconds(31));
    EXPECT_NE(generator.getSinglePackageVDInfo(adapter, 1).find("<RAID>255</RAID><Size>1953125000</Size>"),
              std::string::npos);
    EXPECT_NE(generator.getVDDistributionSingleInfo(adapter, 1).find("<Backup>0</Backup>"), std::string::npos);
}

TEST_F(TwoBayDocumentsTest, AnArrayWithoutALevelOrStatusTheDocumentsNameIsNotShown)
{
    auto enclosure = plug();
    TestTwoBayDevice* device = nullptr;
    auto adapter = facade(enclosure, &device);
    struct Case {
        uint8_t raid;
        uint8_t state;
    };
    // RAID byte 2, one above JBOD, and not read yet; an array state not read yet.
    const Case cases[] = {{2, 0}, {4, 0}, {15, 0}, {RAID1, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "RAID " << int(c.raid) << ", state " << int(c.state));
        device->writeCache([&](TwoBayCache& cache) {
            // The cast brings raw bytes into the cache that have no named level, as a device could
            // report them.
            cache.raidMode = static_cast<BaseRAIDMode>(c.raid);
            cache.packageVDState = c.state;
        });
        // During a RAID change the documents show the earlier layout instead of the cached one, so
        // a change in action would hide what is tested here.
        ASSERT_FALSE(adapter->isRAIDChangeInAction());
        EXPECT_EQ(generator.getPackageVDArrayInfo(adapter), "<PackageVDs/>");
        EXPECT_EQ(generator.getSinglePackageVDInfo(adapter, 1), "<PackageVD/>");
    }
}

TEST_F(TwoBayDocumentsTest, AdaptersThatCannotBeReadLeaveGapsAndEmptyRoots)
{
    platform::sim::TwoBayEnclosureConfig second;
    second.serial = "TB0000000002";
    second.alias = "Second";
    auto first = facade(plug());
    auto other = facade(plug(second));
    platform::sim::TwoBayEnclosureConfig unread;
    unread.serial = "TB0000000003";
    // Built directly instead of through facade(). In each document below it gives the same empty
    // root as a null pointer, although its enclosure is plugged in.
    auto fresh = std::make_shared<Abstract2BayAdapter>(std::unique_ptr<Abstract2BayAdapterPrivate>(open(plug(unread))));
    // The ID is the position in the list passed in, not a count of the adapters written. The
    // adapter at position 1 is skipped and the next one keeps ID 2; a null entry at the end adds
    // nothing.
    EXPECT_EQ(generator.getAdapterArrayInfo({first, fresh, other, nullptr}),
              "<Adapters><Adapter><Alias>Two-Bay</Alias><ID>0</ID><MaxPD>2</MaxPD><Serial>TB0000000001</Serial>"
              "<SubDevice>128</SubDevice></Adapter><Adapter><Alias>Second</Alias><ID>2</ID><MaxPD>2</MaxPD>"
              "<Serial>TB0000000002</Serial><SubDevice>128</SubDevice></Adapter></Adapters>");
    EXPECT_EQ(generator.getAdapterArrayInfo({}), "<Adapters/>");

    for (const auto& adapter : {std::shared_ptr<Abstract2BayAdapter>(), fresh}) {
        EXPECT_EQ(generator.getSingleAdapterInfo(adapter, 0), "<Adapter/>");
        EXPECT_EQ(generator.getPackageVDArrayInfo(adapter), "<PackageVDs/>");
        EXPECT_EQ(generator.getSinglePackageVDInfo(adapter, 1), "<PackageVD/>");
        EXPECT_EQ(generator.getPDArrayInfo(adapter), "<PDs/>");
        EXPECT_EQ(generator.getSinglePDInfo(adapter, 1, 0), "<PD/>");
        EXPECT_EQ(generator.getVDDistributionSingleInfo(adapter, 1), "<VDDistribution/>");
        EXPECT_EQ(generator.getVDDistributionArrayInfo(adapter), "<VDDistributions/>");
    }
    // A readable adapter has one array, with ID 1. Asking for ID 2 gives the empty element, not
    // the first array.
    EXPECT_EQ(generator.getSinglePackageVDInfo(first, 2), "<PackageVD/>");
    EXPECT_EQ(generator.getVDDistributionSingleInfo(first, 2), "<VDDistribution/>");
    EXPECT_EQ(generator.getUpdateProcessInfo(), "<UpdateProcess><Percentage>0</Percentage></UpdateProcess>");
    EXPECT_EQ(Abstract2BayXMLGenerator::getScheduleArrayInfo(), "<Schedules/>");
    EXPECT_EQ(Abstract2BayXMLGenerator::getBuzzerArrayInfo(), "<Buzzers/>");
    // Passing a readable adapter shows that the empty answer does not come from a missing device.
    EXPECT_EQ(Abstract2BayXMLGenerator::getBuzzerSingleInfo(first, 1), "<Buzzer/>");
}

TEST_F(TwoBayDocumentsTest, OnlyPresentDisksAreListed)
{
    platform::sim::TwoBayEnclosureConfig config;
    // Bay state 2 means no disk. The disk in the other bay keeps ID 2, since IDs follow the bay
    // and are not renumbered when one is empty.
    config.bays[0].state = 2;
    auto adapter = facade(plug(config));
    EXPECT_EQ(generator.getPDArrayInfo(adapter), "<PDs>" + pd(2, 2, 976562500) + "</PDs>");
    EXPECT_EQ(generator.getSinglePDInfo(adapter, 1, 0), "<PD/>") << "the bay without a disk";
    EXPECT_NE(generator.getSinglePDInfo(adapter, 2, 0), "<PD/>");
    // IDs start at 1, so 0 names no bay; together with 3 below it checks both ends of the range.
    EXPECT_EQ(generator.getSinglePDInfo(adapter, 0, 0), "<PD/>");
    EXPECT_EQ(generator.getSinglePDInfo(adapter, 3, 0), "<PD/>") << "one above the number of bays";
    // RAID 1 over one record has no size, but the array is there.
    EXPECT_NE(generator.getPackageVDArrayInfo(adapter).find("<Size>0</Size>"), std::string::npos);

    // No disk at all: no array, and the distribution answers its list's root.
    config.serial = "TB-EMPTY";
    // The first bay is still empty from the configuration above, so this leaves the enclosure
    // without disks.
    config.bays[1].state = 2;
    auto empty = facade(plug(config));
    EXPECT_EQ(generator.getPDArrayInfo(empty), "<PDs/>");
    EXPECT_EQ(generator.getPackageVDArrayInfo(empty), "<PackageVDs/>");
    EXPECT_EQ(generator.getSinglePackageVDInfo(empty, 1), "<PackageVD/>");
    // A readable adapter without disks answers with the plural root here, while an adapter that
    // cannot be read answers with the singular one. Readers of the document get both forms, so
    // keep them apart.
    EXPECT_EQ(generator.getVDDistributionSingleInfo(empty, 1), "<VDDistributions/>");
    EXPECT_EQ(generator.getVDDistributionArrayInfo(empty), "<VDDistributions/>");

    // A layout the documents do not name.
    config.serial = "TB-NOLAYOUT";
    // The disk is put back so that the level is the one reason left for the missing array.
    config.bays[1].state = 0;
    config.raid = 2;
    auto none = facade(plug(config));
    EXPECT_EQ(generator.getPackageVDArrayInfo(none), "<PackageVDs/>");
}

// A model that writes its own single distribution: the list is built around it.
class OwnDistribution : public Abstract2BayXMLGenerator {
public:
    OwnDistribution() : Abstract2BayXMLGenerator(tw::test::testConstants()) {}
    // Leaves out Backup and Unused and uses a size that no simulated disk has, so its text cannot
    // be mistaken for that of the base class.
    std::string getVDDistributionSingleInfo(const Adapter&, uint8_t id) const override
    {
        return "<VDDistribution><ID>" + std::to_string(id) + "</ID><Available>7</Available></VDDistribution>";
    }
};

TEST_F(TwoBayDocumentsTest, TheDistributionListHoldsTheGeneratorsOwnSingleDistribution)
{
    auto adapter = facade(plug());
    // The inherited list method has to reach the override through the virtual call and ask for
    // array 1. If it built the entry itself, Available would be 976562500 instead of 7.
    EXPECT_EQ(OwnDistribution().getVDDistributionArrayInfo(adapter),
              "<VDDistributions><VDDistribution><ID>1</ID><Available>7</Available></VDDistribution>"
              "</VDDistributions>");
}

TEST(TwoBayUnitSerial, ShortForms)
{
    // Eight padding zeros are removed from either end of a 16-character serial, and nine
    // characters with a leading zero become eight. Zeros alone are not the criterion: the
    // 12-character 000A1B2C3D00 has them at both ends and stays whole.
    const std::pair<const char*, const char*> table[] = {
        {"000000001234ABCD", "1234ABCD"},
        {"1234ABCD00000000", "1234ABCD"},
        {"NA0123456789", "NA0123456789"},
        {"012345678", "12345678"},
        {"12345678", "12345678"},
        {"000A1B2C3D00", "000A1B2C3D00"},
        {"", ""},
    };
    for (const auto& [serial, shortForm] : table)
        EXPECT_EQ(shortUnitSerial(serial), shortForm) << serial;
}

TEST_F(TwoBayDocumentsTest, ThePlatformPartNamesTheUnitAndItsDrivesAndKeepsTheirConfiguration)
{
    platform::sim::TwoBayEnclosureConfig config;
    // The spaces around the serial are deliberate input: the document must show it trimmed, and
    // the drive below carries it without spaces.
    config.unitSerial = " 12345678 ";
    auto enclosure = plug(config);
    TestTwoBayDevice* device = nullptr;
    auto adapter = facade(enclosure, &device);
    EXPECT_NE(generator.getSinglePackageVDInfo(adapter, 1).find("<PlatformSpecific/>"), std::string::npos)
        << "the model reads no unit serial";

    // Only a model that reads the unit serial gets a platform part. The flag has to be set before
    // the optional data is read, otherwise the serial would still be missing and no drive could be
    // matched.
    device->unitSerial = true;
    ASSERT_TRUE(adapter->actualizeOptionalData(nullptr));
    platform::sim::SimulatedDriveConfig drive;
    drive.bsdName = "disk6";
    // The same text as the trimmed unit serial; this is what ties the drive, and through it the
    // volume, to the enclosure.
    drive.serial = "12345678";
    platform::sim::SimulatedPartition partition;
    partition.volumeName = "Media";
    drive.partitions = {partition};
    machine.world().drives().plug(drive);
    const std::string mount = platform::Paths::system("/Volumes/Media");
    // The file has to be on the volume before the document is built, because building it also
    // copies the file to the backup path, as checked further down.
    ASSERT_TRUE(tw::test::writeFile(mount + "/" + DumpFileManager::configFileName.toStdString(), "dump"));

    const std::string single = generator.getSinglePackageVDInfo(adapter, 1);
    EXPECT_NE(single.find("<PlatformSpecific><USBBridgeSerial>12345678</USBBridgeSerial>"
                          "<USBBridgeSerialTrim8Symbols>12345678</USBBridgeSerialTrim8Symbols>"
                          "<Disks><Disk><ID>/dev/disk6</ID><Volumes><ID>/dev/disk6s1</ID></Volumes></Disk></Disks>"
                          "</PlatformSpecific></PackageVD>"),
              std::string::npos)
        << single;
    EXPECT_EQ(tw::test::readFile(DumpFileManager::backupFilePath().toStdString()), "dump");

    // An element that already has its platform part is filled in place.
    tinyxml2::XMLDocument document;
    // The existing platform part is followed by a sibling, so the checks can tell filling in place
    // from appending a second part at the end.
    tinyxml2::XMLElement* root = document.NewElement("PackageVD");
    document.InsertEndChild(root);
    root->InsertNewChildElement("PlatformSpecific");
    root->InsertNewChildElement("After");
    Abstract2BayXMLGenerator::addPlatformSpecificPackageVDInfo(adapter, root, document);
    const std::string filled = printXMLToString(document);
    EXPECT_EQ(filled.find("<PackageVD><PlatformSpecific><USBBridgeSerial>"), 0u) << filled;
    EXPECT_NE(filled.find("</PlatformSpecific><After/></PackageVD>"), std::string::npos) << filled;
    // A null element and a null adapter must both be tolerated. No result is compared; the test
    // passes if the calls return.
    Abstract2BayXMLGenerator::addPlatformSpecificPackageVDInfo(adapter, nullptr, document);
    Abstract2BayXMLGenerator::addPlatformSpecificPackageVDInfo(nullptr, root, document);
}

} // namespace
