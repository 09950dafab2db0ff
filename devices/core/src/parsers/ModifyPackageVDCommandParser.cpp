/*
 * Reads the ID and RAID numbers of a modify request, and fails when either one has no text.
 */
#include "devices/core/parsers/ModifyPackageVDCommandParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool ModifyPackageVDCommandParser::parseXMLData(const tinyxml2::XMLNode* node, ModifyPackageVDArgs& args) const
{
    using namespace XMLFieldReader;
    return node != nullptr && readInt(node, "ID", args.id) && readInt(node, "RAID", args.raid);
}

} // namespace Kelvor
