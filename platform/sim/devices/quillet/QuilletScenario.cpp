/*
 * Turns one JSON entry of a machine description into a QuilletEnclosureConfig and plugs in an
 * enclosure built from it. The callback set by registerQuilletEnclosureKind() calls
 * parseQuilletEnclosure(), which reads the top-level keys and hands nested parts to parseAdapter()
 * and parseModel(); the latter runs parseList() with one parser per kind of element. The parsers
 * return false with a reason in error at the first problem. By then the configuration may be
 * partly filled, so a caller has to drop it after a failure.
 */
#include "QuilletScenario.h"

#include "sim/ScenarioFields.h"
#include "sim/World.h"

#include <cstdlib>
#include <limits>
#include <set>
#include <vector>

namespace platform::sim {

namespace {

// At most as long as the controller library lets a task run (8 s): a controller that takes
// that long is one that has stopped answering.
constexpr uint64_t kLongestAnswerDelayMs = 8000;
// A day of the machine's clock before a controller stops answering or answers again.
constexpr uint64_t kLongestSilenceSeconds = 86400;

using scenario::onlyKnownKeys;
using scenario::readBool;
using scenario::readNumber;

// T is deduced from the field, so the long chains below name just a key and its target.
template <class T>
bool readField(const Json::Value& object, const char* key, T* field, std::string* error)
{
    return scenario::readNumberField(object, key, field, error);
}

template <class T, size_t N>
bool readVersion(const Json::Value& object, const char* key, std::array<T, N>* version, std::string* error)
{
    if (!object.isMember(key))
        return true;
    const Json::Value& value = object[key];
    std::array<T, N> parsed {};
    bool ok = value.isString();
    if (ok) {
        const std::string text = value.asString();
        std::vector<std::string> parts;
        size_t position = 0;
        // The piece after the last dot is added before the loop ends, so "1.2." yields "1", "2"
        // and an empty part. Empty parts are kept here and refused below.
        for (;;) {
            const size_t dot = text.find('.', position);
            parts.push_back(text.substr(position, dot == std::string::npos ? std::string::npos : dot - position));
            if (dot == std::string::npos)
                break;
            position = dot + 1;
        }
        ok = parts.size() == N;
        for (size_t i = 0; ok && i < N; ++i) {
            const std::string& part = parts[i];
            // The digit test keeps out signs and spaces, which strtoull would accept. Ten digits
            // reach at most 9999999999, so the 64-bit conversion cannot overflow.
            ok = !part.empty() && part.size() <= 10 && part.find_first_not_of("0123456789") == std::string::npos;
            const uint64_t number = ok ? std::strtoull(part.c_str(), nullptr, 10) : 0;
            // Checked before the cast, which would otherwise wrap: for an 8-bit T, 256 would turn
            // into 0.
            ok = ok && number <= std::numeric_limits<T>::max();
            parsed[i] = static_cast<T>(number);
        }
    }
    if (!ok) {
        *error = std::string("\"") + key + "\" must be a version \"a.b.c.d\"";
        return false;
    }
    *version = parsed;
    return true;
}

// An absent key changes nothing and succeeds. A JSON null sets omitted when the caller passed that
// flag, which lets a description say that a property is missing rather than empty. Without the
// flag, null fails the string test below and is refused like any other wrong type.
bool readText(const Json::Value& object, const char* key, size_t maxLength, std::optional<std::string>* text,
              bool* omitted, std::string* error)
{
    if (!object.isMember(key))
        return true;
    const Json::Value& value = object[key];
    if (value.isNull() && omitted) {
        *omitted = true;
        return true;
    }
    // The type is tested first because asString() throws on a list or an object. The length is
    // that of the std::string, so it counts bytes: a UTF-8 letter of two bytes uses up two of
    // maxLength.
    if (!value.isString() || value.asString().size() > maxLength) {
        *error = std::string("\"") + key + "\" must be a text of at most " + std::to_string(maxLength) + " characters";
        return false;
    }
    *text = value.asString();
    return true;
}

// Reads the adapter's fields in one chain that stops at the first failure; fields read before it
// keep their new values. The messages do not say that they concern the adapter, so the caller puts
// that in front.
bool parseAdapter(const Json::Value& a, QuilletAdapterIdentity* id, std::string* error)
{
    if (!a.isObject()) {
        *error = "must be an object";
        return false;
    }
    // This set and the chain below have to change together. A key added only here would be
    // accepted and ignored, and one added only to the chain would be refused as unknown.
    static const std::set<std::string> known = {
        "driverVersion", "firmwareVersion", "bootLoaderVersion", "vendor", "subVendor", "device", "subDevice",
        "portCount", "featureFlags", "alarmSupport", "revision", "maxPDPerVD", "supportStripeSize",
        "advancedFeatures", "maxPDPerArray", "maxParityDisks", "maxDG", "maxBlock", "maxHD", "maxExpander", "maxPM",
        "maxVD", "supportRAIDMode", "maxPD", "maxTransferKB", "maxBlockExt", "crossInfoLimit", "advancedFeatures2"};
    return onlyKnownKeys(a, known, error) && readVersion(a, "driverVersion", &id->driverVersion, error) &&
           readVersion(a, "firmwareVersion", &id->firmwareVersion, error) &&
           readVersion(a, "bootLoaderVersion", &id->bootLoaderVersion, error) &&
           readField(a, "vendor", &id->vendor, error) && readField(a, "subVendor", &id->subVendor, error) &&
           readField(a, "device", &id->device, error) && readField(a, "subDevice", &id->subDevice, error) &&
           readField(a, "portCount", &id->portCount, error) && readField(a, "featureFlags", &id->featureFlags, error) &&
           readField(a, "alarmSupport", &id->alarmSupport, error) && readField(a, "revision", &id->revision, error) &&
           readField(a, "maxPDPerVD", &id->maxPDPerVD, error) &&
           readField(a, "supportStripeSize", &id->supportStripeSize, error) &&
           readField(a, "advancedFeatures", &id->advancedFeatures, error) &&
           readField(a, "maxPDPerArray", &id->maxPDPerArray, error) &&
           readField(a, "maxParityDisks", &id->maxParityDisks, error) && readField(a, "maxDG", &id->maxDG, error) &&
           readField(a, "maxBlock", &id->maxBlock, error) && readField(a, "maxHD", &id->maxHD, error) &&
           readField(a, "maxExpander", &id->maxExpander, error) && readField(a, "maxPM", &id->maxPM, error) &&
           readField(a, "maxVD", &id->maxVD, error) && readField(a, "supportRAIDMode", &id->supportRAIDMode, error) &&
           readField(a, "maxPD", &id->maxPD, error) && readField(a, "maxTransferKB", &id->maxTransferKB, error) &&
           readField(a, "maxBlockExt", &id->maxBlockExt, error) &&
           readField(a, "crossInfoLimit", &id->crossInfoLimit, error) &&
           readField(a, "advancedFeatures2", &id->advancedFeatures2, error);
}


// Reads into a plain string that already holds a default. The optional in between tells an absent
// key, which keeps the default, from an empty text, which replaces it. No omitted flag is passed,
// so null is refused.
bool readTextField(const Json::Value& object, const char* key, size_t maxLength, std::string* text, std::string* error)
{
    std::optional<std::string> value;
    if (!readText(object, key, maxLength, &value, nullptr, error))
        return false;
    if (value)
        *text = *value;
    return true;
}

// Reads disk ids from 0 to 65534; 65535 is refused. Repeated ids are kept, and nothing here checks
// that a disk with such an id is described.
bool readIdList(const Json::Value& object, const char* key, size_t most, std::vector<uint16_t>* ids, std::string* error)
{
    if (!object.isMember(key))
        return true;
    const Json::Value& list = object[key];
    if (!list.isArray() || list.size() > most) {
        *error = std::string("\"") + key + "\" must be a list of at most " + std::to_string(most) + " disk ids";
        return false;
    }
    for (const Json::Value& item : list) {
        uint64_t id = 0;
        if (!readNumber(item, 0xFFFE, &id)) {
            *error = std::string("\"") + key + "\" must hold disk ids";
            return false;
        }
        // Appends to what the caller's list already holds. If a later item is bad, the ids before
        // it stay in the list.
        ids->push_back(static_cast<uint16_t>(id));
    }
    return true;
}

// Appends one entry per attribute in the order of the list. An attribute reaches the table only
// after all its checks, but those before a bad one remain there.
bool parseSmart(const Json::Value& list, std::vector<QuilletSmartAttribute>* table, std::string* error)
{
    if (!list.isArray() || list.size() > 30) {
        *error = "\"smart\" must be a list of at most 30 attributes";
        return false;
    }
    static const std::set<std::string> known = {"id", "flags", "current", "worst", "raw", "threshold"};
    for (const Json::Value& a : list) {
        if (!a.isObject()) {
            *error = "a SMART attribute must be an object";
            return false;
        }
        QuilletSmartAttribute attribute;
        uint64_t raw = 0;
        if (!onlyKnownKeys(a, known, error) || !readField(a, "id", &attribute.id, error) ||
            !readField(a, "flags", &attribute.flags, error) || !readField(a, "current", &attribute.current, error) ||
            !readField(a, "worst", &attribute.worst, error) || !readField(a, "threshold", &attribute.threshold, error))
            return false;
        // Read apart from the other fields because its target is a row of bytes rather than one
        // number. The 48-bit limit matches the six bytes filled below, so no high bits are lost.
        if (a.isMember("raw") && !readNumber(a["raw"], 0xFFFFFFFFFFFFull, &raw)) {
            *error = "\"raw\" must be a number of at most 48 bits";
            return false;
        }
        if (attribute.id == 0) {
            *error = "a SMART attribute needs an \"id\" from 1 to 255";
            return false;
        }
        // Stores the lowest byte first: a raw value of 0x0102 gives raw[0] = 0x02, raw[1] = 0x01
        // and zeros in the other four.
        for (size_t i = 0; i < 6; ++i)
            attribute.raw[i] = static_cast<uint8_t>(raw >> (8 * i));
        table->push_back(attribute);
    }
    return true;
}

// Needs an "id"; the disk's other keys may be left out and then keep the defaults of QuilletDisk,
// except for the port, which follows the id.
bool parseDisk(const Json::Value& d, QuilletDisk* disk, std::string* error)
{
    if (!d.isObject()) {
        *error = "a disk must be an object";
        return false;
    }
    static const std::set<std::string> known = {
        "id",        "port",          "present",        "deviceType", "diskType",      "hidden",  "blocks",
        "blockSize", "solidState",    "model",          "serial",     "firmware",      "feature", "writeCache",
        "offline",   "smartExceeded", "satPassThrough", "smart",      "recordWithheld"};
    if (!onlyKnownKeys(d, known, error))
        return false;
    if (!d.isMember("id")) {
        *error = "a disk needs an \"id\"";
        return false;
    }
    uint64_t id = 0;
    if (!readNumber(d["id"], 0xFFFE, &id)) {
        *error = "\"id\" of a disk must be a number up to 65534";
        return false;
    }
    disk->id = static_cast<uint16_t>(id);
    // Set before the fields are read, so that a "port" key can override it. The default is the low
    // byte of the id: disk 5 gets port 5, and disk 258 (0x102) gets port 2.
    disk->port = static_cast<uint8_t>(disk->id);
    if (!readField(d, "port", &disk->port, error) || !readBool(d, "present", &disk->present, error) ||
        !readField(d, "deviceType", &disk->deviceType, error) || !readField(d, "diskType", &disk->diskType, error) ||
        !readBool(d, "hidden", &disk->hidden, error) || !readField(d, "blocks", &disk->blocks, error) ||
        !readField(d, "blockSize", &disk->blockSize, error) || !readBool(d, "solidState", &disk->solidState, error) ||
        !readTextField(d, "model", 40, &disk->model, error) || !readTextField(d, "serial", 20, &disk->serial, error) ||
        !readTextField(d, "firmware", 8, &disk->firmware, error) || !readField(d, "feature", &disk->feature, error) ||
        !readField(d, "writeCache", &disk->writeCache, error) || !readBool(d, "offline", &disk->offline, error) ||
        !readBool(d, "smartExceeded", &disk->smartExceeded, error) ||
        !readBool(d, "satPassThrough", &disk->satPassThrough, error) ||
        !readBool(d, "recordWithheld", &disk->recordWithheld, error))
        return false;
    // Runs last, and only when the key exists, since parseSmart() takes the list itself and would
    // refuse a null.
    return !d.isMember("smart") || parseSmart(d["smart"], &disk->smart, error);
}

// Checks the form of one array: a name of at most 15 bytes and at most 128 disk ids. It sees
// neither the disks nor the other arrays, so it cannot tell whether the ids exist or are used
// twice.
bool parseArray(const Json::Value& a, QuilletArraySpec* array, std::string* error)
{
    if (!a.isObject()) {
        *error = "an array must be an object";
        return false;
    }
    static const std::set<std::string> known = {"name", "raid", "parity", "disks", "stripeKiB", "cachePolicy",
                                                "bootRecord"};
    return onlyKnownKeys(a, known, error) && readTextField(a, "name", 15, &array->name, error) &&
           readField(a, "raid", &array->raid, error) && readField(a, "parity", &array->parity, error) &&
           readIdList(a, "disks", 128, &array->disks, error) && readField(a, "stripeKiB", &array->stripeKiB, error) &&
           readField(a, "cachePolicy", &array->cachePolicy, error) && readBool(a, "bootRecord", &array->bootRecord, error);
}

// Needs "disk", while "array" may be left out and then keeps the default of QuilletSpareSpec.
bool parseSpare(const Json::Value& s, QuilletSpareSpec* spare, std::string* error)
{
    if (!s.isObject() || !s.isMember("disk")) {
        *error = "a spare must be an object with a \"disk\"";
        return false;
    }
    static const std::set<std::string> known = {"disk", "array"};
    if (!onlyKnownKeys(s, known, error) || !readField(s, "disk", &spare->disk, error))
        return false;
    if (s.isMember("array")) {
        uint64_t index = 0;
        // Limits the number to 255 but does not compare it with the count of described arrays,
        // which this parser is not given.
        if (!readNumber(s["array"], 255, &index)) {
            *error = "\"array\" of a spare must be the index of a described array";
            return false;
        }
        spare->array = static_cast<size_t>(index);
    }
    return true;
}

// Reads one event; keys that are left out keep the defaults of QuilletEvent.
bool parseEvent(const Json::Value& e, QuilletEvent* event, std::string* error)
{
    if (!e.isObject()) {
        *error = "an event must be an object";
        return false;
    }
    static const std::set<std::string> known = {"class", "code", "device", "severity", "params", "time"};
    if (!onlyKnownKeys(e, known, error) || !readField(e, "class", &event->eventClass, error) ||
        !readField(e, "code", &event->code, error) || !readField(e, "device", &event->device, error) ||
        !readField(e, "severity", &event->severity, error) || !readField(e, "time", &event->timeStamp, error))
        return false;
    if (e.isMember("params")) {
        const Json::Value& params = e["params"];
        // The limit of four also bounds the index into event->params in the loop below, so it must
        // not be raised without a look at the size of that array.
        if (!params.isArray() || params.size() > 4) {
            *error = "\"params\" must be a list of at most 4 numbers";
            return false;
        }
        for (Json::ArrayIndex i = 0; i < params.size(); ++i) {
            uint64_t value = 0;
            if (!readNumber(params[i], 0xFFFFFFFFu, &value)) {
                *error = "\"params\" must be a list of at most 4 numbers";
                return false;
            }
            // Filled from the front: [7, 9] sets params[0] to 7 and params[1] to 9 and leaves the
            // others as the event was created.
            event->params[i] = static_cast<uint32_t>(value);
        }
    }
    return true;
}

// Runs parse on each element of the list under key and appends the results in order. An absent key
// counts as an empty list. parse takes the element, a pointer to the value to fill and the error
// text, and returns false on failure.
template <class T, class Parse>
bool parseList(const Json::Value& entry, const char* key, std::vector<T>* out, Parse parse, std::string* error)
{
    if (!entry.isMember(key))
        return true;
    if (!entry[key].isArray()) {
        *error = std::string("\"") + key + "\" must be a list";
        return false;
    }
    const Json::Value& list = entry[key];
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        // A fresh value for each element, so that keys left out of one element take the type's
        // defaults and not the values of the element before.
        T value;
        // The position is put in front of the inner message, so a third disk without an id reads:
        // "disks"[2]: a disk needs an "id". The index counts from 0.
        if (!parse(list[i], &value, error)) {
            *error = std::string("\"") + key + "\"[" + std::to_string(i) + "]: " + *error;
            return false;
        }
        out->push_back(std::move(value));
    }
    return true;
}

// Reads the model's keys from the enclosure's own entry, not from a nested object. It therefore
// makes no check for unknown keys; a new key here also has to be listed in
// parseQuilletEnclosure(), or it is refused before this runs.
bool parseModel(const Json::Value& entry, QuilletModelConfig* model, std::string* error)
{
    if (entry.isMember("linkType")) {
        uint64_t link = 0;
        if (!readNumber(entry["linkType"], 1, &link)) {
            *error = "\"linkType\" must be 0 (TB) or 1 (USB)";
            return false;
        }
        model->linkType = static_cast<uint8_t>(link);
    }
    if (!readBool(entry, "lowPower", &model->lowPower, error) ||
        !readBool(entry, "alarmRinging", &model->alarmRinging, error))
        return false;
    if (!scenario::readActivityRate(entry, &model->activityRate, error))
        return false;
    // The lists are read in this order and the first failure ends the chain, so a bad disk is
    // reported before a bad array, spare or event.
    return parseList(entry, "disks", &model->disks, parseDisk, error) &&
           parseList(entry, "arrays", &model->arrays, parseArray, error) &&
           parseList(entry, "spares", &model->spares, parseSpare, error) &&
           parseList(entry, "events", &model->events, parseEvent, error);
}

}  // namespace

