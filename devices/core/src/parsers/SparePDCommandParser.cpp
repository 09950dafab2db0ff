/*
 * Accepts the request only when DiskID has text, and stores its number in SparePDArgs.
 */
#include "devices/core/parsers/SparePDCommandParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool SparePDCommandParser::parseXMLData(const tinyxml2::XMLNode* node, SparePDArgs& args) const
{
    using namespace XMLFieldReader;
    return node != nullptr && readInt(node, "DiskID", args.diskId);
}

} // namespace Kelvor
