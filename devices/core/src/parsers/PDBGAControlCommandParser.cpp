/*
 * Reads the control value and the PDID it applies to, and fails when either one has no text.
 */
#include "devices/core/parsers/PDBGAControlCommandParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool PDBGAControlCommandParser::parseXMLData(const tinyxml2::XMLNode* node, PDBGAControlArgs& args) const
{
    using namespace XMLFieldReader;
    return node != nullptr && readInt(node, "BGAControl", args.bgaControl) && readInt(node, "PDID", args.pdId);
}

} // namespace Kelvor