// Checks run in a fixed order and stop at the first failure, so an entry with several mistakes
// reports just one. The caller sets firmwareReady to its default beforehand.
bool parseQuilletEnclosure(const Json::Value& entry, QuilletEnclosureConfig* config, bool* firmwareReady,
                           std::string* error)
{
    // Holds the keys read here and those read by parseModel(). "kind" is listed although nothing
    // here reads it, since the entries carry it and it would otherwise be refused as unknown.
    static const std::set<std::string> known = {"kind",
                                                "transport",
                                                "serial",
                                                "vendor",
                                                "product",
                                                "revision",
                                                "vendorProperty",
                                                "productName",
                                                "dextDistance",
                                                "firmwareReady",
                                                "statusInSenseByte0",
                                                "senseValidBit",
                                                "adapter",
                                                "disks",
                                                "arrays",
                                                "spares",
                                                "events",
                                                "linkType",
                                                "lowPower",
                                                "alarmRinging",
                                                "activityRate",
                                                "answerDelayMs",
                                                "stopsAnsweringAfter",
                                                "answersAgainAfter"};
    if (!onlyKnownKeys(entry, known, error))
        return false;
    if (entry.isMember("transport") &&
        (!entry["transport"].isString() || !parseQuilletTransport(entry["transport"].asString(), &config->transport))) {
        *error = "\"transport\" must be \"driver\", \"driver-dext\", \"mailbox-atapi\" or \"mailbox-cdrom\"";
        return false;
    }
    // Kept aside and copied into the configuration at the very end, so that a missing key leaves
    // the default there. The vendor and product fields are optional themselves and are filled
    // directly.
    std::optional<std::string> serial;
    std::optional<std::string> revision;
    // Only "vendorProperty" and "productName" pass an omitted flag, so null means "leave it out"
    // for those two and is an error for the other texts.
    if (!readText(entry, "serial", 20, &serial, nullptr, error) ||
        !readText(entry, "vendor", 8, &config->inquiryVendor, nullptr, error) ||
        !readText(entry, "product", 16, &config->inquiryProduct, nullptr, error) ||
        !readText(entry, "revision", 4, &revision, nullptr, error) ||
        !readText(entry, "vendorProperty", 64, &config->vendorProperty, &config->omitVendorProperty, error) ||
        !readText(entry, "productName", 64, &config->productName, &config->omitDeviceCharacteristics, error) ||
        !readBool(entry, "firmwareReady", firmwareReady, error) ||
        !readBool(entry, "statusInSenseByte0", &config->statusInSenseByte0, error) ||
        !readBool(entry, "senseValidBit", &config->senseValidBit, error))
        return false;
    if (entry.isMember("dextDistance")) {
        uint64_t distance = 0;
        // readNumber() sets only the upper limit, so 0 has to be refused separately.
        if (!readNumber(entry["dextDistance"], 16, &distance) || distance < 1) {
            *error = "\"dextDistance\" must be a number from 1 to 16";
            return false;
        }
        config->dextDistance = static_cast<int>(distance);
    }
    if (entry.isMember("answerDelayMs")) {
        uint64_t delay = 0;
        if (!readNumber(entry["answerDelayMs"], kLongestAnswerDelayMs, &delay)) {
            *error = "\"answerDelayMs\" must be a number from 0 to " + std::to_string(kLongestAnswerDelayMs);
            return false;
        }
        config->answerDelay = std::chrono::milliseconds(delay);
    }
    if (!scenario::readSeconds(entry, "stopsAnsweringAfter", kLongestSilenceSeconds, &config->stopsAnsweringAfter,
                               error) ||
        !scenario::readSeconds(entry, "answersAgainAfter", kLongestSilenceSeconds, &config->answersAgainAfter, error))
        return false;
    // An end of the silence needs a start, and it may not be zero. Stopping after 30 with
    // answering again after 60 passes; the 60 alone, or a 0 beside the 30, is refused. The first
    // test of each pair guards the dereference after it. The two times are not compared with each
    // other here.
    if (config->answersAgainAfter &&
        (!config->stopsAnsweringAfter || *config->answersAgainAfter == Clock::Duration::zero())) {
        *error = "\"answersAgainAfter\" must be a number of seconds from 1 to " +
                 std::to_string(kLongestSilenceSeconds) + ", with \"stopsAnsweringAfter\"";
        return false;
    }
    // Adds the context that parseAdapter() leaves out, as in: "adapter": must be an object.
    if (entry.isMember("adapter") && !parseAdapter(entry["adapter"], &config->adapter, error)) {
        *error = "\"adapter\": " + *error;
        return false;
    }
    if (!parseModel(entry, &config->model, error))
        return false;
    if (serial)
        config->adapter.serial = *serial;
    if (revision)
        config->inquiryRevision = *revision;
    return true;
}

