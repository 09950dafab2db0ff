/*
 * Turns one JSON entry into an enclosure configuration and plugs a simulated device from it. Small
 * readers each take one key, leave the target as it was when the key is missing, and put the
 * reason for a refusal into a shared error string. The parser chains them with &&, so the first
 * refusal stops the reading and its reason is the one reported. Registration gives the world a
 * builder that parses, completes and plugs a configuration, and a reset hook that unplugs the
 * enclosures again.
 */
#include "HidEnclosureScenario.h"

#include "HidEnclosure.h"
#include "sim/ScenarioFields.h"
#include "sim/World.h"

#include <limits>

namespace platform::sim {

namespace {

// The error text in readSlots spells this limit out as 8, so the two must change together.
constexpr Json::ArrayIndex kMaxSlots = 8;
constexpr Json::ArrayIndex kMaxSensors = 8;
constexpr Json::ArrayIndex kMaxPorts = 8;
constexpr size_t kMaxText = 64;
// Used both as the upper bound while reading and as the exact length afterwards; the error text
// there names 16 in words of its own.
constexpr size_t kUnitSerialLength = 16;
// How long the user at the enclosure may wait before pressing one of its buttons, in seconds.
constexpr uint64_t kLongestButtonDelay = 3600;

// Returns false in every case so that a caller can set the reason and leave in one statement. The
// error pointer is written unchecked and must not be null.
bool fail(std::string* error, const std::string& text)
{
    *error = text;
    return false;
}

// The bound defaults to the largest value T can hold, which keeps the narrowing cast from losing
// bits. A caller that passes its own bound must keep it within T's range, as 3 for a slot's state
// is.
template <typename T>
bool readNumber(const Json::Value& object, const char* key, T* field, std::string* error,
                uint64_t most = std::numeric_limits<T>::max())
{
    if (!object.isMember(key))
        return true;
    uint64_t value = 0;
    if (!scenario::readNumber(object[key], most, &value))
        return fail(error, scenario::quoted(key) + " must be a number up to " + std::to_string(most));
    *field = static_cast<T>(value);
    return true;
}

bool readText(const Json::Value& object, const char* key, size_t most, std::string* field, std::string* error)
{
    if (!object.isMember(key))
        return true;
    const Json::Value& value = object[key];
    // The limit counts bytes, not characters, so a UTF-8 text with accents reaches it sooner.
    if (!value.isString() || value.asString().size() > most)
        return fail(error, scenario::quoted(key) + " must be a text of at most " + std::to_string(most) + " bytes");
    *field = value.asString();
    return true;
}

/** A list of at most `most` states, each at most `highest`. */
bool readStates(const Json::Value& object, const char* key, Json::ArrayIndex most, uint8_t highest,
                std::vector<uint8_t>* states, std::string* error)
{
    if (!object.isMember(key))
        return true;
    const Json::Value& list = object[key];
    // Built before the checks because a wrong list and a wrong item are refused with the same
    // words.
    const std::string reason = scenario::quoted(key) + " must be a list of at most " + std::to_string(most) +
                               " numbers up to " + std::to_string(highest);
    if (!list.isArray() || list.size() > most)
        return fail(error, reason);
    // A list that is present replaces the preset states instead of extending them, and an empty
    // list leaves none. When an item is refused, the items before it stay in the vector, so the
    // result counts only after true.
    states->clear();
    for (const Json::Value& item : list) {
        uint64_t value = 0;
        if (!scenario::readNumber(item, highest, &value))
            return fail(error, reason);
        states->push_back(static_cast<uint8_t>(value));
    }
    return true;
}

bool readSlot(const Json::Value& entry, HidEnclosureSlot* slot, std::string* error)
{
    if (!entry.isObject())
        return fail(error, "a slot must be an object");
    return scenario::onlyKnownKeys(entry, {"state", "blocks", "firmware", "serial", "model", "rebuilt"}, error) &&
           readNumber(entry, "state", &slot->state, error, 3) && readNumber(entry, "blocks", &slot->blocks, error) &&
           readText(entry, "firmware", kMaxText, &slot->firmware, error) &&
           readText(entry, "serial", kMaxText, &slot->serial, error) &&
           readText(entry, "model", kMaxText, &slot->model, error) &&
           readNumber(entry, "rebuilt", &slot->rebuilt, error);
}

bool readSlots(const Json::Value& entry, HidEnclosureConfig* config, std::string* error)
{
    if (!entry.isMember("slots"))
        return true;
    const Json::Value& list = entry["slots"];
    if (!list.isArray() || list.size() > kMaxSlots)
        return fail(error, "\"slots\" must be a list of at most 8 slots");
    // As with the states, a given list replaces the preset slots as a whole; each new slot starts
    // from its own defaults.
    config->slots.clear();
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        HidEnclosureSlot slot;
        // The reason from readSlot is read into a new string before fail overwrites it, so it
        // survives behind the position. A third item that is no object gives: "slots"[2]: a slot
        // must be an object.
        if (!readSlot(list[i], &slot, error))
            return fail(error, "\"slots\"[" + std::to_string(i) + "]: " + *error);
        config->slots.push_back(slot);
    }
    return true;
}

} // namespace

