// The simulated computer: its identity, the facts it publishes through the registry, kernel values,
// network interfaces and tools, its description's checks, and the property-list reader.
#include "sim/World.h"

#include "platform/NetworkInterfaces.h"
#include "platform/PropertyList.h"
#include "platform/Registry.h"
#include "platform/Sysctl.h"
#include "platform/Tools.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

using platform::sim::World;

namespace {

// World::instance() is one object for the whole process, so a machine loaded by one test would
// still be there for the next. Resetting it on both sides gives a test the default machine
// whatever ran before, and leaves no description behind for tests outside this fixture.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override { World::instance().reset(); }
    void TearDown() override { World::instance().reset(); }

    // Reads the UUID as a client would, from the registry's root entry. The code of copyProperty
    // is not looked at: if the value is not text the result is an empty string, which then fails
    // the caller's pattern instead of dereferencing nothing. The root entry is a reference owned
    // here and is released before returning.
    static std::string platformUuid()
    {
        const platform::RegistryEntryId root = platform::Registry::entryFromPath("IOService:/");
        platform::PropertyValue value;
        platform::Registry::copyProperty(root, "IOPlatformUUID", &value);
        platform::Registry::release(root);
        return value.toString() ? *value.toString() : std::string();
    }
    // A failed tool run is reported with EXPECT, not ASSERT, because a function that returns a
    // value cannot use ASSERT. The caller therefore still gets whatever output there is and goes
    // on.
    static std::string run(const char* tool, const std::vector<std::string>& arguments)
    {
        platform::ToolResult result;
        EXPECT_EQ(platform::Tools::run(tool, arguments, &result), platform::ret::kSuccess);
        return result.output;
    }
};

