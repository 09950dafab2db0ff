/*
 * Takes DBPath from the request as unchanged text; a missing or empty element fails the request.
 */
#include "devices/core/parsers/InitScheduleCommandParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool InitScheduleCommandParser::parseXMLData(const tinyxml2::XMLNode* node, InitScheduleArgs& args) const
{
    using namespace XMLFieldReader;
    return node != nullptr && readText(node, "DBPath", args.dbPath);
}

} // namespace Kelvor
