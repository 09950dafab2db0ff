// The "Adapter", "Buzzer", "PackageVD", "PD" and "VDDistribution" answers and the event poll,
// byte for byte, over scripted controllers below the controller library's transport: the
// library runs for real, the controllers answer from plain disk, group, virtual-disk and event
// records. Exchanges are counted at the controller.

#include "ArrayShelf.h"
#include "ScriptedController.h"
#include "TestEnvironment.h"
#include "core/Management.h"
#include "events/EventPoll.h"
#include "log/Log.h"
#include "qlbridge/QlBridge.h"

#include "platform/Paths.h"

#include "platform/Bytes.h"
#include "ql_api/DiskRecords.h"
#include "ql_api/QlApi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform::bytes;
namespace ai = ql::adapter_info;
namespace ac = ql::adapter_config;

namespace {

constexpr uint32_t kOemFeature = 0x40000000;

// One scripted controller enclosure: its disks, arrays and events, its settings and the OEM
// items of its enclosure firmware.
struct Enclosure {
    std::shared_ptr<ScriptedController> controller = std::make_shared<ScriptedController>();
    ArrayShelf arrays;
    uint8_t settings[64] = {};
    uint8_t settingsStatus = 0;
    uint8_t nxp[4] = {1, 2, 3, 4};
    uint8_t ringing = 0;
    uint8_t oemStatus = 0;
    uint32_t supportWord = 0;
    uint8_t linkType = 1;
    std::map<uint16_t, std::vector<uint16_t>> spares; // group -> dedicated spares
    std::map<uint16_t, uint16_t> spareOf;             // disk -> the group it is a spare of
    std::vector<uint8_t> smartIds;                    // SMART attributes of every disk (ATA form)
    uint8_t smartStatus = 0;
    std::vector<uint16_t> targetBlocks; // block entries of a migration target, when set
    std::string identity;               // model, serial and firmware bytes of every disk

    explicit Enclosure(const char* serial)
    {
        controller->setSerial(serial);
        setU32le(controller->record, ai::kAdvancedFeatures, kOemFeature);
        arrays.attach(*controller);
        auto inner = controller->responder;
        controller->responder = [this, inner](const uint8_t* block, uint8_t* data, uint32_t length,
                                              uint8_t direction) -> uint8_t {
            if (direction != 0 && block[0] == 0xF0 && block[1] == 0x02) {
                std::memcpy(data, settings, std::min<uint32_t>(length, sizeof(settings)));
                return settingsStatus;
            }
            if (direction != 0 && block[0] == 0xF0 && block[1] == 0x10) {
                if (oemStatus != 0)
                    return oemStatus;
                if (data[ql::oem::kType] == ql::oem::kTypeNxpVersion)
                    std::memcpy(data + 9, nxp, 4);
                if (data[ql::oem::kType] == ql::oem::kTypeBuzzerRinging)
                    data[9] = ringing;
                return oemStatus;
            }
            if (direction != 0 && block[0] == 0xF0 && block[1] == 0x13) {
                setU32le(data, ql::oem::kSupportBits, supportWord);
                data[ql::oem::kLinkType] = linkType;
                return oemStatus;
            }
            if (direction == 2 && block[0] == 0xFB && block[1] != 0x01) {
                // ATA pass-through: the SMART verdict, values and thresholds.
                uint8_t* sector = data + 16;
                if (smartStatus != 0)
                    return smartStatus;
                if (data[0] == 0xDA)
                    data[3] = 0x4F;
                for (size_t i = 0; i < smartIds.size() && (data[0] == 0xD0 || data[0] == 0xD1); ++i) {
                    sector[2 + i * 12] = smartIds[i];
                    if (data[0] == 0xD0) {
                        sector[2 + i * 12 + 1] = 0x32; // flags, low byte first
                        sector[2 + i * 12 + 2] = 0x01;
                        sector[2 + i * 12 + 3] = static_cast<uint8_t>(100 - i); // current
                        sector[2 + i * 12 + 4] = static_cast<uint8_t>(90 - i);  // worst
                        sector[2 + i * 12 + 5] = static_cast<uint8_t>(i + 1);   // raw
                        sector[2 + i * 12 + 6] = 2;
                    } else {
                        sector[2 + i * 12 + 1] = static_cast<uint8_t>(10 + i); // threshold
                    }
                }
                return 0;
            }
            const uint8_t status = inner(block, data, length, direction);
            if (direction != 0 && block[0] == 0xF1 && block[1] == 0x03 && !targetBlocks.empty()) {
                // The library keeps the entries up to the disk count.
                data[ql::ld_info::kPDCount] = static_cast<uint8_t>(targetBlocks.size());
                for (size_t i = 0; i < ql::ld_info::kBlockIDCount; ++i)
                    setU16le(data, ql::ld_info::kBlockIDs + 2 * i, i < targetBlocks.size() ? targetBlocks[i] : 0xFFFF);
            }
            if (direction != 0 && block[0] == 0xF3 && (block[1] == 0x09 || block[1] == 0x00) && !identity.empty()) {
                namespace hi = ql::hd_info;
                for (uint16_t i = 0; i < u16le(data, 6); ++i) {
                    uint8_t* disk = data + 16 + i * hi::kSize;
                    std::memcpy(disk + hi::kModel, identity.data(), std::min(identity.size(), hi::kModelLength));
                    std::memcpy(disk + hi::kSerial, identity.data(), std::min(identity.size(), hi::kSerialLength));
                    std::memcpy(disk + hi::kFirmware, identity.data(), std::min(identity.size(), hi::kFirmwareLength));
                }
            }
            if (direction != 0 && block[0] == 0xF1 && block[1] == 0x0E && block[15] == 1) {
                for (uint16_t i = 0; i < u16le(data, 6); ++i) {
                    uint8_t* role = data + 16 + i * ql::hd_raid_status::kSize;
                    const auto found = spareOf.find(u16le(role, 0));
                    if (found != spareOf.end())
                        setU16le(role, ql::hd_raid_status::kDiskGroup, found->second);
                }
            }
            if (direction != 0 && block[0] == 0xF1 && block[1] == 0x22 && block[15] == 1) {
                // Dedicated spares of the listed groups.
                for (uint16_t i = 0; i < u16le(data, 6); ++i) {
                    uint8_t* group = data + 16 + i * ql::dg_info::kSize;
                    const auto found = spares.find(u16le(group, ql::dg_info::kDGID));
                    if (found == spares.end())
                        continue;
                    group[ql::dg_info::kSpareCount] = static_cast<uint8_t>(found->second.size());
                    for (size_t k = 0; k < found->second.size(); ++k)
                        setU16le(group, ql::dg_info::kSpareIDs + 2 * k, found->second[k]);
                }
            }
            return status;
        };
    }

