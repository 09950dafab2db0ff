/*
 * Reads three byte fields for a single-colour LED group. Only the low 8 bits are kept, so an
 * Intensity of 300 is stored as 44.
 */
#include "devices/core/parsers/LEDGroupMonoConfigurationCommandParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool LEDGroupMonoConfigurationCommandParser::parseXMLData(const tinyxml2::XMLNode* node,
                                                          LEDGroupMonoConfigurationArgs& args) const
{
    using namespace XMLFieldReader;
    return node != nullptr && readByte(node, "ID", args.id) && readByte(node, "Intensity", args.intensity) &&
           readByte(node, "Blink", args.blink);
}

} // namespace Kelvor
