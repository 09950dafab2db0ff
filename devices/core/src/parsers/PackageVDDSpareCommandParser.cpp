/*
 * Reads the DiskID and the PackageVDID of a spare request, and fails when either one has no text.
 */
#include "devices/core/parsers/PackageVDDSpareCommandParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool PackageVDDSpareCommandParser::parseXMLData(const tinyxml2::XMLNode* node, PackageVDDSpareArgs& args) const
{
    using namespace XMLFieldReader;
    return node != nullptr && readInt(node, "DiskID", args.diskId) && readInt(node, "PackageVDID", args.packageVDId);
}

} // namespace Kelvor
