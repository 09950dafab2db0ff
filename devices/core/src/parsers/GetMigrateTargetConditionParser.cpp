/*
 * Reads the disks and three numbers of a migrate-target query; its disk IDs are unsigned 64-bit,
 * while the migrate command reads 32-bit ones.
 */
#include "devices/core/parsers/GetMigrateTargetConditionParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool GetMigrateTargetConditionParser::parseXMLData(const tinyxml2::XMLNode* node, GetMigrateTargetArgs& args) const
{
    using namespace XMLFieldReader;
    return node != nullptr && readIdList(node, "Disks", args.disks) && readInt(node, "ID", args.id) &&
           readInt(node, "RAID", args.raid) && readInt(node, "ParityNumber", args.parityNumber);
}

} // namespace Kelvor
