/*
 * Reads HighestSettings as a byte, of which only the low 8 bits are kept, so 256 is stored as 0.
 */
#include "devices/core/parsers/USBHighestSpeedSettingsCommandParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool USBHighestSpeedSettingsCommandParser::parseXMLData(const tinyxml2::XMLNode* node,
                                                        USBHighestSpeedSettingsArgs& args) const
{
    using namespace XMLFieldReader;
    return node != nullptr && readByte(node, "HighestSettings", args.highestSettings);
}

} // namespace Kelvor
