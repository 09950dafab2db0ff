/*
 * Reads the OEMType and OEMValue numbers of a status query, and fails when either one has no text.
 */
#include "devices/core/parsers/GetOEMStatusConditionParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool GetOEMStatusConditionParser::parseXMLData(const tinyxml2::XMLNode* node, GetOEMStatusArgs& args) const
{
    using namespace XMLFieldReader;
    return node != nullptr && readInt(node, "OEMType", args.oemType) && readInt(node, "OEMValue", args.oemValue);
}

} // namespace Kelvor
