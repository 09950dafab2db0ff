#pragma once
// Readers of one request field: the request element's first direct child of that name, whose
// first node must be text. Each reader stores the value at once and never throws.

#include <cstdint>
#include <string>
#include <vector>

namespace tinyxml2 {
class XMLNode;
}

namespace Kelvor {
namespace XMLFieldReader {

/** The text of the child's first node, or null when the child is missing or starts with no text. */
const char* fieldText(const tinyxml2::XMLNode* request, const char* name);

/** Signed 32-bit decimal through a string stream; text that is no number stores 0. */
bool readInt(const tinyxml2::XMLNode* request, const char* name, int32_t& out);
/** Unsigned 16-bit decimal through a string stream; its low 8 bits are stored. */
bool readByte(const tinyxml2::XMLNode* request, const char* name, uint8_t& out);
bool readText(const tinyxml2::XMLNode* request, const char* name, std::string& out);
/** tinyxml2's boolean texts; any other text fails. */
bool readFlag(const tinyxml2::XMLNode* request, const char* name, bool& out);
/** The "ID" children of the list element, appended in order; other children are ignored. */
bool readIntList(const tinyxml2::XMLNode* request, const char* listName, std::vector<int32_t>& out);
bool readIdList(const tinyxml2::XMLNode* request, const char* listName, std::vector<uint64_t>& out);

} // namespace XMLFieldReader
} // namespace Kelvor
