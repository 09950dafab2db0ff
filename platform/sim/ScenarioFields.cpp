/*
 * Turns values of a parsed JSON description into typed fields; a wrong value gives false and a
 * reason in `error`. The readers that take a key share one contract: an absent key is success and
 * leaves the field as it was, so the caller's default stands, and a refused value leaves the field
 * alone too. Numbers, seconds and rates go through readNumber, which only judges the value and
 * leaves the wording of the reason to its caller. The object handed in must be a JSON object or
 * null, because jsoncpp's member lookups accept nothing else.
 */
#include "ScenarioFields.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace platform::sim::scenario {

// `*out` is written before the comparison with `max`, so it may hold an out-of-range value when
// the result is false. Callers read into a local and copy it only on success.
bool readNumber(const Json::Value& value, uint64_t max, uint64_t* out)
{
    // A negative number is neither a UInt64 nor a string, so it ends in the last branch and is
    // refused.
    if (value.isUInt64()) {
        *out = value.asUInt64();
    } else if (value.isString()) {
        const std::string text = value.asString();
        // Decimal, or hexadecimal after "0x": a leading zero does not make a number octal. strtoull
        // would also take leading blanks and signs, so the digits start the text.
        const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
        // "0x1D7A" is parsed from "1D7A" in base 16 and gives 7546; "010" is parsed in base 10 and
        // gives 10. A bare "0x" is too short to count as hexadecimal and fails below at the 'x'.
        const char* digits = text.c_str() + (hex ? 2 : 0);
        if (!std::isxdigit(static_cast<unsigned char>(*digits)) || (!hex && (*digits < '0' || *digits > '9')))
            return false;
        // strtoull reports overflow only through errno and never sets it back to 0, so an old
        // error would otherwise refuse a good number.
        errno = 0;
        char* end = nullptr;
        const unsigned long long parsed = std::strtoull(digits, &end, hex ? 16 : 10);
        // The parse must stop at the end of the text: "12ms" leaves `end` at 'm' and is refused.
        if (errno != 0 || !end || *end != '\0')
            return false;
        *out = parsed;
    } else {
        return false;
    }
    return *out <= max;
}

bool onlyKnownKeys(const Json::Value& object, const std::set<std::string>& known, std::string* error)
{
    // Stops at the first unknown key, so the reason names one key even when several are wrong.
    for (const std::string& name : object.getMemberNames()) {
        if (!known.count(name)) {
            *error = "unknown key " + quoted(name);
            return false;
        }
    }
    return true;
}

bool readBool(const Json::Value& object, const char* key, bool* field, std::string* error)
{
    if (!object.isMember(key))
        return true;
    // Only a JSON true or false passes; 0, 1 and "true" are refused rather than converted.
    if (!object[key].isBool()) {
        *error = quoted(key) + " must be true or false";
        return false;
    }
    *field = object[key].asBool();
    return true;
}

bool readVersionText(const Json::Value& object, const char* key, int minParts, int maxParts, std::string* field,
                     std::string* error)
{
    if (!object.isMember(key))
        return true;
    const Json::Value& value = object[key];
    bool ok = value.isString();
    if (ok) {
        const std::string text = value.asString();
        // Parts are counted by their dots, starting at one: "1.11.20" has two dots and three
        // parts. `digits` is the length of the part being read.
        int parts = 1;
        size_t digits = 0;
        for (char c : text) {
            if (c == '.') {
                // A dot must close a part that has digits, which refuses ".5" and "1..2".
                ok = ok && digits > 0;
                digits = 0;
                ++parts;
            } else {
                // Once `ok` is false it stays false. A part may have five digits at most, so
                // "1.123456" fails at its sixth.
                ok = ok && c >= '0' && c <= '9' && ++digits <= 5;
            }
        }
        // The last part has no dot to check it, so "1." is caught here by its zero digits.
        ok = ok && digits > 0 && parts >= minParts && parts <= maxParts;
        if (ok)
            *field = text;
    }
    if (!ok) {
        const std::string example = maxParts >= 3 ? "\"1.11.20\"" : "\"1.11\"";
        *error = quoted(key) + " must be a version text of " + std::to_string(minParts) +
                 (minParts == maxParts ? "" : " to " + std::to_string(maxParts)) + " numbers such as " + example;
    }
    return ok;
}

bool readChoice(const Json::Value& object, const char* key, const std::set<std::string>& choices, std::string* field,
                std::string* error)
{
    if (!object.isMember(key))
        return true;
    const Json::Value& value = object[key];
    // The comparison is exact, including case.
    if (value.isString() && choices.count(value.asString())) {
        *field = value.asString();
        return true;
    }
    // Lists the choices in the set's sorted order, joined as `"a" or "b"`.
    std::string list;
    for (const std::string& choice : choices)
        list += (list.empty() ? "" : " or ") + quoted(choice);
    *error = quoted(key) + " must be " + list;
    return false;
}

bool readText(const Json::Value& object, const char* key, size_t maxLength, std::string* field, std::string* error)
{
    if (!object.isMember(key))
        return true;
    const Json::Value& value = object[key];
    // The length is in bytes, so a UTF-8 text with multi-byte characters reaches the limit with
    // fewer characters.
    if (!value.isString() || value.asString().size() > maxLength) {
        *error = quoted(key) + " must be a text of at most " + std::to_string(maxLength) + " bytes";
        return false;
    }
    *field = value.asString();
    return true;
}

// The optional field keeps an absent key apart from a written 0. `maxSeconds` must be small enough
// for the conversion to the clock's own unit not to overflow.
bool readSeconds(const Json::Value& object, const char* key, uint64_t maxSeconds, std::optional<Clock::Duration>* field,
                 std::string* error)
{
    if (!object.isMember(key))
        return true;
    uint64_t value = 0;
    if (!readNumber(object[key], maxSeconds, &value)) {
        *error = quoted(key) + " must be a number of seconds up to " + std::to_string(maxSeconds);
        return false;
    }
    *field = std::chrono::seconds(value);
    return true;
}

bool readActivityRate(const Json::Value& object, std::optional<uint32_t>* field, std::string* error)
{
    // A job done in a hundredth of a second of the machine's clock is fast enough for anything.
    constexpr uint64_t kMostActivityRate = 600000;
    // The largest rate, 600000 percent per minute, is 10000 percent per second, so a whole job of
    // 100 percent takes 0.01 s. The bound also makes the narrowing to 32 bits below lossless.
    if (!object.isMember("activityRate"))
        return true;
    uint64_t rate = 0;
    if (!readNumber(object["activityRate"], kMostActivityRate, &rate)) {
        *error = "\"activityRate\" must be a number of percent per minute up to " + std::to_string(kMostActivityRate);
        return false;
    }
    *field = static_cast<uint32_t>(rate);
    return true;
}

std::string quoted(const std::string& key)
{
    return "\"" + key + "\"";
}

} // namespace platform::sim::scenario
