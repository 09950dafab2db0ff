/*
 * Reads three OEM numbers from the request, stopping at the first without text; earlier ones stay
 * in args.
 */
#include "devices/core/parsers/OEMCommandCommandParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool OEMCommandCommandParser::parseXMLData(const tinyxml2::XMLNode* node, OEMCommandArgs& args) const
{
    using namespace XMLFieldReader;
    return node != nullptr && readInt(node, "OEMID", args.oemId) && readInt(node, "OEMType", args.oemType) &&
           readInt(node, "OEMValue", args.oemValue);
}

} // namespace Kelvor
