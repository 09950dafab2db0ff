/*
 * Reads a controller's JSON entry into a configuration and plugs the controller it describes. The
 * readers run in a chain: a missing key keeps the value already in the configuration, and the
 * first failure stops the chain with its reason in the error text. Fields are written as they are
 * read, so a configuration is only fit for use when parseLedController() returns true. The reset
 * hook unplugs what the device kind has plugged, together with controllers plugged by other
 * callers.
 */
#include "LedControllerScenario.h"

#include "sim/ScenarioFields.h"
#include "sim/World.h"

#include <sstream>

namespace platform::sim {

namespace {

constexpr Json::ArrayIndex kMaxSystemLeds = 8;
constexpr Json::ArrayIndex kMaxGroupLeds = 12;
// Sequence type, flags and the longest body (morphing with eight colours).
constexpr Json::ArrayIndex kMaxRgbBytes = 2 + 3 + 5 * 8;

// The result is false in each case, so a failed check can return this call directly.
bool fail(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
    return false;
}

/** An optional list of at most `max` numbers up to 255. */
bool readByteList(const Json::Value& object, const char* key, Json::ArrayIndex max, std::vector<uint8_t>* bytes,
                  std::string* error)
{
    if (!object.isMember(key))
        return true;
    const Json::Value& list = object[key];
    const std::string reason =
        scenario::quoted(key) + " must be a list of at most " + std::to_string(max) + " numbers up to 255";
    if (!list.isArray() || list.size() > max)
        return fail(error, reason);
    // A list in the entry replaces the default instead of adding to it, so an empty list leaves no
    // bytes.
    bytes->clear();
    for (const Json::Value& item : list) {
        uint64_t value = 0;
        if (!scenario::readNumber(item, 255, &value))
            return fail(error, reason);
        bytes->push_back(static_cast<uint8_t>(value));
    }
    return true;
}

// "2.minor.patch" as the API probe answers it, or "0.0.0" for a controller that does not answer it.
bool readApiVersion(const Json::Value& entry, LedMcuConfig* mcu, std::string* error)
{
    if (!entry.isMember("apiVersion"))
        return true;
    std::string text;
    if (!scenario::readVersionText(entry, "apiVersion", 3, 3, &text, error))
        return false;
    std::istringstream parts(text);
    unsigned long numbers[3] = {};
    char dot = 0;
    parts >> numbers[0] >> dot >> numbers[1] >> dot >> numbers[2];
    // Without a leading 2 only all zeros pass: "2.1.7" turns the probe on with minor 1 and patch
    // 7, "0.0.0" turns it off, and "0.1.0" is refused.
    const bool none = numbers[0] == 0 && numbers[1] == 0 && numbers[2] == 0;
    if ((numbers[0] != 2 && !none) || numbers[1] > 255 || numbers[2] > 255)
        return fail(error, "\"apiVersion\" must be \"2.minor.patch\" (each up to 255) or \"0.0.0\"");
    mcu->apiProbe = !none;
    mcu->apiMinor = static_cast<uint8_t>(numbers[1]);
    mcu->apiPatch = static_cast<uint8_t>(numbers[2]);
    return true;
}

bool readSystemLed(const Json::Value& entry, std::array<uint8_t, 2>* led, std::string* error)
{
    if (!entry.isObject())
        return fail(error, "a system LED must be an object");
    uint8_t id = 0;
    uint8_t colorType = 1;
    uint8_t usageType = 1;
    bool blink = true;
    if (!scenario::onlyKnownKeys(entry, {"id", "colorType", "usageType", "blink"}, error) ||
        !scenario::readNumberField(entry, "id", &id, error) ||
        !scenario::readNumberField(entry, "colorType", &colorType, error) ||
        !scenario::readNumberField(entry, "usageType", &usageType, error) ||
        !scenario::readBool(entry, "blink", &blink, error))
        return false;
    // The limits keep each value inside its own bits: colour type in bits 0 to 3, usage type in 4
    // and 5, blink in 6. The defaults pack to 1 | 1 << 4 | 0x40 = 0x51. The id becomes the second
    // byte, where LedMcu looks for it.
    if (colorType > 15 || usageType > 3)
        return fail(error, "\"colorType\" must be up to 15 and \"usageType\" up to 3");
    *led = {static_cast<uint8_t>(colorType | usageType << 4 | (blink ? 0x40 : 0)), id};
    return true;
}

bool readGroup(const Json::Value& entry, LedGroupConfig* group, std::string* error)
{
    if (!entry.isObject())
        return fail(error, "a group must be an object");
    // Starts from the configured second byte, so a group without the key keeps it.
    uint8_t brightness = group->brightness[1];
    if (!scenario::onlyKnownKeys(entry, {"leds", "rgb", "brightness"}, error) ||
        !readByteList(entry, "leds", kMaxGroupLeds, &group->leds, error) ||
        !readByteList(entry, "rgb", kMaxRgbBytes, &group->rgb, error) ||
        !scenario::readNumberField(entry, "brightness", &brightness, error))
        return false;
    // An empty list passes readByteList(), so it has to be caught here.
    if (group->leds.empty())
        return fail(error, "\"leds\" of a group must name at least one LED");
    // No bytes at all are allowed and stand for a group never configured, which the MCU shows as
    // 0, 0. A single byte would be a type without its flags.
    if (group->rgb.size() == 1)
        return fail(error, "\"rgb\" must hold the sequence type and the flags at least");
    // The entry sets only the second byte; the first becomes 1 whether or not the key is given.
    group->brightness = {1, brightness};
    return true;
}

// Shares the list rules between system LEDs and groups; `read` fills one item from one element and
// gives the reason when it cannot.
template <typename Item, typename Read>
bool readList(const Json::Value& entry, const char* key, Json::ArrayIndex max, std::vector<Item>* items, Read read,
              std::string* error)
{
    if (!entry.isMember(key))
        return true;
    const Json::Value& list = entry[key];
    if (!list.isArray() || list.size() > max)
        return fail(error, scenario::quoted(key) + " must be a list of at most " + std::to_string(max));
    items->clear();
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        Item item;
        // Puts the key and the zero-based index before the item's own reason, so an error in the
        // second group is reported at [1].
        if (!read(list[i], &item, error)) {
            *error = scenario::quoted(key) + "[" + std::to_string(i) + "]: " + *error;
            return false;
        }
        items->push_back(item);
    }
    return true;
}

} // namespace