// Fills the configuration in place, so after a refusal it may hold a mix of read and preset values
// and should be dropped.
bool parseHidEnclosure(const Json::Value& entry, HidEnclosureConfig* config, std::string* error)
{
    if (!scenario::onlyKnownKeys(entry,
                                 {"kind", "serial", "productId", "unitSerial", "firmware", "hardwareType",
                                  "interfaceType", "raidMode", "raidState", "powerMode", "alias", "aliasLimit", "slots",
                                  "temperatures", "fans", "ports", "raidButtonPressAfter", "powerButtonPressAfter"},
                                 error))
        return false;
    // The order matters for one pair: aliasLimit is read before alias because it is the bound for
    // that text. With an aliasLimit of 10, an alias of 11 bytes is refused; without the key, the
    // preset limit applies.
    const bool read = readText(entry, "serial", kMaxText, &config->hidSerial, error) &&
                      readNumber(entry, "productId", &config->productId, error) &&
                      readText(entry, "unitSerial", kUnitSerialLength, &config->unitSerial, error) &&
                      readText(entry, "firmware", kMaxText, &config->firmware, error) &&
                      readNumber(entry, "hardwareType", &config->hardwareType, error) &&
                      readNumber(entry, "interfaceType", &config->interfaceType, error, 2) &&
                      readNumber(entry, "raidMode", &config->raidMode, error) &&
                      readNumber(entry, "raidState", &config->raidState, error) &&
                      readNumber(entry, "powerMode", &config->powerMode, error, 1) &&
                      readNumber(entry, "aliasLimit", &config->aliasLimit, error) &&
                      readText(entry, "alias", config->aliasLimit, &config->alias, error) &&
                      readSlots(entry, config, error) &&
                      readStates(entry, "temperatures", kMaxSensors, 2, &config->temperatures, error) &&
                      readStates(entry, "fans", kMaxSensors, 2, &config->fans, error) &&
                      readStates(entry, "ports", kMaxPorts, 255, &config->portFlags, error) &&
                      scenario::readSeconds(entry, "raidButtonPressAfter", kLongestButtonDelay,
                                            &config->raidButtonPressAfter, error) &&
                      scenario::readSeconds(entry, "powerButtonPressAfter", kLongestButtonDelay,
                                            &config->powerButtonPressAfter, error);
    if (!read)
        return false;
    // These last checks look at the finished configuration, so they hold for preset values as well
    // as for those read from the entry.
    if (config->hidSerial.empty())
        return fail(error, "\"serial\" must not be empty: it names the enclosure's session lock");
    // readText has refused longer texts already; this catches the shorter ones.
    if (config->unitSerial.size() != kUnitSerialLength)
        return fail(error, "\"unitSerial\" must be a text of exactly 16 bytes");
    return true;
}

void registerHidEnclosureKind()
{
    World::registerDeviceKind("hid-enclosure", [](World&, const Json::Value& entry, std::string* error) {
        HidEnclosureConfig config;
        if (!parseHidEnclosure(entry, &config, error))
            return false;
        // Set after parsing because no scenario key controls it: enclosures from a machine
        // description get it in every case.
        config.hostDrives = true;
        HidEnclosure::plug(config);
        return true;
    });
    World::registerResetHook("hid-enclosure", [](World&) {
        for (auto& enclosure : HidEnclosure::plugged())
            enclosure->unplug();
    });
}

} // namespace platform::sim
