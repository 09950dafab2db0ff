/*
 * Reads an ID, a name and two cache numbers; an empty Name element has no text and so fails the
 * request.
 */
#include "devices/core/parsers/PackageVDConfigCommandParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool PackageVDConfigCommandParser::parseXMLData(const tinyxml2::XMLNode* node, PackageVDConfigArgs& args) const
{
    using namespace XMLFieldReader;
    return node != nullptr && readInt(node, "ID", args.id) && readText(node, "Name", args.name) &&
           readInt(node, "PDCache", args.pdCache) && readInt(node, "VDCache", args.vdCache);
}

} // namespace Kelvor
