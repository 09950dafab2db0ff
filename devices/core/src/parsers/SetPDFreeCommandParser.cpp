/*
 * Accepts the request only when ID has text, and stores its number in SetPDFreeArgs.
 */
#include "devices/core/parsers/SetPDFreeCommandParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool SetPDFreeCommandParser::parseXMLData(const tinyxml2::XMLNode* node, SetPDFreeArgs& args) const
{
    using namespace XMLFieldReader;
    return node != nullptr && readInt(node, "ID", args.id);
}

} // namespace Kelvor
