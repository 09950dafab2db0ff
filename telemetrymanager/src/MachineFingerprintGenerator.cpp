/*
 * Collects facts about the host and turns some of them into a fingerprint. Processor numbers, host
 * name and Ethernet addresses are each reduced to 16-bit words, which scramble mixes and format
 * prints. The descriptive texts take another path: board and processor come from the firmware's
 * SMBIOS table with other sources as fallback, memory from that table alone, and disk facts from
 * the I/O registry. Only the fingerprint words are kept between calls; the other getters query the
 * system each time, some by running a tool.
 */
#include "telemetrymanager/MachineFingerprintGenerator.h"

#include "telemetrymanager/MachineSMBIOS.h"
#include "telemetry/TelemetryUtils.h"

#include "devices/core/IOKitUtilities.h"
#include "platform/NetworkInterfaces.h"
#include "platform/PropertyList.h"
#include "platform/Registry.h"
#include "platform/ReturnCode.h"
#include "platform/Sysctl.h"
#include "platform/Tools.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <sys/utsname.h>

namespace Telemetry {

namespace {

// Any fixed values do, as long as every build uses the same ones: one machine, one fingerprint.
constexpr uint16_t kScramble[4] = {0x5A3C, 0xC3A5, 0x0F1E, 0x96E1};

// The fixed buffers the firmware-table readers copy a structure into.
constexpr size_t kBaseBoardBuffer = 27;
// A buffer size here is a limit on offsets: with 47 bytes, offsets 0 to 46 can be read and later
// ones count as 0.
constexpr size_t kProcessorBuffer = 47;
// The memory fields read below end at offset 22, inside this limit, so they turn 0 only when the
// structure itself is shorter.
constexpr size_t kMemoryBuffer = 40;
// What a kernel value read into a 1024-byte buffer can hold.
constexpr size_t kSysctlTextLimit = 1023;
constexpr size_t kBootPathLimit = 1024;
// The profiler's element counter is 8 bits wide.
constexpr size_t kMaxProfileItems = 255;

// Each text is trimmed before joining, but an empty one still gets its separator: "a" and "" give
// "a" followed by the separator.
std::string joinTrimmed(const std::vector<std::string>& texts, const std::string& separator)
{
    std::string joined;
    for (size_t i = 0; i < texts.size(); ++i)
        joined += (i ? separator : std::string()) + trim(texts[i]);
    return joined;
}

std::string sysctlText(const char* name)
{
    const std::optional<std::string> value = platform::Sysctl::readString(name);
    // Cut first and trimmed second, so blanks exposed by the cut go too.
    return value ? trim(value->substr(0, kSysctlTextLimit)) : std::string();
}

// At most `limit` bytes of what a tool printed on its standard output, however it ended; empty
// when it could not run.
std::string toolOutput(const char* path, const std::vector<std::string>& arguments, size_t limit)
{
    platform::ToolResult result;
    if (platform::Tools::runForStandardOutput(path, arguments, limit, &result) != platform::ret::kSuccess)
        return {};
    return result.output;
}

// The field at `offset` of a structure as a reader sees it that copies the formatted area into a
// zero-filled buffer of `bufferSize` bytes: 0 where the structure or the buffer ends before the
// field does. Multi-byte fields are little-endian.
uint8_t byteAt(const SMBIOSStructure& structure, size_t offset, size_t bufferSize)
{
    return offset < std::min(structure.formatted.size(), bufferSize) ? structure.formatted[offset] : 0;
}

// Each byte is checked by itself, so if the structure ends after the low byte, the high byte
// counts as 0. Bytes 0x00 and 0x40 give 0x4000, which is 16384.
uint16_t wordAt(const SMBIOSStructure& structure, size_t offset, size_t bufferSize)
{
    return static_cast<uint16_t>(byteAt(structure, offset, bufferSize) |
                                 (byteAt(structure, offset + 1, bufferSize) << 8));
}

// The text a string number at `offset` names; nullptr for 0 or a number past the last.
const std::string* textAt(const SMBIOSStructure& structure, size_t offset, size_t bufferSize)
{
    // Numbers count from 1, with 0 meaning that no text is given. The pointer returned refers into
    // the structure and must not outlive it.
    const uint8_t number = byteAt(structure, offset, bufferSize);
    return number >= 1 && number <= structure.strings.size() ? &structure.strings[number - 1] : nullptr;
}

// Reads and splits the table anew on each call. Callers loop over the returned vector directly,
// which keeps it alive for the whole loop and with it the pointers from textAt.
std::vector<SMBIOSStructure> firmwareStructures()
{
    return MachineSMBIOS::Dump(MachineSMBIOS::getSystemFirmware());
}

// "machine_name" and "machine_model" of the items the system profiler lists for the hardware.
std::vector<std::string> profiledModelTexts()
{
    static const char* const kDataType = "SPHardwareDataType";
    const std::string output = toolOutput(platform::Tools::kSystemProfiler, {"-xml", kDataType}, 2 * 1024 * 1024);
    const std::optional<platform::PropertyValue> profile = platform::PropertyList::fromXml(output);
    const platform::PropertyArray* types = profile ? profile->toArray() : nullptr;
    if (!types)
        return {};
    const auto hardware = Kelvor::IOKitUtilities::FindDictionaryForDataType(*types, kDataType);
    const auto items = hardware ? Kelvor::IOKitUtilities::GetItemsArrayFromDictionary(*hardware) : std::nullopt;
    // When any step before this found nothing, list is null and the loop below does not run, which
    // gives an empty result.
    const platform::PropertyArray* list = items ? items->toArray() : nullptr;
    std::vector<std::string> texts;
    for (size_t i = 0; list && i < list->size() && i < kMaxProfileItems; ++i) {
        const platform::PropertyDictionary* item = (*list)[i].toDictionary();
        if (!item)
            continue;
        // The name goes before the model for each item, and getBaseBoard joins the texts in that
        // order.
        for (const char* key : {"machine_name", "machine_model"}) {
            const auto found = item->find(key);
            if (found != item->end() && found->second.toString())
                texts.push_back(*found->second.toString());
        }
    }
    return texts;
}

// Needs a size above 0, since the logarithm of 0 is not finite; getMemoryChip skips such entries.
std::string sizeText(uint16_t sizeMiB)
{
    static const char* const kUnits[] = {"", " KB", " MB", " GB", " TB", " PB", " EB"};
    const double bytes = static_cast<double>(sizeMiB) * 1048576.0;
    // The divisor is the natural logarithm of 1024, so this counts whole powers of 1024. For 16384
    // MiB, or 2^34 bytes, 3.4 becomes 3, and 2^34 / 2^30 prints as "16.00 GB".
    const int exponent = static_cast<int>(std::log(bytes) / 6.931471805599453);
    const double value = bytes / std::pow(2.0, 10.0 * exponent);
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return std::string(text) + (exponent >= 1 && exponent <= 6 ? kUnits[exponent] : "");
}

// The type byte is the index into the table, so the "Reserved" entries must stay to keep later
// names in place: 24 is DDR3 and 26 is DDR4. Values from 31 up give "Unknown".
std::string memoryTypeName(uint8_t type)
{
    static const char* const kNames[] = {
        "Undefined", "Other", "Unknown", "DRAM",   "EDRAM",        "VRAM",     "SRAM",     "RAM",
        "ROM",       "FLASH", "EEPROM",  "FEPROM", "EPROM",        "CDRAM",    "3DRAM",    "SDRAM",
        "SGRAM",     "RDRAM", "DDR",     "DDR2",   "DDR2 FB-DIMM", "Reserved", "Reserved", "Reserved",
        "DDR3",      "FBD2",  "DDR4",    "LPDDR",  "LPDDR2",       "LPDDR3",   "LPDDR4"};
    return type < sizeof kNames / sizeof kNames[0] ? kNames[type] : "Unknown";
}

// The tool's output is trimmed because probeSystemDisk compares it as a whole string, and a
// trailing newline would make every comparison fail.
std::string bootDevicePath()
{
    return trim(toolOutput(platform::Tools::kBless, {"--info", "--getBoot"}, kBootPathLimit));
}

// The first medium in registry order whose device path is not the boot volume's and that
// `probe` answers for.
template <typename T, typename Probe> T probeSystemDisk(T none, Probe probe)
{
    // Empty when the tool could not run. No medium is then excluded, because each compared path
    // starts with "/dev/".
    const std::string bootPath = bootDevicePath();
    platform::ServiceIterator media;
    if (platform::Registry::getMatchingServices(platform::Matching::byClass("IOMedia"), &media) !=
        platform::ret::kSuccess)
        return none;
    std::optional<T> found;
    // Stops at the first medium the probe gives a value for; one without the wanted property is
    // passed over. If none answers, the caller's `none` is returned.
    while (!found) {
        const platform::RegistryEntryId medium = media.next();
        if (medium == platform::kNoRegistryEntry)
            break;
        const auto name = Kelvor::IOKitUtilities::GetServiceTypeRefProperty(medium, "BSD Name");
        // With a boot path of "/dev/disk3s1", the medium "disk3s1" is skipped and "disk0" is
        // probed. A medium without a BSD name is skipped too.
        if (name && name->toString() && "/dev/" + *name->toString() != bootPath)
            found = probe(medium);
        // Every medium taken from the iterator is released, probed or not; the value found is held
        // separately in `found`.
        platform::Registry::release(medium);
    }
    return found ? *found : none;
}

} // namespace

std::string MachineFingerprintGenerator::getSystemUniqueId()
{
    return format(computeSystemUniqueId());
}

MachineFingerprintGenerator::Words MachineFingerprintGenerator::computeSystemUniqueId()
{
    // A static local is initialised once even when several threads arrive together. A host name or
    // network adapter changed later has no effect until the process restarts.
    static const Words words = [] {
        uint16_t firstMac = 0;
        uint16_t secondMac = 0;
        // The return code can be ignored: on failure both words are 0 and the fingerprint is made
        // from the rest.
        getMacHash(firstMac, secondMac);
        return scramble(getCpuHash(), getVolumeHash(), firstMac, secondMac);
    }();
    return words;
}

// A value that cannot be read counts as 0, and only the low 16 bits of the sum remain: 0x0100000C
// plus 2 gives 0x000E.
uint16_t MachineFingerprintGenerator::getCpuHash()
{
    const int64_t type = platform::Sysctl::readInt64("hw.cputype").value_or(0);
    const int64_t subtype = platform::Sysctl::readInt64("hw.cpusubtype").value_or(0);
    return static_cast<uint16_t>(type + subtype);
}

// Hashes the host name, so renaming the host changes the fingerprint. If the name cannot be read,
// the text "unknown" is hashed.
uint16_t MachineFingerprintGenerator::getVolumeHash()
{
    return nameHash(getMachineName());
}

int MachineFingerprintGenerator::getMacHash(uint16_t& first, uint16_t& second)
{
    first = 0;
    second = 0;
    const auto addresses = platform::NetworkInterfaces::linkLayerAddresses();
    if (!addresses)
        return -1;
    macHash(*addresses, first, second);
    return 0;
}

std::string MachineFingerprintGenerator::getMachineName()
{
    struct utsname names {};
    if (::uname(&names) != 0)
        return "unknown";
    return names.nodename;
}

// "ab" gives 97 + 98 * 256 = 25185, or 0x6261. A negative sum wraps: the single byte 0xC3 counts
// as -61 and gives 0xFFC3.
uint16_t MachineFingerprintGenerator::nameHash(const std::string& name)
{
    int32_t sum = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        // The explicit signed type gives the same hash whether or not the compiler's plain char is
        // signed.
        const int32_t value = static_cast<int8_t>(name[i]);
        // Multiplied and not shifted, because a left shift of a negative value is undefined before
        // C++20.
        sum += i % 2 ? value * 256 : value;
    }
    return static_cast<uint16_t>(sum);
}

