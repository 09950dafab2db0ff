// The machine's fingerprint and hardware facts: the words on given facts, the firmware table read
// from fixtures over the simulated computer, the profiler and kernel-value fallbacks, and the disk
// probes that step over the boot volume.
#include "ProgramTelemetryTestAccess.h"
#include "SimulatedMachine.h"

#include "telemetrymanager/MachineFingerprintGenerator.h"
#include "telemetrymanager/MachineSMBIOS.h"

#include "platform/NetworkInterfaces.h"
#include "sim/ToolsModel.h"

#include <gtest/gtest.h>

#include <regex>

using Telemetry::MachineFingerprintGenerator;
using Telemetry::MachineSMBIOS;
using Telemetry::ProgramTelemetryTestAccess;

namespace {

using Bytes = std::vector<uint8_t>;

// One structure: `length` bytes of formatted area with the given fields, then its texts.
Bytes structure(uint8_t type, uint8_t length, std::vector<std::pair<size_t, uint16_t>> words,
                std::vector<std::string> texts = {})
{
    // `length` covers the four header bytes too. Bytes 2 and 3, the handle, stay zero unless a
    // field sets them.
    Bytes bytes(length, 0);
    bytes[0] = type;
    bytes[1] = length;
    for (const auto& [offset, value] : words) {
        // Values are stored low byte first: 1024 at offset 12 gives 0x00, 0x04. An offset outside
        // the formatted area throws from at().
        bytes.at(offset) = static_cast<uint8_t>(value & 0xFF);
        // The high byte is written just for values above 0xFF, so a one-byte field leaves its
        // neighbour alone. With {5, 2} before {4, 1}, byte 5 would otherwise be cleared.
        if (value > 0xFF)
            bytes.at(offset + 1) = static_cast<uint8_t>(value >> 8);
    }
    for (const std::string& text : texts) {
        bytes.insert(bytes.end(), text.begin(), text.end());
        bytes.push_back(0);
    }
    // The text area ends in two zero bytes. After "cpu" and its own zero one more is enough; with
    // no texts both have to be added.
    if (texts.empty())
        bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
}

Bytes table(std::initializer_list<Bytes> structures)
{
    Bytes all;
    for (const Bytes& s : structures)
        all.insert(all.end(), s.begin(), s.end());
    return all;
}

// Type 127 is the end-of-table structure of SMBIOS.
const Bytes kEnd = structure(127, 4, {});

class MachineFacts : public ::testing::Test {
protected:
    platform::sim::World& world() { return machine.world(); }

    /** The computer with this firmware table in place of its own (none for an empty table). */
    void useFirmwareTable(const Bytes& bytes)
    {
        // The computer's own table is switched off first, and the entry from an earlier call is
        // removed below. Otherwise a probe could find the old table next to the new one, and tests
        // that change tables in a loop would read the wrong one.
        platform::sim::HostState host = world().host().state();
        host.smbios.reset();
        world().host().apply(host);
        if (firmware != platform::kNoRegistryEntry)
            world().registry().remove(firmware);
        firmware = bytes.empty() ? platform::kNoRegistryEntry
                                 : world().registry().add(
                                       0, {"AppleSMBIOS", {}, "", {{"SMBIOS", platform::PropertyValue::data(bytes)}}});
    }
    void scriptTool(const char* tool, const char* subcommand, int exitStatus, const std::string& output)
    {
        platform::sim::ToolState(tool).setAnswer(subcommand, {exitStatus, output});
    }

