// LED commands carried out on Rowan controllers over the simulated MCU, and the documents that
// describe them: what a command changes shows in the next document.

#include "LedFixture.h"
#include "ProcessThreads.h"
#include "devices/twobay/AbstractASMLegendXMLGenerator.h"
#include "devices/twobay/Rowan/Adapter.h"
#include "devices/twobay/Rowan/CommandExecutor.h"
#include "devices/twobay/Rowan/XMLGenerator.h"
#include "devices/twobay/XMLElementWriters.h"

#include <mutex>
#include <set>
#include <thread>

using namespace Kelvor;
using namespace tw::test;

namespace {

// The result codes of `startCommand`, written as numbers so that a changed value fails the tests.
// `kInvalidRequest` covers unknown or unparsable commands and also a single-group command the
// device refuses or answers late, while a failed all-groups command gives `kFailed`.
constexpr uint8_t kDone = 0;
constexpr uint8_t kFailed = 1;
constexpr uint8_t kOutOfRange = 5;
constexpr uint8_t kInvalidRequest = 6;
constexpr uint8_t kInvalidParameter = 7;
constexpr uint8_t kInvalidAdapter = 13;

/** An RGB group configuration element: a steady colour unless `sequence` says otherwise. */
std::string rgbFields(int id, int red, int green, int blue, int sequence = 1, int quantity = 1, int brightness = 200)
{
    std::string colours;
    // The table has at least one and at most eight entries, whatever `quantity` claims: 0 still
    // gives one entry and 9 gives eight. White carries the entry's number, which is why the first
    // colour reads back with white 1 and intensity 250.
    for (int k = 1; k <= std::max(quantity, 1) && k <= 8; ++k)
        colours += "<RGBI><ID>" + std::to_string(k) + "</ID><R>" + std::to_string(red) + "</R><G>" +
                   std::to_string(green) + "</G><B>" + std::to_string(blue) + "</B><Intensity>250</Intensity>" +
                   "<White>" + std::to_string(k) + "</White></RGBI>";
    // The four timings are 1, 2, 3 and 4, so their sum of 10 is recognisable where a sequence
    // merges them into one speed.
    return "<ID>" + std::to_string(id) + "</ID><SequenceType>" + std::to_string(sequence) +
           "</SequenceType><GlobalBrightness>" + std::to_string(brightness) + "</GlobalBrightness><ColorQuantity>" +
           std::to_string(quantity) +
           "</ColorQuantity><HighDelayValue>1</HighDelayValue><LowDelayValue>2</LowDelayValue><RampUpValue>3"
           "</RampUpValue><RampDownValue>4</RampDownValue><ColorTable>" +
           colours + "</ColorTable>";
}

std::string rgbCommand(int id, int red, int green, int blue, int sequence = 1, int quantity = 1)
{
    return "<LEDGroupRGBConfiguration>" + rgbFields(id, red, green, blue, sequence, quantity) +
           "</LEDGroupRGBConfiguration>";
}

std::string allGroupsCommand(const std::vector<std::string>& groups)
{
    std::string text = "<LEDAllGroupsRGBConfiguration><Groups>";
    for (const std::string& group : groups)
        text += "<Group>" + group + "</Group>";
    return text + "</Groups></LEDAllGroupsRGBConfiguration>";
}

/** The text of `path` ("Adapter/LEDConfiguration/...") below the document's root; the n-th
 *  "Group" where a step is "Group[n]". */
std::string textAt(const std::string& document, const std::vector<std::string>& path)
{
    tinyxml2::XMLDocument parsed;
    if (parsed.Parse(document.c_str()) != tinyxml2::XML_SUCCESS)
        return "<unparsed>";
    const tinyxml2::XMLElement* element = parsed.RootElement();
    for (const std::string& step : path) {
        const size_t bracket = step.find('[');
        const std::string name = step.substr(0, bracket);
        // "Group[4]" splits into the name "Group" and four siblings to skip, because `stoi` stops
        // at the closing bracket. A step without a bracket keeps its whole name and skips nothing.
        int skip = bracket == std::string::npos ? 0 : std::stoi(step.substr(bracket + 1));
        element = element ? element->FirstChildElement(name.c_str()) : nullptr;
        while (element && skip-- > 0)
            element = element->NextSiblingElement(name.c_str());
    }
    return element && element->GetText() ? element->GetText() : "<none>";
}

class LedCommandsTest : public LedTest {
protected:
    // Must run before any other helper, since it creates the controller and the adapter they use.
    // The default configuration has no groups, yet six appear in the documents: the Rowan adapter
    // sets up its own layout while being built. The log is cleared after that, so `packets()`
    // starts with the test's first command.
    void start(LedControllerConfig config = ledConfig())
    {
        controller = plug(config);
        adapter = std::make_shared<Rowan::Adapter>(driveEntry("disk6"));
        controller->clearLogs();
    }
    uint8_t run(const std::string& command) { return executor.startCommand(adapter, command.c_str()); }
    // The document is generated anew on each call, so two reads around a command show its effect.
    std::string document() const { return generator.getAdapterArrayInfo({adapter}); }
    /** The n-th "Group" of the document's LED configuration, counting from 0. */
    std::string groupField(int group, const std::string& field) const
    {
        // System LEDs are "Group" elements too and come first: 0 and 1 are the system LEDs, and 2
        // is the first RGB group, whose ID is 3.
        return textAt(document(),
                      {"Adapter", "LEDConfiguration", "Groups", "Group[" + std::to_string(group) + "]", field});
    }