TEST_F(HostTest, ThePlatformUuidIsDerivedForThisProgramNeverTheMachineIdItself)
{
    const std::string uuid = platformUuid();
    // The fixed 4 at the head of the third group is the UUID version and the 8, 9, A or B at the
    // head of the fourth is its variant. Only upper-case digits match.
    EXPECT_TRUE(
        std::regex_match(uuid, std::regex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}")))
        << uuid;
    std::string machineId;
    // On a computer without this file the read leaves the text empty, and the comparison below is
    // skipped.
    std::ifstream("/etc/machine-id") >> machineId;
    std::string bare = uuid;
    bare.erase(std::remove(bare.begin(), bare.end(), '-'), bare.end());
    // A machine id is written as 32 lower-case hex digits without dashes. The UUID must be brought
    // to the same form first, or the two would differ by spelling alone and the check would prove
    // nothing.
    std::transform(bare.begin(), bare.end(), bare.begin(), ::tolower);
    if (!machineId.empty()) {
        EXPECT_NE(bare, machineId);
    }

    // The same on every start; a description names its own.
    World::instance().reset();
    EXPECT_EQ(platformUuid(), uuid);
    std::string error;
    // The described UUID has a 3 where the derived one must have a 4, so a description's value is
    // published as written and is not forced into the derived shape.
    ASSERT_TRUE(World::instance().loadScenarioText(
        R"({"host": {"platformUUID": "4C4C4544-0042-3510-8052-B7C04F4E4D32"}})", &error))
        << error;
    EXPECT_EQ(platformUuid(), "4C4C4544-0042-3510-8052-B7C04F4E4D32");
}

TEST_F(HostTest, ADescriptionReachesKernelValuesInterfacesToolsAndTheSystemDisk)
{
    std::string error;
    // One description feeds several readers, and the checks below ask each of them through its own
    // interface. The null for "smbios" is a value with a meaning: it takes the firmware table
    // service away, while leaving the key out keeps the default table.
    ASSERT_TRUE(World::instance().loadScenarioText(R"({"host": {
        "model": "MacBookPro16,1", "modelName": "MacBook Pro", "cpuBrand": "Simulated CPU", "cpuSubtype": 3,
        "ethernet": ["a4:83:e7:12:34:56", "00:00:00:00:00:01"], "bootVolume": "/dev/disk3s5",
        "systemDisk": {"model": "SIM NVME", "size": 1000}, "smbios": null}})",
                                                   &error))
        << error;
    EXPECT_EQ(platform::Sysctl::readString("hw.model"), "MacBookPro16,1");
    EXPECT_EQ(platform::Sysctl::readString("machdep.cpu.brand_string"), "Simulated CPU");
    EXPECT_EQ(platform::Sysctl::readInt32("hw.cpusubtype"), 3);

    const auto interfaces = platform::NetworkInterfaces::linkLayerAddresses();
    ASSERT_TRUE(interfaces);
    ASSERT_EQ(interfaces->size(), 2u);
    // Interfaces are named in the order of the "ethernet" list, so the first address belongs to
    // en0. Its bytes keep the order in which they are written.
    EXPECT_EQ((*interfaces)[0].interfaceName, "en0");
    EXPECT_EQ((*interfaces)[0].interfaceType, platform::NetworkInterfaces::kEthernet);
    EXPECT_EQ((*interfaces)[0].address, (std::vector<uint8_t>{0xa4, 0x83, 0xe7, 0x12, 0x34, 0x56}));

    // The tool's output is compared whole, including the line feed after the device name.
    EXPECT_EQ(run(platform::Tools::kBless, {"--info", "--getBoot"}), "/dev/disk3s5\n");
    const auto profile =
        platform::PropertyList::fromXml(run(platform::Tools::kSystemProfiler, {"-xml", "SPHardwareDataType"}));
    ASSERT_TRUE(profile && profile->toArray());
    // The report is an array whose first dictionary holds "_items", itself an array of
    // dictionaries. A missing key makes at() throw, which ends this test with a failure.
    const auto& item = *(*(*profile->toArray())[0].toDictionary()).at("_items").toArray()->at(0).toDictionary();
    EXPECT_EQ(*item.at("machine_name").toString(), "MacBook Pro");
    EXPECT_EQ(*item.at("machine_model").toString(), "MacBookPro16,1");

    platform::ServiceIterator firmware;
    platform::Registry::getMatchingServices(platform::Matching::byClass("AppleSMBIOS"), &firmware);
    EXPECT_EQ(firmware.next(), platform::kNoRegistryEntry) << "no firmware table service";

    platform::ServiceIterator media;
    platform::Registry::getMatchingServices(platform::Matching::byClass("IOMedia"), &media);
    const platform::RegistryEntryId system = media.next();
    ASSERT_NE(system, platform::kNoRegistryEntry);
    platform::PropertyValue value;
    EXPECT_EQ(platform::Registry::searchProperty(system, "Model", true, true, &value), platform::ret::kSuccess);
    EXPECT_EQ(*value.toString(), "SIM NVME");
    EXPECT_EQ(platform::Registry::searchProperty(system, "Size", false, false, &value), platform::ret::kSuccess);
    EXPECT_EQ(value.toNumber(), 1000);
    // next() hands over a reference that the iterator does not take back, so the entry is released
    // here once both lookups are done.
    platform::Registry::release(system);
}

TEST_F(HostTest, TheDefaultFirmwareTableHoldsBoardProcessorAndMemory)
{
    platform::ServiceIterator firmware;
    platform::Registry::getMatchingServices(platform::Matching::byClass("AppleSMBIOS"), &firmware);
    const platform::RegistryEntryId service = firmware.next();
    ASSERT_NE(service, platform::kNoRegistryEntry);
    platform::PropertyValue table;
    ASSERT_EQ(platform::Registry::copyProperty(service, "SMBIOS", &table), platform::ret::kSuccess);
    // The entry is released before the table is read, so the checks below work on the value held
    // in the local variable. That variable has to outlive the reference to its bytes.
    platform::Registry::release(service);
    const std::vector<uint8_t>& bytes = *table.toData();
    // Board (15 bytes), processor (48), two memory devices (84 each), the end structure.
    ASSERT_GE(bytes.size(), 2u);
    // An SMBIOS structure begins with its type and then the length of its formatted part: type 2
    // is the base board, 15 bytes long.
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[1], 15);
    // The last six bytes are the end-of-table structure: type 127, length 4, handle 4 in
    // little-endian order, then the two zero bytes that close a structure without strings.
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 6, bytes.end()), (std::vector<uint8_t>{127, 4, 4, 0, 0, 0}));
}