    tw::test::SimulatedMachine machine;
    // The id belongs to the registry of this fixture's machine. It is kept so that the next
    // useFirmwareTable() call can take the entry out again.
    platform::RegistryEntryId firmware = platform::kNoRegistryEntry;
};

TEST(MachineFingerprint, WordsAreFourUpperCaseDigitsEach)
{
    // Short words are padded with zeros, so 0x1 becomes "0001".
    EXPECT_EQ(ProgramTelemetryTestAccess::format({0x00ab, 0x1, 0xBEEF, 0, 0xffff}), "00AB-0001-BEEF-0000-FFFF");
    const std::string id = MachineFingerprintGenerator::getSystemUniqueId();
    EXPECT_TRUE(std::regex_match(id, std::regex("([0-9A-F]{4}-){4}[0-9A-F]{4}"))) << id;
    EXPECT_EQ(MachineFingerprintGenerator::getSystemUniqueId(), id) << "computed once";
}

TEST(MachineFingerprint, HostNameBytesCountSignedAndOddOnesMoveUp)
{
    EXPECT_EQ(ProgramTelemetryTestAccess::nameHash(""), 0);
    // Bytes at even positions are added as they are, those at odd positions times 256: 0x61 +
    // 0x6200 = 0x6261.
    EXPECT_EQ(ProgramTelemetryTestAccess::nameHash("ab"), 0x61 + 0x6200);
    EXPECT_EQ(ProgramTelemetryTestAccess::nameHash("\x80"), 0xFF80);                  // -128
    EXPECT_EQ(ProgramTelemetryTestAccess::nameHash("a\xff"), uint16_t(0x61 - 0x100)); // -1 moved up 8 bits
    // 0x80 counts as -128 and moves up to -32768. Added to 0x61 that is -32671, which is 0x8061 in
    // 16 bits.
    EXPECT_EQ(ProgramTelemetryTestAccess::nameHash("a\x80"), 0x8061);
}

TEST(MachineFingerprint, TheFirstTwoEthernetAddressesGiveTheMiddleWordsSmallerFirst)
{
    using platform::LinkLayerAddress;
    const uint8_t ethernet = platform::NetworkInterfaces::kEthernet;
    // An address is summed as three 16-bit words, low byte first: 0x34 and 0x12 make 0x1234, the
    // other two words are zero.
    const LinkLayerAddress one{"en0", ethernet, {0x34, 0x12, 0, 0, 0, 0}};             // sums to 0x1234
    const LinkLayerAddress two{"en1", ethernet, {0x01, 0x00, 0x01, 0x00, 0x01, 0x00}}; // sums to 3
    // Its type, 24, is not Ethernet. It stands first in one of the cases to show that it is passed
    // over without using up one of the two places.
    const LinkLayerAddress loopback{"lo0", 24, {1, 2, 3, 4, 5, 6}};
    // The last byte is the high half of the third word, so this address sums to 0x7F00. It counts
    // when it is among the first two Ethernet addresses and is ignored when it comes third.
    const LinkLayerAddress third{"en2", ethernet, {0, 0, 0, 0, 0, 0x7F}};
    struct Case {
        std::vector<LinkLayerAddress> addresses;
        uint16_t first, second;
    } cases[] = {
        {{}, 0, 0},
        {{one}, 0, 0x1234},
        {{loopback, one, two, third}, 3, 0x1234},
        {{two, third, one}, 3, 0x7F00},
    };
    for (const Case& c : cases) {
        // The odd starting value shows whether both outputs are written, also when there is no
        // address and both must become 0.
        uint16_t first = 0xAAAA, second = 0xAAAA;
        ProgramTelemetryTestAccess::macHash(c.addresses, first, second);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

TEST_F(MachineFacts, TheMiddleWordsAndTheProcessorWordComeFromTheComputer)
{
    platform::sim::HostState host = world().host().state();
    // With one address its sum, 0x1234, lands in the second word and the first becomes 0, as the
    // smaller of the two.
    host.ethernet = std::vector<Bytes>{{0x34, 0x12, 0, 0, 0, 0}};
    host.cpuSubtype = 3;
    world().host().apply(host);
    world().setSysctl("hw.cputype", platform::sim::SysctlValue::int32(0x01000007));
    uint16_t first = 1, second = 1;
    EXPECT_EQ(MachineFingerprintGenerator::getMacHash(first, second), 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0x1234);
    // 0x01000007 + 3 is 0x0100000A, whose low 16 bits are 0x000A.
    EXPECT_EQ(MachineFingerprintGenerator::getCpuHash(), 0x000A);

    // The fifth word is the sum of the four, and scrambling keeps it.
    const auto words = ProgramTelemetryTestAccess::scramble(0x000A, 0x1111, 0, 0x1234);
    // The sum is 0x234F; the third argument is 0 and adds nothing.
    EXPECT_EQ(words[4], static_cast<uint16_t>(0x000A + 0x1111 + 0x1234));
}

TEST(MachineSMBIOSDump, StructuresTextsAndWhereTheWalkEnds)
{
    // Eight formatted bytes, where offsets 4 and 5 hold the numbers of the texts, followed by the
    // two texts themselves.
    const Bytes board = structure(2, 8, {{4, 1}, {5, 2}}, {"Maker", "Board"});
    const Bytes bare = structure(1, 4, {});
    // Placed behind the end structure in the first table, to show whether the walk reads on.
    const Bytes afterEnd = structure(4, 6, {}, {"cpu"});
    const auto dump = [](const Bytes& bytes) {
        return MachineSMBIOS::Dump(std::vector<char>(bytes.begin(), bytes.end()));
    };

    auto structures = dump(table({board, bare, kEnd, afterEnd}));
    ASSERT_EQ(structures.size(), 4u) << "the end structure does not stop the walk";
    EXPECT_EQ(structures[0].type, 2u);
    EXPECT_EQ(structures[0].strings, (std::vector<std::string>{"Maker", "Board"}));
    EXPECT_EQ(structures[0].formatted.size(), 8u);
    EXPECT_TRUE(structures[1].strings.empty());
    EXPECT_EQ(structures[3].strings, std::vector<std::string>{"cpu"});

    EXPECT_TRUE(dump({}).empty());
    // A text without its end, a structure longer than the data.
    Bytes cut = table({board, afterEnd});
    // The last two bytes are the zero that ends "cpu" and the one that ends the text area. Without
    // them the second structure is incomplete and is dropped, while the board before it is kept.
    cut.resize(cut.size() - 2);
    EXPECT_EQ(dump(cut).size(), 1u);
    Bytes longer = board;
    // The board is 21 bytes in all, so a formatted area of 200 runs past the data and nothing is
    // returned.
    longer[1] = 200;
    EXPECT_TRUE(dump(longer).empty());
    // A length shorter than the header is taken as it stands: the walk goes on behind it.
    structures = dump(table({bare, Bytes{9, 2, 0, 0}, bare}));
    ASSERT_EQ(structures.size(), 3u);
    // The formatted area is the two bytes 9 and 2. The two zeros behind it are read as an empty
    // text area, so the next structure is found at the right place.
    EXPECT_EQ(structures[1].formatted, (std::vector<uint8_t>{9, 2}));
    EXPECT_EQ(structures[2].type, 1u);
}

TEST_F(MachineFacts, HostModelFromTheBaseBoardOrTheProfilerOrTheKernel)
{
    // Offsets 4, 5 and 6 hold text numbers counted from 1. The blanks and the tab around the texts
    // must be gone from the result, which joins the three with single spaces.
    const Bytes full = structure(2, 15, {{4, 1}, {5, 2}, {6, 3}}, {"  Maker ", "Board-1", "1.0\t"});
    // Byte 6 stays 0, which refers to no text, so one of the three parts is missing.
    const Bytes twoFields = structure(2, 15, {{4, 1}, {5, 2}}, {"Maker", "Board-1"});
    // The same fields and texts as a usable board, but with a formatted area of 28 bytes instead
    // of 15.
    const Bytes tooLong = structure(2, 28, {{4, 1}, {5, 2}, {6, 3}}, {"Maker", "Board-1", "1.0"});
    const Bytes noTexts = structure(2, 15, {{4, 1}, {5, 2}, {6, 3}});

    useFirmwareTable(table({full, kEnd}));
    EXPECT_EQ(MachineFingerprintGenerator::getBaseBoard(), "Maker Board-1 1.0");
    // The profiler's name and model, as the simulated computer answers.
    for (const Bytes& board : {twoFields, tooLong, noTexts, Bytes()}) {
        // In each round the firmware gives no complete board, for a different reason each time,
        // the last being no table at all. The answer must then come from the profiler.
        useFirmwareTable(board.empty() ? Bytes() : table({board, kEnd}));
        EXPECT_EQ(MachineFingerprintGenerator::getBaseBoard(), "Mac mini Macmini8,1");
    }
    // The first board that gives a field is the one used.
    useFirmwareTable(table({noTexts, twoFields, full, kEnd}));
    // `noTexts` gives no field and is passed over. `twoFields` gives two and settles the search
    // although it is incomplete, so the complete board behind it is not used and the profiler
    // answers.
    EXPECT_EQ(MachineFingerprintGenerator::getBaseBoard(), "Mac mini Macmini8,1");

    for (const auto& [status, output] : {std::pair<int, std::string>{1, ""}, {0, "<plist><array>"}}) {
        // Two ways for the profiler to be of no use: it fails without output, or it succeeds with
        // a broken property list. The table from the step above is still in place, so the board
        // cannot answer either and the kernel's model is left.
        scriptTool("system_profiler", "-xml", status, output);
        world().setSysctl("hw.model", platform::sim::SysctlValue::string("  iMac20,1 \n"));
        EXPECT_EQ(MachineFingerprintGenerator::getBaseBoard(), "iMac20,1");
    }
}

TEST_F(MachineFacts, ProcessorFromItsTableEntryOrTheKernel)
{
    // Offset 16 holds the number of the text with the processor's name. Here it says 1, but there
    // are no texts.
    const Bytes noTexts = structure(4, 48, {{16, 1}});
    // The number is 2 with a single text, so it points past the end.
    const Bytes numberPastTheTexts = structure(4, 48, {{16, 2}}, {"only"});
    // With 16 bytes the last offset is 15, so the field at 16 does not exist, although a text is
    // there.
    const Bytes tooShortForTheField = structure(4, 16, {}, {"short"});
    // A processor structure of SMBIOS 3 (48 bytes) with more fields than the reader's buffer.
    Bytes version3 = structure(4, 48, {{16, 1}, {46, 0xFFFF}}, {" Sim CPU @ 3.20GHz "});

    // The second case shows that a processor entry without a usable name does not end the search:
    // the next one is tried. The kernel's name is the answer when no entry gives one.
    const std::pair<Bytes, std::string> cases[] = {
        {table({version3, kEnd}), "Sim CPU @ 3.20GHz"},
        {table({numberPastTheTexts, version3, kEnd}), "Sim CPU @ 3.20GHz"},
        {table({noTexts, kEnd}), "Kernel CPU"},
        {table({tooShortForTheField, kEnd}), "Kernel CPU"},
        {Bytes(), "Kernel CPU"},
    };
    for (const auto& [firmware, expected] : cases) {
        useFirmwareTable(firmware);
        // The kernel's name is set in every round, also where the table should win, so a wrong
        // fallback shows up as "Kernel CPU". Its trailing blank must be trimmed.
        world().setSysctl("machdep.cpu.brand_string", platform::sim::SysctlValue::string("Kernel CPU "));
        EXPECT_EQ(MachineFingerprintGenerator::getCpuBrand(), expected);
    }
}

TEST_F(MachineFacts, MemoryDevicesWithSizeTypeAndSpeed)
{
    const auto module = [](uint8_t length, uint16_t sizeMiB, uint8_t type, uint16_t speed) {
        // The size is a word at offset 12 in MiB and the type one byte at 18.
        std::vector<std::pair<size_t, uint16_t>> fields{{12, sizeMiB}, {18, type}};
        // The speed takes bytes 21 and 22, so it needs a length of at least 23. A shorter
        // structure has no speed, and writing one would throw in at().
        if (length >= 23)
            fields.push_back({21, speed});
        return structure(17, length, fields, {"DIMM0"});
    };
    // From 1024 MiB on the size is shown in GB: 8192 gives 8.00 GB, while 512 stays 512.00 MB. A
    // size of 0 leaves the module out, so a table with just such a module gives an empty text.
    // Type 31 has no name here and reads "Unknown", and the 21-byte module reports 0 MHz.
    const std::pair<Bytes, std::string> cases[] = {
        {table({module(84, 1024, 26, 2400), kEnd}), "1.00 GB DDR4 2400 MHz"},
        {table({module(40, 512, 24, 1600), module(40, 0, 26, 2400), module(92, 8192, 31, 3200), kEnd}),
         "512.00 MB DDR3 1600 MHz; 8.00 GB Unknown 3200 MHz"},
        {table({module(21, 2048, 0, 0), kEnd}), "2.00 GB Undefined 0 MHz"},
        {table({module(40, 0, 26, 2400), kEnd}), ""},
        {Bytes(), ""},
    };
    for (const auto& [firmware, expected] : cases) {
        useFirmwareTable(firmware);
        EXPECT_EQ(MachineFingerprintGenerator::getMemoryChip(), expected);
    }
}

TEST_F(MachineFacts, TheDefaultComputerDescribesItsHardware)
{
    // No table is replaced in this test. The text differs from the profiler's "Mac mini
    // Macmini8,1", which shows that the board came from the computer's own firmware table.
    EXPECT_EQ(MachineFingerprintGenerator::getBaseBoard(), "Apple Inc. Mac-0000SIMULATED Macmini8,1");
    EXPECT_EQ(MachineFingerprintGenerator::getCpuBrand(), "Intel(R) Core(TM) i7-8700B CPU @ 3.20GHz");
    EXPECT_EQ(MachineFingerprintGenerator::getMemoryChip(), "8.00 GB DDR4 2667 MHz; 8.00 GB DDR4 2667 MHz");
    EXPECT_EQ(MachineFingerprintGenerator::getDiskDriveModel(), "SIMULATED SSD 512GB");
    EXPECT_EQ(MachineFingerprintGenerator::getDiskDriveSize(), 500107862016);
}

TEST_F(MachineFacts, TheDiskProbesStepOverTheBootVolume)
{
    // A second disk whose model is on the medium itself.
    world().storage().addBlockDevice(world().registry(), "disk2", "SECOND");
    platform::ServiceIterator media;
    // The new disk's medium is looked up by its BSD name, so that its model and size can be set on
    // that very entry.
    platform::Registry::getMatchingServices(platform::Matching::byProperties({{"BSD Name", "disk2"}}), &media);
    const platform::RegistryEntryId second = media.next();
    // Stops the test here if the medium was not found, before properties are set on no entry.
    ASSERT_NE(second, platform::kNoRegistryEntry);
    world().registry().setProperty(second, "Model", "SECOND DISK");
    world().registry().setProperty(second, "Size", platform::PropertyValue::number(2048, 64));
    // The entry taken from the iterator is held by the caller and must be given back.
    platform::Registry::release(second);

    platform::sim::HostState host = world().host().state();
    // With disk1 as the boot volume both probes must skip it and report the second disk, with its
    // size of 2048.
    host.bootVolume = "/dev/disk1"; // the first medium listed
    world().host().apply(host);
    EXPECT_EQ(MachineFingerprintGenerator::getDiskDriveModel(), "SECOND DISK");
    EXPECT_EQ(MachineFingerprintGenerator::getDiskDriveSize(), 2048);
    // What bless prints is the boot volume however it ends.
    host.bootVolume = "/dev/disk9";
    world().host().apply(host);
    // The host now names disk9, but the scripted tool prints disk1 and exits with 1. Getting the
    // second disk shows that the printed name is used in spite of the exit status.
    scriptTool("bless", "--info", 1, "/dev/disk1\n");
    EXPECT_EQ(MachineFingerprintGenerator::getDiskDriveModel(), "SECOND DISK");
    // Removes the scripted answer. Left in place, it would go on naming disk1 as the boot volume
    // in the steps below.
    platform::sim::ToolState("bless").clear();

    // A model that is no text moves on to the next medium; a size is taken from the first.
    host.bootVolume = "/dev/disk9";
    world().host().apply(host);
    platform::Registry::getMatchingServices(platform::Matching::byProperties({{"BSD Name", "disk1"}}), &media);
    const platform::RegistryEntryId system = media.next();
    // disk9 is neither of the two media, so disk1 is no longer skipped. Its model is now a number,
    // which sends the model probe on to disk2, while the size probe still stops at disk1. Model
    // and size can therefore describe different disks.
    world().registry().setProperty(system, "Model", platform::PropertyValue::number(5));
    platform::Registry::release(system);
    EXPECT_EQ(MachineFingerprintGenerator::getDiskDriveModel(), "SECOND DISK");
    EXPECT_EQ(MachineFingerprintGenerator::getDiskDriveSize(), 500107862016);
}

} // namespace
