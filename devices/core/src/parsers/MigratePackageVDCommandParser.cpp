/*
 * Reads the disk list and target numbers of a migrate request; a Disks element must exist, but it
 * may hold no ID.
 */
#include "devices/core/parsers/MigratePackageVDCommandParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool MigratePackageVDCommandParser::parseXMLData(const tinyxml2::XMLNode* node, MigratePackageVDArgs& args) const
{
    using namespace XMLFieldReader;
    return node != nullptr && readIntList(node, "Disks", args.disks) && readInt(node, "ID", args.id) &&
           readInt(node, "ParityNumber", args.parityNumber) && readInt(node, "RAID", args.raid);
}

} // namespace Kelvor
