#pragma once
// The two writers of every XML answer of the families the program drives itself: a typed child
// element appended to a parent, and a document printed compactly. Every value is the text of its
// own element: integers in decimal (a byte as a number, never a character), flags "0" and "1",
// enumeration codes as their integer, narrow texts unchanged, wide texts as UTF-8.

#include <tinyxml2.h>

#include <cstdint>
#include <string>
#include <type_traits>

namespace Kelvor {

/** A wide text as UTF-8; a character that is no Unicode scalar value (a surrogate, a value above
 *  U+10FFFF, a negative one) becomes U+FFFD, so outside data never ends the writing call. */
std::string utf8FromWide(const std::wstring& text);

namespace XMLText {
inline std::string of(bool value)
{
    return value ? "1" : "0";
}
inline std::string of(uint8_t value)
{
    return std::to_string(static_cast<int32_t>(value));
}
inline std::string of(uint16_t value)
{
    return std::to_string(value);
}
inline std::string of(int32_t value)
{
    return std::to_string(value);
}
inline std::string of(uint32_t value)
{
    return std::to_string(value);
}
inline std::string of(uint64_t value)
{
    return std::to_string(value);
}
inline std::string of(int64_t value)
{
    return std::to_string(value);
}
inline std::string of(const std::string& value)
{
    return value;
}
inline std::string of(const char* value)
{
    return value ? value : "";
}
inline std::string of(const std::wstring& value)
{
    return utf8FromWide(value);
}
/** Enumeration codes: their integer value. */
template <typename E, typename = std::enable_if_t<std::is_enum<E>::value>> std::string of(E value)
{
    return std::to_string(static_cast<int64_t>(value));
}
} // namespace XMLText

/** Appends to `parent` a new element `name` holding the value's text; nothing when `parent` is
 *  null. Returns the new element (null when nothing was appended). */
template <typename T>
tinyxml2::XMLElement* addChildElement(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent, const char* name,
                                      const T& value)
{
    if (!parent)
        return nullptr;
    tinyxml2::XMLElement* element = document.NewElement(name);
    element->InsertNewText(XMLText::of(value).c_str());
    parent->InsertEndChild(element);
    return element;
}

/** Appends an empty element `name` (a list or a group); null when `parent` is null. */
tinyxml2::XMLElement* addChildGroup(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent, const char* name);

/** The whole document printed compactly: no declaration, indentation or line breaks. */
std::string printXMLToString(const tinyxml2::XMLDocument& document);

/** A document with the root element `name` and nothing in it, printed. */
std::string emptyXMLDocument(const char* name);

} // namespace Kelvor
