/*
 * Accepts a removal only when Index has text; the number's range is not checked at this point.
 */
#include "devices/core/parsers/RemoveScheduleCommandParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool RemoveScheduleCommandParser::parseXMLData(const tinyxml2::XMLNode* node, RemoveScheduleArgs& args) const
{
    using namespace XMLFieldReader;
    return node != nullptr && readInt(node, "Index", args.index);
}

} // namespace Kelvor
