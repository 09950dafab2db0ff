/*
 * Reads the Included flag and the Intensity byte of an LED integration request; Included must be a
 * tinyxml2 boolean text.
 */
#include "devices/core/parsers/LEDIntegrationCommandParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool LEDIntegrationCommandParser::parseXMLData(const tinyxml2::XMLNode* node, LEDIntegrationArgs& args) const
{
    using namespace XMLFieldReader;
    return node != nullptr && readFlag(node, "Included", args.included) && readByte(node, "Intensity", args.intensity);
}

} // namespace Kelvor
