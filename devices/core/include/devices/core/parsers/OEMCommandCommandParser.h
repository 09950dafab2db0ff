#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "OEMCommand" request into OEMCommandArgs. */
class OEMCommandCommandParser : public XMLCommandParserInterface<OEMCommandArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, OEMCommandArgs& args) const override;
};

} // namespace Kelvor
