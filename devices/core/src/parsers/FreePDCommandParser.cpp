/*
 * Accepts the request only when DiskID has text, and stores its number in FreePDArgs.
 */
#include "devices/core/parsers/FreePDCommandParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool FreePDCommandParser::parseXMLData(const tinyxml2::XMLNode* node, FreePDArgs& args) const
{
    using namespace XMLFieldReader;
    return node != nullptr && readInt(node, "DiskID", args.diskId);
}

} // namespace Kelvor