void MachineFingerprintGenerator::macHash(const std::vector<platform::LinkLayerAddress>& addresses, uint16_t& first,
                                          uint16_t& second)
{
    first = 0;
    second = 0;
    int found = 0;
    for (const platform::LinkLayerAddress& entry : addresses) {
        // Other interface types and addresses under six bytes do not use up one of the two places.
        if (entry.interfaceType != platform::NetworkInterfaces::kEthernet || entry.address.size() < 6)
            continue;
        const std::vector<uint8_t>& m = entry.address;
        // Adds the address as three little-endian words and keeps 16 bits: 00:11:22:33:44:55 gives
        // 0x1100 + 0x3322 + 0x5544 = 0x9966.
        const auto word = static_cast<uint16_t>((m[0] + 256 * m[1]) + (m[2] + 256 * m[3]) + (m[4] + 256 * m[5]));
        (found == 0 ? first : second) = word;
        if (++found == 2)
            break;
    }
    // Sorting makes the result independent of the order in which the two adapters are listed. With
    // a single address the missing one's 0 sorts first, so the address's word ends up in second.
    if (first > second)
        std::swap(first, second);
}

// Each of the first four words combines its own input with the inputs after it, the sum and a
// constant. Inputs 1, 2, 3 and 4 have the sum 0x000A and give 5A32-C3AA-0F13-96EF-000A. Changing
// the constants or this order would give every machine a new fingerprint.
MachineFingerprintGenerator::Words MachineFingerprintGenerator::scramble(uint16_t cpu, uint16_t name, uint16_t firstMac,
                                                                         uint16_t secondMac)
{
    const auto sum = static_cast<uint16_t>(cpu + name + firstMac + secondMac);
    return {static_cast<uint16_t>(cpu ^ name ^ firstMac ^ secondMac ^ sum ^ kScramble[0]),
            static_cast<uint16_t>(name ^ firstMac ^ secondMac ^ sum ^ kScramble[1]),
            static_cast<uint16_t>(firstMac ^ secondMac ^ sum ^ kScramble[2]),
            static_cast<uint16_t>(secondMac ^ sum ^ kScramble[3]), sum};
}

