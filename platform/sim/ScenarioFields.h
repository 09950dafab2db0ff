#pragma once
// Checked reads of machine-description values. Every key is tested for its type and range
// before it is used, so a wrong value refuses the file with a reason instead of throwing out
// of jsoncpp; the reason names the key and what it must hold.

#include "platform/Clock.h"

#include <json/value.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>

namespace platform::sim::scenario {

/** An unsigned number written as a JSON number or as a text ("0x1D7A"), at most `max`. */
bool readNumber(const Json::Value& value, uint64_t max, uint64_t* out);
/** False with `unknown key "x"` when the object holds a key not in `known`. */
bool onlyKnownKeys(const Json::Value& object, const std::set<std::string>& known, std::string* error);
/** An optional true/false key. */
bool readBool(const Json::Value& object, const char* key, bool* field, std::string* error);
/** An optional version text of `minParts` to `maxParts` dot-separated numbers ("1.11.20"). */
bool readVersionText(const Json::Value& object, const char* key, int minParts, int maxParts, std::string* field,
                     std::string* error);
/** An optional text that must be one of `choices`. */
bool readChoice(const Json::Value& object, const char* key, const std::set<std::string>& choices, std::string* field,
                std::string* error);
/** An optional text of at most `maxLength` bytes. */
bool readText(const Json::Value& object, const char* key, size_t maxLength, std::string* field, std::string* error);
/** An optional unsigned number that fits `T` (see readNumber). */
template <typename T> bool readNumberField(const Json::Value& object, const char* key, T* field, std::string* error)
{
    if (!object.isMember(key))
        return true;
    uint64_t value = 0;
    if (!readNumber(object[key], std::numeric_limits<T>::max(), &value)) {
        *error = "\"" + std::string(key) + "\" must be a number up to " + std::to_string(std::numeric_limits<T>::max());
        return false;
    }
    *field = static_cast<T>(value);
    return true;
}
/** An optional whole number of seconds, at most `maxSeconds`. */
bool readSeconds(const Json::Value& object, const char* key, uint64_t maxSeconds, std::optional<Clock::Duration>* field,
                 std::string* error);
/** The optional "activityRate": how fast a device's background jobs run by themselves, in percent
 *  per minute of the machine's clock (0 keeps them still). */
bool readActivityRate(const Json::Value& object, std::optional<uint32_t>* field, std::string* error);
/** `"key"` with quotes, as reasons name keys. */
std::string quoted(const std::string& key);

} // namespace platform::sim::scenario