// Makes the kind known to World and adds the hook that clears its enclosures on a reset. Call it
// before a description with such a device is loaded.
void registerQuilletEnclosureKind()
{
    World::registerDeviceKind("quillet-enclosure", [](World&, const Json::Value& entry, std::string* error) {
        QuilletEnclosureConfig config;
        // Set here for enclosures that come from a description; no key of the entry changes it.
        config.hostDrives = true;
        bool firmwareReady = true;
        if (!parseQuilletEnclosure(entry, &config, &firmwareReady, error))
            return false;
        // The model's error is read from the enclosure that plug() returns, so by then it is
        // already plugged in. A refused one has to be unplugged before returning, or it would stay
        // behind although its entry failed.
        auto enclosure = QuilletEnclosure::plug(config);
        if (!enclosure->modelError().empty()) {
            *error = enclosure->modelError();
            enclosure->unplug();
            return false;
        }
        // Applied only to the Driver transport. With the others, "firmwareReady" is still accepted
        // and checked for its type but is not passed on here.
        if (config.transport == QuilletTransport::Driver && !firmwareReady)
            enclosure->setFirmwareReady(false);
        return true;
    });
    // The device callback keeps no list of what it plugged, so the hook goes through
    // QuilletEnclosure::plugged(). Enclosures found there that did not come from a description are
    // unplugged as well.
    World::registerResetHook("quillet-enclosure", [](World&) {
        for (auto& enclosure : QuilletEnclosure::plugged())
            enclosure->unplug();
    });
}

}  // namespace platform::sim