std::string MachineFingerprintGenerator::format(const Words& words)
{
    // Five groups of four digits, four dashes and the terminator take 25 of the 32 bytes.
    char text[32];
    std::snprintf(text, sizeof text, "%04X-%04X-%04X-%04X-%04X", words[0], words[1], words[2], words[3], words[4]);
    return text;
}

// Tries three sources in turn: the firmware's board structure, the system profiler, then the
// kernel's model name. The profiler is started only when the firmware's answer is incomplete.
std::string MachineFingerprintGenerator::getBaseBoard()
{
    std::vector<std::string> fields;
    for (const SMBIOSStructure& board : firmwareStructures()) {
        // Longer base-board structures (with contained objects) are not read.
        if (board.type != 2 || board.formatted.size() > kBaseBoardBuffer || board.strings.empty())
            continue;
        // In the SMBIOS standard these offsets hold the string numbers of manufacturer, product
        // and version.
        for (size_t offset : {4, 5, 6}) {
            if (const std::string* text = textAt(board, offset, kBaseBoardBuffer))
                fields.push_back(*text);
        }
        // The first board that yields any text ends the search, so texts of different boards are
        // not mixed.
        if (!fields.empty())
            break;
    }
    // All three texts are required; a board with only two of them is dropped in favour of the
    // profiler.
    if (fields.size() == 3)
        return joinTrimmed(fields, " ");
    const std::vector<std::string> profiled = profiledModelTexts();
    if (!profiled.empty())
        return joinTrimmed(profiled, " ");
    return sysctlText("hw.model");
}

