/*
 * Publishes one description of the computer on the simulated machine and builds the bytes and
 * texts it shows there. Applying a description keeps a copy of it, then writes it to the registry,
 * the system disk's entries, the kernel values and the answers of two tools, with the firmware
 * table and the hardware profile built on the way. The platform UUID comes from the description
 * or, when that is empty, from a keyed hash made once at load. The world's mutex is taken before
 * the model's own, which guards just the kept description and the id of the firmware service.
 */
#include "HostModel.h"

#include "World.h"

#include "platform/Tools.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace platform::sim {

namespace {

// Makes the platform UUID of this application, never the computer's own machine id.
constexpr char kIdentityKey[] = "Tarnwell platform identity 1";
constexpr size_t kMaxMachineIdBytes = 128;

// Makes one read, so a file longer than the buffer is cut at 128 bytes. A file that cannot be
// opened, a link as the last part of the path and a failed read all give an empty text, which the
// caller takes as nothing found.
std::string readSmallFile(const char* path)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return {};
    char buffer[kMaxMachineIdBytes];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    std::string text = got > 0 ? std::string(buffer, static_cast<size_t>(got)) : std::string();
    // The newline that ends such a file must not enter the hash, and a file of nothing but blanks
    // has to count as empty.
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == ' '; }), text.end());
    return text;
}

// The first source with a text wins: the id files in this order, then the host name, then a fixed
// word, so the result is never empty. Another order could change the UUID of a computer that has
// several of them.
std::string computerIdentity()
{
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::string id = readSmallFile(path);
        if (!id.empty())
            return id;
    }
    struct utsname names {};
    if (::uname(&names) == 0 && names.nodename[0] != '\0')
        return names.nodename;
    return "unknown";
}

std::string keyedUuid(const std::string& identity)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // SHA-256 fills 32 bytes of the digest and the UUID uses the first 16. The key's closing null
    // is left out of the hash; counting it would change every derived UUID.
    HMAC(EVP_sha256(), kIdentityKey, sizeof kIdentityKey - 1, reinterpret_cast<const unsigned char*>(identity.data()),
         identity.size(), digest, &length);
    // Shaped as a random (version 4) UUID, as the system's own are.
    digest[6] = static_cast<unsigned char>((digest[6] & 0x0F) | 0x40);
    // The top two bits become 10, the standard variant: 0xFF turns into 0xBF and 0x00 into 0x80,
    // so the fourth group starts with 8, 9, A or B.
    digest[8] = static_cast<unsigned char>((digest[8] & 0x3F) | 0x80);
    // 32 hex digits, 4 dashes and the closing null.
    char text[37];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", digest[0],
                  digest[1], digest[2], digest[3], digest[4], digest[5], digest[6], digest[7], digest[8], digest[9],
                  digest[10], digest[11], digest[12], digest[13], digest[14], digest[15]);
    return text;
}

// The computer's identity does not change while the process runs: kept, never destroyed.
const std::string& derivedUuidFromLoad()
{
    static const std::string* uuid = new std::string(keyedUuid(computerIdentity()));
    return *uuid;
}

// Made when this library loads, on the loading thread. The machine may first be built on a worker
// thread of the controller library while a short process already ends, and the crypto library
// must not start up then, with its own exit-time clean-up under way.
[[maybe_unused]] const std::string& gDerivedUuid = derivedUuidFromLoad();

// A structure of the firmware table: the formatted area (type, length, handle, fields) and its
// texts, numbered from 1 in the order they are added.
class Structure {
public:
    // The length counts the four header bytes too, so it must be at least 4. Fields never set stay
    // 0, and at() throws for an offset outside the area.
    Structure(uint8_t type, uint8_t length, uint16_t handle) : formatted_(length, 0)
    {
        formatted_[0] = type;
        formatted_[1] = length;
        setWord(2, handle);
    }
    void setByte(size_t offset, uint8_t value) { formatted_.at(offset) = value; }
    // Low byte first: 2667 (0x0A6B) is stored as 6B 0A.
    void setWord(size_t offset, uint16_t value)
    {
        formatted_.at(offset) = static_cast<uint8_t>(value & 0xFF);
        formatted_.at(offset + 1) = static_cast<uint8_t>(value >> 8);
    }
    /** Puts the number of a new text at `offset`; an empty text gets number 0 and no entry. */
    void setText(size_t offset, const std::string& text)
    {
        if (text.empty())
            return;
        // Numbered after it is added, so the first text is 1. The number has to fit one byte,
        // which allows 255 texts in a structure.
        strings_.push_back(text);
        setByte(offset, static_cast<uint8_t>(strings_.size()));
    }
    void appendTo(std::vector<uint8_t>* table) const
    {
        table->insert(table->end(), formatted_.begin(), formatted_.end());
        for (const std::string& text : strings_) {
            table->insert(table->end(), text.begin(), text.end());
            table->push_back(0);
        }
        // Each text ends in a null and one more null closes the structure. Without texts a reader
        // still expects two, so the end structure takes 4 + 2 = 6 bytes.
        if (strings_.empty())
            table->push_back(0);
        table->push_back(0);
    }

private:
    std::vector<uint8_t> formatted_;
    std::vector<std::string> strings_;
};

