#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "SetPDFree" request into SetPDFreeArgs. */
class SetPDFreeCommandParser : public XMLCommandParserInterface<SetPDFreeArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, SetPDFreeArgs& args) const override;
};

} // namespace Kelvor
