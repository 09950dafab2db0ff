/*
 * Turns the XML text of a property list into a property value, or into nothing when any part of it
 * is malformed. The text is parsed by tinyxml2, the wrapper element is checked, and a Reader then
 * descends through dictionaries and arrays by calling itself. A failure at any depth is handed up
 * through every level, so no partial value comes out. One Reader serves one document, since its
 * element count runs across the whole tree.
 */
#include "platform/PropertyList.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

class Reader {
public:
    std::optional<PropertyValue> read(const tinyxml2::XMLElement* element, size_t depth)
    {
        // The limits bound recursion and work on hostile or broken input. A null element is
        // refused here too, which callers rely on; keys are not counted, only values.
        if (!element || depth > PropertyList::kMaxNesting || ++elements_ > PropertyList::kMaxElements)
            return std::nullopt;
        const char* name = element->Name();
        if (std::strcmp(name, "dict") == 0)
            return dictionary(element, depth);
        if (std::strcmp(name, "array") == 0)
            return array(element, depth);
        if (element->FirstChildElement())
            return std::nullopt; // every other kind holds text only
        // GetText() answers null for an empty element, which counts as an empty text.
        const char* text = element->GetText();
        const std::string value = text ? text : "";
        if (std::strcmp(name, "string") == 0 || std::strcmp(name, "real") == 0 || std::strcmp(name, "date") == 0)
            return PropertyValue(value);
        if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0)
            return PropertyValue::boolean(name[0] == 't');
        if (std::strcmp(name, "integer") == 0)
            return integer(value);
        if (std::strcmp(name, "data") == 0)
            return data(value);
        return std::nullopt;
    }

private:
    std::optional<PropertyValue> dictionary(const tinyxml2::XMLElement* element, size_t depth)
    {
        PropertyDictionary entries;
        for (const tinyxml2::XMLElement* key = element->FirstChildElement(); key;) {
            if (std::strcmp(key->Name(), "key") != 0 || key->FirstChildElement())
                return std::nullopt;
            // A key without a value gives null here; read() refuses it, so item is not null when
            // the loop steps on from it.
            const tinyxml2::XMLElement* item = key->NextSiblingElement();
            std::optional<PropertyValue> value = read(item, depth + 1);
            if (!value)
                return std::nullopt;
            const char* name = key->GetText();
            // When a key occurs twice, the later value replaces the earlier one.
            entries[name ? name : ""] = std::move(*value);
            key = item->NextSiblingElement();
        }
        return PropertyValue::dictionary(std::move(entries));
    }

    std::optional<PropertyValue> array(const tinyxml2::XMLElement* element, size_t depth)
    {
        PropertyArray items;
        for (const tinyxml2::XMLElement* item = element->FirstChildElement(); item; item = item->NextSiblingElement()) {
            std::optional<PropertyValue> value = read(item, depth + 1);
            if (!value)
                return std::nullopt;
            items.push_back(std::move(*value));
        }
        return PropertyValue::array(std::move(items));
    }

    static std::optional<PropertyValue> integer(const std::string& text)
    {
        // Without this an empty text would pass as 0, since strtoll would stop at its very end.
        if (text.empty())
            return std::nullopt;
        errno = 0;
        char* end = nullptr;
        // Base 0 takes the prefix into account: "0x1F" is 31 and "010" is 8. Overflow shows in
        // errno, trailing characters in end.
        const long long number = std::strtoll(text.c_str(), &end, 0);
        if (errno != 0 || *end != '\0')
            return std::nullopt;
        return PropertyValue::number(number, 64);
    }

    // Base64 with white space between the groups, as property lists wrap it.
    static std::optional<PropertyValue> data(const std::string& text)
    {
        std::vector<uint8_t> bytes;
        uint32_t bits = 0;
        int count = 0;
        for (const char c : text) {
            int value;
            if (c >= 'A' && c <= 'Z')
                value = c - 'A';
            else if (c >= 'a' && c <= 'z')
                value = c - 'a' + 26;
            else if (c >= '0' && c <= '9')
                value = c - '0' + 52;
            else if (c == '+')
                value = 62;
            else if (c == '/')
                value = 63;
            else if (c == '=' || c == ' ' || c == '\t' || c == '\n' || c == '\r')
                continue;
            else
                return std::nullopt;
            // Each character adds six bits, four make three bytes: "TWFu" is 19, 22, 5, 46,
            // together 0x4D616E, the bytes of "Man".
            bits = (bits << 6) | static_cast<uint32_t>(value);
            if (++count == 4) {
                bytes.push_back(static_cast<uint8_t>(bits >> 16));
                bytes.push_back(static_cast<uint8_t>(bits >> 8));
                bytes.push_back(static_cast<uint8_t>(bits));
                bits = 0;
                count = 0;
            }
        }
        // A single leftover character holds six bits, too few for a byte.
        if (count == 1)
            return std::nullopt;
        // Two characters hold 12 bits, of which the low four are padding: "TQ==" gives 1232, and
        // 1232 >> 4 is 77, "M".
        if (count == 2)
            bytes.push_back(static_cast<uint8_t>(bits >> 4));
        // Three hold 18 bits, the low two padding: "TWE=" gives 79236, whose shifts by 10 and 2
        // yield 77 and 97, "Ma".
        if (count == 3) {
            bytes.push_back(static_cast<uint8_t>(bits >> 10));
            bytes.push_back(static_cast<uint8_t>(bits >> 2));
        }
        return PropertyValue::data(std::move(bytes));
    }

    size_t elements_ = 0;
};

} // namespace

std::optional<PropertyValue> PropertyList::fromXml(const std::string& text)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
        return std::nullopt;
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root || std::strcmp(root->Name(), "plist") != 0)
        return std::nullopt;
    const tinyxml2::XMLElement* value = root->FirstChildElement();
    // The plist element must hold exactly one value; none or a second one refuses the document.
    if (!value || value->NextSiblingElement())
        return std::nullopt;
    // Depth starts at 1, so the outermost value already counts as one level of nesting.
    return Reader().read(value, 1);
}

} // namespace platform