    std::shared_ptr<LedController> controller;
    std::shared_ptr<AbstractASMLegendAdapter> adapter;
    Rowan::CommandExecutor executor;
    Rowan::XMLGenerator generator;
};

TEST_F(LedCommandsTest, AGroupCommandChangesTheNextDocument)
{
    start();
    EXPECT_EQ(groupField(4, "SequenceType"), "3") << "the model's amber pulse";
    ASSERT_EQ(run(rgbCommand(5, 10, 20, 30)), kDone);
    // ID 5 is index 4: the third group (after two system LEDs), group id 2 on the MCU.
    EXPECT_EQ(controller->rgb(2), (Bytes{1, 3, 10, 20, 30, 1, 250}));
    EXPECT_EQ(groupField(4, "SequenceType"), "1");
    EXPECT_EQ(groupField(4, "GlobalBrightness"), "200");
    EXPECT_EQ(textAt(document(), {"Adapter", "LEDConfiguration", "Groups", "Group[4]", "ColorTable", "RGBI", "G"}),
              "20");
    EXPECT_EQ(groupField(3, "SequenceType"), "3") << "the other groups keep theirs";

    // A rainbow goes with flags 2, and its four timings as one speed.
    ASSERT_EQ(run(rgbCommand(3, 0, 0, 0, 5)), kDone);
    // The packet holds just the sequence, the flags and the speed, without colours. The speed is 1
    // + 2 + 3 + 4 = 10, and the next document reports that sum as the high delay.
    EXPECT_EQ(controller->rgb(0), (Bytes{5, 2, 10}));
    EXPECT_EQ(groupField(2, "HighDelayValue"), "10");

    // ID 2 is index 1, the second system LED, which the controller knows as 0x81.
    ASSERT_EQ(run("<LEDGroupMonoConfiguration><ID>2</ID><Intensity>99</Intensity><Blink>1</Blink>"
                  "</LEDGroupMonoConfiguration>"),
              kDone);
    EXPECT_EQ(controller->mono(0x81), (std::array<uint8_t, 2>{99, 1}));
    EXPECT_EQ(groupField(1, "Intensity"), "99");
    EXPECT_EQ(groupField(1, "Blink"), "1");
}

TEST_F(LedCommandsTest, EachDeviceCommandGoesOutOnAThreadOfItsOwnAndALateOneFails)
{
    start();
    std::mutex mutex;
    std::set<pid_t> senders;
    size_t commands = 0;
    bool late = false;
    // The hook runs on the threads that send the device commands, so the mutex guards the counters
    // it shares with the test body.
    controller->setHook([&](const platform::sim::KitCommand&) {
        std::lock_guard<std::mutex> lock(mutex);
        ++commands;
        senders.insert(systemThreadId());
        // Advancing the manual clock while a command is in progress makes it late without any real
        // waiting. `late` is reset right after, so only one command is delayed.
        if (late) // longer than the family waits for a command
            clock.clock().advance(std::chrono::seconds(1));
        late = false;
    });
    // Counted after `start()`, so that threads which exist before the commands run are part of the
    // baseline.
    const size_t threads = threadsOfThisProcess();
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(run(rgbCommand(5, i, 20, 30)), kDone);
    // A command may be answered before its thread has ended, so the running ones are awaited
    // before threads are counted.
    ASSERT_TRUE(SCSIEntryPointTestAccess::waitForRunningCommands(std::chrono::seconds(10)));
    EXPECT_LE(threadsOfThisProcessOnceAt(threads), threads) << "no thread outlives its command";
    {
        std::lock_guard<std::mutex> lock(mutex);
        // One group command needs more than one device command on average, so the five runs must
        // produce more than five.
        EXPECT_GT(commands, 5u);
        // Equal sizes mean that no thread id occurred twice. The check below adds that the
        // caller's own thread sent nothing.
        EXPECT_EQ(senders.size(), commands) << "a thread per device command";
        EXPECT_EQ(senders.count(systemThreadId()), 0u);
        late = true;
    }
    EXPECT_EQ(run(rgbCommand(5, 1, 2, 3)), kInvalidRequest);
    // The hook captures locals of this test by reference, so it is removed before they go out of
    // scope.
    controller->setHook(nullptr);
    EXPECT_EQ(run(rgbCommand(5, 1, 2, 3)), kDone) << "the drive is used again after a late command";
    EXPECT_EQ(controller->rgb(2), (Bytes{1, 3, 1, 2, 3, 1, 250}));
}

TEST_F(LedCommandsTest, RequestsAreCheckedBeforeTheDevice)
{
    start();
    struct Case {
        const char* name;
        std::string command;
        uint8_t code;
    };
    // IDs count from 1 and the index is ID minus 1 in eight bits, so ID 0 becomes 255. ID 9
    // becomes index 8, one past the last group at index 7. A well-formed request with a bad target
    // or value gives `kOutOfRange`, a missing field gives `kInvalidParameter`, and a command that
    // is unknown or cannot be parsed gives `kInvalidRequest`.
    const Case cases[] = {
        {"ID 0 wraps outside every device", rgbCommand(0, 1, 2, 3), kOutOfRange},
        {"a system LED's ID", rgbCommand(2, 1, 2, 3), kOutOfRange},
        {"past the last group", rgbCommand(9, 1, 2, 3), kOutOfRange},
        {"nine colours", rgbCommand(3, 1, 2, 3, 4, 9), kOutOfRange},
        {"no sequence", rgbCommand(3, 1, 2, 3, 0), kOutOfRange},
        {"a group's ID for a mono LED",
         "<LEDGroupMonoConfiguration><ID>3</ID><Intensity>1</Intensity><Blink>0</Blink></LEDGroupMonoConfiguration>",
         kOutOfRange},
        {"a missing field", "<LEDGroupRGBConfiguration><ID>3</ID></LEDGroupRGBConfiguration>", kInvalidParameter},
        {"a mono LED without blink",
         "<LEDGroupMonoConfiguration><ID>1</ID><Intensity>1</Intensity>"
         "</LEDGroupMonoConfiguration>",
         kInvalidParameter},
        {"integration without intensity", "<LEDIntegration><Included>1</Included></LEDIntegration>", kInvalidParameter},
        {"an unknown command", "<ModifyPackageVD><ID>1</ID><RAID>1</RAID></ModifyPackageVD>", kInvalidRequest},
        {"text that is no XML", "<LEDGroupRGBConfiguration>", kInvalidRequest},
        {"an empty text", "", kInvalidRequest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(c.command), c.code);
    }
    EXPECT_EQ(executor.startCommand(adapter, nullptr), kInvalidRequest);
    EXPECT_EQ(executor.startCommand(nullptr, rgbCommand(3, 1, 2, 3).c_str()), kInvalidAdapter);
    // This command succeeds without sending anything, so the empty packet log below holds for it
    // as well.
    EXPECT_EQ(run("<Rescan/>"), kDone);
    EXPECT_TRUE(controller->packets().empty()) << "none of these reached the MCU";

    // Byte 3 is the request, and 0x06 is the one that carries a group's RGB configuration. The
    // size check keeps shorter packets from being read past their end.
    controller->failPackets([](const Bytes& packet) { return packet.size() > 3 && packet[3] == 0x06; });
    EXPECT_EQ(run(rgbCommand(3, 1, 2, 3)), kInvalidRequest) << "sent, and refused";

    // An adapter whose drive entry point is not valid.
    const auto invalid = std::make_shared<TestLedAdapter>(std::make_shared<MacDriveEntryPoint>(IOObject()));
    EXPECT_EQ(executor.startCommand(invalid, rgbCommand(3, 1, 2, 3).c_str()), kInvalidAdapter);
    EXPECT_EQ(executor.startCommand(invalid, "<LEDIntegration><Included>1</Included><Intensity>2</Intensity>"
                                             "</LEDIntegration>"),
              kInvalidAdapter);
}

// The check is static and judges the text alone. `ModifyPackageVD` is therefore marked although
// the Rowan executor itself answers it with `kInvalidRequest`. Null and unparsable text count as
// not marked.
TEST_F(LedCommandsTest, OnlyInputReportCommandsAreMarked)
{
    EXPECT_TRUE(AbstractASMLegendCommandExecutor::isCommandGeneratesInputReports("<ModifyPackageVD/>"));
    EXPECT_TRUE(AbstractASMLegendCommandExecutor::isCommandGeneratesInputReports("<RestoreRAID/>"));
    EXPECT_FALSE(AbstractASMLegendCommandExecutor::isCommandGeneratesInputReports("<LEDAllGroupsRGBConfiguration/>"));
    EXPECT_FALSE(AbstractASMLegendCommandExecutor::isCommandGeneratesInputReports("<Unknown/>"));
    EXPECT_FALSE(AbstractASMLegendCommandExecutor::isCommandGeneratesInputReports("<unclosed>"));
    EXPECT_FALSE(AbstractASMLegendCommandExecutor::isCommandGeneratesInputReports(nullptr));
}

TEST_F(LedCommandsTest, AllGroupsChangeBetweenASuspensionAndARestart)
{
    start();
    std::vector<std::string> groups;
    for (int id = 3; id <= 8; ++id)
        groups.push_back(rgbFields(id, id, 0, 0));

    // Five entries for six groups: refused before the MCU hears of it.
    EXPECT_EQ(run(allGroupsCommand({groups.begin(), groups.end() - 1})), kInvalidParameter);
    EXPECT_TRUE(controller->packets().empty());

    // One entry the admission rule refuses (sequence 0) is skipped; a second entry for an ID loses.
    std::vector<std::string> mixed = groups;
    // The list keeps six entries, so it passes the count check. Entry 1 has sequence 0 for ID 4,
    // and entry 5 replaces ID 8 with a second ID 3. That leaves IDs 3, 5, 6 and 7 to be sent, and
    // ID 8 without an entry.
    mixed[1] = rgbFields(4, 44, 0, 0, 0);
    mixed[5] = rgbFields(3, 99, 0, 0);
    EXPECT_EQ(run(allGroupsCommand(mixed)), kDone);
    const auto packets = controller->packets();
    ASSERT_GE(packets.size(), 2u);
    // Request 8 with argument 1 suspends the LEDs and with 0 restarts them. The group packets have
    // to lie between the two, so these must be the first and the last in the log.
    EXPECT_EQ(packets.front(), ledPacket(1, {8, 1}));
    EXPECT_EQ(packets.back(), ledPacket(1, {8, 0}));
    EXPECT_FALSE(controller->suspended());
    EXPECT_EQ(controller->rgb(0)[2], 3) << "the first entry for ID 3";
    // Byte 0 is the sequence type, still the 3 that the Rowan's layout gave this group.
    EXPECT_EQ(controller->rgb(1)[0], 3) << "the refused entry left its group as it was";
    EXPECT_EQ(controller->rgb(2)[2], 5);
    EXPECT_EQ(controller->rgb(3)[2], 6);
    EXPECT_EQ(controller->rgb(4)[2], 7);
    // One packet each for IDs 3, 5, 6 and 7; neither the refused entry nor the duplicate was sent.
    EXPECT_EQ(ledRequests(*controller, 0x06).size(), 4u);
}

TEST_F(LedCommandsTest, AFailedGroupRestartsTheLEDsAndStops)
{
    start();
    std::vector<std::string> groups;
    for (int id = 3; id <= 8; ++id)
        groups.push_back(rgbFields(id, id, 0, 0));
    // The third group (MCU id 2) refuses its sequence.
    controller->failPackets(
        [](const Bytes& packet) { return packet.size() > 4 && packet[3] == 0x06 && packet[4] == 2; });
    EXPECT_EQ(run(allGroupsCommand(groups)), kFailed);
    // Groups written before the failure keep their new colours; nothing is rolled back.
    EXPECT_EQ(controller->rgb(0)[2], 3);
    EXPECT_EQ(controller->rgb(1)[2], 4);
    EXPECT_EQ(controller->rgb(3)[0], 3) << "groups after the failure are not sent";
    // The restart is sent on the failure path too. Without it the LEDs would stay suspended after
    // a failed command.
    EXPECT_EQ(controller->packets().back(), ledPacket(1, {8, 0}));
    EXPECT_FALSE(controller->suspended());

    // Now the suspension itself is refused, and the command reports failure instead of changing
    // groups on running LEDs.
    controller->failPackets([](const Bytes& packet) { return packet == ledPacket(1, {8, 1}); });
    EXPECT_EQ(run(allGroupsCommand(groups)), kFailed) << "no suspension, no change";
}

TEST_F(LedCommandsTest, TheRowanAdapterListDescribesEveryLED)
{
    start();
    std::string group;
    // All six groups are expected with the same preset: sequence 3, every timing 15, and the
    // colour 255, 80, 0 once at intensity 255 and once at 0.
    for (int id = 3; id <= 8; ++id)
        group += "<Group><ID>" + std::to_string(id) +
                 "</ID><UsageType>3</UsageType><ColorType>3</ColorType><GlobalBrightness>255</GlobalBrightness>"
                 "<SequenceType>3</SequenceType><ColorQuantity>2</ColorQuantity><HighDelayValue>15</HighDelayValue>"
                 "<LowDelayValue>15</LowDelayValue><RampUpValue>15</RampUpValue><RampDownValue>15</RampDownValue>"
                 "<ColorTable><RGBI><ID>1</ID><R>255</R><G>80</G><B>0</B><Intensity>255</Intensity><White>255</White>"
                 "</RGBI><RGBI><ID>2</ID><R>255</R><G>80</G><B>0</B><Intensity>0</Intensity><White>255</White></RGBI>"
                 "</ColorTable></Group>";
    // Holds the rest of a system LED's element after its ID, closing tag included; the opening tag
    // and the ID are put in front of it below.
    const std::string systemLED = "<UsageType>1</UsageType><ColorType>1</ColorType><BlinkSupport>1</BlinkSupport>"
                                  "<Intensity>0</Intensity><Blink>0</Blink></Group>";
    // Compared as one string, so the order of the elements and the absence of others are checked
    // along with the values.
    EXPECT_EQ(document(),
              "<Adapters><Adapter><ID>0</ID><Serial>RWN0001</Serial><SubDevice>263</SubDevice><PlatformSpecific>"
              "<USBBridgeSerial>RWN0001</USBBridgeSerial><USBBridgeSerialTrim8Symbols>RWN0001"
              "</USBBridgeSerialTrim8Symbols><DevicePath><![CDATA[/dev/disk6]]></DevicePath></PlatformSpecific>"
              "<LEDConfiguration><SupportControl>1</SupportControl><SupportIntegration>1</SupportIntegration>"
              "<IntegrationIncluded>0</IntegrationIncluded><CommandVersion>2.0.0</CommandVersion><Groups>"
              "<Group><ID>1</ID>" +
                  systemLED + "<Group><ID>2</ID>" + systemLED + group +
                  "</Groups></LEDConfiguration></Adapter></Adapters>");
    EXPECT_EQ(generator.getSingleAdapterInfo(adapter, 1), "");
    EXPECT_EQ(generator.getUpdateProcessInfo(), "");
    // Missing and gone adapters are left out; the IDs keep counting them.
    EXPECT_EQ(textAt(generator.getAdapterArrayInfo({nullptr, adapter}), {"Adapter", "ID"}), "1");
    EXPECT_EQ(generator.getAdapterArrayInfo({}), "<Adapters/>");
}

TEST_F(LedCommandsTest, SerialsAreShortenedToEightSymbols)
{
    struct Case {
        const char* serial;
        const char* trimmed;
        const char* shortened;
    };
    // Surrounding spaces go first. A 16-symbol serial then loses its eight zeros, whether they
    // lead or trail. Zeros in the middle are kept, so the 12-symbol serial stays whole, as does
    // one shorter than eight.
    const Case cases[] = {
        {" 000000001234ABCD ", "000000001234ABCD", "1234ABCD"},
        {"1234ABCD00000000", "1234ABCD00000000", "1234ABCD"},
        {"12340000ABCD", "12340000ABCD", "12340000ABCD"},
        {"ABC", "ABC", "ABC"},
    };
    int unit = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serial);
        // Each serial gets a controller under a BSD name of its own, disk6 to disk9, so no case
        // finds the drive of another.
        const std::string bsdName = "disk" + std::to_string(unit++);
        plug(ledConfig(bsdName, c.serial));
        tinyxml2::XMLDocument document;
        tinyxml2::XMLElement* element = document.NewElement("Adapter");
        document.InsertEndChild(element);
        const auto led = std::make_shared<TestLedAdapter>(driveEntry(bsdName));
        AbstractASMLegendXMLGenerator::addPlatformSpecificPackageVDInfo(led, element, document);
        AbstractASMLegendXMLGenerator::addPlatformSpecificAdapterInfo(led, element, document);
        const std::string text = printXMLToString(document);
        EXPECT_EQ(textAt(text, {"PlatformSpecific", "USBBridgeSerial"}), c.trimmed);
        EXPECT_EQ(textAt(text, {"PlatformSpecific", "USBBridgeSerialTrim8Symbols"}), c.shortened);
        EXPECT_EQ(textAt(text, {"PlatformSpecific", "DevicePath"}), "/dev/" + bsdName) << "in the one element";
    }
}

