#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "FreePD" request into FreePDArgs. */
class FreePDCommandParser : public XMLCommandParserInterface<FreePDArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, FreePDArgs& args) const override;
};

} // namespace Kelvor
