/*
 * Reads the ID and InitType numbers of an initialization request, and fails when either one has no
 * text.
 */
#include "devices/core/parsers/InitPackageVDCommandParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool InitPackageVDCommandParser::parseXMLData(const tinyxml2::XMLNode* node, InitPackageVDArgs& args) const
{
    using namespace XMLFieldReader;
    return node != nullptr && readInt(node, "ID", args.id) && readInt(node, "InitType", args.initType);
}

} // namespace Kelvor