    // Exchanges of one request kind since the log was cleared.
    size_t count(uint8_t cls, uint8_t function) const
    {
        size_t n = 0;
        for (const Exchange& e : controller->log)
            n += e.block[0] == cls && e.block[1] == function && e.direction != 0;
        return n;
    }
    size_t oemReads(uint8_t item) const
    {
        size_t n = 0;
        for (const Exchange& e : controller->log)
            n += e.block[0] == 0xF0 && e.block[1] == 0x10 && e.data.size() > 8 && e.data[8] == item;
        return n;
    }
};

class Providers : public ::testing::Test {
protected:
    std::vector<std::unique_ptr<Enclosure>> enclosures;

    Enclosure& add(const char* serial)
    {
        enclosures.push_back(std::make_unique<Enclosure>(serial));
        return *enclosures.back();
    }
    void scan()
    {
        std::vector<std::shared_ptr<ScriptedController>> controllers;
        for (auto& e : enclosures)
            controllers.push_back(e->controller);
        installScriptedControllers(controllers);
        QL_API_RescanAdapter();
        ASSERT_EQ(QL_Adapter_GetCount(), enclosures.size());
        for (auto& e : enclosures)
            e->controller->log.clear();
        selectAdapter("0");
    }
    void TearDown() override
    {
        installScriptedControllers({});
        QL_API_RescanAdapter();
    }

