/*
 * Reads the control value and the PackageVDID it applies to, and fails when either one has no
 * text.
 */
#include "devices/core/parsers/PackageVDBGAControlCommandParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool PackageVDBGAControlCommandParser::parseXMLData(const tinyxml2::XMLNode* node, PackageVDBGAControlArgs& args) const
{
    using namespace XMLFieldReader;
    return node != nullptr && readInt(node, "BGAControl", args.bgaControl) &&
           readInt(node, "PackageVDID", args.packageVDId);
}

} // namespace Kelvor
