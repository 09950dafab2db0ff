#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "PDBGAControl" request into PDBGAControlArgs. */
class PDBGAControlCommandParser : public XMLCommandParserInterface<PDBGAControlArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, PDBGAControlArgs& args) const override;
};

} // namespace Kelvor
