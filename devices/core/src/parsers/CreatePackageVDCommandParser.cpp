/*
 * Reads the disk list and settings of a create request into CreatePackageVDArgs, failing at the
 * first missing field.
 */
#include "devices/core/parsers/CreatePackageVDCommandParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool CreatePackageVDCommandParser::parseXMLData(const tinyxml2::XMLNode* node, CreatePackageVDArgs& args) const
{
    using namespace XMLFieldReader;
    // SpareDiskID is required even when Spare is false; a Disks element without ID children passes
    // and adds no disks.
    return node != nullptr && readIntList(node, "Disks", args.disks) && readInt(node, "InitType", args.initType) &&
           readText(node, "Name", args.name) && readInt(node, "ParityNumber", args.parityNumber) &&
           readInt(node, "PDCache", args.pdCache) && readInt(node, "RAID", args.raid) &&
           readFlag(node, "Spare", args.spare) && readInt(node, "SpareDiskID", args.spareDiskId) &&
           readInt(node, "StripeSize", args.stripeSize);
}

} // namespace Kelvor
