#include "devices/core/parsers/CancelRAIDRequestParser.h"

namespace Kelvor {

bool CancelRAIDRequestParser::parseXMLData(const tinyxml2::XMLNode* node, CancelRAIDRequestArgs&) const
{
    // No fields: any element will do.
    return node != nullptr;
}

} // namespace Kelvor
