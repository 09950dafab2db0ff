/*
 * Accepts a delete request only when its ID element has text, and stores that number in args.
 */
#include "devices/core/parsers/DeletePackageVDCommandParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool DeletePackageVDCommandParser::parseXMLData(const tinyxml2::XMLNode* node, DeletePackageVDArgs& args) const
{
    using namespace XMLFieldReader;
    return node != nullptr && readInt(node, "ID", args.id);
}

} // namespace Kelvor
