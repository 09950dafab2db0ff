#pragma once
// A property value of the registry and of matching dictionaries: a boolean, a number (with the
// bit width it was published with), a text, raw bytes, a dictionary or an array. Values are
// immutable and cheap to copy.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class PropertyValue;
using PropertyDictionary = std::map<std::string, PropertyValue>;
using PropertyArray = std::vector<PropertyValue>;

class PropertyValue {
public:
    enum class Type { None, Bool, Number, String, Data, Dictionary, Array };

    PropertyValue() = default;
    PropertyValue(const char* text);         // NOLINT: a text is the common case
    PropertyValue(std::string text);         // NOLINT
    static PropertyValue boolean(bool value);
    /** A number published with `bits` bits (8, 16, 32 or 64). */
    static PropertyValue number(int64_t value, uint8_t bits = 32);
    static PropertyValue data(std::vector<uint8_t> bytes);
    static PropertyValue dictionary(PropertyDictionary entries);
    static PropertyValue array(PropertyArray items);

    Type type() const { return type_; }
    bool isNone() const { return type_ == Type::None; }

    std::optional<bool> toBool() const;
    std::optional<int64_t> toNumber() const;
    uint8_t numberBits() const { return bits_; }
    /** The text, or nullptr when the value is not a text. */
    const std::string* toString() const;
    const std::vector<uint8_t>* toData() const;
    const PropertyDictionary* toDictionary() const;
    const PropertyArray* toArray() const;

    /** Equality as matching uses it: same type and value; numbers compare by value whatever
     *  their width; dictionaries and arrays element by element. */
    bool operator==(const PropertyValue& other) const;
    bool operator!=(const PropertyValue& other) const { return !(*this == other); }

private:
    Type type_ = Type::None;
    bool bool_ = false;
    int64_t number_ = 0;
    uint8_t bits_ = 0;
    std::string text_;
    std::vector<uint8_t> data_;
    std::shared_ptr<const PropertyDictionary> dictionary_;
    std::shared_ptr<const PropertyArray> array_;
};

}  // namespace platform
