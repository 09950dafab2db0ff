/*
 * Builds, reads and compares a value that holds one of several kinds of content. type_ says which
 * member counts: the constructors and factories set the two together, and a reader asked for
 * another kind answers nullopt or a null pointer instead of converting. Equality looks at the tag
 * first and then at the one member it names.
 */
#include "platform/PropertyValue.h"

namespace platform {

// A null pointer becomes an empty text, since a std::string must not be built from null.
PropertyValue::PropertyValue(const char* text) : type_(Type::String), text_(text ? text : "") {}

PropertyValue::PropertyValue(std::string text) : type_(Type::String), text_(std::move(text)) {}

PropertyValue PropertyValue::boolean(bool value)
{
    PropertyValue v;
    v.type_ = Type::Bool;
    v.bool_ = value;
    return v;
}

// The value is kept whole, not cut to `bits`: number(300, 8) still reads back as 300.
PropertyValue PropertyValue::number(int64_t value, uint8_t bits)
{
    PropertyValue v;
    v.type_ = Type::Number;
    v.number_ = value;
    v.bits_ = bits;
    return v;
}

PropertyValue PropertyValue::data(std::vector<uint8_t> bytes)
{
    PropertyValue v;
    v.type_ = Type::Data;
    v.data_ = std::move(bytes);
    return v;
}

PropertyValue PropertyValue::dictionary(PropertyDictionary entries)
{
    PropertyValue v;
    v.type_ = Type::Dictionary;
    v.dictionary_ = std::make_shared<const PropertyDictionary>(std::move(entries));
    return v;
}

PropertyValue PropertyValue::array(PropertyArray items)
{
    PropertyValue v;
    v.type_ = Type::Array;
    v.array_ = std::make_shared<const PropertyArray>(std::move(items));
    return v;
}

std::optional<bool> PropertyValue::toBool() const
{
    if (type_ != Type::Bool)
        return std::nullopt;
    return bool_;
}

std::optional<int64_t> PropertyValue::toNumber() const
{
    if (type_ != Type::Number)
        return std::nullopt;
    return number_;
}

// The pointer leads into this value, so it must not be used once the value is destroyed or
// assigned anew.
const std::string* PropertyValue::toString() const { return type_ == Type::String ? &text_ : nullptr; }
const std::vector<uint8_t>* PropertyValue::toData() const { return type_ == Type::Data ? &data_ : nullptr; }
const PropertyDictionary* PropertyValue::toDictionary() const
{
    return type_ == Type::Dictionary ? dictionary_.get() : nullptr;
}
const PropertyArray* PropertyValue::toArray() const { return type_ == Type::Array ? array_.get() : nullptr; }

bool PropertyValue::operator==(const PropertyValue& other) const
{
    if (type_ != other.type_)
        return false;
    switch (type_) {
    case Type::None:
        return true;
    case Type::Bool:
        return bool_ == other.bool_;
    case Type::Number:
        // bits_ takes no part: number(5, 8) equals number(5, 32).
        return number_ == other.number_;
    case Type::String:
        return text_ == other.text_;
    case Type::Data:
        return data_ == other.data_;
    case Type::Dictionary:
        // The contents are compared, not the pointers, so two dictionaries built separately can be
        // equal.
        return *dictionary_ == *other.dictionary_;
    case Type::Array:
        return *array_ == *other.array_;
    }
    return false;
}

}  // namespace platform
