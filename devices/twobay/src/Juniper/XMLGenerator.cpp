/*
 * Takes the family's adapter document, removes the JBOD entries from its supported RAID modes and
 * prints the rest again.
 */
#include "devices/twobay/Juniper/XMLGenerator.h"

#include "devices/twobay/XMLElementWriters.h"

#include <vocabulary/EnumTypes.h>

#include <cstring>
#include <string>

namespace Kelvor {
namespace Juniper {

std::string XMLGenerator::getSingleAdapterInfo(const Abstract2BayXMLGenerator::Adapter& adapter, uint8_t id) const
{
    const std::string family = Abstract2BayXMLGenerator::getSingleAdapterInfo(adapter, id);
    // Whitespace is preserved so that text values come through the second parse as the base class
    // wrote them.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(family.c_str()) != tinyxml2::XML_SUCCESS)
        return family;
    tinyxml2::XMLElement* modes =
        document.RootElement() ? document.RootElement()->FirstChildElement("SupportRAIDMode") : nullptr;
    if (!modes)
        return family; // the empty document of an adapter that is not usable
    const std::string jbod = std::to_string(static_cast<int>(EnumTypes::RAIDType::RAID_JBOD));
    for (tinyxml2::XMLElement* mode = modes->FirstChildElement("RAID"); mode;) {
        // The sibling is fetched first because DeleteChild frees the node, after which it can no
        // longer lead to the next one.
        tinyxml2::XMLElement* next = mode->NextSiblingElement("RAID");
        if (mode->GetText() && jbod == mode->GetText())
            modes->DeleteChild(mode);
        mode = next;
    }
    return printXMLToString(document);
}

} // namespace Juniper
} // namespace Kelvor
