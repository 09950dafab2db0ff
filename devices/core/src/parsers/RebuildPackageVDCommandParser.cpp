/*
 * Reads the disk list and ID of a rebuild request; the list element must exist but may be empty.
 */
#include "devices/core/parsers/RebuildPackageVDCommandParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool RebuildPackageVDCommandParser::parseXMLData(const tinyxml2::XMLNode* node, RebuildPackageVDArgs& args) const
{
    using namespace XMLFieldReader;
    return node != nullptr && readIntList(node, "Disks", args.disks) && readInt(node, "ID", args.id);
}

} // namespace Kelvor
