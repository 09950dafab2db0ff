#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "SparePD" request into SparePDArgs. */
class SparePDCommandParser : public XMLCommandParserInterface<SparePDArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, SparePDArgs& args) const override;
};

} // namespace Kelvor
