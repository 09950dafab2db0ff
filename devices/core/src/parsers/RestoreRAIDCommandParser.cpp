#include "devices/core/parsers/RestoreRAIDCommandParser.h"

namespace Kelvor {

bool RestoreRAIDCommandParser::parseXMLData(const tinyxml2::XMLNode* node, RestoreRAIDArgs&) const
{
    // No fields: any element will do.
    return node != nullptr;
}

} // namespace Kelvor