bool parseLedController(const Json::Value& entry, LedControllerConfig* config, std::string* error)
{
    LedMcuConfig& mcu = config->mcu;
    // "kind" is listed as known although nothing here reads it, since each entry carries it and
    // unknown keys are refused. The limit on groups equals the MCU's own, so none from an accepted
    // entry is cut off in the LedMcu constructor.
    const bool read =
        scenario::onlyKnownKeys(entry,
                                {"kind", "serial", "bsdName", "vendorId", "productId", "productName", "apiVersion",
                                 "firmware", "maxDisks", "ledRequests", "systemLeds", "groups"},
                                error) &&
        scenario::readText(entry, "serial", 64, &config->serial, error) &&
        scenario::readText(entry, "bsdName", 12, &config->bsdName, error) &&
        scenario::readNumberField(entry, "vendorId", &config->vendorId, error) &&
        scenario::readNumberField(entry, "productId", &config->productId, error) &&
        scenario::readText(entry, "productName", 64, &config->productName, error) &&
        readApiVersion(entry, &mcu, error) && scenario::readText(entry, "firmware", 32, &mcu.firmware, error) &&
        scenario::readNumberField(entry, "maxDisks", &mcu.maxDisks, error) &&
        scenario::readBool(entry, "ledRequests", &mcu.ledRequests, error) &&
        readList(entry, "systemLeds", kMaxSystemLeds, &mcu.systemLeds, readSystemLed, error) &&
        readList(entry, "groups", static_cast<Json::ArrayIndex>(LedMcu::kMaxGroups), &mcu.groups, readGroup, error);
    if (!read)
        return false;
    if (config->serial.empty())
        return fail(error, "\"serial\" must not be empty");
    return true;
}

void registerLedControllerKind()
{
    World::registerDeviceKind("led-controller", [](World&, const Json::Value& entry, std::string* error) {
        LedControllerConfig config;
        if (!parseLedController(entry, &config, error))
            return false;
        // plug() returns a controller even when it fails, so isPlugged() decides. On success the
        // list of plugged controllers keeps it alive after this temporary pointer is gone.
        if (!LedController::plug(config)->isPlugged())
            return fail(error, "\"bsdName\" must name a whole disk (\"disk\" and a unit) not plugged already");
        return true;
    });
    World::registerResetHook("led-controller", [](World&) {
        // plugged() returns a copy, so unplug() can erase from the real list during the loop, and
        // the copy keeps each controller alive until its unplug() has returned.
        for (auto& controller : LedController::plugged())
            controller->unplug();
    });
}

} // namespace platform::sim