TEST_F(LedCommandsTest, GroupsWithoutAnRGBColourTypeCarryNoConfiguration)
{
    auto config = ledConfig();
    // Six groups, so the Rowan keeps them: one of a mono LED, one of an LED nobody described.
    config.mcu.userLeds = platform::sim::LedMcuConfig::defaultUserLeds();
    // Groups are pairs of LEDs, so LED 2 belongs to group 1 and LED 4 to group 2. Only the first
    // LED of each pair is changed, and the group's reported colour type follows it.
    config.mcu.userLeds[2][0] = 1;
    config.mcu.userLeds[4][0] = 7;
    config.mcu.groups = sixGroups();
    // With LED 40 as its only member, group 3 has no description to take a colour type from and
    // reports 0.
    config.mcu.groups[3].leds = {40};
    start(config);
    EXPECT_EQ(groupField(2, "ColorType"), "3");
    // Sequence 0 instead of the preset's 3 shows that the existing groups were kept and not laid
    // out anew. Document positions are the group number plus the two system LEDs, so this is group
    // 0.
    EXPECT_EQ(groupField(2, "SequenceType"), "0");
    EXPECT_EQ(groupField(3, "ColorType"), "1");
    EXPECT_EQ(groupField(3, "SequenceType"), "<none>");
    EXPECT_EQ(groupField(4, "ColorType"), "7");
    EXPECT_EQ(groupField(4, "SequenceType"), "<none>");
    EXPECT_EQ(groupField(5, "ColorType"), "0") << "no colour type to report";
    EXPECT_EQ(groupField(5, "SequenceType"), "<none>");
}

