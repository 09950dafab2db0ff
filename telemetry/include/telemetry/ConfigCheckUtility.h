#pragma once
// The rules by which the client normalises configured values: a type, a default and, for the two
// batch sizes, a maximum. A key without a rule is refused.

#include <json/value.h>

#include <cstdint>
#include <map>
#include <string>

namespace Telemetry {

enum class PropertyType { Bool = 0, String = 1, Int = 2, Float = 3 };

struct PropertyRule {
    std::string name;
    PropertyType type = PropertyType::String;
    int32_t defaultInt = 0;
    int32_t maxInt = 0; // 0: no maximum
    bool defaultBool = false;
    float defaultFloat = 0.0f;
    std::string defaultString;
};

class ConfigCheckUtility {
public:
    ConfigCheckUtility();

    /** Fills the rule table. */
    void init();
    /** Replaces the property stored under `key` by its normalised value. Throws
     *  std::out_of_range for a key without a rule. */
    void validateProperty(const std::string& key, Json::Value& properties) const;

private:
    std::map<std::string, PropertyRule> rules;
};

} // namespace Telemetry
