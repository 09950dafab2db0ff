#include "devices/core/parsers/CheckScheduleCommandParser.h"

namespace Kelvor {

bool CheckScheduleCommandParser::parseXMLData(const tinyxml2::XMLNode* node, CheckScheduleArgs&) const
{
    // No fields: any element will do.
    return node != nullptr;
}

} // namespace Kelvor
