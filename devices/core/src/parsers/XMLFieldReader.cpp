/*
 * Looks up named children of a request element and converts their text to numbers, bytes, strings,
 * flags or lists. The single-value readers go through fieldText and the list readers through
 * readList, and both rest on nodeText. Numbers are converted by extract, which reports no errors,
 * so a number reader fails on missing text rather than on bad text.
 */
#include "parsers/XMLFieldReader.h"

#include <sstream>

#include <tinyxml2.h>

namespace Kelvor {
namespace XMLFieldReader {

namespace {

// Only the first node counts: an empty element, or one that starts with a comment or a child
// element, gives null.
const char* nodeText(const tinyxml2::XMLElement* element)
{
    if (!element) {
        return nullptr;
    }
    const tinyxml2::XMLNode* first = element->FirstChild();
    const tinyxml2::XMLText* text = first ? first->ToText() : nullptr;
    return text ? text->Value() : nullptr;
}

// Whatever the extraction yields is the value: a failed extraction leaves 0 (or the limit on overflow).
template <typename T> T extract(const char* text)
{
    // The stream stops at the first character that does not fit, so "12abc" gives 12.
    std::istringstream stream{std::string(text)};
    T value = 0;
    stream >> value;
    return value;
}

// Items read before a failing one stay in out; a list without ID children succeeds.
template <typename T> bool readList(const tinyxml2::XMLNode* request, const char* listName, std::vector<T>& out)
{
    if (!request) {
        return false;
    }
    const tinyxml2::XMLElement* list = request->FirstChildElement(listName);
    if (!list) {
        return false;
    }
    try {
        for (const tinyxml2::XMLElement* item = list->FirstChildElement("ID"); item;
             item = item->NextSiblingElement("ID")) {
            const char* text = nodeText(item);
            if (!text) {
                return false;
            }
            out.push_back(extract<T>(text));
        }
    } catch (...) {
        return false;
    }
    return true;
}

} // namespace

const char* fieldText(const tinyxml2::XMLNode* request, const char* name)
{
    return request ? nodeText(request->FirstChildElement(name)) : nullptr;
}

bool readInt(const tinyxml2::XMLNode* request, const char* name, int32_t& out)
{
    const char* text = fieldText(request, name);
    if (!text) {
        return false;
    }
    try {
        out = extract<int32_t>(text);
    } catch (...) {
        return false;
    }
    return true;
}

bool readByte(const tinyxml2::XMLNode* request, const char* name, uint8_t& out)
{
    const char* text = fieldText(request, name);
    if (!text) {
        return false;
    }
    // Extraction goes through 16 bits because a stream reads uint8_t as one character, turning "7"
    // into 55. With the mask, 300 becomes 44, and 70000 is first capped at 65535 and then becomes
    // 255.
    try {
        out = static_cast<uint8_t>(extract<uint16_t>(text) & 0xFF);
    } catch (...) {
        return false;
    }
    return true;
}

bool readText(const tinyxml2::XMLNode* request, const char* name, std::string& out)
{
    const char* text = fieldText(request, name);
    if (!text) {
        return false;
    }
    try {
        out = text;
    } catch (...) {
        return false;
    }
    return true;
}

bool readFlag(const tinyxml2::XMLNode* request, const char* name, bool& out)
{
    const char* text = fieldText(request, name);
    // The local keeps out unchanged when the text is no boolean.
    bool value = false;
    if (!text || !tinyxml2::XMLUtil::ToBool(text, &value)) {
        return false;
    }
    out = value;
    return true;
}

bool readIntList(const tinyxml2::XMLNode* request, const char* listName, std::vector<int32_t>& out)
{
    return readList(request, listName, out);
}

bool readIdList(const tinyxml2::XMLNode* request, const char* listName, std::vector<uint64_t>& out)
{
    return readList(request, listName, out);
}

} // namespace XMLFieldReader
} // namespace Kelvor
