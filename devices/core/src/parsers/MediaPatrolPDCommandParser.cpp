/*
 * Accepts the request only when its ID element has text, and stores that number in args.
 */
#include "devices/core/parsers/MediaPatrolPDCommandParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool MediaPatrolPDCommandParser::parseXMLData(const tinyxml2::XMLNode* node, MediaPatrolPDArgs& args) const
{
    using namespace XMLFieldReader;
    return node != nullptr && readInt(node, "ID", args.id);
}

} // namespace Kelvor
