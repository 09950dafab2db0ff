/*
 * Parses one LED group directly from the request element through the shared reader, which also
 * handles null, with logging off.
 */
#include "devices/core/parsers/LEDGroupRGBConfigurationCommandParser.h"

#include "parsers/LEDGroupRGBReader.h"

namespace Kelvor {

bool LEDGroupRGBConfigurationCommandParser::parseXMLData(const tinyxml2::XMLNode* node,
                                                         LEDGroupRGBConfigurationArgs& args) const
{
    return LEDGroupRGBReader::read(node, args, false);
}

} // namespace Kelvor
