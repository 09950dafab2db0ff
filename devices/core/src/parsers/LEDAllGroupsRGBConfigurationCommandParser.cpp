/*
 * Collects the RGB settings of several LED groups by running the shared group reader, with logging
 * on, over each Group under the Groups element.
 */
#include "devices/core/parsers/LEDAllGroupsRGBConfigurationCommandParser.h"

#include "parsers/LEDGroupRGBReader.h"

#include <tinyxml2.h>

namespace Kelvor {

bool LEDAllGroupsRGBConfigurationCommandParser::parseXMLData(const tinyxml2::XMLNode* node,
                                                             LEDAllGroupsRGBConfigurationArgs& args) const
{
    // Groups itself is required, but may be empty.
    const tinyxml2::XMLElement* groups = node ? node->FirstChildElement("Groups") : nullptr;
    if (!groups) {
        return false;
    }
    try {
        for (const tinyxml2::XMLElement* group = groups->FirstChildElement("Group"); group;
             group = group->NextSiblingElement("Group")) {
            LEDGroupRGBConfigurationArgs parsed;
            if (!LEDGroupRGBReader::read(group, parsed, true)) {
                return false;
            }
            // Groups stored before a failing one stay in args.groups.
            args.groups.push_back(parsed);
        }
    } catch (...) {
        return false;
    }
    return true;
}

} // namespace Kelvor
