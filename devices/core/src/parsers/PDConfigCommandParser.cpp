/*
 * Reads the ID and PDCache numbers of a configuration request, failing when either has no text.
 */
#include "devices/core/parsers/PDConfigCommandParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool PDConfigCommandParser::parseXMLData(const tinyxml2::XMLNode* node, PDConfigArgs& args) const
{
    using namespace XMLFieldReader;
    return node != nullptr && readInt(node, "ID", args.id) && readInt(node, "PDCache", args.pdCache);
}

} // namespace Kelvor