    static std::string single(const char* cls, const char* id, bool* result = nullptr)
    {
        char* out = nullptr;
        const bool ok = getSingleInfo(cls, id, &out);
        if (result)
            *result = ok;
        return out ? out : "(none)";
    }
    static std::string list(const char* cls)
    {
        char* out = nullptr;
        getArrayInfo(cls, &out);
        return out ? out : "(none)";
    }
    static std::string events()
    {
        char* out = nullptr;
        getEvent(&out);
        return out ? out : "(none)";
    }
};

// A 12-bay enclosure with its settings.
Enclosure& describeAdapter(Enclosure& e)
{
    uint8_t* r = e.controller->record;
    for (int i = 0; i < 4; ++i) {
        setU32le(r, ai::kDriverVersion + 4 * i, 10 + i);
        setU16le(r, ai::kFirmwareVersion + 2 * i, 3 - (i == 0 ? 0 : 3) + i);
        setU16le(r, ai::kBootLoaderVersion + 2 * i, 1 + i);
    }
    setU16le(r, ai::kVendor, 0x1D7A);
    setU16le(r, ai::kSubVendor, 0x1D7B);
    setU16le(r, ai::kDevice, 0x6320);
    setU16le(r, ai::kSubDevice, 3);
    setU16le(r, ai::kMaxPD, 12);
    r[ai::kPortCount] = 12;
    r[ai::kRevision] = 2;
    r[ai::kMaxParityDisks] = 2;
    setU16le(r, ai::kSupportStripeSize, 0x0070);
    uint8_t* s = e.settings;
    s[ac::kAlarmStatus] = 1;
    s[ac::kAutoRebuild] = 1;
    s[ac::kSMARTPoll] = 0;
    s[ac::kDiskCheckSpeed] = 2;
    s[ac::kCopyBack] = 1;
    s[ac::kSyncSpeed] = 3;
    s[ac::kInitSpeed] = 4;
    s[ac::kRebuildSpeed] = 5;
    s[ac::kMigrateSpeed] = 6;
    std::memcpy(s + ac::kAlias, "  Studio <A&B>", 14);
    return e;
}

TEST_F(Providers, AdapterAnswersAndTheEnclosureVersionIsReadOnce)
{
    describeAdapter(add(" QX000123"));
    scan();
    bool result = false;
    const std::string expected =
        "<Adapter><AdapterLinkType>1</AdapterLinkType><AlarmStatus>1</AlarmStatus>"
        "<Alias>Studio &lt;A&amp;B&gt;</Alias><AutoRebuild>1</AutoRebuild><Bootloader>1.2.3.4</Bootloader>"
        "<CopyBack>1</CopyBack><Device>25376</Device><DiskCheckSpeed>2</DiskCheckSpeed>"
        "<Driver>10.11.12.13</Driver><Firmware>3.1.2.3</Firmware><ID>0</ID><InitSpeed>4</InitSpeed>"
        "<MaxPD>12</MaxPD><MaxParityDisks>2</MaxParityDisks><MigrateSpeed>6</MigrateSpeed>"
        "<NXPVersion>1.2.3.4</NXPVersion><PortCount>12</PortCount><RebuildSpeed>5</RebuildSpeed>"
        "<Revision>2</Revision><SMARTPoll>0</SMARTPoll><Serial>QX000123</Serial><SubDevice>4</SubDevice>"
        "<SubVendor>7547</SubVendor><SupportIdentify>1</SupportIdentify>"
        "<SupportRAIDMode><RAID>0</RAID><RAID>1</RAID><RAID>5</RAID><RAID>16</RAID><RAID>96</RAID></SupportRAIDMode>"
        "<SupportStripeSize><StripeSize>256</StripeSize><StripeSize>512</StripeSize><StripeSize>1024</StripeSize>"
        "</SupportStripeSize><SyncSpeed>3</SyncSpeed><Vendor>7546</Vendor></Adapter>";
    EXPECT_EQ(single("Adapter", "0", &result), expected);
    EXPECT_TRUE(result);
    Enclosure& e = *enclosures[0];
    EXPECT_EQ(e.oemReads(ql::oem::kTypeNxpVersion), 1u);

    // Later answers print the kept version without asking again.
    e.nxp[0] = 9;
    EXPECT_EQ(single("Adapter", "0"), expected);
    EXPECT_EQ(e.oemReads(ql::oem::kTypeNxpVersion), 1u);

    EXPECT_EQ(list("Adapters"), "(none)"); // the info class is "Adapter"
    EXPECT_EQ(list("Adapter"), "<Adapters><Adapter><Alias>Studio &lt;A&amp;B&gt;</Alias><ID>0</ID><MaxPD>12</MaxPD>"
                               "<SubDevice>4</SubDevice></Adapter></Adapters>");
}

TEST_F(Providers, AnotherEnclosureAtTheSameIndexHasItsVersionReadAfresh)
{
    Enclosure& first = add("FIRST");
    scan();
    EXPECT_NE(single("Adapter", "0").find("<NXPVersion>1.2.3.4</NXPVersion>"), std::string::npos);

    // Swapped for another enclosure without a rescan shrinking the count.
    enclosures.clear();
    Enclosure& second = add("SECOND");
    second.nxp[0] = 7;
    scan();
    EXPECT_NE(single("Adapter", "0").find("<NXPVersion>7.2.3.4</NXPVersion>"), std::string::npos);
    EXPECT_EQ(second.oemReads(ql::oem::kTypeNxpVersion), 1u);
    (void)first;
}

TEST_F(Providers, AnUnreadVersionIsLeftOutAndAskedForAgain)
{
    Enclosure& e = add("NXP0");
    e.nxp[0] = 0;
    scan();
    EXPECT_EQ(single("Adapter", "0").find("NXPVersion"), std::string::npos);
    EXPECT_EQ(single("Adapter", "0").find("NXPVersion"), std::string::npos);
    EXPECT_EQ(e.oemReads(ql::oem::kTypeNxpVersion), 2u);
    e.nxp[0] = 5;
    EXPECT_NE(single("Adapter", "0").find("<NXPVersion>5.2.3.4</NXPVersion>"), std::string::npos);
}

TEST_F(Providers, AdapterLimitsAndIdsBeyondTheAdapters)
{
    Enclosure& e = describeAdapter(add("LIMITS"));
    setU16le(e.controller->record, ai::kMaxPD, 16);
    e.supportWord = 1; // no identify
    e.linkType = 0;
    scan();
    const std::string answer = single("Adapter", "0");
    EXPECT_NE(answer.find("<SubDevice>3</SubDevice>"), std::string::npos); // 16 disks: as it stands
    EXPECT_NE(answer.find("<SupportIdentify>0</SupportIdentify>"), std::string::npos);
    EXPECT_NE(answer.find("<AdapterLinkType>0</AdapterLinkType>"), std::string::npos);
    EXPECT_NE(list("Adapter").find("<SubDevice>4</SubDevice>"), std::string::npos); // the list says 12 or more

    // MaxPD 0 reads as MaxHD.
    setU16le(e.controller->record, ai::kMaxPD, 0);
    e.controller->record[ai::kMaxHD] = 8;
    QL_API_RescanAdapter();
    EXPECT_NE(single("Adapter", "0").find("<MaxPD>8</MaxPD>"), std::string::npos);
    EXPECT_NE(list("Adapter").find("<MaxPD>8</MaxPD><SubDevice>3</SubDevice>"), std::string::npos);

    // Id 9: records of adapter 9 (none: zeros, false), index 0 for the rest.
    e.controller->log.clear();
    bool result = true;
    const std::string nine = single("Adapter", "9", &result);
    EXPECT_FALSE(result);
    EXPECT_NE(nine.find("<ID>0</ID>"), std::string::npos);
    EXPECT_NE(nine.find("<Serial></Serial>"), std::string::npos);
    EXPECT_NE(nine.find("<SupportRAIDMode />"), std::string::npos);
    // Id 255 and -1 name every adapter in the controller library: not asked for.
    for (const char* id : {"255", "-1"}) {
        e.controller->log.clear();
        EXPECT_NE(single("Adapter", id, &result).find("<ID>0</ID>"), std::string::npos);
        EXPECT_FALSE(result);
        EXPECT_EQ(e.count(0xF0, 0x02), 0u);
    }
}

TEST_F(Providers, Buzzers)
{
    Enclosure& a = add("A");
    Enclosure& b = add("B");
    b.ringing = 1;
    scan();
    bool result = false;
    EXPECT_EQ(single("Buzzer", "ignored", &result), "<Buzzer><RingStatus>0</RingStatus></Buzzer>");
    EXPECT_TRUE(result);
    selectAdapter("1");
    EXPECT_EQ(single("Buzzer", "", &result), "<Buzzer><RingStatus>1</RingStatus></Buzzer>");
    EXPECT_EQ(list("Buzzer"), "<Buzzers><Buzzer><AdapterID>0</AdapterID><RingStatus>0</RingStatus></Buzzer>"
                              "<Buzzer><AdapterID>1</AdapterID><RingStatus>1</RingStatus></Buzzer></Buzzers>");
    b.oemStatus = 0x21;
    EXPECT_EQ(single("Buzzer", "", &result), "<Buzzer><RingStatus>0</RingStatus></Buzzer>");
    EXPECT_FALSE(result);
    (void)a;
}

// Eight disks: groups 1 (RAID 5 of disks 0-3, spare 7) and 2 (RAID 1 of disks 4-5), disk 6
// free, disk 7 the dedicated spare of group 1; group 3 without a virtual disk.
Enclosure& shelf(Enclosure& e)
{
    ArrayShelf& a = e.arrays;
    for (uint16_t id = 0; id < 8; ++id) {
        ShelfDisk disk{id};
        disk.blocks = 2000000 + id * 2; // 1000000 KiB and a little
        disk.raidStatus = id < 6 ? 0x02 : id == 6 ? 0x01 : 0x41;
        disk.parentPort = static_cast<uint8_t>(id);
        a.shelf.disks.push_back(disk);
    }
    ShelfGroup g1{1};
    g1.raid = 5;
    g1.disks = {0, 1, 2, 3};
    g1.sizeBlocks = 8000000;
    g1.freeBlocks = 2000000;
    g1.vds = {0};
    g1.vdSizeBlocks = {6000000};
    g1.name = "  Media";
    ShelfGroup g2{2};
    g2.raid = 1;
    g2.disks = {4, 5};
    g2.sizeBlocks = 4000000;
    g2.freeBlocks = 0;
    g2.vds = {1};
    g2.vdSizeBlocks = {3600000};
    g2.name = "Backup";
    ShelfGroup g3{3};
    g3.raid = 0;
    g3.disks = {};
    a.groups = {g1, g2, g3};
    ShelfVD v0{0};
    v0.raid = 5;
    v0.pdCount = 4;
    v0.sizeBlocks = 6000000;
    v0.group = 1;
    v0.name = "Media";
    ShelfVD v1{1};
    v1.raid = 1;
    v1.pdCount = 2;
    v1.sizeBlocks = 3600000;
    v1.group = 2;
    v1.name = "Backup";
    a.vds = {v0, v1};
    e.spares[1] = {7};
    e.spareOf[7] = 1;
    e.controller->record[ai::kMaxBlock] = 64;
    return e;
}

TEST_F(Providers, PackageVirtualDisks)
{
    Enclosure& e = shelf(add("SHELF"));
    scan();
    bool result = false;
    EXPECT_EQ(single("PackageVD", "1", &result),
              "<PackageVD><Available>1000000</Available><BGAPercentage>0</BGAPercentage><BGAStatus>0</BGAStatus>"
              "<DiskBlock>512</DiskBlock><Disks><ID>0</ID><ID>1</ID><ID>2</ID><ID>3</ID></Disks><ID>1</ID>"
              "<Name>Media</Name><PDCache>0</PDCache><PDCount>4</PDCount><RAID>5</RAID><Size>3000000</Size>"
              "<SpareDisks><ID>7</ID></SpareDisks><StripeSize>64</StripeSize><Used>3000000</Used>"
              "<VDBGAType>0</VDBGAType><VDCache>0</VDCache><VDStatus>15</VDStatus></PackageVD>");
    EXPECT_TRUE(result);
    // Group, virtual disk and group settings: one read each; no activity, no status read.
    EXPECT_EQ(e.count(0xF1, 0x22), 1u);
    EXPECT_EQ(e.count(0xF1, 0x02), 1u);
    EXPECT_EQ(e.count(0xF1, 0x2A), 1u);
    EXPECT_EQ(e.count(0xF1, 0x05), 0u);

    // No spares: no SpareDisks at all. Free space above the size shows nothing used.
    e.arrays.groups[1].freeBlocks = 5000000;
    EXPECT_EQ(single("PackageVD", "2", &result),
              "<PackageVD><Available>2500000</Available><BGAPercentage>0</BGAPercentage><BGAStatus>0</BGAStatus>"
              "<DiskBlock>512</DiskBlock><Disks><ID>4</ID><ID>5</ID></Disks><ID>2</ID><Name>Backup</Name>"
              "<PDCache>0</PDCache><PDCount>2</PDCount><RAID>1</RAID><Size>1800000</Size><StripeSize>64</StripeSize>"
              "<Used>0</Used><VDBGAType>0</VDBGAType><VDCache>0</VDCache><VDStatus>15</VDStatus></PackageVD>");

    e.controller->log.clear();
    EXPECT_EQ(list("PackageVD"),
              "<PackageVDs><PackageVD><BGAPercentage>0</BGAPercentage><BGAStatus>0</BGAStatus><ID>1</ID>"
              "<Name>Media</Name><PDCount>4</PDCount><RAID>5</RAID><Size>3000000</Size>"
              "<SpareDisks><ID>7</ID></SpareDisks><VDBGAType>0</VDBGAType><VDStatus>15</VDStatus></PackageVD>"
              "<PackageVD><BGAPercentage>0</BGAPercentage><BGAStatus>0</BGAStatus><ID>2</ID><Name>Backup</Name>"
              "<PDCount>2</PDCount><RAID>1</RAID><Size>1800000</Size><VDBGAType>0</VDBGAType>"
              "<VDStatus>15</VDStatus></PackageVD></PackageVDs>");
    // The group list in one page plus the final call; the virtual disks in one page.
    EXPECT_EQ(e.count(0xF1, 0x22), 2u);
    EXPECT_EQ(e.count(0xF1, 0x02), 1u);

    // A group without virtual disk, an unknown group, a text without digits (group 0).
    for (const char* id : {"3", "9", "abc"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(single("PackageVD", id, &result), "");
        EXPECT_FALSE(result);
    }
    // A virtual disk of size 0: no answer, but true; and missing from the list.
    e.arrays.vds[1].sizeBlocks = 0;
    EXPECT_EQ(single("PackageVD", "2", &result), "");
    EXPECT_TRUE(result);
    EXPECT_EQ(list("PackageVD").find("<ID>2</ID>"), std::string::npos);
}

TEST_F(Providers, APackageVirtualDiskDuringAMigration)
{
    Enclosure& e = shelf(add("SHELF"));
    e.arrays.vds[0].bgaState = 1;
    e.arrays.vds[0].bgaType = 32;
    e.arrays.vds[0].bgaPercent = 40;
    scan();
    bool result = false;
    const std::string answer = single("PackageVD", "1", &result);
    EXPECT_TRUE(result);
    EXPECT_EQ(answer,
              "<PackageVD><Available>1000000</Available><BGAPercentage>40</BGAPercentage><BGAStatus>1</BGAStatus>"
              "<DiskBlock>512</DiskBlock><Disks><ID>0</ID><ID>1</ID><ID>2</ID><ID>3</ID></Disks><ID>1</ID>"
              "<Name>Media</Name><PDCache>0</PDCache><PDCount>4</PDCount><RAID>5</RAID><Size>3000000</Size>"
              "<SpareDisks><ID>7</ID></SpareDisks><StripeSize>64</StripeSize>"
              "<TargetDisks><ID>0</ID><ID>1</ID><ID>2</ID><ID>3</ID></TargetDisks><TargetRAID>5</TargetRAID>"
              "<TargetSize>3000000</TargetSize><Used>3000000</Used><VDBGAType>32</VDBGAType><VDCache>0</VDCache>"
              "<VDStatus>15</VDStatus></PackageVD>");
    // The list reads the activity but never a target.
    EXPECT_EQ(list("PackageVD"),
              "<PackageVDs><PackageVD><BGAPercentage>40</BGAPercentage><BGAStatus>1</BGAStatus><ID>1</ID>"
              "<Name>Media</Name><PDCount>4</PDCount><RAID>5</RAID><Size>3000000</Size>"
              "<SpareDisks><ID>7</ID></SpareDisks><VDBGAType>32</VDBGAType><VDStatus>15</VDStatus></PackageVD>"
              "<PackageVD><BGAPercentage>0</BGAPercentage><BGAStatus>0</BGAStatus><ID>2</ID><Name>Backup</Name>"
              "<PDCount>2</PDCount><RAID>1</RAID><Size>1800000</Size><VDBGAType>0</VDBGAType>"
              "<VDStatus>15</VDStatus></PackageVD></PackageVDs>");

    // A rebuild reads the status but no target.
    e.arrays.vds[0].bgaType = 1;
    EXPECT_EQ(single("PackageVD", "1").find("Target"), std::string::npos);
}

TEST_F(Providers, AMigrationTargetListsTheDisksOfItsBlocks)
{
    Enclosure& e = shelf(add("SHELF"));
    e.arrays.vds[0].bgaState = 1;
    e.arrays.vds[0].bgaType = 32;
    // Blocks 0-3 lie on disks 0-3, blocks 4 and 5 on disks 4 and 5. Empty entries (0xFFFF,
    // 0x00FF) are skipped, a block on a disk named before lists it again, an unknown block is
    // left out; only the first 32 entries count.
    e.targetBlocks = {0xFFFF, 2, 0x00FF, 5, 2, 77};
    e.targetBlocks.resize(32, 0xFFFF);
    e.targetBlocks.push_back(1);
    scan();
    const std::string answer = single("PackageVD", "1");
    EXPECT_NE(answer.find("<TargetDisks><ID>2</ID><ID>5</ID><ID>2</ID></TargetDisks>"), std::string::npos) << answer;
    // No block at all: the list stands, empty.
    e.targetBlocks.assign(40, 0x00FF);
    EXPECT_NE(single("PackageVD", "1").find("<TargetDisks /><TargetRAID>5</TargetRAID>"), std::string::npos);
    // A target that cannot be read leaves all three fields out.
    e.arrays.failures[0xF103] = 8;
    const std::string unread = single("PackageVD", "1");
    EXPECT_EQ(unread.find("Target"), std::string::npos);
    EXPECT_NE(unread.find("<VDBGAType>32</VDBGAType>"), std::string::npos);
}

TEST_F(Providers, PackageVirtualDiskEdges)
{
    Enclosure& e = shelf(add("SHELF"));
    // A tab before the name stays; only spaces go. A virtual disk whose group lists no member
    // still answers an empty disk list.
    e.arrays.groups[1].name = "\tTabbed";
    e.arrays.groups[1].disks = {};
    scan();
    bool result = false;
    const std::string answer = single("PackageVD", "2", &result);
    EXPECT_TRUE(result);
    EXPECT_NE(answer.find("<Disks /><ID>2</ID><Name>&#x09;Tabbed</Name>"), std::string::npos) << answer;

    // An activity whose status cannot be read: zeros, and the result says so.
    e.arrays.vds[1].bgaState = 1;
    e.arrays.vds[1].bgaType = 1;
    e.arrays.failures[0xF105] = 8;
    const std::string unread = single("PackageVD", "2", &result);
    EXPECT_FALSE(result);
    EXPECT_NE(unread.find("<BGAPercentage>0</BGAPercentage><BGAStatus>0</BGAStatus>"), std::string::npos);
    EXPECT_NE(unread.find("<VDBGAType>0</VDBGAType>"), std::string::npos);
}

TEST_F(Providers, PhysicalDisks)
{
    Enclosure& e = shelf(add("SHELF"));
    scan();
    bool result = false;
    EXPECT_EQ(single("PD", "7", &result),
              "<PD><AdapterID>0</AdapterID><BGAPercentage>0</BGAPercentage><BGAStatus>0</BGAStatus>"
              "<CurrentSpeed>0</CurrentSpeed><DeviceType>0</DeviceType><Feature>0</Feature><Firmware></Firmware>"
              "<ID>7</ID><Model></Model><PDBGAType>0</PDBGAType><PDSMART>0</PDSMART><PDStatus>65</PDStatus>"
              "<PackageVDID>1</PackageVDID><ParentDeviceType>0</ParentDeviceType><ParentID>0</ParentID>"
              "<ParentPort>7</ParentPort><Serial></Serial><Size>1000007</Size></PD>");
    EXPECT_TRUE(result);
    EXPECT_EQ(single("PD", "6").find("PackageVDID"), std::string::npos); // a free disk
    EXPECT_EQ(single("PD", "42", &result), "");
    EXPECT_FALSE(result);

    e.controller->log.clear();
    EXPECT_EQ(list("PD"), "<PDs><PD><ID>0</ID><PDStatus>2</PDStatus><Size>1000000</Size></PD>"
                          "<PD><ID>1</ID><PDStatus>2</PDStatus><Size>1000001</Size></PD>"
                          "<PD><ID>2</ID><PDStatus>2</PDStatus><Size>1000002</Size></PD>"
                          "<PD><ID>3</ID><PDStatus>2</PDStatus><Size>1000003</Size></PD>"
                          "<PD><ID>4</ID><PDStatus>2</PDStatus><Size>1000004</Size></PD>"
                          "<PD><ID>5</ID><PDStatus>2</PDStatus><Size>1000005</Size></PD>"
                          "<PD><ID>6</ID><PDStatus>1</PDStatus><Size>1000006</Size></PD>"
                          "<PD><ID>7</ID><PDStatus>65</PDStatus><PackageVDID>1</PackageVDID><Size>1000007</Size></PD>"
                          "</PDs>");
    // One RAID-status read per disk (the library reads the disk list again behind each).
    EXPECT_EQ(e.count(0xF1, 0x0E), 8u);

    // A disk whose RAID role cannot be read: 10 in the list, 0 and false alone.
    e.arrays.shelf.disks[6].listedInRaidStatus = false;
    EXPECT_NE(list("PD").find("<PD><ID>6</ID><PDStatus>10</PDStatus>"), std::string::npos);
    EXPECT_NE(single("PD", "6", &result).find("<PDStatus>0</PDStatus>"), std::string::npos);
    EXPECT_FALSE(result);
}

TEST_F(Providers, DiskTextsKeepTheirSpacesAndEndWithTheirFields)
{
    Enclosure& e = shelf(add("TEXTS"));
    // 40 bytes without a zero: each text is its field's bytes, leading and trailing spaces kept.
    e.identity = "  QLT Archive 4000    0123456789abcdefghij";
    scan();
    const std::string answer = single("PD", "1");
    EXPECT_NE(answer.find("<Firmware>  QLT Ar</Firmware>"), std::string::npos) << answer;
    EXPECT_NE(answer.find("<Model>  QLT Archive 4000    0123456789abcdefgh</Model>"), std::string::npos) << answer;
    EXPECT_NE(answer.find("<Serial>  QLT Archive 4000  </Serial>"), std::string::npos) << answer;
}

TEST_F(Providers, PhysicalDiskWithSmart)
{
    Enclosure& e = shelf(add("SMART"));
    setU32le(e.controller->record, ai::kAdvancedFeatures, kOemFeature | 0x8000000); // ATA pass-through
    e.smartIds = {194, 5};
    scan();
    // Polling off: no SMART read, whatever the disk offers.
    EXPECT_NE(single("PD", "2").find("<PDSMART>0</PDSMART><PDStatus>"), std::string::npos);
    EXPECT_EQ(e.count(0xFB, 0x00), 0u);

    e.settings[ac::kSMARTPoll] = 1;
    bool result = false;
    EXPECT_EQ(single("PD", "2", &result),
              "<PD><AdapterID>0</AdapterID><BGAPercentage>0</BGAPercentage><BGAStatus>0</BGAStatus>"
              "<CurrentSpeed>0</CurrentSpeed><DeviceType>0</DeviceType><Feature>0</Feature><Firmware></Firmware>"
              "<ID>2</ID><Model></Model><PDBGAType>0</PDBGAType><PDSMART>1</PDSMART><PDStatus>2</PDStatus>"
              "<ParentDeviceType>0</ParentDeviceType><ParentID>0</ParentID><ParentPort>2</ParentPort>"
              "<SMARTAttributeName><AttributeName>HDA temperature     </AttributeName>"
              "<AttributeName>Reallocated Sectors </AttributeName></SMARTAttributeName>"
              "<SMARTCurrentValue><CurrentValue>100</CurrentValue><CurrentValue>99</CurrentValue></SMARTCurrentValue>"
              "<SMARTID><ID>194</ID><ID>5</ID></SMARTID>"
              "<SMARTRawValue0><RawValue0>1</RawValue0><RawValue0>2</RawValue0></SMARTRawValue0>"
              "<SMARTRawValue1><RawValue1>2</RawValue1><RawValue1>2</RawValue1></SMARTRawValue1>"
              "<SMARTStatus>79</SMARTStatus>"
              "<SMARTStatusFlags><StatusFlags>1</StatusFlags><StatusFlags>1</StatusFlags></SMARTStatusFlags>"
              "<SMARTThresholdValue><ThresholdValue>10</ThresholdValue><ThresholdValue>11</ThresholdValue>"
              "</SMARTThresholdValue><SMARTWorstValue><WorstValue>90</WorstValue><WorstValue>89</WorstValue>"
              "</SMARTWorstValue><Serial></Serial><Size>1000002</Size></PD>");
    EXPECT_TRUE(result);

    // A disk without attributes: the lists stand, empty.
    e.smartIds.clear();
    EXPECT_NE(single("PD", "2").find("<PDSMART>1</PDSMART><PDStatus>2</PDStatus><ParentDeviceType>0</ParentDeviceType>"
                                     "<ParentID>0</ParentID><ParentPort>2</ParentPort><SMARTAttributeName />"),
              std::string::npos);
    // A failing SMART read: 0 and no lists, the result unchanged.
    e.smartStatus = 0x21;
    const std::string failed = single("PD", "2", &result);
    EXPECT_NE(failed.find("<PDSMART>0</PDSMART>"), std::string::npos);
    EXPECT_EQ(failed.find("SMART"), failed.find("PDSMART") + 2);
    EXPECT_EQ(failed.find("<SMARTID"), std::string::npos);
    EXPECT_TRUE(result);
}

TEST_F(Providers, CapacityDistributions)
{
    Enclosure& e = shelf(add("SHELF"));
    scan();
    bool result = false;
    // RAID 5 of four disks of 1000000-1000003 KiB: 6 KiB beyond the size and the parity share.
    EXPECT_EQ(single("VDDistribution", "1", &result),
              "<VDDistribution><Available>3000000</Available><Backup>1000000</Backup><ID>1</ID><Unused>6</Unused>"
              "</VDDistribution>");
    EXPECT_TRUE(result);
    e.controller->log.clear();
    // RAID 1 whose mirror and size exceed its disks: nothing unused rather than a wrapped value.
    EXPECT_EQ(list("VDDistribution"),
              "<VDDistributions><VDDistribution><Available>3000000</Available><Backup>1000000</Backup><ID>1</ID>"
              "<Unused>6</Unused></VDDistribution><VDDistribution><Available>1800000</Available>"
              "<Backup>1800000</Backup><ID>2</ID><Unused>0</Unused></VDDistribution></VDDistributions>");
    // Each listed group reads the disk list afresh: one page each, the members found in it.
    EXPECT_EQ(e.count(0xF3, 0x09), 2u);
    for (const char* id : {"3", "7", "x"}) {
        EXPECT_EQ(single("VDDistribution", id, &result), "");
        EXPECT_FALSE(result);
    }
}

DriverEvent withParams(DriverEvent e, uint32_t p0, uint32_t p1 = 0, uint32_t p2 = 0, uint32_t p3 = 0)
{
    const uint32_t params[4] = {p0, p1, p2, p3};
    for (int i = 0; i < 4; ++i)
        setU32le(e.data(), ql::driver_event::kParams + 4 * i, params[i]);
    return e;
}

TEST_F(Providers, EventsArePassedOnOnceInOrder)
{
    Enclosure& e = shelf(add("EVT01"));
    scan();
    EXPECT_EQ(events(), "<Events />");

    // More than a batch of 30, with an array event among them that is never answered.
    for (uint32_t n = 0; n < 40; ++n)
        e.arrays.events.push_back(ArrayShelf::event(n == 5 ? 13 : 2, 7, 1000 + n, 100 + n, 1, 4));
    const std::string answer = events();
    size_t at = 0;
    std::vector<uint32_t> indexes;
    while ((at = answer.find("<Index>", at)) != std::string::npos) {
        at += 7;
        indexes.push_back(static_cast<uint32_t>(std::stoul(answer.substr(at))));
    }
    std::vector<uint32_t> expected;
    for (uint32_t n = 0; n < 40; ++n)
        if (n != 5)
            expected.push_back(100 + n);
    EXPECT_EQ(indexes, expected);
    EXPECT_EQ(answer.substr(0, 195), "<Events><Event><AdapterID>0</AdapterID><Class>2</Class><Code>7</Code>"
                                     "<DeviceID>4</DeviceID><Index>100</Index><Serial>EVT01</Serial>"
                                     "<Severity>1</Severity><TimeStamp>1000</TimeStamp></Event><Event>");
    EXPECT_EQ(events(), "<Events />");

    // The same number again is dropped, a higher one passes, a restarted controller's 1 passes.
    e.arrays.events.push_back(ArrayShelf::event(2, 7, 2000, 139));
    e.arrays.events.push_back(ArrayShelf::event(2, 7, 2001, 140));
    e.arrays.events.push_back(ArrayShelf::event(2, 7, 2002, 1));
    e.arrays.events.push_back(ArrayShelf::event(2, 7, 2003, 2));
    const std::string later = events();
    EXPECT_EQ(later.find("<Index>139</Index>"), std::string::npos);
    EXPECT_NE(later.find("<Index>140</Index>"), std::string::npos);
    EXPECT_NE(later.find("<Index>1</Index>"), std::string::npos);
    EXPECT_NE(later.find("<Index>2</Index>"), std::string::npos);
}

TEST_F(Providers, APollOfAnAdapterThatIsNotThereKeepsTheEvents)
{
    Enclosure& e = shelf(add("EVT03"));
    scan();
    e.arrays.events.push_back(ArrayShelf::event(2, 7, 1000, 50));
    selectAdapter("5"); // no such adapter: nothing is fetched, the answer is the empty list
    EXPECT_EQ(events(), "<Events />");
    EXPECT_EQ(e.count(0xF4, 0x00), 0u);
    selectAdapter("0");
    EXPECT_NE(events().find("<Index>50</Index>"), std::string::npos);
}

TEST_F(Providers, EventsAreDecorated)
{
    Enclosure& e = shelf(add("EVT02"));
    scan();
    auto poll = [&](const DriverEvent& event) {
        e.arrays.events.push_back(event);
        return events();
    };
    uint32_t sequence = 10;
    // A deleted virtual disk names itself in its parameters.
    EXPECT_EQ(poll(withParams(ArrayShelf::event(1, 3, 500, ++sequence, 2, 5), 0x61746144, 0x31)),
              "<Events><Event><AdapterID>0</AdapterID><Class>1</Class><Code>3</Code><DeviceID>5</DeviceID>"
              "<Index>11</Index><Name>Data1</Name><Params><Param>1635017028</Param><Param>49</Param><Param>0</Param>"
              "<Param>0</Param></Params><Serial>EVT02</Serial><Severity>2</Severity><TimeStamp>500</TimeStamp>"
              "</Event></Events>");
    EXPECT_EQ(poll(withParams(ArrayShelf::event(1, 3, 500, ++sequence, 2, 5), 0x61746107)).find("<Name>"),
              std::string::npos);
    // Other virtual-disk events read the disk; a migration step its target.
    EXPECT_EQ(poll(ArrayShelf::event(1, 80, 501, ++sequence, 2, 0)),
              "<Events><Event><AdapterID>0</AdapterID><After>5</After><Before>5</Before><Class>1</Class>"
              "<Code>80</Code><DeviceID>0</DeviceID><Index>13</Index><Name>Media</Name><Params><Param>0</Param>"
              "<Param>0</Param><Param>0</Param><Param>0</Param></Params><Serial>EVT02</Serial>"
              "<Severity>2</Severity><TimeStamp>501</TimeStamp></Event></Events>");
    EXPECT_NE(poll(withParams(ArrayShelf::event(1, 87, 502, ++sequence, 2, 0), 6)).find("<Before>6</Before>"),
              std::string::npos);
    // A rate change to step 0 reads as 1; a disk event without parameters has none.
    EXPECT_NE(poll(ArrayShelf::event(12, 23, 503, ++sequence))
                  .find("<Params><Param>1</Param><Param>0</Param><Param>0</Param><Param>0</Param></Params>"),
              std::string::npos);
    EXPECT_EQ(poll(ArrayShelf::event(2, 9, 504, ++sequence)).find("Params"), std::string::npos);
}

// A name read from an event or a virtual disk keeps its printable bytes; every other byte of the
// 16, the zero bytes after the name among them, is replaced and logged with its position.
TEST_F(Providers, EveryUnprintableNameByteIsLogged)
{
    Enclosure& e = shelf(add("EVT04"));
    scan();
    const std::string folder = platform::Paths::tempDir() + "/event-poll-log/";
    ASSERT_TRUE(platform::Paths::makeDirs(folder));
    unlink((folder + "bridge.log").c_str());
    ASSERT_TRUE(tw::test::writeFile(folder + "bridge.ini", "api_data=1\n"));
    ASSERT_EQ(chmod((folder + "bridge.ini").c_str(), 0600), 0);
    std::string answers;
    {
        Log log(folder);
        EventSources sources;
        e.arrays.events.push_back(withParams(ArrayShelf::event(1, 3, 500, 1, 2, 5), 0x61746144, 0x31)); // "Data1"
        e.arrays.events.push_back(withParams(ArrayShelf::event(1, 3, 501, 2, 2, 5), 0x61746107));       // 7, "ata"
        e.arrays.events.push_back(ArrayShelf::event(1, 84, 502, 3, 2, 0)); // virtual disk 0, "Media"
        answers = EventPoll(0, sources, log).run();
    }
    EXPECT_NE(answers.find("<Name>Data1</Name>"), std::string::npos);
    EXPECT_NE(answers.find("<Name>Media</Name>"), std::string::npos);

    std::vector<std::string> expected;
    const auto zerosFrom = [&](const std::string& tag, size_t first) {
        for (size_t i = first; i < 16; ++i)
            expected.push_back(tag + ":(" + (tag == "EVT CODE LD else" ? "code 84 " : "") + "name error name[" +
                               std::to_string(i) + "] 0x0)");
    };
    zerosFrom("EVT_CODE_LD_DELETE", 5);
    expected.push_back("EVT_CODE_LD_DELETE:(name error name[0] 0x7)");
    zerosFrom("EVT_CODE_LD_DELETE", 4);
    zerosFrom("EVT CODE LD else", 5);
    std::vector<std::string> logged;
    std::istringstream lines(tw::test::readFile(folder + "bridge.log"));
    for (std::string line; std::getline(lines, line);)
        if (line.find("name error") != std::string::npos)
            logged.push_back(line.substr(2));
    EXPECT_EQ(logged, expected);
}

} // namespace