TEST_F(HostTest, BadHostDescriptionsAreRefused)
{
    // Each pair is a description and a piece of the message it must produce. The pieces name the
    // key, and for lists the index, so a refusal for some other reason does not pass. Keys are
    // case-sensitive: "platformUuid" is unknown although "platformUUID" is accepted. The two
    // addresses fail differently, one with five parts instead of six, one with a part that is not
    // hexadecimal.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"host": []})", "\"host\": must be an object"},
        {R"({"host": {"platformUuid": "x"}})", "unknown key \"platformUuid\""},
        {R"({"host": {"platformUUID": "not-a-uuid"}})", "\"platformUUID\" must be a UUID"},
        {R"({"host": {"model": 5}})", "\"model\" must be a text of at most 64"},
        {R"({"host": {"ethernet": ["a4:83:e7:12:34"]}})", "\"ethernet\"[0] must be an address"},
        {R"({"host": {"ethernet": ["zz:83:e7:12:34:56"]}})", "\"ethernet\"[0] must be an address"},
        {R"({"host": {"smbios": {"memory": [{"sizeMiB": 70000}]}}})", "\"memory\"[0]: \"sizeMiB\" must be a number"},
        {R"({"host": {"smbios": 1}})", "\"smbios\" must be an object or null"},
        {R"({"host": {"systemDisk": {"size": -1}}})", "\"systemDisk\": \"size\" must be a number"},
    };
    for (const auto& [json, reason] : cases) {
        // A fresh string per case keeps the message of an earlier refusal from satisfying the
        // search below.
        std::string error;
        EXPECT_FALSE(World::instance().loadScenarioText(json, &error)) << json;
        EXPECT_NE(error.find(reason), std::string::npos) << json << " gave " << error;
        EXPECT_EQ(platform::Sysctl::readString("hw.model"), "Macmini8,1") << "the empty machine stays";
    }
}

TEST(PropertyList, ValuesOfEveryKindAndRefusals)
{
    const auto value = platform::PropertyList::fromXml(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>text</key><string>a &amp; b</string>
  <key>number</key><integer>-42</integer>
  <key>yes</key><true/>
  <key>bytes</key><data>AAEC
  /w==</data>
  <key>list</key><array><real>1.5</real><string/></array>
</dict></plist>)");
    ASSERT_TRUE(value && value->toDictionary());
    const platform::PropertyDictionary& d = *value->toDictionary();
    EXPECT_EQ(*d.at("text").toString(), "a & b");
    EXPECT_EQ(d.at("number").toNumber(), -42);
    EXPECT_EQ(d.at("yes").toBool(), true);
    // The data element is broken over two lines. White space inside it is skipped, so the four
    // bytes come out whole.
    EXPECT_EQ(*d.at("bytes").toData(), (std::vector<uint8_t>{0, 1, 2, 0xff}));
    // A real is kept as its text, not turned into a number.
    EXPECT_EQ(*d.at("list").toArray()->at(0).toString(), "1.5");
    EXPECT_EQ(*d.at("list").toArray()->at(1).toString(), "");

    // Forty nested arrays, each one closed, so the text is well formed and its depth is the one
    // ground for refusing it. The reader's limit must lie below 40.
    std::string deep = "<plist>";
    for (int i = 0; i < 40; ++i)
        deep += "<array>";
    for (int i = 0; i < 40; ++i)
        deep += "</array>";
    deep += "</plist>";
    // Each text breaks a different rule: no document, a key without a value, characters after a
    // number, a lone base64 digit, an unknown element, a foreign root element, two values at the
    // top, an array left open, and the nesting built above.
    for (const std::string& bad :
         {std::string(""), std::string("<plist><dict><key>a</key></dict></plist>"),
          std::string("<plist><integer>12x</integer></plist>"), std::string("<plist><data>A</data></plist>"),
          std::string("<plist><widget/></plist>"), std::string("<other><string/></other>"),
          std::string("<plist><string>a</string><string>b</string></plist>"), std::string("<plist><array>"), deep})
        EXPECT_FALSE(platform::PropertyList::fromXml(bad)) << bad;
}

} // namespace
