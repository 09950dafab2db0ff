// The machine description's "host" object: every key checked for its type and bound.
#include "HostModel.h"
#include "ScenarioFields.h"

#include <cctype>

namespace platform::sim {

namespace {

using namespace scenario;

constexpr size_t kMaxText = 64;
constexpr Json::ArrayIndex kMaxEthernet = 16;
// With 16 modules the firmware table's handles run from 0 to 18: board, processor, modules 2 to
// 17, end.
constexpr Json::ArrayIndex kMaxMemory = 16;

// Checks the form alone, groups of 8, 4, 4, 4 and 12 hex digits in either case. The version and
// variant digits are not looked at.
bool isUuid(const std::string& text)
{
    // Checked first, so the fixed dash positions below are inside the text.
    if (text.size() != 36)
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

// "aa:bb:cc:dd:ee:ff"
bool readHardwareAddress(const Json::Value& value, std::vector<uint8_t>* address)
{
    if (!value.isString())
        return false;
    const std::string text = value.asString();
    // Six pairs of digits and five colons: 6 * 2 + 5 = 17.
    if (text.size() != 17)
        return false;
    address->clear();
    // Steps from pair to pair, at 0, 3 and so on to 15. After the last pair i + 2 is 17, the end
    // of the text, so no colon is looked for there.
    for (size_t i = 0; i < text.size(); i += 3) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i])) ||
            !std::isxdigit(static_cast<unsigned char>(text[i + 1])) || (i + 2 < text.size() && text[i + 2] != ':'))
            return false;
        // Both characters are known to be hex digits by now, so stoi cannot throw, and a pair is
        // at most 255: "a4" gives 164.
        address->push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    }
    return true;
}

bool readMemory(const Json::Value& list, std::vector<MemoryModule>* memory, std::string* error)
{
    if (!list.isArray() || list.size() > kMaxMemory) {
        *error = "\"memory\" must be a list of at most " + std::to_string(kMaxMemory) + " modules";
        return false;
    }
    // The list given replaces the default modules instead of adding to them; an empty list gives a
    // table without memory devices.
    memory->clear();
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const Json::Value& entry = list[i];
        MemoryModule module;
        std::string reason;
        // An entry that is not an object stops the chain before a reader can write a reason. The
        // empty reason then selects the fixed text below.
        if (!entry.isObject() || !onlyKnownKeys(entry, {"sizeMiB", "type", "speedMHz"}, &reason) ||
            !readNumberField(entry, "sizeMiB", &module.sizeMiB, &reason) ||
            !readNumberField(entry, "type", &module.type, &reason) ||
            !readNumberField(entry, "speedMHz", &module.speedMHz, &reason)) {
            *error = "\"memory\"[" + std::to_string(i) + "]: " + (reason.empty() ? "must be an object" : reason);
            return false;
        }
        memory->push_back(module);
    }
    return true;
}

// Null and a missing key differ: null takes the firmware table away, so apply() adds no
// "AppleSMBIOS" service, while for a missing key the caller does not come here and the facts stay
// as they were.
bool readSmbios(const Json::Value& object, std::optional<SmbiosFacts>* smbios, std::string* error)
{
    if (object.isNull()) {
        smbios->reset();
        return true;
    }
    if (!object.isObject()) {
        *error = "\"smbios\" must be an object or null";
        return false;
    }
    // Starts from the built-in facts, not from those already in the state, and is copied out after
    // every key has passed. A refused object therefore leaves the caller's facts untouched.
    SmbiosFacts facts;
    std::string reason;
    const bool ok =
        onlyKnownKeys(object, {"boardManufacturer", "boardProduct", "boardVersion", "processor", "memory"}, &reason) &&
        readText(object, "boardManufacturer", kMaxText, &facts.boardManufacturer, &reason) &&
        readText(object, "boardProduct", kMaxText, &facts.boardProduct, &reason) &&
        readText(object, "boardVersion", kMaxText, &facts.boardVersion, &reason) &&
        readText(object, "processor", kMaxText, &facts.processor, &reason) &&
        (!object.isMember("memory") || readMemory(object["memory"], &facts.memory, &reason));
    // Reasons are nested from the outside in, for example "smbios": "memory"[1]: must be an
    // object.
    if (!ok) {
        *error = "\"smbios\": " + reason;
        return false;
    }
    *smbios = facts;
    return true;
}

} // namespace

// Fields are written as they are read, so a false result can leave the earlier ones changed: a bad
// "platformUUID" is found after "model" has been stored. A state from a failed read must not be
// applied.
bool readHostScenario(const Json::Value& host, HostState* state, std::string* error)
{
    if (!host.isObject()) {
        *error = "must be an object";
        return false;
    }
    if (!onlyKnownKeys(host,
                       {"platformUUID", "model", "modelName", "cpuBrand", "cpuSubtype", "ethernet", "smbios",
                        "bootVolume", "systemDisk"},
                       error) ||
        !readText(host, "model", kMaxText, &state->model, error) ||
        !readText(host, "modelName", kMaxText, &state->modelName, error) ||
        !readText(host, "cpuBrand", kMaxText, &state->cpuBrand, error) ||
        !readNumberField(host, "cpuSubtype", &state->cpuSubtype, error) ||
        !readText(host, "bootVolume", kMaxText, &state->bootVolume, error))
        return false;
    if (host.isMember("platformUUID")) {
        // An empty text is refused too, as it is not 36 characters long. To get the derived UUID a
        // description leaves the key out.
        if (!host["platformUUID"].isString() || !isUuid(host["platformUUID"].asString())) {
            *error = "\"platformUUID\" must be a UUID text such as \"4C4C4544-0042-3510-8052-B7C04F4E4D32\"";
            return false;
        }
        state->platformUuid = host["platformUUID"].asString();
    }
    if (host.isMember("ethernet")) {
        const Json::Value& list = host["ethernet"];
        if (!list.isArray() || list.size() > kMaxEthernet) {
            *error = "\"ethernet\" must be a list of at most " + std::to_string(kMaxEthernet) + " addresses";
            return false;
        }
        // Collected apart and moved over at the end, so one bad address leaves the state's list
        // alone. An empty list is still a list: the machine then has no Ethernet addresses,
        // whereas without the key those of the real computer are used.
        std::vector<std::vector<uint8_t>> addresses;
        for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
            std::vector<uint8_t> address;
            if (!readHardwareAddress(list[i], &address)) {
                *error = "\"ethernet\"[" + std::to_string(i) + "] must be an address such as \"a4:83:e7:12:34:56\"";
                return false;
            }
            addresses.push_back(std::move(address));
        }
        state->ethernet = std::move(addresses);
    }
    if (host.isMember("smbios") && !readSmbios(host["smbios"], &state->smbios, error))
        return false;
    if (host.isMember("systemDisk")) {
        const Json::Value& disk = host["systemDisk"];
        // Kept apart from the caller's error so that the key's name can be put before it.
        std::string reason;
        if (!disk.isObject() || !onlyKnownKeys(disk, {"model", "size"}, &reason) ||
            !readText(disk, "model", kMaxText, &state->systemDiskModel, &reason) ||
            !readNumberField(disk, "size", &state->systemDiskSize, &reason)) {
            *error = "\"systemDisk\": " + (reason.empty() ? std::string("must be an object") : reason);
            return false;
        }
    }
    return true;
}

} // namespace platform::sim
