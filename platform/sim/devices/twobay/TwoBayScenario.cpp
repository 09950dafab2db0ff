/*
 * Turns one JSON scenario entry into a TwoBayEnclosureConfig and lets the world plug in an
 * enclosure built from it. The small readers below follow one convention: a missing key is a
 * success that leaves the target untouched, so the configuration's own defaults stand, while a
 * malformed value gives false and a reason. parseTwoBayEnclosure chains the readers so that the
 * first failure ends the reading and supplies the message. The registered device kind parses into
 * a fresh configuration and plugs it, and the reset hook later unplugs what is still plugged.
 */
#include "TwoBayScenario.h"

#include "sim/ScenarioFields.h"
#include "sim/World.h"

#include <algorithm>
#include <optional>

namespace platform::sim {

namespace {

// The error text for "bays" spells this limit out as 4, so the two have to change together.
constexpr Json::ArrayIndex kMaxBays = 4;
// Applies to "temperatures" and "fans" separately. Both messages in readStateList spell the 8 out.
constexpr Json::ArrayIndex kMaxSensors = 8;
// How long the user at the enclosure may wait before pressing one of its buttons, in seconds.
constexpr uint64_t kLongestButtonDelay = 3600;
// How fast a rebuild of a machine file runs unless the file says: as the controller's jobs run.
constexpr uint32_t kDefaultRebuildRate = 30;

// Returns false in every case, so a caller can record the reason and leave in one statement. With
// a null error the text is dropped.
bool fail(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
    return false;
}

// A one-byte state that must be one of `allowed`.
bool readState(const Json::Value& object, const char* key, std::initializer_list<uint8_t> allowed, uint8_t* field,
               std::string* error)
{
    if (!object.isMember(key))
        return true;
    uint64_t value = 0;
    // The limit of 255 has to be tested before the cast: 256 would otherwise wrap to 0 and pass
    // wherever 0 is allowed.
    const bool known = scenario::readNumber(object[key], 255, &value) &&
                       std::find(allowed.begin(), allowed.end(), static_cast<uint8_t>(value)) != allowed.end();
    if (!known) {
        std::string list;
        // Builds the list for the message from the allowed values themselves, so it cannot drift
        // from the check: {0, 1, 2, 5} becomes "0, 1, 2, 5".
        for (uint8_t item : allowed)
            list += (list.empty() ? "" : ", ") + std::to_string(item);
        return fail(error, scenario::quoted(key) + " must be one of " + list);
    }
    *field = static_cast<uint8_t>(value);
    return true;
}

// Replaces the whole list rather than merging into it, so an empty array leaves no sensors. After
// a failure the list may hold the items read before the bad one, so it counts only when the result
// is true.
bool readStateList(const Json::Value& object, const char* key, std::vector<uint8_t>* states, std::string* error)
{
    if (!object.isMember(key))
        return true;
    const Json::Value& list = object[key];
    if (!list.isArray() || list.size() > kMaxSensors)
        return fail(error, scenario::quoted(key) + " must be a list of at most 8 states (0, 1 or 2)");
    states->clear();
    for (const Json::Value& item : list) {
        uint64_t value = 0;
        if (!scenario::readNumber(item, 2, &value))
            return fail(error, scenario::quoted(key) + " must be a list of at most 8 states (0, 1 or 2)");
        states->push_back(static_cast<uint8_t>(value));
    }
    return true;
}

bool readBay(const Json::Value& entry, TwoBayDisk* disk, std::string* error)
{
    // Tested first because the JSON library's member lookups require an object; a bay given as a
    // number or a list must not reach them.
    if (!entry.isObject())
        return fail(error, "a bay must be an object");
    return scenario::onlyKnownKeys(entry, {"state", "blocks", "firmware", "serial", "model", "rebuilt"}, error) &&
           readState(entry, "state", {0, 1, 2, 5}, &disk->state, error) &&
           scenario::readNumberField(entry, "blocks", &disk->blocks, error) &&
           scenario::readText(entry, "firmware", 8, &disk->firmware, error) &&
           scenario::readText(entry, "serial", 20, &disk->serial, error) &&
           scenario::readText(entry, "model", 40, &disk->model, error) &&
           scenario::readNumberField(entry, "rebuilt", &disk->rebuiltBlocks, error);
}

// Accepts exactly 5 numbers. They are stored one at a time, so a bad fourth number leaves the
// first three already replaced.
bool readMcuVersion(const Json::Value& object, std::array<uint8_t, 5>* version, std::string* error)
{
    if (!object.isMember("mcuVersion"))
        return true;
    const Json::Value& list = object["mcuVersion"];
    const char* reason = "\"mcuVersion\" must be a list of 5 numbers up to 255";
    if (!list.isArray() || list.size() != 5)
        return fail(error, reason);
    for (Json::ArrayIndex i = 0; i < 5; ++i) {
        uint64_t value = 0;
        if (!scenario::readNumber(list[i], 255, &value))
            return fail(error, reason);
        (*version)[i] = static_cast<uint8_t>(value);
    }
    return true;
}

} // namespace

bool parseTwoBayEnclosure(const Json::Value& entry, TwoBayEnclosureConfig* config, std::string* error)
{
    // Runs before any value is read, so a misspelled key is refused instead of silently leaving a
    // default in place. "kind" is accepted here but not used.
    if (!scenario::onlyKnownKeys(entry,
                                 {"kind",
                                  "model",
                                  "serial",
                                  "vendorId",
                                  "productId",
                                  "product",
                                  "unitSerial",
                                  "alias",
                                  "raid",
                                  "arrayState",
                                  "acknowledge",
                                  "interface",
                                  "lowPower",
                                  "mcuVersion",
                                  "psuCount",
                                  "identify",
                                  "flags",
                                  "bays",
                                  "temperatures",
                                  "fans",
                                  "raidButtonPressAfter",
                                  "powerButtonPressAfter",
                                  "activityRate"},
                                 error))
        return false;
    if (entry.isMember("model")) {
        // The type is tested before asString, which would turn a number into text and throw on a
        // list or an object.
        if (!entry["model"].isString() || !parseTwoBayModel(entry["model"].asString(), &config->model))
            return fail(error, "\"model\" must be \"alder\", \"birch\", \"hazel\" or \"juniper\"");
    }
    // These two are read into locals because their configuration fields have another form: a mode
    // number for the flag, and a plain rate where the entry may give none.
    bool lowPower = false;
    std::optional<uint32_t> rebuildRate;
    const bool read = scenario::readText(entry, "serial", 64, &config->serial, error) &&
                      scenario::readNumberField(entry, "vendorId", &config->vendorId, error) &&
                      scenario::readNumberField(entry, "productId", &config->productId, error) &&
                      scenario::readText(entry, "product", 64, &config->product, error) &&
                      scenario::readText(entry, "unitSerial", 16, &config->unitSerial, error) &&
                      scenario::readText(entry, "alias", 32, &config->alias, error) &&
                      readState(entry, "raid", {0, 1, 2, 3}, &config->raid, error) &&
                      readState(entry, "arrayState", {0, 1, 2, 3, 127}, &config->arrayState, error) &&
                      readState(entry, "acknowledge", {0, 1, 2, 3, 4}, &config->acknowledge, error) &&
                      readState(entry, "interface", {0, 1, 2}, &config->interfaceType, error) &&
                      scenario::readBool(entry, "lowPower", &lowPower, error) &&
                      readMcuVersion(entry, &config->mcuVersion, error) &&
                      scenario::readNumberField(entry, "psuCount", &config->psuCount, error) &&
                      scenario::readNumberField(entry, "identify", &config->identify, error) &&
                      scenario::readNumberField(entry, "flags", &config->flags, error) &&
                      readStateList(entry, "temperatures", &config->temperatures, error) &&
                      readStateList(entry, "fans", &config->fans, error) &&
                      scenario::readSeconds(entry, "raidButtonPressAfter", kLongestButtonDelay,
                                            &config->raidButtonPressAfter, error) &&
                      scenario::readSeconds(entry, "powerButtonPressAfter", kLongestButtonDelay,
                                            &config->powerButtonPressAfter, error) &&
                      scenario::readActivityRate(entry, &rebuildRate, error);
    if (!read)
        return false;
    // Both fields are assigned even when the entry has no such keys, so values the caller set
    // beforehand do not survive, unlike those of the other optional fields. With neither key the
    // mode is 0 and the rate 30.
    config->powerMode = lowPower ? 1 : 0;
    config->rebuildRate = rebuildRate.value_or(kDefaultRebuildRate);
    if (entry.isMember("bays")) {
        const Json::Value& bays = entry["bays"];
        if (!bays.isArray() || bays.size() > kMaxBays)
            return fail(error, "\"bays\" must be a list of at most 4");
        // A given list replaces the configured bays entirely, so "bays": [] leaves none; without
        // the key the existing bays stay.
        config->bays.clear();
        for (Json::ArrayIndex i = 0; i < bays.size(); ++i) {
            // Each bay starts from a fresh TwoBayDisk, so keys left out take that type's defaults
            // and nothing carries over from the previous bay.
            TwoBayDisk disk;
            if (!readBay(bays[i], &disk, error)) {
                *error = "\"bays\"[" + std::to_string(i) + "]: " + *error;
                return false;
            }
            config->bays.push_back(disk);
        }
    }
    return true;
}

void registerTwoBayEnclosureKind()
{
    World::registerDeviceKind("twobay-enclosure", [](World&, const Json::Value& entry, std::string* error) {
        TwoBayEnclosureConfig config;
        if (!parseTwoBayEnclosure(entry, &config, error))
            return false;
        // Set after parsing because no scenario key controls it; an enclosure plugged from a
        // scenario has this on in every case.
        config.hostDrives = true;
        // The returned handle is not kept here. The reset hook reaches the enclosure through
        // TwoBayEnclosure::plugged() instead.
        if (!TwoBayEnclosure::plug(config)->isPlugged())
            return fail(error, "the enclosure could not be attached");
        return true;
    });
    // Goes by what is plugged at the time of the reset, not by a record of what the scenario
    // created.
    World::registerResetHook("twobay-enclosure", [](World&) {
        for (auto& enclosure : TwoBayEnclosure::plugged())
            enclosure->unplug();
    });
}

} // namespace platform::sim
