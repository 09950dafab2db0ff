/*
 * Reads the ID and RAID numbers of a modify-target query into args and fails when either has no
 * text.
 */
#include "devices/core/parsers/GetModifyTargetConditionParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool GetModifyTargetConditionParser::parseXMLData(const tinyxml2::XMLNode* node, GetModifyTargetArgs& args) const
{
    using namespace XMLFieldReader;
    return node != nullptr && readInt(node, "ID", args.id) && readInt(node, "RAID", args.raid);
}

} // namespace Kelvor
