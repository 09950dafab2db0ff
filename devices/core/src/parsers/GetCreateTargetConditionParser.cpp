/*
 * Reads the disks, RAID and parity of a create-target query; its disk IDs are unsigned 64-bit,
 * unlike the create command's 32-bit list.
 */
#include "devices/core/parsers/GetCreateTargetConditionParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool GetCreateTargetConditionParser::parseXMLData(const tinyxml2::XMLNode* node, GetCreateTargetArgs& args) const
{
    using namespace XMLFieldReader;
    return node != nullptr && readIdList(node, "Disks", args.disks) && readInt(node, "RAID", args.raid) &&
           readInt(node, "ParityNumber", args.parityNumber);
}

} // namespace Kelvor
