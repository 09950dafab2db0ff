/*
 * Reads the two numbers of a check request into CheckPackageVDArgs and fails when either has no
 * text.
 */
#include "devices/core/parsers/CheckPackageVDCommandParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool CheckPackageVDCommandParser::parseXMLData(const tinyxml2::XMLNode* node, CheckPackageVDArgs& args) const
{
    using namespace XMLFieldReader;
    return node != nullptr && readInt(node, "CheckType", args.checkType) && readInt(node, "ID", args.id);
}

} // namespace Kelvor
