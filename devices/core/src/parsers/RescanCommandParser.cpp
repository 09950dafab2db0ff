#include "devices/core/parsers/RescanCommandParser.h"

namespace Kelvor {

bool RescanCommandParser::parseXMLData(const tinyxml2::XMLNode* node, RescanArgs&) const
{
    // No fields: any element will do.
    return node != nullptr;
}

} // namespace Kelvor