// The first processor structure that names its version text, at offset 16, decides. One whose
// string number is 0 is passed over, and the kernel's brand string serves when none has a text.
std::string MachineFingerprintGenerator::getCpuBrand()
{
    for (const SMBIOSStructure& processor : firmwareStructures()) {
        if (processor.type != 4 || processor.strings.empty())
            continue;
        if (const std::string* text = textAt(processor, 16, kProcessorBuffer))
            return trim(*text);
    }
    return sysctlText("machdep.cpu.brand_string");
}

// Lists the memory devices (type 17) that report a size, parted by "; ". Size 16384, type 26 and
// speed 2667 give "16.00 GB DDR4 2667 MHz". There is no second source, so without a firmware table
// the result is empty.
std::string MachineFingerprintGenerator::getMemoryChip()
{
    std::string result;
    for (const SMBIOSStructure& memory : firmwareStructures()) {
        // Reading before the type check is harmless, as wordAt gives 0 for offsets past the
        // structure's end.
        const uint16_t sizeMiB = wordAt(memory, 12, kMemoryBuffer);
        if (memory.type != 17 || sizeMiB == 0)
            continue;
        if (!result.empty())
            result += "; ";
        result += sizeText(sizeMiB) + " " + memoryTypeName(byteAt(memory, 18, kMemoryBuffer)) + " " +
                  std::to_string(wordAt(memory, 21, kMemoryBuffer)) + " MHz";
    }
    return result;
}

// A "Model" that is missing or not a text makes the probe return no value, and the search moves on
// to the next medium.
std::string MachineFingerprintGenerator::getDiskDriveModel()
{
    return probeSystemDisk<std::string>(std::string(), [](platform::RegistryEntryId medium) {
        const auto model = Kelvor::IOKitUtilities::GetServiceTypeRefProperty(medium, "Model");
        return model && model->toString() ? std::optional<std::string>(*model->toString()) : std::nullopt;
    });
}

// Searches separately from getDiskDriveModel, and each takes the first medium that has its own
// property, so the two answers may come from different media. A result of 0 also stands for no
// medium found.
int64_t MachineFingerprintGenerator::getDiskDriveSize()
{
    return probeSystemDisk<int64_t>(0, [](platform::RegistryEntryId medium) {
        const auto size = Kelvor::IOKitUtilities::GetServiceTypeRefProperty(medium, "Size");
        return size ? size->toNumber() : std::nullopt;
    });
}

} // namespace Telemetry
