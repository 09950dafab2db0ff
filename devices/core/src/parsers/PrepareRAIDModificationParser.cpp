#include "devices/core/parsers/PrepareRAIDModificationParser.h"

namespace Kelvor {

bool PrepareRAIDModificationParser::parseXMLData(const tinyxml2::XMLNode* node, PrepareRAIDModificationArgs&) const
{
    // No fields: any element will do.
    return node != nullptr;
}

} // namespace Kelvor