TEST_F(LedCommandsTest, TheFamilyDocuments)
{
    start();
    // The base generator is used directly, with the fixture's constants supplying sub-device 263.
    // Unlike the Rowan's, it writes a single-adapter element and an update-process element instead
    // of empty strings.
    AbstractASMLegendXMLGenerator family(std::make_unique<TestLedConstants>());
    EXPECT_EQ(family.getAdapterArrayInfo({nullptr, adapter}),
              "<Adapters><Adapter><Alias>Rowan</Alias><ID>1</ID><MaxPD>1</MaxPD><Serial>RWN0001</Serial>"
              "<SubDevice>263</SubDevice></Adapter></Adapters>");
    EXPECT_EQ(family.getSingleAdapterInfo(adapter, 1),
              "<Adapter><SupportAlias>0</SupportAlias><SupportAudibleAlarm>0</SupportAudibleAlarm>"
              "<SupportAutoRebuild>0</SupportAutoRebuild><SupportMute>0</SupportMute><SupportNXPFirmwareUpdate>0"
              "</SupportNXPFirmwareUpdate><SupportPerformanceControl>0</SupportPerformanceControl>"
              "<SupportLowPowerMode>0</SupportLowPowerMode><SupportRAIDFirmwareUpdate>0</SupportRAIDFirmwareUpdate>"
              "<SupportSMARTStatus>0</SupportSMARTStatus><SupportUSBConnectionType>1</SupportUSBConnectionType>"
              "<SupportEncryption>0</SupportEncryption><SupportOEMCommandImmediatelyExecuting>1"
              "</SupportOEMCommandImmediatelyExecuting></Adapter>");
    EXPECT_EQ(family.getUpdateProcessInfo(), "<UpdateProcess><Percentage>0</Percentage></UpdateProcess>");
    const auto invalid = std::make_shared<TestLedAdapter>(std::make_shared<MacDriveEntryPoint>(IOObject()));
    // An adapter without a drive and a null one give the same empty element, and the list leaves
    // such an adapter out.
    EXPECT_EQ(family.getSingleAdapterInfo(invalid, 1), "<Adapter/>");
    EXPECT_EQ(family.getSingleAdapterInfo(nullptr, 0), "<Adapter/>");
    EXPECT_EQ(family.getAdapterArrayInfo({invalid}), "<Adapters/>");
}

} // namespace