// Works character by character, so the ampersand of an inserted entity is not escaped again.
// Quotes stay as they are, since the results go between tags and not into attributes.
std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

} // namespace

HostState HostModel::state() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return state_;
}

// The world's lock is held to the end, so others who take it do not meet a half-published
// description. state() takes just the model's lock and can return the new description before the
// registry shows it. The Ethernet addresses are not published here: NetworkInterfaces asks state()
// for them.
void HostModel::apply(const HostState& state)
{
    World& world = world_;
    std::lock_guard<std::recursive_mutex> worldLock(world.mutex());
    RegistryModel& registry = world.registry();
    RegistryEntryId previousService;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        state_ = state;
        previousService = firmwareService_;
        firmwareService_ = kNoRegistryEntry;
    }
    registry.setProperty(registry.root(), "IOPlatformUUID",
                         state.platformUuid.empty() ? derivedPlatformUuid() : state.platformUuid);
    // The old table's service goes before a new one is added, so two never stand side by side. It
    // may already have left the registry by other means, hence the look first.
    if (previousService != kNoRegistryEntry && registry.isAttached(previousService))
        registry.remove(previousService);
    if (state.smbios) {
        const RegistryEntryId service =
            registry.add(0, {"AppleSMBIOS", {}, "", {{"SMBIOS", PropertyValue::data(smbiosTable(*state.smbios))}}});
        std::lock_guard<std::mutex> lock(mutex_);
        firmwareService_ = service;
    }
    world.storage().describeSystemDisk(registry, state.systemDiskModel, state.systemDiskSize);
    world.setSysctl("hw.model", SysctlValue::string(state.model));
    world.setSysctl("machdep.cpu.brand_string", SysctlValue::string(state.cpuBrand));
    world.setSysctl("hw.cpusubtype", SysctlValue::int32(state.cpuSubtype));
    ToolState("system_profiler").setTargetAnswer("-xml", "SPHardwareDataType", {0, hardwareProfile(state)});
    ToolState("bless").setTargetAnswer("--info", "--getBoot", {0, state.bootVolume + "\n"});
}

// Handles count up in the order of the structures: with two modules the board is 0, the processor
// 1, the modules 2 and 3, the end 4.
std::vector<uint8_t> HostModel::smbiosTable(const SmbiosFacts& facts)
{
    std::vector<uint8_t> table;
    uint16_t handle = 0;

    Structure board(2, 15, handle++);
    board.setText(4, facts.boardManufacturer);
    board.setText(5, facts.boardProduct);
    board.setText(6, facts.boardVersion);
    board.setByte(13, 0x0A); // motherboard
    board.appendTo(&table);

    Structure processor(4, 48, handle++);
    processor.setText(4, "U3E1");
    processor.setByte(5, 3); // central processor
    // Without a processor name the maker stays empty as well, so both fields hold 0 and the socket
    // is the structure's one text.
    processor.setText(7, facts.processor.empty() ? std::string() : "Intel(R) Corporation");
    processor.setText(16, facts.processor);
    processor.appendTo(&table);

    // Each module has its own structure and so its own numbering: in every one the "DIMM" text is
    // 1 and the "BANK" text 2.
    for (size_t slot = 0; slot < facts.memory.size(); ++slot) {
        const MemoryModule& module = facts.memory[slot];
        Structure memory(17, 84, handle++);
        memory.setWord(12, module.sizeMiB);
        memory.setByte(14, 0x09); // DIMM
        memory.setText(16, "DIMM" + std::to_string(slot));
        memory.setText(17, "BANK " + std::to_string(slot));
        memory.setByte(18, module.type);
        memory.setWord(21, module.speedMHz);
        memory.appendTo(&table);
    }

    Structure(127, 4, handle).appendTo(&table);
    return table;
}

std::string HostModel::hardwareProfile(const HostState& state)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<plist version=\"1.0\">\n<array>\n\t<dict>\n"
           "\t\t<key>_dataType</key>\n\t\t<string>SPHardwareDataType</string>\n"
           "\t\t<key>_items</key>\n\t\t<array>\n\t\t\t<dict>\n"
           "\t\t\t\t<key>_name</key>\n\t\t\t\t<string>hardware_overview</string>\n"
           "\t\t\t\t<key>cpu_type</key>\n\t\t\t\t<string>" +
           escaped(state.cpuBrand) +
           "</string>\n"
           "\t\t\t\t<key>machine_model</key>\n\t\t\t\t<string>" +
           escaped(state.model) +
           "</string>\n"
           "\t\t\t\t<key>machine_name</key>\n\t\t\t\t<string>" +
           escaped(state.modelName) +
           "</string>\n"
           "\t\t\t</dict>\n\t\t</array>\n\t</dict>\n</array>\n</plist>\n";
}

std::string HostModel::derivedPlatformUuid()
{
    return derivedUuidFromLoad();
}

} // namespace platform::sim
